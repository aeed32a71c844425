/*
 * Gives the path back as it came, byte for byte.
 */
#include "support/CodePage.h"

namespace QOR::Test {

std::string inCodePage(const std::string& path)
{
    return path;
}

} // namespace QOR::Test
