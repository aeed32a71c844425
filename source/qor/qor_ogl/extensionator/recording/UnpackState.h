#pragma once

#include "qor/platform/OpenGL.h"

#include <cstdint>
#include <optional>

namespace QOR::OGL::internal {

/// The state that decides what OpenGL reads for a 2-D image. The defaults describe tightly packed rows.
struct UnpackState {
    /// The state of the calling thread's context, or the defaults if it has none. Nothing between glBegin and
    /// glEnd, where state cannot be read.
    ///
    /// Asks the system directly, so that no query is recorded, and raises no error that the upload would not.
    static std::optional<UnpackState> Current();

    /// The number of bytes from the caller's pointer to the end of the last pixel. Saturates.
    std::int64_t imageSize(GLsizei width, GLsizei height, int bytesPerPixel) const;

    GLint buffer = 0;
    GLint alignment = 1;
    GLint rowLength = 0;
    GLint skipRows = 0;
    GLint skipPixels = 0;
};

} // namespace QOR::OGL::internal
