#pragma once
// Whether two placed volumes touch. Touching surfaces count as overlap, so a thing touches
// what it visibly meets. Boxes are oriented (separating axis test); spheres and capsules are
// compared by the distance between their core points and segments.
#include "engine/physics/placed_volume.h"

namespace engine {

bool volumes_overlap(const PlacedVolume& first, const PlacedVolume& second);

}  // namespace engine
