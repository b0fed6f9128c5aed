#include "soil_names.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace koris::bench {
namespace {

const std::vector<Text> kBases = {
    u"砂",       u"細砂",     u"中砂",       u"粗砂",       u"粘土",         u"シルト",
    u"礫",       u"砂礫",     u"砂質シルト", u"シルト質砂", u"粘土質シルト", u"シルト質粘土",
    u"砂質粘土", u"粘土質砂", u"腐植土",     u"有機質土",   u"泥炭",         u"ローム",
    u"火山灰",   u"玉石",     u"風化岩",     u"泥岩",       u"砂岩",         u"凝灰岩",
    u"埋土",     u"盛土"};
const std::vector<Text> kAdmixtures = {
    u"",           u"礫混じり",     u"砂混じり",     u"シルト混じり", u"粘土混じり",
    u"貝殻混じり", u"腐植物混じり", u"木片混じり",   u"有機物混じり", u"雲母混じり",
    u"玉石混じり", u"軽石混じり",   u"火山灰混じり", u"植物根混じり"};
const std::vector<Text> kColours = {u"",       u"褐色",   u"灰色",   u"暗灰色",  u"青灰色",
                                    u"黄褐色", u"暗褐色", u"黒色",   u"緑灰色",  u"灰白色",
                                    u"赤褐色", u"茶褐色", u"黒褐色", u"暗緑灰色"};
const std::vector<Text> kStates = {u"",         u"硬質",   u"軟質",    u"緩い",
                                   u"締まった", u"均質な", u"不均質な"};
const std::vector<Text> kParts = {u"", u"上部", u"中部", u"下部"};
const std::vector<Text> kQualifiers = {u"（細粒）",     u"（粗粒）",  u"（N値10以上）",
                                       u"（含水多い）", u"（互層）",  u"（貝殻片混入）",
                                       u"（φ2～5mm）",  u"（有機質）"};

// Every combination once; the bare base names come first.
std::vector<Text> AllNames() {
  std::vector<Text> names;
  for (const Text& part : kParts) {
    for (const Text& state : kStates) {
      for (const Text& colour : kColours) {
        for (const Text& admixture : kAdmixtures) {
          for (const Text& base : kBases) names.push_back(part + state + colour + admixture + base);
        }
      }
    }
  }
  return names;
}

Text Code(int code) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d", code);
  return Ascii(buffer);
}

struct Entry {
  int code;
  Text line;
};

Text Record(int code, const Text& name, const Text& tag) {
  return Code(code) + u',' + name + u',' + tag + u',' + tag + u",    ,0000";
}

Text Qualified(const Text& name, Random& random, unsigned percent) {
  return random.Percent(percent) ? name + random.Pick(kQualifiers) : name;
}

Text Joined(const std::vector<Entry>& entries) {
  Lines lines;
  for (const Entry& entry : entries) lines.Add(entry.line);
  return lines.Whole();
}

// Codes spread evenly over [first, last] in ascending order.
int Spread(std::size_t index, std::size_t count, int first, int last) {
  return first + static_cast<int>(index * static_cast<std::size_t>(last - first + 1) / count);
}

}  // namespace

SoilNames PlanSoilNames(const CaseSize& size, Random& random) {
  std::vector<Text> all = AllNames();
  // The bare names stay at the front: every real main dictionary holds them.
  std::vector<Text> rest(all.begin() + static_cast<std::ptrdiff_t>(kBases.size()), all.end());
  random.Shuffle(rest);
  all.resize(kBases.size());
  all.insert(all.end(), rest.begin(), rest.end());
  if (size.mainRecords + size.extensionRecords + size.newNames > all.size()) {
    throw std::invalid_argument("scale too large for the name pool");
  }
  SoilNames names;
  auto at = all.begin();
  const auto take = [&at](std::size_t count) {
    std::vector<Text> taken(at, at + static_cast<std::ptrdiff_t>(count));
    at += static_cast<std::ptrdiff_t>(count);
    return taken;
  };
  names.main = take(size.mainRecords);
  names.extension = take(size.extensionRecords);
  names.fresh = take(size.newNames);
  names.tags = {u"Fs", u"Ms", u"Cs", u"sM", u"mS", u"C", u"M", u"G", u"Pt", u"B", u"V", u"Lm"};
  return names;
}

Text MainDictionary(const SoilNames& names, Random& random) {
  std::vector<Entry> entries;
  for (const Text& name : names.main) {
    const std::size_t band = random.Below(100);
    const int code = band < 10   ? 5000 + static_cast<int>(random.Below(500))
                     : band < 85 ? 1000 + static_cast<int>(random.Below(3000))
                                 : 1 + static_cast<int>(random.Below(999));
    entries.push_back({code, Record(code, Qualified(name, random, 20), random.Pick(names.tags))});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.code < b.code; });
  return Joined(entries);
}

Text ExtensionDictionary(const SoilNames& names, Random& random) {
  const std::size_t count = names.extension.size();
  const std::size_t low = count * 30 / 100;
  const std::size_t tail = count * 5 / 100;
  const std::size_t middle = count - low - tail;
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    const int code = i < low            ? Spread(i, low, 1, 999)
                     : i < low + middle ? Spread(i - low, middle, 1000, 1999)
                                        : Spread(i - low - middle, tail, 5000, 5499);
    entries.push_back(
        {code, Record(code, Qualified(names.extension[i], random, 10), random.Pick(names.tags))});
  }
  return Joined(entries);
}

}  // namespace koris::bench
