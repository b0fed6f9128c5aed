#pragma once
// The soil family a layer's name belongs to, which gives its light fill and its pattern
// (soil_patterns.h) in the log's column.
#include <span>

#include "drawing/log_drawing.h"

namespace koris {

enum class SoilFamily { Gravel, Sand, Silt, Clay, Loam, Organic, Fill, Rock, Plain };

struct SoilFamilyEntry {
  SoilFamily family;
  const char16_t* name;  // as the pattern table shows it
  Colour fill;
  std::span<const TextView> words;  // words of a name that choose the family
};

// Every family with its words, Plain (no word matched) last.
std::span<const SoilFamilyEntry> SoilFamilies();

// A Japanese soil name ends with its main soil ("礫混じり砂" is a sand, "砂礫" a gravel,
// "砂岩" a rock): of the words found, the one that ends last chooses, the longer on a tie.
const SoilFamilyEntry& SoilFamilyOf(TextView name);

}  // namespace koris
