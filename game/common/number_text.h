#pragma once
// Numbers as the HUD writes them.
#include <string>

namespace game {

// The shortest decimal form with up to 7 significant digits, without trailing zeros or a
// decimal point for whole values: 0 is "0", 750 is "750", 743.25 is "743.25".
std::string float_text(float value);
// The value rounded to the nearest whole number (halves to even), in decimal: 742.5 is "742".
std::string rounded_text(float value);

}  // namespace game
