#pragma once

#include <cstddef>

namespace QOR::Test {

/// How often this thread has called the global operator new. Link qor_counted_new, which replaces it.
///
/// On Windows a program's replacement does not reach into DLLs, so only Linux shows the library's calls.
std::size_t allocationCount();

/// How often the action calls the global operator new.
template <typename Action>
std::size_t allocationsOf(Action&& action)
{
    const std::size_t before = allocationCount();
    action();
    return allocationCount() - before;
}

} // namespace QOR::Test
