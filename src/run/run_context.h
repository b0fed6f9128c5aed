#pragma once
// What the stages of one run share.
#include <array>
#include <vector>

#include "run/data_file.h"
#include "run/lookup_tables.h"
#include "run/session.h"

namespace koris {

struct TitleValues {
  std::vector<Text> titl01 = std::vector<Text>(24);  // slots 1..23
  std::vector<Text> titl02 = std::vector<Text>(42);  // slots 1..41
};

struct RunContext {
  Session& session;
  Text sourcePath;
  Text validatedDestination;  // "X:\...\" as ValidatePath left it
  Text outputPrefix;          // the validated destination, which ends with "\"
  LookupTables tables;
  TitleValues titles;
  // Problems that do not end the run but must not end in the plain completion text.
  std::vector<Text> problems;
  // The data file as first read, decoded once for every stage.
  std::shared_ptr<const DataFileText> sourceText;

  // A reading of the data file from its top. The file is read the first time; throws FileError
  // when it cannot be.
  DataFile OpenDataFile();

  FileSystem& Files() { return session.files; }
  const Text& DataFolder() const { return session.dataFolder; }
  Text OutputPath(TextView name) const { return outputPrefix + Text(name); }
};

}  // namespace koris
