#pragma once

#include "qor/qor_ogl/extensionator/wgl/WGLInterceptorDecorator.h"

#include <iosfwd>

namespace QOR::OGL {

namespace internal {
class StatementWriter;
} // namespace internal

/// Writes each WGL call as C++ source that repeats it, then hands the call on unchanged. It shares its
/// streams with an OpenGLRekorder, and the same rules hold for them. Handles are written as they are here;
/// docs/recording.md tells how a replay translates them.
///
/// wcgmGetProcAddress() is not handed on: it is written as unsupported and answered by the system.
///
/// An operation throws InternalException:
/// - without writing or handing on, if it cannot be recorded: the four font operations,
///   wcgmDescribeLayerPlane(), the three palette operations and wcgmSwapMultipleBuffers();
/// - after writing its text, if there is no next interceptor to hand it to.
class QOR_API WGLRekorder : public WGLInterceptorDecorator {
public:
    /// A recorder without streams, whose every operation throws InternalException.
    WGLRekorder();

    /// Writes the line `addCurrentAppDC(applicationDC);`. The streams and `next` are not owned.
    /// @param binary the recording's data stream, for which no WGL call has anything.
    /// @param applicationDC the device context that is current as the recording begins; may be null.
    /// @param emitComments whether each replayed call is followed by its caller's file and line.
    WGLRekorder(std::ostream& text, std::ostream& binary, HDC applicationDC, WGLInterceptor* next,
                bool emitComments);

    /// Leaves the streams, unflushed, and the next interceptor alone.
    ~WGLRekorder() override;

#include "qor/qor_ogl/extensionator/wgl/WGLOverrides.inc"

private:
    internal::StatementWriter writer(const char* file, unsigned int line, const char* function);

    std::ostream* outputStream_ = nullptr;
    std::ostream* binaryOutputStream_ = nullptr;
    bool emitComments_ = false;
};

} // namespace QOR::OGL
