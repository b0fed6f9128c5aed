#pragma once
// The tiles of the rock families and of deposits, after the geological legend's motifs: in the
// soils' units (a quarter millimetre) and with their rows staggered as theirs, drawn alike by
// soil_patterns.h.
#include <span>

#include "drawing/soil_patterns.h"

namespace koris {

// Every rock family's tile but the undivided Rock's, which stays with the soils'.
std::span<const SoilPattern> RockPatterns();

}  // namespace koris
