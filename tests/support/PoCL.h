#pragma once

#include "qor/qor_ocl/Platform.h"

#include <stdexcept>

namespace QOR::Test {

/// The real runtime that tests and benchmarks run on, chosen by name since others may be installed.
inline OCL::Platform findPoCL()
{
    for (const OCL::Platform& platform : OCL::platforms()) {
        if (platform.name() == "Portable Computing Language")
            return platform;
    }
    throw std::runtime_error("PoCL is not installed");
}

} // namespace QOR::Test
