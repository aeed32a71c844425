/*
 * Moves pixels into and out of each kind of texture, from memory, through buffer objects and from
 * a framebuffer, and checks the refusals on the way. Level hides the differing signatures of the
 * one-, two- and three-dimensional families, so a test can run the same steps over the list from
 * levelOfEachKind. Uploads need the texture to be bound first, which the tests do and Level does
 * not. Many tests take a snapshot with borrowedState after binding and compare it at the end,
 * since a transfer must give back the state it changes.
 */
#include "qor_ogl/ogl/ObjectSupport.h"

#include <algorithm>
#include <memory>

namespace QOR::Test {
namespace {

using namespace OGL;

using TextureTransfers = ContextFixture;

constexpr Texture::InternalFormat kRGB8 = Texture::INTERNAL_FORMAT_RGB8;
constexpr Texture::Format kRGB = Texture::FORMAT_RGB;
constexpr Texture::Type kByte = Texture::TYPE_UNSIGNED_BYTE;
// Three channels of one byte; it has to change together with kRGB and kByte.
constexpr std::size_t kPixelSize = 3;
// Not zero, so that a transfer which ignored its offset would fail.
constexpr int kBufferOffset = 16;

// An extent in texels. A dimension that a kind of texture lacks is 1, not 0, so that the product
// in bytes() holds for every kind.
struct Box {
    std::size_t width;
    std::size_t height;
    std::size_t depth;

    std::size_t bytes() const { return width * height * depth * kPixelSize; }
};

/// One level of a texture of any kind. The arguments for pixels are a pointer, or a buffer and an offset.
struct Level {
    // Shared, because a vector built from a braced list copies its elements.
    std::shared_ptr<Texture> texture;
    int index;
    // Must be the extent of level `index`, not of the base level; nothing here derives one from
    // the other.
    Box size;

    /// Replaces the texels of `box` in the level's far corner.
    template <typename... Source>
    void upload(const Box& box, const PixelUnpackParameters& params, Source... source) const
    {
        // A box 3 wide in a level 5 wide starts at 2, and one as large as the level starts at 0.
        // The box must not be larger than the level, as the subtraction is unsigned.
        const int x = static_cast<int>(size.width - box.width);
        const int y = static_cast<int>(size.height - box.height);
        const int z = static_cast<int>(size.depth - box.depth);
        // The families differ in how many offsets and sizes they take. The pack `source...` goes
        // in unchanged, so the same branch serves a pointer as well as a buffer with an offset.
        if (auto* one = dynamic_cast<Texture1*>(texture.get()))
            one->subImage(index, x, box.width, kRGB, kByte, source..., params);
        else if (auto* two = dynamic_cast<Texture2*>(texture.get()))
            two->subImage(index, x, y, box.width, box.height, kRGB, kByte, source..., params);
        else
            dynamic_cast<Texture3&>(*texture).subImage(index, x, y, z, box.width, box.height, box.depth, kRGB,
                                                       kByte, source..., params);
    }

    // Takes a pointer, or a buffer and an offset, which come first in the argument lists, unlike
    // in an upload.
    template <typename... Destination>
    void read(Destination... destination) const
    {
        // The one-dimensional family takes OpenGL tokens and no alignment. The other two take the
        // enums and a row alignment of 1, which leaves no padding between rows.
        if (auto* one = dynamic_cast<Texture1*>(texture.get()))
            one->getPixelData(destination..., index, GL_RGB, GL_UNSIGNED_BYTE);
        else if (auto* two = dynamic_cast<Texture2*>(texture.get()))
            two->getPixelData(destination..., index, kRGB, kByte, 1);
        else
            dynamic_cast<Texture3&>(*texture).getPixelData(destination..., index, kRGB, kByte, 1);
    }

