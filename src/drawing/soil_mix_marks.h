#pragma once
// The marks a soil leaves where a name mixes it into another (SoilMixesOf, soil_families.h): a
// motif of its own, small enough to stand among the main soil's marks, repeated over a lattice
// that is sparser or denser by how much of it the name gives.
#include <span>

#include "drawing/soil_families.h"
#include "drawing/soil_patterns.h"

namespace koris {

struct MixMotif {
  SoilFamily family;
  // Where its marks stand in a cell of the lattice, as fractions of the cell: each family's
  // elsewhere, so two soils mixed in alike do not fall on one another.
  Point phase;
  std::span<const PatternMark> marks;
};

// The family's motif; none for a family that does not mix.
const MixMotif* MotifOf(SoilFamily family);

// A cell of the lattice, in units; every other row is shifted by half a cell.
struct MixLattice {
  double width;
  double height;
};

// The lattice of a little of a soil (Sparse) or more (Dense); as much of it as of the main soil
// (Even) is the dense lattice with the soil's own pattern in the room left between the marks.
MixLattice LatticeOf(MixAmount amount);

}  // namespace koris
