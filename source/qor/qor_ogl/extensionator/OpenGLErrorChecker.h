#pragma once

#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"

#include <atomic>

namespace QOR::OGL {

/// The bottom of the OpenGL chain: makes the real call, then turns a pending error into an exception.
///
/// OpenGL 1.0 and 1.1 are called in the system's library, every later entry point through the function table
/// of the calling thread's current context. Each operation then reads glGetError once, so it also reports
/// what a call outside the chain left pending. Between cgmBegin and cgmEnd, which is one state for all
/// threads, nothing is read: errors surface at cgmEnd.
///
/// Every exception carries the file and line that the operation was given:
/// - ExceptionOGL for an error, in place of the result; with the number 0 for a cgmBegin or cgmEnd out of
///   turn, which does not reach the driver;
/// - InternalException for an entry point beyond OpenGL 1.1 if no context of the library is current, or if
///   that context lacks the entry point.
class QOR_API OpenGLErrorChecker : public OpenGLInterceptor {
public:
    /// Begins outside any glBegin. The chain makes its own; see OpenGLInterceptor::Instance().
    OpenGLErrorChecker();
    ~OpenGLErrorChecker() override;

#include "qor/qor_ogl/extensionator/OpenGLOverrides.inc"

private:
    std::atomic<bool> inBeginEnd_{false};
};

} // namespace QOR::OGL
