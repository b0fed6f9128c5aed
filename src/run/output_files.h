#pragma once
// The files a run writes: one list, so a stage, the report and a front end name a file by its
// entry and a misspelt one does not compile.
#include <array>
#include <cstddef>

#include "platform/text.h"

namespace koris {

enum class OutputFileId { Cnt, Titl01, Titl02, X1, X3, X5, X12, X6, X7, N8, N9 };

// Every output file, in the order a run writes them.
inline constexpr std::array<OutputFileId, 11> kOutputFiles = {
    OutputFileId::Cnt, OutputFileId::Titl01, OutputFileId::Titl02, OutputFileId::X1,
    OutputFileId::X3,  OutputFileId::X5,     OutputFileId::X12,    OutputFileId::X6,
    OutputFileId::X7,  OutputFileId::N8,     OutputFileId::N9};

constexpr std::size_t IndexOf(OutputFileId id) { return static_cast<std::size_t>(id); }

// The file's name as the drawing program expects it, letter case included.
TextView FileNameOf(OutputFileId id);
// The letter of the data file's section it comes from.
char16_t SectionOf(OutputFileId id);

}  // namespace koris
