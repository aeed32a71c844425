/*
 * Implements rendering contexts on EGL, with a pbuffer in place of each window's drawing area. A
 * context begins in createContext(), becomes current through wglMakeCurrent(), which also makes
 * the window's surface when it is first needed, and ends in wglDeleteContext(). Two records say
 * where a context is current, gCurrent for the calling thread and the thread id in its
 * RenderingContext, and they have to change together. A window needs its pixel format before a
 * context is made for it, and wglShareLists() must come before the borrower's first use.
 */
#include "qor/platform/linux/Desktop.h"
#include "qor/platform/linux/PixelFormats.h"

#include <GL/gl.h>

using namespace QOR::System::internal;

namespace {

struct Binding {
    HGLRC context;
    HDC dc;
};

// Read before every call beyond OpenGL 1.1. Asking EGL would take a microsecond, and the default model for
// thread-local data of a shared library a call into the dynamic loader.
[[gnu::tls_model("initial-exec")]] thread_local Binding gCurrent = {};

/// Windows frees a context for other threads when the thread that holds it ends; EGL does not.
struct ReleaseAtThreadExit {
    ~ReleaseAtThreadExit()
    {
        // This also clears the thread id in the desktop's record, which eglReleaseThread() knows
        // nothing of. Without it the context would stay busy for every other thread.
        wglMakeCurrent(nullptr, nullptr);
        eglReleaseThread();
    }
};

EGLContext createNative(const RenderingContext& context, EGLContext share)
{
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, context.majorVersion, EGL_CONTEXT_MINOR_VERSION,
                                 context.minorVersion, EGL_NONE};
    // EGL keeps the chosen API for each thread and starts with OpenGL ES, so it is set before each
    // creation.
    eglBindAPI(EGL_OPENGL_API);
    EGLContext native =
        eglCreateContext(display(), findPixelFormat(context.pixelFormat)->config, share, attributes);
    return native != EGL_NO_CONTEXT ? native : fail<EGLContext>(ERROR_INVALID_OPERATION);
}

EGLSurface surfaceOf(Window& window)
{
    // The surface is kept for the window's life. After a failure the field is still
    // EGL_NO_SURFACE, so the next call tries again.
    if (window.surface == EGL_NO_SURFACE) {
        const EGLint attributes[] = {EGL_WIDTH, window.width, EGL_HEIGHT, window.height, EGL_NONE};
        window.surface =
            eglCreatePbufferSurface(display(), findPixelFormat(window.pixelFormat)->config, attributes);
    }
    return window.surface;
}

/// Makes `binding` the calling thread's, in EGL and in our own records.
BOOL bind(const LockedDesktop& desktop, Binding binding, EGLSurface surface, EGLContext native)
{
    eglBindAPI(EGL_OPENGL_API);
    if (!eglMakeCurrent(display(), surface, surface, native))
        return fail(eglGetError() == EGL_BAD_ACCESS ? ERROR_BUSY : ERROR_INVALID_OPERATION);

    // The records change only after EGL has agreed, so a failure leaves the old binding in place.
    // The lookup cannot fail, because a context is released before its record is erased.
    if (gCurrent.context)
        desktop->find(gCurrent.context)->thread = {};
    gCurrent = binding;
    return TRUE;
}

