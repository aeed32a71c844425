#include "qor/core.h"

#include "support/Throws.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace QOR::Test {
namespace {

int gLiveBlocks = 0;

void* allocate(std::size_t size, MemoryType, const char*, int)
{
    ++gLiveBlocks;
    return std::malloc(size);
}

void deallocate(void* block, MemoryType, const char*, int)
{
    --gLiveBlocks;
    std::free(block);
}

bool refuseAll(const void*, std::size_t)
{
    return false;
}

TEST(HookInstallation, WorksOnceWithAWholePairBeforeTheCoreIsInitialized)
{
    const auto installPair = [] { SetAllocationDeallocationFunction(allocate, deallocate); };
    const auto installCheck = [] { SetMemoryCheckFunction(refuseAll); };
    {
        const Core::AutoInitializer core;
        EXPECT_EQ(messageOf(installPair), "!Core::Library::IsInitialized()");
        EXPECT_EQ(messageOf(installCheck), "!Core::Library::IsInitialized()");
    }
    EXPECT_THROW(SetAllocationDeallocationFunction(allocate, nullptr), InternalException);
    EXPECT_THROW(SetAllocationDeallocationFunction(nullptr, deallocate), InternalException);

    installPair();
    installCheck();
    EXPECT_EQ(messageOf(installPair), "QOR_private::gAllocationFunction == NULL");
    EXPECT_EQ(messageOf(installCheck), "QOR_private::gMemoryCheckFunction == NULL");
    EXPECT_TRUE(QOR_private::CheckMemoryLegal(nullptr, 0));

    ScopedPtr<ExceptionBase> copy(InternalException().clone());
    EXPECT_EQ(gLiveBlocks, 1);
    copy.reset();
    EXPECT_EQ(gLiveBlocks, 0);
}

TEST(HookInstallation, TheAddressProviderCanBeReplacedAtAnyTime)
{
    const Core::AutoInitializer core;
    const KUVGetAddressProc provider = [](const char*, const char*, const char*) -> void* { return nullptr; };
    EXPECT_EQ(GetKUVGetAddressProc(), nullptr);
    SetKUVGetAddressProc(provider);
    EXPECT_EQ(GetKUVGetAddressProc(), provider);
    SetKUVGetAddressProc(nullptr);
    EXPECT_EQ(GetKUVGetAddressProc(), nullptr);
}

} // namespace
} // namespace QOR::Test
