#include "qor/qor_ogl/extensionator/TextWriter.h"

#include <cmath>
#include <cstdio>
#include <locale>

namespace QOR::OGL::internal {
namespace {

/// Whether the stream writes numbers as std::to_chars does, and text as it stands. skipws acts on input only.
bool hasDefaultFormatting(const std::ostream& out)
{
    static const std::locale& classic = std::locale::classic();
    return (out.flags() & ~std::ios_base::skipws) == std::ios_base::dec && out.precision() == 6 &&
           out.width() == 0 && out.fill() == ' ' && out.getloc() == classic;
}

} // namespace

TextWriter::TextWriter(std::ostream& out) : out_(out), buffered_(hasDefaultFormatting(out)) {}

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
    writeBuffer();
    if (text.size() <= kCapacity)
        append(text);
    else
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void TextWriter::floating(double number)
{
    // Enough for the longest, "-2.22507e-308".
    constexpr std::size_t kMostCharacters = 16;
    if (kCapacity - size_ < kMostCharacters)
        writeBuffer();
    char* const start = buffer_ + size_;
    // A stream formats with printf's %g, as std::to_chars does, but not every C library gives a NaN its sign.
    if (std::isnan(number))
        size_ += static_cast<std::size_t>(std::snprintf(start, kMostCharacters, "%g", number));
    else
        size_ = static_cast<std::size_t>(
            std::to_chars(start, buffer_ + kCapacity, number, std::chars_format::general, 6).ptr - buffer_);
}

void TextWriter::writeBuffer()
{
    const std::size_t size = size_;
    // Empty first: the write may throw, and the text is not to be written twice.
    size_ = 0;
    out_.write(buffer_, static_cast<std::streamsize>(size));
}

} // namespace QOR::OGL::internal
