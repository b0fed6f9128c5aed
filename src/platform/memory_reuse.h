#pragma once
// How the process keeps the memory a run frees.

namespace koris {

// A run allocates and frees large blocks stage after stage, and memory the process has touched
// once costs far less to use again than fresh memory from the system. Freed blocks are therefore
// kept for the next stage instead of being handed back at once. Called once at start-up.
void KeepFreedMemoryForReuse();

}  // namespace koris
