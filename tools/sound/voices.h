#pragma once
// The program's three event sounds, each a short synthesised voice.
#include <vector>

namespace sound {

std::vector<double> latchClick(); // locking the widget in place
std::vector<double> bellTing();   // functions on, help picture closed
std::vector<double> softChime();  // the one-page help opening

} // namespace sound
