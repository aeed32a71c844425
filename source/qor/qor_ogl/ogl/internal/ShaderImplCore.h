#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/Shader.h"
#include "qor/qor_ogl/ogl/internal/ShaderImpl.h"

#include <string>

namespace QOR::OGL {

/// A shader over the OpenGL 2.0 core entry points. It holds the shader's name and nothing else.
class QOR_API ShaderImplCore : public ShaderImpl {
public:
    /// Creates the shader object (glCreateShader).
    /// @throws InternalException unless IsSupported(), for an unknown stage, or if OpenGL gives no name.
    explicit ShaderImplCore(Shader::ShaderType type);

    /// Deletes the shader object (glDeleteShader) and drops any error.
    ~ShaderImplCore() override;

    ShaderImplCore(const ShaderImplCore&) = delete;
    ShaderImplCore& operator=(const ShaderImplCore&) = delete;

    /// Whether the current context supports OpenGL 2.0.
    static bool IsSupported();

    void compile(bool reportFailure) override;
    void getInfoLog(int bufferSize, char* buffer) override;
    int getInfoLogLength() const override;
    bool isCompiled() const override;
    bool isLoaded() const override;
    void load(const std::string& source) override;
    void load(unsigned int count, const char** strings, int* lengths) override;

private:
    friend class ProgramImplCore;

    unsigned int shaderID_ = 0;
};

} // namespace QOR::OGL
