// What Windows shows of koris2nv.exe and koris2nv-cli.exe, read back from the built files as
// Explorer and the loader read them: the manifest (which the system must accept), the version
// information in Japanese and English, and the icon at every size.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Program {
  const char* name;
  const wchar_t* path;
  const wchar_t* descriptionJa;
  const wchar_t* descriptionEn;
  bool window;
};

// Tests are named by the program.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

const Program kPrograms[] = {
    {"window", L"" KORIS_WINDOW_EXE, L"koris2nv 柱状図データ変換", L"koris2nv boring-log converter",
     true},
    {"cli", L"" KORIS_CLI_EXE, L"koris2nv 柱状図データ変換（コマンドライン）",
     L"koris2nv boring-log converter, command line", false},
};

// Vista, 7, 8, 8.1, 10 and 11.
const char* const kSupportedOs[] = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"};

std::wstring FileName(const wchar_t* path) {
  const std::wstring whole(path);
  return whole.substr(whole.find_last_of(L"/\\") + 1);
}

// The program's file loaded for its resources only.
class Resources {
 public:
  explicit Resources(const wchar_t* path)
      : module_(LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
  ~Resources() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  bool Loaded() const { return module_ != nullptr; }
  std::string Bytes(const wchar_t* type, WORD id) const {
    const HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) return {};
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module_, found)));
    return std::string(bytes, SizeofResource(module_, found));
  }

 private:
  HMODULE module_;
};

class ProgramResourcesTest : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramResourcesTest, TheManifestNamesTheWindowsVersionsAndTheWindowsSettings) {
  const Program& program = GetParam();
  const Resources resources(program.path);
  ASSERT_TRUE(resources.Loaded());
  const std::string manifest = resources.Bytes(RT_MANIFEST, 1);
  ASSERT_FALSE(manifest.empty());
  const auto has = [&](const char* text) { return manifest.find(text) != std::string::npos; };
  for (const char* os : kSupportedOs) EXPECT_TRUE(has(os)) << os;
  EXPECT_TRUE(has("level=\"asInvoker\""));
  EXPECT_EQ(has(">PerMonitorV2</dpiAwareness>"), program.window);
  EXPECT_EQ(has(">true/pm</dpiAware>"), program.window);
  EXPECT_EQ(has("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), program.window);

  // The system's own reading of it: a manifest it refuses would keep the program from starting.
  ACTCTXW context{};
  context.cbSize = sizeof context;
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = program.path;
  context.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
  const HANDLE made = CreateActCtxW(&context);
  EXPECT_NE(made, INVALID_HANDLE_VALUE) << GetLastError();
  if (made != INVALID_HANDLE_VALUE) ReleaseActCtx(made);
}

TEST_P(ProgramResourcesTest, TheVersionInformationSpeaksJapaneseAndEnglish) {
  const Program& program = GetParam();
  DWORD ignored = 0;
  std::vector<char> info(GetFileVersionInfoSizeW(program.path, &ignored));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(GetFileVersionInfoW(program.path, 0, static_cast<DWORD>(info.size()), info.data()));
  const auto value = [&](const std::wstring& path, UINT& length) -> void* {
    void* found = nullptr;
    length = 0;
    return VerQueryValueW(info.data(), path.c_str(), &found, &length) ? found : nullptr;
  };

  UINT length = 0;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value(L"\\", length));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(KORIS_VERSION_MINOR, KORIS_VERSION_MAJOR)));
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  const auto* languages = static_cast<const WORD*>(value(L"\\VarFileInfo\\Translation", length));
  ASSERT_EQ(length, 8u);
  EXPECT_EQ(std::vector<WORD>(languages, languages + 4),
            (std::vector<WORD>{0x0411, 1200, 0x0409, 1200}));

  struct Language {
    const wchar_t* block;
    const wchar_t* description;
  };
  for (const Language& language : {Language{L"041104B0", program.descriptionJa},
                                   Language{L"040904B0", program.descriptionEn}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(language.block)));
    const auto text = [&](const wchar_t* name) {
      const std::wstring path = std::wstring(L"\\StringFileInfo\\") + language.block + L"\\" + name;
      const auto* shown = static_cast<const wchar_t*>(value(path, length));
      return shown == nullptr ? std::wstring(L"(none)") : std::wstring(shown);
    };
    EXPECT_EQ(text(L"ProductName"), L"koris2nv");
    EXPECT_EQ(text(L"ProductVersion"), L"" KORIS_VERSION);
    EXPECT_EQ(text(L"FileVersion"), L"" KORIS_VERSION);
    EXPECT_EQ(text(L"FileDescription"), language.description);
    EXPECT_EQ(text(L"OriginalFilename"), FileName(program.path));
  }
}

TEST_P(ProgramResourcesTest, TheIconHoldsEverySizeFrom16To256) {
  const Resources resources(GetParam().path);
  ASSERT_TRUE(resources.Loaded());
  const std::string group = resources.Bytes(RT_GROUP_ICON, 1);
  // The group: a header of three words, then 14 bytes an image (width, height, ..., its number).
  ASSERT_GE(group.size(), 6u);
  const auto word = [&](std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(group[at]) |
                                 static_cast<unsigned char>(group[at + 1]) << 8);
  };
  const unsigned count = word(4);
  ASSERT_EQ(group.size(), 6 + 14 * std::size_t{count});
  std::set<int> sizes;
  for (unsigned i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 14 * std::size_t{i};
    const int width = static_cast<unsigned char>(group[entry]);
    const int size = width == 0 ? 256 : width;  // 0 stands for 256
    sizes.insert(size);
    // Each image is there and the system can make an icon of it.
    const std::string image = resources.Bytes(RT_ICON, static_cast<WORD>(word(entry + 12)));
    ASSERT_FALSE(image.empty()) << size;
    const HICON icon = CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<char*>(image.data())), static_cast<DWORD>(image.size()),
        TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
    EXPECT_NE(icon, nullptr) << size;
    if (icon != nullptr) DestroyIcon(icon);
  }
  EXPECT_EQ(sizes, (std::set<int>{16, 24, 32, 48, 64, 128, 256}));
}

INSTANTIATE_TEST_SUITE_P(, ProgramResourcesTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
