#pragma once

#include "qor/Export.h"
#include "qor/core/math/Vector.h"

#include <cstddef>
#include <iosfwd>
#include <string>

namespace QOR {

/// A rectangle of pixels: an offset and a size.
class QOR_API IntegerRect {
public:
    /// Empty, at the origin.
    IntegerRect() = default;
    IntegerRect(const int2& offset, const size2& size) : offset_(offset), size_(size) {}

    /// The position of the first pixel, and the extent from there on.
    const int2& offset() const { return offset_; }
    const size2& size() const { return size_; }
    std::size_t width() const { return size_.x; }
    std::size_t height() const { return size_.y; }
    /// Whether the width or the height is 0.
    bool isEmpty() const { return size_.x == 0 || size_.y == 0; }

    /// Each replaces one of the two and leaves the other.
    void setOffset(const int2& offset) { offset_ = offset; }
    void setSize(const size2& size) { size_ = size; }
    /// Moves the offset, which wraps around.
    void translate(const int2& delta) { offset_ += delta; }

    /// "Empty", or `[o=(x, y), s=(width, height)]`.
    std::string toString() const;

private:
    int2 offset_;
    size2 size_;
};

/// Compares offset and size, so two empty rectangles can differ.
QOR_API bool operator==(const IntegerRect& a, const IntegerRect& b);
QOR_API bool operator!=(const IntegerRect& a, const IntegerRect& b);

/// Writes toString().
QOR_API std::ostream& operator<<(std::ostream& os, const IntegerRect& rect);

} // namespace QOR
