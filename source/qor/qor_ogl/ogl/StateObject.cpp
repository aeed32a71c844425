#include "qor/qor_ogl/ogl/StateObject.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"

namespace QOR::OGL {

StateObject_2_0::StateObject_2_0()
    : maxTextureCoords_(static_cast<std::size_t>(internal::getInteger(GL_MAX_TEXTURE_COORDS))),
      currentTextureCoords_(maxTextureCoords_, float4(0.0f, 0.0f, 0.0f, 1.0f)),
      currentRasterTextureCoords_(currentTextureCoords_)
{}

StateObject_2_0::StateObject_2_0(const StateObject_2_0& other) = default;

StateObject_2_0& StateObject_2_0::operator=(const StateObject_2_0& other) = default;

StateObject_2_0::~StateObject_2_0() = default;

StateObject_2_0 StateObject_2_0::CurrentState()
{
    static_assert(sizeof(float4) == 4 * sizeof(GLfloat), "OpenGL fills the four components in one call");
    StateObject_2_0 state;
    QOR_GL_CALL(GetFloatv, GL_CURRENT_COLOR, reinterpret_cast<GLfloat*>(&state.currentColor_));
    return state;
}

float4 StateObject_2_0::currentTextureCoords(std::size_t iTexture) const
{
    QOR_ASSERT(iTexture < maxTextureCoords());
    return currentTextureCoords_[iTexture];
}

float4 StateObject_2_0::currentRasterTextureCoords(std::size_t iTexture) const
{
    QOR_ASSERT(iTexture < maxTextureCoords());
    return currentRasterTextureCoords_[iTexture];
}

} // namespace QOR::OGL
