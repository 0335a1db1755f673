#pragma once
// The moment a benchmarked program's first frame reached the display server,
// handed to the runner that spawned it. The runner names a file in
// PLANET_BENCH_FIRST_FRAME_STAMP; the program writes the monotonic clock there
// (the clock the runner's std::chrono::steady_clock reads), so start-up is
// spawn to first frame, whatever the process does after it (ending included:
// the kernel's teardown of a process is no cost a user waits for).
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

inline constexpr const char* FIRST_FRAME_STAMP = "PLANET_BENCH_FIRST_FRAME_STAMP";

inline void writeFirstFrameStamp() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = std::getenv(FIRST_FRAME_STAMP);
    if (path == nullptr || *path == '\0') {
        return;
    }
    if (std::FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%lld %ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fclose(f);
    }
}

} // namespace bench
