#include "qor/qor_ogl/ogl/BufferOGL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/internal/EnumTable.h"
#include "qor/qor_ogl/ogl/internal/ScopedBinding.h"

namespace QOR::OGL {
namespace {

constexpr const char* kRefusal = R"(!"Buffer type enums are not all properly translated.")";

struct TypeRow {
    Buffer::Type value;
    GLenum gl;
    GLenum bindingQuery;
    const char* conversion;
};

constexpr TypeRow kTypeRows[] = {
    {Buffer::BUFFER_TYPE_UNPACK, GL_PIXEL_UNPACK_BUFFER, GL_PIXEL_UNPACK_BUFFER_BINDING,
     "Buffer::convertToUnpackBuffer"},
    {Buffer::BUFFER_TYPE_PACK, GL_PIXEL_PACK_BUFFER, GL_PIXEL_PACK_BUFFER_BINDING,
     "Buffer::convertToPackBuffer"},
    {Buffer::BUFFER_TYPE_ARRAY, GL_ARRAY_BUFFER, GL_ARRAY_BUFFER_BINDING, "Buffer::convertToArrayBuffer"},
    {Buffer::BUFFER_TYPE_ELEMENT_ARRAY, GL_ELEMENT_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER_BINDING,
     "Buffer::convertToElementArrayBuffer"},
};
constexpr internal::EnumTable kTypes(kTypeRows, kRefusal);

constexpr internal::EnumRow<Buffer::Usage> kUsageRows[] = {
    {Buffer::USAGE_STREAM_DRAW, GL_STREAM_DRAW},   {Buffer::USAGE_STREAM_READ, GL_STREAM_READ},
    {Buffer::USAGE_STREAM_COPY, GL_STREAM_COPY},   {Buffer::USAGE_STATIC_DRAW, GL_STATIC_DRAW},
    {Buffer::USAGE_STATIC_READ, GL_STATIC_READ},   {Buffer::USAGE_STATIC_COPY, GL_STATIC_COPY},
    {Buffer::USAGE_DYNAMIC_DRAW, GL_DYNAMIC_DRAW}, {Buffer::USAGE_DYNAMIC_READ, GL_DYNAMIC_READ},
    {Buffer::USAGE_DYNAMIC_COPY, GL_DYNAMIC_COPY},
};
constexpr internal::EnumTable kUsages(kUsageRows, kRefusal);

void deleteBuffer(GLuint name)
{
    if (name != 0)
        QOR_GL_CALL(DeleteBuffers, 1, &name);
}

void checkRangeTransfer(const char* operation, const Buffer& buffer, std::int64_t offset, const void* data)
{
    if (buffer.isMapped())
        QOR_THROW_MSG(operation << " buffer cannot be mapped");
    if (!data)
        QOR_THROW_MSG(operation << " pointer to data must not be NULL");
    if (offset < 0)
        QOR_THROW_MSG(operation << " offset must not be negative");
}

} // namespace

Buffer::Buffer(std::int64_t size, Type type, Usage usage, const void* data)
    : Object(GL_PIXEL_UNPACK_BUFFER, GL_PIXEL_UNPACK_BUFFER_BINDING), size_(size), usage_(usage)
{
    QOR_ASSERT(ExtensionManager::Instance()->isSupported(GL_ARB_PIXEL_BUFFER_OBJECT));
    QOR_ASSERT(ExtensionManager::Instance()->isSupported(GL_ARB_VERTEX_BUFFER_OBJECT));
    QOR_ASSERT_TEXT(size > 0, "Range error: nSize > 0");

    ScopeExit deleteOnFailure([this] { deleteBuffer(objectID_); });
    QOR_GL_CALL(GenBuffers, 1, &objectID_);
    QOR_ASSERT(objectID_ != 0);
    if (kTypes.find(type))
        convertTo(type);

    internal::ScopedBinding binding(*this);
    QOR_GL_CALL(BufferData, target_, size_, data, Usage2GL(usage_));
    binding.restore();
    deleteOnFailure.dismiss();
}

Buffer::~Buffer()
{
    ignoreFailure([this] { deleteBuffer(objectID_); });
}

void Buffer::bind()
{
    QOR_GL_CALL(BindBuffer, target_, objectID_);
}

void Buffer::BindDefaultArrayBuffer()
{
    QOR_GL_CALL(BindBuffer, GL_ARRAY_BUFFER, 0);
}

void Buffer::BindDefaultElementArrayBuffer()
{
    QOR_GL_CALL(BindBuffer, GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Buffer::BindDefaultPackBuffer()
{
    QOR_GL_CALL(BindBuffer, GL_PIXEL_PACK_BUFFER, 0);
}

void Buffer::BindDefaultUnpackBuffer()
{
    QOR_GL_CALL(BindBuffer, GL_PIXEL_UNPACK_BUFFER, 0);
}

void Buffer::convertToArrayBuffer()
{
    convertTo(BUFFER_TYPE_ARRAY);
}

void Buffer::convertToElementArrayBuffer()
{
    convertTo(BUFFER_TYPE_ELEMENT_ARRAY);
}

void Buffer::convertToPackBuffer()
{
    convertTo(BUFFER_TYPE_PACK);
}

void Buffer::convertToUnpackBuffer()
{
    convertTo(BUFFER_TYPE_UNPACK);
}

void Buffer::convertTo(Type type)
{
    const TypeRow& row = kTypes.at(type);
    if (isBound())
        QOR_THROW_MSG(row.conversion << " cannot convert buffer target while bound");
    changeTarget(row.gl, row.bindingQuery);
}

void Buffer::subData(std::int64_t offset, std::int64_t size, const void* data)
{
    checkRangeTransfer("Buffer::subData", *this, offset, data);
    QOR_GL_CALL(BufferSubData, target_, offset, size, data);
}

void Buffer::getSubData(std::int64_t offset, std::int64_t size, void* data)
{
    checkRangeTransfer("Buffer::getSubData", *this, offset, data);
    QOR_GL_CALL(GetBufferSubData, target_, offset, size, data);
}

void* Buffer::map(unsigned int access)
{
    if (mapped_)
        QOR_THROW_MSG("Buffer is already mapped (this will cause a GL error)");
    void* memory = QOR_GL_CALL(MapBuffer, target_, access);
    mapped_ = true;
    return memory;
}

void Buffer::unmap()
{
    if (!mapped_)
        QOR_THROW_MSG("Buffer must be mapped before umapping it (this will cause a GL error)");
    const GLboolean intact = QOR_GL_CALL(UnmapBuffer, target_);
    // A false answer means that the contents were lost; OpenGL has ended the mapping either way.
    mapped_ = false;
    if (intact == GL_FALSE)
        QOR_THROW_MSG("Cannot unmap buffer");
}

bool Buffer::isUnpackBuffer() const
{
    return target_ == GL_PIXEL_UNPACK_BUFFER;
}

bool Buffer::isPackBuffer() const
{
    return target_ == GL_PIXEL_PACK_BUFFER;
}

bool Buffer::isArrayBuffer() const
{
    return target_ == GL_ARRAY_BUFFER;
}

bool Buffer::isElementArrayBuffer() const
{
    return target_ == GL_ELEMENT_ARRAY_BUFFER;
}

unsigned int Buffer::Type2GL(Type type)
{
    return kTypes.toGL(type);
}

Buffer::Type Buffer::GL2Type(unsigned int target)
{
    return kTypes.fromGL(target);
}

unsigned int Buffer::Usage2GL(Usage usage)
{
    return kUsages.toGL(usage);
}

Buffer::Usage Buffer::GL2Usage(unsigned int usage)
{
    return kUsages.fromGL(usage);
}

bool Buffer::IsSupported()
{
    const ExtensionManager* manager = ExtensionManager::Instance();
    return manager->isSupported(GL_ARB_PIXEL_BUFFER_OBJECT) &&
           manager->isSupported(GL_ARB_VERTEX_BUFFER_OBJECT);
}

} // namespace QOR::OGL
