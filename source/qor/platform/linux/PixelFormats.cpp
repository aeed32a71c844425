/*
 * Lists the EGL configurations once as numbered pixel formats and answers the pixel format calls
 * of GDI from that list. The list is built on first use and never changes, so a number stays valid
 * for the life of the process. A window stores just its number, set by SetPixelFormat(), and the
 * context code later turns that back into an EGL configuration. The calls that choose or describe
 * a format need a live device context but leave it unchanged.
 */
#include "qor/platform/linux/PixelFormats.h"

#include "qor/platform/linux/Desktop.h"

#include <EGL/eglext.h>

#include <algorithm>
#include <tuple>

namespace QOR::System::internal {
namespace {

/// 0 for an attribute that the driver does not know.
int attributeOf(EGLConfig config, EGLint name)
{
    EGLint value = 0;
    eglGetConfigAttrib(display(), config, name, &value);
    return value;
}

std::vector<EGLConfig> allConfigs()
{
    // The first call only counts. If EGL fails, the count stays 0 and the list is empty.
    EGLint count = 0;
    eglGetConfigs(display(), nullptr, 0, &count);
    std::vector<EGLConfig> configs(count);
    eglGetConfigs(display(), configs.data(), count, &count);
    return configs;
}

std::vector<PixelFormat> listPixelFormats()
{
    std::vector<PixelFormat> formats;
    for (EGLConfig config : allConfigs()) {
        const auto get = [config](EGLint name) { return attributeOf(config, name); };
        // Windows are drawn to through pbuffers, so a configuration must offer those as well as
        // desktop OpenGL.
        if ((get(EGL_SURFACE_TYPE) & EGL_PBUFFER_BIT) == 0 ||
            (get(EGL_RENDERABLE_TYPE) & EGL_OPENGL_BIT) == 0)
            continue;

        // Nobody sees the surface, so its one buffer serves for both kinds of buffering.
        const bool floatingPoint = get(EGL_COLOR_COMPONENT_TYPE_EXT) == EGL_COLOR_COMPONENT_TYPE_FLOAT_EXT;
        for (const bool doubleBuffered : {false, true}) {
            formats.push_back({config, get(EGL_RED_SIZE), get(EGL_GREEN_SIZE), get(EGL_BLUE_SIZE),
                               get(EGL_ALPHA_SIZE), get(EGL_DEPTH_SIZE), get(EGL_STENCIL_SIZE),
                               get(EGL_SAMPLES), floatingPoint, doubleBuffered});
        }
    }

    // Tuples compare member by member and false sorts before true, so the plain formats lead.
    // Among those, samples and red are equal and alpha decides first: alpha 0 with depth 24 comes
    // before alpha 8 with depth 0.
    const auto rank = [](const PixelFormat& format) {
        return std::tuple(!format.isPlain(), format.samples, format.red, format.alpha, format.depth,
                          format.stencil);
    };
    // The rank leaves out double buffering. A stable sort keeps the single-buffered twin of a
    // configuration ahead of the double-buffered one.
    std::stable_sort(formats.begin(), formats.end(), [&](const PixelFormat& left, const PixelFormat& right) {
        return rank(left) < rank(right);
    });
    return formats;
}

/// How far a format falls short of a request; less is better.
auto shortfall(const PixelFormat& format, const PIXELFORMATDESCRIPTOR& wanted)
{
    // A surplus costs nothing: when 24 bits are wanted, 16 fall short by 8 and 32 by 0.
    const auto missing = [](int have, int want) { return std::max(want - have, 0); };
    // The order of the members is their priority: the wrong kind of buffering outweighs any number
    // of missing bits, and missing alpha outweighs missing depth.
    return std::tuple(!format.isPlain(), format.doubleBuffered != ((wanted.dwFlags & PFD_DOUBLEBUFFER) != 0),
                      missing(format.alpha, wanted.cAlphaBits), missing(format.stencil, wanted.cStencilBits),
                      missing(format.depth, wanted.cDepthBits));
}

PIXELFORMATDESCRIPTOR describe(const PixelFormat& format)
{
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags =
        PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | (format.doubleBuffered ? PFD_DOUBLEBUFFER : 0);
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = static_cast<BYTE>(format.colourBits());
    descriptor.cRedBits = static_cast<BYTE>(format.red);
    descriptor.cGreenBits = static_cast<BYTE>(format.green);
    descriptor.cBlueBits = static_cast<BYTE>(format.blue);
    descriptor.cAlphaBits = static_cast<BYTE>(format.alpha);
    descriptor.cDepthBits = static_cast<BYTE>(format.depth);
    descriptor.cStencilBits = static_cast<BYTE>(format.stencil);
    return descriptor;
}

} // namespace

const std::vector<PixelFormat>& pixelFormats()
{
    // Never destroyed, like the desktop whose windows refer to it.
    static const auto* const formats = new std::vector<PixelFormat>(listPixelFormats());
    return *formats;
}

const PixelFormat* findPixelFormat(int number)
{
    // Of 10 formats, 1 to 10 are valid. 0 is refused, which is also what a window without a format
    // holds.
    if (number < 1 || number > static_cast<int>(pixelFormats().size()))
        return fail<const PixelFormat*>(ERROR_INVALID_PIXEL_FORMAT);
    return &pixelFormats()[number - 1];
}

} // namespace QOR::System::internal

using namespace QOR::System::internal;

int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* wanted)
{
    // The temporary lock ends with this condition. The rest reads only the constant list and needs
    // none.
    if (!LockedDesktop()->find(dc))
        return 0;
    if (!wanted)
        return fail(ERROR_INVALID_PARAMETER);

    const std::vector<PixelFormat>& formats = pixelFormats();
    // The first of several equals wins, which is the smallest one thanks to the sorting. The
    // result is counted from 1 because 0 reports failure.
    const auto best =
        std::min_element(formats.begin(), formats.end(), [&](const auto& left, const auto& right) {
            return shortfall(left, *wanted) < shortfall(right, *wanted);
        });
    return best != formats.end() ? static_cast<int>(best - formats.begin()) + 1
                                 : fail(ERROR_INVALID_PIXEL_FORMAT);
}

int DescribePixelFormat(HDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* descriptor)
{
    if (!LockedDesktop()->find(dc))
        return 0;
    // Without a descriptor the call only asks for the highest format number.
    if (descriptor) {
        const PixelFormat* found = findPixelFormat(format);
        if (!found || size < sizeof(PIXELFORMATDESCRIPTOR))
            return fail(ERROR_INVALID_PARAMETER);
        *descriptor = describe(*found);
    }
    return static_cast<int>(pixelFormats().size());
}

int GetPixelFormat(HDC dc)
{
    const LockedDesktop desktop;
    const Window* window = desktop->find(dc);
    return window ? window->pixelFormat : 0;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* /*descriptor*/)
{
    const LockedDesktop desktop;
    Window* window = desktop->find(dc);
    if (!window || !findPixelFormat(format))
        return FALSE;
    // A format can be set once, since the window's surface and contexts depend on it. Setting the
    // same number again succeeds.
    if (window->pixelFormat != 0 && window->pixelFormat != format)
        return fail(ERROR_INVALID_PIXEL_FORMAT);
    window->pixelFormat = format;
    return TRUE;
}
