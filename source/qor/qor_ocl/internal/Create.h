#pragma once

#include "qor/qor_ocl/ExceptionOCL.h"
#include "qor/qor_ocl/ExtensionManagerOCL.h"

/// Calls the clCreate... entry point `function` with the arguments and an error out-parameter, stores its
/// result in a wrapper's `handle`, and checks the error as QOR_OCL_CHECK does.
#define QOR_OCL_CREATE(handle, function, ...)                                                                \
    ::QOR::OCL::internal::create(__FILE__, __LINE__, handle, ::QOR::OCL::internal::runtime().function,       \
                                 __VA_ARGS__)

namespace QOR::OCL::internal {

template <typename Handle, typename Function, typename... Arguments>
void create(const char* file, unsigned int line, Handle& handle, Function function, Arguments... arguments)
{
    // A runtime may return null without writing the error.
    cl_int error = CL_INVALID_OPERATION;

    // Stored before the check, so that the wrapper's destructor releases whatever the runtime returned.
    handle = function(arguments..., &error);
    check(file, line, error);
}

} // namespace QOR::OCL::internal
