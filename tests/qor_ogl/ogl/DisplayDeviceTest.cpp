/*
 * Checks how display devices are found and compared, without making an OpenGL context. The primary
 * index, the primary device and a window at the origin must lead to one device name, and valid
 * indices end one below the count.
 */
#include "qor/qor_ogl/ogl/Context.h"
#include "support/HostWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace QOR::Test {
namespace {

using namespace OGL;

TEST(DisplayDevice, ThePrimaryDisplayIsCountedAndShowsAWindowAtTheOrigin)
{
    DISPLAY_DEVICEA device{};
    ASSERT_TRUE(Context::DisplayDevice(Context::PrimaryDisplayIndex(), device));
    EXPECT_NE(device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE, 0u);
    EXPECT_STRNE(device.DeviceName, "");
    EXPECT_STREQ(Context::PrimaryDisplayDevice().DeviceName, device.DeviceName);

    const HostWindow window;
    EXPECT_STREQ(Context::DisplayDeviceFromWindow(window.handle()).DeviceName, device.DeviceName);

    EXPECT_TRUE(Context::DisplayDevice(Context::NumDisplayDevice() - 1, device));
    EXPECT_FALSE(Context::DisplayDevice(Context::NumDisplayDevice(), device));
}

TEST(DisplayDevice, OutputsOfOneAdapterDifferOnlyInTheLastFourCharactersOfTheirKeys)
{
    // Keys match when they have the same length and agree in all but their last four characters. A
    // key of three characters has no such tail to ignore, so "abc" and "abd" differ.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Video/A/0000", "Video/A/1001", true},
        {"Video/A/0000", "Video/A-0000", false},
        {"Video/A/0000", "Video/A/00000", false},
        {"0000", "1111", true},
        {"abc", "abc", true},
        {"abc", "abd", false},
    };
    for (const auto& [keyA, keyB, shared] : cases) {
        DISPLAY_DEVICEA a{};
        DISPLAY_DEVICEA b{};
        std::strcpy(a.DeviceKey, keyA);
        std::strcpy(b.DeviceKey, keyB);
        EXPECT_EQ(Context::ShareDevice(a, b), shared) << keyA << " and " << keyB;
    }
}

} // namespace
} // namespace QOR::Test
