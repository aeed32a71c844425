// What the tracer and the recorder add to a checked call, against what writing the same text costs when it is
// put together by hand, with std::to_chars into a buffer, and written at once. And what the settings that a
// host gives its stream add to tracing.

#include "Ratios.h"
#include "qor/ogl.h"
#include "qor/qor_ogl/extensionator/OpenGLRekorder.h"
#include "qor/qor_ogl/extensionator/OpenGLTracer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

namespace QOR::Benchmark {
namespace {

using namespace OGL;

constexpr const char* kFile = __FILE__;
constexpr unsigned int kLine = 1234;

/// The arguments, read anew for each call, so that nothing is formatted ahead of time.
volatile GLfloat gWidth = 1.5F;
volatile GLenum gTarget = GL_TEXTURE_2D;
volatile GLdouble gDepth = 1.0 / 3;

GLfloat width()
{
    return gWidth;
}

GLdouble depth()
{
    return gDepth;
}

GLenum target()
{
    return gTarget;
}

std::int32_t bitsOf(GLfloat value)
{
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

/// A text put together by a writer that knows its pieces, and then written at once.
class ByHand {
public:
    /// Cuts a text that does not fit, so that the check of the text fails.
    ByHand& operator<<(std::string_view text)
    {
        const auto room = static_cast<std::size_t>(std::end(buffer_) - end_);
        end_ = std::copy_n(text.data(), std::min(text.size(), room), end_);
        return *this;
    }

    ByHand& operator<<(const char* text) { return *this << std::string_view(text); }

    template <typename Number>
    ByHand& operator<<(Number number)
    {
        if constexpr (std::is_floating_point_v<Number>)
            end_ = std::to_chars(end_, std::end(buffer_), number, std::chars_format::general, 6).ptr;
        else
            end_ = std::to_chars(end_, std::end(buffer_), number).ptr;
        return *this;
    }

    void writeTo(std::ostream& out) const { out.write(buffer_, end_ - buffer_); }

private:
    char buffer_[256];
    char* end_ = buffer_;
};

/// A call through the head of the chain, as QOR_GL_CALL makes it.
using Call = void (*)(const char* file, unsigned int line);
using Text = void (*)(std::ostream& out, const char* file, unsigned int line);

void lineWidth(const char* file, unsigned int line)
{
    OpenGLInterceptor::Instance()->cgmLineWidth(file, line, width());
}

void bindTexture(const char* file, unsigned int line)
{
    OpenGLInterceptor::Instance()->cgmBindTexture(file, line, target(), 0);
}

void clearDepth(const char* file, unsigned int line)
{
    OpenGLInterceptor::Instance()->cgmClearDepth(file, line, depth());
}

void traceLineWidth(std::ostream& out, const char* file, unsigned int line)
{
    const GLfloat value = width();
    (ByHand() << file << ":" << line << ": glLineWidth(makeFloat(" << bitsOf(value) << ") /* "
              << static_cast<double>(value) << " */)\n")
        .writeTo(out);
}

// The name of a token that is known only when the call is made has to be looked up.
void traceBindTexture(std::ostream& out, const char* file, unsigned int line)
{
    (ByHand() << file << ":" << line << ": glBindTexture(" << QOROGLTokenName(target()) << ", " << 0U
              << ")\n")
        .writeTo(out);
}

void recordLineWidth(std::ostream& out, const char* file, unsigned int line)
{
    const GLfloat value = width();
    (ByHand() << "glLineWidth(makeFloat(" << bitsOf(value) << ") /* " << static_cast<double>(value)
              << " */);\t\t// " << file << ", line " << line << "\n")
        .writeTo(out);
}

void recordBindTexture(std::ostream& out, const char* file, unsigned int line)
{
    (ByHand() << "glBindTexture(" << QOROGLTokenName(target()) << ", " << 0U << ");\t\t// " << file
              << ", line " << line << "\n")
        .writeTo(out);
}

enum class Decorator { none, tracer, recorder };

/// What a host may set on its stream, away from the defaults.
using Setting = void (*)(std::ostream& out);

/// Flushed after each write, as std::cerr is.
void flushedAtOnce(std::ostream& out)
{
    out << std::unitbuf;
}

/// Every bit of a double in its digits.
void fullPrecision(std::ostream& out)
{
    out.precision(17);
}

/// The decorator of that kind, on top of the chain while this lives.
class Pushed {
public:
    Pushed(Decorator decorator, std::ostream& out) : tracer_(out), recorder_(out, binary_, nullptr, true)
    {
        if (decorator == Decorator::tracer)
            pushed_ = &tracer_;
        else if (decorator == Decorator::recorder)
            pushed_ = &recorder_;
        if (pushed_)
            OpenGLInterceptor::Instance()->addInterceptor(pushed_);
    }

    ~Pushed()
    {
        if (pushed_)
            OpenGLInterceptor::Instance()->popInterceptor();
    }

private:
    std::ostringstream binary_;
    OpenGLTracer tracer_;
    OpenGLRekorder recorder_;
    OpenGLInterceptorDecorator* pushed_ = nullptr;
};

/// Times the checked call with the decorator pushed, or, given `byHand`, the call after its text by hand,
/// into a stream with the setting.
void measure(benchmark::State& state, Call call, Decorator decorator, Text byHand, Setting setting = nullptr)
{
    const Core::AutoInitializer core;
    const OGL::AutoInitializer library;
    const ContextOffscreen context;
    context.makeCurrent();
    const auto setUp = [setting](std::ostream& out) -> std::ostream& {
        if (setting)
            setting(out);
        return out;
    };

    std::ostringstream decorated;
    setUp(decorated);
    {
        const Pushed writing(decorator, decorated);
        call(kFile, kLine);
    }
    if (byHand) {
        std::ostringstream handWritten;
        byHand(setUp(handWritten), kFile, kLine);
        if (handWritten.str() != decorated.str())
            return state.SkipWithError(
                ("by hand: " + handWritten.str() + "decorated: " + decorated.str()).c_str());
    }

    std::ofstream out("/dev/null");
    setUp(out);
    const Pushed pushed(byHand ? Decorator::none : decorator, out);
    for (auto _ : state) {
        if (byHand)
            byHand(out, kFile, kLine);
        call(kFile, kLine);
    }
}

BENCHMARK_CAPTURE(measure, lineWidth, lineWidth, Decorator::none, nullptr);
BENCHMARK_CAPTURE(measure, tracedLineWidth, lineWidth, Decorator::tracer, nullptr);
BENCHMARK_CAPTURE(measure, lineWidthTracedByHand, lineWidth, Decorator::tracer, traceLineWidth);
BENCHMARK_CAPTURE(measure, recordedLineWidth, lineWidth, Decorator::recorder, nullptr);
BENCHMARK_CAPTURE(measure, lineWidthRecordedByHand, lineWidth, Decorator::recorder, recordLineWidth);
BENCHMARK_CAPTURE(measure, tracedLineWidthFlushed, lineWidth, Decorator::tracer, nullptr, flushedAtOnce);
BENCHMARK_CAPTURE(measure, lineWidthTracedByHandFlushed, lineWidth, Decorator::tracer, traceLineWidth,
                  flushedAtOnce);
BENCHMARK_CAPTURE(measure, bindTexture, bindTexture, Decorator::none, nullptr);
BENCHMARK_CAPTURE(measure, tracedBindTexture, bindTexture, Decorator::tracer, nullptr);
BENCHMARK_CAPTURE(measure, bindTextureTracedByHand, bindTexture, Decorator::tracer, traceBindTexture);
BENCHMARK_CAPTURE(measure, recordedBindTexture, bindTexture, Decorator::recorder, nullptr);
BENCHMARK_CAPTURE(measure, bindTextureRecordedByHand, bindTexture, Decorator::recorder, recordBindTexture);
BENCHMARK_CAPTURE(measure, clearDepth, clearDepth, Decorator::none, nullptr);
BENCHMARK_CAPTURE(measure, tracedClearDepth, clearDepth, Decorator::tracer, nullptr);
BENCHMARK_CAPTURE(measure, tracedClearDepthInFull, clearDepth, Decorator::tracer, nullptr, fullPrecision);

const Ratio kRatios[] = {
    {"Tracing glLineWidth / its line by to_chars, written at once", "measure/tracedLineWidth",
     "measure/lineWidthTracedByHand", 1.5, "measure/lineWidth"},
    {"Tracing glBindTexture / its line by to_chars, written at once", "measure/tracedBindTexture",
     "measure/bindTextureTracedByHand", 1.5, "measure/bindTexture"},
    {"Recording glLineWidth / its statement by to_chars, written at once", "measure/recordedLineWidth",
     "measure/lineWidthRecordedByHand", 1.5, "measure/lineWidth"},
    {"Recording glBindTexture / its statement by to_chars, written at once", "measure/recordedBindTexture",
     "measure/bindTextureRecordedByHand", 1.5, "measure/bindTexture"},
    {"Tracing glLineWidth under unitbuf / its line by to_chars, written at once",
     "measure/tracedLineWidthFlushed", "measure/lineWidthTracedByHandFlushed", 1.5, "measure/lineWidth"},
    {"Tracing glClearDepth at precision 17 / at precision 6", "measure/tracedClearDepthInFull",
     "measure/tracedClearDepth", 1.5, "measure/clearDepth"},
};

} // namespace
} // namespace QOR::Benchmark
