#pragma once

#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

namespace QOR::OGL {

/// The terminal of the WGL chain: makes the system call and returns its result.
///
/// Unlike the OpenGL terminal it checks nothing and never throws: a failure comes back as the system
/// function's FALSE or null, with the thread's last error untouched.
class QOR_API WGLErrorChecker : public WGLInterceptor {
public:
    WGLErrorChecker() = default;

#include "qor/qor_ogl/extensionator/wgl/WGLOverrides.inc"

    virtual ~WGLErrorChecker();
};

} // namespace QOR::OGL
