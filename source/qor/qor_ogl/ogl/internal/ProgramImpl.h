#pragma once

#include "qor/Export.h"
#include "qor/qor_ogl/ogl/internal/UniformSetters.h"

namespace QOR::OGL {

class FragmentShader;
class VertexShader;

/// One way of driving OpenGL programs. Program forwards each of its members to the operation of the
/// same name and parameters, and documents it.
///
/// The order of the operations is part of the library's binary interface.
class QOR_API ProgramImpl {
public:
    virtual ~ProgramImpl() = default;

    virtual void attach(FragmentShader* shader) = 0;
    virtual void attach(VertexShader* shader) = 0;
    virtual void loadVertexShader(unsigned int count, const char** strings, int* lengths) = 0;
    virtual void loadFragmentShader(unsigned int count, const char** strings, int* lengths) = 0;
    virtual void detach(const FragmentShader* shader) = 0;
    virtual void detach(const VertexShader* shader) = 0;
    virtual void detachAllVertexShaders() = 0;
    virtual void detachAllFragmentShaders() = 0;
    virtual void detachAllShaders() = 0;
    virtual void link(bool reportFailure) = 0;
    virtual void postLinkInit() = 0;
    virtual bool isLinked() const = 0;
    virtual void enable() = 0;
    virtual bool validate() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void disable() = 0;
    virtual void setAttributeLocation(unsigned int index, const char* name) = 0;
    virtual int getAttributeLocation(const char* name) = 0;
    virtual unsigned int getActiveUniformCount() const = 0;
    virtual int getMaxUniformStringLength() const = 0;
    virtual void getActiveUniform(unsigned int index, int bufferSize, int* size, unsigned int* type,
                                  char* name) const = 0;
    virtual int getUniformLocation(const char* name) const = 0;

#define QOR_DECLARE(name, parameters, arguments) virtual void name parameters = 0;
    QOR_UNIFORM_SETTERS(QOR_DECLARE)
#undef QOR_DECLARE

    virtual void assertActiveUniformType(int location, unsigned int type, unsigned int count) const = 0;
    virtual int getInfoLogLength() const = 0;
    virtual void getInfoLog(int bufferSize, char* buffer) = 0;

    // Last, so that the operations above keep their places in the table of virtual functions.
#define QOR_DECLARE(name, parameters, arguments) virtual void name parameters = 0;
    QOR_UNIFORM_CONST_ARRAY_SETTERS(QOR_DECLARE)
#undef QOR_DECLARE
};

} // namespace QOR::OGL
