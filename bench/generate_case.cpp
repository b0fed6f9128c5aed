// koris-bench-generate: writes the benchmark case (a boring log and its data folder) into a
// folder. The seed is fixed, so one scale always gives the same bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "boring_log.h"
#include "case_tables.h"
#include "platform/codec.h"
#include "soil_names.h"

namespace {

constexpr std::uint32_t kSeed = 20240401;

void WriteCp932(const std::filesystem::path& path, const koris::Text& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << koris::EncodeCp932(text);
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// The data folder of a case under folder/data: both dictionaries, the fixed tables and L23.txt.
// Gives the keys of L23.txt, which the logs refer to.
std::vector<koris::Text> WriteDataFolder(const std::filesystem::path& folder,
                                         const koris::bench::CaseSize& size,
                                         const koris::bench::SoilNames& names,
                                         koris::bench::Random& random) {
  using namespace koris::bench;
  const std::filesystem::path data = folder / "data";
  std::filesystem::create_directories(data);
  WriteCp932(data / "KISHITU.TXT", MainDictionary(names, random));
  WriteCp932(data / "XKISHITU.TXT", ExtensionDictionary(names, random));
  for (const NamedFile& table : FixedTables()) WriteCp932(data / table.name, table.contents);
  std::vector<koris::Text> keys = L23Keys(size);
  WriteCp932(data / "L23.txt", L23File(keys));
  return keys;
}

void GenerateCase(const std::filesystem::path& folder, const koris::bench::CaseSize& size) {
  using namespace koris::bench;
  Random random(kSeed);
  const SoilNames names = PlanSoilNames(size, random);
  const std::vector<koris::Text> keys = WriteDataFolder(folder, size, names, random);
  WriteCp932(folder / "BORE.JDF", BoringLog(size, names, keys, random));
}

// An archive of boring logs against one shared data folder: logs/B0001.JDF ... each of the
// realistic size, their layer names drawn from a vocabulary of 2,000 names of which 200 neither
// dictionary holds (six of those in each log), so the run registers every one of the 200 once.
void GenerateArchive(const std::filesystem::path& folder, std::size_t count) {
  using namespace koris::bench;
  Random random(kSeed);
  std::filesystem::create_directories(folder / "logs");

  CaseSize size = CaseSize::Realistic();
  size.newNames = 200;
  const SoilNames names = PlanSoilNames(size, random);
  const std::vector<koris::Text> keys = WriteDataFolder(folder, size, names, random);

  SoilNames vocabulary = names;
  vocabulary.main.resize(1700);
  vocabulary.extension.resize(100);
  for (std::size_t i = 1; i <= count; ++i) {
    SoilNames logNames = vocabulary;
    random.Shuffle(logNames.fresh);
    logNames.fresh.resize(6);
    char name[32];
    std::snprintf(name, sizeof name, "B%04zu.JDF", i);
    WriteCp932(folder / "logs" / name, BoringLog(CaseSize::Realistic(), logNames, keys, random));
  }
}

}  // namespace

int main(int argc, char** argv) {
  using koris::bench::CaseSize;
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: koris-bench-generate FOLDER [SCALE|realistic]   (SCALE 1.0 = full case, "
                 "0.5 = half)\n"
                 "       koris-bench-generate FOLDER archive COUNT    (COUNT realistic logs)\n";
    return 2;
  }
  const std::string size = argc >= 3 ? argv[2] : "1.0";
  if (size == "archive") {
    const long count = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0;
    if (count <= 0) {
      std::cerr << "koris-bench-generate: archive needs a positive COUNT\n";
      return 2;
    }
    try {
      GenerateArchive(argv[1], static_cast<std::size_t>(count));
    } catch (const std::exception& error) {
      std::cerr << "koris-bench-generate: " << error.what() << '\n';
      return 1;
    }
    return 0;
  }
  const double scale = std::strtod(size.c_str(), nullptr);
  if (size != "realistic" && !(scale > 0)) {
    std::cerr << "koris-bench-generate: SCALE must be a positive number or \"realistic\"\n";
    return 2;
  }
  try {
    GenerateCase(argv[1], size == "realistic" ? CaseSize::Realistic() : CaseSize::Scaled(scale));
  } catch (const std::exception& error) {
    std::cerr << "koris-bench-generate: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
