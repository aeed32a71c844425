#pragma once

#include "qor/Export.h"
#include "qor/platform/Platform.h"

namespace QOR::OGL {

/// Leaves the calling thread's current context, or the lack of one, as it was when the scope began.
///
/// Calls WGL directly, so interceptors see nothing of it. Must end on the thread that made it.
class QOR_API ScopedContextWrapper {
public:
    /// Notes the current rendering context and device context.
    ScopedContextWrapper();

    /// Makes them current again if they have changed. If that is no longer possible, nothing is reported.
    virtual ~ScopedContextWrapper();

    ScopedContextWrapper(const ScopedContextWrapper&) = delete;
    ScopedContextWrapper& operator=(const ScopedContextWrapper&) = delete;

private:
    HDC deviceContext_ = nullptr;
    HGLRC renderContext_;
};

} // namespace QOR::OGL
