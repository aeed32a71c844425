/*
 * Exercises starting and stopping the OpenCL layer, finding its runtime, and loading its function
 * groups, against a fake runtime. A test sets the fake's directory, platform versions or failures
 * first and then initializes, since the start reads them. The layer's state, such as the library
 * path and the extension manager instance, is shared by the whole process. A layer left on would
 * therefore make the next plain initialize throw, so a test has to leave it terminated.
 */
#include "qor_ocl/Fixtures.h"
#include "support/Hooks.h"
#include "support/Together.h"

#include <cstdio>
#include <filesystem>

namespace QOR::Test {
namespace {

using namespace OCL;
using namespace OCL::Enum;
namespace fs = std::filesystem;

TEST(OpenCLLibrary, IsSwitchedOnAndOffOnce)
{
    const FakeOpenCL fake;
    {
        OCL::AutoInitializer library;
        EXPECT_FALSE(Core::Library::IsInitialized());
        EXPECT_EQ(messageOf(Library::initialize), "!bInitialized_");
        Library::initializeIfNecessary();
        EXPECT_FALSE(Core::Library::IsInitialized());
        // Once released, the guard leaves the layer on at the end of the block, and the
        // platforms() call after it depends on that.
        library.release();
    }
    EXPECT_EQ(platforms().at(0).name(), "Fake platform");

    Library::terminate();
    EXPECT_FALSE(Library::isInitialized());
    EXPECT_EQ(ExtensionManager::instance(), nullptr);
    EXPECT_EQ(Library::libraryPath_, "");

    // Termination emptied the library path, so the fake has to be selected again before the next
    // start.
    fake.select();
    Library::initializeIfNecessary();
    Library::terminate();
    EXPECT_NO_THROW(Core::Library::Terminate());
}

TEST(OpenCLLibrary, IsInitializedOnceByThreadsThatStartTogether)
{
    const FakeOpenCL fake;
    // One round may miss a race, so there are 20. Each ends with the layer terminated, or the next
    // round's initialize would be refused in all threads.
    for (int round = 0; round < 20; ++round) {
        fake.select();
        const auto outcomes = together([](unsigned int) { return messageOf(Library::initialize); });
        // The count is exact: one thread gets through and the rest are refused. Two winners would
        // give kThreads - 2 refusals.
        EXPECT_THAT(outcomes, testing::Contains("!bInitialized_").Times(kThreads - 1));
        Library::terminate();

        fake.select();
        const auto managers = together([](unsigned int) {
            Library::initializeIfNecessary();
            return ExtensionManager::instance();
        });
        // A thread that loses the race must not return before the manager exists, or it would
        // report a pointer other than the one read here.
        EXPECT_THAT(managers, testing::Each(ExtensionManager::instance()));
        Library::terminate();
        Core::Library::Terminate();
    }
}

TEST(OpenCLLibrary, LoadsFromExactlyTheDirectoryGiven)
{
    FakeOpenCL fake;
    const fs::path start = fs::current_path();
    // The relative cases resolve against the fake's own directory. The current directory belongs
    // to the process, so it is put back at the end.
    fs::current_path(fake.directory());

    using namespace std::string_literals;
    // The last case holds a NUL that the s suffix keeps in the string. Cut off at the NUL, the
    // text would name the existing DLL itself and load it, so the expected false shows that the
    // whole string counts.
    const std::pair<std::string, bool> cases[] = {
        {fake.directory(), true},
        {fake.directory() + "/", true},
        {".", true},
        {"../complete", true},
        {"..", false},
        {"missing", false},
        {fake.directory() + "/OpenCL.dll\0"s, false},
    };
    for (const auto& [directory, available] : cases) {
        EXPECT_EQ(Library::isOpenCLAvailable(directory), available) << directory;
        // The directory is kept even when nothing was found there, and the AutoInitializer below
        // then tries that same path.
        EXPECT_EQ(Library::libraryPath_, directory);
        EXPECT_EQ(messageOf([] { OCL::AutoInitializer(); }),
                  available ? "(nothing thrown)" : "openCLLibraryHandle");
    }
    fs::current_path(start);
}

TEST(OpenCLLibrary, DirectoryIsTextInTheCodePage)
{
    const FakeOpenCL fake;
    const std::string parent = fake.directory() + "-copy";
    // An interrupted earlier run may have left the directory behind, which would make the rename
    // below fail.
    fs::remove_all(parent);
    fs::create_directories(parent + "/plain");
    fs::copy_file(fake.directory() + "/OpenCL.dll", parent + "/plain/OpenCL.dll");

    // The C library takes names in the code page too. Widened byte by byte, this would be another name.
    const std::string accented = parent + "/\xC2\x80";
    ASSERT_EQ(std::rename((parent + "/plain").c_str(), accented.c_str()), 0);
    HMODULE module = System::loadModule(accented, "OpenCL.dll");
    ASSERT_NE(module, nullptr);
    // Windows does not delete a DLL that is still loaded, so the module is freed before its
    // directory is removed.
    FreeLibrary(module);
    fs::remove_all(parent);
}

TEST(OpenCLLibrary, RefusesARuntimeThatLacksAnEntryPoint)
{
    const Hooks hooks;
    const FakeOpenCL fake(FakeOpenCL::Variant::Incomplete);
    EXPECT_EQ(messageOf(Library::initialize), "isInitialized");
    EXPECT_EQ(ExtensionManager::instance(), nullptr);
}

TEST(OpenCLLibrary, CanBeInitializedAfterAnyFailure)
{
    Hooks hooks;
    FakeOpenCL fake;

    // Lets 0, 1, 2 and then 3 runtime calls succeed before one fails, so four different steps of
    // the start are hit in turn.
    for (int successes = 0; successes < 4; ++successes) {
        fake.failAfter(successes);
        EXPECT_EQ(messageOf(Library::initialize), "CL_SUCCESS == error");
    }
    // The hooks fail allocations instead of runtime calls: with 0 successes the manager itself is
    // not made, with 1 its function table is not.
    hooks.failAfter(0);
    EXPECT_EQ(messageOf(Library::initialize), "extMgrInstance_");
    hooks.failAfter(1);
    EXPECT_EQ(messageOf(Library::initialize), "table_ != 0");

    fake.platformVersions.clear();
    EXPECT_FALSE(Library::isOpenCLAvailable(fake.directory()));
    EXPECT_EQ(messageOf(Library::initialize), "platformVersions.size() > 0");
    // Seven starts have failed by now, and none may have left a block behind.
    EXPECT_EQ(hooks.liveBlocks(), 0U);

    fake.platformVersions = {"OpenCL 1.0"};
    EXPECT_NO_THROW(OCL::AutoInitializer());
}

TEST(OpenCLExtensions, FirstPlatformDecidesOnOpenCL11)
{
    // Only the first platform counts: "1.0 a" followed by "1.2 b" loads nothing. A version that
    // cannot be read is treated as older than 1.1 and does not stop the start.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"OpenCL 1.1 a", "OpenCL 1.0 b"}, true},
        {{"OpenCL 2.0"}, true},
        {{"OpenCL 1.0 a", "OpenCL 1.2 b"}, false},
        {{"OpenCL x.y"}, false},
        {{"CL"}, false},
        {{""}, false},
    };
    for (const auto& [versions, loaded] : cases) {
        FakeOpenCL fake;
        fake.platformVersions = versions;
        const OCL::AutoInitializer library;
        // clEnqueueCopyBufferRect came with OpenCL 1.1, so its pointer tells whether that group
        // was loaded.
        EXPECT_EQ(ExtensionManager::instance()->table().clEnqueueCopyBufferRect != nullptr, loaded)
            << versions[0];
    }
}

using OpenCLGroups = FakeFixture;

TEST_F(OpenCLGroups, AreLoadedOnRequestAsFarAsTheyExist)
{
    ExtensionManager& manager = *ExtensionManager::instance();
    EXPECT_EQ(manager.table().clGetGLContextInfoKHR, nullptr);
    EXPECT_TRUE(manager.initializeCL(EXTENSION_CL_KHR_GL_SHARING));
    EXPECT_NE(manager.table().clGetGLContextInfoKHR, nullptr);

    // A group with a missing entry point reports false, yet the entry points that were found stay
    // in the table.
    EXPECT_FALSE(manager.initializeCL(EXTENSION_CL_EXT_DEVICE_FISSION));
    EXPECT_EQ(manager.table().clRetainDeviceEXT, nullptr);
    EXPECT_NE(manager.table().clCreateSubDevicesEXT, nullptr);

    // cl_khr_fp64 brings no functions of its own, so there is nothing that could be missing and
    // the request succeeds.
    EXPECT_TRUE(manager.initializeCL(EXTENSION_CL_KHR_FP64));
    EXPECT_FALSE(manager.initializeCL(static_cast<Extension>(13)));
    EXPECT_TRUE(manager.zeroSymbolsForExtensionCL(EXTENSION_CL_VERSION_1_0));
    EXPECT_FALSE(manager.zeroSymbolsForExtensionCL(EXTENSION_UNKNOWN));
    // Zeroing keeps the core functions, and the fixture's queue and context still have to be
    // released after this.
    manager.zeroAllSymbolsCL();
    EXPECT_NE(manager.table().clFinish, nullptr);
}

TEST_F(OpenCLGroups, AreNamedExactly)
{
    const ExtensionManager& manager = *ExtensionManager::instance();
    EXPECT_EQ(manager.nameToExtensionEnum("cl_khr_fp64"), EXTENSION_CL_KHR_FP64);
    EXPECT_EQ(manager.nameToExtensionEnum("cl_nv_device_attribute_query"),
              EXTENSION_CL_NV_DEVICE_ATTRIBUTE_QUERY);
    // The match is on the exact text: other case or a trailing blank gives the unknown value, not
    // an error.
    for (const char* name : {"CL_KHR_FP64", "cl_khr_fp64 ", ""})
        EXPECT_EQ(manager.nameToExtensionEnum(name), EXTENSION_UNKNOWN) << name;
    EXPECT_EQ(ExtensionManager::extensionEnumToString(EXTENSION_CL_VERSION_1_1), "CL_VERSION_1_1");
    EXPECT_EQ(ExtensionManager::extensionEnumToString(EXTENSION_UNKNOWN), "");
}

} // namespace
} // namespace QOR::Test
