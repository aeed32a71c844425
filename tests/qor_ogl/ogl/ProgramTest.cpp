/*
 * Exercises a shader program from loading and attaching its stages through linking, enabling,
 * drawing and detaching. Half of the work is done against the real driver, with results read back
 * as pixels, names or log text. The rest uses a PassThrough to count, fail or fake OpenGL calls
 * and Hooks to make allocations fail, so that error paths can be checked for leftover shaders and
 * programs. Linking is the turning point: enabling a program or asking about its active uniforms
 * is refused until it has succeeded.
 */
#include "qor/qor_ogl/ogl/ProgramOGL.h"

#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/ogl/Framebuffer.h"
#include "qor/qor_ogl/ogl/ScopedContextWrapper.h"
#include "qor/qor_ogl/ogl/Texture2D.h"
#include "qor/qor_ogl/ogl/internal/ProgramImplCore.h"
#include "support/ContextFixture.h"
#include "support/Hooks.h"
#include "support/PassThrough.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

#include <new>
#include <string>

namespace QOR::Test {
namespace {

using OGL::FragmentShader;
using OGL::VertexShader;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const char* gVertexSource = "attribute vec4 corner; void main() { gl_Position = corner; }";
// Both elements take part in the sum, so the linker has to keep the whole array active and report
// it with size 2.
const char* gFragmentSource =
    "uniform vec4 colours[2]; void main() { gl_FragColor = colours[0] + colours[1]; }";

class Program : public ContextFixture {
protected:
    // The null lengths mark each source string as null-terminated.
    void loadBothStages()
    {
        program.loadVertexShader(1, &gVertexSource, nullptr);
        program.loadFragmentShader(1, &gFragmentSource, nullptr);
    }

