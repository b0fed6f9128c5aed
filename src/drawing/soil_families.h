#pragma once
// The soil family a layer's name belongs to, which gives its light fill and its pattern
// (soil_patterns.h) in the log's column, and the soils the name mixes into it.
#include <span>
#include <vector>

#include "drawing/log_drawing.h"

namespace koris {

enum class SoilFamily {
  Gravel,
  Sand,
  Silt,
  Clay,
  Loam,
  Organic,
  Fill,
  Rock,  // a rock the name does not tell apart (岩盤, 軟岩, 風化岩)
  Mudstone,
  Sandstone,
  Conglomerate,
  Chert,
  Limestone,
  Tuff,
  TuffBreccia,
  LapilliTuff,
  Granite,
  Diorite,
  Gabbro,
  Peridotite,
  Andesite,
  Basalt,
  Rhyolite,
  Dacite,
  Schist,
  Gneiss,
  Slate,
  Hornfels,
  Greenstone,
  Melange,
  FaultZone,
  Deposit,  // a deposit whose name gives no material (崖錐堆積物, 崩積土)
  Plain
};

struct SoilFamilyEntry {
  SoilFamily family;
  const char16_t* name;  // as the pattern table shows it
  Colour fill;
  std::span<const TextView> words;  // words of a name that choose the family
  // A natural soil, which takes other soils' marks and leaves its own in them; fill, rock and
  // names without a soil word do neither.
  bool mixes;
  // A rock, which a name of alternating beds ("砂岩頁岩互層") draws in bands with another rock.
  bool bands;
  // A deposit's word, which chooses only where no other word does: "崩積土（礫混り粘土）" is a
  // clay, "崖錐堆積物" a deposit.
  bool yields;
};

// Every family with its words, Plain (no word matched) last.
std::span<const SoilFamilyEntry> SoilFamilies();

// A Japanese soil name ends with its main soil ("礫混じり砂" is a sand, "砂礫" a gravel,
// "砂岩" a sandstone): of the words found, the one that ends last chooses, the longer on a tie,
// and a deposit's word only where no other word is found.
const SoilFamilyEntry& SoilFamilyOf(TextView name);

// How much of another soil a name mixes into its main one, from less to more: "礫混じり砂" a
// little gravel, "砂質シルト" more sand, "砂礫" as much sand as gravel.
// A rock's name of alternating beds gives the other rock in bands (Banded).
enum class MixAmount { Sparse, Dense, Even, Banded };

struct SoilMix {
  SoilFamily family;
  MixAmount amount;
  friend bool operator==(const SoilMix&, const SoilMix&) = default;
};

// The soils named before the main one, in the order of SoilFamilies(), each once at the most
// the name gives it; never the main soil's own family. For a rock, the other rock of its
// alternating beds ("砂岩頁岩互層": sandstone in bands with the main shale), if the name gives one.
std::vector<SoilMix> SoilMixesOf(TextView name);

}  // namespace koris
