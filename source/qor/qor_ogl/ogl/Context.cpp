/*
 * Creates a WGL rendering context on a device context and deletes it again, as the common ground
 * of the derived classes. initialize() sets a pixel format, creates the context and makes it
 * current once as a trial; enrol() then enters it in the registry and a share group, and retire()
 * undoes all of that. enrol() has to come second, since registration goes by renderContext_, which
 * initialize() fills. Failures travel as exceptions, while scope objects give back what was
 * created so far.
 */
#include "qor/qor_ogl/ogl/Context.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/core/utility/ScopedPtr.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/InternalWindow.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"
#include "qor/qor_ogl/ogl/ScopedContextWrapper.h"

#include <algorithm>
#include <utility>

namespace QOR::OGL {
namespace {

/// Whether the request is beyond what GDI's choice of a pixel format can express.
bool needsPixelFormatExtension(const BufferFormat& format, Context::Multisampling samples)
{
    // Four channels of 8 bits with one sample stay with GDI, as 8 > 8 is false; a single 10-bit
    // channel or a request for four samples needs the extension.
    return format.floatingPointColor() || samples != Context::MULTISAMPLING_NONE ||
           std::max({format.redBits(), format.greenBits(), format.blueBits(), format.alphaBits()}) > 8;
}

/// Deletes the rendering context, if there is one, and forgets it; false if WGL refuses.
bool deleteContext(HGLRC& context)
{
    // The handle is nulled before WGL is asked, so a second call for the same variable does
    // nothing and returns true. That lets abandonInitialization() and the scope objects clean up
    // one after the other.
    return !context || QOR_WGL_CALL(DeleteContext, std::exchange(context, nullptr));
}

} // namespace

/// A temporary context on a hidden window. WGL extensions can be reached only while some context is current,
/// and the window of the context to come cannot serve, as its pixel format can be set only once.
class Context::Probe {
public:
    ~Probe()
    {
        ignoreFailure([this] { deleteContext(context); });
    }

