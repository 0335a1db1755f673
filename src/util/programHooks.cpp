/*
 * Keeps one hook table, built on first use, and answers an unset asking hook with false.
 */
#include "util/programHooks.h"

ProgramHooks& programHooks() {
    static ProgramHooks hooks;
    return hooks;
}

bool askHook(const std::function<bool()>& hook) {
    return hook ? hook() : false;
}
