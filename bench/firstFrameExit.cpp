// Linked with the program's own main() into planet_first_frame: the real
// program, ended the moment its first frame is on the screen, so the whole run
// time of the process is its time to the first frame.
#include "framework/cForm.h"

#include <cstdio>
#include <cstdlib>

namespace {
const bool installed = [] {
    fw::onFirstFrame() = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    return true;
}();
} // namespace
