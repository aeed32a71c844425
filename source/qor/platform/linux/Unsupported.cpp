// The WGL calls that EGL has no counterpart for.

#include "qor/platform/linux/Desktop.h"

using namespace QOR::System::internal;

// Like the functions below, this looks at no argument, so a valid handle and a dead one get the
// same error.
BOOL wglCopyContext(HGLRC, HGLRC, UINT)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

HGLRC wglCreateLayerContext(HDC, int)
{
    // The result type has to be named here: the default of fail() is BOOL, which does not convert
    // to a handle.
    return fail<HGLRC>(ERROR_CALL_NOT_IMPLEMENTED);
}

BOOL wglDescribeLayerPlane(HDC, int, int, UINT, LPLAYERPLANEDESCRIPTOR)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

int wglGetLayerPaletteEntries(HDC, int, int, int, COLORREF*)
{
    // FALSE converts to 0, which tells the caller that no palette entry was read.
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

BOOL wglRealizeLayerPalette(HDC, int, BOOL)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

int wglSetLayerPaletteEntries(HDC, int, int, int, const COLORREF*)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

BOOL wglSwapLayerBuffers(HDC, UINT)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

DWORD wglSwapMultipleBuffers(UINT, const WGLSWAP*)
{
    // The result is 0 however many windows were passed, and none of them is flushed.
    return fail<DWORD>(ERROR_CALL_NOT_IMPLEMENTED);
}

BOOL wglUseFontBitmapsA(HDC, DWORD, DWORD, DWORD)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

BOOL wglUseFontBitmapsW(HDC, DWORD, DWORD, DWORD)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

BOOL wglUseFontOutlinesA(HDC, DWORD, DWORD, DWORD, FLOAT, FLOAT, int, LPGLYPHMETRICSFLOAT)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}

BOOL wglUseFontOutlinesW(HDC, DWORD, DWORD, DWORD, FLOAT, FLOAT, int, LPGLYPHMETRICSFLOAT)
{
    return fail(ERROR_CALL_NOT_IMPLEMENTED);
}
