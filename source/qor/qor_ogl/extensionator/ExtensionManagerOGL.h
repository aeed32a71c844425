#pragma once

#include "qor/Export.h"
#include "qor/platform/Platform.h"
#include "qor/qor_ogl/extensionator/OpenGLExtension.h"
#include "qor/qor_ogl/ogl/Texture.h"

#include <atomic>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QOR::OGL {

class Context;
class ContextWrapped;
class FunctionTable;
class OpenGLInterceptorDecorator;
class WGLInterceptorDecorator;

/// The OpenGL profiles that a host can name in its options.
enum OpenGLProfile { OPENGL_PROFILE_DEFAULT };

/// What the OpenGL implementation behind one display device offers: its version, vendor and extensions, and
/// the table of its entry points beyond OpenGL 1.1.
///
/// All contexts on a device share one manager, which is built with the first of them and lives until the
/// library is terminated. Everything is detected once, so the const members may be used from any thread.
class QOR_API ExtensionManager {
public:
    /// Who made the driver, going by its GL_VENDOR text.
    enum Vendor { VENDOR_OTHER, VENDOR_AMD, VENDOR_NVIDIA, VENDOR_INTEL };

    /// Options that every manager and context copies when it is built. The library keeps them for the host;
    /// none of them changes what it does.
    class InitOptions {
    public:
        /// True by default.
        bool throwOnNullContext() const { return throwOnNullContext_; }
        void setThrowOnNullContext(bool value) { throwOnNullContext_ = value; }

        /// True by default.
        bool flushOnMakeCurrentMacOnly() const { return flushOnMakeCurrentMacOnly_; }
        void setFlushOnMakeCurrentMacOnly(bool value) { flushOnMakeCurrentMacOnly_ = value; }

        /// OPENGL_PROFILE_DEFAULT by default.
        OpenGLProfile openGLProfile() const { return openGLProfile_; }
        void setOpenGLProfile(OpenGLProfile profile) { openGLProfile_ = profile; }

    private:
        bool throwOnNullContext_ = true;
        bool flushOnMakeCurrentMacOnly_ = true;
        OpenGLProfile openGLProfile_ = OPENGL_PROFILE_DEFAULT;
    };

    /// Puts options in force for a scope, and at its end those that were in force when it began.
    class QOR_API ScopedInitOptions {
    public:
        /// Saves the options in force and sets these in their place.
        explicit ScopedInitOptions(const InitOptions& options);
        ScopedInitOptions(const ScopedInitOptions&) = default;
        ScopedInitOptions& operator=(const ScopedInitOptions&) = default;
        ~ScopedInitOptions();

    private:
        InitOptions savedOptions_;
    };

    /// The process-wide options in force.
    static const InitOptions& CurrentInitOptions();

    /// Sets the options for managers and contexts yet to be built; they outlast Terminate(). Must not overlap
    /// the building of either on another thread.
    static void SetInitOptions(const InitOptions& options);

    /// @name Finding a manager
    /// The result is never null, is not the caller's to free, and is valid until Terminate().
    /// @{

    /// The manager of the calling thread's current context; see Instance(HGLRC const&).
    static ExtensionManager* Instance();

    /// The manager that a rendering context was registered with. A null or unknown handle gives a manager
    /// that supports nothing.
    /// @throws InternalException for such a handle while the library is not initialized.
    static ExtensionManager* Instance(HGLRC const& handle);

    /// The manager of a context's display device, built if need be; the context is not registered by this.
    /// A null context is treated like a null handle.
    static ExtensionManager* Instance(const Context* context);

    /// The manager of a display device, built if need be on a temporary context. The calling thread's current
    /// context is the same afterwards.
    /// @throws InternalException if the device gives no working context.
    static ExtensionManager* Instance(const DISPLAY_DEVICEA& device);

    /// @}

    /// Ties the context's handle to the manager of its display device, unless the handle is tied already.
    /// The library's contexts do this themselves.
    static void RegisterContext(const Context& context);

    /// Forgets the context's handle; the manager stays.
    /// @throws InternalException if the handle is not registered.
    static void UnRegisterContext(const Context& context);

    /// Frees every manager and forgets every handle. Library::Terminate() calls this; no other thread may be
    /// using the library.
    static void Terminate();

