#include "qor/qor_ogl/ogl/ScopedContextWrapper.h"

namespace QOR::OGL {

ScopedContextWrapper::ScopedContextWrapper() : renderContext_(wglGetCurrentContext())
{
    deviceContext_ = wglGetCurrentDC();
}

ScopedContextWrapper::~ScopedContextWrapper()
{
    if (wglGetCurrentContext() != renderContext_ || wglGetCurrentDC() != deviceContext_)
        wglMakeCurrent(deviceContext_, renderContext_);
}

} // namespace QOR::OGL
