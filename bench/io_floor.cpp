// koris-bench-io-floor: the input and output of one conversion run, or of a batch, with nothing
// else done. It reads the data files and every file of the data folder once, and writes as many
// bytes as the run wrote, each file whole and durably (temporary file, fsync, rename, folder
// sync), as the run's own writes land; each dictionary file the run changed is written once.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::uintmax_t ReadWhole(const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  std::string bytes(fs::file_size(path), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  close(fd);
  return done;
}

void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

void WriteWhole(const fs::path& path, std::uintmax_t size) {
  const fs::path temporary = path.string() + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw std::runtime_error("cannot create " + temporary.string());
  const std::string bytes(size, 'x');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) throw std::runtime_error("cannot write " + temporary.string());
    done += static_cast<std::size_t>(put);
  }
  fsync(fd);
  close(fd);
  fs::rename(temporary, path);
  SyncFolder(path.parent_path());
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

std::uintmax_t SizeOrZero(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

struct Totals {
  std::uintmax_t read = 0;
  std::uintmax_t written = 0;
};

void WriteOutputs(const fs::path& output, const fs::path& scratch, Totals& totals) {
  fs::create_directories(scratch);
  for (const fs::path& file : FilesIn(output)) {
    const std::uintmax_t size = fs::file_size(file);
    WriteWhole(scratch / file.filename(), size);
    totals.written += size;
  }
}

// A dictionary file the run changed is written whole, as the run replaces it. A batch's sources
// are the files of a folder, and its output one folder per source.
Totals RunFloor(bool batch, const fs::path& source, const fs::path& dataBefore,
                const fs::path& output, const fs::path& scratch, const fs::path& dataAfter) {
  Totals totals;
  if (batch) {
    for (const fs::path& file : FilesIn(source)) totals.read += ReadWhole(file);
  } else {
    totals.read += ReadWhole(source);
  }
  for (const fs::path& file : FilesIn(dataBefore)) totals.read += ReadWhole(file);

  if (batch) {
    for (const auto& entry : fs::directory_iterator(output)) {
      if (entry.is_directory()) WriteOutputs(entry.path(), scratch / entry.path().filename(), totals);
    }
  } else {
    WriteOutputs(output, scratch, totals);
  }
  if (!dataAfter.empty()) {
    for (const char* name : {"XKISHITU.TXT", "KISHITU.TXT"}) {
      const std::uintmax_t after = SizeOrZero(dataAfter / name);
      if (after == SizeOrZero(dataBefore / name)) continue;
      WriteWhole(scratch / name, after);
      totals.written += after;
    }
  }
  return totals;
}

}  // namespace

int main(int argc, char** argv) {
  const bool batch = argc > 1 && std::string(argv[1]) == "--batch";
  if (batch) {
    --argc;
    ++argv;
  }
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: koris-bench-io-floor [--batch] SOURCE DATA_FOLDER OUTPUT_FOLDER SCRATCH "
                 "[DATA_FOLDER_AFTER_RUN]\n"
                 "  reads SOURCE and every file of DATA_FOLDER, writes into "
                 "SCRATCH as many bytes as OUTPUT_FOLDER holds (and the dictionary growth)\n"
                 "  --batch: SOURCE is a folder of data files, OUTPUT_FOLDER one folder per file\n";
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const Totals totals = RunFloor(batch, argv[1], argv[2], argv[3], argv[4],
                                   argc == 6 ? fs::path(argv[5]) : fs::path());
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("read %ju bytes, wrote %ju bytes in %.3f s\n", totals.read, totals.written,
                elapsed.count());
  } catch (const std::exception& error) {
    std::cerr << "koris-bench-io-floor: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
