#pragma once

#include "qor/Export.h"
#include "qor/core/utility/ScopedPtr.h"
#include "qor/qor_ogl/ogl/Context.h"

namespace QOR::OGL {
class InternalWindow;
} // namespace QOR::OGL

namespace QOR::OGL::internal {

/// The temporary context on which a display's ExtensionManager is built, and which therefore needs none.
///
/// It is neither registered nor in a share group.
class QOR_API ContextBootstrap : public Context {
public:
    /// @throws InternalException if the display gives no context.
    explicit ContextBootstrap(const DISPLAY_DEVICEA& device = Context::PrimaryDisplayDevice());

    /// Leaves no context current on the calling thread. Never throws.
    ~ContextBootstrap() override;

private:
    ScopedPtr<InternalWindow> window_;
};

} // namespace QOR::OGL::internal
