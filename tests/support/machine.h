#pragma once
// A whole test machine in a scratch folder: drive C: mapped to <scratch>/c and P: to the program
// folder <scratch>/prog, a data folder
// C:\DATA\, a program folder, and a scripted run host that answers message boxes.
#include <memory>
#include <optional>
#include <vector>

#include "platform/disk_file_system.h"
#include "platform/drives.h"
#include "run/run_context.h"
#include "run/run_host.h"
#include "run/session.h"
#include "support/scratch.h"
#include "support/scripted_boxes.h"

namespace koris::test {

class ScriptedHost : public RunHost {
 public:
  Text source;
  Text destination;
  ScriptedBoxes boxes;  // answers this host's message boxes
  std::vector<Text> statuses;
  std::vector<bool> pointers;
  int pendingEventCalls = 0;
  int focusCalls = 0;

  BoxAnswer ShowMessage(TextView text, BoxKind kind, const std::optional<Text>& title) override {
    return boxes.ShowMessage(text, kind, title);
  }
  Text SourceText() override { return source; }
  Text DestinationText() override { return destination; }
  void SetStatus(TextView text) override { statuses.emplace_back(text); }
  void SetBusyPointer(bool busy) override { pointers.push_back(busy); }
  void ProcessPendingEvents() override { ++pendingEventCalls; }
  void FocusDestination() override { ++focusCalls; }
  Text Status() const { return statuses.empty() ? Text() : statuses.back(); }
};

class TestMachine {
 public:
  TestMachine();

  ScratchFolder scratch;
  std::filesystem::path driveC;      // native root of C:
  std::filesystem::path dataFolder;  // native C:\DATA
  std::filesystem::path programFolder;
  std::unique_ptr<DriveTable> drives;
  std::unique_ptr<FileSystem> files;
  std::unique_ptr<Session> session;
  ScriptedHost host;

  // A run's context over this machine's session: the data file and the validated destination,
  // which is the output prefix.
  RunContext Context(Text source = {}, Text destination = {}) const {
    return RunContext(*session, std::move(source), std::move(destination), RunMode::Write);
  }

  // Native path under drive C: ("OUT/X1.TXT").
  std::filesystem::path OnC(const std::string& relative) const { return driveC / relative; }
  void WriteData(const std::string& name, TextView text) const {
    WriteCp932(dataFolder / name, text);
  }
};

}  // namespace koris::test
