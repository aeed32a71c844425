#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/qor_ogl/extensionator/Chain.h"
#include "qor/qor_ogl/extensionator/wgl/WGLErrorChecker.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptorDecorator.h"

namespace QOR::OGL {
namespace {

using WGLChain = internal::Chain<WGLInterceptor, WGLInterceptorDecorator, WGLErrorChecker>;

} // namespace

std::atomic<WGLInterceptor*> WGLInterceptor::sInterceptor_{nullptr};

WGLInterceptor* WGLInterceptor::CreateTerminal()
{
    return WGLChain(sInterceptor_).instance();
}

void WGLInterceptor::Destroy()
{
    const bool destroyed = WGLChain(sInterceptor_).destroy();
    QOR_ASSERT_TEXT(destroyed, "Enforce dynamic_cast<WGLErrorChecker*>(sInterceptor_) != NULL");
}

void WGLInterceptor::addInterceptor(WGLInterceptorDecorator* decorator)
{
    WGLChain(sInterceptor_).push(decorator);
}

WGLInterceptorDecorator* WGLInterceptor::popInterceptor()
{
    return WGLChain(sInterceptor_).pop();
}

} // namespace QOR::OGL
