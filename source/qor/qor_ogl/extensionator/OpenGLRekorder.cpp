/*
 * Ties a recorder to its two streams and makes short-lived writers that carry a call's position
 * and entry point name.
 */
#include "qor/qor_ogl/extensionator/OpenGLRekorder.h"

#include "qor/qor_ogl/extensionator/recording/BlockWriter.h"

// The operations are generated from the catalog, by tools/generate/emitters/recorder.py.

namespace QOR::OGL {

OpenGLRekorder::OpenGLRekorder(std::ostream& text, std::ostream& binary, OpenGLInterceptor* next,
                               bool emitComments)
    : OpenGLInterceptorDecorator(next), outputStream_(&text), binaryOutputStream_(&binary),
      emitComments_(emitComments)
{}

OpenGLRekorder::~OpenGLRekorder() = default;

internal::StatementWriter OpenGLRekorder::writer(const char* file, unsigned int line, const char* entryPoint)
{
    return {*outputStream_, emitComments_, file, line, entryPoint};
}

internal::BlockWriter OpenGLRekorder::blockWriter(const char* file, unsigned int line, const char* entryPoint)
{
    // The offset goes by reference, so that the records of one block move the position at which
    // the next block's data starts.
    return {*outputStream_, emitComments_, file, line, entryPoint, *binaryOutputStream_, binaryOffset_};
}

} // namespace QOR::OGL
