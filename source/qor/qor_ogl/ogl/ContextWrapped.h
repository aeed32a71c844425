#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Context.h"

namespace QOR::OGL {

/// Makes a rendering context that someone else created usable with the library. It must outlive this object.
///
/// The library finds out which of its contexts the wrapped one shares with by trying a display list. For that
/// it briefly makes the wrapped context and the oldest of each share group current, so none of these may be
/// current on another thread, and an OpenGL error that is pending in one of them may be dropped. A context of
/// the core profile has no display lists, and counts as sharing with no other.
class QOR_API ContextWrapped : public Context {
public:
    /// Wraps the calling thread's current context, which the library must know already.
    /// @throws InternalException if none is current, or the library neither made nor wrapped it.
    ContextWrapped();

    /// Wraps any context. It lives on the display of `window`; if that is null, on the display of the current
    /// context, which the library must know already.
    /// @throws InternalException if a handle is null or cannot be made current, or the display is not known.
    ContextWrapped(HDC dc, HGLRC renderContext, HWND window);

    /// Leaves the rendering context alive, and known to the library until Library::Terminate().
    ~ContextWrapped() override;

    /// @throws InternalException if WGL refuses, most likely because the owner has deleted the context.
    void makeCurrent() const override;

private:
    void wrap(HDC dc, HWND window);
};

} // namespace QOR::OGL
