/*
 * Hands out texture units from one static array and turns their methods into OpenGL calls. A unit
 * object stores nothing: its number is its place in the array, and binding, enabling and
 * environment calls go to whichever unit the context has active. Callers therefore select the unit
 * through TextureState first and then use the object.
 */
#include "qor/qor_ogl/ogl/TextureUnit.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/Texture1D.h"
#include "qor/qor_ogl/ogl/Texture2D.h"
#include "qor/qor_ogl/ogl/Texture2DArray.h"
#include "qor/qor_ogl/ogl/Texture3D.h"
#include "qor/qor_ogl/ogl/TextureRECT.h"
#include "qor/qor_ogl/ogl/TextureState.h"
#include "qor/qor_ogl/ogl/internal/EnumTable.h"

namespace QOR::OGL {

// Holds the units in one contiguous array, on which verifyActiveTexture() relies. The struct is a
// friend of TextureUnit because the constructor of a unit is private.
struct internal::TextureUnitTable {
    // The limit of Unit(), not of the context, which may offer fewer units.
    static constexpr unsigned int kCount = 256;

    TextureUnit units[kCount];
};

namespace {

internal::TextureUnitTable gTextureUnits;

constexpr internal::EnumRow<TextureUnit::Environment> kEnvironmentRows[] = {
    {TextureUnit::ENV_ADD, GL_ADD},           {TextureUnit::ENV_BLEND, GL_BLEND},
    {TextureUnit::ENV_COMBINE, GL_COMBINE},   {TextureUnit::ENV_DECAL, GL_DECAL},
    {TextureUnit::ENV_MODULATE, GL_MODULATE}, {TextureUnit::ENV_REPLACE, GL_REPLACE},
};
constexpr internal::EnumTable kEnvironments(kEnvironmentRows,
                                            R"(!"Environment enums are not all properly translated.")");

// Binds a texture at `target`, which must fit its class: OpenGL refuses a texture name at another
// target than the one it was first bound to. The bind() overloads ensure this by choosing the
// target from the pointer's type.
void bindTexture(GLenum target, const Texture* texture)
{
    // Must come before the call below, which dereferences the pointer.
    QOR_ENFORCE(texture != NULL);
    QOR_GL_CALL(BindTexture, target, texture->objectID());
}

} // namespace

TextureUnit* TextureUnit::Unit(unsigned int n)
{
    // The last valid number is 255; 256 would already point past the array.
    if (n >= internal::TextureUnitTable::kCount)
        QOR_THROW_MSG("Texture unit " << n << " is not below " << internal::TextureUnitTable::kCount);
    return &gTextureUnits.units[n];
}

void TextureUnit::bind(const Texture1D* texture) const
{
    bindTexture(GL_TEXTURE_1D, texture);
}

void TextureUnit::bind(const Texture2D* texture) const
{
    bindTexture(GL_TEXTURE_2D, texture);
}

void TextureUnit::bind(const Texture3D* texture) const
{
    bindTexture(GL_TEXTURE_3D, texture);
}

void TextureUnit::bind(const Texture2DArray* texture) const
{
    bindTexture(GL_TEXTURE_2D_ARRAY, texture);
}

void TextureUnit::bind(const TextureRECT* texture) const
{
    bindTexture(GL_TEXTURE_RECTANGLE, texture);
}

// The name 0 stands for the target's default texture object, so this replaces the binding and
// leaves the enabled state alone.
void TextureUnit::bind1DDefault() const
{
    QOR_GL_CALL(BindTexture, GL_TEXTURE_1D, 0);
}

void TextureUnit::bind2DDefault() const
{
    QOR_GL_CALL(BindTexture, GL_TEXTURE_2D, 0);
}

void TextureUnit::bind3DDefault() const
{
    QOR_GL_CALL(BindTexture, GL_TEXTURE_3D, 0);
}

// Array textures have no enable or disable counterpart, since fixed-function texturing cannot
// sample them.
void TextureUnit::bind2DArrayDefault() const
{
    QOR_GL_CALL(BindTexture, GL_TEXTURE_2D_ARRAY, 0);
}

void TextureUnit::bindRECTDefault() const
{
    QOR_GL_CALL(BindTexture, GL_TEXTURE_RECTANGLE, 0);
}

void TextureUnit::enable1D() const
{
    QOR_GL_CALL(Enable, GL_TEXTURE_1D);
}

void TextureUnit::enable2D() const
{
    QOR_GL_CALL(Enable, GL_TEXTURE_2D);
}

void TextureUnit::enable3D() const
{
    QOR_GL_CALL(Enable, GL_TEXTURE_3D);
}

void TextureUnit::enableRECT() const
{
    QOR_GL_CALL(Enable, GL_TEXTURE_RECTANGLE);
}

void TextureUnit::disable1D() const
{
    QOR_GL_CALL(Disable, GL_TEXTURE_1D);
}

void TextureUnit::disable2D() const
{
    QOR_GL_CALL(Disable, GL_TEXTURE_2D);
}

void TextureUnit::disable3D() const
{
    QOR_GL_CALL(Disable, GL_TEXTURE_3D);
}

void TextureUnit::disableRECT() const
{
    QOR_GL_CALL(Disable, GL_TEXTURE_RECTANGLE);
}

bool TextureUnit::isEnabled1D() const
{
    return QOR_GL_CALL(IsEnabled, GL_TEXTURE_1D) == GL_TRUE;
}

bool TextureUnit::isEnabled2D() const
{
    return QOR_GL_CALL(IsEnabled, GL_TEXTURE_2D) == GL_TRUE;
}

bool TextureUnit::isEnabled3D() const
{
    return QOR_GL_CALL(IsEnabled, GL_TEXTURE_3D) == GL_TRUE;
}

bool TextureUnit::isEnabledRECT() const
{
    return QOR_GL_CALL(IsEnabled, GL_TEXTURE_RECTANGLE) == GL_TRUE;
}

void TextureUnit::setEnv(Environment mode) const
{
    // glTexEnvi takes a signed value, while the table yields an unsigned one.
    QOR_GL_CALL(TexEnvi, GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(Environment2GL(mode)));
}

unsigned int TextureUnit::Environment2GL(Environment mode)
{
    return kEnvironments.toGL(mode);
}

TextureUnit::Environment TextureUnit::GL2Environment(unsigned int mode)
{
    return kEnvironments.fromGL(mode);
}

bool TextureUnit::verifyActiveTexture() const
{
    // The distance from the start of the array is the unit's number: &units[3] gives 3, which
    // matches when GL_TEXTURE3 is active. This holds only for units inside the array; the private
    // constructor and the deleted copy constructor keep others from being made elsewhere.
    return TextureState::ActiveTextureUnit() == static_cast<unsigned int>(this - gTextureUnits.units);
}

} // namespace QOR::OGL
