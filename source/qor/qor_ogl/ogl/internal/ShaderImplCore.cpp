#include "qor/qor_ogl/ogl/internal/ShaderImplCore.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/internal/InfoLog.h"
#include "qor/qor_ogl/ogl/internal/Integers.h"

namespace QOR::OGL {
namespace {

GLenum toGL(Shader::ShaderType type)
{
    if (type != Shader::SHADER_TYPE_FRAGMENT && type != Shader::SHADER_TYPE_VERTEX)
        QOR_THROW_MSG("Type enums are not all properly translated.");
    return type == Shader::SHADER_TYPE_FRAGMENT ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER;
}

GLint shaderParameter(GLuint shader, GLenum parameter)
{
    GLint value = 0;
    QOR_GL_CALL(GetShaderiv, shader, parameter, &value);
    return value;
}

} // namespace

ShaderImplCore::ShaderImplCore(Shader::ShaderType type)
{
    QOR_ASSERT(IsSupported());
    shaderID_ = QOR_GL_CALL(CreateShader, toGL(type));
    QOR_ASSERT(shaderID_ != 0);
}

ShaderImplCore::~ShaderImplCore()
{
    ignoreFailure([&] { QOR_GL_CALL(DeleteShader, shaderID_); });
}

bool ShaderImplCore::IsSupported()
{
    return ExtensionManager::Instance()->isSupported(GL_VERSION_2_0);
}

void ShaderImplCore::compile(bool reportFailure)
{
    QOR_GL_CALL(CompileShader, shaderID_);
    if (!reportFailure || isCompiled())
        return;

    const int logLength = getInfoLogLength();
    if (logLength <= 0)
        QOR_THROW_MSG("Unknown Compile Error.");
    QOR_THROW_MSG("Program Compile Error: \n" << internal::readInfoLog(*this, logLength));
}

void ShaderImplCore::getInfoLog(int bufferSize, char* buffer)
{
    QOR_ENFORCE(buffer != NULL || bufferSize <= 0);
    GLsizei length = 0;
    QOR_GL_CALL(GetShaderInfoLog, shaderID_, bufferSize, &length, buffer);
}

int ShaderImplCore::getInfoLogLength() const
{
    return shaderParameter(shaderID_, GL_INFO_LOG_LENGTH);
}

bool ShaderImplCore::isCompiled() const
{
    return shaderParameter(shaderID_, GL_COMPILE_STATUS) != 0;
}

bool ShaderImplCore::isLoaded() const
{
    // The length counts the terminating NUL.
    return shaderParameter(shaderID_, GL_SHADER_SOURCE_LENGTH) > 1;
}

void ShaderImplCore::load(const std::string& source)
{
    const char* text = source.data();
    const GLint length = internal::toGLint(source.size(), "The length of the source");
    QOR_GL_CALL(ShaderSource, shaderID_, 1, &text, &length);
}

void ShaderImplCore::load(unsigned int count, const char** strings, int* lengths)
{
    QOR_GL_CALL(ShaderSource, shaderID_, static_cast<GLsizei>(count), strings, lengths);
}

} // namespace QOR::OGL
