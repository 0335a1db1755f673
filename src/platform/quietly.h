#pragma once
// The platform services fail quietly: a desktop without a sound server, an X
// server or an opener is an ordinary situation, not an error the user can act
// on. Each service entry point runs its body through quietly() so nothing it
// does can throw into the program.
#include <utility>

namespace platform {

template <class R, class F> R quietly(R fallback, F&& body) noexcept {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        return fallback;
    }
}

template <class F> void quietly(F&& body) noexcept {
    try {
        std::forward<F>(body)();
    } catch (...) {
    }
}

} // namespace platform
