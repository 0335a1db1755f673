#pragma once
// Driving the framework's message loop from a test the way input arrives.
#include <functional>
#include <vector>

// Runs each step as an event of its own in the framework's message loop, and
// leaves the loop after the last. False when a step never came back and the
// watchdog had to stop the loop.
bool runAsEvents(const std::vector<std::function<void()>>& steps);
