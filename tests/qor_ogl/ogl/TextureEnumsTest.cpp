/*
 * Checks that the texture, texture unit and buffer enums translate to OpenGL tokens and back, and
 * that channel counts and byte sizes follow from the internal format. One template drives a pair
 * of translation functions over a whole enum and then past both of its ends. The channel counts
 * are compared with the component sizes that the driver reports for a real texture, so the class
 * is not measured against its own tables. The byte sizes are compared with products worked out by
 * hand.
 */
#include "qor_ogl/ogl/ObjectSupport.h"

namespace QOR::Test {
namespace {

using namespace OGL;

using TextureEnums = ContextFixture;

// Relies on the enumerators running from 0 to `last` without gaps. `name` is both the trace text
// and the start of the expected refusal.
template <typename Enum>
void expectExactTranslation(Enum last, GLenum lastGL, unsigned int (*toGL)(Enum),
                            Enum (*fromGL)(unsigned int), const std::string& name)
{
    SCOPED_TRACE(name);
    // Coming back to the same value also proves that no two enumerators share an OpenGL token.
    for (int value = 0; value <= last; ++value)
        EXPECT_EQ(fromGL(toGL(static_cast<Enum>(value))), value);
    // The round trip alone would accept two tokens swapped in both directions; this ties one value
    // to a real constant.
    EXPECT_EQ(toGL(last), lastGL);

    const std::string refusal = "!\"" + name + " enums are not all properly translated.\"";
    // Refusing `last + 1` shows that `last` is really the end of the translated range.
    EXPECT_REFUSED(toGL(static_cast<Enum>(last + 1)), refusal);
    EXPECT_REFUSED(toGL(static_cast<Enum>(-1)), refusal);
    // GL_R8 is a real token that none of the tested enums includes, so one value serves for every
    // reverse translation.
    EXPECT_REFUSED(fromGL(GL_R8), refusal);
}

TEST_F(TextureEnums, TranslateBothWaysAndRefuseEverythingElse)
{
    using T = Texture;
    expectExactTranslation(T::INTERNAL_FORMAT_LUMINANCE_ALPHA16F, GL_LUMINANCE_ALPHA16F_ARB,
                           T::InternalFormat2GL, T::GL2InternalFormat, "InternalFormat");
    expectExactTranslation(T::FORMAT_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, T::Format2GL, T::GL2Format,
                           "Format");
    expectExactTranslation(T::TYPE_HALF_FLOAT, GL_HALF_FLOAT, T::Type2GL, T::GL2Type, "Type");
    expectExactTranslation(T::FILTER_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR, T::Filter2GL,
                           T::GL2Filter, "Filter");
    expectExactTranslation(T::WRAP_REPEAT, GL_REPEAT, T::WrapMode2GL, T::GL2WrapMode, "WrapMode");
    expectExactTranslation(T::TARGET_RECTANGLE, GL_TEXTURE_RECTANGLE, T::Target2GL, T::GL2Target, "Target");
    // The binding translations refuse with the same text as the target ones, hence "Target" again.
    expectExactTranslation(T::BINDING_RECTANGLE, GL_TEXTURE_BINDING_RECTANGLE, T::TargetBinding2GL,
                           T::GL2TargetBinding, "Target");
    expectExactTranslation(T::PIXEL_STORE_UNPACK_ALIGNMENT, GL_UNPACK_ALIGNMENT, T::PixelStoreMode2GL,
                           T::GL2PixelStoreMode, "PixelStoreMode");
    expectExactTranslation(TextureUnit::ENV_REPLACE, GL_REPLACE, TextureUnit::Environment2GL,
                           TextureUnit::GL2Environment, "Environment");
    expectExactTranslation(Buffer::USAGE_DYNAMIC_COPY, GL_DYNAMIC_COPY, Buffer::Usage2GL, Buffer::GL2Usage,
                           "Buffer type");
}

TEST_F(TextureEnums, TheDriverAllocatesEveryInternalFormatWithAsManyChannels)
{
    for (int value = 0; value <= Texture::INTERNAL_FORMAT_LUMINANCE_ALPHA16F; ++value) {
        const Texture2D texture(static_cast<Texture::InternalFormat>(value), 2, 2, false, nullptr);
        bind(texture);
        std::size_t channels = 0;
        for (const GLenum size :
             {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE,
              GL_TEXTURE_LUMINANCE_SIZE, GL_TEXTURE_INTENSITY_SIZE}) {
            GLint bits = 0;
            QOR_GL_CALL(GetTexLevelParameteriv, GL_TEXTURE_2D, 0, size, &bits);
            // Adds one for each component that has bits at all, whatever their number: a
            // luminance-alpha format counts 2, an intensity format 1.
            channels += bits > 0;
        }
        EXPECT_EQ(texture.channels(), channels)
            << QOROGLTokenName(Texture::InternalFormat2GL(texture.format()));
    }
}

TEST_F(TextureEnums, SizesCountWholeBytesOnly)
{
    // 16 x 16 texels of 4 channels with 4 bytes each make 4096.
    EXPECT_EQ(Texture::SizeInBytes(Texture::INTERNAL_FORMAT_RGBA32F, 16, 16, 1), 4096u);
    EXPECT_EQ(Texture::SizeInBytes(Texture::INTERNAL_FORMAT_RGB16F, 2, 2, 2), 48u);
    // 7 x 3 single bytes make 21, so rows are not padded to an alignment.
    EXPECT_EQ(Texture::SizeInBytes(Texture::INTERNAL_FORMAT_LUMINANCE, 7, 3, 1), 21u);
    EXPECT_REFUSED(Texture::SizeInBytes(Texture::INTERNAL_FORMAT_RGB5, 1, 1, 1),
                   "Texture::SizeInBytes Unknown color channels for format GL_RGB5");
    EXPECT_REFUSED(Texture::Channels(static_cast<Texture::InternalFormat>(58)),
                   "InternalFormat enums are not all properly sized.");

    const Texture2DArray array(Texture::INTERNAL_FORMAT_RG16F, 4, 4, 3, true);
    // 4 x 4 texels in 3 layers, with 2 channels of 2 bytes, make 192; the smaller mipmaps add
    // nothing.
    EXPECT_EQ(array.sizeInBytes(), 192);
    // The size follows the requested format and type, not the stored one: 48 texels of 3 channels
    // with 2 bytes each make 288.
    EXPECT_EQ(array.pixelDataSize(0, Texture::FORMAT_BGR, Texture::TYPE_HALF_FLOAT), 288u);
    EXPECT_EQ(array.pixelDataSize(2, Texture::FORMAT_RGBA, Texture::TYPE_FLOAT), 768u);
    EXPECT_REFUSED(array.pixelDataSize(0, Texture::FORMAT_RED, Texture::TYPE_INT),
                   "pixelDataSize: Unknown type GL_INT");
}

} // namespace
} // namespace QOR::Test
