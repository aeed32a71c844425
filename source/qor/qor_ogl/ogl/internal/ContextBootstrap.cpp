/*
 * Builds a rendering context on the device context of a window it owns, asking for version 4.2
 * first and falling back to plain wglCreateContext, and deletes that context before the window
 * goes.
 */
#include "qor/qor_ogl/ogl/internal/ContextBootstrap.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/InternalWindow.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

namespace QOR::OGL::internal {

ContextBootstrap::ContextBootstrap(const DISPLAY_DEVICEA& device)
    : Context(device), window_(QOR_NEW_OR_THROW(InternalWindow, DisplayOrigin(deviceName())))
{
    deviceContext_ = GetDC(window_->handle());

    // Found only while some context is current, and most drivers refuse a window without a pixel format.
    const PROC createContextAttribs = QOR_WGL_CALL(GetProcAddress, "wglCreateContextAttribsARB");
    if (const auto create = System::functionCast<PFNWGLCREATECONTEXTATTRIBSARBPROC>(createContextAttribs)) {
        constexpr int kVersion[] = {WGL_CONTEXT_MAJOR_VERSION_ARB, 4, WGL_CONTEXT_MINOR_VERSION_ARB, 2, 0};
        renderContext_ = create(deviceContext_, nullptr, kVersion);
    }
    // Null here means that the entry point is missing or that the driver refused 4.2.
    // wglCreateContext needs a pixel format on the device context, so that is set first.
    if (!renderContext_) {
        setPixelFormat(deviceContext_, 1);
        renderContext_ = QOR_WGL_CALL(CreateContext, deviceContext_);
    }
    if (!renderContext_)
        QOR_THROW_MSG("ContextBootstrap::ctor Can't create rendering context");
}

ContextBootstrap::~ContextBootstrap()
{
    // The two steps are guarded separately, so a failed release still lets the context be
    // destroyed. window_ outlives this body.
    ignoreFailure([] { QOR_WGL_CALL(MakeCurrent, nullptr, nullptr); });
    ignoreFailure([this] { destroyContext(); });
}

} // namespace QOR::OGL::internal
