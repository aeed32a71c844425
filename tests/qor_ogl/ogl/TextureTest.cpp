/*
 * Checks the storage, sampling state, alignment brackets and size limits of texture objects
 * against what the driver holds. The two query helpers bind the texture themselves and ask through
 * its own target, so they serve every kind and leave it bound for the code that follows. The
 * extents computed by the class are tested apart from those of the driver, because the two differ
 * once a side has shrunk to one texel. The last test covers numbers that would change their value
 * if cut to 32 bits.
 */
#include "qor_ogl/ogl/ObjectSupport.h"

#include <array>

namespace QOR::Test {
namespace {

using namespace OGL;

using Textures = ContextFixture;
using Extents = std::vector<std::array<GLint, 3>>;

constexpr Texture::InternalFormat kRGBA8 = Texture::INTERNAL_FORMAT_RGBA8;

/// Width, height and depth of each level that the driver holds.
Extents levelsOf(const Texture& texture)
{
    // The queries below address the texture bound to the target, not an object, so binding has to
    // come first.
    bind(texture);
    Extents levels;
    // A rectangle texture has level 0 only, and asking it for another level is an OpenGL error.
    // For the other targets the condition stays true and the loop ends at the break.
    for (GLint level = 0; level == 0 || texture.target() != GL_TEXTURE_RECTANGLE; ++level) {
        std::array<GLint, 3> extent{};
        QOR_GL_CALL(GetTexLevelParameteriv, texture.target(), level, GL_TEXTURE_WIDTH, &extent[0]);
        QOR_GL_CALL(GetTexLevelParameteriv, texture.target(), level, GL_TEXTURE_HEIGHT, &extent[1]);
        QOR_GL_CALL(GetTexLevelParameteriv, texture.target(), level, GL_TEXTURE_DEPTH, &extent[2]);
        // The driver reports width 0 for a level that was not defined, which marks the end of the
        // chain.
        if (extent[0] == 0)
            break;
        levels.push_back(extent);
    }
    return levels;
}

std::vector<GLint> parametersOf(const Texture& texture, std::initializer_list<GLenum> names)
{
    bind(texture);
    std::vector<GLint> values;
    // Each value is written through its reference before the vector can grow again and move it.
    for (const GLenum name : names)
        QOR_GL_CALL(GetTexParameteriv, texture.target(), name, &values.emplace_back());
    return values;
}

TEST_F(Textures, MipmapsEndAtOneTexelAndKeepAllLayers)
{
    // Halving rounds down, so 5 is followed by 2.
    EXPECT_EQ(levelsOf(Texture1D(kRGBA8, 5, true)), (Extents{{5, 1, 1}, {2, 1, 1}, {1, 1, 1}}));
    // The chain goes on until the longer side reaches 1, while the shorter one stays at 1.
    EXPECT_EQ(levelsOf(Texture2D(kRGBA8, 8, 2, true, nullptr)),
              (Extents{{8, 2, 1}, {4, 1, 1}, {2, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(levelsOf(Texture2D(kRGBA8, 1, 2, true, nullptr)), (Extents{{1, 2, 1}, {1, 1, 1}}));
    EXPECT_EQ(levelsOf(Texture2D(kRGBA8, 8, 2, false, nullptr)), (Extents{{8, 2, 1}}));
    EXPECT_EQ(levelsOf(TextureRECT(kRGBA8, 7, 3, nullptr)), (Extents{{7, 3, 1}}));
    EXPECT_EQ(levelsOf(Texture3D(kRGBA8, 2, 1, 4, true)), (Extents{{2, 1, 4}, {1, 1, 2}, {1, 1, 1}}));
    // The height of this kind is its layer count: 9 is neither halved nor does it lengthen the
    // chain, which ends when the width is 1.
    EXPECT_EQ(levelsOf(Texture1DArray(kRGBA8, 2, 9, true)), (Extents{{2, 9, 1}, {1, 9, 1}}));
    EXPECT_EQ(levelsOf(Texture2DArray(kRGBA8, 1, 2, 9, true)), (Extents{{1, 2, 9}, {1, 1, 9}}));
}

TEST_F(Textures, ExtentsHalveDownToZeroButLayerCountsStay)
{
    const auto extents = [](const Texture& texture, unsigned int level) {
        return std::vector{texture.width(level), texture.height(level), texture.depth(level)};
    };
    using Sizes = std::vector<std::size_t>;
    const Texture3D volume(kRGBA8, 8, 2, 4, false);
    // 8, 2 and 4 halved twice give 2, 0 and 1. The class lets a side drop to 0, where the driver's
    // mipmaps stop at 1.
    EXPECT_EQ(extents(volume, 2), (Sizes{2, 0, 1}));
    // A plain shift of a 64-bit number by 64 is undefined in C++, so a level this high needs an
    // answer of its own.
    EXPECT_EQ(extents(volume, 64), (Sizes{0, 0, 0}));
    EXPECT_EQ(extents(Texture1DArray(kRGBA8, 8, 5, false), 2), (Sizes{2, 5, 1}));
    EXPECT_EQ(extents(Texture2DArray(kRGBA8, 8, 4, 5, false), 2), (Sizes{2, 1, 5}));
}

TEST_F(Textures, SamplingStartsNearestAndClampedAndCanBeSet)
{
    // The expected lists below follow the order of these names.
    const auto sampling = {GLenum{GL_TEXTURE_MIN_FILTER}, GLenum{GL_TEXTURE_MAG_FILTER},
                           GLenum{GL_TEXTURE_WRAP_S},     GLenum{GL_TEXTURE_WRAP_T},
                           GLenum{GL_TEXTURE_WRAP_R},     GLenum{GL_GENERATE_MIPMAP}};
    Texture3D volume(kRGBA8, 2, 2, 2, true);
    // OpenGL itself would start with mipmapped and linear filters and with repeat, so these values
    // show that the constructor sets its own.
    EXPECT_EQ(parametersOf(volume, sampling), (std::vector{GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE,
                                                           GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_FALSE}));

    // The two filters differ, and so do the three wrap modes, so that arguments passed on in the
    // wrong order would show.
    volume.setFilter(Texture::FILTER_NEAREST_MIPMAP_LINEAR, Texture::FILTER_LINEAR);
    volume.setWrap(Texture::WRAP_REPEAT, Texture::WRAP_MIRRORED_REPEAT, Texture::WRAP_CLAMP_TO_BORDER);
    volume.enableAutoMIPGeneration(true);
    EXPECT_EQ(parametersOf(volume, sampling), (std::vector{GL_NEAREST_MIPMAP_LINEAR, GL_LINEAR, GL_REPEAT,
                                                           GL_MIRRORED_REPEAT, GL_CLAMP_TO_BORDER, GL_TRUE}));

    // These fractions are exact in binary, which lets the colours be compared with plain equality.
    const std::array<float, 4> colour{0.25f, 0.5f, 0.75f, 1.0f};
    std::array<float, 4> border{};
    volume.setBorderColor(colour.data());
    QOR_GL_CALL(GetTexParameterfv, GL_TEXTURE_3D, GL_TEXTURE_BORDER_COLOR, border.data());
    EXPECT_EQ(border, colour);
    EXPECT_THROW(volume.setBorderColor(nullptr), InternalException);

    Texture2D image(kRGBA8, 2, 2, false, nullptr);
    // The setter changes whatever is bound to the target, so it refuses to run before `image` is
    // bound.
    EXPECT_REFUSED(image.setWrap(Texture::WRAP_REPEAT, Texture::WRAP_CLAMP),
                   "Texture must be enabled (bound & active)");
    bind(image);
    image.setWrap(Texture::WRAP_REPEAT, Texture::WRAP_CLAMP);
    EXPECT_EQ(parametersOf(image, {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}),
              (std::vector{GL_REPEAT, GL_CLAMP}));
}

TEST_F(Textures, ADerivedClassCanBracketItsOwnTransfers)
{
    // The using declarations make the names public here; the calls need no object, so none is
    // created.
    struct Derived : Texture {
        using Texture::PopPixelTransferModes;
        using Texture::PushAndSetReadbackByteAlignment;
        using Texture::PushAndSetTransferByteAlignment;
    };
    const auto before = borrowedState();
    Derived::PushAndSetReadbackByteAlignment(2);
    Derived::PushAndSetTransferByteAlignment(8);
    // The second bracket changes the unpack side only, and the readback alignment of the first
    // still holds inside it.
    EXPECT_EQ(stateOf(GL_PACK_ALIGNMENT), 2u);
    EXPECT_EQ(stateOf(GL_UNPACK_ALIGNMENT), 8u);
    // One pop for each push; with a pop too few the state would not match `before`.
    Derived::PopPixelTransferModes();
    Derived::PopPixelTransferModes();
    EXPECT_EQ(borrowedState(), before);
}

TEST_F(Textures, NumbersBeyond32BitsAreRefusedRatherThanCut)
{
    // Cut to 32 bits this is 4, a perfectly valid size, so a missing check would quietly create a
    // small texture.
    const std::size_t cutTo4 = (std::size_t{1} << 32) + 4;
    EXPECT_THROW(Texture1D(kRGBA8, cutTo4, false), InternalException);
    EXPECT_THROW(Texture2D(kRGBA8, 4, cutTo4, false, nullptr), InternalException);
    EXPECT_THROW(Texture3D(kRGBA8, 4, 4, cutTo4, false), InternalException);

    // Keeps the driver from allocating the 4 GiB.
    PassThrough chain;
    chain.answers = [](const Call& call) {
        return call.name == "glTexImage2D" ? std::optional<Word>(0) : std::nullopt;
    };
    // 16384 x 32767 x 4 is 65536 below 2^31, the largest size at this width that still fits a
    // signed 32-bit integer.
    EXPECT_EQ(Texture2D(kRGBA8, 16384, 32767, false, nullptr).sizeInBytes(), 2147418112);
    // 16384 x 16384 x 16 is 2^32, which would be cut to 0.
    EXPECT_THROW(Texture2D(Texture::INTERNAL_FORMAT_RGBA32F, 16384, 16384, false, nullptr).sizeInBytes(),
                 InternalException);
}

} // namespace
} // namespace QOR::Test
