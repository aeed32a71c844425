// The members of Context that find displays.

#include "qor/qor_ogl/ogl/Context.h"

#include "qor/core/exceptions/Assert.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace QOR::OGL {
namespace {

DISPLAY_DEVICEA blankDevice()
{
    DISPLAY_DEVICEA device{};
    // Windows reads the size of the record from cb, so it has to be set before EnumDisplayDevicesA
    // is called.
    device.cb = sizeof device;
    return device;
}

std::vector<DISPLAY_DEVICEA> allDevices()
{
    std::vector<DISPLAY_DEVICEA> devices;
    for (DWORD index = 0;; ++index) {
        DISPLAY_DEVICEA device = blankDevice();
        // Windows gives no count in advance; the first index that it refuses ends the list.
        if (!EnumDisplayDevicesA(nullptr, index, &device, 0))
            return devices;
        devices.push_back(device);
    }
}

// Sets the numbering that DisplayDevice() and PrimaryDisplayIndex() share: with devices 0 and 2
// attached and 1 detached, index 1 means device 2. The list is read anew at each call, so an index
// can mean another display once the desktop's set-up changes.
std::vector<DISPLAY_DEVICEA> countedDisplays()
{
    const auto isLeftOut = [](const DISPLAY_DEVICEA& device) {
        return (device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) == 0 ||
               (device.StateFlags & DISPLAY_DEVICE_MIRRORING_DRIVER) != 0;
    };
    std::vector<DISPLAY_DEVICEA> displays = allDevices();
    displays.erase(std::remove_if(displays.begin(), displays.end(), isLeftOut), displays.end());
    return displays;
}

DISPLAY_DEVICEA primaryDisplay()
{
    DISPLAY_DEVICEA device = blankDevice();
    // The result can be ignored: if there is no display, DisplayDevice() leaves the blank record
    // as it is.
    Context::DisplayDevice(Context::PrimaryDisplayIndex(), device);
    return device;
}

} // namespace

std::string Context::deviceName() const
{
    return std::string(System::fieldText(displayDevice_.DeviceName));
}

std::size_t Context::NumDisplayDevice()
{
    return countedDisplays().size();
}

bool Context::DisplayDevice(std::size_t index, DISPLAY_DEVICEA& device)
{
    const std::vector<DISPLAY_DEVICEA> displays = countedDisplays();
    if (index >= displays.size())
        return false;
    device = displays[index];
    return true;
}

std::size_t Context::PrimaryDisplayIndex()
{
    const std::vector<DISPLAY_DEVICEA> displays = countedDisplays();
    for (std::size_t index = 0; index < displays.size(); ++index) {
        if ((displays[index].StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) != 0)
            return index;
    }
    return 0;
}

const DISPLAY_DEVICEA& Context::PrimaryDisplayDevice()
{
    static DISPLAY_DEVICEA primary;
    primary = primaryDisplay();
    return primary;
}

DISPLAY_DEVICEA Context::DisplayDeviceFromWindow(HWND const& window)
{
    MONITORINFOEXA monitor{};
    // The size tells Windows that this is the extended record, whose szDevice is to be filled too.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);

    // Looks through all devices, not just the counted ones, for the name that the monitor reports.
    for (const DISPLAY_DEVICEA& device : allDevices()) {
        if (System::fieldText(device.DeviceName) == System::fieldText(monitor.szDevice))
            return device;
    }
    return primaryDisplay();
}

bool Context::ShareDevice(const DISPLAY_DEVICEA& a, const DISPLAY_DEVICEA& b)
{
    // The keys of an adapter's outputs differ only in the output's number, which ends them.
    constexpr std::size_t kNumberLength = 4;
    const std::string_view keyA = System::fieldText(a.DeviceKey);
    const std::string_view keyB = System::fieldText(b.DeviceKey);
    // Keys that end in 0000 and 0001 and are otherwise alike match, as the last four characters
    // are left out. A key shorter than that is compared whole, which keeps the subtraction from
    // wrapping round.
    const std::size_t compared = keyA.size() >= kNumberLength ? keyA.size() - kNumberLength : keyA.size();
    return keyA.size() == keyB.size() && keyA.substr(0, compared) == keyB.substr(0, compared);
}

POINTL Context::DisplayOrigin(const std::string& deviceName)
{
    DEVMODEA settings{};
    settings.dmSize = sizeof settings;
    const BOOL found = EnumDisplaySettingsA(deviceName.c_str(), ENUM_CURRENT_SETTINGS, &settings);
    QOR_ASSERT_TEXT(found, "error != 0");
    // Measured from the primary display's corner, so a display to the left of it has a negative x.
    return settings.dmPosition;
}

} // namespace QOR::OGL
