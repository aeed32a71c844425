/*
 * Runs each uniform setter in four forms, by location or by name and checked or unsafe, against a
 * real program. The table kSetters describes each setter, forEachForm builds a fresh program for
 * each form, and the tests pass in the check to perform. A PassThrough records the calls that
 * reach OpenGL, and stepsOf turns them into letters to compare with the table. It has to be
 * created after the program is built, or the calls made for building would be counted too.
 */
#include "qor/qor_ogl/ogl/ProgramOGL.h"

#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/ogl/internal/ProgramImplCore.h"
#include "support/ContextFixture.h"
#include "support/PassThrough.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace QOR::Test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What a form of a setter does, a letter for each step: E asks whether the program is enabled, L looks
/// up the location, U sets the uniform, and u does so unless the location is -1.
struct Steps {
    std::string byLocation, byName, unsafeByLocation, unsafeByName;
};

// By name, the enabled check comes both before the lookup and again before the value is set.
const Steps kValue{"EU", "ELEU", "u", "Lu"};
// Here the lookup comes first, so a program that is not enabled is noticed only after it.
const Steps kMatrix{"EU", "LEU", "u", "Lu"};
// The unsafe form by name calls OpenGL even for -1, while the one by location skips the call.
const Steps kIntArray{"EU", "ELU", "u", "LU"};
// Neither unsafe form looks at the location, and OpenGL silently ignores a value set at -1.
const Steps kFloatArray{"EU", "ELU", "U", "LU"};

using Key = std::variant<int, const char*>;
using Target = std::variant<OGL::Program*, OGL::ProgramImpl*>;

/// A setter in its four forms, tried on an array `u` of one or two elements.
struct Setter {
    // The call as written in the table, for the trace of a failure.
    std::string text;
    std::function<void(Target, Key, bool unsafe)> call;
    Steps steps;
    // The type of the elements of `u` in the shader that build() writes.
    std::string glslType;
    GLenum announcedType; ///< What assertActiveUniformType is told; 0 if it is not called.
    unsigned int elements;
    // The values of the elements that were set, one after another, with matrices by column.
    std::vector<float> expected;
};

// Expands to two initialisers, the text and the function, which fill the first two members of
// Setter. The outer lambda captures nothing, so the arguments must be literals or globals.
// std::visit compiles the call for each pairing of target and key, so a setter has to exist on
// both classes and take both an int and a name.
#define CALL(setter, ...)                                                                                    \
    std::string(#setter "(" #__VA_ARGS__ ")"), [](Target target, Key key, bool unsafe) {                     \
        const auto call = [unsafe](auto* p, auto k) {                                                        \
            unsafe ? p->setter##_Unsafe(k, __VA_ARGS__) : p->setter(k, __VA_ARGS__);                         \
        };                                                                                                   \
        std::visit(call, target, key);                                                                       \
    }

