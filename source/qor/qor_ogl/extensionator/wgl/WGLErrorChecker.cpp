/*
 * Passes each call on to the system function with its arguments unchanged and returns the result
 * as it came. The two leading parameters, the caller's file and line, are left unnamed because
 * nothing here uses them. Nothing runs between the system call and the return, so a failure is
 * reported only by the result and by GetLastError().
 */
#include "qor/qor_ogl/extensionator/wgl/WGLErrorChecker.h"

namespace QOR::OGL {

WGLErrorChecker::~WGLErrorChecker() = default;

BOOL WGLErrorChecker::wcgmCopyContext(const char*, unsigned int, HGLRC source, HGLRC destination, UINT mask)
{
    return wglCopyContext(source, destination, mask);
}

// The handle is not kept here, so the caller owns it and has to end it with wcgmDeleteContext().
HGLRC WGLErrorChecker::wcgmCreateContext(const char*, unsigned int, HDC dc)
{
    return wglCreateContext(dc);
}

// Plane 0 is the main plane, for which this equals wcgmCreateContext(); positive planes are
// overlays and negative ones underlays.
HGLRC WGLErrorChecker::wcgmCreateLayerContext(const char*, unsigned int, HDC dc, int layerPlane)
{
    return wglCreateLayerContext(dc, layerPlane);
}

// A context that is current on the calling thread is released first, but one that is current on
// another thread makes the call fail.
BOOL WGLErrorChecker::wcgmDeleteContext(const char*, unsigned int, HGLRC context)
{
    return wglDeleteContext(context);
}

HGLRC WGLErrorChecker::wcgmGetCurrentContext(const char*, unsigned int)
{
    return wglGetCurrentContext();
}

HDC WGLErrorChecker::wcgmGetCurrentDC(const char*, unsigned int)
{
    return wglGetCurrentDC();
}

// The answer holds for the current context and is null without one. Functions of OpenGL 1.1 are
// exported by the system library and are not found this way.
PROC WGLErrorChecker::wcgmGetProcAddress(const char*, unsigned int, const char* name)
{
    return wglGetProcAddress(name);
}

// A null context releases the thread's current one, and dc is then ignored.
BOOL WGLErrorChecker::wcgmMakeCurrent(const char*, unsigned int, HDC dc, HGLRC context)
{
    return wglMakeCurrent(dc, context);
}

// The order matters: destination gives up its own list space for that of source, so it should not
// hold any lists yet.
BOOL WGLErrorChecker::wcgmShareLists(const char*, unsigned int, HGLRC source, HGLRC destination)
{
    return wglShareLists(source, destination);
}

// Glyph first + i goes into display list listBase + i. With first 32 and listBase 1000, 'A' (65)
// is list 1033.
BOOL WGLErrorChecker::wcgmUseFontBitmapsA(const char*, unsigned int, HDC dc, DWORD first, DWORD count,
                                          DWORD listBase)
{
    return wglUseFontBitmapsA(dc, first, count, listBase);
}

BOOL WGLErrorChecker::wcgmUseFontBitmapsW(const char*, unsigned int, HDC dc, DWORD first, DWORD count,
                                          DWORD listBase)
{
    return wglUseFontBitmapsW(dc, first, count, listBase);
}

// This one goes to GDI, as the function has no wgl prefix. It takes the window from dc and needs
// no current context.
BOOL WGLErrorChecker::wcgmSwapBuffers(const char*, unsigned int, HDC dc)
{
    return SwapBuffers(dc);
}

// Unless metrics is null, it must have room for count elements, one for each glyph.
BOOL WGLErrorChecker::wcgmUseFontOutlinesA(const char*, unsigned int, HDC dc, DWORD first, DWORD count,
                                           DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                                           LPGLYPHMETRICSFLOAT metrics)
{
    return wglUseFontOutlinesA(dc, first, count, listBase, deviation, extrusion, format, metrics);
}

BOOL WGLErrorChecker::wcgmUseFontOutlinesW(const char*, unsigned int, HDC dc, DWORD first, DWORD count,
                                           DWORD listBase, FLOAT deviation, FLOAT extrusion, int format,
                                           LPGLYPHMETRICSFLOAT metrics)
{
    return wglUseFontOutlinesW(dc, first, count, listBase, deviation, extrusion, format, metrics);
}

BOOL WGLErrorChecker::wcgmDescribeLayerPlane(const char*, unsigned int, HDC dc, int pixelFormat,
                                             int layerPlane, UINT size, LPLAYERPLANEDESCRIPTOR descriptor)
{
    return wglDescribeLayerPlane(dc, pixelFormat, layerPlane, size, descriptor);
}

// Returns the number of entries set, not a BOOL, so 0 means failure.
int WGLErrorChecker::wcgmSetLayerPaletteEntries(const char*, unsigned int, HDC dc, int layerPlane, int start,
                                                int count, const COLORREF* entries)
{
    return wglSetLayerPaletteEntries(dc, layerPlane, start, count, entries);
}

int WGLErrorChecker::wcgmGetLayerPaletteEntries(const char*, unsigned int, HDC dc, int layerPlane, int start,
                                                int count, COLORREF* entries)
{
    return wglGetLayerPaletteEntries(dc, layerPlane, start, count, entries);
}

BOOL WGLErrorChecker::wcgmRealizeLayerPalette(const char*, unsigned int, HDC dc, int layerPlane, BOOL realize)
{
    return wglRealizeLayerPalette(dc, layerPlane, realize);
}

BOOL WGLErrorChecker::wcgmSwapLayerBuffers(const char*, unsigned int, HDC dc, UINT planes)
{
    return wglSwapLayerBuffers(dc, planes);
}

// Each element names its own device context and planes, so one call can swap several windows, up
// to WGL_SWAPMULTIPLE_MAX.
DWORD WGLErrorChecker::wcgmSwapMultipleBuffers(const char*, unsigned int, UINT count, const WGLSWAP* swaps)
{
    return wglSwapMultipleBuffers(count, swaps);
}

} // namespace QOR::OGL
