#pragma once
// How a fuzz target reports a broken invariant: a message naming it, then an
// abort, which libFuzzer takes as a crash and keeps the input for.
#include <QString>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "invariant broken: %s %s\n", what, qPrintable(detail));
    std::abort();
}
