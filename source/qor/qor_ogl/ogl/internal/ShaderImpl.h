#pragma once

#include "qor/Export.h"

#include <string>

namespace QOR::OGL {

/// One way of driving OpenGL shaders. Shader forwards each of its members to the operation of the
/// same name, and documents it.
///
/// The order of the operations is part of the library's binary interface.
class QOR_API ShaderImpl {
public:
    virtual ~ShaderImpl() = default;

    virtual void compile(bool reportFailure) = 0;
    virtual void getInfoLog(int bufferSize, char* buffer) = 0;
    virtual int getInfoLogLength() const = 0;
    virtual bool isCompiled() const = 0;
    virtual bool isLoaded() const = 0;
    virtual void load(const std::string& source) = 0;
    virtual void load(unsigned int count, const char** strings, int* lengths) = 0;
};

} // namespace QOR::OGL
