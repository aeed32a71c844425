/*
 * Compares a state object that is filled without asking the driver for each value with the state
 * of a real context. One test holds its defaults against a fresh context, the other changes the
 * context and looks at what CurrentState() picks up.
 */
#include "qor_ogl/ogl/ObjectSupport.h"

namespace QOR::Test {
namespace {

using namespace OGL;

using StateObjects = ContextFixture;

float4 vectorState(GLenum name)
{
    // Zeroed because a query may fill fewer than four values, as the current index does.
    float values[4] = {};
    QOR_GL_CALL(GetFloatv, name, values);
    return {values[0], values[1], values[2], values[3]};
}

TEST_F(StateObjects, TheDefaultsAreThoseOfAFreshContext)
{
    const StateObject_2_0 state;
    ASSERT_EQ(state.maxTextureCoords(), stateOf(GL_MAX_TEXTURE_COORDS));
    // The highest valid unit is checked against the active one, since in a fresh context all units
    // hold the same coordinates. One higher is refused.
    const std::size_t lastSet = state.maxTextureCoords() - 1;
    EXPECT_EQ(state.currentColor(), vectorState(GL_CURRENT_COLOR));
    EXPECT_EQ(state.currentSecondaryColor(), vectorState(GL_CURRENT_SECONDARY_COLOR));
    EXPECT_EQ(state.currentIndex(), vectorState(GL_CURRENT_INDEX).x);
    EXPECT_EQ(state.currentTextureCoords(lastSet), vectorState(GL_CURRENT_TEXTURE_COORDS));
    EXPECT_EQ(state.currentRasterPosition(), vectorState(GL_CURRENT_RASTER_POSITION));
    EXPECT_EQ(state.currentRasterColor(), vectorState(GL_CURRENT_RASTER_COLOR));
    EXPECT_EQ(state.currentRasterTextureCoords(lastSet), vectorState(GL_CURRENT_RASTER_TEXTURE_COORDS));
    EXPECT_REFUSED(state.currentTextureCoords(lastSet + 1), "iTexture < maxTextureCoords()");
    EXPECT_REFUSED(state.currentRasterTextureCoords(lastSet + 1), "iTexture < maxTextureCoords()");
}

TEST_F(StateObjects, TheCurrentStateHasTheColourAndNothingElse)
{
    StateObject_2_0 state;
    QOR_GL_CALL(Color4f, 0.5f, 0.25f, 0, 0.75f);
    // Differs from the default (0, 0, 1), so the last check can tell that the normal was not taken
    // over.
    QOR_GL_CALL(Normal3f, 1, 0, 0);
    state = StateObject_2_0::CurrentState();
    EXPECT_EQ(state.currentColor(), float4(0.5f, 0.25f, 0, 0.75f));
    EXPECT_EQ(state.currentNormal(), float3(0, 0, 1));
}

} // namespace
} // namespace QOR::Test
