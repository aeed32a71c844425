/*
 * Answers the display and monitor queries of Windows with one fixed display, whose name and
 * description come from a single constant record. Nothing here touches the desktop or EGL, so
 * these calls need no lock and no particular order.
 */
#include "qor/platform/linux/Desktop.h"

#include <cstring>

using namespace QOR::System::internal;

namespace {

constexpr DISPLAY_DEVICEA kDisplay = {
    sizeof(DISPLAY_DEVICEA),   R"(\\.\DISPLAY1)",
    "EGL surfaceless display", DISPLAY_DEVICE_ATTACHED_TO_DESKTOP | DISPLAY_DEVICE_PRIMARY_DEVICE,
    R"(EGL\SURFACELESS)",      R"(EGL\SURFACELESS\0000)",
};

HMONITOR theMonitor()
{
    // Only the address counts: it is unique within the process and never null, which is all that a
    // handle needs.
    static char monitor;
    return reinterpret_cast<HMONITOR>(&monitor);
}

} // namespace

BOOL EnumDisplayDevicesA(LPCSTR adapter, DWORD index, DISPLAY_DEVICEA* device, DWORD /*flags*/)
{
    // Index 0 is the only display, so a caller's enumeration loop ends at index 1.
    if (adapter || index != 0 || !device || device->cb < sizeof(DISPLAY_DEVICEA))
        return FALSE;
    *device = kDisplay;
    return TRUE;
}

BOOL EnumDisplaySettingsA(LPCSTR deviceName, DWORD mode, DEVMODEA* settings)
{
    const bool isOurs = !deviceName || std::strcmp(deviceName, kDisplay.DeviceName) == 0;
    if (!isOurs || mode != ENUM_CURRENT_SETTINGS || !settings)
        return FALSE;
    settings->dmPosition = {0, 0};
    return TRUE;
}

HMONITOR MonitorFromWindow(HWND /*window*/, DWORD /*flags*/)
{
    return theMonitor();
}

BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info)
{
    if (monitor != theMonitor() || !info)
        return fail(ERROR_INVALID_PARAMETER);
    // The size tells which structure the caller passed; a plain MONITORINFO has no room for the
    // name.
    if (info->cbSize == sizeof(MONITORINFOEXA))
        std::memcpy(static_cast<MONITORINFOEXA*>(info)->szDevice, kDisplay.DeviceName,
                    sizeof kDisplay.DeviceName);
    return TRUE;
}
