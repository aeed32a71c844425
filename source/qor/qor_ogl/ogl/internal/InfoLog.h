#pragma once

#include <cstddef>
#include <string>

namespace QOR::OGL::internal {

/// The log of a ShaderImpl or a ProgramImpl up to its first NUL, given its positive getInfoLogLength().
template <typename Impl>
std::string readInfoLog(Impl& impl, int length)
{
    std::string log(static_cast<std::size_t>(length), '\0');
    impl.getInfoLog(length, log.data());
    return log.substr(0, log.find('\0'));
}

} // namespace QOR::OGL::internal
