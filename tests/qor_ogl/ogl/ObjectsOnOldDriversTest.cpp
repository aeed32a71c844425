/*
 * Tries textures, buffers, framebuffers, renderbuffers and pixel store parameters under a
 * pretended OpenGL version and extension set. Tests change what the extension manager reports
 * before creating the objects, whose checks read that report while the real context still serves
 * the calls that get through. Where the calls themselves matter, a PassThrough records them or
 * answers in the driver's place.
 */
#include "qor_ogl/ogl/ObjectSupport.h"
#include "support/ExtensionManagerAccess.h"

namespace QOR::Test {
namespace {

using namespace OGL;

using ObjectsOnOldDrivers = ContextFixture;
using Access = ExtensionManagerAccess;

constexpr Texture::InternalFormat kRGBA8 = Texture::INTERNAL_FORMAT_RGBA8;

TEST_F(ObjectsOnOldDrivers, AMissingExtensionIsRefusedBeforeAnyCall)
{
    // Pixel buffers alone are not enough: even a pack buffer is refused for want of
    // GL_ARB_VERTEX_BUFFER_OBJECT.
    Access::Pretend(1, 5, {GL_ARB_PIXEL_BUFFER_OBJECT});
    const PassThrough chain;
    EXPECT_FALSE(Buffer::IsSupported());
    EXPECT_FALSE(Renderbuffer::IsSupported());
    EXPECT_FALSE(TextureRECT::IsSupported());
    EXPECT_FALSE(Texture::IsTargetSupported(GL_TEXTURE_1D_ARRAY));
    EXPECT_REFUSED(Buffer(1, Buffer::BUFFER_TYPE_PACK, Buffer::USAGE_STATIC_READ, nullptr),
                   "ExtensionManager::Instance()->isSupported(GL_ARB_VERTEX_BUFFER_OBJECT)");
    EXPECT_REFUSED(Framebuffer(), "IsSupported()");
    EXPECT_REFUSED(Renderbuffer(GL_RGBA8, 1, 1),
                   "ExtensionManager::Instance()->isSupported(GL_EXT_FRAMEBUFFER_OBJECT)");
    EXPECT_TRUE(chain.calls.empty());
}

TEST_F(ObjectsOnOldDrivers, ExtentsMustBePowersOfTwoUnlessRectanglesLiftThatForTwoExtents)
{
    Access::Pretend(1, 2, {GL_VERSION_1_2});
    EXPECT_NO_THROW(Texture3D(kRGBA8, 4, 2, 1, true));
    EXPECT_REFUSED(Texture2D(kRGBA8, 3, 4, false, nullptr),
                   "Texture2::ctor hardware only supports power of two textures");
    EXPECT_THROW(Texture1DArray(kRGBA8, 4, 3, false), InternalException);

    // Rectangle support frees 3 by 4 for a plain 2D texture, but a 1D extent of 3 and an array of
    // 5 layers stay refused, although the array's other extents are 4.
    Access::SetSupported(GL_ARB_TEXTURE_RECTANGLE, true);
    EXPECT_NO_THROW(Texture2D(kRGBA8, 3, 4, false, nullptr));
    EXPECT_THROW(Texture1D(kRGBA8, 3, false), InternalException);
    EXPECT_REFUSED(Texture2DArray(kRGBA8, 4, 4, 5, false),
                   "Texture3::ctor hardware only supports power of two textures");
}

TEST_F(ObjectsOnOldDrivers, OpenGL11GetsNeitherEdgeClampingNorImageParameters)
{
    Access::Pretend(1, 1, {});
    const Texture1D texture(kRGBA8, 2, false);
    bind(texture);
    GLint wrap = 0;
    QOR_GL_CALL(GetTexParameteriv, GL_TEXTURE_1D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(wrap, GL_CLAMP);

    PixelUnpackParameters params;
    params.setImageHeight(3);
    params.makeFirstLSB();
    // The image height of 3 is dropped and reads back as 0, while the bit order set beside it
    // arrives, which shows that apply() did run.
    params.apply();
    EXPECT_EQ(stateOf(GL_UNPACK_IMAGE_HEIGHT), 0u);
    EXPECT_EQ(stateOf(GL_UNPACK_LSB_FIRST), 1u);
}

TEST_F(ObjectsOnOldDrivers, AutomaticMipmapsGoByVersionOrExtension)
{
    const auto supportedOn = [](unsigned int major, unsigned int minor,
                                std::set<OpenGLExtension> extensions = {}) {
        Access::Pretend(major, minor, std::move(extensions));
        return Texture::SupportsAutoMIPGeneration();
    };
    EXPECT_FALSE(supportedOn(1, 3));
    // The version alone suffices at 1.4 and 2.1 but no longer at 3.0, where the extension has to
    // be listed.
    EXPECT_TRUE(supportedOn(1, 4));
    EXPECT_TRUE(supportedOn(2, 1));
    EXPECT_FALSE(supportedOn(3, 0));
    EXPECT_TRUE(supportedOn(3, 0, {GL_SGIS_GENERATE_MIPMAP}));
}

TEST_F(ObjectsOnOldDrivers, ClientStorageIsSwitchedOnForTheAllocationOnly)
{
    Bytes storage(4);
    const auto before = borrowedState();
    const auto create = [&] { Texture2D(kRGBA8, 1, 1, false, storage.data()); };
    EXPECT_REFUSED(create(), "ExtensionManager::Instance()->isSupported(GL_APPLE_CLIENT_STORAGE)");
    EXPECT_EQ(borrowedState(), before);

    Access::SetSupported(GL_APPLE_CLIENT_STORAGE, true);
    PassThrough chain;
    std::vector<Word> seen;
    // The Apple calls are answered with 0 and kept from the driver, which need not know their
    // enums. The image call is recorded too, but nullopt lets it through.
    chain.answers = [&](const Call& call) -> std::optional<Word> {
        const bool isApples =
            call.name == "glPixelStorei" ||
            (call.name == "glTexParameteri" && call.arguments[1] == GL_TEXTURE_STORAGE_HINT_APPLE);
        if (isApples || call.name == "glTexImage2D")
            seen.push_back(call.arguments.back());
        return isApples ? std::optional<Word>(0) : std::nullopt;
    };
    create();
    EXPECT_EQ(seen, (std::vector<Word>{GL_STORAGE_CACHED_APPLE, GL_TRUE, toWord(storage.data()),
                                       GL_STORAGE_PRIVATE_APPLE, GL_FALSE}));

    seen.clear();
    // The failing image call leaves no entry in the list, yet the hint and the switch are still
    // put back before the exception gets out.
    chain.failOnce("glTexImage2D");
    EXPECT_THROW(create(), ExceptionOGL);
    EXPECT_EQ(seen,
              (std::vector<Word>{GL_STORAGE_CACHED_APPLE, GL_TRUE, GL_STORAGE_PRIVATE_APPLE, GL_FALSE}));
}

} // namespace
} // namespace QOR::Test
