#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Context.h"

namespace QOR::OGL {

/// A context that draws to a window of the host, which must outlive it.
class QOR_API ContextWindowed : public Context {
public:
    /// Gives the window a pixel format for the request, which it keeps for good, and creates the context.
    /// That shares the objects of `share`, unless this is null.
    ///
    /// Floating-point colour, channels of more than 8 bits and multisampling need WGL_ARB_pixel_format and a
    /// format that meets the request. Otherwise the nearest format is taken; see getBitDepths().
    /// @throws LogicalException if `window` is no window, if no such context can be made, or for
    ///         multisampling with a single buffer.
    ContextWindowed(HWND window, const BufferFormat& format, Buffering buffering, Multisampling samples,
                    const Context* share = nullptr);

    /// Another context that is current stays so. Never throws.
    ~ContextWindowed() override;

    /// Shows the back buffer. A failure is not reported.
    void swapBuffers();

    /// Whether swaps wait for the vertical retrace. Acts on the current context, so call makeCurrent() first.
    /// @throws InternalException unless SupportsVerticalRetraceControl().
    void enableSyncToVerticalRetrace(bool enable);
};

} // namespace QOR::OGL
