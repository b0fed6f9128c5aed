// koris2nv-cli: conversion runs without the window, a check, several files in one call, the
// dictionary report, an exchange file's data file or a log's drawing.
#include <iostream>

#include "cli/command_line.h"
#include "platform/console.h"
#include "platform/disk_file_system.h"
#include "platform/drives.h"
#include "platform/utility_library.h"

int main(int argc, char** argv) {
  koris::UseUtf8Console();
  koris::DriveTable drives = koris::DriveTable::OfThisSystem();
  koris::DiskFileSystem files(drives);
  const koris::cli::CallWorld world{files,
                                    koris::MarkerFolder,
                                    std::cin,
                                    std::cout,
                                    std::cerr,
                                    koris::InputIsTerminal(),
                                    koris::ErrorIsTerminal()};
  return koris::cli::RunCall(koris::CommandLineArguments(argc, argv), world);
}