    ExtensionManager(const ExtensionManager&) = delete;
    ExtensionManager& operator=(const ExtensionManager&) = delete;
    ~ExtensionManager();

    /// @name The interception chains
    /// These act on the process-wide chains, whichever manager they are called on, and create a chain's
    /// terminal if it is empty. The caller keeps owning what it pushes; a pop gives null if nothing is
    /// pushed.
    /// @{
    void addInterceptor(OpenGLInterceptorDecorator* decorator);
    OpenGLInterceptorDecorator* popInterceptor();
    void addWGLInterceptor(WGLInterceptorDecorator* decorator);
    WGLInterceptorDecorator* popWGLInterceptor();
    /// @}

    /// The OpenGL version. Versions above 4.4, the last that the library knows, read as 4.4.
    unsigned int majorVersion() const { return majorVersion_; }
    unsigned int minorVersion() const { return minorVersion_; }

    /// Whether the version text has a third number, as "4.6.0" has.
    bool hasReleaseVersion() const { return releaseVersion_ != -1; }

    /// The third number of the version text.
    /// @throws InternalException if there is none.
    unsigned int releaseVersion() const;

    /// What follows the numbers in the version text; usually the driver's name and release.
    std::string additionalVersionInfo() { return additionalVersionInfo_; }

    /// The shading-language version as it is written: "4.60" gives 4 and 60. Both are 0 without one.
    unsigned int glslMajorVersion() const { return glslMajorVersion_; }
    unsigned int glslMinorVersion() const { return glslMinorVersion_; }

    /// Who made the driver.
    Vendor vendor() { return vendor_; }

    /// The options that were in force when this manager was built.
    const InitOptions& initOptions() const { return initOptions_; }

    /// Whether the device offers a version or an extension with all of its entry points.
    bool isSupported(OpenGLExtension id) const;

    /// Every identifier for which isSupported() is true.
    const std::set<OpenGLExtension>& supportedExtensions() const { return supportedExtensions_; }

    /// The names of all OpenGL extensions that the driver reports, known to the library or not, followed by
    /// those of the supported WGL extensions, each in the driver's order.
    const std::vector<std::string>& supportedExtensionNames() const { return supportedExtensionNames_; }

    /// The device's entry points beyond OpenGL 1.1; a slot that was not loaded is null.
    const FunctionTable& table() const;

    /// @name Capabilities
    /// Each is true if any of the versions and extensions named is supported; none calls OpenGL.
    /// @{

    /// OpenGL 1.2.
    bool supportsClampToEdge() const;
    /// OpenGL 1.2 or GL_EXT_texture3D.
    bool supportsTexture3D() const;
    /// OpenGL 1.3 or GL_ARB_multitexture.
    bool supportsMultiTexture() const;
    /// OpenGL 2.0 or GL_ARB_draw_buffers.
    bool supportsDrawBuffers() const;
    /// GL_ARB_texture_float, GL_ATI_texture_float or GL_APPLE_float_pixels.
    bool supportsFloatingPointTextures() const;
    /// GL_ARB_half_float_pixel or GL_APPLE_float_pixels.
    bool supports16BitFloat() const;
    /// WGL_ARB_pbuffer together with WGL_ARB_pixel_format.
    bool supportsPixelBuffers() const;
    /// WGL_ARB_render_texture.
    bool supportsRenderToTexture() const;
    /// WGL_NV_render_texture_rectangle.
    bool supportsRenderToTextureRectangle() const;
    /// GL_ARB_texture_non_power_of_two or, for any vendor but NVIDIA, OpenGL 2.0.
    bool supportsNonPowerOfTwoTextures() const { return nonPowerOfTwo_; }

    /// @}

    /// How many textures can be sampled at once. Asks the current context with glGetIntegerv, unless the
    /// device has no multitexturing.
    /// @throws ExceptionOGL if the query fails.
    unsigned int numberOfTextureUnits() const;

    /// Whether linear filtering of 32-bit floating-point textures really works.
    ///
    /// The first call draws a test picture on a temporary context, for which a context of the library must be
    /// current and WGL_ARB_render_texture supported. Any failure counts as false, and the answer is kept for
    /// the manager's life. The first call must not overlap another.
    bool supportsFloatFiltering();

