#pragma once

#include "qor/platform/Platform.h"

namespace QOR::OCL::internal {

/// Sets `function` to the module's export of that name, or to null, and tells whether there was one.
template <typename Function>
bool resolve(HMODULE module, const char* name, Function& function)
{
    function = System::functionCast<Function>(GetProcAddress(module, name));
    return function != nullptr;
}

} // namespace QOR::OCL::internal
