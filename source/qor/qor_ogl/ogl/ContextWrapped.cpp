/*
 * Adopts a foreign rendering context without owning it: wrap() checks the handles, finds the
 * display, then puts the context in a share group and the registry.
 */
#include "qor/qor_ogl/ogl/ContextWrapped.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"

namespace QOR::OGL {

ContextWrapped::ContextWrapped() : Context(wglGetCurrentContext())
{
    wrap(wglGetCurrentDC(), nullptr);
}

ContextWrapped::ContextWrapped(HDC dc, HGLRC renderContext, HWND window) : Context(renderContext)
{
    wrap(dc, window);
}

ContextWrapped::~ContextWrapped()
{
    // There is no retire() here, since that would delete a rendering context that belongs to
    // someone else.
    UnregisterShareContext(this);
}

void ContextWrapped::makeCurrent() const
{
    try {
        Context::makeCurrent();
    } catch (const InternalException&) {
        QOR_THROW_MSG("ContextWrapped Object leaked");
    }
}

void ContextWrapped::wrap(HDC dc, HWND window)
{
    if (!dc)
        QOR_THROW_MSG("ContextWrapped::ctor invalid device");
    if (!renderContext_)
        QOR_THROW_MSG("ContextWrapped::ctor invalid rendering context");
    // Has to be set before RegisterContextWrapped(), which makes this context current and needs
    // the device context for it.
    deviceContext_ = dc;

    if (window) {
        displayDevice_ = DisplayDeviceFromWindow(window);
    } else {
        // This is the manager of the current context, which for the default constructor is the
        // wrapped context itself.
        const ExtensionManager* manager = ExtensionManager::Instance();
        if (manager->isNullManager())
            QOR_THROW_MSG(
                "ContextWrapped::ctor needs a window when the current context is not the library's");
        displayDevice_ = manager->displayDevice_;
    }

    // The registry comes last, as it cannot be undone: the handle may be there on behalf of another context.
    ScopeExit leaveGroup([this] { UnregisterShareContext(this); });
    RegisterContextWrapped(this);
    registerWithExtensionMgr();
    leaveGroup.dismiss();
}

} // namespace QOR::OGL
