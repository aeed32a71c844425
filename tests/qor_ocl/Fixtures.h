#pragma once

#include "qor/ocl.h"
#include "support/FakeOpenCL.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

namespace QOR::Test {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kReadOnly = OCL::Memory::MEMORY_ACCESS_FLAGS_READ_ONLY;
constexpr auto kWriteOnly = OCL::Memory::MEMORY_ACCESS_FLAGS_WRITE_ONLY;
constexpr auto kReadWrite = OCL::Memory::MEMORY_ACCESS_FLAGS_READ_WRITE;
constexpr cl_image_format kFloatRGBA{CL_RGBA, CL_FLOAT};

/// The code of the ExceptionOCL that the action throws.
template <typename Action>
cl_int errorOf(Action&& action)
{
    return static_cast<cl_int>(thrownBy<OCL::ExceptionOCL>(action).errorNumber());
}

/// The layer initialized on the fake runtime, with a context and a queue, and an empty log.
class FakeFixture : public testing::Test {
protected:
    FakeFixture() { fake.takeCalls(); }

    FakeOpenCL fake;
    OCL::AutoInitializer library;
    OCL::Platform platform = OCL::platforms().at(0);
    OCL::Device device = platform.devices(OCL::Device::TYPE_DEFAULT).at(0);
    OCL::Context context{platform, device};
    OCL::CommandQueue queue{context, device, false, false};
};

} // namespace QOR::Test
