#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <ostream>
#include <string_view>

namespace QOR::OGL::internal {

/// Puts together the text that one call writes to a stream, at the cost of one write.
///
/// While the stream has its default formatting (no flag but skipws and dec, a precision of 6, no width,
/// a blank as fill and the classic locale), the text goes into a buffer on the stack, its numbers formatted
/// by std::to_chars, and reaches the stream in one write; a text longer than the buffer takes several.
/// Otherwise every piece is inserted into the stream by itself, so that the host's settings apply to it
/// as they do to its own insertions. Both ways give the same text, and leave the settings as they were.
///
/// The writer of a text calls finish() once the text is complete. Until then, buffered text may not have
/// reached the stream. A failed stream takes nothing either way, and one that the host told to throw does
/// so from the piece or the write that fails.
class TextWriter {
public:
    explicit TextWriter(std::ostream& out);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    /// Writes what is buffered. The writer can go on afterwards.
    void finish()
    {
        if (size_ > 0)
            writeBuffer();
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
            writeBuffer();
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

    /// As printf's %g writes it, which is what a stream in its default state writes.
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
            writeBuffer();
        size_ = static_cast<std::size_t>(std::to_chars(buffer_ + size_, buffer_ + kCapacity, number).ptr -
                                         buffer_);
        return *this;
    }

    void append(std::string_view text)
    {
        std::memcpy(buffer_ + size_, text.data(), text.size());
        size_ += text.size();
    }

    void insert(std::string_view text);
    void insert(char character);
    /// Makes room for a text that does not fit behind what is buffered.
    void spill(std::string_view text);
    void floating(double number);
    void writeBuffer();

    std::ostream& out_;
    bool buffered_;
    std::size_t size_ = 0;
    char buffer_[kCapacity];
};

} // namespace QOR::OGL::internal
