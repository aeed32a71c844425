// The members of Context that choose, set and read pixel formats.

#include "qor/qor_ogl/ogl/Context.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"

#include <vector>

namespace QOR::OGL {
namespace {

void requireDeviceContext(HDC dc)
{
    if (!dc)
        QOR_THROW_MSG("Context:choosePixelFormat invalid device context");
}

// Alpha counts towards the sum: 8 bits in each of the four channels give 32.
unsigned int colourBits(const BufferFormat& format)
{
    return format.redBits() + format.greenBits() + format.blueBits() + format.alphaBits();
}

// The braces zero the remaining fields, so a caller fills in just what it needs. Windows expects
// the size and version in the structure.
PIXELFORMATDESCRIPTOR blankDescriptor()
{
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    return descriptor;
}

// Builds the flat list that wglChoosePixelFormatARB reads: each attribute name is followed by its
// value, and a single 0 ends the list.
std::vector<int> attributeList(const BufferFormat& format, Context::Buffering buffering,
                               Context::Multisampling samples, Context::Windowing windowing)
{
    std::vector<int> list;
    // The generic parameter lets bools, bit counts and enumerators share one int list; true is
    // stored as 1.
    const auto add = [&list](int name, auto value) {
        list.push_back(name);
        list.push_back(static_cast<int>(value));
    };

    add(WGL_SUPPORT_OPENGL_ARB, true);
    add(WGL_ACCELERATION_ARB, WGL_FULL_ACCELERATION_ARB);
    add(WGL_PIXEL_TYPE_ARB, format.floatingPointColor() ? WGL_TYPE_RGBA_FLOAT_ARB : WGL_TYPE_RGBA_ARB);
    add(WGL_COLOR_BITS_ARB, colourBits(format));
    add(WGL_RED_BITS_ARB, format.redBits());
    add(WGL_GREEN_BITS_ARB, format.greenBits());
    add(WGL_BLUE_BITS_ARB, format.blueBits());
    add(WGL_ALPHA_BITS_ARB, format.alphaBits());
    add(WGL_DEPTH_BITS_ARB, format.depthBits());
    add(WGL_STENCIL_BITS_ARB, format.stencilBits());
    add(WGL_DOUBLE_BUFFER_ARB, buffering == Context::BUFFERING_DOUBLE);
    // The pbuffer attribute comes from a separate WGL extension, so it is named only when a
    // pbuffer is wanted.
    if (windowing == Context::WINDOWING_PBUFFER)
        add(WGL_DRAW_TO_PBUFFER_ARB, true);
    add(WGL_DRAW_TO_WINDOW_ARB, windowing != Context::WINDOWING_PBUFFER);
    // The enumerator's numeric value goes to WGL as the sample count, so enumerators above
    // MULTISAMPLING_NONE must equal the number of samples they stand for.
    if (samples > Context::MULTISAMPLING_NONE) {
        add(WGL_SAMPLE_BUFFERS_ARB, 1);
        add(WGL_SAMPLES_ARB, samples);
    }
    // A 0 where the next name would stand ends the list; without it the driver would read past the
    // vector.
    list.push_back(0);
    return list;
}

} // namespace

// Uses the plain GDI route, which needs no OpenGL context. GDI returns the closest match rather
// than an exact one, and its descriptor has no field for multisampling.
int Context::ChoosePixelFormat(HDC dc, const BufferFormat& format, bool doubleBuffered)
{
    requireDeviceContext(dc);

    PIXELFORMATDESCRIPTOR wanted = blankDescriptor();
    wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (doubleBuffered ? PFD_DOUBLEBUFFER : 0);
    wanted.iPixelType = PFD_TYPE_RGBA;
    wanted.cColorBits = static_cast<BYTE>(colourBits(format));
    wanted.cAlphaBits = static_cast<BYTE>(format.alphaBits());
    wanted.cDepthBits = static_cast<BYTE>(format.depthBits());
    wanted.cStencilBits = static_cast<BYTE>(format.stencilBits());

    // The leading :: picks the Windows function; without it the name would find this class's own
    // overloads. Valid indices start at 1, so 0 means failure.
    const int chosen = ::ChoosePixelFormat(dc, &wanted);
    if (chosen == 0) {
        // Fetched before the message is built, since calls made on the way could overwrite the
        // thread's last error.
        const DWORD error = GetLastError();
        QOR_THROW_MSG("Cannot create OpenGL Context. Can't find suitable format. Windows error " << error);
    }
    return chosen;
}

int Context::ChoosePixelFormat(HDC dc, const BufferFormat& format, Buffering buffering, Multisampling samples,
                               Windowing windowing)
{
    // wglGetProcAddress finds extension functions only while an OpenGL context is current, so this
    // overload needs one beforehand.
    const auto choose = System::functionCast<PFNWGLCHOOSEPIXELFORMATARBPROC>(
        QOR_WGL_CALL(GetProcAddress, "wglChoosePixelFormatARB"));
    if (!choose)
        QOR_THROW_MSG("wglChoosePixelFormatARB extension not supported");
    requireDeviceContext(dc);
    if (samples > MULTISAMPLING_NONE && buffering != BUFFERING_DOUBLE)
        QOR_THROW_MSG("Double buffering required with multisampling.");

    // No float attributes are requested, so this list consists of its terminator alone.
    constexpr FLOAT kNoFloatAttributes[] = {0};
    const std::vector<int> attributes = attributeList(format, buffering, samples, windowing);
    int chosen = 0;
    UINT count = 0;
    // Asks for at most one format. The call can succeed and still match nothing, so the count is
    // tested as well as the result.
    if (!choose(dc, attributes.data(), kNoFloatAttributes, 1, &chosen, &count) || count == 0)
        QOR_THROW_MSG("Can't find suitable pixel format.");
    return chosen;
}

void Context::setPixelFormat(HDC dc, int format)
{
    if (format <= 0)
        QOR_THROW_MSG("Context::setPixelFormat invalid pixel format " << format);

    pixelFormat_ = format;
    // The index alone selects the format. Windows uses the descriptor just for recording
    // metafiles, so a blank one is enough.
    const PIXELFORMATDESCRIPTOR descriptor = blankDescriptor();
    if (!SetPixelFormat(dc, format, &descriptor)) {
        const DWORD error = GetLastError();
        QOR_THROW_MSG("Context::setPixelFormat Unable to set pixel format "
                      << format << " on device context. Window Error: " << error);
    }
}

// Reports the format that is set on the device context, not the bits once asked for, which may
// differ because choosing a format is a matching process.
void Context::getBitDepths(int* red, int* green, int* blue, int* alpha, int* stencil, int* depth) const
{
    QOR_ASSERT(red && green && blue && alpha && stencil && depth);

    PIXELFORMATDESCRIPTOR descriptor = blankDescriptor();
    DescribePixelFormat(deviceContext_, GetPixelFormat(deviceContext_), sizeof descriptor, &descriptor);
    *red = descriptor.cRedBits;
    *green = descriptor.cGreenBits;
    *blue = descriptor.cBlueBits;
    *alpha = descriptor.cAlphaBits;
    *stencil = descriptor.cStencilBits;
    *depth = descriptor.cDepthBits;
}

} // namespace QOR::OGL
