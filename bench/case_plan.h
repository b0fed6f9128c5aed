#pragma once
// What the benchmark case holds at a given scale, and the seeded random source that fills it.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/text.h"

namespace koris::bench {

// Record counts of one case.
struct CaseSize {
  std::size_t layers;
  std::size_t newNames;          // layers whose name neither dictionary holds
  std::size_t extensionLayers;   // layers whose name only the extension dictionary holds
  std::size_t mainRecords;       // "KISHITU.TXT"
  std::size_t extensionRecords;  // "XKISHITU.TXT"
  std::size_t records;           // each of "$C", "$E", "$G", "$H" and "$W"
  std::size_t l23Records;
  std::size_t remarkLines;  // text lines of "$K"

  // The stress case: 1.0 is the full case, 0.5 the half case.
  static CaseSize Scaled(double scale);
  // The work people really do: one log of about 60 layers and 30 penetration tests against a
  // large shared dictionary of 70,000 records.
  static CaseSize Realistic();
};

// std::mt19937 gives the same numbers everywhere; the distributions of the standard library do
// not, so the few needed here are written out.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}

  std::size_t Below(std::size_t bound) { return engine_() % bound; }
  bool Percent(unsigned chance) { return Below(100) < chance; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Below(items.size())];
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[Below(i)]);
  }

 private:
  std::mt19937 engine_;
};

// Text made of lines, each ended by CR LF as the files want them.
class Lines {
 public:
  void Add(TextView line) {
    text_ += line;
    text_ += u"\r\n";
  }
  const Text& Whole() const { return text_; }

 private:
  Text text_;
};

// ASCII (digits, signs, letters) as text.
Text Ascii(const std::string& digits);
// A depth or value with two decimals, such as 12.15.
Text Decimal(double value);

}  // namespace koris::bench
