/*
 * Holds what a manager knows once detection is done and answers questions about it. The feature
 * queries all reduce to lookups in one set of identifiers, which detection fills, while driver
 * calls get their addresses from the function table that the manager owns. The static options are
 * shared by all managers and are read when one is constructed. The interceptor functions use no
 * manager state and pass straight on to the two chains.
 */
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemory.h"
#include "qor/core/utility/SharedPtr.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/extensionator/FunctionTable.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

#include <ostream>

namespace QOR::OGL {

ExtensionManager::InitOptions ExtensionManager::sInitOptions_;

const ExtensionManager::InitOptions& ExtensionManager::CurrentInitOptions()
{
    return sInitOptions_;
}

void ExtensionManager::SetInitOptions(const InitOptions& options)
{
    sInitOptions_ = options;
}

// The old options are saved in the initializer list, before the body overwrites them. Nested
// scopes must end in reverse order, or an outer one's options would be restored too early.
ExtensionManager::ScopedInitOptions::ScopedInitOptions(const InitOptions& options)
    : savedOptions_(sInitOptions_)
{
    sInitOptions_ = options;
}

ExtensionManager::ScopedInitOptions::~ScopedInitOptions()
{
    sInitOptions_ = savedOptions_;
}

// Asks the driver nothing: the table starts empty and no extension is supported until detection
// adds some. The options come from the static ones, so a ScopedInitOptions has to be in place
// before the manager is made.
ExtensionManager::ExtensionManager()
    : tableExt_(QOR_NEW_OR_THROW(FunctionTable), QORDeleter<FunctionTable>()), initOptions_(sInitOptions_)
{}

ExtensionManager::~ExtensionManager() = default;

void ExtensionManager::addInterceptor(OpenGLInterceptorDecorator* decorator)
{
    OpenGLInterceptor::Instance()->addInterceptor(decorator);
}

OpenGLInterceptorDecorator* ExtensionManager::popInterceptor()
{
    return OpenGLInterceptor::Instance()->popInterceptor();
}

void ExtensionManager::addWGLInterceptor(WGLInterceptorDecorator* decorator)
{
    WGLInterceptor::Instance()->addInterceptor(decorator);
}

WGLInterceptorDecorator* ExtensionManager::popWGLInterceptor()
{
    return WGLInterceptor::Instance()->popInterceptor();
}

unsigned int ExtensionManager::releaseVersion() const
{
    // A version text such as "3.3 rest" has no release part and leaves -1 here, which the cast
    // would turn into a huge number.
    QOR_ASSERT(releaseVersion_ != -1);
    return static_cast<unsigned int>(releaseVersion_);
}

const FunctionTable& ExtensionManager::table() const
{
    QOR_ASSERT_TEXT(tableExt_, "tableExt_.get() != 0");
    return *tableExt_;
}

bool ExtensionManager::isSupported(OpenGLExtension id) const
{
    // Versions accumulate in the set: a 3.3 context normally has GL_VERSION_1_2 too, so the
    // queries below need to name only the oldest version that suffices.
    return supportedExtensions_.count(id) != 0;
}

bool ExtensionManager::supportsClampToEdge() const
{
    return isSupported(GL_VERSION_1_2);
}

bool ExtensionManager::supportsTexture3D() const
{
    return isSupported(GL_VERSION_1_2) || isSupported(GL_EXT_TEXTURE3D);
}

bool ExtensionManager::supportsMultiTexture() const
{
    return isSupported(GL_VERSION_1_3) || isSupported(GL_ARB_MULTITEXTURE);
}

bool ExtensionManager::supportsDrawBuffers() const
{
    return isSupported(GL_VERSION_2_0) || isSupported(GL_ARB_DRAW_BUFFERS);
}

bool ExtensionManager::supportsFloatingPointTextures() const
{
    return isSupported(GL_ARB_TEXTURE_FLOAT) || isSupported(GL_ATI_TEXTURE_FLOAT) ||
           isSupported(GL_APPLE_FLOAT_PIXELS);
}

bool ExtensionManager::supports16BitFloat() const
{
    return isSupported(GL_ARB_HALF_FLOAT_PIXEL) || isSupported(GL_APPLE_FLOAT_PIXELS);
}

bool ExtensionManager::supportsPixelBuffers() const
{
    // A pbuffer is created for a pixel format chosen through the other extension, so both are
    // needed.
    return isSupported(WGL_ARB_PIXEL_FORMAT) && isSupported(WGL_ARB_PBUFFER);
}

bool ExtensionManager::supportsRenderToTexture() const
{
    return isSupported(WGL_ARB_RENDER_TEXTURE);
}

bool ExtensionManager::supportsRenderToTextureRectangle() const
{
    return isSupported(WGL_NV_RENDER_TEXTURE_RECTANGLE);
}

unsigned int ExtensionManager::numberOfTextureUnits() const
{
    // A context without multitexturing has a single unit. The limits are read from the context
    // that is current, so this manager's own should be.
    GLint units = 1;
    if (isSupported(GL_ARB_FRAGMENT_PROGRAM))
        QOR_GL_CALL(GetIntegerv, GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    else if (supportsMultiTexture())
        QOR_GL_CALL(GetIntegerv, GL_MAX_TEXTURE_UNITS, &units);
    return static_cast<unsigned int>(units);
}

std::ostream& operator<<(std::ostream& stream, const ExtensionManager& manager)
{
    // The number is the one after detection has capped it, so a 4.6 driver is shown as 4.4.
    stream << "ExtensionManager for context version " << manager.majorVersion() << '.'
           << manager.minorVersion() << '\n';
    stream << "                        glsl version " << manager.glslMajorVersion() << '.'
           << manager.glslMinorVersion() << '\n';
    stream << "Supported extensions:\n";
    for (const std::string& name : manager.supportedExtensionNames())
        stream << "    " << name << '\n';
    if (manager.supportedExtensionNames().empty())
        stream << "    NONE\n";
    return stream;
}

} // namespace QOR::OGL