    // As a member of the derived class it is built after the fixture's context and destroyed
    // before it.
    OGL::Program program;
};

TEST_F(Program, DrawsWithItsShadersAttributesAndUniforms)
{
    loadBothStages();
    // A location takes effect at the next link, so it is set before that. It must be 0 here
    // because Rectf emits plain vertices, which reach a generic attribute through location 0.
    program.setAttributeLocation(0, "corner");
    program.link(true);
    EXPECT_TRUE(program.validate());
    EXPECT_FALSE(program.isEnabled());
    program.enable();
    EXPECT_TRUE(program.isEnabled());

    // The shader adds the two colours to (1, 0, 0.2, 1). In eight bits 0.2 becomes 0.2 * 255 = 51,
    // hence the expected pixel 255, 0, 51, 255.
    float colours[] = {1, 0, 0, 0, 0, 0, 0.2f, 1};
    program.setUniform4("colours", 2, colours);
    OGL::Texture2D target(OGL::Texture::INTERNAL_FORMAT_RGBA8, 1, 1, false, nullptr);
    OGL::Framebuffer framebuffer;
    framebuffer.bind();
    framebuffer.attach(&target, 0, 0);
    QOR_GL_CALL(Viewport, 0, 0, 1, 1);
    // The vertex shader passes corners on untransformed, so -1 to 1 covers the whole one-pixel
    // viewport.
    QOR_GL_CALL(Rectf, -1, -1, 1, 1);
    GLubyte pixel[4] = {};
    QOR_GL_CALL(ReadPixels, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_THAT(pixel, ElementsAre(255, 0, 51, 255));

    program.disable();
    EXPECT_FALSE(program.isEnabled());
}

TEST_F(Program, DescribesItsAttributesAndUniforms)
{
    loadBothStages();
    program.setAttributeLocation(5, "corner");
    program.link(true);
    EXPECT_EQ(program.getAttributeLocation("corner"), 5);
    EXPECT_EQ(program.getAttributeLocation("absent"), -1);
    EXPECT_EQ(program.getUniformLocation("absent"), -1);
    // An array counts as one uniform, whatever its size.
    EXPECT_EQ(program.getActiveUniformCount(), 1u);

    // Ten characters and the terminator make 11, which is also what the maximum name length must
    // report, since OpenGL includes the terminator in it.
    char name[sizeof "colours[0]"] = {};
    int size = 0;
    unsigned int type = 0;
    EXPECT_EQ(program.getMaxUniformStringLength(), int{sizeof name});
    program.getActiveUniform(0, sizeof name, &size, &type, name);
    EXPECT_STREQ(name, "colours[0]");
    EXPECT_EQ(size, 2);
    EXPECT_EQ(type, GLenum{GL_FLOAT_VEC4});
}

TEST_F(Program, LinkErrorCarriesTheDriversLogAndBarsUse)
{
    // The function is declared but has no body, so the error belongs to linking.
    const char* source = "void undefined(); void main() { undefined(); }";
    program.loadFragmentShader(1, &source, nullptr);
    program.link(false);
    EXPECT_FALSE(program.isLinked());
    EXPECT_FALSE(program.validate());

    const std::string message = messageOf([&] { program.link(true); });
    std::string log(program.getInfoLogLength(), '\0');
    program.getInfoLog(static_cast<int>(log.size()), log.data());
    // The reported length includes the terminator, which has to go before the text is compared
    // with the message.
    log.pop_back();
    EXPECT_THAT(log, HasSubstr("undefined"));
    EXPECT_EQ(message, "Program Link Error: \n" + log);
    EXPECT_THROW(program.getInfoLog(1, nullptr), InternalException);

    EXPECT_EQ(messageOf([&] { program.enable(); }), "Program must be linked before being enabled");
    const std::string unlinked = "Program must be linked to get active uniform count";
    EXPECT_EQ(messageOf([&] { program.getActiveUniformCount(); }), unlinked);
    EXPECT_EQ(messageOf([&] { program.getMaxUniformStringLength(); }), unlinked);
    // The link check comes before any look at the arguments, so the null pointers do not change
    // the message.
    EXPECT_EQ(messageOf([&] { program.getActiveUniform(0, 0, nullptr, nullptr, nullptr); }), unlinked);
}

TEST_F(Program, LinkReportFollowsStatusAndLog)
{
    // Replaces the status and log that link(true) consults, so that its report can be tried with
    // texts no driver would give on demand.
    struct Scripted : OGL::ProgramImplCore {
        bool isLinked() const override { return linked; }
        // The extra one stands for the terminator, as in OpenGL, so an empty log has length 1.
        int getInfoLogLength() const override { return static_cast<int>(log.size()) + 1; }
        // std::string::copy adds no terminator and stops at bufferSize - 1, leaving the last byte
        // as the caller set it.
        void getInfoLog(int bufferSize, char* buffer) override { log.copy(buffer, bufferSize - 1); }

        bool linked = false;
        std::string log;
    };
    // A successful link still throws if the log holds "run in software" in lower case; "Run in
    // Software" does not match. A failed link is reported as a plain error even with that text,
    // and an empty log gets a message of its own.
    const struct {
        bool linked;
        const char* log;
        const char* message;
    } cases[] = {
        {true, "", "(nothing thrown)"},
        {true, "Run in Software", "(nothing thrown)"},
        {true, "will run in software", "Program Link Error(Falling to Software): \nwill run in software"},
        {false, "run in software", "Program Link Error: \nrun in software"},
        {false, "x", "Program Link Error: \nx"},
        {false, "", "Unknown Program Link Error\n"},
    };
    Scripted scripted;
    for (const auto& c : cases) {
        scripted.linked = c.linked;
        scripted.log = c.log;
        EXPECT_EQ(messageOf([&] { scripted.link(true); }), c.message);
    }
}

TEST_F(Program, AttachesOnlyLoadedShadersAndDetachesOnlyAttachedOnes)
{
    VertexShader vertex;
    FragmentShader fragment;
    EXPECT_EQ(messageOf([&] { program.attach(&vertex); }), "Vertex shader must be loaded before attaching");
    EXPECT_EQ(messageOf([&] { program.attach(&fragment); }),
              "Fragment shader must be loaded before attaching");

    vertex.load(gVertexSource);
    fragment.load("does not compile");
    program.attach(&vertex);
    program.attach(&fragment);
    // Compiling after attaching is fine, because the program refers to the shader object and looks
    // at its state when it links.
    vertex.compile(true);
    program.link(false);
    EXPECT_FALSE(program.isLinked());

    // Attaching asked only for loaded source, so the broken shader got in and spoiled the link.
    // With it gone, the vertex stage links alone.
    program.detach(&fragment);
    program.link(true);
    program.detach(&vertex);
    EXPECT_THROW(program.detach(&vertex), OGL::ExceptionOGL);
}

TEST_F(Program, RefusesANullOrHollowShader)
{
    VertexShader* const null = nullptr;
    EXPECT_EQ(messageOf([&] { program.attach(null); }), "Enforce shader != NULL");
    EXPECT_EQ(messageOf([&] { program.detach(null); }), "Enforce shader != NULL");

    Hooks hooks;
    // The next allocation fails, which the constructor survives; the shader then has no
    // implementation inside, and attach() is where this shows.
    hooks.failAfter(0);
    FragmentShader hollow;
    EXPECT_EQ(messageOf([&] { program.attach(&hollow); }), "Enforce coreShader != NULL");
}

TEST_F(Program, DetachesOneStageOrAllInPassesOf64)
{
    PassThrough driver;
    const auto passesAndDetached = [&](void (OGL::Program::*detachAll)()) {
        driver.calls.clear();
        (program.*detachAll)();
        return std::pair(driver.count("glGetAttachedShaders"), driver.count("glDetachShader"));
    };
    loadBothStages();
    // A second vertex shader makes the stages uneven: one fragment shader goes first, then the two
    // vertex shaders that had to survive that.
    program.loadVertexShader(1, &gVertexSource, nullptr);
    EXPECT_EQ(passesAndDetached(&OGL::Program::detachAllFragmentShaders), std::pair(4, 1));
    EXPECT_EQ(passesAndDetached(&OGL::Program::detachAllVertexShaders), std::pair(2, 2));

    // 33 rounds attach 66 shaders, two more than one pass of 64 can fetch. All 66 must be
    // detached.
    for (int i = 0; i < 33; ++i)
        loadBothStages();
    EXPECT_EQ(passesAndDetached(&OGL::Program::detachAllShaders), std::pair(3, 66));
}

TEST_F(Program, LoadingAShaderDeletesItWhicheverStepFails)
{
    Hooks hooks;
    PassThrough driver;
    const auto load = [&] { program.loadVertexShader(1, &gVertexSource, nullptr); };
    load();
    // Deleting right after attaching merely marks the shader; OpenGL keeps it until it is
    // detached, so nobody else has to own it.
    EXPECT_THAT(driver.names(), ElementsAre("glCreateShader", "glShaderSource", "glCompileShader",
                                            "glGetShaderiv", "glAttachShader", "glDeleteShader"));

    for (const char* step : {"glShaderSource", "glCompileShader", "glGetShaderiv", "glAttachShader"}) {
        driver.failOnce(step);
        EXPECT_THROW(load(), OGL::ExceptionOGL) << step;
        // The delete has to be the last call even when an earlier step throws, or the shader
        // object would leak.
        EXPECT_EQ(driver.calls.back().name, "glDeleteShader") << step;
    }

    hooks.failAfter(0);
    EXPECT_THROW(load(), std::bad_alloc);
    // One allocation is let through and the second fails, so the shader exists but lacks its
    // implementation, giving an enforcement message instead of bad_alloc.
    hooks.failAfter(1);
    EXPECT_EQ(messageOf(load), "Enforce actualShader_ != NULL");
}

TEST_F(Program, FailedConstructionLeavesNothing)
{
    const auto construct = [] { const OGL::Program another; };
    Hooks hooks;
    PassThrough driver;
    hooks.failAfter(0);
    EXPECT_EQ(messageOf(construct), "Enforce actualProgram_ != NULL");
    EXPECT_THAT(driver.names(), IsEmpty());

    // With every call answered by 0, creation yields no program. The constructor must throw
    // without deleting a name it never got.
    driver.answers = [](const Call&) { return 0; };
    EXPECT_EQ(messageOf(construct), "programID_ != 0");
    EXPECT_THAT(driver.names(), ElementsAre("glCreateProgram"));
}

TEST_F(Program, NeedsAContextWithOpenGL2)
{
    EXPECT_TRUE(OGL::Program::isSupported());
    // Set up before the release so that the context is back when the fixture's program is
    // destroyed.
    const OGL::ScopedContextWrapper restore;
    OGL::releaseOGLContext();
    EXPECT_FALSE(OGL::Program::isSupported());
    EXPECT_EQ(messageOf([] { const OGL::Program another; }),
              "Neither OpenGL core Program nor Program ARB extensions supported");
}

TEST_F(Program, DestructionDropsAnOpenGLError)
{
    PassThrough driver;
    driver.failOnce("glDeleteProgram");
    {
        const OGL::Program another;
    }
    EXPECT_THAT(driver.names(), ElementsAre("glCreateProgram", "glDeleteProgram"));
}

} // namespace
} // namespace QOR::Test
