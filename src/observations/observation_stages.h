#pragma once
// The observation stages of a run, made on a second thread while the layer stage works with the
// dictionary: they read only the decoded data file, the tables and the titles. Every file
// operation stays on the run's thread and in stage order, so a run ends exactly as if the stages
// had run one after another.
#include <array>
#include <exception>
#include <future>
#include <optional>

#include "conversion/output_file.h"
#include "conversion/run_context.h"
#include "observations/interval_record.h"

namespace koris {

class ObservationStages {
 public:
  // Reads "L23.txt" when "$E" has records, then starts making the files. The data file must have
  // been read; ctx must outlive this object, and its tables and titles must not change meanwhile.
  explicit ObservationStages(RunContext& ctx);
  ObservationStages(const ObservationStages&) = delete;
  ObservationStages& operator=(const ObservationStages&) = delete;

  // Writes the files in stage order. The first stage that failed throws its fault: the files of
  // the stages before it are written, those after it are not.
  void Commit(FileSystem& files);

 private:
  static constexpr std::size_t kStages = 6;  // "$C", "$K", "$E", "$G", "$H", "$W"
  struct Result {
    std::optional<OutputFile> file;
    std::exception_ptr fault;
  };

  void Make(const RunContext& ctx, std::array<std::optional<DataFile>, kStages> readings,
            std::exception_ptr intervalFault);

  L23Table l23_;
  std::array<Result, kStages> results_;
  std::future<void> work_;  // last, so it is waited for before the results go
};

}  // namespace koris
