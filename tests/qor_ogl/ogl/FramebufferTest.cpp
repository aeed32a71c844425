/*
 * Attaches textures, array layers and renderbuffers to framebuffer objects, then reads pixels or
 * attachment names back to see that each went where it should. The drawing tests write a different
 * small red value with each draw or clear, so the bytes read back tell which operation reached
 * which pixel. Changes need the framebuffer to be bound, whereas a texture must not be bound while
 * it is being attached. The last two tests cover refusals and the size limits of the driver.
 */
#include "qor_ogl/ogl/ObjectSupport.h"

namespace QOR::Test {
namespace {

using namespace OGL;

using Framebuffers = ContextFixture;

// Asks the framebuffer that is bound now; a name of zero means that nothing is attached there.
GLuint attachedAt(GLenum point)
{
    GLint name = 0;
    QOR_GL_CALL(GetFramebufferAttachmentParameterivEXT, GL_FRAMEBUFFER, point,
                GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    return static_cast<GLuint>(name);
}

/// Covers the pixels from `first` to `last` of a viewport that is four wide.
void drawStrip(int first, int last, float depth, GLubyte red)
{
    QOR_GL_CALL(Color3ub, red, 0, 0);
    QOR_GL_CALL(Begin, GL_QUADS);
    // Turns pixel edges into clip coordinates, where the viewport runs from -1 to 1. Pixels 0 to 2
    // span the edges 0 and 3, which become 0 / 2 - 1 = -1 and 3 / 2 - 1 = 0.5.
    for (const auto& [x, y] : {std::pair{first, -1}, {last + 1, -1}, {last + 1, 1}, {first, 1}})
        QOR_GL_CALL(Vertex3f, static_cast<float>(x) / 2 - 1, static_cast<float>(y), depth);
    QOR_GL_CALL(End);
}

TEST_F(Framebuffers, ADrawIsTestedAgainstDepthAndStencil)
{
    // Level 1 of this 8 by 2 texture measures 4 by 1, the same as the renderbuffer and the
    // viewport, and it is that level which is attached.
    Texture2D colour(Texture::INTERNAL_FORMAT_RGBA8, 8, 2, true, nullptr);
    Renderbuffer depthAndStencil(GL_DEPTH24_STENCIL8, 4, 1);
    Framebuffer framebuffer;
    framebuffer.bind();
    unsigned int status = 0;
    // Nothing is attached yet, so the framebuffer is incomplete, and the reason is handed out
    // through the pointer.
    EXPECT_FALSE(framebuffer.statusOkay(&status));
    EXPECT_EQ(status, GLenum{GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT});
    framebuffer.attach(&colour, 1, 0);
    framebuffer.attach(&depthAndStencil, 0);
    ASSERT_TRUE(framebuffer.statusOkay(nullptr));

    QOR_GL_CALL(Viewport, 0, 0, 4, 1);
    QOR_GL_CALL(Clear, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    QOR_GL_CALL(Enable, GL_DEPTH_TEST);
    QOR_GL_CALL(Enable, GL_STENCIL_TEST);
    // Counts only fragments that pass both tests. After the first two strips pixels 0 to 2 hold 1:
    // the second strip fails the depth test at pixel 0, which keeps its value, and pixel 3 stays
    // at 0.
    QOR_GL_CALL(StencilOp, GL_KEEP, GL_KEEP, GL_INCR);
    drawStrip(0, 0, -0.5f, 10);
    drawStrip(0, 2, 0.5f, 20); // behind the first
    // From here on a fragment needs a stencil value of 1. The last strip therefore reaches pixel 2
    // but not pixel 3, and the row ends as 10, 20, 30, 0.
    QOR_GL_CALL(StencilFunc, GL_EQUAL, 1, 1);
    drawStrip(2, 3, -0.9f, 30); // in front, but only where something was drawn
    framebuffer.unbind();
    EXPECT_EQ(stateOf(GL_FRAMEBUFFER_BINDING), 0u);

    Bytes reds(4);
    bind(colour);
    colour.getPixelData(reds.data(), 1, Texture::FORMAT_RED, Texture::TYPE_UNSIGNED_BYTE, 1);
    EXPECT_EQ(reds, (Bytes{10, 20, 30, 0}));
}

TEST_F(Framebuffers, OneLayerOfAHigherLevelIsDrawnInto)
{
    // No smaller: Mesa cannot draw into a mipmapped array whose level 1 has an extent of 1.
    Texture2DArray array(Texture::INTERNAL_FORMAT_RGBA8, 4, 4, 3, true);
    Framebuffer framebuffer;
    framebuffer.bind();
    // A framebuffer draws into attachment 0 unless told otherwise, and the layers go to attachment
    // 2.
    QOR_GL_CALL(DrawBuffer, GL_COLOR_ATTACHMENT2);
    // The layers come out of order, so an ignored layer number would show. Layer n is cleared to n
    // + 1.
    for (const unsigned int layer : {2, 0, 1}) {
        framebuffer.attach(&array, layer, 1, 2);
        QOR_GL_CALL(ClearColor, static_cast<float>(layer + 1) / 255, 0, 0, 0);
        QOR_GL_CALL(Clear, GL_COLOR_BUFFER_BIT);
    }
    // The array has layers 0 to 2, which makes 3 the first index out of range.
    EXPECT_REFUSED(framebuffer.attach(&array, 3, 0, 0), "Array Index too large");

    // Level 1 has 2 * 2 texels in each of 3 layers, so 12 red values, four to a layer.
    Bytes reds(12);
    array.getPixelData(reds.data(), 1, Texture::FORMAT_RED, Texture::TYPE_UNSIGNED_BYTE, 1);
    EXPECT_EQ(reds, (Bytes{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}));
}

TEST_F(Framebuffers, RenderbuffersAttachAndDetachWhereTheirFormatBelongs)
{
    const struct {
        GLenum format;
        bool colour;
        bool depth;
        bool stencil;
    } cases[] = {
        {GL_RGBA8, true, false, false},
        {GL_DEPTH_COMPONENT, false, true, false},
        {GL_DEPTH_COMPONENT24, false, true, false},
        {GL_DEPTH_COMPONENT32F, false, true, false},
        {GL_STENCIL_INDEX, false, false, true},
        {GL_STENCIL_INDEX8, false, false, true},
        {GL_DEPTH_STENCIL, false, true, true},
        {GL_DEPTH24_STENCIL8, false, true, true},
        {GL_DEPTH32F_STENCIL8, false, true, true},
    };
    Framebuffer framebuffer;
    framebuffer.bind();
    // Looks at colour attachment 1, depth and stencil, in that order. The combined formats must
    // fill the last two together.
    const auto occupied = [] {
        return std::vector{attachedAt(GL_COLOR_ATTACHMENT1) != 0, attachedAt(GL_DEPTH_ATTACHMENT) != 0,
                           attachedAt(GL_STENCIL_ATTACHMENT) != 0};
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(QOROGLTokenName(each.format));
        Renderbuffer renderbuffer(each.format, 4, 2);
        // Only colour formats may name a colour index other than 0; a depth buffer given index 1
        // is refused, as the next test shows.
        const unsigned int n = each.colour ? 1 : 0;
        framebuffer.attach(&renderbuffer, n);
        EXPECT_EQ(occupied(), (std::vector{each.colour, each.depth, each.stencil}));
        framebuffer.detach(&renderbuffer, n);
        EXPECT_EQ(occupied(), (std::vector{false, false, false}));
    }
}

TEST_F(Framebuffers, RefuseChangesWhileUnboundAndBadAttachments)
{
    Texture2D texture(Texture::INTERNAL_FORMAT_RGBA8, 2, 2, false, nullptr);
    Renderbuffer depth(GL_DEPTH_COMPONENT16, 2, 2);
    Framebuffer framebuffer;
    EXPECT_REFUSED(framebuffer.unbind(), "Framebuffer object must be bound before calling unbind()");
    EXPECT_REFUSED(framebuffer.statusOkay(nullptr),
                   "Framebuffer object must be bound before calling statusOkay()");
    EXPECT_REFUSED(framebuffer.attach(&texture, 0, 0), "Framebuffer Objects must be bound to attach objects");
    EXPECT_REFUSED(framebuffer.detach(&depth, 0),
                   "Framebuffer Object must be bound before detaching objects");
    // The framebuffer is still unbound, so the message shows that the pointer is checked before
    // the binding. The cast picks the overload, since a bare nullptr has no type to choose by.
    EXPECT_REFUSED(framebuffer.attach(static_cast<Texture2*>(nullptr), 0, 0), "Enforce poTex != NULL");
    EXPECT_REFUSED(framebuffer.attach(nullptr, 0), "Enforce poBuffer != NULL");

    framebuffer.bind();
    const unsigned int count = Framebuffer::MaxColorAttachments();
    EXPECT_REFUSED(framebuffer.attach(&texture, 0, count + 1),
                   "Invalid color buffer attachment only " + std::to_string(count) +
                       " attachments supported with " + std::to_string(count + 1) + " requested");
    // Valid indices run from 0 to count - 1, so `count` is the first that cannot be detached. The
    // last valid one is used below.
    EXPECT_THROW(framebuffer.detach(&texture, count), InternalException);
    EXPECT_REFUSED(framebuffer.attach(&depth, 1),
                   std::string("Color buffer index is not supported with attachment:") +
                       QOROGLTokenName(GL_DEPTH_ATTACHMENT));

    framebuffer.attach(&texture, 0, count - 1);
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0 + count - 1), texture.objectID());
    bind(texture);
    EXPECT_REFUSED(framebuffer.attach(&texture, 0, 0),
                   "Texture cannot be bound during attachment to framebuffer object");
    // The texture is still bound here, which hinders attaching but not detaching.
    framebuffer.detach(&texture, count - 1);
    EXPECT_EQ(attachedAt(GL_COLOR_ATTACHMENT0 + count - 1), 0u);
}

TEST_F(Framebuffers, RenderbuffersReachTheDriversLimitAndNoFurther)
{
    const int limit = Renderbuffer::MaxSize();
    EXPECT_REFUSED(Renderbuffer(GL_RGBA8, limit + 1, 1), "Can't create renderbuffer of width " +
                                                             std::to_string(limit + 1) + ", a max width of " +
                                                             std::to_string(limit) + " is supported");
    EXPECT_THROW(Renderbuffer(GL_RGBA8, 1, limit + 1), InternalException);
    // A negative width is below the maximum and passes that check, so it is OpenGL that rejects
    // it.
    EXPECT_THROW(Renderbuffer(GL_RGBA8, -1, 1), ExceptionOGL);

    Renderbuffer widest(GL_RGBA8, limit, 1);
    widest.bind();
    GLint width = 0;
    QOR_GL_CALL(GetRenderbufferParameterivEXT, GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    EXPECT_EQ(width, limit);
    widest.unbind();
    // The call above already unbound it, and unbinding needs it to be bound.
    EXPECT_THROW(widest.unbind(), InternalException);
}

} // namespace
} // namespace QOR::Test
