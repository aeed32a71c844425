#include "qor/qor_ogl/extensionator/recording/UnpackState.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace QOR::OGL::internal {
namespace {

const char* systemString(GLenum name)
{
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

/// The extension manager cannot be asked: the context may be unknown to it, or still being examined.
bool hasPixelBuffers()
{
    std::pair<int, int> version;
    std::sscanf(systemString(GL_VERSION), "%d.%d", &version.first, &version.second);
    if (version >= std::pair(2, 1))
        return true;
    const char* extensions = systemString(GL_EXTENSIONS);
    return std::strstr(extensions, "GL_ARB_pixel_buffer_object") ||
           std::strstr(extensions, "GL_EXT_pixel_buffer_object");
}

} // namespace

std::optional<UnpackState> UnpackState::Current()
{
    UnpackState state;
    if (!wglGetCurrentContext())
        return state;

    // No alignment is 0, so it stays 0 only if the query is refused.
    state.alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &state.alignment);
    if (state.alignment == 0)
        return std::nullopt;

    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &state.rowLength);
    glGetIntegerv(GL_UNPACK_SKIP_ROWS, &state.skipRows);
    glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &state.skipPixels);
    if (hasPixelBuffers())
        glGetIntegerv(GL_PIXEL_UNPACK_BUFFER_BINDING, &state.buffer);
    return state;
}

std::int64_t UnpackState::imageSize(GLsizei width, GLsizei height, int bytesPerPixel) const
{
    if (width == 0 || height == 0)
        return 0;

    const std::int64_t unpadded = std::int64_t{rowLength > 0 ? rowLength : width} * bytesPerPixel;
    const std::int64_t stride = (unpadded + alignment - 1) / alignment * alignment;
    const std::int64_t fullRows = std::int64_t{skipRows} + height - 1;
    // The padding of the last row is not read, and the caller's memory may end before it.
    const std::int64_t lastRow = (std::int64_t{skipPixels} + width) * bytesPerPixel;

    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    return fullRows > (kLargest - lastRow) / stride ? kLargest : fullRows * stride + lastRow;
}

} // namespace QOR::OGL::internal
