#pragma once

// The part of the Windows API that the library calls, for Linux. Types, constants and functions mean what
// they mean on Windows, except where a comment says otherwise. Every function may be called from any thread.
//
// There is one display, and nothing is ever shown on it: a window is an off-screen EGL surface.

#include "qor/Export.h"

#include <cstdint>

#ifndef WINAPI
#define WINAPI
#endif
#ifndef CALLBACK
#define CALLBACK
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef TRUE
#define TRUE 1
#endif

using BOOL = int;
using BYTE = std::uint8_t;
using CHAR = char;
using DWORD = std::uint32_t;
using FLOAT = float;
using INT = int;
using INT32 = std::int32_t;
using INT64 = std::int64_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using USHORT = unsigned short;
using VOID = void;
using WORD = std::uint16_t;

using ATOM = WORD;
using COLORREF = DWORD;
using LPARAM = std::intptr_t;
using LPCSTR = const char*;
using LPCWSTR = const wchar_t*;
using LPVOID = void*;
using LRESULT = std::intptr_t;
using WPARAM = std::uintptr_t;

using HANDLE = void*;
using HBRUSH = struct HBRUSH__*;
using HDC = struct HDC__*;
using HGLRC = struct HGLRC__*;
using HICON = struct HICON__*;
using HCURSOR = HICON;
using HINSTANCE = struct HINSTANCE__*;
using HMENU = struct HMENU__*;
using HMODULE = HINSTANCE;
using HMONITOR = struct HMONITOR__*;
using HWND = struct HWND__*;

using FARPROC = std::intptr_t (*)();
using PROC = std::intptr_t (*)();

struct POINTL {
    LONG x;
    LONG y;
};

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// Errors

inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_CALL_NOT_IMPLEMENTED = 120;
inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
inline constexpr DWORD ERROR_BUSY = 170;
inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = 1411;
inline constexpr DWORD ERROR_CLASS_HAS_WINDOWS = 1412;
inline constexpr DWORD ERROR_NO_SYSTEM_RESOURCES = 1450;
inline constexpr DWORD ERROR_INVALID_PIXEL_FORMAT = 2000;
inline constexpr DWORD ERROR_INVALID_OPERATION = 4317;

QOR_API DWORD GetLastError();
QOR_API void SetLastError(DWORD error);

// Modules

/// Knows only the executable, which a null name asks for.
QOR_API HMODULE GetModuleHandleW(LPCWSTR name);
QOR_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);
QOR_API BOOL FreeLibrary(HMODULE module);

// Displays

inline constexpr DWORD DISPLAY_DEVICE_ATTACHED_TO_DESKTOP = 0x1;
inline constexpr DWORD DISPLAY_DEVICE_PRIMARY_DEVICE = 0x4;
inline constexpr DWORD DISPLAY_DEVICE_MIRRORING_DRIVER = 0x8;
inline constexpr DWORD ENUM_CURRENT_SETTINGS = ~DWORD{0};
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;

struct DISPLAY_DEVICEA {
    DWORD cb;
    CHAR DeviceName[32];
    CHAR DeviceString[128];
    DWORD StateFlags;
    CHAR DeviceID[128];
    CHAR DeviceKey[128];
};

/// Only the fields that the library uses.
struct DEVMODEA {
    WORD dmSize;
    WORD dmDriverExtra;
    POINTL dmPosition;
};

/// Only the fields that the library uses.
struct MONITORINFO {
    DWORD cbSize;
};

struct MONITORINFOEXA : MONITORINFO {
    CHAR szDevice[32];
};

QOR_API BOOL EnumDisplayDevicesA(LPCSTR adapter, DWORD index, DISPLAY_DEVICEA* device, DWORD flags);
QOR_API BOOL EnumDisplaySettingsA(LPCSTR deviceName, DWORD mode, DEVMODEA* settings);
QOR_API HMONITOR MonitorFromWindow(HWND window, DWORD flags);
QOR_API BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info);

// Windows

inline constexpr UINT CS_OWNDC = 0x20;
inline constexpr UINT CS_CLASSDC = 0x40;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0xCF0000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x2000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x4000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_EX_WINDOWEDGE = 0x100;
inline constexpr DWORD WS_EX_APPWINDOW = 0x40000;

#define IDC_ARROW (reinterpret_cast<LPCSTR>(32512))

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
};

