/*
 * Ties a context to the host's window through that window's device context, and passes swaps and
 * the swap interval on to WGL.
 */
#include "qor/qor_ogl/ogl/ContextWindowed.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/wgl/ExtensionsWGL.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

namespace QOR::OGL {

ContextWindowed::ContextWindowed(HWND window, const BufferFormat& format, Buffering buffering,
                                 Multisampling samples, const Context* share)
    : Context(DisplayDeviceFromWindow(window))
{
    // For a null window, Windows would answer with the device context of the whole screen.
    HDC dc = window ? GetDC(window) : nullptr;
    // Acts only if the constructor fails, after initialize() or enrol() has deleted the rendering
    // context; otherwise the device context stays in use as deviceContext_.
    ScopeExit release([&] { ReleaseDC(window, dc); });
    initialize(dc, format, buffering, samples, share);
    enrol(share);
    release.dismiss();
}

ContextWindowed::~ContextWindowed()
{
    retire();
}

void ContextWindowed::swapBuffers()
{
    QOR_WGL_CALL(SwapBuffers, deviceContext_);
}

void ContextWindowed::enableSyncToVerticalRetrace(bool enable)
{
    if (!SupportsVerticalRetraceControl())
        QOR_THROW_MSG("ContextWindowed::enableSyncToVerticalRetrace unsupported feature");
    // With 1 a swap waits for at least one retrace, with 0 for none.
    _wcgmSwapIntervalEXT(enable ? 1 : 0);
}

} // namespace QOR::OGL
