#pragma once
// The rules every scene and template file keeps, whatever it holds: a tagged object carries the
// behaviour the passes over that tag call, a reacting object has one contact volume, a gun's
// shot leaves outside its owner's volume, and helpers are not named like what the code finds
// by name.
#include <string>
#include <vector>

#include "tools/contentcheck/finding.h"
#include "tools/contentcheck/placed_objects.h"

namespace content_check {

// Checks the objects of one file (those inside a placed template are its own file's to answer for).
void check_objects(const std::string& file, const std::vector<PlacedObject>& objects, Findings& findings);

// The full-screen panels that open over the HUD (menus and tutorial panels) block presses to it.
void check_panel(const std::string& file, const PlacedObject& root, Findings& findings);

}  // namespace content_check
