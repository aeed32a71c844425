#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <ostream>
#include <string_view>

namespace QOR::OGL::internal {

/// Flushes a stream under unitbuf while an exception is in flight, when the stream itself does not.
///
/// Throws nothing, so that the exception in flight stays the one that the host catches. A flush that fails
/// sets badbit, even if the host told the stream to throw for it.
void flushWhileUnwinding(std::ostream& out) noexcept;

/// Puts together the text that one call writes to a stream, at the cost of one write.
///
/// While the stream's settings depart from the defaults at most by unitbuf and by a precision from
/// kFewestDigits to kMostDigits (so: no flag but skipws, dec and unitbuf, no width, a blank as fill and the
/// classic locale), the text goes into a buffer on the stack, its numbers formatted by std::to_chars, and
/// reaches the stream in one write; a text longer than the buffer takes several, of which only the last
/// flushes a stream under unitbuf. Otherwise every piece is inserted into the stream by itself, so that the
/// host's settings apply to it as they do to its own insertions. Both ways give the same text, and leave the
/// settings as they were.
///
/// The writer of a text calls finish() once the text is complete. Until then, buffered text may not have
/// reached the stream. A failed stream takes nothing either way, and one that the host told to throw does
/// so from the piece or the write that fails.
///
/// A stream under unitbuf skips its flush while an exception is in flight. So that the text of a call made
/// from a destructor during unwinding still reaches the file before the call reaches the driver, finish()
/// then flushes it itself.
class TextWriter {
public:
    explicit TextWriter(std::ostream& out);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    /// The precisions at which std::to_chars writes a floating-point number as the stream does. Up to 17
    /// digits tell every double from its neighbours.
    static constexpr int kFewestDigits = 1;
    static constexpr int kMostDigits = 17;

    /// Writes what is buffered, and so flushes a stream under unitbuf. The writer can go on afterwards.
    void finish()
    {
        if (size_ > 0)
            write(buffer_, takeBuffer());
        if (out_.flags() & std::ios_base::unitbuf)
            flushWhileUnwinding(out_);
    }

    TextWriter& operator<<(std::string_view text)
    {
        if (!buffered_)
            insert(text);
        else if (text.size() <= kCapacity - size_)
            append(text);
        else
            spill(text);
        return *this;
    }

    TextWriter& operator<<(const char* text) { return *this << std::string_view(text); }

    TextWriter& operator<<(char character)
    {
        if (!buffered_) {
            insert(character);
            return *this;
        }
        if (size_ == kCapacity)
            writePart();
        buffer_[size_++] = character;
        return *this;
    }

    /// Bytes are characters, as they are to a stream.
    TextWriter& operator<<(signed char character) { return *this << static_cast<char>(character); }
    TextWriter& operator<<(unsigned char character) { return *this << static_cast<char>(character); }

    TextWriter& operator<<(short number) { return integer(number); }
    TextWriter& operator<<(unsigned short number) { return integer(number); }
    TextWriter& operator<<(int number) { return integer(number); }
    TextWriter& operator<<(unsigned int number) { return integer(number); }
    TextWriter& operator<<(long number) { return integer(number); }
    TextWriter& operator<<(unsigned long number) { return integer(number); }
    TextWriter& operator<<(long long number) { return integer(number); }
    TextWriter& operator<<(unsigned long long number) { return integer(number); }

    /// As printf's %.*g writes it at the stream's precision, which is what the stream writes.
    TextWriter& operator<<(double number);
    /// A stream writes a float as the double of the same value.
    TextWriter& operator<<(float number) { return *this << static_cast<double>(number); }

private:
    static constexpr std::size_t kCapacity = 1024;

    template <typename Integer>
    TextWriter& integer(Integer number)
    {
        constexpr std::size_t kMostCharacters = std::numeric_limits<Integer>::digits10 + 2;
        if (!buffered_) {
            out_ << number;
            return *this;
        }
        if (kCapacity - size_ < kMostCharacters)
            writePart();
        size_ = static_cast<std::size_t>(std::to_chars(buffer_ + size_, buffer_ + kCapacity, number).ptr -
                                         buffer_);
        return *this;
    }

    void append(std::string_view text)
    {
        std::memcpy(buffer_ + size_, text.data(), text.size());
        size_ += text.size();
    }

    /// Empties the buffer, and gives the size of what it held. Called before the write, which may throw, so
    /// that no text is written twice.
    std::size_t takeBuffer()
    {
        const std::size_t size = size_;
        size_ = 0;
        return size;
    }

    void insert(std::string_view text);
    void insert(char character);
    /// Makes room for a text that does not fit behind what is buffered. Its end stays in the buffer.
    void spill(std::string_view text);
    void floating(double number);
    /// Writes what is buffered, before the end of the text.
    void writePart();
    /// Writes a part of the text that is not its end.
    void writePart(const char* text, std::size_t size);
    void write(const char* text, std::size_t size);

    std::ostream& out_;
    /// The stream's precision, if the text is buffered.
    int precision_;
    bool buffered_;
    std::size_t size_ = 0;
    char buffer_[kCapacity];
};

} // namespace QOR::OGL::internal
