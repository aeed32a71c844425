/*
 * Throws the InternalException for the assertion macros, with the file and line that they pass in.
 */
#include "qor/core/exceptions/Assert.h"

namespace QOR_private {

void throwInternalException(const char* file, int line, const char* message)
{
    throw QOR::InternalException(file, line, message);
}

} // namespace QOR_private
