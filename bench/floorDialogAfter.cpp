// The planet floor with the dialog floor loaded hidden after its first frame:
// what planet with its preferences window loaded is read against.
#include "floorAfterFirstFrame.h"
#include "prefsFloorDialog.h"

#include <memory>

void bench::afterFloorFirstFrame() {
    static std::unique_ptr<PrefsFloorDialog> dialog;
    dialog = std::make_unique<PrefsFloorDialog>(fDesignedPrefsFont());
}
