// The planet floor loads nothing after its first frame.
#include "floorAfterFirstFrame.h"

void bench::afterFloorFirstFrame() {}
