/*
 * Puts one call together as C++ source in text_ and hands it to the stream with finish().
 * statement() is the plain route; the commented, conditional and enclosed forms build on it or on
 * writeStatement(), which leaves the text open so that more can follow. The arguments reach the
 * text through Argument, which calls back into the Write() overloads here for floating-point
 * values.
 */
#include "qor/qor_ogl/extensionator/recording/StatementWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace QOR::OGL::internal {
namespace {

// The sign is written apart from the limit, so negative infinity becomes
// -std::numeric_limits<float>::infinity(). A NaN compares false with 0 and gets no sign.
void writeNumber(TextWriter& out, double value, const char* type)
{
    if (std::isfinite(value))
        out << value;
    else
        out << (value < 0 ? "-" : "") << "std::numeric_limits<" << type
            << ">::" << (std::isnan(value) ? "quiet_NaN()" : "infinity()");
}

// The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 names, do not turn negative
// and count as below the blank.
bool isControl(unsigned char character)
{
    return character < ' ' || character == '\x7F';
}

/// Whether isControl() holds for a character of the text. Takes eight bytes at a time, since the library's
/// own file names are long and every recorded call writes one: in each eight, the top bit of a byte ends
/// up set if that byte, or one below it, is under ' ' or is DEL, and never otherwise.
bool holdsControl(std::string_view text)
{
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101;
    constexpr std::uint64_t kTops = kOnes * 0x80;
    for (; text.size() >= sizeof kOnes; text.remove_prefix(sizeof kOnes)) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data(), sizeof bytes);
        // 0x1F - 0x20 wraps to 0xFF and sets the top bit, while 0x41 - 0x20 = 0x21 leaves it
        // clear. Masking with ~bytes drops bytes from 0x80 up, whose top bit may survive the
        // subtraction.
        const std::uint64_t belowBlank = (bytes - kOnes * ' ') & ~bytes;
        const std::uint64_t deleteAsZero = bytes ^ (kOnes * 0x7F);
        // The XOR has turned DEL into 0, the one value whose top bit is set by subtracting 1 once
        // the mask has removed bytes from 0x80 up.
        const std::uint64_t isDelete = (deleteAsZero - kOnes) & ~deleteAsZero;
        if ((belowBlank | isDelete) & kTops)
            return true;
    }
    // At most seven bytes are left here, too few for another load of eight.
    return std::any_of(text.begin(), text.end(), isControl);
}

/// A line break in the name would end the comment and turn the rest of the name into code.
void writeFileName(TextWriter& out, std::string_view name)
{
    if (!holdsControl(name)) {
        out << name;
        return;
    }
    for (;;) {
        // Each round writes the run before the next control character and puts a question mark in
        // its place: "a\nb" becomes "a?b". If the name ends in one, the next round finds an empty
        // rest and returns.
        const auto length =
            static_cast<std::size_t>(std::find_if(name.begin(), name.end(), isControl) - name.begin());
        out << name.substr(0, length);
        if (length == name.size())
            return;
        out << '?';
        name.remove_prefix(length + 1);
    }
}

} // namespace

TextWriter& operator<<(TextWriter& out, Enumerant enumerant)
{
    const std::string_view name = knownTokenName(enumerant.value);
    if (name.empty())
        return out << enumerant.value << " /* " << kUnknownToken << " */";
    return out << name;
}

TextWriter& operator<<(TextWriter& out, TypedAddress typed)
{
    return out << '(' << typed.type << ")0x" << typed.address;
}

void Argument::Write(TextWriter& out, float value)
{
    writeNumber(out, value, "float");
}

void Argument::Write(TextWriter& out, double value)
{
    writeNumber(out, value, "double");
}

TextWriter& operator<<(TextWriter& out, Arguments arguments)
{
    for (const Argument& argument : arguments) {
        // Comparing addresses finds the first element, as the elements of an initializer list are
        // contiguous.
        if (&argument != arguments.begin())
            out << ", ";
        out << argument;
    }
    return out;
}

void writePieces(TextWriter& out, Pieces pieces)
{
    for (const Argument& piece : pieces)
        out << piece;
}

// Only the pointers file and name are kept, so both strings must outlive the writer.
StatementWriter::StatementWriter(std::ostream& text, bool emitComments, const char* file, unsigned int line,
                                 const char* name)
    : text_(text), emitComments_(emitComments), file_(file), line_(line), name_(name)
{}

void StatementWriter::statement(Arguments arguments)
{
    writeStatement(arguments);
    text_.finish();
}

void StatementWriter::writeStatement(Arguments arguments)
{
    text_ << name_ << '(' << arguments << ");";
    if (emitComments_) {
        text_ << "\t\t// ";
        writeFileName(text_, printableFileName(file_));
        text_ << ", line " << line_;
    }
    text_ << '\n';
}

void StatementWriter::commentedStatement(Arguments arguments)
{
    text_ << "//";
    statement(arguments);
}

void StatementWriter::statementIfNull(std::initializer_list<const void*> pointers, Arguments arguments)
{
    // An empty list counts as all null, and a single pointer that is set is enough for the notice.
    if (std::all_of(pointers.begin(), pointers.end(), [](const void* pointer) { return !pointer; }))
        statement(arguments);
    else
        notice();
}

void StatementWriter::statementWithin(Pieces before, Arguments arguments, Pieces after)
{
    writePieces(text_, before);
    // statement() would finish the text here and part the block from its end.
    writeStatement(arguments);
    writePieces(text_, after);
    text_.finish();
}

void StatementWriter::notice()
{
    text_ << "OpenGLRekorderUnsupported(\"Capturing an OpenGL function (" << name_
          << ") with pointer parameter requires a specialized implementation!\");\n";
    text_.finish();
}

} // namespace QOR::OGL::internal
