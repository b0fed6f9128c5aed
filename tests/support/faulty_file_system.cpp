#include "support/faulty_file_system.h"

#include <cerrno>

namespace koris::test {

namespace {

// A whole file whose pieces and commit ask the injector first; a failure drops the real file
// uncommitted, which removes what it wrote.
class FaultyWholeFile final : public WholeFile {
 public:
  FaultyWholeFile(const FaultyFileSystem& files, TextView path, std::unique_ptr<WholeFile> real)
      : files_(files), path_(path), real_(std::move(real)) {}

  void Write(std::string_view bytes) override {
    Checked(FileOp::Write, [&] { real_->Write(bytes); });
  }
  void Commit() override {
    Checked(FileOp::Rename, [&] { real_->Commit(); });
  }

 private:
  template <typename Step>
  void Checked(FileOp op, Step&& step) {
    try {
      files_.Ask(op, path_);
    } catch (const FileError&) {
      real_.reset();
      throw;
    }
    step();
  }

  const FaultyFileSystem& files_;
  Text path_;
  std::unique_ptr<WholeFile> real_;
};

}  // namespace

void FaultyFileSystem::Ask(FileOp op, TextView path) const {
  if (faults_ == nullptr || !drives_.ToNative(path)) return;
  if (faults_->ShouldFail(op, disk_.Native(path))) throw FileError(op, Text(path), EIO);
}

Text FaultyFileSystem::FindEntry(TextView path, bool foldersToo) const {
  Ask(FileOp::Open, path);
  return disk_.FindEntry(path, foldersToo);
}

bool FaultyFileSystem::IsFolder(TextView path) const {
  Ask(FileOp::Open, path);
  return disk_.IsFolder(path);
}

std::vector<Text> FaultyFileSystem::ListFiles(TextView folder, TextView pattern) const {
  Ask(FileOp::Open, folder);
  return disk_.ListFiles(folder, pattern);
}

std::vector<Text> FaultyFileSystem::ListFolders(TextView folder) const {
  Ask(FileOp::Open, folder);
  return disk_.ListFolders(folder);
}

void FaultyFileSystem::ReadPieces(
    TextView path, const std::function<void(std::string_view, std::size_t)>& take) const {
  Ask(FileOp::Open, path);
  disk_.ReadPieces(path, take);
}

long long FaultyFileSystem::FileSize(TextView path) const {
  Ask(FileOp::Open, path);
  return disk_.FileSize(path);
}

std::optional<FileStamp> FaultyFileSystem::Stamp(TextView path) const {
  Ask(FileOp::Open, path);
  return disk_.Stamp(path);
}

std::unique_ptr<WholeFile> FaultyFileSystem::CreateWhole(TextView path) {
  Ask(FileOp::Create, path);
  return std::make_unique<FaultyWholeFile>(*this, path, disk_.CreateWhole(path));
}

void FaultyFileSystem::EnsureFile(TextView path) {
  Ask(FileOp::Create, path);
  disk_.EnsureFile(path);
}

void FaultyFileSystem::MakeFolder(TextView path) {
  Ask(FileOp::MakeFolder, path);
  disk_.MakeFolder(path);
}

void FaultyFileSystem::Remove(TextView path) {
  Ask(FileOp::Remove, path);
  disk_.Remove(path);
}

void FaultyFileSystem::Rename(TextView from, TextView to) {
  Ask(FileOp::Rename, to);
  disk_.Rename(from, to);
}

std::unique_ptr<HeldLock> FaultyFileSystem::Lock(TextView path, const LockTiming& timing) {
  Ask(FileOp::Lock, path);
  return disk_.Lock(path, timing);
}

}  // namespace koris::test
