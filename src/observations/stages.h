#pragma once
// The test and observation stages. Each makes its own file from a reading of the decoded data
// file, the tables and the titles, and touches no file itself: the run writes what it made.
// Nothing is made when the section is missing or has no records (nor, for "X7.TXT", when it holds
// no entry). A section that ends too early, or a count that does not fit 16 bits, throws RunFault.
#include <optional>

#include "conversion/data_file.h"
#include "conversion/output_file.h"
#include "conversion/run_context.h"
#include "observations/interval_record.h"

namespace koris {

std::optional<OutputFile> PenetrationOutput(const RunContext& ctx, DataFile data);  // "$C", "X5.TXT"
std::optional<OutputFile> RemarkOutput(const RunContext& ctx, DataFile data);  // "$K", "X12.TXT"
std::optional<OutputFile> IntervalOutput(const RunContext& ctx, DataFile data,
                                         const L23Table& l23);  // "$E", "X6.TXT"
std::optional<OutputFile> KeywordTextOutput(const RunContext& ctx, DataFile data);  // "$G", "X7.TXT"
// marker 'H' makes "N8.TXT", marker 'W' makes "N9.TXT".
std::optional<OutputFile> DatedReadingOutput(const RunContext& ctx, DataFile data,
                                             char16_t marker);

}  // namespace koris