// Not 1, to show that any byte other than zero counts as true.
constexpr unsigned char kOn = 7;
constexpr unsigned char kOff = 0;
int gInts[] = {1, 2, 3, 4, 5, 6, 7, 8};
float gFloats[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

// Pointers to const select setters of their own; without them such a call would set a bvec2.
const int kConstInts[] = {1, 2, 3, 4, 5, 6, 7, 8};
const float kConstFloats[] = {1, 2, 3, 4, 5, 6, 7, 8};

// The first `count` values, which serve the integer setters too, since gInts starts with the same
// numbers. gFloats is filled before the program runs any code, so it is ready when kSetters is
// initialised.
std::vector<float> upTo(int count)
{
    return {gFloats, gFloats + count};
}

// A new setter needs only a row here. With GL_TRUE the values 1, 2, 3, 4 are read as rows, so mat2
// comes back by column as 1, 3, 2, 4.
const Setter kSetters[] = {
    {CALL(setUniform, true), kValue, "bool", GL_BOOL, 1, {1}},
    {CALL(setUniform, false, true), kValue, "bvec2", GL_BOOL_VEC2, 1, {0, 1}},
    {CALL(setUniform, true, true, false), kValue, "bvec3", GL_BOOL_VEC3, 1, {1, 1, 0}},
    {CALL(setUniform, true, false, true, false), kValue, "bvec4", GL_BOOL_VEC4, 1, {1, 0, 1, 0}},
    {CALL(setUniform, kOn), kValue, "bool", GL_BOOL, 1, {1}},
    {CALL(setUniform, kOff, kOn), kValue, "bvec2", GL_BOOL_VEC2, 1, {0, 1}},
    {CALL(setUniform, kOn, kOn, kOff), kValue, "bvec3", GL_BOOL_VEC3, 1, {1, 1, 0}},
    {CALL(setUniform, kOn, kOff, kOn, kOff), kValue, "bvec4", GL_BOOL_VEC4, 1, {1, 0, 1, 0}},
    {CALL(setUniform, -1), kValue, "int", GL_INT, 1, {-1}},
    {CALL(setUniform, 1, 2), kValue, "ivec2", GL_INT_VEC2, 1, upTo(2)},
    {CALL(setUniform, 1, 2, 3), kValue, "ivec3", GL_INT_VEC3, 1, upTo(3)},
    {CALL(setUniform, 1, 2, 3, 4), kValue, "ivec4", GL_INT_VEC4, 1, upTo(4)},
    {CALL(setUniform, 0.5f), kValue, "float", GL_FLOAT, 1, {0.5f}},
    {CALL(setUniform, 1.f, 2.f), kValue, "vec2", GL_FLOAT_VEC2, 1, upTo(2)},
    {CALL(setUniform, 1.f, 2.f, 3.f), kValue, "vec3", GL_FLOAT_VEC3, 1, upTo(3)},
    {CALL(setUniform, 1.f, 2.f, 3.f, 4.f), kValue, "vec4", GL_FLOAT_VEC4, 1, upTo(4)},
    {CALL(setUniformSampler1D, 1), kValue, "sampler1D", GL_SAMPLER_1D, 1, {1}},
    {CALL(setUniformSampler2D, 2), kValue, "sampler2D", GL_SAMPLER_2D, 1, {2}},
    {CALL(setUniformSampler3D, 3), kValue, "sampler3D", GL_SAMPLER_3D, 1, {3}},
    {CALL(setUniformSampler2DRECT, 4), kValue, "sampler2DRect", GL_SAMPLER_2D_RECT, 1, {4}},
    {CALL(setUniformMatrix2, gFloats, GL_TRUE), kMatrix, "mat2", GL_FLOAT_MAT2, 1, {1, 3, 2, 4}},
    {CALL(setUniformMatrix3, gFloats, GL_FALSE), kMatrix, "mat3", GL_FLOAT_MAT3, 1, upTo(9)},
    {CALL(setUniformMatrix4, gFloats, GL_FALSE), kMatrix, "mat4", GL_FLOAT_MAT4, 1, upTo(16)},
    {CALL(setUniformMatrices2, 2, gFloats, GL_TRUE),
     kMatrix,
     "mat2",
     GL_FLOAT_MAT2,
     2,
     {1, 3, 2, 4, 5, 7, 6, 8}},
    {CALL(setUniformMatrices3, 2, gFloats, GL_FALSE), kMatrix, "mat3", GL_FLOAT_MAT3, 2, upTo(18)},
    {CALL(setUniformMatrices4, 2, gFloats, GL_FALSE), kMatrix, "mat4", GL_FLOAT_MAT4, 2, upTo(32)},
    {CALL(setUniform, 2, gInts), kIntArray, "int", 0, 2, upTo(2)},
    {CALL(setUniform2, 2, gInts), kIntArray, "ivec2", 0, 2, upTo(4)},
    {CALL(setUniform3, 2, gInts), kIntArray, "ivec3", 0, 2, upTo(6)},
    {CALL(setUniform4, 2, gInts), kIntArray, "ivec4", 0, 2, upTo(8)},
    {CALL(setUniform, 2, gFloats), kFloatArray, "float", 0, 2, upTo(2)},
    {CALL(setUniform2, 2, gFloats), kFloatArray, "vec2", 0, 2, upTo(4)},
    {CALL(setUniform3, 2, gFloats), kFloatArray, "vec3", 0, 2, upTo(6)},
    {CALL(setUniform4, 2, gFloats), kFloatArray, "vec4", 0, 2, upTo(8)},
    {CALL(setUniform, 2, kConstInts), kIntArray, "int", 0, 2, upTo(2)},
    {CALL(setUniform2, 2, kConstInts), kIntArray, "ivec2", 0, 2, upTo(4)},
    {CALL(setUniform3, 2, kConstInts), kIntArray, "ivec3", 0, 2, upTo(6)},
    {CALL(setUniform4, 2, kConstInts), kIntArray, "ivec4", 0, 2, upTo(8)},
    {CALL(setUniform, 2, kConstFloats), kFloatArray, "float", 0, 2, upTo(2)},
    {CALL(setUniform2, 2, kConstFloats), kFloatArray, "vec2", 0, 2, upTo(4)},
    {CALL(setUniform3, 2, kConstFloats), kFloatArray, "vec3", 0, 2, upTo(6)},
    {CALL(setUniform4, 2, kConstFloats), kFloatArray, "vec4", 0, 2, upTo(8)},
};

/// One of the 168 setters.
struct Form {
    // Refers to an element of kSetters, which outlives every Form.
    const Setter& setter;
    bool byName;
    bool unsafe;
    std::string steps;

    void call(Target target, const char* name, int location) const
    {
        setter.call(target, byName ? Key(name) : Key(location), unsafe);
    }
};

/// Links and enables a program in which both elements of `u` are active, and zero.
template <typename Program>
void build(Program& program, const std::string& glslType)
{
    // Turns any type into one float; for vectors and matrices the conversion takes the first
    // component.
    std::string use = "float(x)";
    // A sampler cannot be converted, so its texture size is used instead. Rectangle samplers have
    // no mipmaps and take no level argument.
    if (glslType.rfind("sampler", 0) == 0)
        use = glslType == "sampler2DRect" ? "float(textureSize(x))" : "float(textureSize(x, 0))";
    // Both elements contribute to the colour. One without influence on the output could be removed
    // by the linker and would then have no location.
    const std::string source =
        "#version 140\n#define USE(x) " + use + "\nuniform " + glslType +
        " u[2]; out vec4 colour; void main() { colour = vec4(USE(u[0]) + USE(u[1])); }";
    const char* text = source.c_str();
    // With no lengths given, the text is read up to its terminating zero.
    program.loadFragmentShader(1, &text, nullptr);
    program.link(true);
    // The checked setters refuse to work on a program that is not enabled.
    program.enable();
}

/// Runs `check(program, form, location of u)` for every setter, each on a fresh program.
template <typename Program, typename Check>
void forEachForm(Check check)
{
    for (const Setter& setter : kSetters) {
        // Each pair of flags must go with its own steps from the table.
        for (const Form& form : {Form{setter, false, false, setter.steps.byLocation},
                                 Form{setter, true, false, setter.steps.byName},
                                 Form{setter, false, true, setter.steps.unsafeByLocation},
                                 Form{setter, true, true, setter.steps.unsafeByName}}) {
            SCOPED_TRACE(setter.text + (form.byName ? " by name" : "") + (form.unsafe ? " unsafe" : ""));
            // Uniforms start at zero after linking, so no value from an earlier form can make a
            // later one pass.
            Program program;
            build(program, setter.glslType);
            // This lookup happens before the check creates its PassThrough and so is not counted
            // as a step.
            check(program, form, program.getUniformLocation("u"));
        }
    }
}

/// The steps that reached OpenGL, in the letters of Steps.
std::string stepsOf(const PassThrough& driver)
{
    std::string steps;
    // Anything that is not one of the two queries counts as U, so an unexpected call shows up as
    // an extra letter.
    for (const std::string& name : driver.names())
        steps += name == "glGetIntegerv" ? 'E' : name == "glGetUniformLocation" ? 'L' : 'U';
    return steps;
}

/// The steps with the optional call u resolved to `outcome`.
std::string resolved(std::string steps, const char* outcome)
{
    // Only the last letter can be u: with "U" the steps "Lu" become "LU", and with "" they become
    // "L". `steps` must not be empty.
    return steps.back() == 'u' ? steps.replace(steps.size() - 1, 1, outcome) : steps;
}

using UniformSetters = ContextFixture;

TEST_F(UniformSetters, ValuesReadBackFromOpenGL)
{
    forEachForm<OGL::Program>([](OGL::Program& program, const Form& form, int location) {
        PassThrough driver;
        form.call(&program, "u", location);
        // Compared before the queries below, which are also OpenGL calls.
        EXPECT_EQ(stepsOf(driver), resolved(form.steps, "U"));

        GLint name = 0;
        // The program is enabled, so the current program is the one under test.
        QOR_GL_CALL(GetIntegerv, GL_CURRENT_PROGRAM, &name);
        // For two mat2 this is 8 / 2 = 4.
        const std::size_t components = form.setter.expected.size() / form.setter.elements;
        // Room for both elements, even if the setter writes only one.
        std::vector<float> values(2 * components);
        QOR_GL_CALL(GetUniformfv, name, location, &values[0]);
        // The location of the second element is looked up, not assumed to follow the first.
        QOR_GL_CALL(GetUniformfv, name, program.getUniformLocation("u[1]"), &values[components]);
        std::vector<float> expected = form.setter.expected;
        // Pads with zeros: a setter of one element must leave u[1] as it was.
        expected.resize(values.size());
        EXPECT_EQ(values, expected);
    });
}

TEST_F(UniformSetters, AMissingUniformIsNoError)
{
    forEachForm<OGL::Program>([](OGL::Program& program, const Form& form, int) {
        const PassThrough driver;
        // One name and one location that match nothing; each form uses the one it needs.
        form.call(&program, "missing", -1);
        // The optional call disappears, while forms marked with a capital U still make it and must
        // not fail either.
        EXPECT_EQ(stepsOf(driver), resolved(form.steps, ""));
    });
}

TEST_F(UniformSetters, OnlyUnsafeOnesWriteIntoAnotherProgram)
{
    forEachForm<OGL::Program>([](OGL::Program& program, const Form& form, int location) {
        OGL::Program other;
        // Enabling the second program displaces the first as the current one.
        build(other, form.setter.glslType);
        const PassThrough driver;
        EXPECT_EQ(messageOf([&] { form.call(&program, "u", location); }),
                  form.unsafe ? "(nothing thrown)" : "Program must be enabled to set uniform parameter");
        // A checked form stops at its first enabled check: "LEU" leaves "LE" and "ELEU" leaves
        // "E".
        EXPECT_EQ(stepsOf(driver),
                  form.unsafe ? resolved(form.steps, "U") : form.steps.substr(0, form.steps.find('E') + 1));
    });
}

TEST_F(UniformSetters, CheckedOnesAnnounceTheirTypeToADerivedClass)
{
    using Announcements = std::vector<std::tuple<int, GLenum, unsigned int>>;
    // Stands in for a class that overrides the hook and only records what it is told.
    struct Listener : OGL::ProgramImplCore {
        void assertActiveUniformType(int location, unsigned int type, unsigned int count) const override
        {
            heard.emplace_back(location, type, count);
        }
        // Mutable because the hook is const.
        mutable Announcements heard;
    };
    forEachForm<Listener>([](Listener& program, const Form& form, int location) {
        form.call(&program, "u", location);
        Announcements expected;
        // Unsafe forms and the array setters announce nothing. The others do so exactly once, even
        // by name, and with the location already looked up.
        if (!form.unsafe && form.setter.announcedType != 0)
            expected.emplace_back(location, form.setter.announcedType, form.setter.elements);
        EXPECT_EQ(program.heard, expected);
    });
}

TEST_F(UniformSetters, BytesReachOpenGLUnreducedAndAMismatchIsItsError)
{
    OGL::Program program;
    build(program, "bvec2");
    const PassThrough driver;
    // Two different bytes, neither of them 1, so a conversion to bool on the way would be noticed.
    program.setUniform("u", kOn, GLubyte{255});
    // The last call is the one that sets the uniform. Its first argument is the location, which
    // does not matter here.
    EXPECT_THAT(driver.calls.back().arguments, ElementsAre(testing::_, 7, 255));

    // A matrix does not fit a bvec2. The setter does not notice this itself, so the error is the
    // one OpenGL raises.
    const auto error =
        thrownBy<OGL::ExceptionOGL>([&] { program.setUniformMatrix2("u", gFloats, GL_FALSE); });
    EXPECT_THAT(error.file(), HasSubstr("ProgramImplCore"));
}

} // namespace
} // namespace QOR::Test
