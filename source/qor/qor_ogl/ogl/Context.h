#pragma once

#include "qor/Export.h"
#include "qor/platform/Platform.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/ogl/BufferFormat.h"

#include <cstddef>
#include <string>

namespace QOR::OGL {

/// A WGL rendering context, with the device context that it draws through and the display that it lives on.
///
/// A host makes a ContextOffscreen, a ContextWindowed or a ContextWrapped, and calls makeCurrent() before it
/// uses OpenGL: construction leaves the calling thread's current context as it was. The library knows which
/// contexts share their objects.
///
/// Contexts are made, destroyed and asked about sharing by one thread at a time. Once made, each may be
/// current on a thread of its own.
class QOR_API Context {
public:
    /// Whether drawing goes to a back buffer, which ContextWindowed::swapBuffers() then shows.
    enum Buffering : int { BUFFERING_SINGLE, BUFFERING_DOUBLE };

    /// The number of samples per pixel: `Multisampling(4)` asks for four.
    enum Multisampling : int { MULTISAMPLING_NONE = 1 };

    /// What a pixel format is to draw to.
    enum Windowing : int { WINDOWING_PBUFFER, WINDOWING_WINDOW };

    virtual ~Context();

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Makes this the calling thread's current context.
    /// @throws InternalException if WGL refuses, as it does while the context is current on another thread.
    virtual void makeCurrent() const;

    /// The handle, for the host's own WGL calls.
    HGLRC renderContext() const { return renderContext_; }

    /// The device context that the context draws through.
    HDC deviceContext() const { return deviceContext_; }

    /// The display that the context lives on.
    const DISPLAY_DEVICEA& displayDevice() const { return displayDevice_; }
    const DISPLAY_DEVICEA& displayDeviceKey() const { return displayDevice_; }

    /// The name of that display, such as `\\.\DISPLAY1`.
    std::string deviceName() const;

    /// The profile among the ExtensionManager's options when this context was made.
    OpenGLProfile openGLProfile() const { return initOptions_.openGLProfile(); }

    /// Whether this context's objects can be used in the current context; false if there is none.
    /// @throws InternalException if the current context was neither made nor wrapped by the library.
    bool isSharingWithCurrentContext() const;

    /// The sizes that the context's pixel format really has; all 0 if the system cannot describe it.
    /// @throws InternalException if a pointer is null.
    void getBitDepths(int* red, int* green, int* blue, int* alpha, int* stencil, int* depth) const;

    /// The calling thread's current rendering context, or null; asked through the WGL chain.
    static HGLRC CurrentContext();
    static HGLRC currentContext() { return CurrentContext(); }

    /// Whether the current context is the library's and its device has WGL_EXT_swap_control.
    static bool SupportsVerticalRetraceControl();
    static bool supportsVerticalRetraceControl() { return SupportsVerticalRetraceControl(); }

    /// @name Displays
    /// Only displays that are attached to the desktop and are no mirroring drivers are counted; an index is a
    /// place among those, from 0.
    /// @{

    /// The number of displays.
    static std::size_t NumDisplayDevice();
    static std::size_t numDisplayDevice() { return NumDisplayDevice(); }

    /// Fills `device` with the display of that index; false if there is none.
    static bool DisplayDevice(std::size_t index, DISPLAY_DEVICEA& device);
    static bool displayDevice(std::size_t index, DISPLAY_DEVICEA& device)
    {
        return DisplayDevice(index, device);
    }

    /// The index of the primary display; 0 if none is marked as such.
    static std::size_t PrimaryDisplayIndex();

    /// The display at PrimaryDisplayIndex(), or a blank record if there are none. Every call writes the one
    /// record that it returns, so call it from one thread at a time.
    static const DISPLAY_DEVICEA& PrimaryDisplayDevice();

    /// The display that shows the window or is nearest to it; the primary one if the system cannot tell.
    static DISPLAY_DEVICEA DisplayDeviceFromWindow(HWND const& window);

    /// Whether two displays are outputs of one graphics adapter.
    static bool ShareDevice(const DISPLAY_DEVICEA& a, const DISPLAY_DEVICEA& b);

    /// @}

protected:
    /// A context on that display, yet to be initialized.
    explicit Context(const DISPLAY_DEVICEA& device);

