#pragma once

// The library is written against the window, GDI and WGL calls of Windows. Elsewhere a small layer of our
// own offers the same calls, so that the library, its tests and its hosts read the same on every target.

#include "qor/Export.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "qor/platform/linux/Windows.h"
#endif

#include <cstddef>
#include <string>
#include <string_view>

namespace QOR::System {

/// Loads the dynamic library `fileName` from exactly one directory, never from the search path.
///
/// `directory` is text in the process's code page; it may be relative to the working directory and needs no
/// trailing separator. An empty one means the system directory. Linux has no such directory: there the
/// system's "OpenCL.dll" is the ICD loader, and any other name is not found.
/// @return the module, for GetProcAddress() and FreeLibrary(), or null if it cannot be loaded.
QOR_API HMODULE loadModule(const std::string& directory, const std::string& fileName);

/// Gives a function's address another function type: its real one after GetProcAddress() or
/// wglGetProcAddress(), for instance.
template <typename To, typename From>
To functionCast(From function)
{
    // The one function type that converts to and from all others without a warning.
    return reinterpret_cast<To>(reinterpret_cast<void (*)()>(function));
}

/// The text in a field of a system record, such as DISPLAY_DEVICEA::DeviceID. It may fill the field without
/// a terminator.
template <std::size_t Size>
std::string_view fieldText(const char (&field)[Size])
{
    const std::string_view whole(field, Size);
    return whole.substr(0, whole.find('\0'));
}

} // namespace QOR::System
