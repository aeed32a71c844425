#pragma once

// The ways in which the library throws InternalException. They are active in every build.

#include "qor/core/exceptions/InternalException.h"

#include <sstream>

namespace QOR_private {

/// Out of line, so that a check costs its caller one test and one call.
[[noreturn]] QOR_API void throwInternalException(const char* file, int line, const char* message);

} // namespace QOR_private

/// Throws with the given text unless the condition holds.
#define QOR_ASSERT_TEXT(condition, text)                                                                     \
    ((condition) ? void() : ::QOR_private::throwInternalException(__FILE__, __LINE__, text))

/// Throws unless the condition holds. The message is the condition as written.
#define QOR_ASSERT(...) QOR_ASSERT_TEXT((__VA_ARGS__), #__VA_ARGS__)

/// Throws unless the condition holds. The message is "Enforce " and the condition as written.
#define QOR_ENFORCE(...) QOR_ASSERT_TEXT((__VA_ARGS__), "Enforce " #__VA_ARGS__)

/// Throws with a streamed message: `QOR_THROW_MSG("Windows error " << code);`
#define QOR_THROW_MSG(insertions)                                                                            \
    do {                                                                                                     \
        std::stringstream qorMessage;                                                                        \
        qorMessage << insertions;                                                                            \
        ::QOR_private::throwInternalException(__FILE__, __LINE__, qorMessage.str().c_str());                 \
    } while (false)
