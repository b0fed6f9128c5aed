#include "conversion/title_files.h"

#include "run/messages.h"
#include "run/output_file.h"
#include "text/fields.h"

namespace koris {
namespace {

// One trimmed line per slot 1..count, each file written whole.
void WriteTitleFile(FileSystem& files, const Text& path, const std::vector<Text>& slots,
                    std::size_t count) {
  OutputFile out(path);
  for (std::size_t slot = 1; slot <= count; ++slot) {
    out.WriteLine(slot < slots.size() ? TrimSpaces(slots[slot]) : Text());
  }
  out.Commit(files);
}

}  // namespace

std::optional<Text> WriteTitleFiles(FileSystem& files, const TitleValues& titles, TextView folder) {
  try {
    Text base(folder);
    if (!base.ends_with(u'\\')) base += u'\\';
    WriteTitleFile(files, base + u"Titl01.txt", titles.titl01, 23);
    WriteTitleFile(files, base + u"Titl02.txt", titles.titl02, 41);
  } catch (const FileError& error) {
    return messages::FileFailure(error);
  }
  return std::nullopt;
}

}  // namespace koris
