/*
 * Translates stored unpack settings into glPixelStorei calls. The alignment table serves both
 * directions: setAlignment() turns a byte count into an enumerator, and apply() turns it back.
 */
#include "qor/qor_ogl/ogl/PixelUnpackParameters.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/internal/EnumTable.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"

namespace QOR::OGL {
namespace {

// Enumerators are numbered from 0 and are not byte counts: ALIGNMENT_4 has the value 2 but stands
// for 4 bytes.
constexpr internal::EnumRow<PixelUnpackParameters::Alignment> kAlignmentRows[] = {
    {PixelUnpackParameters::ALIGNMENT_1, 1},
    {PixelUnpackParameters::ALIGNMENT_2, 2},
    {PixelUnpackParameters::ALIGNMENT_4, 4},
    {PixelUnpackParameters::ALIGNMENT_8, 8},
};
constexpr internal::EnumTable
    kAlignments(kAlignmentRows, R"(!"Unsupported aligment in PixelUnpackParameters::setAlignment!")");

} // namespace

void PixelUnpackParameters::setAlignment(unsigned int bytes)
{
    // An unlisted count such as 3 throws before the assignment, so the earlier alignment stays.
    alignment_ = kAlignments.fromGL(bytes);
}

void PixelUnpackParameters::apply() const
{
    // All counts are converted before the first OpenGL call, so one too large for a GLint throws
    // while the unpack state is still untouched.
    const GLint rowLength = internal::toGLint(rowLength_, "The row length");
    const GLint imageHeight = internal::toGLint(imageHeight_, "The image height");
    const GLint skipPixels = internal::toGLint(skipPixels_, "The number of pixels to skip");
    const GLint skipRows = internal::toGLint(skipRows_, "The number of rows to skip");
    const GLint skipImages = internal::toGLint(skipImages_, "The number of images to skip");

    QOR_GL_CALL(PixelStorei, GL_UNPACK_SWAP_BYTES, swapBytes_ ? GL_TRUE : GL_FALSE);
    QOR_GL_CALL(PixelStorei, GL_UNPACK_LSB_FIRST, lsbFirst_ ? GL_TRUE : GL_FALSE);
    QOR_GL_CALL(PixelStorei, GL_UNPACK_ROW_LENGTH, rowLength);
    QOR_GL_CALL(PixelStorei, GL_UNPACK_SKIP_PIXELS, skipPixels);
    QOR_GL_CALL(PixelStorei, GL_UNPACK_SKIP_ROWS, skipRows);
    // Without 3-D textures OpenGL does not know these two names and would report an error.
    if (ExtensionManager::Instance()->supportsTexture3D()) {
        QOR_GL_CALL(PixelStorei, GL_UNPACK_IMAGE_HEIGHT, imageHeight);
        QOR_GL_CALL(PixelStorei, GL_UNPACK_SKIP_IMAGES, skipImages);
    }
    // The enum overload of setAlignment() stores its argument unchecked, so a cast value may have
    // no row here.
    const auto* bytes = kAlignments.find(alignment_);
    if (!bytes)
        QOR_THROW_MSG("Enum value not recognized");
    QOR_GL_CALL(PixelStorei, GL_UNPACK_ALIGNMENT, static_cast<GLint>(bytes->gl));
}

} // namespace QOR::OGL
