#include "conversion/title_files.h"

#include "run/output_file.h"
#include "run/run_fault.h"
#include "text/drive_path.h"
#include "text/fields.h"

namespace koris {
namespace {

// One trimmed line per slot 1..count, each file written whole.
void WriteTitleFile(RunContext& ctx, const Text& folder, OutputFileId id,
                    const std::vector<Text>& slots, std::size_t count) {
  OutputFile out(id, folder + Text(FileNameOf(id)));
  for (std::size_t slot = 1; slot <= count; ++slot) {
    out.WriteLine(slot < slots.size() ? TrimSpaces(slots[slot]) : Text());
  }
  ctx.Commit(out);
}

}  // namespace

std::optional<RunProblem> WriteTitleFiles(RunContext& ctx, const TitleValues& titles) {
  try {
    const Text folder = drive_path::AsFolder(ctx.outputPrefix);
    WriteTitleFile(ctx, folder, OutputFileId::Titl01, titles.titl01, kTitl01Slots);
    WriteTitleFile(ctx, folder, OutputFileId::Titl02, titles.titl02, kTitl02Slots);
  } catch (const FileError& error) {
    return FileProblem(error);
  }
  return std::nullopt;
}

}  // namespace koris