    Bytes pixels() const
    {
        // Exactly what a read writes, given that the rows are packed without padding.
        Bytes bytes(size.bytes());
        read(bytes.data());
        return bytes;
    }
};

/// A level of each kind of texture, a higher one where there are mipmaps, with rows of an odd number of
/// bytes.
std::vector<Level> levelOfEachKind()
{
    // Each entry gives the texture, the level and the extent of that level: 20 at level 2 is 5,
    // and 10 x 6 x 8 at level 1 is 5 x 3 x 4. Layer counts are not halved, so the 3 and 4 layers
    // of the arrays stay. A row is 5 x 3 = 15 bytes, which a row alignment of 4 would pad to 16.
    return {
        {std::make_shared<Texture1D>(kRGB8, 20, true), 2, {5, 1, 1}},
        {std::make_shared<Texture2D>(kRGB8, 10, 6, true, nullptr), 1, {5, 3, 1}},
        {std::make_shared<TextureRECT>(kRGB8, 5, 3, nullptr), 0, {5, 3, 1}},
        {std::make_shared<Texture1DArray>(kRGB8, 20, 3, true), 2, {5, 3, 1}},
        {std::make_shared<Texture3D>(kRGB8, 10, 6, 8, true), 1, {5, 3, 4}},
        {std::make_shared<Texture2DArray>(kRGB8, 20, 12, 4, true), 2, {5, 3, 4}},
    };
}

TEST_F(TextureTransfers, EachKindReadsBackFromMemoryAndThroughBuffers)
{
    // The one-dimensional read-back into a buffer leaves this behind; every other transfer restores it.
    QOR_GL_CALL(PixelStorei, GL_PACK_ALIGNMENT, 1);
    for (const Level& level : levelOfEachKind()) {
        SCOPED_TRACE(QOROGLTokenName(level.texture->target()));
        bind(*level.texture);
        // Taken after the bind, so that only changes made by the transfers count.
        const auto before = borrowedState();
        const Bytes first = pattern(level.size.bytes());
        level.upload(level.size, {}, first.data());
        EXPECT_EQ(level.pixels(), first);

        // Has to differ from `first`; otherwise the texels left from the upload above would pass
        // for the new ones.
        Bytes second = pattern(kBufferOffset + level.size.bytes(), 2);
        // Created as an array buffer on purpose: the transfers have to turn it into an unpack
        // buffer and later into a pack buffer.
        Buffer buffer(static_cast<std::int64_t>(second.size()), Buffer::BUFFER_TYPE_ARRAY,
                      Buffer::USAGE_STREAM_COPY, second.data());
        level.upload(level.size, {}, &buffer, kBufferOffset);
        EXPECT_TRUE(buffer.isUnpackBuffer());
        EXPECT_EQ(level.pixels(), Bytes(second.begin() + kBufferOffset, second.end()));

        // The texture goes back to `first` while the buffer still holds `second`, so the read
        // below has something to change.
        level.upload(level.size, {}, first.data());
        level.read(&buffer, kBufferOffset);
        EXPECT_TRUE(buffer.isPackBuffer());
        EXPECT_EQ(borrowedState(), before);
        // Only the bytes from the offset on may change; the 16 in front must keep their old
        // contents.
        std::copy(first.begin(), first.end(), second.begin() + kBufferOffset);
        EXPECT_EQ(contentsOf(buffer), second);
    }
}

TEST_F(TextureTransfers, UnpackParametersCutABoxOutOfALargerSource)
{
    constexpr std::size_t kRowBytes = 24; // 7 pixels, aligned to 8
    constexpr std::size_t kImageRows = 5;
    // Six images are enough for the 3 that are skipped and the 2 that are read.
    const Bytes source = pattern(kRowBytes * kImageRows * 6, 3);
    Buffer buffer(static_cast<std::int64_t>(source.size()), Buffer::BUFFER_TYPE_UNPACK,
                  Buffer::USAGE_STATIC_DRAW, source.data());

    for (const Level& level : levelOfEachKind()) {
        SCOPED_TRACE(QOROGLTokenName(level.texture->target()));
        const Box& size = level.size;
        // 3 texels wide and at most 2 high and deep, so it is smaller than the level in each
        // dimension the level has.
        const Box box{3, std::min<std::size_t>(size.height, 2), std::min<std::size_t>(size.depth, 2)};
        PixelUnpackParameters params;
        params.setRowLength(7);
        params.setAlignment(8);
        params.setImageHeight(kImageRows);
        params.setSkipPixels(1);
        // Rows and images are skipped only where the level has that dimension.
        params.setSkipRows(size.height > 1 ? 2 : 0);
        params.setSkipImages(size.depth > 1 ? 3 : 0);

        const Bytes background = pattern(size.bytes());
        Bytes expected = background;
        for (std::size_t z = 0; z < box.depth; ++z) {
            for (std::size_t y = 0; y < box.height; ++y) {
                // The row of the source, counted through all images. For the last row of a
                // volume's box, z and y are 1, which gives (3 + 1) x 5 + 2 + 1 = 23.
                const std::size_t from = (params.skipImages() + z) * kImageRows + params.skipRows() + y;
                // The matching row of the level, counted the same way: (4 - 2 + 1) x 3 + 3 - 2 + 1
                // = 11, the last of its 12 rows.
                const std::size_t to =
                    (size.depth - box.depth + z) * size.height + size.height - box.height + y;
                // One pixel is skipped at the start of the source row, while the target is the end
                // of its row. For row 11 that is (12 x 5 - 3) x 3 = 171, and the 9 bytes copied
                // there end at 180, the size of the level.
                std::copy_n(&source[from * kRowBytes + kPixelSize], box.width * kPixelSize,
                            &expected[((to + 1) * size.width - box.width) * kPixelSize]);
            }
        }

        bind(*level.texture);
        level.upload(size, {}, background.data());
        level.upload(box, params, source.data());
        EXPECT_EQ(level.pixels(), expected);
        // Wipes out the first result, so that the upload from the buffer has to produce the box by
        // itself.
        level.upload(size, {}, background.data());
        level.upload(box, params, &buffer, 0);
        EXPECT_EQ(level.pixels(), expected);
    }
}

TEST_F(TextureTransfers, AVolumeIsCreatedFromSwappedDataAndReadWithPaddedRows)
{
    PixelUnpackParameters params;
    params.enableSwapBytes();
    // Four 16-bit values for level 2, which is 1 x 2 x 2 texels.
    const Bytes data{1, 2, 3, 4, 5, 6, 7, 8};
    const auto before = borrowedState();
    const Texture3D volume(Texture::INTERNAL_FORMAT_R16, 2, 1, 2, 2, Texture::FORMAT_RED,
                           Texture::TYPE_UNSIGNED_SHORT, data.data(), params);

    // A row is one texel of 2 bytes, padded to 4 by the alignment, and there are 4 rows.
    Bytes read(16);
    volume.getPixelData(read.data(), 2, Texture::FORMAT_RED, Texture::TYPE_UNSIGNED_SHORT, 4);
    // Bytes 1, 2 come back as 2, 1 because they were swapped on the way in but not on the way out.
    // The padding keeps the zeros that `read` started with.
    EXPECT_EQ(read, (Bytes{2, 1, 0, 0, 4, 3, 0, 0, 6, 5, 0, 0, 8, 7, 0, 0}));
    EXPECT_EQ(borrowedState(), before);
}

TEST_F(TextureTransfers, AReadBackNeverReadsAnotherTexture)
{
    const std::vector<Level> levels = levelOfEachKind();
    // A second set in the same order, so that others[i] has the same target as levels[i] and
    // displaces it when bound.
    const std::vector<Level> others = levelOfEachKind();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        SCOPED_TRACE(QOROGLTokenName(level.texture->target()));
        const Bytes data = pattern(level.size.bytes());
        Buffer buffer(static_cast<std::int64_t>(data.size()), Buffer::BUFFER_TYPE_PACK,
                      Buffer::USAGE_STREAM_READ, nullptr);
        bind(*level.texture);
        level.upload(level.size, {}, data.data());
        bind(*others[i].texture);

        // The two-dimensional family reads whatever is bound and therefore refuses. The others
        // return their own texels even though another texture is bound.
        if (dynamic_cast<Texture2*>(level.texture.get())) {
            EXPECT_REFUSED(level.pixels(), "Texture must be bound");
            EXPECT_REFUSED(level.read(&buffer, 0), "Texture must be bound");
        } else {
            EXPECT_EQ(level.pixels(), data);
            level.read(&buffer, 0);
            EXPECT_EQ(contentsOf(buffer), data);
        }
        // A read that bound its own texture for a moment must have put the other one back.
        EXPECT_TRUE(others[i].texture->isBound());
    }
}

TEST_F(TextureTransfers, EachFamilyCopiesFromTheFramebuffer)
{
    // The level doubles as the picture that the framebuffer shows; its 4 x 4 pixels are all the
    // copies can read from.
    const Level source{std::make_shared<Texture2D>(kRGB8, 4, 4, false, nullptr), 0, {4, 4, 1}};
    const Bytes picture = pattern(source.size.bytes());
    bind(*source.texture);
    source.upload(source.size, {}, picture.data());
    TextureUnit::Unit(0)->bind2DDefault();
    Framebuffer framebuffer;
    // Stays bound for the whole loop, since OpenGL copies texels from the framebuffer that is
    // bound at the time.
    framebuffer.bind();
    framebuffer.attach(static_cast<Texture2*>(source.texture.get()), 0, 0);

    for (const Level& level : levelOfEachKind()) {
        SCOPED_TRACE(QOROGLTokenName(level.texture->target()));
        // Starts as zeros and is uploaded as such, so texels outside the copied region must stay
        // zero.
        Bytes expected(level.size.bytes());
        bind(*level.texture);
        level.upload(level.size, {}, expected.data());

        // The pixels (1, 3) and (2, 3) go to the last two texels.
        std::copy_n(&picture[13 * kPixelSize], 2 * kPixelSize, expected.end() - 2 * kPixelSize);
        // The arguments after the level are the offsets in the texture, the corner (1, 3) in the
        // framebuffer and the size. Offset 3 with a width of 2 ends at the level's width of 5. In
        // the picture, row 3 starts at pixel 12, so the copy starts at pixel 13.
        if (auto* one = dynamic_cast<Texture1*>(level.texture.get()))
            one->copyTexSubImage(level.index, 3, 1, 3, 2);
        else if (auto* two = dynamic_cast<Texture2*>(level.texture.get()))
            two->copyTexSubImage(level.index, 3, 2, 1, 3, 2, 1);
        else
            dynamic_cast<Texture3&>(*level.texture).copyTexSubImage(level.index, 3, 2, 3, 1, 3, 2, 1);
        EXPECT_EQ(level.pixels(), expected);
    }
}

TEST_F(TextureTransfers, BadRegionsAreRefusedInOrder)
{
    Texture1D line(kRGB8, 8, false);
    Texture2D image(kRGB8, 8, 4, false, nullptr);
    Texture3D volume(kRGB8, 8, 4, 2, false);
    // The null pixels are not an issue, because each region passed in is refused for its level or
    // size.
    const auto upload2 = [&](int level, std::size_t width, std::size_t height) {
        return messageOf([&] { image.subImage(level, 0, 0, width, height, kRGB, kByte, nullptr, {}); });
    };
    const auto upload3 = [&](std::size_t width, std::size_t height, std::size_t depth) {
        return messageOf(
            [&] { volume.subImage(0, 0, 0, 0, width, height, depth, kRGB, kByte, nullptr, {}); });
    };
    // Nearly every call breaks several rules at once, and the message shows which is checked
    // first: zero sizes, then a negative level, then a size beyond the image, with width before
    // height. Here width, height and level are all bad, and the width is named.
    EXPECT_EQ(upload2(-1, 0, 0), "error subimage width of zero supplied");
    EXPECT_EQ(upload2(-1, 9, 0), "error subimage height of zero supplied");
    EXPECT_EQ(upload2(-1, 9, 5), "a negative texture image mip-map level supplied");
    EXPECT_EQ(upload2(0, 9, 5), "width(9) is greater than width of image (8) ");
    EXPECT_EQ(upload2(0, 8, 5), "height(5) is greater than height of image (4) ");
    // The double and trailing spaces belong to the messages, which are compared in full.
    EXPECT_EQ(upload3(0, 0, 0), "error subimage width  of zero supplied");
    // A zero depth is reported ahead of a width and a height that are too large.
    EXPECT_EQ(upload3(9, 5, 0), "error subimage depth  of zero supplied");
    EXPECT_EQ(upload3(9, 5, 3), "width(9) is greater than width  of image (8) ");
    EXPECT_EQ(upload3(8, 4, 3), "depth(3) is greater than depth  of image (2) ");
    EXPECT_REFUSED(line.copyTexSubImage(0, 0, 0, 0, 0), "error copySubimage width of zero supplied");
    EXPECT_REFUSED(image.copyTexSubImage(0, 0, 0, 0, 0, 1, 0), "error copySubimage height of zero supplied");
    EXPECT_REFUSED(volume.copyTexSubImage(0, 0, 0, 0, 0, 0, 9, 1),
                   "width(9) is greater than width of image (8) ");
}

TEST_F(TextureTransfers, BadBuffersAndParametersAreRefusedAndChangeNothing)
{
    // The one-dimensional read into a buffer can leave this alignment behind, so starting from it
    // keeps the comparison with `before` valid.
    QOR_GL_CALL(PixelStorei, GL_PACK_ALIGNMENT, 1);
    Buffer mapped(1024, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STREAM_COPY, nullptr);
    mapped.bind();
    // Stays mapped for the whole test.
    mapped.map(GL_READ_ONLY);
    Buffer bound(1024, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STREAM_COPY, nullptr);
    // Being bound as an array buffer sets this one apart from the array buffer that the transfers
    // accept when it is not bound.
    bound.bind();
    Buffer* const none = nullptr;
    const std::string isMapped = "Pixel Buffer Object cannot be memory mapped during data transfer";
    PixelUnpackParameters tooLong;
    // The setter accepts this and only the upload refuses it. Cut to 32 bits the length would be
    // 0, which OpenGL takes to mean the width of the image.
    tooLong.setRowLength(std::size_t{1} << 32);
    PixelUnpackParameters unaligned;
    // Here 4 is the number of an enumerator, not a count of bytes. The cast gets past the setter,
    // so the upload has to catch the value, while the overload for bytes refuses 3 at once.
    unaligned.setAlignment(static_cast<PixelUnpackParameters::Alignment>(4));
    EXPECT_REFUSED(unaligned.setAlignment(3),
                   R"(!"Unsupported aligment in PixelUnpackParameters::setAlignment!")");
    Bytes memory(1024);

    for (const Level& level : levelOfEachKind()) {
        SCOPED_TRACE(QOROGLTokenName(level.texture->target()));
        bind(*level.texture);
        const auto before = borrowedState();
        EXPECT_REFUSED(level.upload(level.size, {}, none, 0), "Enforce buffer != NULL");
        EXPECT_REFUSED(level.read(none, 0), "Enforce buffer != NULL");
        // The buffer is mapped as well, so this shows that the offset is checked first. Offset
        // 1023 is inside the buffer, and then the mapping is what gets reported.
        EXPECT_REFUSED(level.upload(level.size, {}, &mapped, 1024),
                       "offset(1024) is greater than pixel buffer object size1024");
        EXPECT_REFUSED(level.upload(level.size, {}, &mapped, 1023), isMapped);
        EXPECT_REFUSED(level.read(&mapped, 0), isMapped);
        EXPECT_THROW(level.upload(level.size, {}, &bound, 0), InternalException);
        EXPECT_THROW(level.read(&bound, 0), InternalException);
        EXPECT_THROW(level.upload(level.size, tooLong, memory.data()), InternalException);
        EXPECT_REFUSED(level.upload(level.size, unaligned, memory.data()), "Enum value not recognized");
        // This family checks the format before the row alignment: with both wrong, the first
        // message is about COLOR_INDEX.
        if (auto* two = dynamic_cast<Texture2*>(level.texture.get())) {
            EXPECT_REFUSED(two->getPixelData(memory.data(), 0, Texture::FORMAT_COLOR_INDEX, kByte, 3),
                           "COLOR_INDEX not allowed here!");
            EXPECT_REFUSED(two->getPixelData(memory.data(), 0, kRGB, kByte, 3),
                           "Invalid row byte alignment (must be of 1, 2, 4, or 8).");
        }
        // Compared once after all the refusals, so none of them may leave a binding or pixel-store
        // setting behind.
        EXPECT_EQ(borrowedState(), before);
    }
}

} // namespace
} // namespace QOR::Test
