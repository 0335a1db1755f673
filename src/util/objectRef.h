#pragma once
// Reaching an object that may not exist (a form between tear-down and rebuild):
// a missing one is the runtime's error 91, reported like any other, not a crash.
#include "util/errorReport.h"

template <class T> T& fObject(T* object) {
    if (!object) {
        raiseError(91, QStringLiteral("Object variable or With block variable not set"));
    }
    return *object;
}
