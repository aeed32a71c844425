/*
 * Follows a single shader through construction, loading, compiling and destruction. Real sources
 * show what the driver accepts and which log it returns, while PassThrough and Hooks stand in for
 * a driver or an allocation that fails. Loading replaces the source and does not compile it, so
 * tests call compile() separately and choose by its argument whether a failure throws.
 */
#include "qor/qor_ogl/ogl/Shader.h"

#include "support/ContextFixture.h"
#include "support/Hooks.h"
#include "support/PassThrough.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

#include <string>

namespace QOR::Test {
namespace {

using OGL::FragmentShader;
using OGL::VertexShader;
using testing::ElementsAre;
using testing::HasSubstr;

using Shader = ContextFixture;

TEST_F(Shader, CompilesForItsOwnStage)
{
    VertexShader vertex;
    vertex.load("void main() { gl_Position = gl_Vertex; }");
    EXPECT_FALSE(vertex.isCompiled());
    vertex.compile(true);
    EXPECT_TRUE(vertex.isCompiled());

    FragmentShader fragment;
    fragment.load("void main() { discard; }");
    fragment.compile(false);
    EXPECT_TRUE(fragment.isCompiled());
}

TEST_F(Shader, IsLoadedFromOneCharacterOn)
{
    FragmentShader shader;
    EXPECT_FALSE(shader.isLoaded());
    shader.load(" ");
    EXPECT_TRUE(shader.isLoaded());
    // Loading an empty source succeeds but undoes the loaded state, since the state goes by source
    // length; a single blank is enough to set it.
    shader.load("");
    EXPECT_FALSE(shader.isLoaded());
}

TEST_F(Shader, JoinsStringsByTheirLengths)
{
    const char* strings[] = {"void main() {not this", "}"};
    // The first 13 characters are "void main() {", which cuts off "not this"; -1 takes the second
    // string up to its terminator. Joined they give an empty main.
    int lengths[] = {13, -1};
    FragmentShader shader;
    shader.load(2, strings, lengths);
    shader.compile(true);

    // Without lengths both strings are used whole, so "not this" ends up in the body and breaks
    // it.
    shader.load(2, strings, nullptr);
    shader.compile(false);
    EXPECT_FALSE(shader.isCompiled());
}

TEST_F(Shader, CompileErrorCarriesTheDriversLog)
{
    FragmentShader shader;
    shader.load("void main() { gl_FragColor = undeclared; }");
    const std::string message = messageOf([&] { shader.compile(true); });

    std::string log(shader.getInfoLogLength(), '\0');
    shader.getInfoLog(static_cast<int>(log.size()), log.data());
    log.pop_back();
    EXPECT_THAT(log, HasSubstr("undeclared"));
    EXPECT_EQ(message, "Program Compile Error: \n" + log);
    EXPECT_THROW(shader.getInfoLog(1, nullptr), InternalException);

    PassThrough driver;
    // The faked queries write no status and no log length, which must read as a failure without a
    // log.
    driver.answers = [](const Call&) { return 0; };
    EXPECT_EQ(messageOf([&] { shader.compile(true); }), "Unknown Compile Error.");
    EXPECT_THAT(driver.names(), ElementsAre("glCompileShader", "glGetShaderiv", "glGetShaderiv"));
}

TEST_F(Shader, FailedConstructionLeavesNothing)
{
    const Hooks hooks;
    PassThrough driver;
    driver.answers = [](const Call&) { return 0; };
    EXPECT_EQ(messageOf([] { VertexShader shader; }), "shaderID_ != 0");
    EXPECT_EQ(messageOf([] { OGL::Shader shader(static_cast<OGL::Shader::ShaderType>(2)); }),
              "Type enums are not all properly translated.");
    // One creation call for two attempts: the unknown type is refused before OpenGL is asked for a
    // shader.
    EXPECT_THAT(driver.names(), ElementsAre("glCreateShader"));
}

TEST_F(Shader, NeedsAContextWithOpenGL2)
{
    EXPECT_TRUE(OGL::Shader::IsSupported());
    OGL::releaseOGLContext();
    EXPECT_FALSE(OGL::Shader::IsSupported());
    EXPECT_EQ(messageOf([] { VertexShader shader; }), "Shader not supported by core OpenGL or ARB");
}

TEST_F(Shader, WithoutMemoryRefusesEveryUse)
{
    Hooks hooks;
    // The constructor swallows the failed allocation, and the first use reports it.
    hooks.failAfter(0);
    VertexShader shader;
    EXPECT_EQ(messageOf([&] { shader.load("void main() {}"); }), "Enforce actualShader_ != NULL");
}

TEST_F(Shader, DestructionDropsAnOpenGLError)
{
    PassThrough driver;
    driver.failOnce("glDeleteShader");
    {
        const VertexShader shader;
    }
    EXPECT_THAT(driver.names(), ElementsAre("glCreateShader", "glDeleteShader"));
}

} // namespace
} // namespace QOR::Test
