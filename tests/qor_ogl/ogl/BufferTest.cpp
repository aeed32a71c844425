/*
 * Runs OpenGL buffer objects through creation, partial writes, mapping, conversion between targets
 * and refused calls, with the fixture's context current. A table of four kinds ties each buffer
 * type to its target, query, conversion and default binding, and two tests loop over it, while the
 * others work on array buffers alone. Expected bytes live in a copy on the client side that is
 * changed in step with the buffer and then compared with what is read back.
 */
#include "qor_ogl/ogl/ObjectSupport.h"

#include <algorithm>

namespace QOR::Test {
namespace {

using namespace OGL;

using Buffers = ContextFixture;

// Member pointers let a loop apply a row's query or conversion to whichever buffer it holds, as in
// `(buffer.*kind.convert)()`. `conversion` is the prefix of the message expected when that
// conversion is refused.
struct BufferKind {
    Buffer::Type type;
    GLenum target;
    bool (Buffer::*isKind)() const;
    void (Buffer::*convert)();
    void (*bindDefault)();
    const char* conversion;
};

// The order matters: the conversion test takes index 3 as the kind its buffer starts with, so the
// element array row has to stay last.
const BufferKind kKinds[] = {
    {Buffer::BUFFER_TYPE_UNPACK, GL_PIXEL_UNPACK_BUFFER, &Buffer::isUnpackBuffer,
     &Buffer::convertToUnpackBuffer, Buffer::BindDefaultUnpackBuffer, "Buffer::convertToUnpackBuffer"},
    {Buffer::BUFFER_TYPE_PACK, GL_PIXEL_PACK_BUFFER, &Buffer::isPackBuffer, &Buffer::convertToPackBuffer,
     Buffer::BindDefaultPackBuffer, "Buffer::convertToPackBuffer"},
    {Buffer::BUFFER_TYPE_ARRAY, GL_ARRAY_BUFFER, &Buffer::isArrayBuffer, &Buffer::convertToArrayBuffer,
     Buffer::BindDefaultArrayBuffer, "Buffer::convertToArrayBuffer"},
    {Buffer::BUFFER_TYPE_ELEMENT_ARRAY, GL_ELEMENT_ARRAY_BUFFER, &Buffer::isElementArrayBuffer,
     &Buffer::convertToElementArrayBuffer, Buffer::BindDefaultElementArrayBuffer,
     "Buffer::convertToElementArrayBuffer"},
};

TEST_F(Buffers, EachKindReadsBackWhatWasCreatedWrittenAndMapped)
{
    ASSERT_TRUE(Buffer::IsSupported());
    for (const BufferKind& kind : kKinds) {
        SCOPED_TRACE(QOROGLTokenName(kind.target));
        // A second buffer of the same kind is bound first, so that the constructor of the next one
        // has a binding to disturb; it must still be bound afterwards.
        Buffer other(4, kind.type, Buffer::USAGE_STREAM_DRAW, nullptr);
        other.bind();
        Bytes expected = pattern(64);
        Buffer buffer(64, kind.type, Buffer::USAGE_DYNAMIC_READ, expected.data());
        EXPECT_TRUE(other.isBound());
        EXPECT_EQ(buffer.target(), kind.target);
        EXPECT_EQ(Buffer::GL2Type(kind.target), kind.type);

        buffer.bind();
        GLint usage = 0;
        QOR_GL_CALL(GetBufferParameteriv, kind.target, GL_BUFFER_USAGE, &usage);
        EXPECT_EQ(usage, GL_DYNAMIC_READ);

        const Bytes patch = pattern(8, 2);
        buffer.subData(16, 8, patch.data());
        // The patch covers bytes 16 to 23 in both places, so the mapping has to show the initial
        // data with the patch in it.
        std::copy(patch.begin(), patch.end(), expected.begin() + 16);
        auto* mapped = static_cast<std::uint8_t*>(buffer.map(GL_READ_WRITE));
        EXPECT_EQ(Bytes(mapped, mapped + 64), expected);
        // The increment changes the copy and the mapped byte to the same new value, which proves
        // that writes through the mapping arrive.
        mapped[63] = ++expected[63];
        buffer.unmap();

        // Offset 16 plus 48 bytes ends exactly at 64, so the tail starts with the patch and ends
        // with the byte written through the mapping.
        Bytes tail(48);
        buffer.getSubData(16, 48, tail.data());
        EXPECT_EQ(tail, Bytes(expected.begin() + 16, expected.end()));
    }
}

TEST_F(Buffers, ConvertOnlyWhileUnboundAndKeepTheirContents)
{
    const Bytes data = pattern(16);
    Buffer buffer(16, Buffer::BUFFER_TYPE_ELEMENT_ARRAY, Buffer::USAGE_STATIC_DRAW, data.data());
    // Tracks the kind the buffer has now, whose default must be bound to release it. Starting at
    // the last row makes each conversion a real change: 3 to 0, 0 to 1, 1 to 2, 2 to 3.
    const BufferKind* present = &kKinds[3];
    for (const BufferKind& kind : kKinds) {
        buffer.bind();
        EXPECT_REFUSED((buffer.*kind.convert)(),
                       std::string(kind.conversion) + " cannot convert buffer target while bound");
        EXPECT_FALSE((buffer.*kind.isKind)());

        present->bindDefault();
        (buffer.*kind.convert)();
        EXPECT_TRUE((buffer.*kind.isKind)());
        EXPECT_EQ(contentsOf(buffer), data);
        present = &kind;
    }
}

TEST_F(Buffers, RefuseBadSizesPointersOffsetsAndMappingStates)
{
    EXPECT_REFUSED(Buffer(0, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STATIC_DRAW, nullptr),
                   "Range error: nSize > 0");
    EXPECT_REFUSED(Buffer::GL2Type(GL_ARRAY_BUFFER_BINDING),
                   R"(!"Buffer type enums are not all properly translated.")");

    Buffer buffer(4, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STATIC_DRAW, nullptr);
    buffer.bind();
    char data[8] = {};
    // The offset is bad as well, so the message shows that the pointer is checked first.
    EXPECT_REFUSED(buffer.subData(-1, 4, nullptr), "Buffer::subData pointer to data must not be NULL");
    EXPECT_REFUSED(buffer.getSubData(-1, 4, data), "Buffer::getSubData offset must not be negative");
    // Eight bytes do not fit into four; this comes back as an OpenGL error and not as a refusal
    // with a message of its own.
    EXPECT_THROW(buffer.subData(0, 8, data), ExceptionOGL);
    EXPECT_THROW(buffer.map(GL_TEXTURE_2D), ExceptionOGL);
    EXPECT_REFUSED(buffer.unmap(), "Buffer must be mapped before umapping it (this will cause a GL error)");

    buffer.map(GL_READ_ONLY);
    EXPECT_REFUSED(buffer.map(GL_READ_ONLY), "Buffer is already mapped (this will cause a GL error)");
    // The null pointer goes unmentioned here, because the mapped state is checked before it.
    EXPECT_REFUSED(buffer.subData(0, 4, nullptr), "Buffer::subData buffer cannot be mapped");
    EXPECT_TRUE(buffer.isMapped());
}

TEST_F(Buffers, ContentsLostWhileMappedAreReportedAndCanBeRefilled)
{
    Buffer buffer(4, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STATIC_DRAW, nullptr);
    buffer.bind();
    buffer.map(GL_WRITE_ONLY);
    {
        struct LosingDriver : PassThrough {
            GLboolean cgmUnmapBuffer(const char* file, unsigned int line, GLenum target) override
            {
                // The real unmapping still takes place and only its result is replaced. GL_FALSE
                // is how OpenGL reports that the contents were lost while mapped, so the buffer
                // must count as unmapped afterwards and accept new data.
                PassThrough::cgmUnmapBuffer(file, line, target);
                return GL_FALSE;
            }
        } driver;
        EXPECT_REFUSED(buffer.unmap(), "Cannot unmap buffer");
    }
    const Bytes data = pattern(4);
    buffer.subData(0, 4, data.data());
    EXPECT_EQ(contentsOf(buffer), data);
}

} // namespace
} // namespace QOR::Test
