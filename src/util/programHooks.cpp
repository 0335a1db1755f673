#include "util/programHooks.h"

ProgramHooks& programHooks() {
    static ProgramHooks hooks;
    return hooks;
}

void callHook(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

bool askHook(const std::function<bool()>& hook) {
    return hook ? hook() : false;
}
