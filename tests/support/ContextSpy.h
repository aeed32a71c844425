#pragma once

#include "qor/platform/OpenGL.h"
#include "support/Hooks.h"
#include "support/WGLPassThrough.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

namespace QOR::Test {

/// A WGL decorator that notes every rendering context that the library creates, by either way.
///
/// wglCreateContextAttribsARB does not travel the chain. Where the library has looked it up through a spy, it
/// is logged and can be failed all the same, as "CreateContextAttribsARB".
class ContextSpy : public WGLPassThrough {
public:
    /// Since the latest spy was made; it outlives the spy.
    static inline std::vector<HGLRC> created;

    ContextSpy()
    {
        created.clear();
        sCurrent_ = this;
    }
    ~ContextSpy() override { sCurrent_ = nullptr; }

    HGLRC wcgmCreateContext(const char* file, unsigned int line, HDC dc) override
    {
        return Note(WGLPassThrough::wcgmCreateContext(file, line, dc));
    }

    PROC wcgmGetProcAddress(const char* file, unsigned int line, const char* name) override
    {
        const PROC found = WGLPassThrough::wcgmGetProcAddress(file, line, name);
        if (!found || std::strcmp(name, "wglCreateContextAttribsARB") != 0)
            return found;
        sCreate_ = System::functionCast<PFNWGLCREATECONTEXTATTRIBSARBPROC>(found);
        return System::functionCast<PROC>(Create);
    }

private:
    static HGLRC Note(HGLRC context)
    {
        if (context)
            created.push_back(context);
        return context;
    }

    static HGLRC WINAPI Create(HDC dc, HGLRC share, const int* attributes)
    {
        if (sCurrent_ && !sCurrent_->admit({"CreateContextAttribsARB", __FILE__, __LINE__, {}}))
            return nullptr;
        return Note(sCreate_(dc, share, attributes));
    }

    static inline ContextSpy* sCurrent_ = nullptr;
    static inline PFNWGLCREATECONTEXTATTRIBSARBPROC sCreate_ = nullptr;
};

/// Expects every hidden window that was made under the hooks to be gone.
///
/// Such a window's class is named after its object's address, and cannot be removed before the window.
inline void expectNoWindowLeft(const Hooks& hooks)
{
    for (const Hooks::Call& allocation : hooks.allocations()) {
        char name[64];
        std::snprintf(name, sizeof name, "OpenGL%016" PRIXPTR,
                      reinterpret_cast<std::uintptr_t>(allocation.block));
        const bool hadClass =
            UnregisterClassA(name, GetModuleHandleW(nullptr)) || GetLastError() != ERROR_CLASS_DOES_NOT_EXIST;
        EXPECT_FALSE(hadClass) << "A window is left from " << allocation.file << ':' << allocation.line;
    }
}

} // namespace QOR::Test
