/*
 * Fixes Texture2 to the rectangle target with its matching binding, and answers whether such
 * textures are supported by asking the extension manager for the ARB extension.
 */
#include "qor/qor_ogl/ogl/TextureRECT.h"

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

namespace QOR::OGL {

TextureRECT::TextureRECT(InternalFormat format, std::size_t width, std::size_t height, void* clientStorage)
    : Texture2(TARGET_RECTANGLE, BINDING_RECTANGLE, format, width, height, false, clientStorage)
{}

TextureRECT::~TextureRECT() = default;

bool TextureRECT::IsSupported()
{
    return ExtensionManager::Instance()->isSupported(GL_ARB_TEXTURE_RECTANGLE);
}

} // namespace QOR::OGL
