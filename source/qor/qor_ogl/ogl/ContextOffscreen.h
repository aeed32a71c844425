#pragma once

#include "qor/Export.h"
#include "qor/core/utility/ScopedPtr.h"
#include "qor/qor_ogl/ogl/Context.h"

namespace QOR::OGL {

class InternalWindow;

/// A context that needs no window of the host, for drawing into framebuffer objects.
///
/// Its own framebuffer belongs to a tiny hidden window and is of no use. Destroy it on the thread that made
/// it.
class QOR_API ContextOffscreen : public Context {
public:
    /// A context on that display that shares with no other.
    /// @throws LogicalException if the display gives none; nothing is left behind then.
    explicit ContextOffscreen(const DISPLAY_DEVICEA& device = Context::PrimaryDisplayDevice());

    /// A context on the display of `sharer` that shares its objects.
    /// @throws LogicalException if `sharer` is null, or no such context can be made.
    explicit ContextOffscreen(const Context* sharer);

    /// Another context that is current stays so. Never throws.
    ~ContextOffscreen() override;

private:
    ContextOffscreen(const DISPLAY_DEVICEA& device, const Context* sharer);

    ScopedPtr<InternalWindow> window_;
};

} // namespace QOR::OGL
