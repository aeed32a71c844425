/*
 * Converts between unit numbers counted from 0 and OpenGL's texture unit constants, and forwards
 * the two capability questions to the classes that can answer them.
 */
#include "qor/qor_ogl/ogl/TextureState.h"

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/Texture.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"

namespace QOR::OGL::TextureState {

void SetActiveTextureUnit(unsigned int unit)
{
    QOR_GL_CALL(ActiveTextureARB, GL_TEXTURE0_ARB + unit);
}

unsigned int ActiveTextureUnit()
{
    // The context reports a constant, not a number: with unit 3 active it returns GL_TEXTURE3_ARB,
    // and the subtraction leaves 3.
    return static_cast<unsigned int>(internal::getInteger(GL_ACTIVE_TEXTURE_ARB)) - GL_TEXTURE0_ARB;
}

bool IsTargetSupported(unsigned int target)
{
    return Texture::IsTargetSupported(target);
}

bool SupportsNonPowerOfTwo()
{
    return ExtensionManager::Instance()->supportsNonPowerOfTwoTextures();
}

} // namespace QOR::OGL::TextureState
