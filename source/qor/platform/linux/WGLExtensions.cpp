/*
 * Supplies the WGL extension functions, which callers reach by name through wglGetProcAddress()
 * while a context is current. The pixel format queries and the chooser share one attribute table,
 * so an attribute added there is known to both. Context creation is handed on to createContext(),
 * and the swap interval is stored in the window of the calling thread's current device context.
 * Other names that begin with "gl" are passed on to EGL.
 */
#include "qor/platform/linux/WGLExtensions.h"

#include "qor/platform/Platform.h"
#include "qor/platform/linux/Desktop.h"
#include "qor/platform/linux/PixelFormats.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace QOR::System::internal;
using QOR::System::functionCast;

namespace {

const char* getExtensionsString(HDC /*dc*/)
{
    // The space that ends the first literal keeps two names apart when the literals are joined.
    // The list has to stay in step with the functions that wglGetProcAddress() hands out.
    return "WGL_ARB_create_context WGL_ARB_extensions_string WGL_ARB_multisample WGL_ARB_pixel_format "
           "WGL_ARB_pixel_format_float WGL_EXT_swap_control";
}

/// Knows the version attributes only. From 3.2 on the context has the core profile, as on Windows.
HGLRC createContextAttribs(HDC dc, HGLRC share, const int* attributes)
{
    EGLint majorVersion = 1;
    EGLint minorVersion = 0;
    // The list holds pairs of name and value and ends at a name of 0: major, 3, minor, 2, 0 asks
    // for version 3.2. A null or empty list leaves 1.0, the same as wglCreateContext().
    for (; attributes && attributes[0] != 0; attributes += 2) {
        if (attributes[0] == WGL_CONTEXT_MAJOR_VERSION_ARB)
            majorVersion = attributes[1];
        else if (attributes[0] == WGL_CONTEXT_MINOR_VERSION_ARB)
            minorVersion = attributes[1];
        else
            return fail<HGLRC>(ERROR_INVALID_PARAMETER);
    }
    return createContext(dc, share, majorVersion, minorVersion);
}

struct Attribute {
    int value;
    /// A request for this attribute is also met by a larger value.
    bool isMinimum = false;
};

std::optional<Attribute> attributeOf(const PixelFormat& format, int name)
{
    // An entry without a second member leaves isMinimum false, so a request must match it exactly.
    // The table is built anew on each call because its values come from `format`.
    const std::pair<int, Attribute> attributes[] = {
        {WGL_NUMBER_PIXEL_FORMATS_ARB, {static_cast<int>(pixelFormats().size())}},
        {WGL_DRAW_TO_WINDOW_ARB, {TRUE}},
        {WGL_DRAW_TO_PBUFFER_ARB, {FALSE}},
        {WGL_ACCELERATION_ARB, {WGL_FULL_ACCELERATION_ARB}},
        {WGL_SUPPORT_OPENGL_ARB, {TRUE}},
        {WGL_DOUBLE_BUFFER_ARB, {format.doubleBuffered}},
        {WGL_PIXEL_TYPE_ARB, {format.floatingPoint ? WGL_TYPE_RGBA_FLOAT_ARB : WGL_TYPE_RGBA_ARB}},
        {WGL_COLOR_BITS_ARB, {format.colourBits(), true}},
        {WGL_RED_BITS_ARB, {format.red, true}},
        {WGL_GREEN_BITS_ARB, {format.green, true}},
        {WGL_BLUE_BITS_ARB, {format.blue, true}},
        {WGL_ALPHA_BITS_ARB, {format.alpha, true}},
        {WGL_DEPTH_BITS_ARB, {format.depth, true}},
        {WGL_STENCIL_BITS_ARB, {format.stencil, true}},
        {WGL_SAMPLE_BUFFERS_ARB, {format.samples != 0, true}},
        {WGL_SAMPLES_ARB, {format.samples, true}},
    };
    for (const auto& [candidate, attribute] : attributes) {
        if (candidate == name)
            return attribute;
    }
    return std::nullopt;
}

template <typename Value>
BOOL getPixelFormatAttributes(HDC dc, int number, int plane, UINT count, const int* names, Value* values)
{
    if (!LockedDesktop()->find(dc))
        return FALSE;
    for (UINT i = 0; i < count; ++i) {
        // The number of formats may be asked with any format number.
        const PixelFormat* format = findPixelFormat(names[i] == WGL_NUMBER_PIXEL_FORMATS_ARB ? 1 : number);
        // Plane 0 is the only one, so any other fails like an unknown name. Values written for
        // earlier names stay written.
        const auto attribute = format && plane == 0 ? attributeOf(*format, names[i]) : std::nullopt;
        if (!attribute)
            return fail(ERROR_INVALID_PARAMETER);
        values[i] = static_cast<Value>(attribute->value);
    }
    return TRUE;
}

/// An attribute that we do not know is met by no format.
template <typename Value>
bool meets(const PixelFormat& format, const Value* wanted)
{
    // A null or empty list asks for nothing, so every format meets it.
    for (; wanted && wanted[0] != 0; wanted += 2) {
        const std::optional<Attribute> attribute = attributeOf(format, static_cast<int>(wanted[0]));
        // A float request loses its fraction: 24.5 counts as 24.
        const int value = static_cast<int>(wanted[1]);
        // A request for 24 depth bits accepts 24 and 32 but not 16, while one for double buffering
        // needs the exact value.
        if (!attribute || (attribute->isMinimum ? attribute->value < value : attribute->value != value))
            return false;
    }
    return true;
}

BOOL choosePixelFormat(HDC dc, const int* intAttributes, const FLOAT* floatAttributes, UINT room,
                       int* numbers, UINT* count)
{
    if (!LockedDesktop()->find(dc))
        return FALSE;

    const std::vector<PixelFormat>& formats = pixelFormats();
    *count = 0;
    // The formats are sorted, so when there is room for only one number it is the first and best
    // match.
    for (std::size_t i = 0; i < formats.size() && *count < room; ++i) {
        if (meets(formats[i], intAttributes) && meets(formats[i], floatAttributes))
            numbers[(*count)++] = static_cast<int>(i) + 1;
    }
    // Finding no match is still a success, with a count of 0.
    return TRUE;
}

/// There is no retrace to wait for, so the interval is only remembered.
BOOL swapInterval(int interval)
{
    const LockedDesktop desktop;
    // Without a current context the device context is null, which belongs to no window, so the
    // call fails.
    Window* window = desktop->find(wglGetCurrentDC());
    if (!window || interval < 0)
        return fail(ERROR_INVALID_PARAMETER);
    window->swapInterval = interval;
    return TRUE;
}

int getSwapInterval()
{
    const LockedDesktop desktop;
    const Window* window = desktop->find(wglGetCurrentDC());
    return window ? window->swapInterval : 0;
}

} // namespace

