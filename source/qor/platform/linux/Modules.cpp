/*
 * Maps the module calls of Windows onto dlopen, dlsym and dlclose, and keeps the last error
 * through which the whole layer reports failures. A module handle is the dlopen handle itself, so
 * the result of loadModule() can go straight to GetProcAddress() and FreeLibrary().
 */
#include "qor/platform/Platform.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

// One for each thread, so that a failure on one does not overwrite the code that another is about
// to read.
thread_local DWORD gLastError = 0;

HMODULE openModule(const char* path, int flags = 0)
{
    // RTLD_NOW makes a library with unresolved functions fail here, not at some later call into
    // it.
    void* module = dlopen(path, RTLD_NOW | RTLD_LOCAL | flags);
    if (!module)
        SetLastError(ERROR_MOD_NOT_FOUND);
    return static_cast<HMODULE>(module);
}

} // namespace

DWORD GetLastError()
{
    return gLastError;
}

void SetLastError(DWORD error)
{
    gLastError = error;
}

HMODULE GetModuleHandleW(LPCWSTR name)
{
    if (name) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    static const HMODULE executable = openModule(nullptr);
    return executable;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    // To dlsym a null handle means every loaded library.
    void* address = module ? dlsym(module, name) : nullptr;
    if (!address)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(address);
}

BOOL FreeLibrary(HMODULE module)
{
    if (module && dlclose(module) == 0)
        return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

namespace QOR::System {

HMODULE loadModule(const std::string& directory, const std::string& fileName)
{
    // The ICD loader stays in memory: unloading it leaks its list of vendors, whose libraries stay anyway.
    if (directory.empty())
        return fileName == "OpenCL.dll" ? openModule("libOpenCL.so.1", RTLD_NODELETE) : nullptr;

    // Given a name without a slash, dlopen would use its search path. An absolute path rules that
    // out even for a directory such as "plugins".
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? nullptr : openModule((absolute / fileName).c_str());
}

} // namespace QOR::System
