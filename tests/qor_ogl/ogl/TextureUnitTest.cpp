/*
 * Checks how texture units bind textures and switch fixed-function texturing. Binding through a
 * unit object acts on the unit that is active in OpenGL, not on the one the object stands for, so
 * a caller has to activate the unit first. The tests show this by binding through unit 3 while
 * unit 2 is active. A table of member pointers then runs the enable, disable and query functions
 * of each target.
 */
#include "qor_ogl/ogl/ObjectSupport.h"

namespace QOR::Test {
namespace {

using namespace OGL;

using TextureUnits = ContextFixture;

// `bindDefault` must be the function for the same target as `Kind`, because the check after it
// expects that target to be empty.
template <typename Kind>
void expectBindsOnTheActiveUnit(const Kind& texture, void (TextureUnit::*bindDefault)() const)
{
    SCOPED_TRACE(QOROGLTokenName(texture.target()));
    EXPECT_TRUE(TextureState::IsTargetSupported(texture.target()));
    // Only the object of unit 3 is used below, while the active unit changes between 2 and 3.
    const TextureUnit& inactive = *TextureUnit::Unit(3);
    TextureState::SetActiveTextureUnit(2);
    inactive.bind(&texture);
    TextureState::SetActiveTextureUnit(3);
    // isBound also looks at the active unit: false on 3, whose object did the binding, and true on
    // 2.
    EXPECT_FALSE(texture.isBound());
    TextureState::SetActiveTextureUnit(2);
    EXPECT_TRUE(texture.isBound());
    (inactive.*bindDefault)();
    // Name 0 is OpenGL's default texture, so nothing of ours is bound any more.
    EXPECT_EQ(texture.getBoundID(), 0u);
    // The cast gives the null pointer a type, which selects the overload of bind for this kind.
    EXPECT_THROW(inactive.bind(static_cast<const Kind*>(nullptr)), InternalException);
}

TEST_F(TextureUnits, BindOnWhicheverUnitIsActive)
{
    constexpr Texture::InternalFormat kRGBA8 = Texture::INTERNAL_FORMAT_RGBA8;
    expectBindsOnTheActiveUnit(Texture1D(kRGBA8, 1, false), &TextureUnit::bind1DDefault);
    expectBindsOnTheActiveUnit(Texture2D(kRGBA8, 1, 1, false, nullptr), &TextureUnit::bind2DDefault);
    expectBindsOnTheActiveUnit(Texture3D(kRGBA8, 1, 1, 1, false), &TextureUnit::bind3DDefault);
    expectBindsOnTheActiveUnit(Texture2DArray(kRGBA8, 1, 1, 1, false), &TextureUnit::bind2DArrayDefault);
    expectBindsOnTheActiveUnit(TextureRECT(kRGBA8, 1, 1, nullptr), &TextureUnit::bindRECTDefault);
    // The helper leaves unit 2 active, and the binds through the object of unit 3 have not changed
    // that.
    EXPECT_EQ(TextureState::ActiveTextureUnit(), 2u);
    EXPECT_FALSE(TextureState::IsTargetSupported(GL_TEXTURE_CUBE_MAP));

    // The unit objects lie side by side, 256 of them. An index past the end is refused by the
    // class, while an absurd number for the active unit comes back as an OpenGL exception.
    EXPECT_EQ(TextureUnit::Unit(255), TextureUnit::Unit(0) + 255);
    EXPECT_THROW(TextureUnit::Unit(256), InternalException);
    EXPECT_THROW(TextureState::SetActiveTextureUnit(100000), ExceptionOGL);
}

TEST_F(TextureUnits, SwitchFixedFunctionTexturing)
{
    // Each row must name functions of one target, since the loop checks them against each other.
    const struct {
        GLenum target;
        void (TextureUnit::*enable)() const;
        void (TextureUnit::*disable)() const;
        bool (TextureUnit::*isEnabled)() const;
    } targets[] = {
        {GL_TEXTURE_1D, &TextureUnit::enable1D, &TextureUnit::disable1D, &TextureUnit::isEnabled1D},
        {GL_TEXTURE_2D, &TextureUnit::enable2D, &TextureUnit::disable2D, &TextureUnit::isEnabled2D},
        {GL_TEXTURE_3D, &TextureUnit::enable3D, &TextureUnit::disable3D, &TextureUnit::isEnabled3D},
        {GL_TEXTURE_RECTANGLE, &TextureUnit::enableRECT, &TextureUnit::disableRECT,
         &TextureUnit::isEnabledRECT},
    };
    const TextureUnit& unit = *TextureUnit::Unit(0);
    for (const auto& each : targets) {
        SCOPED_TRACE(QOROGLTokenName(each.target));
        (unit.*each.enable)();
        // Asks OpenGL itself first, which shows that isEnabled can be relied on for the check
        // after disable.
        EXPECT_TRUE(QOR_GL_CALL(IsEnabled, each.target));
        EXPECT_TRUE((unit.*each.isEnabled)());
        (unit.*each.disable)();
        EXPECT_FALSE((unit.*each.isEnabled)());
    }

    unit.setEnv(TextureUnit::ENV_COMBINE);
    GLint mode = 0;
    QOR_GL_CALL(GetTexEnviv, GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_COMBINE);
}

} // namespace
} // namespace QOR::Test
