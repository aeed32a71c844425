#pragma once

#include "qor/ogl.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "support/ContextFixture.h"
#include "support/PassThrough.h"
#include "support/Throws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace QOR::Test {

using Bytes = std::vector<std::uint8_t>;

/// Bytes that do not repeat with the period of a pixel, a row or an image.
inline Bytes pattern(std::size_t size, unsigned int seed = 1)
{
    Bytes bytes(size);
    for (std::uint8_t& byte : bytes) {
        seed = seed * 1103515245 + 12345;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    return bytes;
}

/// One value of the current context's state.
inline GLuint stateOf(GLenum name)
{
    GLint value = 0;
    QOR_GL_CALL(GetIntegerv, name, &value);
    return static_cast<GLuint>(value);
}

/// Everything that an object may change for the time of one operation.
inline std::vector<GLuint> borrowedState()
{
    std::vector<GLuint> state;
    for (const GLenum name :
         {GL_TEXTURE_BINDING_1D, GL_TEXTURE_BINDING_2D, GL_TEXTURE_BINDING_3D, GL_TEXTURE_BINDING_1D_ARRAY,
          GL_TEXTURE_BINDING_2D_ARRAY, GL_TEXTURE_BINDING_RECTANGLE, GL_ARRAY_BUFFER_BINDING,
          GL_ELEMENT_ARRAY_BUFFER_BINDING, GL_PIXEL_PACK_BUFFER_BINDING, GL_PIXEL_UNPACK_BUFFER_BINDING,
          GL_RENDERBUFFER_BINDING, GL_FRAMEBUFFER_BINDING, GL_CLIENT_ATTRIB_STACK_DEPTH, GL_PACK_ALIGNMENT,
          GL_UNPACK_ALIGNMENT, GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_IMAGES})
        state.push_back(stateOf(name));
    return state;
}

inline void bind(const OGL::Texture& texture)
{
    QOR_GL_CALL(BindTexture, texture.target(), texture.objectID());
}

/// All bytes of a buffer, which is left unbound.
inline Bytes contentsOf(OGL::Buffer& buffer)
{
    Bytes bytes(buffer.size());
    buffer.bind();
    buffer.getSubData(0, static_cast<std::int64_t>(bytes.size()), bytes.data());
    QOR_GL_CALL(BindBuffer, buffer.target(), 0);
    return bytes;
}

} // namespace QOR::Test

/// Expects the statement to throw an InternalException with exactly this message.
#define EXPECT_REFUSED(statement, message) EXPECT_EQ(::QOR::Test::messageOf([&] { statement; }), message)
