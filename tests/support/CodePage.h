#pragma once

#include <string>

namespace QOR::Test {

/// A path of the build, which is UTF-8, as the library takes a directory: in the system's code page.
std::string inCodePage(const std::string& path);

} // namespace QOR::Test
