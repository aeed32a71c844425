#pragma once

// Streams as a host may hand them to a tracer or a recorder.

#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace QOR::Test {

/// Keeps what it is given, and counts the writes that give it and the flushes.
class CountingBuffer : public std::stringbuf {
public:
    /// What a flush does once it is counted.
    enum class Flushing { Succeeds, Fails, Throws };

    int writes = 0;
    int flushes = 0;
    Flushing flushing = Flushing::Succeeds;

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override
    {
        ++writes;
        return std::stringbuf::xsputn(text, size);
    }

    int sync() override
    {
        ++flushes;
        if (flushing == Flushing::Throws)
            throw std::runtime_error("The disk is gone");
        return flushing == Flushing::Fails ? -1 : std::stringbuf::sync();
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

/// The exception of the host's own, which unwinds through the library's objects.
struct HostError {};

/// Makes `call` from a destructor while a HostError unwinds, and catches the HostError. The destructor drops
/// what the call throws, as those of the library's objects do, so that a call that throws is not made.
template <typename Call>
void callWhileUnwinding(Call call)
{
    struct Object {
        Call& call;

        ~Object()
        {
            try {
                call();
            } catch (...) {
            }
        }
    };
    try {
        const Object object{call};
        throw HostError{};
    } catch (const HostError&) {
    }
}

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

/// A locale that formats as the classic one but is not it, so that the text goes piece by piece and reads
/// as it does at once.
inline void copyOfTheClassicLocale(std::ostream& out)
{
    out.imbue(std::locale(std::locale::classic(), new std::numpunct<char>));
}

} // namespace Setting

} // namespace QOR::Test