    /// Like supportsFloatFiltering(), for 16-bit floating-point textures; false without GL_EXT_gpu_shader4.
    bool supportsHalfFiltering();

    /// @name Loading entry points
    /// A manager loads what its device reports when it is built. These look entry points up again, for the
    /// calling thread's current context and replacing what was there, and mark nothing as supported. They are
    /// true if every entry point was found, and must not overlap calls on other threads.
    /// @{

    /// Loads a version, an OpenGL extension or a WGL extension.
    bool initialize(OpenGLExtension id);

    /// Loads a version or an OpenGL extension; false for any other identifier, and on the manager that
    /// supports nothing.
    bool initializeGL(OpenGLExtension id);

    // initializeGL() for one identifier each: init_GL_VERSION_1_2(), init_GL_EXT_framebuffer_object(), ...
#include "qor/qor_ogl/extensionator/LoadersGL.inc"

    /// @}

    /// The identifier of a version or an OpenGL extension with exactly this name, else
    /// OPENGL_EXTENSION_UNKNOWN.
    OpenGLExtension nameToEnumGL(const char* name);

private:
    friend class Context;
    friend class ContextWrapped;
    /// Defined by the tests, to try texts and extension sets that no driver at hand reports.
    friend struct ExtensionManagerAccess;

    using CreateContextAttribsFunction = HGLRC(WINAPI*)(HDC, HGLRC, const int*);

    /// A manager that supports nothing, on a blank device record.
    ExtensionManager();

    /// Detects everything on the given context, which it makes current and leaves so.
    explicit ExtensionManager(Context* context);

    static ExtensionManager* Find(const DISPLAY_DEVICEA& device);
    static ExtensionManager* Create(const DISPLAY_DEVICEA& device);
    static ExtensionManager* NullExtensionManager();

    /// Whether this is the manager of unknown handles, which has no display device.
    bool isNullManager() const
    {
        return this == sCachedNullExtMgrInstance_.load(std::memory_order_relaxed);
    }

    /// The device's wglCreateContextAttribsARB, or null.
    CreateContextAttribsFunction getWglCreateContextAttribsPtr() const
    {
        return wglCreateContextAttribs_;
    }

    static Vendor ClassifyVendor(std::string text);
    static void TokenizeVersionString(const std::string& text, unsigned int& major, unsigned int& minor,
                                      int& release, std::string& rest);
    static void TokenizeExtensionString(const std::string& text, std::vector<std::string>& names);

    void detectVersions();
    void loadVersions();
    void loadGLExtensions();
    void loadWGLExtensions();
    void loadCreateContextAttribs();
    void tryInitializing(OpenGLExtension id, bool required);
    std::string getExtensionsString();

    bool testFloatFiltering();
    bool testHalfFiltering();

    /// Draws with a texture of this format and tells whether it came out filtered. Catches nothing.
    bool testTextureFiltering(Texture::InternalFormat format);

    static InitOptions sInitOptions_;
    static std::atomic<ExtensionManager*> sCachedNullExtMgrInstance_;

    CreateContextAttribsFunction wglCreateContextAttribs_ = nullptr;
    std::set<OpenGLExtension> supportedExtensions_;
    unsigned int majorVersion_ = 0;
    unsigned int minorVersion_ = 0;
    int releaseVersion_ = -1;
    std::string additionalVersionInfo_;
    Vendor vendor_ = VENDOR_OTHER;
    bool nonPowerOfTwo_ = false;
    bool halfFilteringTested_ = false;
    bool halfFiltering_ = false;
    bool floatFilteringTested_ = false;
    bool floatFiltering_ = false;
    std::shared_ptr<FunctionTable> tableExt_;
    DISPLAY_DEVICEA displayDevice_{};
    std::vector<std::string> supportedExtensionNames_;
    InitOptions initOptions_;
    unsigned int glslMajorVersion_ = 0;
    unsigned int glslMinorVersion_ = 0;
};

/// Writes a report of several lines: the OpenGL and shading-language versions, then the extension names.
QOR_API std::ostream& operator<<(std::ostream& stream, const ExtensionManager& manager);

} // namespace QOR::OGL
