#include "qor/qor_ogl/extensionator/TextWriter.h"

#include "qor/core/utility/ScopeExit.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <locale>

namespace QOR::OGL::internal {
namespace {

/// Whether the stream writes numbers as std::to_chars does, and text as it stands. skipws acts on input
/// only, and unitbuf only tells when the text goes on from the stream's buffer.
bool hasPlainFormatting(const std::ostream& out)
{
    static const std::locale& classic = std::locale::classic();
    constexpr std::ios_base::fmtflags kIgnored = std::ios_base::skipws | std::ios_base::unitbuf;
    const std::streamsize precision = out.precision();
    return (out.flags() & ~kIgnored) == std::ios_base::dec && precision >= TextWriter::kFewestDigits &&
           precision <= TextWriter::kMostDigits && out.width() == 0 && out.fill() == ' ' &&
           out.getloc() == classic;
}

/// Sets badbit, and drops the exception that the stream throws for it if the host asked for one.
void markBad(std::ostream& out) noexcept
{
    try {
        // The state is set before the stream throws.
        out.setstate(std::ios_base::badbit);
    } catch (...) {
    }
}

} // namespace

TextWriter::TextWriter(std::ostream& out)
    : out_(out), precision_(static_cast<int>(out.precision())), buffered_(hasPlainFormatting(out))
{}

TextWriter& TextWriter::operator<<(double number)
{
    if (buffered_)
        floating(number);
    else
        out_ << number;
    return *this;
}

void TextWriter::insert(std::string_view text)
{
    out_ << text;
}

void TextWriter::insert(char character)
{
    out_ << character;
}

void TextWriter::spill(std::string_view text)
{
    if (size_ > 0)
        writePart();
    if (text.size() > kCapacity) {
        // The last character stays behind, so that finish() still has the end of the text to write.
        const std::size_t head = text.size() - 1;
        writePart(text.data(), head);
        text.remove_prefix(head);
    }
    append(text);
}

void TextWriter::floating(double number)
{
    // A sign, the digits, a point and an exponent such as "e-308", or "0.000" before the digits.
    const std::size_t mostCharacters = static_cast<std::size_t>(precision_) + 8;
    if (kCapacity - size_ < mostCharacters)
        writePart();
    char* const start = buffer_ + size_;
    // A stream formats with printf's %.*g, as std::to_chars does, but not every C library gives a NaN its
    // sign.
    if (std::isnan(number))
        size_ += static_cast<std::size_t>(std::snprintf(start, mostCharacters, "%.*g", precision_, number));
    else
        size_ = static_cast<std::size_t>(
            std::to_chars(start, buffer_ + kCapacity, number, std::chars_format::general, precision_).ptr -
            buffer_);
}

void TextWriter::writePart()
{
    writePart(buffer_, takeBuffer());
}

void TextWriter::writePart(const char* text, std::size_t size)
{
    if (!(out_.flags() & std::ios_base::unitbuf))
        return write(text, size);
    // Under unitbuf every write flushes. The parts of a long text wait for its end, so that it is flushed
    // once.
    out_.unsetf(std::ios_base::unitbuf);
    const ScopeExit restore([this] { out_.setf(std::ios_base::unitbuf); });
    write(text, size);
}

void TextWriter::write(const char* text, std::size_t size)
{
    out_.write(text, static_cast<std::streamsize>(size));
}

void flushWhileUnwinding(std::ostream& out) noexcept
{
    std::streambuf* const buffer = out.rdbuf();
    if (!(out.flags() & std::ios_base::unitbuf) || std::uncaught_exceptions() == 0 || !buffer || !out.good())
        return;
    bool flushed = false;
    try {
        flushed = buffer->pubsync() != -1;
    } catch (...) {
    }
    if (!flushed)
        markBad(out);
}

} // namespace QOR::OGL::internal