/// Only the class's name matters: no message is ever sent.
QOR_API ATOM RegisterClassExA(const WNDCLASSEXA* windowClass);
QOR_API BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
/// Only the class and the size matter.
QOR_API HWND CreateWindowExA(DWORD extendedStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y,
                             int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID data);
QOR_API BOOL DestroyWindow(HWND window);
/// Leaves the rectangle as it is: a window has no frame.
QOR_API BOOL AdjustWindowRectEx(RECT* rectangle, DWORD style, BOOL menu, DWORD extendedStyle);
QOR_API LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// Answers null: there are no cursors.
QOR_API HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
/// Every window has one device context for its whole life, as with CS_OWNDC. The screen has none.
QOR_API HDC GetDC(HWND window);
QOR_API int ReleaseDC(HWND window, HDC dc);

// Pixel formats

inline constexpr BYTE PFD_TYPE_RGBA = 0;
inline constexpr BYTE PFD_MAIN_PLANE = 0;
inline constexpr DWORD PFD_DOUBLEBUFFER = 0x1;
inline constexpr DWORD PFD_DRAW_TO_WINDOW = 0x4;
inline constexpr DWORD PFD_SUPPORT_OPENGL = 0x20;

struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};

/// Chooses among the single-sample formats with 8-bit channels. All device contexts have the same formats.
QOR_API int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* wanted);
QOR_API int DescribePixelFormat(HDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* descriptor);
QOR_API int GetPixelFormat(HDC dc);
QOR_API BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor);
/// Flushes what was drawn, which then stays where it is.
QOR_API BOOL SwapBuffers(HDC dc);

// Rendering contexts

QOR_API HGLRC wglCreateContext(HDC dc);
QOR_API BOOL wglDeleteContext(HGLRC context);
QOR_API HGLRC wglGetCurrentContext();
QOR_API HDC wglGetCurrentDC();
/// Answers null while no context is current. As with eglGetProcAddress(), an address for a name that begins
/// with "gl" does not prove that the driver supports the function: ask the version and the extensions.
QOR_API PROC wglGetProcAddress(LPCSTR name);
/// A window can be drawn to by one thread at a time.
QOR_API BOOL wglMakeCurrent(HDC dc, HGLRC context);
/// `destination` must never have been current, and must not share yet.
QOR_API BOOL wglShareLists(HGLRC source, HGLRC destination);

// Context copies, layer planes and fonts have no counterpart in EGL. These functions fail, with
// ERROR_CALL_NOT_IMPLEMENTED as the last error.

struct GLYPHMETRICSFLOAT;
struct LAYERPLANEDESCRIPTOR;
using LPGLYPHMETRICSFLOAT = GLYPHMETRICSFLOAT*;
using LPLAYERPLANEDESCRIPTOR = LAYERPLANEDESCRIPTOR*;

struct WGLSWAP {
    HDC hdc;
    UINT uiFlags;
};

QOR_API BOOL wglCopyContext(HGLRC source, HGLRC destination, UINT mask);
QOR_API HGLRC wglCreateLayerContext(HDC dc, int plane);
QOR_API BOOL wglDescribeLayerPlane(HDC dc, int format, int plane, UINT size,
                                   LPLAYERPLANEDESCRIPTOR descriptor);
QOR_API int wglGetLayerPaletteEntries(HDC dc, int plane, int start, int count, COLORREF* entries);
QOR_API BOOL wglRealizeLayerPalette(HDC dc, int plane, BOOL realize);
QOR_API int wglSetLayerPaletteEntries(HDC dc, int plane, int start, int count, const COLORREF* entries);
QOR_API BOOL wglSwapLayerBuffers(HDC dc, UINT planes);
QOR_API DWORD wglSwapMultipleBuffers(UINT count, const WGLSWAP* swaps);
QOR_API BOOL wglUseFontBitmapsA(HDC dc, DWORD first, DWORD count, DWORD listBase);
QOR_API BOOL wglUseFontBitmapsW(HDC dc, DWORD first, DWORD count, DWORD listBase);
QOR_API BOOL wglUseFontOutlinesA(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation,
                                 FLOAT extrusion, int format, LPGLYPHMETRICSFLOAT metrics);
QOR_API BOOL wglUseFontOutlinesW(HDC dc, DWORD first, DWORD count, DWORD listBase, FLOAT deviation,
                                 FLOAT extrusion, int format, LPGLYPHMETRICSFLOAT metrics);