    /// A context around an existing handle, with a blank display record and no device context.
    explicit Context(HGLRC renderContext);

    /// The ExtensionManager's options when this context was made.
    const ExtensionManager::InitOptions& initOptions() const { return initOptions_; }

    /// Gives `dc` a pixel format and creates the rendering context on it, sharing with `share` unless that is
    /// null. The calling thread's current context is the same afterwards.
    /// @throws InternalException if `dc` is null.
    /// @throws LogicalException for any later failure, which leaves no rendering context behind.
    void initialize(HDC dc, const BufferFormat& format, Buffering buffering, Multisampling samples,
                    const Context* share);

    /// Gives `dc` the pixel format that GDI chooses, then returns createRenderingContext().
    HGLRC setupRenderingContext(HDC dc, const BufferFormat& format, bool doubleBuffered,
                                const Context* share);

    /// A new rendering context for `dc`, which has its pixel format; the caller owns it. Builds the display's
    /// ExtensionManager if there is none.
    /// @throws InternalException if it cannot be created, or cannot share with `share`.
    HGLRC createRenderingContext(HDC dc, const Context* share);

    /// Lets this context, which must not hold objects yet, use those of `other`.
    /// @throws InternalException if WGL refuses.
    void shareLists(HGLRC other);

    /// Deletes the rendering context. Another context that is current stays so.
    /// @throws InternalException for the first step that failed, after doing all of them.
    void destroyContext();

    /// Registers a newly initialized context and puts it in the share group of `share`, or in a new one. If
    /// that fails, the context is retired.
    void enrol(const Context* share);

    /// Takes the context out of its share group and the registry and deletes it, whatever fails on the way.
    void retire() noexcept;

    /// Enter the rendering context, if there is one, in the ExtensionManager's registry, and remove it.
    void registerWithExtensionMgr();
    void unregisterWithExtensionMgr();

    /// @name Share groups
    /// @{

    /// Joins the group of `sibling`, or opens a new one if that is null.
    /// @throws InternalException if `sibling` is this context or is in no group.
    void addShareContext(const Context* sibling) const;
    void registerSharedContext(const Context* sibling) { addShareContext(sibling); }

    /// Leaves the group, if there is a rendering context.
    void unregisterSharedContext();

    /// Puts a context in the first group that it proves to share a display list with, else in a new one.
    /// @throws InternalException if it, or the first member of a group, cannot be made current.
    static void RegisterContextWrapped(const Context* wrapped);

    /// Takes a context out of its group, if it is in one.
    static void UnregisterShareContext(const Context* context);

    /// @}

    /// The pixel format that GDI finds nearest to the request. Knows nothing of floating-point colour.
    /// @throws InternalException if `dc` is null or there is none.
    static int ChoosePixelFormat(HDC dc, const BufferFormat& format, bool doubleBuffered);

    /// The first pixel format that wglChoosePixelFormatARB finds; needs a current context.
    /// @throws InternalException if `dc` is null, the extension is missing, no format meets the request, or
    ///         multisampling is asked without double buffering.
    static int ChoosePixelFormat(HDC dc, const BufferFormat& format, Buffering buffering,
                                 Multisampling samples, Windowing windowing);

    /// Gives `dc` its pixel format, which can be done only once for a window.
    /// @throws InternalException if `format` is not positive or the system refuses.
    void setPixelFormat(HDC dc, int format);

    /// The top-left corner of the named display on the desktop.
    /// @throws InternalException if there is no such display.
    static POINTL DisplayOrigin(const std::string& deviceName);

    DISPLAY_DEVICEA displayDevice_;
    ExtensionManager::InitOptions initOptions_;
    HDC deviceContext_ = nullptr;
    HGLRC renderContext_ = nullptr;
    int pixelFormat_ = 0;

private:
    class Probe;

    int chooseExtendedPixelFormat(Probe& probe, const BufferFormat& format, Buffering buffering,
                                  Multisampling samples);
    void abandonInitialization(Probe& probe);
};

/// Makes no context current on the calling thread. Calls WGL directly, so interceptors see nothing of it.
QOR_API void releaseOGLContext();

} // namespace QOR::OGL
