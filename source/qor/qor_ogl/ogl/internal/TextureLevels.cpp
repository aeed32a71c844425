#include "qor/qor_ogl/ogl/internal/TextureLevels.h"

#include "qor/core/memory/QORMemory.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include <algorithm>

namespace QOR::OGL::internal {

bool hasPowerOfTwoExtents(const Texture& texture)
{
    const auto isPowerOfTwo = [](std::size_t extent) {
        return IsPowerOfTwo(static_cast<unsigned int>(extent));
    };
    return isPowerOfTwo(texture.width(0)) && isPowerOfTwo(texture.height(0)) &&
           isPowerOfTwo(texture.depth(0));
}

int levelCount(bool mipmaps, std::size_t largestExtent)
{
    int levels = 1;
    while (mipmaps && (largestExtent >> levels) != 0)
        ++levels;
    return levels;
}

int levelExtent(std::size_t extent, int level)
{
    return static_cast<int>(level == 0 ? extent : std::max<std::size_t>(extent >> level, 1));
}

Texture::WrapMode defaultWrapMode()
{
    return ExtensionManager::Instance()->supportsClampToEdge() ? Texture::WRAP_CLAMP_TO_EDGE
                                                               : Texture::WRAP_CLAMP;
}

} // namespace QOR::OGL::internal
