/*
 * Covers the error checker, the link at the bottom of the chain that calls the driver, reads its
 * error and throws it as an ExceptionOGL with the caller's file and line. Between glBegin and
 * glEnd it holds the reading back until the glEnd. Functions beyond the library's own exports come
 * from the table of the current context, and a missing one is refused by name. Real contexts serve
 * for the behaviour of errors, and FakeDriver for the functions that no driver here offers.
 */
#include "qor/qor_ogl/extensionator/OpenGLErrorChecker.h"

#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/extensionator/wgl/ExtensionsWGL.h"
#include "support/ContextFixture.h"
#include "support/CountedNew.h"
#include "support/FakeDriver.h"
#include "support/Hooks.h"
#include "support/Sweep.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <gmock/gmock.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace QOR::Test {
namespace {

using namespace OGL;
using testing::ElementsAre;
using testing::HasSubstr;

/// Not a capability, a target, a primitive or a kind of shader.
constexpr GLenum kBadEnum = GL_NICEST;

/// The driver's function that an operation stands for.
template <class Result, class... Parameters>
auto functionOf(Result (OpenGLInterceptor::*)(const char*, unsigned int, Parameters...))
    -> Result(APIENTRY*)(Parameters...);

// Leaves out the file and line that each operation takes first and compares the rest, with the
// result, to the driver's pointer type. A difference in constness or width fails to compile.
template <auto Operation, class Function>
constexpr bool kStandsFor = std::is_same_v<decltype(functionOf(Operation)), Function>;

// Another form of these would lose data. No driver at hand has them, and the fake one follows the catalog.
static_assert(kStandsFor<&OpenGLInterceptor::cgmVDPAUIsSurfaceNV, PFNGLVDPAUISSURFACENVPROC>);
static_assert(kStandsFor<&OpenGLInterceptor::cgmColor3hvNV, PFNGLCOLOR3HVNVPROC>);
static_assert(kStandsFor<&OpenGLInterceptor::cgmVertexAttribs4hvNV, PFNGLVERTEXATTRIBS4HVNVPROC>);
static_assert(std::is_invocable_v<decltype(_wcgmQuerySwapGroupNV), HDC, GLuint*, GLuint*>);

class ErrorChecker : public ContextFixture {
protected:
    /// The error number and the line of the ExceptionOGL that the action throws.
    template <class Action>
    static std::pair<int, int> errorOf(Action action)
    {
        const auto error = thrownBy<ExceptionOGL>(action);
        return {static_cast<int>(error.errorNumber()), error.line()};
    }

