#pragma once

// Streams as a host may hand them to a tracer or a recorder.

#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>
#include <string>

namespace QOR::Test {

/// Keeps what it is given, and counts the writes that give it and the flushes.
class CountingBuffer : public std::stringbuf {
public:
    int writes = 0;
    int flushes = 0;

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        ++writes;
        return std::stringbuf::xsputn(text, size);
    }

    int sync() override
    {
        ++flushes;
        return std::stringbuf::sync();
    }
};

/// A stream in the state in which std::cerr starts: under unitbuf, so that it flushes after each output,
/// and tied to another stream, which it flushes before, as std::cerr is to std::cout.
struct UnitbufStream {
    UnitbufStream()
    {
        out << std::unitbuf;
        out.tie(&tied);
    }

    CountingBuffer buffer;
    CountingBuffer tiedBuffer;
    std::ostream tied{&tiedBuffer};
    std::ostream out{&buffer};
};

/// Groups digits in threes with apostrophes, and writes a decimal comma.
struct GroupedNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '\''; }
    std::string do_grouping() const override { return "\3"; }
};

/// Each sets up a stream away from its defaults in one respect.
namespace Setting {

inline void hexadecimal(std::ostream& out)
{
    out << std::hex << std::showbase;
}

inline void precision(std::ostream& out)
{
    out << std::setprecision(3);
}

inline void sign(std::ostream& out)
{
    out << std::showpos;
}

inline void scientific(std::ostream& out)
{
    out << std::scientific;
}

inline void width(std::ostream& out)
{
    out << std::setw(14);
}

/// A fill shows only in a width.
inline void fill(std::ostream& out)
{
    out << std::setfill('*') << std::setw(14);
}

inline void locale(std::ostream& out)
{
    out.imbue(std::locale(std::locale::classic(), new GroupedNumbers));
}

} // namespace Setting

} // namespace QOR::Test
