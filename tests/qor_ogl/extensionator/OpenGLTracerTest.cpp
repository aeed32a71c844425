/*
 * Checks that the tracer writes each OpenGL call as one line, "file:line: glName(arguments)", and
 * then hands it to the next interceptor. Most tests call the tracer directly, with a PassThrough
 * below that records the calls and answers zero, and compare the text in a string stream or a
 * counting buffer. They pin down the notation of each argument type, the effect of the host
 * stream's settings, flushing under unitbuf and what happens when the stream fails. The last two
 * tests put the tracer on the interceptor chain above the driver, to check a drawn frame and to
 * count allocations.
 */
#include "qor/qor_ogl/extensionator/OpenGLTracer.h"

#include "qor/qor_ogl/ExceptionOGL.h"
#include "support/ContextFixture.h"
#include "support/CountedNew.h"
#include "support/HostStream.h"
#include "support/PassThrough.h"
#include "support/Sweep.h"
#include "support/Throws.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace QOR::Test {
namespace {

using namespace std::string_literals;
using OGL::OpenGLInterceptor;
using OGL::OpenGLTracer;
using testing::EndsWith;
using testing::StartsWith;

/// An address with nothing behind it, so that a notation that reads it crashes.
template <typename Pointer>
Pointer wild()
{
    // The leading zero byte and the letters in the word show that an address is padded to 16
    // digits and written in upper case: 00ABCDEF01234560.
    return fromWord<Pointer>(0x00AB'CDEF'0123'4560);
}

/// A tracer off the chain, above an interceptor that takes every call.
class Tracer : public testing::Test {
protected:
    Tracer()
    {
        // Answering here lets the tests run without a context. A test that wants to look at the
        // stream at the moment of hand-on replaces this function.
        bottom.answers = [](const Call&) { return Word{0}; };
    }

    /// What has been written since this was last asked.
    std::string written()
    {
        // The text is copied before the stream is emptied. str("") leaves flags, precision and
        // fill alone, so settings made by a test survive from one line to the next.
        const std::string text = out.str();
        out.str("");
        return text;
    }

    // The tracer is given the stream and the address of the interceptor below, so both are
    // declared before it and destroyed after it.
    std::ostringstream out;
    PassThrough bottom{nullptr};
    OpenGLTracer tracer{out, &bottom};
};

// The comma operator makes the call first and then yields what it wrote, so the expression's value
// is the line of that one call. The ## before __VA_ARGS__ drops the comma when a call has no
// arguments, as in TRACE(Finish).
#define TRACE(name, ...) (tracer.cgm##name("a.cpp", 7, ##__VA_ARGS__), written())

// A float argument is expected as its bit pattern, read as a signed integer, with the readable
// value in a comment: 0.5f has the bits 0x3F000000, hence makeFloat(1056964608), and -2.0f has
// 0xC0000000, hence the negative -1073741824. A double is written as a plain number.
TEST_F(Tracer, WritesEachArgumentInTheNotationOfItsType)
{
    // Braced initialisers are evaluated from left to right, so each TRACE empties the stream
    // before the next one writes. An enumerant is looked up by value alone: GL_TRIANGLES and
    // GL_LINE_BIT are both 4, and the latter name is the one written. Where the parameter is an
    // integer the number stays, so GL_LINEAR comes out as 9729. The glColor3ub text needs its s
    // suffix, since a plain literal would end at the embedded null character.
    const std::pair<std::string, std::string> cases[] = {
        {TRACE(Finish), "glFinish()"},

        // Enumerants, and the integers that are not to be taken for them.
        {TRACE(BindTexture, GL_TEXTURE_2D, UINT32_MAX), "glBindTexture(GL_TEXTURE_2D, 4294967295)"},
        {TRACE(Hint, GL_TRIANGLES, 74565), "glHint(GL_LINE_BIT, Unknown Token)"},
        {TRACE(Clear, GL_COLOR_BUFFER_BIT), "glClear(16384)"},
        {TRACE(Fogi, GL_FOG_MODE, GL_LINEAR), "glFogi(GL_FOG_MODE, 9729)"},
        {TRACE(DeleteBufferRegionEXT, 3), "glDeleteBufferRegionEXT(GL_LINE_STRIP)"},
        {TRACE(AttachObjectARB, 3, 5), "glAttachObjectARB((GLhandleARB)3, (GLhandleARB)5)"},

        // Integers of each width.
        {TRACE(ColorMask, 1, 0, 2, 255), "glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE)"},
        {TRACE(Color3ub, 65, 0, 10), "glColor3ub(A, \0, \n)"s},
        {TRACE(Normal3b, 88, 89, -1), "glNormal3b(X, Y, \xFF)"},
        {TRACE(Vertex2s, -1, INT16_MAX), "glVertex2s(-1, 32767)"},
        {TRACE(LineStipple, -1, UINT16_MAX), "glLineStipple(-1, 65535)"},
        {TRACE(FogCoordhNV, 114688), "glFogCoordhNV(114688)"},
        {TRACE(InvalidateBufferSubData, 1, -5'000'000'000, 3'000'000'000),
         "glInvalidateBufferSubData(1, -5000000000, 3000000000)"},
        {TRACE(Uniform1i64NV, 3, INT64_MIN), "glUniform1i64NV(3, -9223372036854775808)"},
        {TRACE(Uniform1ui64NV, 3, UINT64_MAX), "glUniform1ui64NV(3, 18446744073709551615)"},

        // Floating point, with the five members that depart from their type's notation.
        {TRACE(AlphaFunc, GL_GREATER, 0.5f), "glAlphaFunc(GL_GREATER, makeFloat(1056964608) /* 0.5 */)"},
        {TRACE(Vertex2f, -2.0f, -0.0f),
         "glVertex2f(makeFloat(-1073741824) /* -2 */, makeFloat(-2147483648) /* -0 */)"},
        {TRACE(Vertex3d, 1, 0.123456789, -3.25), "glVertex3d(1, 0.123457, -3.25)"},
        {TRACE(FragmentMaterialfEXT, GL_FRONT, GL_SHININESS, 0.5f),
         "glFragmentMaterialfEXT(GL_FRONT, GL_SHININESS, 0.5)"},
        {TRACE(FragmentMaterialfSGIX, GL_FRONT, GL_SHININESS, 1.0f),
         "glFragmentMaterialfSGIX(GL_FRONT, GL_SHININESS, 1)"},
        {TRACE(ImageTransformParameterfHP, 0, 0, 2.5f),
         "glImageTransformParameterfHP(GL_POINTS, GL_POINTS, 2.5)"},
        {TRACE(PixelTransformParameterfEXT, 0, 0, -0.5f),
         "glPixelTransformParameterfEXT(GL_POINTS, GL_POINTS, -0.5)"},
        {TRACE(ClearDepthfOES, 0.1), "glClearDepthfOES(makeFloat(1036831949) /* 0.1 */)"},

        // Addresses, also of what a stream would take for text or for a bool.
        {TRACE(Rectfv, wild<GLfloat*>(), nullptr), "glRectfv(00ABCDEF01234560, 0000000000000000)"},
        {TRACE(Color3ubv, wild<GLubyte*>()), "glColor3ubv(00ABCDEF01234560)"},
        {TRACE(IsSync, fromWord<GLsync>(UINT64_MAX)), "glIsSync(FFFFFFFFFFFFFFFF)"},
        {TRACE(DebugMessageCallback, wild<GLDEBUGPROC>(), nullptr),
         "glDebugMessageCallback(00ABCDEF01234560, 0000000000000000)"},
        {TRACE(GetShaderSource, -1, 9, nullptr, wild<GLchar*>()),
         "glGetShaderSource(-1, 9, 0000000000000000, 00ABCDEF01234560)"},
        {TRACE(IsNamedStringARB, -1, wild<GLchar*>()), "glIsNamedStringARB(-1, 00ABCDEF01234560)"},

        // Text.
        {TRACE(GetUniformLocation, 5, nullptr), "glGetUniformLocation(5, 0000000000000000)"},
        {TRACE(GetUniformLocation, 5, "color"), "glGetUniformLocation(5, color)"},
        {TRACE(GetPerfQueryIdByNameINTEL, "abc"s.data(), nullptr),
         "glGetPerfQueryIdByNameINTEL(abc, 0000000000000000)"},
        {TRACE(CreateShaderProgramEXT, GL_VERTEX_SHADER, "a\nb"),
         "glCreateShaderProgramEXT(GL_VERTEX_SHADER, a\nb)"},

        // Operations that are not named after their entry points.
        {TRACE(ncTextureINTEL, 4), "glSyncTextureINTEL(4)"},
        {TRACE(NamedMakeBufferNonResidentNV, 4), "glMakeNamedBufferNonResidentNV(4)"},
    };
    // The calls were made while the table was built; only the comparison is left. File and line
    // are the ones fixed in TRACE.
    for (const auto& [line, call] : cases)
        EXPECT_EQ(line, "a.cpp:7: " + call + "\n");
}

TEST_F(Tracer, EveryOperationWritesItsOwnLineAndHandsTheCallOn)
{
    int membersWithText = 0;
    // The callback runs after each call of the sweep and takes the line out of the stream, so a
    // member that wrote nothing, or two lines, fails on its own call and does not disturb the
    // next.
    expectEveryCallHandedOn(tracer, [&](const Call& call) {
        const std::string line = written();
        EXPECT_THAT(line, StartsWith(call.file + ":"s + std::to_string(call.line) + ": " + call.name + "("));
        EXPECT_THAT(line, EndsWith(")\n"));
        const std::size_t separators = std::count(line.begin(), line.end(), ',');
        // Arguments are counted by the commas between them: three arguments give two commas, and
        // one or none gives zero. The max keeps the unsigned size from wrapping round when there
        // are no arguments.
        EXPECT_EQ(separators, std::max<std::size_t>(call.arguments.size(), 1) - 1) << line;
        // The search starts at the opening parenthesis, so that only the arguments count and not
        // the file or the name of the call.
        membersWithText += line.find("text", line.find('(')) != std::string::npos;
    });
    // All but glGetPerfQueryIdByNameINTEL, to whose non-const name the sweep gives zeros.
    EXPECT_EQ(membersWithText, 21);
}

TEST_F(Tracer, ANullFileIsWrittenAsUndefinedAndHandedOnAsNull)
{
    // The largest line number also shows that the line is written as unsigned, not as -1.
    tracer.cgmFlush(nullptr, UINT32_MAX);
    EXPECT_EQ(written(), "Undefined:4294967295: glFlush()\n");
    EXPECT_EQ(bottom.calls.at(0).file, nullptr);
}

TEST_F(Tracer, NumbersFollowTheSettingsOfTheHostsStreamWhichStayAsTheyAre)
{
    // The flags are read after the manipulators, so the comparison below is with the host's
    // settings and not with the defaults.
    out << std::hex << std::showbase << std::setprecision(3) << std::setfill('*');
    const auto flags = out.flags();

    tracer.cgmMap1d("a.cpp", 255, GL_MAP1_INDEX, 1.0 / 3, 1, 16, 2, wild<GLdouble*>());

    // Base and precision reach the numbers: 255 becomes 0xff and the integers 16 and 2 become 0x10
    // and 0x2, while the second double stays 1. The address takes neither the 0x prefix nor the
    // '*' fill.
    EXPECT_EQ(written(), "a.cpp:0xff: glMap1d(GL_MAP1_INDEX, 0.333, 1, 0x10, 0x2, 00ABCDEF01234560)\n");
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.precision(), 3);
    EXPECT_EQ(out.fill(), '*');
}

TEST_F(Tracer, EachSettingOfTheStreamActsAsOnTheHostsOwnInsertions)
{
    // Only signed and floating-point numbers take the plus sign, so the unsigned line number 1234
    // stays bare. A width applies to the first insertion alone, as a stream resets it after use:
    // the nine fill characters and "a.cpp" make 14. In hexadecimal, -5678 appears as its 32-bit
    // two's complement, 0xffffe9d2.
    const std::pair<void (*)(std::ostream&), std::string> cases[] = {
        {[](std::ostream&) {}, "a.cpp:1234: glUniform1f(-5678, makeFloat(1051372203) /* 0.333333 */)\n"},
        {Setting::hexadecimal,
         "a.cpp:0x4d2: glUniform1f(0xffffe9d2, makeFloat(0x3eaaaaab) /* 0.333333 */)\n"},
        {Setting::precision, "a.cpp:1234: glUniform1f(-5678, makeFloat(1051372203) /* 0.333 */)\n"},
        {Setting::sign, "a.cpp:1234: glUniform1f(-5678, makeFloat(+1051372203) /* +0.333333 */)\n"},
        {Setting::scientific, "a.cpp:1234: glUniform1f(-5678, makeFloat(1051372203) /* 3.333333e-01 */)\n"},
        {Setting::width, "         a.cpp:1234: glUniform1f(-5678, makeFloat(1051372203) /* 0.333333 */)\n"},
        {Setting::fill, "*********a.cpp:1234: glUniform1f(-5678, makeFloat(1051372203) /* 0.333333 */)\n"},
        {Setting::locale, "a.cpp:1'234: glUniform1f(-5'678, makeFloat(1'051'372'203) /* 0,333333 */)\n"},
    };
    for (const auto& [setUp, line] : cases) {
        // A new stream for each case keeps one setting from leaking into the next. The tracer
        // refers to this stream only until the next setOutputStream, so a call added after the
        // loop would first need a stream that is still alive.
        std::ostringstream host;
        setUp(host);
        tracer.setOutputStream(host);
        tracer.cgmUniform1f("a.cpp", 1234, -5678, 1.0F / 3);
        EXPECT_EQ(host.str(), line);
    }
}

TEST_F(Tracer, WritesALineAtOnceAndALongOneWhole)
{
    CountingBuffer buffer;
    std::ostream host(&buffer);
    tracer.setOutputStream(host);

    tracer.cgmBindTexture("a.cpp", 7, GL_TEXTURE_2D, 5);
    // One write for the whole line means that the pieces are gathered first, so the host's buffer
    // does not see a half-finished line.
    EXPECT_EQ(buffer.writes, 1);

    // File and name each have a length of their own, so the line outgrows the tracer's buffer both
    // before and inside the argument list. The buffer's text still holds the first line too, hence
    // both in the expectation.
    const std::string file(1500, 'f');
    const std::string name(3000, 'n');
    tracer.cgmGetUniformLocation(file.c_str(), 7, 3, name.c_str());
    EXPECT_EQ(buffer.str(), "a.cpp:7: glBindTexture(GL_TEXTURE_2D, 5)\n" + file +
                                ":7: glGetUniformLocation(3, " + name + ")\n");
}

TEST_F(Tracer, UnderUnitbufWritesAndFlushesEachLineOnceBeforeHandingTheCallOn)
{
    const std::string file(1500, 'f');
    const auto traceCalls = [&](std::ostream& host) {
        tracer.setOutputStream(host);
        tracer.cgmLineWidth("a.cpp", 7, 1.5F);
        tracer.cgmClearDepth("a.cpp", 8, 1.0 / 3);
        tracer.cgmGetUniformLocation("a.cpp", 9, 3, "brightness");
        // Longer than the buffer, so written in parts.
        tracer.cgmBindTexture(file.c_str(), 10, GL_TEXTURE_2D, 5);
    };
    UnitbufStream host;
    // Holds the number of flushes seen each time a call arrives below. Counting there, and not
    // after the call returns, is what proves that the line was out before the call was handed on;
    // a driver that crashed would leave its call as the last line.
    std::vector<int> flushesBeforeTheCall;
    bottom.answers = [&](const Call&) {
        flushesBeforeTheCall.push_back(host.buffer.flushes);
        return Word{0};
    };

    traceCalls(host.out);

    // One more flush per call, also for the fourth, whose line takes several writes: the parts
    // must not be flushed one by one.
    EXPECT_THAT(flushesBeforeTheCall, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_GT(host.buffer.writes, 4);
    // A stream flushes the stream tied to it before each output operation, so equal counts show
    // that each write went through the host stream and did not bypass it to reach the buffer.
    EXPECT_EQ(host.tiedBuffer.flushes, host.buffer.writes);
    // The same calls into a plain stream give the text to compare with. This also appends to
    // flushesBeforeTheCall, so it has to come after the check of that vector.
    traceCalls(out);
    EXPECT_EQ(host.buffer.str(), written());
    EXPECT_TRUE(host.out.flags() & std::ios_base::unitbuf);
}

TEST_F(Tracer, UnderUnitbufFlushesTheLineOfACallFromADestructorWhileTheHostsExceptionUnwinds)
{
    using Flushing = CountingBuffer::Flushing;
    // The second path gives the stream a locale that is not the classic one itself, though it
    // formats alike. The tracer then writes the line piece by piece, which the check on the number
    // of writes confirms.
    const std::pair<void (*)(std::ostream&), bool> paths[] = {{[](std::ostream&) {}, false},
                                                              {Setting::copyOfTheClassicLocale, true}};
    for (const auto& [setUp, piecewise] : paths) {
        for (const Flushing flushing : {Flushing::Succeeds, Flushing::Fails, Flushing::Throws}) {
            UnitbufStream host;
            setUp(host.out);
            // A standard stream does not do its unitbuf flush while an exception is unwinding, so
            // the flush seen here has to come from the tracer. With badbit in the mask a failed
            // flush would normally throw, and an exception that left a destructor during unwinding
            // would end the program.
            host.out.exceptions(std::ios::badbit);
            host.buffer.flushing = flushing;
            tracer.setOutputStream(host.out);
            std::vector<int> flushesBeforeTheCall;
            bottom.answers = [&](const Call&) {
                flushesBeforeTheCall.push_back(host.buffer.flushes);
                return Word{0};
            };

            callWhileUnwinding([&] { tracer.cgmBindTexture("Texture.cpp", 3, GL_TEXTURE_2D, 0); });

            EXPECT_THAT(flushesBeforeTheCall, testing::ElementsAre(1));
            EXPECT_EQ(host.buffer.str(), "Texture.cpp:3: glBindTexture(GL_TEXTURE_2D, 0)\n");
            EXPECT_EQ(host.buffer.writes > 1, piecewise);
            // A failed or throwing flush has to show in the stream's state alone: the call still
            // arrives, the text is complete and the host's exception mask is back as it was.
            EXPECT_EQ(host.out.bad(), flushing != Flushing::Succeeds);
            EXPECT_EQ(host.out.exceptions(), std::ios::badbit);
        }
    }
}

TEST_F(Tracer, WritesFloatsAndDoublesAtAnyPrecisionAsTheStreamDoesAndUpTo17DigitsAtOnce)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Values exactly halfway between two roundings are the delicate ones. At two digits 99.5 lies
    // between 99 and 100, and rounding up also switches to the exponent form, 1e+02.
    const double values[] = {0.0, -0.0, 1.0 / 3, -2.0 / 3, 0.1, 0.5, 2.5, 9.5, 0.15, 0.25,
                             // Ties and the change to the exponent form, at each precision.
                             99.5, 999999.5, 1234565.0, 1e16, 1e17, 123456789012345678.0, 0.0001, 0.00001,
                             0.000123456789, kInfinity, -kInfinity, kNaN, -kNaN,
                             std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min() / 3,
                             std::numeric_limits<float>::max(), std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(), -std::numeric_limits<double>::max()};
    for (const int precision : {1, 2, 3, 6, 9, 15, 16, 17, 0, 18, 30, -1}) {
        // The reference is the standard library's own insertion at the same precision, so this
        // test asks for agreement with the stream and not for a fixed text.
        const auto inserted = [precision](auto number) {
            std::ostringstream insertion;
            insertion.precision(precision);
            insertion << number;
            return insertion.str();
        };
        for (const double value : values) {
            CountingBuffer buffer;
            std::ostream host(&buffer);
            host.precision(precision);
            tracer.setOutputStream(host);
            const auto single = static_cast<float>(value);

            tracer.cgmClearDepth("a.cpp", 7, value);
            // Checked before the second call, as the count of writes goes on growing. Precisions 1
            // to 17 give a single write; 0, 18, 30 and -1 take the piecewise path but must give
            // the same text.
            EXPECT_EQ(buffer.writes == 1, precision >= 1 && precision <= 17) << precision;
            tracer.cgmLineWidth("a.cpp", 8, single);

            EXPECT_THAT(buffer.str(), StartsWith("a.cpp:7: glClearDepth(" + inserted(value) + ")\n"));
            EXPECT_THAT(buffer.str(), EndsWith(" /* " + inserted(single) + " */)\n"));
        }
    }

    // The longest numbers, at each place around the end of the buffer.
    for (std::size_t length = 975; length <= 1010; ++length) {
        const std::string file(length, 'f');
        for (const double value : {-std::numeric_limits<double>::max(),
                                   -std::numeric_limits<double>::denorm_min(), -0.000123456789012345}) {
            std::ostringstream host;
            host.precision(17);
            tracer.setOutputStream(host);
            std::ostringstream insertion;
            insertion.precision(17);
            insertion << file << ":7: glClearDepth(" << value << ")\n";

            tracer.cgmClearDepth(file.c_str(), 7, value);
            EXPECT_EQ(host.str(), insertion.str());
        }
    }
}

TEST_F(Tracer, WritesFloatsAndDoublesAsPrintfsGDoesOnEveryTarget)
{
    constexpr float kFloatMost = std::numeric_limits<float>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::string text;
        // False for doubles that a float cannot hold: the smallest denormal would become 0 and the
        // largest value is out of range.
        bool isFloat = true;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {std::numeric_limits<float>::denorm_min(), "1.4013e-45"},
        {std::numeric_limits<float>::min() / 3, "3.91831e-39"},
        {kFloatMost, "3.40282e+38"},
        {-kFloatMost, "-3.40282e+38"},
        {kInfinity, "inf"},
        {-kInfinity, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        // Whether a NaN shows its sign is the C library's choice.
        {-std::numeric_limits<double>::quiet_NaN(), ""},
        // Ties in the sixth digit go to the even one, also where the form changes.
        {1234565.0, "1.23456e+06"},
        {1234575.0, "1.23458e+06"},
        {999999.5, "1e+06"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {1e15, "1e+15"},
        {1e16, "1e+16"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324", false},
        {std::numeric_limits<double>::max(), "1.79769e+308", false},
    };
    for (const auto& [value, expected, isFloat] : cases) {
        std::ostringstream insertion;
        insertion << value;
        // Where a case gives no text, the stream's own output stands in, and only the tracer is
        // then put to the test.
        const std::string text = expected.empty() ? insertion.str() : expected;
        // Checks the standard library first, so that a failure here, and not in the tracer's lines
        // below, points to the platform's formatting.
        EXPECT_EQ(insertion.str(), text);
        EXPECT_EQ(TRACE(ClearDepth, value), "a.cpp:7: glClearDepth(" + text + ")\n");
        if (isFloat) {
            EXPECT_THAT(TRACE(LineWidth, static_cast<float>(value)), EndsWith(" /* " + text + " */)\n"));
        }
    }
}

TEST_F(Tracer, AStreamThatFailsStopsTheCallOnlyIfItThrows)
{
    // A std::streambuf with nothing overridden has no room and refuses each character, so the
    // first write sets badbit.
    struct : std::streambuf {
    } full;
    std::ostream failing(&full);
    tracer.setOutputStream(failing);
    EXPECT_EQ(tracer.outputStream(), &failing);

    tracer.cgmFlush("a.cpp", 1);
    EXPECT_TRUE(failing.bad());

    failing.clear();
    // The state has to be cleared before the mask is set, because exceptions() throws at once if a
    // bit in the new mask is already on.
    failing.exceptions(std::ios::badbit);
    EXPECT_THROW(tracer.cgmFinish("a.cpp", 2), std::ios::failure);

    // Under unitbuf also from the first part of a long line, which leaves the stream's settings as they were.
    failing.clear();
    failing << std::unitbuf;
    const auto flags = failing.flags();
    EXPECT_THROW(tracer.cgmFinish(std::string(1500, 'f').c_str(), 3), std::ios::failure);
    EXPECT_EQ(failing.flags(), flags);

    // With failbit alone, the write that fails throws nothing, and the next one throws: that of the next
    // line, or the next piece of a line written piece by piece.
    failing.clear();
    failing << std::nounitbuf;
    // The failed write sets badbit, which this mask ignores, so the glFlush below is still handed
    // on. The next output operation finds the stream not good, sets failbit and throws.
    failing.exceptions(std::ios::failbit);
    tracer.cgmFlush("a.cpp", 4);
    EXPECT_TRUE(failing.bad());
    EXPECT_THROW(tracer.cgmFinish("a.cpp", 5), std::ios::failure);
    failing.clear();
    Setting::copyOfTheClassicLocale(failing);
    // Here the first piece of the line fails silently and the second one throws, so the exception
    // comes within the same call.
    EXPECT_THROW(tracer.cgmFinish("a.cpp", 6), std::ios::failure);

    // Only the two glFlush calls, whose writes failed without throwing, got through; the four
    // glFinish calls were stopped by the exception.
    EXPECT_THAT(bottom.names(), testing::ElementsAre("glFlush", "glFlush"));
    EXPECT_EQ(written(), "");
}

TEST_F(Tracer, WithoutANextInterceptorWritesTheLineAndThenThrows)
{
    OpenGLTracer unlinked;
    EXPECT_EQ(unlinked.outputStream(), &std::cout);
    unlinked.setOutputStream(out);

    // The line comes out although the call has nowhere to go, because writing comes before the
    // look at the next interceptor.
    EXPECT_THROW(unlinked.cgmIsList("a.cpp", 7, 3), InternalException);
    EXPECT_EQ(written(), "a.cpp:7: glIsList(3)\n");
}

/// A tracer on the chain, above the real driver.
class TracedContext : public ContextFixture {
protected:
    TracedContext() { OpenGLInterceptor::Instance()->addInterceptor(&tracer); }
    // The body of a destructor runs before the members are destroyed, so the tracer leaves the
    // chain while it still exists. popInterceptor is not told which one to remove, so a test that
    // adds another interceptor has to take it off itself.
    ~TracedContext() override { OpenGLInterceptor::Instance()->popInterceptor(); }

    std::ostringstream out;
    OpenGLTracer tracer{out};
};

TEST_F(TracedContext, AFrameIsDrawnAndTracedIncludingTheCallThatFails)
{
    OpenGLInterceptor& gl = *OpenGLInterceptor::Instance();
    std::array<GLubyte, 4> pixel = {};

    gl.cgmBindFramebufferEXT("Frame.cpp", 1, GL_FRAMEBUFFER_EXT, 0);
    gl.cgmColor3ub("Frame.cpp", 2, 'R', 'G', 'B');
    // OpenGL rejects a negative line width. The exception carries the line given in the call, and
    // the trace below still shows the call, since it was written before the driver saw it.
    const auto error = thrownBy<OGL::ExceptionOGL>([&] { gl.cgmLineWidth("Frame.cpp", 3, -1); });
    gl.cgmRecti("Frame.cpp", 4, -1, -1, 1, 1);
    gl.cgmReadPixels("Frame.cpp", 5, 0, 0, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixel.data());

    // The rectangle from -1 to 1 covers the viewport, so the pixel read has the colour set above.
    // GL_RGB fills three bytes and the fourth keeps its zero.
    EXPECT_THAT(pixel, testing::ElementsAre('R', 'G', 'B', 0));
    EXPECT_EQ(error.line(), 3);
    std::ostringstream expected;
    // GL_FRAMEBUFFER_EXT has the same value as GL_FRAMEBUFFER, whose name is the one written. The
    // address of the pixel differs from run to run, so it is formatted here in the tracer's
    // notation: 16 upper-case digits, padded with zeros.
    expected << "Frame.cpp:1: glBindFramebufferEXT(GL_FRAMEBUFFER, 0)\n"
                "Frame.cpp:2: glColor3ub(R, G, B)\n"
                "Frame.cpp:3: glLineWidth(makeFloat(-1082130432) /* -1 */)\n"
                "Frame.cpp:4: glRecti(-1, -1, 1, 1)\n"
                "Frame.cpp:5: glReadPixels(0, 0, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, "
             << std::hex << std::uppercase << std::setfill('0') << std::setw(16) << toWord(pixel.data())
             << ")\n";
    EXPECT_EQ(out.str(), expected.str());
}

TEST_F(TracedContext, TracingNeitherAllocatesNorFlushes)
{
    struct : std::streambuf {
        // The sink has no buffer of its own, so each character arrives here and is counted and
        // dropped. An ostringstream would not do, as it allocates while it grows.
        int overflow(int character) override { return ++characters, character; }
        int sync() override { return ++flushes, 0; }

        int characters = 0;
        int flushes = 0;
    } sink;
    std::ostream counted(&sink);
    tracer.setOutputStream(counted);
    const GLuint program = QOR_GL_CALL(CreateProgram);
    // Asking an unlinked program for a uniform location is an OpenGL error, so the program is
    // linked before the calls are measured.
    QOR_GL_CALL(LinkProgram, program);

    // One call each for an enumerant with an address, a float, a double and a text. The name is
    // long enough that copying it into a std::string would allocate.
    const auto callInEachNotation = [program] {
        GLint width = 0;
        QOR_GL_CALL(GetIntegerv, GL_LINE_WIDTH, &width);
        QOR_GL_CALL(SampleCoverage, 0.123456f, GL_TRUE);
        QOR_GL_CALL(ClearDepth, 0.123456);
        QOR_GL_CALL(GetUniformLocationARB, program, "a name too long for a short string");
    };
    callInEachNotation(); // The driver may allocate on first use.
    // Only the characters are reset, so that a count above zero proves the measured round was
    // traced. The flushes count from the start, setup included.
    sink.characters = 0;

    EXPECT_EQ(allocationsOf(callInEachNotation), 0u);
    EXPECT_GT(sink.characters, 0);
    EXPECT_EQ(sink.flushes, 0);
}

} // namespace
} // namespace QOR::Test
