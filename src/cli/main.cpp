// koris2nv-cli: one conversion run without the window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_paths.h"
#include "cli/terminal_host.h"
#include "conversion/conversion_run.h"
#include "conversion/settings.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "platform/utility_library.h"
#include "run/messages.h"

namespace {

constexpr int kExitCompleted = 0;
constexpr int kExitNotCompleted = 1;
constexpr int kExitUsage = 2;

int Convert(const koris::cli::Options& options) {
  using namespace koris;
  DriveTable drives = DriveTable::OfThisSystem();
  FileSystem files(drives);
  const std::optional<Text> dataFolder =
      options.dataFolder ? UsableDataFolder(files, cli::PathForRun(drives, *options.dataFolder))
                         : UsableDataFolder(files);
  if (!dataFolder) {
    std::cerr << EncodeUtf8(messages::kNoSetting) << '\n';
    return kExitUsage;
  }
  Session session(files, MarkerFolder(), *dataFolder);
  cli::TerminalHost host(cli::PathForRun(drives, options.source),
                         cli::PathForRun(drives, options.destination), options.createFolder,
                         std::cin, std::cerr, InputIsTerminal());
  const RunOutcome outcome = ConversionRun(session, host);
  if (outcome == RunOutcome::EndedEarly) return kExitNotCompleted;
  std::cout << EncodeUtf8(host.Status()) << '\n';
  return outcome == RunOutcome::Completed ? kExitCompleted : kExitNotCompleted;
}

}  // namespace

int main(int argc, char** argv) {
  koris::UseUtf8Console();
  const auto parsed = koris::cli::ParseOptions(koris::CommandLineArguments(argc, argv));
  if (std::holds_alternative<koris::cli::HelpWanted>(parsed)) {
    std::cout << koris::cli::kUsage;
    return kExitCompleted;
  }
  if (std::holds_alternative<koris::cli::VersionWanted>(parsed)) {
    std::cout << koris::cli::kVersion;
    return kExitCompleted;
  }
  if (const auto* usage = std::get_if<koris::cli::UsageError>(&parsed)) {
    std::cerr << "koris2nv-cli: " << usage->reason << '\n' << koris::cli::kUsage;
    return kExitUsage;
  }
  return Convert(std::get<koris::cli::Options>(parsed));
}
