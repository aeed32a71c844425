#pragma once

#include "qor/core/exceptions/Assert.h"

#include <algorithm>
#include <cstddef>

namespace QOR::OGL::internal {

/// The row of a table that only translates. Other rows have these two members and more.
template <typename Enum>
struct EnumRow {
    Enum value;
    unsigned int gl;
};

/// Reads constant rows in both directions, between an enumeration that counts from 0 and OpenGL's values.
template <typename Row>
class EnumTable {
public:
    using Enum = decltype(Row::value);

    /// In a constexpr table, a row out of the enumeration's order stops the compilation.
    /// @param refusal the message of the InternalException for a value that the rows do not hold.
    template <std::size_t N>
    constexpr EnumTable(const Row (&rows)[N], const char* refusal) : rows_(rows), size_(N), refusal_(refusal)
    {
        for (std::size_t i = 0; i < N; ++i)
            QOR_ASSERT(static_cast<std::size_t>(rows[i].value) == i);
    }

    /// The row of `value`, or null if that is no enumerator.
    const Row* find(Enum value) const
    {
        const auto index = static_cast<std::size_t>(value);
        return index < size_ ? rows_ + index : nullptr;
    }

    const Row& at(Enum value) const
    {
        const Row* row = find(value);
        QOR_ASSERT_TEXT(row, refusal_);
        return *row;
    }

    unsigned int toGL(Enum value) const { return at(value).gl; }

    Enum fromGL(unsigned int gl) const
    {
        const Row* end = rows_ + size_;
        const Row* row = std::find_if(rows_, end, [gl](const Row& each) { return each.gl == gl; });
        QOR_ASSERT_TEXT(row != end, refusal_);
        return row->value;
    }

private:
    const Row* rows_;
    std::size_t size_;
    const char* refusal_;
};

} // namespace QOR::OGL::internal
