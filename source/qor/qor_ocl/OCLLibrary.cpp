#include "qor/qor_ocl/OCLLibrary.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/core/utility/SpinMutex.h"
#include "qor/platform/Platform.h"
#include "qor/qor_ocl/DeviceProperty.h"
#include "qor/qor_ocl/ExtensionManagerOCL.h"
#include "qor/qor_ocl/internal/Resolve.h"

#include <utility>

namespace QOR::OCL {
namespace {

HMODULE openCLLibraryHandle = nullptr;

HMODULE loadOpenCLLibrary(const std::string& directory)
{
    // The system would end the path at the NUL, and load whatever file the text before it names.
    if (directory.find('\0') != std::string::npos)
        return nullptr;
    return System::loadModule(directory, "OpenCL.dll");
}

void unloadRuntime()
{
    ExtensionManager::destroy();
    if (openCLLibraryHandle)
        FreeLibrary(std::exchange(openCLLibraryHandle, nullptr));
}

bool hasPlatforms(HMODULE module)
{
    decltype(FunctionTable::clGetPlatformIDs) getPlatformIDs = nullptr;
    if (!internal::resolve(module, "clGetPlatformIDs", getPlatformIDs))
        return false;

    cl_uint count = 0;
    getPlatformIDs(0, nullptr, &count);
    return count > 0;
}

} // namespace

std::atomic<bool> Library::bInitialized_ = false;
SpinMutex Library::mutex_;
std::string Library::libraryPath_;

void Library::initialize()
{
    const SpinMutex::scoped_lock lock(mutex_);
    initializeLocked();
}

void Library::initializeIfNecessary()
{
    const SpinMutex::scoped_lock lock(mutex_);
    if (bInitialized_)
        return;

    Core::Library::InitializeIfNecessary();
    initializeLocked();
}

void Library::initializeLocked()
{
    QOR_ASSERT(!bInitialized_);

    openCLLibraryHandle = loadOpenCLLibrary(libraryPath_);
    QOR_ASSERT(openCLLibraryHandle);

    ScopeExit undo(unloadRuntime);
    ExtensionManager::create(openCLLibraryHandle);
    internal::fillDevicePropertyTable();
    undo.dismiss();

    bInitialized_ = true;
}

void Library::terminate()
{
    const SpinMutex::scoped_lock lock(mutex_);
    QOR_ASSERT(bInitialized_);

    bInitialized_ = false;
    std::string().swap(libraryPath_);
    unloadRuntime();
}

bool Library::isInitialized()
{
    return bInitialized_;
}

bool Library::isOpenCLAvailable(std::string directory)
{
    bool available = false;
    ignoreFailure([&] {
        HMODULE module = loadOpenCLLibrary(directory);
        libraryPath_ = std::move(directory);
        if (!module)
            return;

        const ScopeExit unload([&] { FreeLibrary(module); });
        available = hasPlatforms(module);
    });
    return available;
}

AutoInitializer::AutoInitializer()
{
    Library::initialize();
}

AutoInitializer::~AutoInitializer()
{
    if (owns_)
        ignoreFailure(Library::terminate);
}

void AutoInitializer::release()
{
    owns_ = false;
}

} // namespace QOR::OCL
