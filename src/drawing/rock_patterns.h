#pragma once
// The tiles of the rock families and of deposits, kept apart from the soils' (soil_patterns.h),
// which draws them alike.
#include <span>

#include "drawing/soil_patterns.h"

namespace koris {

// Every rock family's tile but the undivided Rock's, which stays with the soils'.
std::span<const SoilPattern> RockPatterns();

}  // namespace koris
