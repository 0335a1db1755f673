// Writes the event sounds into one folder: genSounds <folder>.
#include "sound/voices.h"
#include "sound/wavWriter.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct SoundFile {
    const char* name;
    // The pointer names a function that builds one sound's samples; its result is handed to
    // writeWav.
    std::vector<double> (*voice)();
};

constexpr std::array<SoundFile, 3> kSounds{{
    {"lock.wav", sound::latchClick},
    {"ting.wav", sound::bellTing},
    {"till.wav", sound::softChime},
}};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: genSounds <folder>\n");
        // The exit codes are 2 for wrong usage, 1 for a file that cannot be written, and 0 when
        // all three are written.
        return 2;
    }
    for (const SoundFile& file : kSounds) {
        // The files are written in table order. The loop stops at the first failure and leaves any
        // earlier files in place.
        const std::string path = std::string(argv[1]) + "/" + file.name;
        if (!sound::writeWav(path, file.voice())) {
            std::fprintf(stderr, "genSounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
