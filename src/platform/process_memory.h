#pragma once
// How the process takes and keeps the memory a run uses.

namespace koris {

// A run allocates and frees large blocks stage after stage, and touches tens of megabytes of
// memory for the first time. Freed blocks are kept for the next stage instead of being handed
// back at once, and the heap is backed by large pages where the system offers them, so that a
// first touch costs one fault per large page instead of one per small page. Called once at
// start-up, before any other thread exists.
void SetUpProcessMemory();

}  // namespace koris
