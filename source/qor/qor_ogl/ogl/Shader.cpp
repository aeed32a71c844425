#include "qor/qor_ogl/ogl/Shader.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemory.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/ogl/internal/ShaderImplCore.h"

namespace QOR::OGL {

Shader::Shader(ShaderType type)
{
    if (!IsSupported())
        QOR_THROW_MSG("Shader not supported by core OpenGL or ARB");
    actualShader_ = QOR_NEW(ShaderImplCore, type);
}

Shader::~Shader()
{
    ignoreFailure([&] { QOR_DELETE(actualShader_); });
}

bool Shader::IsSupported()
{
    return ShaderImplCore::IsSupported();
}

void Shader::load(const std::string& source)
{
    implementation().load(source);
}

void Shader::load(unsigned int count, const char** strings, int* lengths)
{
    implementation().load(count, strings, lengths);
}

bool Shader::isLoaded() const
{
    return implementation().isLoaded();
}

void Shader::compile(bool reportFailure)
{
    implementation().compile(reportFailure);
}

bool Shader::isCompiled() const
{
    return implementation().isCompiled();
}

int Shader::getInfoLogLength() const
{
    return implementation().getInfoLogLength();
}

void Shader::getInfoLog(int bufferSize, char* buffer)
{
    implementation().getInfoLog(bufferSize, buffer);
}

inline ShaderImpl& Shader::implementation() const
{
    QOR_ENFORCE(actualShader_ != NULL);
    return *actualShader_;
}

VertexShader::VertexShader() : Shader(SHADER_TYPE_VERTEX) {}

FragmentShader::FragmentShader() : Shader(SHADER_TYPE_FRAGMENT) {}

} // namespace QOR::OGL
