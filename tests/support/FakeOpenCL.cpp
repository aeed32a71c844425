/*
 * Loads the fake runtime, attaches this object as its state and points the library at the same
 * directory. The destructor checks references and misuses, then drops its own module handle and
 * sees whether the module has gone.
 */
#include "support/FakeOpenCL.h"

#include "qor/qor_ocl/OCLLibrary.h"
#include "qor/qor_ocl/internal/Resolve.h"
#include "support/CodePage.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <utility>

namespace QOR::Test {
FakeOpenCL::FakeOpenCL(Variant variant)
    : directory_(inCodePage(variant == Variant::Complete ? QOR_FAKE_OPENCL_DIR "/complete"
                                                         : QOR_FAKE_OPENCL_DIR "/incomplete")),
      module_(System::loadModule(directory_, "OpenCL.dll"))
{
    void (*attach)(FakeOpenCLState*) = nullptr;
    if (!module_ || !OCL::internal::resolve(module_, "attachFakeOpenCL", attach))
        throw std::runtime_error("Cannot load the fake OpenCL runtime from " + directory_);
    attach(this);
    select();
}

FakeOpenCL::~FakeOpenCL()
{
    EXPECT_THAT(liveObjects(), testing::IsEmpty()) << "References were not given back";
    EXPECT_THAT(misuses, testing::IsEmpty()) << "Objects were used after their last release";

    OCL::Library::libraryPath_.clear();
    // The module clears isLoaded only when it is really unloaded, so this handle must go first. A
    // flag still set after that means that another handle is out.
    FreeLibrary(module_);
    EXPECT_FALSE(isLoaded) << "The library has not freed the runtime's module";

    // This state is about to go, so the module must not be left with it.
    void (*attach)(FakeOpenCLState*) = nullptr;
    if (isLoaded && OCL::internal::resolve(module_, "attachFakeOpenCL", attach))
        attach(nullptr);
}

void FakeOpenCL::select() const
{
    // Not through isOpenCLAvailable(), whose probe would count as a call.
    OCL::Library::libraryPath_ = directory_;
}

void FakeOpenCL::failAfter(int successes, Failure how)
{
    // With fallibleCalls at 5 and successes 2, failingCall becomes 7: calls 5 and 6 succeed and
    // the next one fails.
    failingCall = fallibleCalls + successes;
    failure = how;
}

std::vector<std::string> FakeOpenCL::takeCalls()
{
    return std::exchange(calls, {});
}

std::vector<std::string> FakeOpenCL::liveObjects() const
{
    std::vector<std::string> live;
    for (const Object& object : objects) {
        if (object.references > 0)
            live.push_back(object.madeBy);
    }
    return live;
}

} // namespace QOR::Test
