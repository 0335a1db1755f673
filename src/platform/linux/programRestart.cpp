/*
 * Keeps the arguments the program started with and later replaces the running process with its own
 * executable, started again with those arguments.
 */
#include "platform/programRestart.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {
std::vector<std::string>& startArguments() {
    static std::vector<std::string> arguments;
    return arguments;
}
} // namespace

void rememberStartArguments(int argc, char** argv) {
    startArguments().assign(argv, argv + argc);
}

void restartProgram() {
    std::vector<char*> argv;
    for (std::string& argument : startArguments()) {
        argv.push_back(argument.data());
    }
    // execv needs a null-terminated array. Without rememberStartArguments called first, the new
    // process gets no arguments at all.
    argv.push_back(nullptr);
    // The executable itself, wherever the first argument points.
    execv("/proc/self/exe", argv.data());
}

} // namespace platform
