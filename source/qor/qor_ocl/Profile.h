#pragma once

#include "qor/platform/Platform.h"

// <windows.h> has a macro of this name for colour profiles. Its include guard keeps it from coming back.
#undef PROFILE_EMBEDDED

namespace QOR::OCL::Enum {

/// How much of OpenCL a platform or a device implements.
enum Profile : int {
    PROFILE_UNKNOWN,  ///< The runtime gave neither of the two standard texts.
    PROFILE_FULL,     ///< "FULL_PROFILE"
    PROFILE_EMBEDDED, ///< "EMBEDDED_PROFILE"
};

} // namespace QOR::OCL::Enum
