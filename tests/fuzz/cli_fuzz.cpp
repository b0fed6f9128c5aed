// A call of koris2nv-cli with any arguments, on a scratch machine: drive C: alone, which holds the
// bundled sample log, exchange file and data folder afresh for each input. The input is the list
// of arguments, each ended by a NUL byte (the last needs none): no argument of a real command line
// holds one. Whatever the arguments, the call ends with an exit status of its usage text, and a
// usage error says why, prints the usage text and nothing on stdout.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"
#include "cli/command_line.h"
#include "fuzz/fuzz_machine.h"
#include "platform/disk_file_system.h"
#include "platform/drives.h"

namespace koris::fuzz {
namespace {

namespace fs = std::filesystem;

// The bundled examples, read once: where each goes on drive C:, and its bytes.
std::map<std::string, std::string> Examples() {
  const fs::path examples = KORIS_EXAMPLES;
  std::map<std::string, std::string> files = {
      {"LOGS/sample.jdf", ReadBytes(examples / "sample.jdf")},
      {"LOGS/BED0001.XML", ReadBytes(examples / "BED0001.XML")},
  };
  for (const fs::directory_entry& entry : fs::directory_iterator(examples / "data")) {
    files["DATA/" + entry.path().filename().string()] = ReadBytes(entry.path());
  }
  return files;
}

std::vector<std::string> Arguments(std::string_view input) {
  std::vector<std::string> args;
  while (!input.empty()) {
    const std::size_t end = input.find('\0');
    args.emplace_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return args;
}

void CheckCall(int status, const std::string& out, const std::string& err) {
  Check(status >= 0 && status <= 2, "an exit status the usage text does not name");
  if (!err.starts_with("koris2nv-cli: ")) return;
  Check(status == 2, "a usage error that does not exit with 2");
  Check(err.ends_with(cli::kUsage), "a usage error without the usage text");
  Check(out.empty(), "a usage error that wrote on stdout");
}

}  // namespace
}  // namespace koris::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace koris;
  using namespace koris::fuzz;
  static FuzzMachine machine;
  static const std::map<std::string, std::string> examples = Examples();
  // Drive C: alone: Z:, the root of the file system, is no drive here, so no argument reaches
  // past the scratch folder.
  static DriveTable drives = DriveTable::FromRoots({{u'C', machine.DriveC()}});
  static DiskFileSystem files(drives);
  for (const auto& [name, bytes] : examples) WriteNative(machine.DriveC() / name, bytes);

  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  const cli::CallWorld world{files, [] { return machine.ProgramFolder(); }, in, out, err, false,
                             false};
  const int status =
      cli::RunCall(Arguments(std::string_view(reinterpret_cast<const char*>(data), size)), world);
  CheckCall(status, out.str(), err.str());
  machine.Clear();
  return 0;
}
