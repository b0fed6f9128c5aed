#pragma once
// The "$Z" header: title tables, CNT.TXT and the title files.
#include "conversion/title_files.h"
#include "run/run_context.h"

namespace koris {

// The Western year of a two-digit era year, with its sign space: 41 to 64 are Showa years,
// everything else Heisei.
Text EraYear(TextView text);
Text LookupL1Code(FileSystem& files, TextView dataFolder, TextView line);
Text LookupL2Code(FileSystem& files, TextView dataFolder, TextView line);

// The title tables of the header lines (line 1 first); the survey's year goes into ctx for the
// dated readings.
TitleValues FillTitleValues(const std::vector<Text>& headerLines, RunContext& ctx);

// What the drawing shows of the header, from the title tables.
HeaderReading HeaderReadingOf(const TitleValues& titles);

// The ten lines of CNT.TXT for a validated destination.
std::vector<Text> ControlFileLines(TextView validatedDestination);

// Returns false when the data file has no "$Z" section or its count is 0.
bool RunHeaderStage(RunContext& ctx);

}  // namespace koris
