/*
 * Covers a decorator that writes each call as C++ source to a text stream, puts the data behind
 * pointers into a binary stream and then hands the call on. A binary record is a four-byte length
 * followed by the bytes, and the text holds the position to seek to, so the two streams must stay
 * in step. Tables of cases go through expectRecorded, against texts put together by the helpers
 * for blocks. A real context is used where the recording depends on OpenGL state or on a working
 * driver.
 */
#include "qor/qor_ogl/extensionator/OpenGLRekorder.h"

#include "qor/core/exceptions/InternalException.h"
#include "qor/qor_ogl/ExceptionOGL.h"
#include "support/ContextFixture.h"
#include "support/CountedNew.h"
#include "support/HostStream.h"
#include "support/PassThrough.h"
#include "support/Sweep.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

/// A call for a table of cases: `CALL(Flush)`.
#define CALL(name, ...) [&](OpenGLInterceptor& gl) { gl.cgm##name("draw.cpp", 12, ##__VA_ARGS__); }

namespace QOR::OGL {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;

using Call = std::function<void(OpenGLInterceptor&)>;

// Must agree with the file and line that the CALL macro passes.
const std::string kEnd = "\t\t// draw.cpp, line 12\n";
// Pointers are written as 16 hexadecimal digits without a prefix, so the expected texts hold for
// 64-bit builds.
const std::string kNull = "0000000000000000";

// The first four values have exact and distinct bit patterns. Negative zero equals zero in a
// comparison, so only its bits or its sign in the text can show that it survived.
constexpr GLfloat kFloats[16] = {1, -2, 0.5, -0.0F, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr GLdouble kDoubles[16] = {0.1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr GLint kInts[8] = {1, -2, 3, 4, 5, 6, 7, 8};
constexpr GLuint kNames[2] = {5, 9};
// The largest count that the parameter can hold, for checking that adding one does not overflow.
constexpr GLsizei kMost = std::numeric_limits<GLsizei>::max();

/// A recorder above a stand-in for the driver.
struct Recording {
    explicit Recording(bool emitComments = true) : recorder(text, binary, &below, emitComments)
    {
        // Answers each call with 0 on the spot, so nothing reaches a driver and the cases need no
        // context.
        below.answers = [](const Test::Call&) { return 0; };
    }

    std::ostringstream text;
    std::ostringstream binary;
    Test::PassThrough below{nullptr};
    // Declared last, because members are built in order and the recorder is given the three above.
    OpenGLRekorder recorder;
};

// An empty binary text is an expectation too: the call must leave the binary stream untouched.
struct Case {
    Call call;
    std::string text;
    std::string binary = {};
};

// Each case gets a recorder of its own, so its first record lies at position 0. The single call
// below is demanded of unsupported calls as well: what cannot be recorded must still be carried
// out.
void expectRecorded(const std::vector<Case>& cases)
{
    for (const Case& expected : cases) {
        Recording recording;
        expected.call(recording.recorder);
        EXPECT_EQ(recording.text.str(), expected.text);
        EXPECT_EQ(recording.binary.str(), expected.binary) << expected.text;
        EXPECT_EQ(recording.below.calls.size(), 1u) << expected.text;
    }
}

// The notice has no caller comment at its end, even when comments are on.
std::string notice(const std::string& name)
{
    return "OpenGLRekorderUnsupported(\"Capturing an OpenGL function (" + name +
           ") with pointer parameter requires a specialized implementation!\");\n";
}

// Builds the length in little-endian order with only its low byte filled, so it serves records of
// up to 255 bytes. The largest one here has 128.
std::string record(const void* data, unsigned char size)
{
    return std::string{static_cast<char>(size), 0, 0, 0} + std::string(static_cast<const char*>(data), size);
}

// Ends the call with the caller comment, so it fits only recorders that write comments.
std::string block(const std::string& declarations, const std::string& call)
{
    return "{\n    " + declarations + "\n    " + call + kEnd + "}\n";
}

// The capacity differs from the size for empty records: a vector of one element is declared there,
// since &data[0] needs an element to refer to. The size text is a parameter because the matrix
// uniforms declare it without an initial value.
std::string recordBlock(const std::string& call, const std::string& size = "nSize= 0",
                        const std::string& capacity = "nSize")
{
    return block("pBinaryInputStream->seekg(0);\n"
                 "    unsigned int " +
                     size +
                     ";\n"
                     "    pBinaryInputStream->read((char *)&nSize, sizeof(nSize));\n"
                     "    std::vector<char> data(" +
                     capacity +
                     ");\n"
                     "    pBinaryInputStream->read(&data[0], nSize);",
                 call);
}

TEST(OpenGLRekorder, WritesEachArgumentAsAnExpressionOfItsType)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Never read, only printed, so any number will do.
    void* const address = reinterpret_cast<void*>(0x1A2B);

    // Tokens are looked up by value, so a number with several names may appear under another one:
    // GL_TRIANGLES and GL_LINE_BIT are both 4, and the statement means the same. Floats are
    // written as the integer with their bits, which replays them exactly, while the value in the
    // comment and the doubles follow the stream's precision. The buffer offset 4294967312 is 2^32
    // + 16 and would show as 16 if it were cut to 32 bits.
    expectRecorded({
        {CALL(Flush), "glFlush();" + kEnd},
        {CALL(StencilFunc, GL_ALWAYS, -1, ~0U), "glStencilFunc(GL_ALWAYS, -1, 4294967295);" + kEnd},
        {CALL(Begin, GL_TRIANGLES), "glBegin(GL_LINE_BIT);" + kEnd},
        {CALL(Enable, 74565), "glEnable(74565 /* Unknown Token */);" + kEnd},
        {CALL(Clear, GL_COLOR_BUFFER_BIT), "glClear(16384);" + kEnd},
        {CALL(Color3b, -128, 0, 65), "glColor3b(-128, 0, 65);" + kEnd},
        {CALL(Color3ub, 255, 0, 65), "glColor3ub(255, 0, 65);" + kEnd},
        {CALL(Vertex2s, -1, 2), "glVertex2s(-1, 2);" + kEnd},
        {CALL(LineStipple, 2, 65535), "glLineStipple(2, 65535);" + kEnd},
        {CALL(ColorMask, 1, 0, 255, 2), "glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);" + kEnd},
        {CALL(Vertex2f, 1, -0.0F),
         "glVertex2f(makeFloat(1065353216) /* 1 */, makeFloat(-2147483648) /* -0 */);" + kEnd},
        {CALL(Vertex2d, 1.0 / 3, 123456789), "glVertex2d(0.333333, 1.23457e+08);" + kEnd},
        {CALL(DepthRange, -kInfinity, kInfinity),
         "glDepthRange(-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());" +
             kEnd},
        {CALL(FragmentMaterialfEXT, GL_FRONT, GL_SHININESS, 0.5),
         "glFragmentMaterialfEXT(GL_FRONT, GL_SHININESS, 0.5);" + kEnd},
        {CALL(FragmentMaterialfSGIX, GL_FRONT, GL_SHININESS, kNaN),
         "glFragmentMaterialfSGIX(GL_FRONT, GL_SHININESS, std::numeric_limits<float>::quiet_NaN());" + kEnd},
        {CALL(ClearDepthfOES, 0.5), "glClearDepthfOES(0.5);" + kEnd},
        {CALL(InvalidateBufferSubData, 7, 4294967312, -3000000000),
         "glInvalidateBufferSubData(7, 4294967312, -3000000000);" + kEnd},
        {CALL(Uniformui64NV, -1, ~0ULL), "glUniformui64NV(-1, 18446744073709551615);" + kEnd},
        {CALL(AttachObjectARB, 3, 7), "glAttachObjectARB((GLhandleARB)3, (GLhandleARB)7);" + kEnd},
        {CALL(ncTextureINTEL, 3), "glSyncTextureINTEL(3);" + kEnd},
        {CALL(ReadPixels, 0, 1, 2, 3, GL_RGB, GL_FLOAT, address),
         "//glReadPixels(0, 1, 2, 3, GL_RGB, GL_FLOAT, 0000000000001A2B);" + kEnd},
        {CALL(DrawElementsInstanced, GL_QUADS, 4, GL_INT, nullptr, 2),
         "glDrawElementsInstanced(GL_QUADS, 4, GL_INT, " + kNull + ", 2);" + kEnd},
        {CALL(IsSync, nullptr), "glIsSync(" + kNull + ");" + kEnd},
    });
}

TEST(OpenGLRekorder, GivesTheNoticeForWhatItCannotCapture)
{
    // One null string among valid ones is enough to make the whole call impossible to record.
    const GLchar* sources[] = {"first", nullptr};
    void* const address = reinterpret_cast<void*>(0x1A2B);

    // Each size that wraps would come out as 0 and pass for an empty record. 2^28 vectors of 16
    // bytes make 2^32 bytes, as do 2^14 by 2^14 pixels of 16 bytes, and 2^30 by 2^30 such pixels
    // make 2^64. Extents of -1 by -1 multiply to a harmless 1, so each has to be checked for
    // itself.
    expectRecorded({
        {CALL(Color3fv, kFloats), notice("glColor3fv")},
        {CALL(DrawElementsInstancedARB, GL_QUADS, 4, GL_INT, nullptr, 2),
         notice("glDrawElementsInstancedARB")},
        {CALL(LoadTransposeMatrixf, kFloats), notice("glLoadTransposeMatrixf")},
        {CALL(DeleteSync, static_cast<GLsync>(address)), notice("glDeleteSync")},
        {CALL(CreateSyncFromCLeventARB, nullptr, static_cast<_cl_event*>(address), 0),
         notice("glCreateSyncFromCLeventARB")},
        // Null data
        {CALL(LoadMatrixf, nullptr), notice("glLoadMatrixf")},
        {CALL(GetUniformLocation, 1, nullptr), notice("glGetUniformLocation")},
        {CALL(Vertex2fv, nullptr), notice("glVertex2fv")},
        {CALL(ShaderSource, 1, 1, nullptr, nullptr), notice("glShaderSource")},
        {CALL(ShaderSource, 1, 2, sources, nullptr), notice("glShaderSource")},
        // Negative counts and extents
        {CALL(DeleteFramebuffersEXT, -1, kNames), notice("glDeleteFramebuffersEXT")},
        {CALL(ShaderSourceARB, 1, -1, sources, nullptr), notice("glShaderSourceARB")},
        {CALL(GenTextures, -1, nullptr), notice("glGenTextures")},
        {CALL(GetInfoLogARB, 1, -1, nullptr, nullptr), notice("glGetInfoLogARB")},
        {CALL(TexImage2D, GL_TEXTURE_2D, 0, 4, -1, -1, 0, GL_RGBA, GL_FLOAT, kFloats),
         notice("glTexImage2D")},
        // Sizes that wrap in 32 bits, and in 64
        {CALL(Uniform4fv, 0, 1 << 28, kFloats), notice("glUniform4fv")},
        {CALL(TexSubImage2D, GL_TEXTURE_2D, 0, 0, 0, 1 << 14, 1 << 14, GL_RGBA, GL_FLOAT, kFloats),
         notice("glTexSubImage2D")},
        {CALL(TexImage2D, GL_TEXTURE_2D, 0, 4, 1 << 30, 1 << 30, 0, GL_RGBA, GL_FLOAT, kFloats),
         notice("glTexImage2D")},
        // A list of unknown length
        {CALL(GetIntegerv, GL_COMPRESSED_TEXTURE_FORMATS, nullptr), notice("glGetIntegerv")},
    });
}

TEST(OpenGLRekorder, PutsArraysIntoRecordsThatItsBlocksReadBack)
{
    // The end of a call that reads its argument back from the block's vector.
    const auto data = [](const std::string& type) {
        return "reinterpret_cast<const " + type + " *>(&data[0]));";
    };

    // The lengths follow from count, components and element size: two vectors of three floats take
    // 2 * 3 * 4 = 24 bytes, and two 2 by 2 matrices take 2 * 4 * 4 = 32. Names are stored with
    // their terminator, so "mvp" takes 4 bytes and the empty name 1. A count of zero with a null
    // pointer is no failure and gives a record of length 0.
    expectRecorded({
        {CALL(DeleteTextures, 2, kNames), recordBlock("glDeleteTextures(2, " + data("GLuint")),
         "\x08\0\0\0\x05\0\0\0\x09\0\0\0"s},
        {CALL(DeleteQueries, 0, nullptr),
         recordBlock("glDeleteQueries(0, " + data("GLuint"), "nSize= 0", "1"), "\0\0\0\0"s},
        {CALL(DrawBuffersARB, 1, kNames), recordBlock("glDrawBuffersARB(1, " + data("GLenum")),
         record(kNames, 4)},
        {CALL(LoadMatrixf, kFloats), recordBlock("glLoadMatrixf((GLfloat *)&data[0]);"), record(kFloats, 64)},
        {CALL(MultMatrixf, kFloats), recordBlock("glMultMatrixf(" + data("GLfloat")), record(kFloats, 64)},
        {CALL(MultMatrixd, kDoubles), recordBlock("glMultMatrixd(" + data("GLdouble")),
         record(kDoubles, 128)},
        {CALL(GetUniformLocation, 3, "mvp"), recordBlock("glGetUniformLocation(3, &data[0]);"),
         record("mvp", 4)},
        {CALL(GetUniformLocationARB, 3, ""),
         recordBlock("glGetUniformLocationARB((GLhandleARB)3, &data[0]);"), record("", 1)},
        {CALL(Uniform3fv, -1, 2, kFloats), recordBlock("glUniform3fv(-1, 2, " + data("GLfloat")),
         record(kFloats, 24)},
        {CALL(Uniform1ivARB, 4, 5, kInts), recordBlock("glUniform1ivARB(4, 5, " + data("GLint")),
         record(kInts, 20)},
        {CALL(UniformMatrix2fv, 4, 2, 1, kFloats),
         recordBlock("glUniformMatrix2fv(4, 2, GL_TRUE, " + data("GLfloat"), "nSize"), record(kFloats, 32)},
    });
}

TEST(OpenGLRekorder, TakesImagesAsTightlyPackedWithoutAContext)
{
    // Without a context there is no unpack state to ask for, so rows follow each other without
    // padding: 3 * 2 pixels of 3 bytes make 18, and 1 * 3 pixels of two floats make 24. Null
    // pixels and a proxy target give a plain statement without a record or a caller comment. A
    // type or format that cannot be measured gives a warning line in place of the call.
    expectRecorded({
        {CALL(TexImage2D, GL_TEXTURE_2D, 1, GL_RGBA8, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, kFloats),
         recordBlock("glTexImage2D(GL_TEXTURE_2D, 1, 32856, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, &data[0]);"),
         record(kFloats, 18)},
        {CALL(TexSubImage2D, GL_TEXTURE_2D, 0, 5, 6, 1, 3, GL_LUMINANCE_ALPHA, GL_FLOAT, kFloats),
         recordBlock(
             "glTexSubImage2D(GL_TEXTURE_2D, 0, 5, 6, 1, 3, GL_LUMINANCE_ALPHA, GL_FLOAT, &data[0]);"),
         record(kFloats, 24)},
        {CALL(TexImage2D, GL_TEXTURE_2D, 0, 4, 0, 2, 0, GL_BGRA, GL_FLOAT, kFloats),
         recordBlock("glTexImage2D(GL_TEXTURE_2D, 0, 4, 0, 2, 0, GL_BGRA, GL_FLOAT, &data[0]);", "nSize= 0",
                     "1"),
         record("", 0)},
        {CALL(TexImage2D, GL_TEXTURE_2D, 0, 4, 2, 2, 0, GL_RED, GL_SHORT, nullptr),
         "glTexImage2D(GL_TEXTURE_2D, 0, 4, 2, 2, 0, GL_RED, GL_SHORT, " + kNull + ");\n"},
        {CALL(TexImage2D, GL_PROXY_TEXTURE_2D, 0, 4, 999, 999, 0, GL_RGB, GL_FLOAT, kFloats),
         "glTexImage2D(GL_PROXY_TEXTURE_2D, 0, 4, 999, 999, 0, GL_RGB, GL_FLOAT, " + kNull + ");\n"},
        {CALL(TexImage2D, GL_TEXTURE_2D, 0, 4, 1, 1, 0, GL_RGBA, GL_UNSIGNED_SHORT, kFloats),
         "WARNING!!! Encountered unsupported type and / or format (type=5123, format=6408).\n"},
        {CALL(TexSubImage2D, GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, kFloats),
         "WARNING!!! Encountered unsupported type and / or format (type=5121, format=6403).\n"},
    });
}

// Builds the block for shader strings. Count and capacity are separate because a call with no
// strings still declares arrays of one element, an array of none not being valid C++.
std::string sourceBlock(const std::string& call, int count, int capacity, const GLint* lengths)
{
    char condition[32];
    // The address of the lengths at recording time is written into the condition, so the replayed
    // block takes the branch with lengths exactly when the caller passed some. The test must hand
    // over the same pointer that the call gets.
    std::snprintf(condition, sizeof condition, "if (0x%016llX)",
                  static_cast<unsigned long long>(Test::toWord(lengths)));
    std::ostringstream text;
    text << "{\n"
         << "    pBinaryInputStream->seekg(0);\n"
         << "    char *data[" << capacity << "];\n"
         << "    std::vector<GLint> lengths_data;\n"
         << "    " << condition << " lengths_data.resize(" << capacity << ");\n"
         << "    for (GLsizei n = 0; n < " << count << "; n++)\n"
         << "    {\n"
         << "        GLint nSize = 0;\n"
         << "        pBinaryInputStream->read((char *)&nSize, sizeof(nSize));\n"
         << "        " << condition << " lengths_data[n] = nSize;\n"
         << "        data[n] = new char[nSize];\n"
         << "        pBinaryInputStream->read(data[n], nSize);\n"
         << "    };\n"
         << "    " << condition << "\n"
         << "        " << call << ", (const GLchar **)data, &lengths_data[0]);" << kEnd //
         << "    else\n"
         << "        " << call << ", (const GLchar **)data, NULL);" << kEnd //
         << "    for (GLsizei n = 0; n < " << count << "; n++)\n"
         << "    {\n"
         << "        delete[] data[n];\n"
         << "    }\n"
         << "}\n";
    return text.str();
}

TEST(OpenGLRekorder, GivesEachShaderStringARecord)
{
    const GLchar* sources[] = {"ab", "cde", "f"};
    // With lengths, the record holds just the characters that count: 1 cuts "ab" to "a", a
    // negative length means up to the terminator, so "cde" takes 3 bytes, and 0 gives an empty
    // record. Without lengths the terminator is stored too, and "ab" takes 3 bytes.
    const GLint lengths[] = {1, -1, 0};

    // With no strings the binary stream gets nothing at all, not even a length.
    expectRecorded({
        {CALL(ShaderSource, 5, 2, sources, nullptr), sourceBlock("glShaderSource(5, 2", 2, 2, nullptr),
         record("ab", 3) + record("cde", 4)},
        {CALL(ShaderSourceARB, 5, 3, sources, lengths),
         sourceBlock("glShaderSourceARB((GLhandleARB)5, 3", 3, 3, lengths),
         record("a", 1) + record("cde", 3) + record("", 0)},
        {CALL(ShaderSource, 5, 0, sources, lengths), sourceBlock("glShaderSource(5, 0", 0, 1, lengths)},
    });
}

TEST(OpenGLRekorder, WritesShortVectorsIntoTheText)
{
    // The block keeps floats as integers with the same bits and casts the array back.
    const std::string asFloats = "reinterpret_cast<float *>(&tmp_i[0]) );";
    // The bits of 1, -2, 0.5 and -0. The last has only the sign bit set, which makes it the
    // smallest int.
    const std::string fourFloats = "int tmp_i[] = { 1065353216, -1073741824, 1056964608, -2147483648 };";
    // Stands alone on purpose: this parameter has one component, and reading four would run past
    // the variable. The border colour and the swizzle above it have four.
    const GLfloat lone = 1;

    expectRecorded({
        {CALL(Vertex2fv, kFloats),
         block("int tmp_i[] = { 1065353216, -1073741824 }; // 1, -2", "glVertex2fv( " + asFloats)},
        {CALL(MultiTexCoord4fv, GL_TEXTURE1, kFloats),
         block(fourFloats + " // 1, -2, 0.5, -0", "glMultiTexCoord4fv(GL_TEXTURE1, " + asFloats)},
        {CALL(MultiTexCoord3ivARB, GL_TEXTURE1, kInts),
         block("int tmp_i[] = { 1, -2, 3 }; // 1, -2, 3",
               "glMultiTexCoord3ivARB(GL_TEXTURE1, reinterpret_cast<int *>(&tmp_i[0]) );")},
        {CALL(TexParameterfv, GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, kFloats),
         block(fourFloats, "glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, " + asFloats)},
        {CALL(TexParameterfv, GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kFloats),
         block(fourFloats, "glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, " + asFloats)},
        {CALL(TexParameterfv, GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, &lone),
         block("int tmp_i[] = { 1065353216 };",
               "glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LOD, " + asFloats)},
    });
}

TEST(OpenGLRekorder, DeclaresRoomForOutputs)
{
    // The caller's pointer decides whether glGetInfoLogARB is written with &length or NULL, while
    // glGetProgramInfoLog is written with NULL even though it gets this pointer.
    GLsizei length = 0;

    // Outputs need room, not data, so null pointers do no harm here and no case writes a record.
    // Arrays take the count but at least one element, state queries take 16, and glGetProgramiv
    // chooses by parameter: three values for the work group size, otherwise one. The ARB log adds
    // one to its size, 9 becoming 10, and for the largest count that sum no longer fits a signed
    // 32-bit integer. GL_TEXTURE_WIDTH appears as GL_TRANSFORM_BIT because both are 0x1000.
    expectRecorded({
        {CALL(GenTextures, 3, nullptr), block("GLuint textures[3];", "glGenTextures(3, &textures[0]);")},
        {CALL(GenQueries, 2, nullptr), block("GLuint ids[2];", "glGenQueries(2, &ids[0]);")},
        {CALL(GenFramebuffersEXT, 0, nullptr),
         block("GLuint framebuffers[1];", "glGenFramebuffersEXT(0, &framebuffers[0]);")},
        {CALL(GetBooleanv, GL_BLEND, nullptr),
         block("GLboolean data[4 * 4];", "glGetBooleanv(GL_BLEND, &data[0]);")},
        {CALL(GetFloatv, GL_VIEWPORT, nullptr),
         block("GLfloat data[4 * 4];", "glGetFloatv(GL_VIEWPORT, &data[0]);")},
        {CALL(GetIntegerv, GL_VIEWPORT, nullptr),
         block("GLint data[4 * 4];", "glGetIntegerv(GL_VIEWPORT, &data[0]);")},
        {CALL(GetTexLevelParameterfv, GL_TEXTURE_2D, 1, GL_TEXTURE_HEIGHT, nullptr),
         block("GLfloat data;", "glGetTexLevelParameterfv(GL_TEXTURE_2D, 1, GL_TEXTURE_HEIGHT, &data);")},
        {CALL(GetTexLevelParameteriv, GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, nullptr),
         block("GLint data;", "glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TRANSFORM_BIT, &data);")},
        {CALL(GetProgramiv, 3, GL_LINK_STATUS, nullptr),
         block("int data;", "glGetProgramiv(3, GL_LINK_STATUS, &data);")},
        {CALL(GetProgramiv, 3, GL_COMPUTE_WORK_GROUP_SIZE, nullptr),
         block("int data[3];", "glGetProgramiv(3, GL_COMPUTE_WORK_GROUP_SIZE, &data[0]);")},
        {CALL(GetShaderiv, 3, GL_COMPILE_STATUS, nullptr),
         block("GLint data;", "glGetShaderiv(3, GL_COMPILE_STATUS, &data);")},
        {CALL(GetObjectParameterfvARB, 3, GL_LINK_STATUS, nullptr),
         block("GLfloat data[4 * 4];",
               "glGetObjectParameterfvARB((GLhandleARB)3, GL_LINK_STATUS, &data[0]);")},
        {CALL(GetObjectParameterivARB, 3, GL_LINK_STATUS, nullptr),
         block("GLint data[4 * 4];", "glGetObjectParameterivARB((GLhandleARB)3, GL_LINK_STATUS, &data[0]);")},
        {CALL(GetAttachedShaders, 3, 2, nullptr, nullptr),
         block("GLsizei count[2];\n    GLuint shaders[2];",
               "glGetAttachedShaders(3, 2, &count[0], &shaders[0]);")},
        {CALL(GetAttachedObjectsARB, 3, 0, nullptr, nullptr),
         block("GLsizei count[1];\n    GLuint obj[1];",
               "glGetAttachedObjectsARB((GLhandleARB)3, 0, &count[0], &obj[0]);")},
        {CALL(GetProgramInfoLog, 3, 1024, &length, nullptr),
         block("std::vector<char> data(1024);", "glGetProgramInfoLog(3, 1024, NULL, &data[0]);")},
        {CALL(GetInfoLogARB, 3, 9, &length, nullptr),
         block("GLcharARB data[10];\n    GLsizei length;",
               "glGetInfoLogARB((GLhandleARB)3, 9, &length, &data[0]);")},
        {CALL(GetInfoLogARB, 3, kMost, nullptr, nullptr),
         block("GLcharARB data[2147483648];\n    GLsizei length;",
               "glGetInfoLogARB((GLhandleARB)3, 2147483647, NULL, &data[0]);")},
        {CALL(GetActiveUniformARB, 3, 1, 255, nullptr, nullptr, nullptr, nullptr),
         block("GLcharARB data[256];\n    GLsizei length;\n    GLint size;\n    GLenum type;",
               "glGetActiveUniformARB((GLhandleARB)3, 1, 255, &length, &size, &type, &data[0]);")},
    });
}

TEST(OpenGLRekorder, PositionsCountEveryRecordAlsoAcrossStreamsAndBeyond4GiB)
{
    Recording recording;
    OpenGLRekorder& gl = recording.recorder;
    const GLchar* sources[] = {"ab", "c"};
    gl.cgmLoadMatrixf("", 0, kFloats);
    gl.cgmShaderSource("", 0, 1, 2, sources, nullptr);
    // The matrix took 4 + 64 bytes, so the first shader string starts at 68. The two strings add 4
    // + 3 and 4 + 2, which puts the next record at 81.
    EXPECT_THAT(recording.text.str(), HasSubstr("seekg(68);"));

    // A stream without a buffer is in a failed state, and reads nothing of what it is given.
    std::ostream failed(nullptr);
    std::ostringstream laterText;
    // The position runs on after the change of stream and does not start again at 0.
    gl.setBinaryOutputStream(failed);
    gl.setOutputStream(laterText);
    // Each call counts 2^27 * 16 bytes and 4 for the length, 2147483652 in all. Starting from 81,
    // the third record lies at 81 + 2 * 2147483652 = 4294967385, which no 32-bit position can
    // hold. The text names the start of a record, so it takes three calls to get there.
    for (int call = 0; call < 3; ++call)
        gl.cgmUniform4fv("", 0, 0, 1 << 27, kFloats);

    EXPECT_THAT(laterText.str(), AllOf(HasSubstr("seekg(81);"), HasSubstr("seekg(4294967385);")));
    EXPECT_THAT(recording.text.str(), Not(HasSubstr("glUniform4fv")));
    EXPECT_EQ(recording.binary.str().size(), 81u);
    EXPECT_EQ(gl.outputStream(), &laterText);
    EXPECT_EQ(gl.binaryOutputStream(), &failed);
}

TEST(OpenGLRekorder, TheCallerCommentIsOptionalAndCannotAddCode)
{
    Recording commented;
    // The carriage return, the line feed and the delete character each become a question mark,
    // while the bytes of the accented letter stay. A line feed passed through would end the
    // comment and leave exit(1); as code in the recording.
    commented.recorder.cgmFlush("a\r\nexit(1);\x7F\xC3\xA9", ~0U);
    // A null file name is written as "Undefined".
    commented.recorder.cgmFinish(nullptr, 0);
    // Control characters between accented letters and behind a longer stretch of plain ones, so
    // that their place in the name makes no difference.
    commented.recorder.cgmFlush("src/\xC3\xA9t\xC3\xA9\x7F/\x1F\xC3\xBC/ok \xC3\xA4.cpp", 1);
    // The tilde and the space are the direct neighbours of the two characters replaced above, 0x7E
    // beside 0x7F and 0x20 beside 0x1F, and both must stay.
    commented.recorder.cgmFlush("src/\xC3\xA9t\xC3\xA9~/ \xC3\xBC/ok \xC3\xA4.cpp", 2);
    EXPECT_EQ(commented.text.str(),
              "glFlush();\t\t// a??exit(1);?\xC3\xA9, line 4294967295\n"
              "glFinish();\t\t// Undefined, line 0\n"
              "glFlush();\t\t// src/\xC3\xA9t\xC3\xA9?/?\xC3\xBC/ok \xC3\xA4.cpp, line 1\n"
              "glFlush();\t\t// src/\xC3\xA9t\xC3\xA9~/ \xC3\xBC/ok \xC3\xA4.cpp, line 2\n");

    // Without comments both the plain statement and the block lose the file and line.
    Recording plain(false);
    plain.recorder.cgmFlush("draw.cpp", 12);
    plain.recorder.cgmGenQueries("draw.cpp", 12, 1, nullptr);
    EXPECT_EQ(plain.text.str(), "glFlush();\n{\n    GLuint ids[1];\n    glGenQueries(1, &ids[0]);\n}\n");
}

TEST(OpenGLRekorder, EachSettingOfTheStreamActsAsOnTheHostsOwnInsertions)
{
    using namespace QOR::Test::Setting;
    // Integer settings act on the bits as well as on plain arguments: 1/3 has the bits 1051372203,
    // or 0x3eaaaaab, and -5678 becomes 0xffffe9d2. Precision and notation reach only the value in
    // the comment. The width pads just the start, since an insertion resets it. The grouping mark
    // of the locale is an apostrophe, which C++ accepts inside a number, and its decimal comma
    // lands in the comment.
    const std::pair<void (*)(std::ostream&), std::string> cases[] = {
        {[](std::ostream&) {},
         "glUniform1f(-5678, makeFloat(1051372203) /* 0.333333 */);\t\t// a.cpp, line 1234\n"},
        {hexadecimal,
         "glUniform1f(0xffffe9d2, makeFloat(0x3eaaaaab) /* 0.333333 */);\t\t// a.cpp, line 0x4d2\n"},
        {precision, "glUniform1f(-5678, makeFloat(1051372203) /* 0.333 */);\t\t// a.cpp, line 1234\n"},
        {sign, "glUniform1f(-5678, makeFloat(+1051372203) /* +0.333333 */);\t\t// a.cpp, line 1234\n"},
        {scientific,
         "glUniform1f(-5678, makeFloat(1051372203) /* 3.333333e-01 */);\t\t// a.cpp, line 1234\n"},
        {width, "   glUniform1f(-5678, makeFloat(1051372203) /* 0.333333 */);\t\t// a.cpp, line 1234\n"},
        {fill, "***glUniform1f(-5678, makeFloat(1051372203) /* 0.333333 */);\t\t// a.cpp, line 1234\n"},
        {locale, "glUniform1f(-5'678, makeFloat(1'051'372'203) /* 0,333333 */);\t\t// a.cpp, line 1'234\n"},
    };
    for (const auto& [setUp, statement] : cases) {
        Recording recording;
        setUp(recording.text);
        recording.recorder.cgmUniform1f("a.cpp", 1234, -5678, 1.0F / 3);
        EXPECT_EQ(recording.text.str(), statement);
    }

    Recording recording;
    // Short vectors are written in a block of their own, so the locale is checked there as well.
    locale(recording.text);
    const GLfloat vector[] = {1.5, -2};
    recording.recorder.cgmMultiTexCoord2fv("a.cpp", 1234, GL_TEXTURE0, vector);
    EXPECT_EQ(recording.text.str(),
              "{\n    int tmp_i[] = { 1'069'547'520, -1'073'741'824 }; // 1,5, -2\n"
              "    glMultiTexCoord2fv(GL_TEXTURE0, reinterpret_cast<float *>(&tmp_i[0]) );"
              "\t\t// a.cpp, line 1'234\n}\n");
}

TEST(OpenGLRekorder, WritesTheTextOfACallAtOnceAndStopsTheCallOnlyIfTheStreamThrows)
{
    Recording recording;
    QOR::Test::CountingBuffer counted;
    std::ostream host(&counted);
    recording.recorder.setOutputStream(host);
    const char* sources[] = {"void main() {}", "// end"};
    recording.recorder.cgmFlush("draw.cpp", 12);
    recording.recorder.cgmShaderSource("draw.cpp", 12, 3, 2, sources, nullptr);
    // Two calls make two writes, although the shader block has many lines. Text written by others
    // to the same stream then cannot land in the middle of a call.
    EXPECT_EQ(counted.writes, 2);
    EXPECT_THAT(counted.str(),
                HasSubstr("glShaderSource(3, 2, (const GLchar **)data, NULL);" + kEnd + "    for"));

    // A plain stream buffer has no room and accepts nothing, so any write to it fails.
    struct : std::streambuf {
    } full;
    std::ostream failing(&full);
    recording.recorder.setOutputStream(failing);
    // The stream only turns bad here, and the call still goes on to the driver.
    recording.recorder.cgmFinish("draw.cpp", 12);
    EXPECT_TRUE(failing.bad());
    // Cleared first, because setting the exception mask on a stream that is already bad would
    // throw at once.
    failing.clear();
    failing.exceptions(std::ios::badbit);
    EXPECT_THROW(recording.recorder.cgmGenQueries("draw.cpp", 12, 1, nullptr), std::ios::failure);

    // glGenQueries is missing: the exception came while its text was written, before the call was
    // handed on.
    EXPECT_THAT(recording.below.names(), testing::ElementsAre("glFlush", "glShaderSource", "glFinish"));
}

TEST(OpenGLRekorder, UnderUnitbufWritesAndFlushesTheTextOfEachCallOnceBeforeHandingItOn)
{
    // Long enough to push the caller comment, and with it the text of the call, past the
    // recorder's buffer.
    const std::string file(1500, 'f');
    const GLfloat vector[] = {1.5, -2};
    const Call calls[] = {
        CALL(Flush),
        CALL(LineWidth, 1.5F),
        CALL(ClearDepth, 1.0 / 3),
        CALL(Bitmap, 1, 1, 0, 0, 0, 0, nullptr),
        CALL(Uniform4fv, 0, 1, kFloats),
        // With comments, longer than the buffer, so written in parts.
        [&](OpenGLInterceptor& gl) { gl.cgmMultiTexCoord2fv(file.c_str(), 12, GL_TEXTURE0, vector); },
    };
    for (const bool emitComments : {true, false}) {
        Recording plain(emitComments);
        Recording unitbuf(emitComments);
        QOR::Test::UnitbufStream host;
        unitbuf.recorder.setOutputStream(host.out);
        std::vector<int> flushesBeforeTheCall;
        // Notes how many flushes there were at the moment the call arrives below. One more each
        // time means that the text was out before the driver could fail or crash.
        unitbuf.below.answers = [&](const QOR::Test::Call&) {
            flushesBeforeTheCall.push_back(host.buffer.flushes);
            return 0;
        };

        for (const Call& call : calls) {
            call(plain.recorder);
            call(unitbuf.recorder);
        }

        EXPECT_THAT(flushesBeforeTheCall, testing::ElementsAre(1, 2, 3, 4, 5, 6));
        // A tied stream is flushed at the start of each output operation, so equal counts mean
        // that each write was an output operation of its own.
        EXPECT_EQ(host.tiedBuffer.flushes, host.buffer.writes);
        // Apart from the flushing, unitbuf may change nothing in either stream.
        EXPECT_EQ(host.buffer.str(), plain.text.str());
        EXPECT_EQ(unitbuf.binary.str(), plain.binary.str());
    }
}

// The standard stream leaves out the flush for unitbuf while an exception is unwinding, so the
// recorder has to see to it itself. Nothing may escape meanwhile, since an exception that leaves a
// destructor then ends the program.
TEST(OpenGLRekorder, UnderUnitbufFlushesTheTextAndRecordOfACallFromADestructorWhileTheHostsExceptionUnwinds)
{
    using Flushing = QOR::Test::CountingBuffer::Flushing;
    // The flag says whether the text reaches the buffer in several writes. With the default locale
    // it comes in one, with a copy of the classic locale piece by piece, and both ways need the
    // flush.
    const std::pair<void (*)(std::ostream&), bool> paths[] = {
        {[](std::ostream&) {}, false}, {QOR::Test::Setting::copyOfTheClassicLocale, true}};
    for (const auto& [setUp, piecewise] : paths) {
        for (const Flushing flushing : {Flushing::Succeeds, Flushing::Fails, Flushing::Throws}) {
            Recording recording;
            QOR::Test::UnitbufStream text;
            QOR::Test::UnitbufStream binary;
            setUp(text.out);
            // With this mask a failed flush would normally throw, which must not happen here.
            text.out.exceptions(std::ios::badbit);
            text.buffer.flushing = flushing;
            recording.recorder.setOutputStream(text.out);
            recording.recorder.setBinaryOutputStream(binary.out);
            std::vector<std::pair<int, int>> flushesBeforeTheCall;
            recording.below.answers = [&](const QOR::Test::Call&) {
                flushesBeforeTheCall.emplace_back(text.buffer.flushes, binary.buffer.flushes);
                return 0;
            };

            QOR::Test::callWhileUnwinding(
                [&] { recording.recorder.cgmDeleteTextures("draw.cpp", 12, 2, kNames); });

            // Text and record were each flushed exactly once when the call arrived below, even
            // where flushing the text failed or threw.
            EXPECT_THAT(flushesBeforeTheCall, testing::ElementsAre(std::pair(1, 1)));
            EXPECT_EQ(text.buffer.str(),
                      recordBlock("glDeleteTextures(2, reinterpret_cast<const GLuint *>(&data[0]));"));
            EXPECT_EQ(binary.buffer.str(), record(kNames, sizeof kNames));
            EXPECT_EQ(text.buffer.writes > 1, piecewise);
            // The failure still shows in the state of the stream, and the host's exception mask is
            // back in place after the call.
            EXPECT_EQ(text.out.bad(), flushing != Flushing::Succeeds);
            EXPECT_EQ(text.out.exceptions(), std::ios::badbit);
        }
    }
}

TEST(OpenGLRekorder, ACallThatFailsStaysRecorded)
{
    // The text goes out before the call is handed on, so it remains both when the driver reports
    // an error and when there is no next interceptor at all.
    Recording recording(false);
    recording.below.failOnce("glFlush");
    EXPECT_THROW(recording.recorder.cgmFlush("", 0), ExceptionOGL);
    recording.recorder.setInterceptor(nullptr);
    EXPECT_THROW(recording.recorder.cgmFinish("", 0), InternalException);
    EXPECT_EQ(recording.text.str(), "glFlush();\nglFinish();\n");
}

TEST(OpenGLRekorder, EveryOperationWritesItsOwnCallAndHandsItOn)
{
    Recording recording;
    std::map<std::string, int> forms;
    // Runs each operation once and checks what was recorded before the next one. Emptying the text
    // in between keeps the calls apart.
    QOR::Test::expectEveryCallHandedOn(recording.recorder, [&](const QOR::Test::Call& made) {
        const std::string text = recording.text.str();
        recording.text.str("");
        // The order matters: the notice and the warning are recognised first, and whatever is left
        // must name its own entry point and the line of its own call.
        if (text == notice(made.name)) {
            ++forms["notice"];
        } else if (text.rfind("WARNING!!!", 0) == 0) {
            ++forms["warning"];
        } else {
            ++forms[text.rfind("{\n", 0) == 0 ? "block" : "statement"];
            EXPECT_THAT(text, AllOf(HasSubstr(made.name + "("), HasSubstr(");\t\t// Sweep.cpp, line " +
                                                                          std::to_string(made.line) + "\n")));
        }
    });

    // The sweep passes no null pointer, and no real pixel type to the two texture images.
    const std::map<std::string, int> expected = {
        {"statement", 1123 - 12}, {"notice", 1234 + 12}, {"block", 66 - 2}, {"warning", 2}};
    // The corrections cancel out: 12 operations move from statement to notice and 2 from block to
    // warning, so the sum stays 1123 + 1234 + 66 = 2423 operations. A changed form for one
    // operation shifts two of the counts.
    EXPECT_EQ(forms, expected);
}

TEST(OpenGLRekorder, ReadsAsManyComponentsAsTheEntryPointsNameSays)
{
    // Group 1 is the family and group 2 the number of components that the name promises.
    const std::regex vectorCall("gl(Uniform|MultiTexCoord)([1-4])[fi]v(ARB)?");
    Recording recording;
    int checked = 0;
    QOR::Test::expectEveryCallHandedOn(recording.recorder, [&](const QOR::Test::Call& made) {
        // Replaces the contents while the stream object stays in place, so the recorder's
        // reference remains valid. Done for each call, also those skipped below, or their output
        // would be counted with the next one.
        const std::string text = std::exchange(recording.text, {}).str();
        const std::string binary = std::exchange(recording.binary, {}).str();
        std::smatch name;
        if (!std::regex_match(made.name, name, vectorCall))
            return;
        ++checked;
        const int components = std::stoi(name[2]);
        // A uniform's record is 4 bytes of length and then count * components * 4, the count being
        // argument 1. A texture coordinate stands in the text instead, where the sweep's values
        // are zeros: for two components, 3 * 2 - 2 = 4 characters give "0, 0".
        if (name[1] == "Uniform")
            EXPECT_EQ(binary.size(), 4 + made.arguments[1] * components * 4) << made.name;
        else
            EXPECT_THAT(text, HasSubstr("{ " + "0, 0, 0, 0"s.substr(0, 3 * components - 2) + " }"));
    });
    // Two families, four sizes, two types, each with and without ARB: 2 * 4 * 2 * 2 = 32.
    EXPECT_EQ(checked, 32);
}

class RecordedImage : public Test::ContextFixture {
protected:
    /// Records a 3 × 2 image of three bytes to a pixel.
    static void upload(OpenGLInterceptor& gl, const void* pixels)
    {
        gl.cgmTexImage2D("draw.cpp", 12, GL_TEXTURE_2D, 0, 3, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    }

    // The text that upload leads to, up to the pixel pointer, whose form each test adds. Both must
    // change together.
    const std::string call = "glTexImage2D(GL_TEXTURE_2D, 0, 3, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, ";
};

TEST_F(RecordedImage, CoversWhatOpenGLReadsUnderItsUnpackState)
{
    // The size runs from the pointer itself to the last pixel read, skipped parts included, so a
    // replay under the same unpack state finds the same pixels. The image has two rows of 9 bytes.
    // Alignment 4 pads the first to 12, and the last gets no padding: 12 + 9. A row length of 6
    // gives 18 bytes, padded to 24. In the last layout rows of 15 are padded to 16, and two
    // skipped rows and one full row come before a last row of 3 + 9 bytes.
    struct Layout {
        GLint alignment, rowLength, skipRows, skipPixels;
        unsigned char size;
    };
    for (const Layout& layout :
         {Layout{1, 0, 0, 0, 9 + 9}, {4, 0, 0, 0, 12 + 9}, {8, 6, 0, 0, 24 + 9}, {2, 5, 2, 1, 3 * 16 + 12}}) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, layout.alignment);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, layout.rowLength);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, layout.skipRows);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, layout.skipPixels);
        // The recorder learns the unpack state without going through the decorator below, which
        // may see only the one upload.
        expectRecorded({{[](OpenGLInterceptor& gl) { upload(gl, kDoubles); },
                         recordBlock(call + "&data[0]);"), record(kDoubles, layout.size)}});
    }
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(RecordedImage, AnOffsetIntoAPixelBufferIsNeverRead)
{
    const auto fromOffset = [](OpenGLInterceptor& gl) { upload(gl, reinterpret_cast<void*>(0xA0)); };
    // With a buffer bound here, OpenGL takes the pixel pointer as an offset into it. Reading
    // memory at 0xA0 would crash, so the number is written into the text and no record is made.
    QOR_GL_CALL(BindBuffer, GL_PIXEL_UNPACK_BUFFER, 1);
    expectRecorded({
        {fromOffset, call + "(const GLvoid *)0x00000000000000A0);" + kEnd},
        {[](OpenGLInterceptor& gl) { upload(gl, nullptr); }, call + kNull + ");\n"},
    });

    // Here the binding cannot be asked for.
    glBegin(GL_POINTS);
    // Without the binding, the recorder cannot tell an address from an offset. It must not read on
    // a guess, so it gives the notice instead.
    expectRecorded({{fromOffset, notice("glTexImage2D")}});
    glEnd();
}

