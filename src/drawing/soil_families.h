#pragma once
// The soil family a layer's name belongs to, which gives its light fill and its pattern
// (soil_patterns.h) in the log's column, and the soils the name mixes into it.
#include <span>
#include <vector>

#include "drawing/log_drawing.h"

namespace koris {

enum class SoilFamily { Gravel, Sand, Silt, Clay, Loam, Organic, Fill, Rock, Plain };

struct SoilFamilyEntry {
  SoilFamily family;
  const char16_t* name;  // as the pattern table shows it
  Colour fill;
  std::span<const TextView> words;  // words of a name that choose the family
  // A natural soil, which takes other soils' marks and leaves its own in them; fill, rock and
  // names without a soil word do neither.
  bool mixes;
};

// Every family with its words, Plain (no word matched) last.
std::span<const SoilFamilyEntry> SoilFamilies();

// A Japanese soil name ends with its main soil ("礫混じり砂" is a sand, "砂礫" a gravel,
// "砂岩" a rock): of the words found, the one that ends last chooses, the longer on a tie.
const SoilFamilyEntry& SoilFamilyOf(TextView name);

// How much of another soil a name mixes into its main one, from less to more: "礫混じり砂" a
// little gravel, "砂質シルト" more sand, "砂礫" as much sand as gravel.
enum class MixAmount { Sparse, Dense, Even };

struct SoilMix {
  SoilFamily family;
  MixAmount amount;
  friend bool operator==(const SoilMix&, const SoilMix&) = default;
};

// The soils named before the main one, in the order of SoilFamilies(), each once at the most
// the name gives it; never the main soil's own family.
std::vector<SoilMix> SoilMixesOf(TextView name);

}  // namespace koris
