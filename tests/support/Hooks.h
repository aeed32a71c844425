#pragma once

#include "qor/core/memory/QORMemory.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace QOR::Test {

/// Watches and disturbs the library's allocations for a scope, on one thread.
///
/// The test fails if a block is freed with another memory type or is still live at the end of the
/// scope. Blocks from before the scope may be freed within it.
class Hooks {
public:
    enum class Failure { Null, Throw };

    struct Call {
        void* block;
        std::size_t size; ///< 0 in a deallocation.
        MemoryType type;
        std::string file;
        int line;
    };

    Hooks();
    ~Hooks();

    Hooks(const Hooks&) = delete;
    Hooks& operator=(const Hooks&) = delete;

    /// Lets `successes` more allocations succeed and fails the one after them.
    void failAfter(int successes, Failure failure = Failure::Null);
    /// Whether that allocation has been reached.
    bool hasFailed() const { return hasFailed_; }

    const std::vector<Call>& allocations() const { return allocations_; }
    const std::vector<Call>& deallocations() const { return deallocations_; }
    std::size_t liveBlocks() const { return live_.size(); }

private:
    static void* Allocate(std::size_t size, MemoryType type, const char* file, int line);
    static void Deallocate(void* block, MemoryType type, const char* file, int line);

    static inline Hooks* sCurrent_ = nullptr;

    std::vector<Call> allocations_;
    std::vector<Call> deallocations_;
    std::map<void*, Call> live_;
    int successesLeft_ = -1;
    Failure failure_ = Failure::Null;
    bool hasFailed_ = false;
};

} // namespace QOR::Test
