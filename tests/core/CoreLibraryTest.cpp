#include "qor/core/CoreLibrary.h"

#include "support/Throws.h"
#include "support/Together.h"

#include <gmock/gmock.h>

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
    for (int round = 0; round < 20; ++round) {
        const auto outcomes = together([](unsigned int) { return messageOf(Library::Initialize); });
        EXPECT_THAT(outcomes, testing::Contains("!sInitialized_").Times(kThreads - 1));
        Library::Terminate();
    }
}

TEST(SpinMutex, LetsOneThreadAtATimeIn)
{
    constexpr int kRounds = 100000;
    SpinMutex mutex;
    int count = 0;
    together([&](unsigned int) {
        for (int round = 0; round < kRounds; ++round) {
            const SpinMutex::scoped_lock lock(mutex);
            ++count;
        }
        return 0;
    });
    EXPECT_EQ(count, kRounds * static_cast<int>(kThreads));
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
