#pragma once
// What a floor program loads once its first frame is shown, as planet loads
// its preferences window then: nothing for the planet floor, the dialog floor
// for planet_floor_dialog. Each executable links one definition.
namespace bench {
void afterFloorFirstFrame();
} // namespace bench
