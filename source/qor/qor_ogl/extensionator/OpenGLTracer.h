#pragma once

#include "qor/qor_ogl/extensionator/OpenGLInterceptorDecorator.h"

#include <iostream>

namespace QOR::OGL {

/// Writes a line for every OpenGL call, then hands the call on unchanged:
///
///     Scene.cpp:42: glBindTexture(GL_TEXTURE_2D, 5)
///
/// The host creates a tracer, pushes it with addInterceptor(), and pops it before the library terminates.
/// docs/tracing.md gives the notation of the arguments. Results are not written.
///
/// A line is complete before its call is handed on, so it is there also when the call throws. The tracer
/// flushes the stream only as unitbuf asks, and then also while an exception unwinds, when the stream itself
/// would not. It changes none of the stream's settings and takes no lock: call through it from one thread at
/// a time. A failed stream does not stop a call, unless the host has told the stream to throw. While the
/// stream has its default settings, a line reaches it in one write.
///
/// Without a next interceptor, an operation writes its line and then throws InternalException.
class QOR_API OpenGLTracer : public OpenGLInterceptorDecorator {
public:
    /// Owns neither argument; `out` must outlive the calls that are written to it.
    explicit OpenGLTracer(std::ostream& out = std::cout, OpenGLInterceptor* next = nullptr);

    /// Leaves the stream and the next interceptor alone.
    ~OpenGLTracer() override;

    /// The stream to which the lines go; never null.
    std::ostream* outputStream() { return outputStream_; }
    const std::ostream* outputStream() const { return outputStream_; }

    /// Sends all later lines to `out`, without flushing the old stream.
    void setOutputStream(std::ostream& out) { outputStream_ = &out; }

#include "qor/qor_ogl/extensionator/OpenGLOverrides.inc"

private:
    std::ostream* outputStream_;
};

} // namespace QOR::OGL