    // Called directly, without the chain, so that a test can choose the file and line it passes.
    OpenGLErrorChecker checker;
};

TEST_F(ErrorChecker, ThrowsTheDriversErrorAtTheCallingStatement)
{
    // The throwing statement must stay on the very next line, or the expected line number is
    // wrong.
    const int line = __LINE__ + 1;
    const auto direct = thrownBy<ExceptionOGL>([] { QOR_GL_CALL(Enable, kBadEnum); });
    EXPECT_STREQ(direct.file(), __FILE__);
    EXPECT_EQ(direct.line(), line);
    EXPECT_EQ(direct.errorNumber(), GLenum{GL_INVALID_ENUM});
    EXPECT_STREQ(direct.message(), reinterpret_cast<const char*>(gluErrorString(GL_INVALID_ENUM)));

    // This function is called through the table, the one above directly. Both must report alike,
    // and a null file becomes "Undefined".
    const auto table = thrownBy<ExceptionOGL>([&] { checker.cgmCreateShader(nullptr, 5, kBadEnum); });
    EXPECT_STREQ(table.file(), "Undefined");
    EXPECT_EQ(table.line(), 5);
    EXPECT_EQ(table.errorNumber(), GLenum{GL_INVALID_ENUM});
}

TEST_F(ErrorChecker, ReportsAnErrorFromOutsideTheChainOnce)
{
    // A plain call leaves its error pending in the driver. The next checked call gets the blame
    // although it is valid itself, and reading the error clears it, so the call after that passes.
    glLineWidth(-1.0f);
    EXPECT_EQ(errorOf([&] { checker.cgmIsBuffer("", 1, 0); }), std::pair(GL_INVALID_VALUE, 1));
    EXPECT_NO_THROW(checker.cgmFlush("", 2));

    glLineWidth(-1.0f);
    // Asked for the error itself, the checker returns it instead of throwing it, and it is gone
    // for the second question.
    EXPECT_EQ(checker.cgmGetError("", 3), GLenum{GL_INVALID_VALUE});
    EXPECT_EQ(checker.cgmGetError("", 4), GLenum{GL_NO_ERROR});
}

TEST_F(ErrorChecker, ReadsNoErrorBetweenBeginAndEnd)
{
    // A glGetError in the bracket would itself be the error that glEnd reports.
    checker.cgmBegin("", 1, GL_POINTS);
    // One call goes through the table and one does not, since neither path may read the error
    // inside the bracket.
    checker.cgmSecondaryColor3f("", 2, 0.0f, 0.0f, 0.0f);
    checker.cgmVertex2i("", 3, 0, 0);
    EXPECT_NO_THROW(checker.cgmEnd("", 4));

    checker.cgmBegin("", 5, GL_POINTS);
    EXPECT_NO_THROW(checker.cgmEnable("", 6, GL_BLEND));
    EXPECT_EQ(errorOf([&] { checker.cgmEnd("", 7); }), std::pair(GL_INVALID_OPERATION, 7));

    // The glEnd that threw has closed the bracket. A refused mode opens one all the same.
    EXPECT_NO_THROW(checker.cgmBegin("", 8, kBadEnum));
    EXPECT_EQ(errorOf([&] { checker.cgmEnd("", 9); }), std::pair(GL_INVALID_ENUM, 9));
}

TEST_F(ErrorChecker, KeepsAnUnbalancedBeginOrEndFromTheDriver)
{
    const auto begin = [&] { checker.cgmBegin("", 1, GL_POINTS); };
    const auto end = [&] { checker.cgmEnd("", 2); };

    EXPECT_EQ(messageOf<ExceptionOGL>(end), "Unbalanced glEnd()!");
    // Error number 0 shows that the checker noticed this itself and did not get it from the
    // driver.
    EXPECT_EQ(errorOf(end), std::pair(0, 2));
    begin();
    EXPECT_EQ(messageOf<ExceptionOGL>(begin), "Unbalanced glBegin()!");
    EXPECT_EQ(errorOf(begin), std::pair(0, 1));
    // The refused second glBegin must leave the first bracket open, or this glEnd would be
    // unbalanced.
    EXPECT_NO_THROW(end());
}

TEST_F(ErrorChecker, NamesTheEntryPointThatItCannotCall)
{
    const auto expectRefusal = [](auto call, const char* message) {
        const auto error = thrownBy<InternalException>(call);
        EXPECT_STREQ(error.file(), "Scene.cpp");
        EXPECT_EQ(error.line(), 9);
        EXPECT_THAT(error.message(), HasSubstr(message));
    };
    const auto createProgram = [&] { checker.cgmCreateProgram("Scene.cpp", 9); };
    const HDC dc = wglGetCurrentDC();
    // Kept so that the fixture's own context can be made current again at the end.
    const HGLRC registered = wglGetCurrentContext();

    // The context is known here but lacks the function. The message gives the published name,
    // glSyncTextureINTEL, not that of the operation.
    expectRefusal([&] { checker.cgmncTextureINTEL("Scene.cpp", 9, 1); },
                  "glSyncTextureINTEL: the current context");

    // Made with WGL directly, so the library does not know this context and has no functions for
    // it, although it is current.
    const HGLRC foreign = wglCreateContext(dc);
    ASSERT_TRUE(wglMakeCurrent(dc, foreign));
    expectRefusal(createProgram, "glCreateProgram: the current context");

    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    expectRefusal(createProgram, "glCreateProgram: no context is current");

    wglDeleteContext(foreign);
    wglMakeCurrent(dc, registered);
}

TEST_F(ErrorChecker, AsksForTheContextOnEachTableCallAndAllocatesNothing)
{
    const auto calls = [&] {
        checker.cgmIsTexture("", 1, 0);
        checker.cgmIsBuffer("", 2, 0);
        checker.cgmIsBuffer("", 3, 0);
    };
    // Measured before the two recorders below exist, since they would add allocations of their
    // own.
    EXPECT_EQ(allocationsOf(calls), 0u);

    WGLPassThrough wgl;
    Hooks hooks;
    calls();
    // Three calls but two questions: glIsTexture is exported by the library and needs no table,
    // while each glIsBuffer asks anew. Remembering the context between calls would break when the
    // host switches it.
    EXPECT_THAT(wgl.names(), ElementsAre("GetCurrentContext", "GetCurrentContext"));
    EXPECT_TRUE(hooks.allocations().empty());
}

TEST_F(ErrorChecker, TakesEveryTableOperationToItsOwnSlotWithItsArgumentsAndResult)
{
    FakeDriver driver;
    driver.answer = Sweep::kAnswer;
    unsigned int slot = 0;

    // The sweep reports after each operation. The counter moves along with it, so the operations
    // must come in the order of the slots.
    Sweep(checker, [&](Call made) {
        EXPECT_EQ(FunctionTable::Name(static_cast<Slot>(slot++)), made.name);
        // The operation takes a double where the entry point takes a float, so the expected
        // argument is narrowed before the comparison.
        if (made.name == "glClearDepthfOES")
            made.arguments = {toWord(static_cast<float>(fromWord<double>(made.arguments[0])))};
        // Taking the list leaves it empty, so the next operation is again judged by exactly one
        // call.
        const std::vector<Call> received = std::exchange(driver.calls, {});
        ASSERT_EQ(received.size(), 1u) << made.name;
        EXPECT_EQ(received[0].name, made.name);
        EXPECT_EQ(received[0].arguments, made.arguments) << made.name;
    }).callTableOperations();

    // One more than the last slot number, 2086, so no slot was left out.
    EXPECT_EQ(slot, 2087u);
}

TEST_F(ErrorChecker, TakesReadOnlyDataThroughPointersToConst)
{
    // The arrays in this test are const, so it compiles only while the operations take pointers to
    // const. Reading the values back shows that the pointer arrived intact.
    static const GLfloat attenuation[] = {1, 0.5f, 0.25f};
    QOR_GL_CALL(PointParameterfv, GL_POINT_DISTANCE_ATTENUATION, attenuation);
    GLfloat read[3] = {};
    QOR_GL_CALL(GetFloatv, GL_POINT_DISTANCE_ATTENUATION, read);
    EXPECT_THAT(read, ElementsAre(1, 0.5f, 0.25f));

    static const GLfloat colours[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    QOR_GL_CALL(SecondaryColorPointer, 3, GL_FLOAT, 0, colours);
    void* pointer = nullptr;
    QOR_GL_CALL(GetPointerv, GL_SECONDARY_COLOR_ARRAY_POINTER, &pointer);
    EXPECT_EQ(pointer, colours);

    // One triangle and then two, if the driver reads both counts and both lists of indices.
    static const GLubyte one[] = {0, 1, 2};
    static const GLubyte two[] = {0, 1, 2, 2, 1, 0};
    // Three indices make one triangle and six make two, hence the three primitives expected.
    // Reading only the first count would give another sum.
    static const GLsizei counts[] = {3, 6};
    static const void* const indices[] = {one, two};
    GLuint query = 0;
    QOR_GL_CALL(GenQueries, 1, &query);
    QOR_GL_CALL(BeginQuery, GL_PRIMITIVES_GENERATED, query);
    QOR_GL_CALL(MultiDrawElements, GL_TRIANGLES, counts, GL_UNSIGNED_BYTE, indices, 2);
    QOR_GL_CALL(EndQuery, GL_PRIMITIVES_GENERATED);
    GLuint primitives = 0;
    QOR_GL_CALL(GetQueryObjectuiv, query, GL_QUERY_RESULT, &primitives);
    QOR_GL_CALL(DeleteQueries, 1, &query);
    EXPECT_EQ(primitives, 3u);

    // No driver at hand has these.
    static const GLushort shorts[] = {0, 1};
    static const GLuint ints[] = {0, 1};
    FakeDriver driver;
    QOR_GL_CALL(TextureRangeAPPLE, GL_TEXTURE_RECTANGLE, sizeof(two), two);
    QOR_GL_CALL(MatrixIndexPointerARB, 1, GL_UNSIGNED_BYTE, 0, one);
    QOR_GL_CALL(MatrixIndexubvARB, 3, one);
    QOR_GL_CALL(MatrixIndexusvARB, 2, shorts);
    QOR_GL_CALL(MatrixIndexuivARB, 2, ints);
    std::vector<Word> received;
    for (const Call& call : driver.calls)
        received.push_back(call.arguments.back());
    // The data pointer is the last argument of each of these five calls.
    EXPECT_THAT(received, ElementsAre(toWord(two), toWord(one), toWord(one), toWord(shorts), toWord(ints)));
}

TEST_F(ErrorChecker, PassesTransformFeedbackVaryingsAsTheDriverTakesThem)
{
    const char* const varyings[] = {"total"};
    const char* source =
        "#version 130\nout float total; void main() { total = 1.0; gl_Position = vec4(0.0); }";
    const GLuint shader = QOR_GL_CALL(CreateShader, GL_VERTEX_SHADER);
    const GLuint program = QOR_GL_CALL(CreateProgram);
    QOR_GL_CALL(ShaderSource, shader, 1, &source, nullptr);
    QOR_GL_CALL(CompileShader, shader);
    QOR_GL_CALL(AttachShader, program, shader);
    // Has to come before the link, as the driver takes up the list of varyings only then. The
    // query afterwards can name "total" only if the driver read the strings.
    QOR_GL_CALL(TransformFeedbackVaryings, program, 1, varyings, GL_INTERLEAVED_ATTRIBS);
    QOR_GL_CALL(LinkProgram, program);

    char name[16] = "";
    GLsizei size = 0;
    GLenum type = GL_NONE;
    QOR_GL_CALL(GetTransformFeedbackVarying, program, 0, sizeof(name), nullptr, &size, &type, name);
    EXPECT_STREQ(name, "total");
    EXPECT_EQ(type, GLenum{GL_FLOAT});
}

} // namespace
} // namespace QOR::Test
