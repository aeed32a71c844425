#pragma once

#include <array>
#include <atomic>
#include <future>
#include <thread>

namespace QOR::Test {

constexpr unsigned int kThreads = 4;

/// Runs `work(index)` on all threads, started together, and gives their results or passes an exception on.
template <class Work>
auto together(Work work)
{
    using Result = decltype(work(0u));
    // Relaxed, so that the start does not order the threads and hide a race from the sanitizer.
    std::atomic<unsigned int> arrived = 0;
    std::array<std::future<Result>, kThreads> threads;
    for (unsigned int index = 0; index < kThreads; ++index) {
        threads[index] = std::async(std::launch::async, [&, index] {
            arrived.fetch_add(1, std::memory_order_relaxed);
            while (arrived.load(std::memory_order_relaxed) < kThreads)
                std::this_thread::yield();
            return work(index);
        });
    }
    std::array<Result, kThreads> results{};
    for (unsigned int index = 0; index < kThreads; ++index)
        results[index] = threads[index].get();
    return results;
}

} // namespace QOR::Test