PROC wglGetProcAddress(LPCSTR name)
{
    if (!name || !wglGetCurrentContext())
        return fail<PROC>(ERROR_INVALID_OPERATION);

    // PROC is only a common carrier: a caller must cast the address back to the function's real
    // type before calling it.
    const std::pair<std::string_view, PROC> extensions[] = {
        {"wglChoosePixelFormatARB", functionCast<PROC>(choosePixelFormat)},
        {"wglCreateContextAttribsARB", functionCast<PROC>(createContextAttribs)},
        {"wglGetExtensionsStringARB", functionCast<PROC>(getExtensionsString)},
        {"wglGetPixelFormatAttribfvARB", functionCast<PROC>(getPixelFormatAttributes<FLOAT>)},
        {"wglGetPixelFormatAttribivARB", functionCast<PROC>(getPixelFormatAttributes<int>)},
        {"wglGetSwapIntervalEXT", functionCast<PROC>(getSwapInterval)},
        {"wglSwapIntervalEXT", functionCast<PROC>(swapInterval)},
    };
    const std::string_view wanted = name;
    for (const auto& [candidate, function] : extensions) {
        if (candidate == wanted)
            return function;
    }
    // An address from eglGetProcAddress() does not prove that the context supports the function;
    // the caller still has to check the version or extension.
    return wanted.substr(0, 2) == "gl" ? functionCast<PROC>(eglGetProcAddress(name))
                                       : fail<PROC>(ERROR_PROC_NOT_FOUND);
}
