#pragma once
// Drive letters and the native folders they stand for. On Linux Z: is the root and further
// letters are the links named like "d:" in dosdevices/ beside the settings file; on Windows they
// are the system's drives.
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "platform/text.h"

namespace koris {

class DriveTable {
 public:
  // The drives of this system and user.
  static DriveTable OfThisSystem();
  // Z: plus every "x:" entry of settingsFolder/dosdevices (a symlink, or a folder); a "z:" entry
  // is ignored, Z: is always the root. Roots are kept with symlinks resolved. POSIX only.
  static DriveTable FromSettingsFolder(const std::filesystem::path& settingsFolder);
  // Drives with the roots given, letters in either case: the seam through which tests put drives
  // in a scratch folder on every system.
  static DriveTable FromRoots(const std::map<char16_t, std::filesystem::path>& roots);

  // Upper-case letters in order.
  std::vector<char16_t> Letters() const;
  std::optional<std::filesystem::path> Root(char16_t letter) const;

  // A drive is ready when its root is an existing folder; an unknown letter is not.
  bool IsReady(char16_t letter) const;

  // "D:\A\B\" to the drive's folder with "\" turned into "/". A drive-relative path ("D:A") is
  // taken from the drive's root. "." and ".." are applied to the text and never climb above the
  // root, as on Windows. Nothing for a text without a known drive letter and colon.
  std::optional<std::filesystem::path> ToNative(TextView drivePath) const;

  // An absolute native path back to drive form through the longest matching drive root. A folder
  // keeps no trailing "\" except a drive root ("Z:\").
  std::optional<Text> ToDriveForm(const std::filesystem::path& native) const;

 private:
  // The upper-case letter of a drive letter in either case.
  static std::optional<char16_t> Letter(char16_t c);

  std::map<char16_t, std::filesystem::path> roots_;
};

}  // namespace koris
