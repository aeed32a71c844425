// The render test behind ExtensionManager's filtering queries: magnify a sharp edge, and look for a blend.

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include "qor/core/utility/ScopeExit.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/ogl/ContextOffscreen.h"
#include "qor/qor_ogl/ogl/ContextWrapped.h"
#include "qor/qor_ogl/ogl/Framebuffer.h"
#include "qor/qor_ogl/ogl/ScopedContextWrapper.h"
#include "qor/qor_ogl/ogl/Texture2D.h"
#include "qor/qor_ogl/ogl/TextureState.h"
#include "qor/qor_ogl/ogl/TextureUnit.h"

#include <algorithm>
#include <array>

namespace QOR::OGL {
namespace {

constexpr GLsizei kEdgeSize = 16;
constexpr GLsizei kMagnifiedSize = 32;

struct Corner {
    GLfloat x;
    GLfloat y;
};

constexpr Corner kUnitSquare[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

struct Pixel {
    GLubyte red;
    GLubyte green;
    GLubyte blue;
};

/// Draws one white quad, with `drawCorner` called for each corner of the unit square.
template <class DrawCorner>
void drawQuad(DrawCorner drawCorner)
{
    QOR_GL_CALL(Begin, GL_QUADS);
    // A bracket left open would silence the error checker, on every thread and for good.
    ScopeExit closeOnFailure([] { QOR_GL_CALL(End); });
    QOR_GL_CALL(Color4f, 1, 1, 1, 1);
    for (const Corner& corner : kUnitSquare)
        drawCorner(corner);
    closeOnFailure.dismiss();
    QOR_GL_CALL(End);
}

/// Makes the left half of the attached texture white and its right half black.
void drawEdge()
{
    QOR_GL_CALL(MatrixMode, GL_PROJECTION);
    QOR_GL_CALL(LoadIdentity);
    QOR_GL_CALL(Ortho, 0, 1, 0, 1, -1, 1);
    QOR_GL_CALL(Viewport, 0, 0, kEdgeSize, kEdgeSize);
    QOR_GL_CALL(ClearColor, 0, 0, 0, 0);
    QOR_GL_CALL(Clear, GL_COLOR_BUFFER_BIT);
    drawQuad([](const Corner& corner) { QOR_GL_CALL(Vertex2f, corner.x / 2, corner.y); });
}

/// Draws `edge`, linearly filtered, over all of the attached texture, and leaves texturing enabled.
void drawMagnified(Texture2D& edge, const TextureUnit& unit)
{
    QOR_GL_CALL(Viewport, 0, 0, kMagnifiedSize, kMagnifiedSize);
    QOR_GL_CALL(Clear, GL_COLOR_BUFFER_BIT);
    TextureState::SetActiveTextureUnit(0);
    unit.bind(&edge);
    unit.enable2D();
    edge.setFilter(Texture::FILTER_LINEAR, Texture::FILTER_LINEAR);
    drawQuad([](const Corner& corner) {
        QOR_GL_CALL(TexCoord2f, corner.x, corner.y);
        QOR_GL_CALL(Vertex2f, corner.x, corner.y);
    });
}

bool firstRowHasGrey(const Texture2D& magnified)
{
    std::array<Pixel, kMagnifiedSize * kMagnifiedSize> pixels{};
    magnified.getPixelData(pixels.data(), 0, Texture::FORMAT_RGB, Texture::TYPE_UNSIGNED_BYTE, 1);
    return std::any_of(pixels.begin(), pixels.begin() + kMagnifiedSize,
                       [](const Pixel& pixel) { return pixel.red != 0 && pixel.red != 255; });
}

} // namespace

bool ExtensionManager::testTextureFiltering(Texture::InternalFormat format)
{
    if (!supportsRenderToTexture())
        return false;

    // Drawing on a context of its own keeps the caller's OpenGL state untouched.
    const ScopedContextWrapper callersContext;
    const ContextWrapped wrapped;
    const ContextOffscreen offscreen(&wrapped);
    offscreen.makeCurrent();

    Texture2D edge(format, kEdgeSize, kEdgeSize, false, nullptr);
    Framebuffer framebuffer;
    framebuffer.bind();
    framebuffer.attach(&edge, 0, 0);
    drawEdge();

    Texture2D magnified(Texture::INTERNAL_FORMAT_RGBA8, kMagnifiedSize, kMagnifiedSize, false, nullptr);
    framebuffer.attach(&magnified, 0, 0);
    const TextureUnit& unit = *TextureUnit::Unit(0);
    drawMagnified(edge, unit);

    framebuffer.detach(&magnified, 0);
    unit.disable2D();
    unit.bind(&magnified);
    return firstRowHasGrey(magnified);
}

} // namespace QOR::OGL
