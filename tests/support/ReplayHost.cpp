// Replays a recording. Compile it with RECORDING defined as the quoted path of the recording's .cpp file.
//
//     replay_host DATA.bin [FRAMES.rgba]
//
// At each buffer swap the pixels of the viewport are appended to FRAMES.rgba. See docs/recording.md.

#include "qor/platform/OpenGL.h"
#include "support/HostWindow.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Filled for the first context, since a lookup may fail between glBegin and glEnd.
std::map<std::string_view, PROC> gAddresses;

/// Is called like the function of that name.
template <typename Function>
struct EntryPoint {
    operator Function() const
    {
        const PROC address = gAddresses[name];
        if (!address)
            throw std::runtime_error(std::string("The driver lacks ") + name);
        return QOR::System::functionCast<Function>(address);
    }

    const char* name;
};

/// Everything that a recording names, as members: these hide what the system has under the same names.
class Replay {
    // Ahead of the recording, since it takes the system's macros for the enumerants away.
#include "support/ReplayEntryPoints.inc"

public:
    Replay(std::istream& binary, std::ostream& frames) : pBinaryInputStream(&binary), frames_(frames)
    {
        PIXELFORMATDESCRIPTOR format{};
        format.nSize = sizeof format;
        format.nVersion = 1;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        format.cColorBits = 24;
        format.cDepthBits = 24;
        if (!SetPixelFormat(hDC_Ours, ChoosePixelFormat(hDC_Ours, &format), &format))
            throw std::runtime_error("The window has no pixel format for OpenGL");
    }

    void run()
    {
#include RECORDING
    }

private:
    static GLfloat makeFloat(std::int32_t bits)
    {
        GLfloat value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    static void OpenGLRekorderUnsupported(const char* notice)
    {
        std::clog << notice << '\n';
    }

    // One window stands in for all recorded ones.
    static void addCurrentAppDC(HDC) {}
    void GLRekorderCreateWindow(HDC recorded)
    {
        hdc_map_[recorded] = hDC_Ours;
    }

    // A recording does not tell which handle a creation returned, and has no line at all for a context that
    // was created with attributes. So a context is created when its handle first occurs.
    static void wglCreateContext(HDC) {}

    HGLRC ours(HGLRC recorded)
    {
        HGLRC& context = contexts_[recorded];
        if (recorded && !context)
            context = ::wglCreateContext(hDC_Ours);
        return context;
    }

    void wglDeleteContext(HGLRC recorded)
    {
        ::wglDeleteContext(ours(recorded));
        contexts_.erase(recorded);
    }

    void wglShareLists(HGLRC source, HGLRC destination)
    {
        ::wglShareLists(ours(source), ours(destination));
    }

    void GLRekorderMakeCurrent(HDC, HGLRC recorded)
    {
        if (!wglMakeCurrent(hDC_Ours, ours(recorded)) && recorded)
            throw std::runtime_error("A context cannot be made current");
        if (recorded && gAddresses.empty()) {
            for (const char* name : kEntryPointNames)
                gAddresses[name] = wglGetProcAddress(name);
        }
    }

    void GLRekorderSwapBuffers(HDC)
    {
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        const auto [x, y, width, height] = viewport;
        std::string pixels(std::size_t{4} * width * height, '\0');

        // The recording may have left a layout for which the string is too short.
        glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        for (const GLenum setting : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS})
            glPixelStorei(setting, 0);
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glPopClientAttrib();

        frames_ << pixels;
        SwapBuffers(hDC_Ours);
    }

    QOR::Test::HostWindow window_{640, 480};
    HDC hDC_Ours = window_.dc();
    std::map<HDC, HDC> hdc_map_;
    std::map<HGLRC, HGLRC> contexts_;
    std::istream* pBinaryInputStream;
    std::ostream& frames_;
};

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc < 2)
            throw std::runtime_error("Usage: replay_host DATA.bin [FRAMES.rgba]");
        std::ifstream binary(argv[1], std::ios::binary);
        binary.exceptions(std::ios::failbit);
        std::ofstream frames;
        if (argc > 2) {
            frames.exceptions(std::ios::failbit | std::ios::badbit);
            frames.open(argv[2], std::ios::binary);
        }
        Replay(binary, frames).run();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
