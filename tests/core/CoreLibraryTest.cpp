#include "qor/core/CoreLibrary.h"

#include "support/Throws.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace QOR::Test {
namespace {

using Core::Library;

TEST(CoreLibrary, CyclesAndRefusesToRepeatAStep)
{
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_EQ(messageOf(Library::Terminate), "sInitialized_");
        Library::initialize();
        EXPECT_EQ(messageOf(Library::Initialize), "!sInitialized_");
        Library::InitializeIfNecessary();
        EXPECT_TRUE(Library::isInitialized());
        Library::terminate();
        EXPECT_FALSE(Library::IsInitialized());
    }
}

TEST(CoreLibrary, OneOfManyThreadsWinsTheInitialization)
{
    std::atomic<int> winners{0};
    std::vector<std::thread> threads(8);
    for (std::thread& thread : threads)
        thread = std::thread([&] { winners += messageOf(Library::Initialize) != "!sInitialized_"; });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(winners, 1);
    Library::Terminate();
}

TEST(CoreAutoInitializer, TerminatesOnlyWhatItInitializedAndStillHolds)
{
    {
        const Core::AutoInitializer guard;
        EXPECT_THROW(Core::AutoInitializer{}, InternalException);
        EXPECT_TRUE(Library::IsInitialized());
    }
    EXPECT_FALSE(Library::IsInitialized());

    Core::AutoInitializer().release();
    Library::Terminate();

    const Core::AutoInitializer outlivesTheCore;
    Library::Terminate();
}

} // namespace
} // namespace QOR::Test