BOOL release(const LockedDesktop& desktop)
{
    return !gCurrent.context || bind(desktop, {}, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool isCurrentElsewhere(const RenderingContext& context)
{
    // A default thread id belongs to no thread and means that the context is not current.
    return context.thread != std::thread::id() && context.thread != std::this_thread::get_id();
}

} // namespace

HGLRC QOR::System::internal::createContext(HDC dc, HGLRC share, EGLint majorVersion, EGLint minorVersion)
{
    const LockedDesktop desktop;
    const Window* window = desktop->find(dc);
    RenderingContext* partner = share ? desktop->find(share) : nullptr;
    if (!window || (share && !partner))
        return nullptr;
    if (window->pixelFormat == 0)
        return fail<HGLRC>(ERROR_INVALID_PIXEL_FORMAT);

    // The record is filled in first because createNative() reads the format and version from it; a
    // failure takes it out again. Inserting into a map moves no other element, so `partner` stays
    // valid.
    HGLRC handle = desktop->newHandle<HGLRC>();
    RenderingContext& context = desktop->contexts[handle];
    context.pixelFormat = window->pixelFormat;
    context.majorVersion = majorVersion;
    context.minorVersion = minorVersion;
    context.native = createNative(context, partner ? partner->native : EGL_NO_CONTEXT);
    if (context.native == EGL_NO_CONTEXT) {
        desktop->contexts.erase(handle);
        return nullptr;
    }
    // From now on, replacing the EGL context of either would break the sharing.
    if (partner)
        partner->inUse = context.inUse = true;
    return handle;
}

HGLRC wglCreateContext(HDC dc)
{
    return createContext(dc, nullptr, 1, 0);
}

BOOL wglDeleteContext(HGLRC context)
{
    const LockedDesktop desktop;
    const RenderingContext* found = desktop->find(context);
    if (!found)
        return FALSE;
    if (isCurrentElsewhere(*found))
        return fail(ERROR_BUSY);
    // gCurrent must not go on naming an erased record, since bind() looks the previous context up
    // without a check.
    if (context == gCurrent.context && !release(desktop))
        return FALSE;

    eglDestroyContext(display(), found->native);
    desktop->contexts.erase(context);
    return TRUE;
}

HGLRC wglGetCurrentContext()
{
    return gCurrent.context;
}

HDC wglGetCurrentDC()
{
    return gCurrent.dc;
}

BOOL wglMakeCurrent(HDC dc, HGLRC context)
{
    const LockedDesktop desktop;
    if (!context)
        return release(desktop);

    Window* window = desktop->find(dc);
    RenderingContext* found = desktop->find(context);
    if (!window || !found)
        return FALSE;
    if (isCurrentElsewhere(*found))
        return fail(ERROR_BUSY);
    // EGL requires a context and its surface to have compatible configurations. Comparing the
    // numbers settles that before a surface is made.
    if (window->pixelFormat != found->pixelFormat)
        return fail(ERROR_INVALID_PIXEL_FORMAT);
    if (surfaceOf(*window) == EGL_NO_SURFACE)
        return fail(ERROR_NO_SYSTEM_RESOURCES);
    if (!bind(desktop, {context, dc}, window->surface, found->native))
        return FALSE;

    // Constructed on a thread's first successful call, which arranges for its destructor to run
    // when the thread ends.
    thread_local const ReleaseAtThreadExit releaseAtThreadExit;
    // This has to follow bind(), which clears the thread of the previous context. If that is the
    // same context, the reverse order would leave it marked as current nowhere.
    found->thread = std::this_thread::get_id();
    found->inUse = true;
    return TRUE;
}

BOOL wglShareLists(HGLRC source, HGLRC destination)
{
    const LockedDesktop desktop;
    RenderingContext* lender = desktop->find(source);
    RenderingContext* borrower = desktop->find(destination);
    if (!lender || !borrower)
        return FALSE;
    if (borrower == lender || borrower->inUse)
        return fail(ERROR_INVALID_OPERATION);

    // EGL shares only at creation. The borrower has nothing to lose yet, so it gets a new EGL context.
    EGLContext native = createNative(*borrower, lender->native);
    // The old EGL context goes only once the new one exists, so a failure leaves the borrower as
    // it was.
    if (native == EGL_NO_CONTEXT)
        return FALSE;
    eglDestroyContext(display(), borrower->native);
    borrower->native = native;
    lender->inUse = borrower->inUse = true;
    return TRUE;
}

BOOL SwapBuffers(HDC dc)
{
    // The answer is 0 for a dead device context and for one without a format. The call takes the
    // lock itself, so none may be held here.
    if (GetPixelFormat(dc) == 0)
        return fail(ERROR_INVALID_HANDLE);
    if (dc == gCurrent.dc)
        glFlush();
    return TRUE;
}
