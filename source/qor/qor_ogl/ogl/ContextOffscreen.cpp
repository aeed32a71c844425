/*
 * Builds a context on a hidden window at the origin of the chosen display: the base class stores
 * the display record first, the window is placed by it, and initialize() and enrol() follow.
 */
#include "qor/qor_ogl/ogl/ContextOffscreen.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/InternalWindow.h"

namespace QOR::OGL {
namespace {

const DISPLAY_DEVICEA& displayOf(const Context* sharer)
{
    QOR_ASSERT_TEXT(sharer, "pContext != NULL");
    return sharer->displayDevice();
}

} // namespace

ContextOffscreen::ContextOffscreen(const DISPLAY_DEVICEA& device) : ContextOffscreen(device, nullptr) {}

ContextOffscreen::ContextOffscreen(const Context* sharer) : ContextOffscreen(displayOf(sharer), sharer) {}

ContextOffscreen::ContextOffscreen(const DISPLAY_DEVICEA& device, const Context* sharer)
    : Context(device), window_(QOR_NEW_OR_THROW(InternalWindow, DisplayOrigin(deviceName())))
{
    initialize(GetDC(window_->handle()), BufferFormat::PREDEFINED_FORMAT_RGB8, BUFFERING_SINGLE,
               MULTISAMPLING_NONE, sharer);
    enrol(sharer);
}

ContextOffscreen::~ContextOffscreen()
{
    // Runs before window_ is destroyed, so the context goes while its window still exists.
    retire();
}

} // namespace QOR::OGL