    ScopedPtr<InternalWindow> window;
    HGLRC context = nullptr;
};

Context::Context(const DISPLAY_DEVICEA& device)
    : displayDevice_(device), initOptions_(ExtensionManager::CurrentInitOptions())
{}

Context::Context(HGLRC renderContext) : Context(DISPLAY_DEVICEA{})
{
    displayDevice_.cb = sizeof displayDevice_;
    renderContext_ = renderContext;
}

// Leaves the rendering context alone. A derived class that owns it has to call retire() in its own
// destructor, while its window still exists.
Context::~Context() = default;

void Context::makeCurrent() const
{
    if (!QOR_WGL_CALL(MakeCurrent, deviceContext_, renderContext_)) {
        const DWORD error = GetLastError();
        QOR_THROW_MSG("Context::can't make this context current" << error);
    }
}

HGLRC Context::CurrentContext()
{
    return QOR_WGL_CALL(GetCurrentContext);
}

bool Context::SupportsVerticalRetraceControl()
{
    return ExtensionManager::Instance()->isSupported(WGL_EXT_SWAP_CONTROL);
}

void Context::initialize(HDC dc, const BufferFormat& format, Buffering buffering, Multisampling samples,
                         const Context* share)
{
    // Declared first and so destroyed last: the probe and a failed rendering context are gone
    // before the caller's context comes back.
    const ScopedContextWrapper callersContext;
    deviceContext_ = dc;
    if (!dc)
        QOR_THROW_MSG("ContextWindowed::ctor invalid DC on window");

    Probe probe;
    ScopeExit discard([this] { deleteContext(renderContext_); });
    try {
        if (needsPixelFormatExtension(format, samples)) {
            setPixelFormat(dc, chooseExtendedPixelFormat(probe, format, buffering, samples));
            renderContext_ = createRenderingContext(dc, share);
        } else {
            renderContext_ = setupRenderingContext(dc, format, buffering == BUFFERING_DOUBLE, share);
        }
        makeCurrent();
    } catch (const LogicalException& failure) {
        abandonInitialization(probe);
        // Thrown as a plain LogicalException, so a handler for InternalException does not catch a
        // failure from inside the try block.
        throw LogicalException(failure);
    }
    discard.dismiss();
}

// Uses the context that is current, if there is one, and otherwise builds one on a hidden window.
// The probe belongs to initialize(), so that abandonInitialization() can still release and delete
// it if a step here throws.
int Context::chooseExtendedPixelFormat(Probe& probe, const BufferFormat& format, Buffering buffering,
                                       Multisampling samples)
{
    if (QOR_WGL_CALL(GetCurrentContext))
        return ChoosePixelFormat(QOR_WGL_CALL(GetCurrentDC), format, buffering, samples, WINDOWING_WINDOW);

    probe.window.reset(QOR_NEW_OR_THROW(InternalWindow, 0, 0));
    HDC dc = GetDC(probe.window->handle());
    probe.context = setupRenderingContext(dc, BufferFormat::PREDEFINED_FORMAT_RGB8, false, nullptr);
    QOR_WGL_CALL(MakeCurrent, dc, probe.context);

    const int chosen = ChoosePixelFormat(dc, format, buffering, samples, WINDOWING_WINDOW);

    QOR_WGL_CALL(MakeCurrent, nullptr, nullptr);
    deleteContext(probe.context);
    probe.window->close();
    probe.window.reset();
    return chosen;
}

/// Cleans up where a failure to do so can still be reported; after that the scope objects do what is left.
void Context::abandonInitialization(Probe& probe)
{
    const bool anyCurrent = QOR_WGL_CALL(GetCurrentContext) || QOR_WGL_CALL(GetCurrentDC);
    if (anyCurrent && !QOR_WGL_CALL(MakeCurrent, nullptr, nullptr))
        QOR_THROW_MSG("ContextWindowed::ContextWindowed failed to release context: fatal exception!");
    // If the first deletion fails, the second is not tried here; the scope object in initialize()
    // then deletes renderContext_.
    if (!deleteContext(probe.context) || !deleteContext(renderContext_))
        QOR_THROW_MSG("ContextWindowed::ContextWindowed failed to destroy context: fatal exception!");
}

HGLRC Context::setupRenderingContext(HDC dc, const BufferFormat& format, bool doubleBuffered,
                                     const Context* share)
{
    setPixelFormat(dc, ChoosePixelFormat(dc, format, doubleBuffered));
    return createRenderingContext(dc, share);
}

HGLRC Context::createRenderingContext(HDC dc, const Context* share)
{
    if (!dc)
        QOR_THROW_MSG("Context::createRenderingContext invalid device context");

    HGLRC context = nullptr;
    // Captures the variable, not its value, so it deletes whichever context exists when something
    // below throws.
    ScopeExit discard([&] { deleteContext(context); });

    if (const auto createContextAttribs =
            ExtensionManager::Instance(displayDevice_)->getWglCreateContextAttribsPtr()) {
        constexpr int kVersion[] = {WGL_CONTEXT_MAJOR_VERSION_ARB, 3, WGL_CONTEXT_MINOR_VERSION_ARB, 0, 0};
        context = createContextAttribs(dc, nullptr, kVersion);
    }
    // True both when the extension is missing and when it gave no 3.0 context; either way
    // wglCreateContext gets its turn.
    const bool legacy = !context;
    if (legacy)
        context = QOR_WGL_CALL(CreateContext, dc);

    const bool shares = share && (legacy || share->renderContext());
    // wglShareLists wants its second argument to hold no objects yet, so sharing is settled right
    // after creation.
    if (shares && !QOR_WGL_CALL(ShareLists, share->renderContext(), context))
        QOR_THROW_MSG("Context::createRenderingContext cannot share lists.");
    if (!context)
        QOR_THROW_MSG("Context::createRenderingContext Can't create rendering context");

    discard.dismiss();
    return context;
}

void Context::shareLists(HGLRC other)
{
    if (!QOR_WGL_CALL(ShareLists, other, renderContext_))
        QOR_THROW_MSG("Context::shareLists cannot share lists.");
}

// With A current and this object holding B, A is released, B deleted, and A made current again on
// the device context noted beforehand. If B itself is current, nothing is restored, since its
// handle is dead by then.
void Context::destroyContext()
{
    HDC currentDC = QOR_WGL_CALL(GetCurrentDC);
    HGLRC current = QOR_WGL_CALL(GetCurrentContext);

    const bool released = !current || QOR_WGL_CALL(MakeCurrent, nullptr, nullptr);
    const bool deleted = QOR_WGL_CALL(DeleteContext, renderContext_);
    const bool restored =
        !current || current == renderContext_ || QOR_WGL_CALL(MakeCurrent, currentDC, current);

    if (!released)
        QOR_THROW_MSG("Context::destroyContext() failed to release context");
    if (!deleted)
        QOR_THROW_MSG("Context::destroyContext() failed to delete rendering context");
    QOR_ASSERT_TEXT(restored, "!\"ContextOffscreen::destroyContext() failed to restore context\"");
}

void Context::enrol(const Context* share)
{
    // A derived constructor is still running at this point, so its destructor would not follow a
    // failure; the clean-up has to happen here.
    ScopeExit undo([this] { retire(); });
    registerWithExtensionMgr();
    registerSharedContext(share);
    undo.dismiss();
}

void Context::retire() noexcept
{
    unregisterSharedContext();
    // Fails for a context that has outlived Library::Terminate().
    ignoreFailure([this] { unregisterWithExtensionMgr(); });
    // Guarded separately from the step before, so that a failed unregistration does not keep the
    // rendering context alive.
    ignoreFailure([this] { destroyContext(); });
}

void Context::registerWithExtensionMgr()
{
    if (renderContext_)
        ExtensionManager::RegisterContext(*this);
}

void Context::unregisterWithExtensionMgr()
{
    if (renderContext_)
        ExtensionManager::UnRegisterContext(*this);
}

void releaseOGLContext()
{
    if (wglGetCurrentContext())
        wglMakeCurrent(nullptr, nullptr);
}

} // namespace QOR::OGL
