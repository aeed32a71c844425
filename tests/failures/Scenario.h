#pragma once

#include <functional>

namespace QOR::Test {

/// A part of the scenario. If it throws, it can be run once more.
using Stage = std::function<void()>;

/// What a host does between initializing and terminating the libraries: two sharing contexts, each kind of
/// object, a program, a draw, a read-back, and OpenCL, which must be the fake runtime.
///
/// It hands each of its stages to `perform`, and fails the test if one ends normally with a wrong result.
void useEverything(const std::function<void(const Stage&)>& perform);

} // namespace QOR::Test