TEST_F(RecordedImage, IsWrittenWithoutCopyingAllocatingOrFlushing)
{
    // Accepts everything and remembers only the address of the last piece, which shows whether the
    // stream got the caller's own memory or a copy.
    struct Sink : std::streambuf {
        int overflow(int character) override { return character; }
        std::streamsize xsputn(const char* data, std::streamsize size) override { return last = data, size; }
        int sync() override { return ++flushes, 0; }

        const void* last = nullptr;
        int flushes = 0;
    } textSink, binarySink;
    std::ostream text(&textSink);
    std::ostream binary(&binarySink);
    // Placed above the real chain, so the calls reach the driver. The shader therefore has to be a
    // real one.
    OpenGLRekorder recorder(text, binary, OpenGLInterceptor::Instance(), true);

    const GLchar* source = "void main() { gl_FragColor = vec4(1); }";
    const GLuint shader = QOR_GL_CALL(CreateShader, GL_FRAGMENT_SHADER);
    // One call for each way of writing: a statement, an output block, a short vector, shader
    // strings and an image. The image has to come last, because the sink remembers only the last
    // piece.
    const auto callInEachForm = [&] {
        GLint viewport[4];
        recorder.cgmSampleCoverage(__FILE__, __LINE__, 0.123456F, GL_TRUE);
        recorder.cgmGetIntegerv(__FILE__, __LINE__, GL_VIEWPORT, viewport);
        recorder.cgmMultiTexCoord4fv(__FILE__, __LINE__, GL_TEXTURE0, kFloats);
        recorder.cgmShaderSource(__FILE__, __LINE__, shader, 1, &source, nullptr);
        upload(recorder, kDoubles);
    };
    callInEachForm(); // The driver may allocate on first use.

    EXPECT_EQ(QOR::Test::allocationsOf(callInEachForm), 0u);
    // The pixels went to the stream straight from the caller's array.
    EXPECT_EQ(binarySink.last, kDoubles);
    EXPECT_EQ(textSink.flushes + binarySink.flushes, 0);
}

} // namespace
} // namespace QOR::OGL
