#pragma once

#include "qor/qor_ogl/extensionator/Notation.h"

#include <initializer_list>
#include <iosfwd>

namespace QOR::OGL::internal {

/// A GLenum, written as its name. One without a name keeps its value: `74565 /* Unknown Token */`.
struct Enumerant {
    unsigned int value;
};

/// A handle or an offset, written as a value of its pointer type: `(HDC)0x0000000000001A2B`.
struct TypedAddress {
    const char* type;
    Address address;
};

TextWriter& operator<<(TextWriter& out, Enumerant enumerant);
TextWriter& operator<<(TextWriter& out, TypedAddress typed);

/// Refers to one argument of a replayed call, of any type, and writes it as a C++ expression. A string is
/// source text and is written as it stands.
///
/// Like std::string_view it is for parameters only. With the types hidden here, a thousand different
/// statements share one function instead of each instantiating its own.
class Argument {
public:
    template <typename Value>
    Argument(const Value& value) : value_(&value), write_(&WriteAs<Value>)
    {}

    friend TextWriter& operator<<(TextWriter& out, const Argument& argument)
    {
        argument.write_(out, argument.value_);
        return out;
    }

private:
    template <typename Value>
    static void WriteAs(TextWriter& out, const void* value)
    {
        Write(out, *static_cast<const Value*>(value));
    }

    template <typename Value>
    static void Write(TextWriter& out, const Value& value)
    {
        out << value;
    }

    // A stream takes bytes for characters, and its "inf" and "nan" do not compile.
    static void Write(TextWriter& out, signed char value) { out << int{value}; }
    static void Write(TextWriter& out, unsigned char value) { out << int{value}; }
    static void Write(TextWriter& out, float value);
    static void Write(TextWriter& out, double value);

    const void* value_;
    void (*write_)(TextWriter&, const void*);
};

using Arguments = std::initializer_list<Argument>;

/// Writes the arguments with ", " between them. So a list can stand in another for several arguments.
TextWriter& operator<<(TextWriter& out, Arguments arguments);

/// What a text is made of, written with nothing in between.
using Pieces = std::initializer_list<Argument>;

void writePieces(TextWriter& out, Pieces pieces);

/// Writes one call of the function `name`, made at `file` and `line`, as a line of replay source.
///
/// Each of the public operations writes the whole text of a call, and hands it to the stream at its end.
class StatementWriter {
public:
    StatementWriter(std::ostream& text, bool emitComments, const char* file, unsigned int line,
                    const char* name);

    /// `name(arguments);` and, if comments are on, the caller's position.
    void statement(Arguments arguments);

    /// The statement as a comment, for a call that the replay is not to repeat.
    void commentedStatement(Arguments arguments);

    /// The statement if all of the call's pointers are null, and otherwise the notice: an address means
    /// nothing in another process.
    void statementIfNull(std::initializer_list<const void*> pointers, Arguments arguments);

    /// The call of OpenGLRekorderUnsupported() that stands for a call which is not captured.
    void notice();

    /// The statement with the text of a block around it.
    void statementWithin(Pieces before, Arguments arguments, Pieces after);

protected:
    /// Where the text is put together; finish() hands it on.
    TextWriter& text() { return text_; }
    const char* name() const { return name_; }

    /// The statement, without handing it on.
    void writeStatement(Arguments arguments);

private:
    TextWriter text_;
    bool emitComments_;
    const char* file_;
    unsigned int line_;
    const char* name_;
};

} // namespace QOR::OGL::internal
