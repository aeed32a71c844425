/*
 * Checks what a manager finds out about a driver and what it concludes from that. Version, vendor
 * and extension texts are parsed first; the version and the extension names then decide which
 * entry points are loaded, and what loads ends up in the set of supported extensions. The
 * capability queries read that set. Some tests use the real driver, others an Access object, whose
 * manager is filled step by step, and interceptors stand in for drivers that lack or miscount
 * something.
 */
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include "qor/qor_ogl/ExceptionOGL.h"
#include "qor/qor_ogl/extensionator/FunctionTable.h"
#include "qor/qor_ogl/extensionator/wgl/ExtensionsWGL.h"
#include "support/ContextFixture.h"
#include "support/ExtensionManagerAccess.h"
#include "support/PassThrough.h"
#include "support/Throws.h"
#include "support/WGLPassThrough.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace QOR::Test {
namespace {

using namespace OGL;
using testing::ElementsAre;
using testing::IsEmpty;

using Access = ExtensionManagerAccess;

// Needs a current context, since glGetString gives null without one.
std::string driverText(GLenum name)
{
    return reinterpret_cast<const char*>(glGetString(name));
}

// Asks the driver directly, past the interceptor chain, so these calls do not show up in a chain
// that records.
GLuint driverNumber(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return static_cast<GLuint>(value);
}

TEST(DriverTexts, AVersionIsSplitIntoNumbersAndRest)
{
    const struct {
        const char* text;
        unsigned int major;
        unsigned int minor;
        // A release of -1 means that the text has none.
        int release;
        const char* rest;
    } cases[] = {
        {"4.6.0 Driver 535.54", 4, 6, 0, "Driver 535.54"},
        {"2.1 Driver 22.3.6", 2, 1, -1, "Driver 22.3.6"},
        {"3.3.13399.7  Build", 3, 3, 13399, " Build"},
        {"1.1.0", 1, 1, 0, ""},
        {"3.0", 3, 0, -1, ""},
        {"4.60", 4, 60, -1, ""},
        {"4", 4, 4, -1, ""},
        {"4.1. Driver", 4, 1, -1, "Driver"},
        {"2.1b.3", 2, 1, -1, ""},
        {"no numbers", 0, 0, -1, "numbers"},
    };
    // Up to three numbers are read: "4.60" has minor version 60, not 6, and the fourth number in
    // "3.3.13399.7" is dropped. A lone "4" serves as major and minor alike. The rest starts after
    // the first blank, so a second blank is kept, and "no numbers" leaves "numbers".
    for (const auto& [text, major, minor, release, rest] : cases) {
        SCOPED_TRACE(text);
        Access access;
        access.setVersion(text);
        ExtensionManager& manager = access.manager;

        EXPECT_EQ(manager.majorVersion(), major);
        EXPECT_EQ(manager.minorVersion(), minor);
        EXPECT_EQ(manager.additionalVersionInfo(), rest);
        EXPECT_EQ(manager.hasReleaseVersion(), release != -1);
        if (release != -1)
            EXPECT_EQ(manager.releaseVersion(), static_cast<unsigned int>(release));
        else
            EXPECT_EQ(messageOf([&] { manager.releaseVersion(); }), "releaseVersion_ != -1");
    }
}

TEST(DriverTexts, AVendorIsKnownInAnyCaseButATIOnlyAsAWord)
{
    // The order of the checks shows where two vendors are named: NVIDIA goes before Intel, and
    // Intel before AMD. ATI must stand alone because "Corporation" contains it too; brackets count
    // as the edge of a word.
    const std::pair<const char*, ExtensionManager::Vendor> cases[] = {
        {"NVIDIA Corporation", ExtensionManager::VENDOR_NVIDIA},
        {"Intel with nVidia", ExtensionManager::VENDOR_NVIDIA},
        {"Intel and AMD", ExtensionManager::VENDOR_INTEL},
        {"amdgpu", ExtensionManager::VENDOR_AMD},
        {"ATI Technologies Inc.", ExtensionManager::VENDOR_AMD},
        {"A Corporation (ati)", ExtensionManager::VENDOR_AMD},
        {"Microsoft Corporation", ExtensionManager::VENDOR_OTHER},
        {"Maserati Atic", ExtensionManager::VENDOR_OTHER},
        {"", ExtensionManager::VENDOR_OTHER},
    };
    for (const auto& [text, vendor] : cases)
        EXPECT_EQ(Access::ClassifyVendor(text), vendor) << text;
}

TEST(DriverTexts, ExtensionNamesAreSeparatedByBlanksAlone)
{
    // A tab stays within the name "b\tc", unlike in the OpenCL version of this function, and a
    // name that occurs twice is kept twice.
    std::vector<std::string> names{"kept"};
    Access::TokenizeExtensionString("  a  b\tc a ", names);
    Access::TokenizeExtensionString("   ", names);
    EXPECT_THAT(names, ElementsAre("kept", "a", "b\tc", "a"));
}

using Detection = ContextFixture;

TEST_F(Detection, FindsWhatTheDriverReports)
{
    ExtensionManager& manager = *ExtensionManager::Instance();

    // Mesa reports 4.5.
    const std::string version = driverText(GL_VERSION);
    // The strings are compared as text, so "4.5" followed by anything passes. The manager still
    // answers 4.4, below what the driver reports.
    ASSERT_GT(version, "4.5");
    EXPECT_EQ(manager.majorVersion(), 4u);
    EXPECT_EQ(manager.minorVersion(), 4u);
    EXPECT_EQ(manager.additionalVersionInfo(), version.substr(version.find(' ') + 1));
    EXPECT_THAT(driverText(GL_SHADING_LANGUAGE_VERSION),
                testing::StartsWith(std::to_string(manager.glslMajorVersion()) + '.' +
                                    std::to_string(manager.glslMinorVersion())));

    const auto& names = manager.supportedExtensionNames();
    const GLuint reported = driverNumber(GL_NUM_EXTENSIONS);
    // The names of the driver come first, in its own order, and the WGL names follow. This check
    // keeps the first loop within the list and makes sure the second has something to look at.
    ASSERT_GT(names.size(), reported);
    for (GLuint i = 0; i < reported; ++i)
        EXPECT_EQ(names[i], reinterpret_cast<const char*>(QOR_GL_CALL(GetStringi, GL_EXTENSIONS, i)));
    for (std::size_t i = reported; i < names.size(); ++i)
        EXPECT_TRUE(manager.isSupported(nameToEnumWGL(names[i].c_str()))) << names[i];

    for (const OpenGLExtension id :
         {GL_VERSION_1_2, GL_VERSION_4_4, GL_EXT_FRAMEBUFFER_OBJECT, WGL_EXT_SWAP_CONTROL})
        EXPECT_TRUE(manager.isSupported(id)) << id;
    for (const OpenGLExtension id :
         {GL_VERSION_1_2_1, GL_3DFX_TBUFFER, WGL_I3D_GENLOCK, OPENGL_EXTENSION_UNKNOWN})
        EXPECT_FALSE(manager.isSupported(id)) << id;
    // The table keeps null for the entry points of an extension that is not supported.
    EXPECT_EQ(manager.table()[Slot::kTbufferMask3DFX], nullptr);
    EXPECT_TRUE(manager.supportsNonPowerOfTwoTextures());
    EXPECT_TRUE(Access::CreatesWithAttributes(manager));
}

TEST_F(Detection, LoadsAKnownVersionWithItsExtensionsAndAllBefore)
{
    // Each call starts with an empty manager that is given nothing but a version, so the result
    // shows what the version alone brings in.
    const auto supportedBy = [](const char* version) {
        Access access;
        access.setVersion(version);
        access.loadVersions();
        return access.manager.supportedExtensions();
    };
    EXPECT_THAT(supportedBy("1.1"), IsEmpty());
    // There was never an OpenGL 2.2, and an unknown version loads nothing, not even the versions
    // below it.
    EXPECT_THAT(supportedBy("2.2"), IsEmpty());
    EXPECT_THAT(supportedBy("1.3"), ElementsAre(GL_VERSION_1_2, GL_VERSION_1_3));
    EXPECT_THAT(supportedBy("3.0"),
                ElementsAre(GL_VERSION_1_2, GL_VERSION_1_3, GL_VERSION_1_4, GL_VERSION_1_5, GL_VERSION_2_0,
                            GL_VERSION_2_1, GL_VERSION_3_0, GL_ARB_FRAMEBUFFER_OBJECT,
                            GL_ARB_MAP_BUFFER_RANGE, GL_ARB_VERTEX_ARRAY_OBJECT));

    // Now every lookup fails, which leaves the versions and extensions that have no entry points. The
    // extensions of 4.0 are not tried, since 4.0 itself failed.
    releaseOGLContext();
    EXPECT_THAT(supportedBy("4.1"), ElementsAre(GL_VERSION_4_1, GL_ARB_SHADER_PRECISION));
    // Entry points are needed for this extension and none can be found without a context, so
    // requiring it throws.
    EXPECT_EQ(messageOf([] { Access().require(GL_ARB_SYNC); }),
              "Attempted initialization of a required extension failed");
}

TEST_F(Detection, ThrowsIfTheExtensionNamesCannotBeRead)
{
    Access access;
    access.setVersion("3.0");
    // From 3.0 on the names are read one by one with glGetStringi, which is not in the table until
    // the versions have been loaded.
    EXPECT_THAT(messageOf([&] { access.loadGLExtensions(); }), testing::HasSubstr("glGetStringi"));

    access.loadVersions();
    // GL_NONE is no capability, so this leaves an error pending in the driver, which the next
    // checked call reports.
    glEnable(GL_NONE);
    EXPECT_THROW(access.loadGLExtensions(), ExceptionOGL);

    /// Counts one name more than the driver has.
    struct Miscount : PassThrough {
        void cgmGetIntegerv(const char* file, unsigned int line, GLenum name, GLint* value) override
        {
            PassThrough::cgmGetIntegerv(file, line, name, value);
            // With n extensions the valid indices are 0 to n - 1. The raised count makes the
            // loader ask for index n, which has no name.
            ++*value;
        }
    } const miscount;
    EXPECT_EQ(messageOf([&] { access.loadGLExtensions(); }), "!anExtensionString.empty()");
}

TEST_F(Detection, DoesWithoutWGLExtensions)
{
    /// A driver whose wglGetExtensionsStringARB is missing, or answers null.
    struct Silent : WGLPassThrough {
        static const char* WINAPI NoText(HDC) { return nullptr; }
        PROC wcgmGetProcAddress(const char*, unsigned int, const char* name) override
        {
            // Every other name gets null as well, so no WGL entry point can be loaded.
            return std::string(name) == "wglGetExtensionsStringARB" ? answer : nullptr;
        }
        PROC answer = nullptr;
    } driver;

    DISPLAY_DEVICEA device = context.displayDevice();
    for (const PROC answer : {PROC{}, System::functionCast<PROC>(Silent::NoText)}) {
        driver.answer = answer;
        // Each round needs an identity of its own, or the second would get the manager that the
        // first one built.
        std::snprintf(device.DeviceID, sizeof device.DeviceID, "%s", answer ? "null text" : "no function");
        const ExtensionManager& manager = *ExtensionManager::Instance(device);

        EXPECT_TRUE(manager.isSupported(GL_VERSION_2_0));
        // The set is ordered and the WGL identifiers follow those of OpenGL, so a largest element
        // below the first WGL one means that there are none.
        EXPECT_LT(*manager.supportedExtensions().rbegin(), WGL_3DFX_MULTISAMPLE);
        EXPECT_FALSE(Access::CreatesWithAttributes(manager));
    }
}

TEST_F(Detection, AsksForEachWGLEntryPointAtAPositionOfItsOwn)
{
    const WGLPassThrough wgl;
    DISPLAY_DEVICEA device = context.displayDevice();
    std::snprintf(device.DeviceID, sizeof device.DeviceID, "%s", "watched");
    // Only the lookups it makes matter here, so the manager itself is ignored.
    ExtensionManager::Instance(device);

    using Position = std::pair<std::string, unsigned int>;
    std::map<std::string, std::set<Position>> positionsOf;
    std::set<Position> positions;
    for (const WGLPassThrough::Call& call : wgl.calls) {
        if (call.name == "GetProcAddress") {
            // A set keeps a position once per name, however often the name is asked for there.
            positionsOf[fromWord<const char*>(call.arguments[0])].emplace(call.file, call.line);
            positions.emplace(call.file, call.line);
        }
    }
    // Summed over the names, a position shared by two entry points counts twice, but it is in the
    // set of positions only once. Two names at one position would give 2 asked and 1 position.
    std::size_t asked = 0;
    for (const auto& [name, at] : positionsOf)
        asked += at.size();
    EXPECT_EQ(positions.size(), asked) << "a position that stands for two entry points";
    EXPECT_EQ(positionsOf["wglGetExtensionsStringARB"].size(), 2u) << "the loader's and the manager's own";
}

TEST_F(Detection, IsNotChangedByLoadingEntryPointsLater)
{
    Access access;
    // This pointer is global and an earlier manager may have set it. Clearing it makes sure that
    // the value checked below comes from this manager.
    _wcgmSwapIntervalEXT = nullptr;

    EXPECT_TRUE(access.manager.initialize(GL_ARB_SYNC));
    EXPECT_TRUE(access.manager.initialize(WGL_EXT_SWAP_CONTROL));
    EXPECT_FALSE(access.manager.initialize(WGL_I3D_GENLOCK));
    EXPECT_FALSE(access.manager.initialize(OPENGL_EXTENSION_UNKNOWN));

    EXPECT_NE(access.manager.table()[Slot::kFenceSync], nullptr);
    EXPECT_NE(_wcgmSwapIntervalEXT, nullptr);
    // initialize only loads entry points and says whether that worked; what the device supports
    // was settled by detection, which did not run here.
    EXPECT_THAT(access.manager.supportedExtensions(), IsEmpty());
}

TEST_F(Detection, IsWrittenAsAReport)
{
    Access access;
    access.setVersion("2.1");
    std::ostringstream blank;
    blank << access.manager;
    // Only the version was set, so the GLSL version is still zero and the empty set is written as
    // NONE.
    EXPECT_EQ(blank.str(), "ExtensionManager for context version 2.1\n"
                           "                        glsl version 0.0\n"
                           "Supported extensions:\n"
                           "    NONE\n");

    std::ostringstream real;
    real << *ExtensionManager::Instance();
    EXPECT_THAT(real.str(), testing::HasSubstr("\n    GL_ARB_multitexture\n    GL_"));
    EXPECT_THAT(real.str(), testing::Not(testing::HasSubstr("NONE")));
}

using Capabilities = ContextFixture;

TEST_F(Capabilities, FollowFromExactlyTheirOwnExtensions)
{
    using Query = bool (ExtensionManager::*)() const;
    // Any single extension in a set is enough for its query. The set for pixel buffers is empty
    // because no extension suffices alone.
    const std::pair<Query, std::set<OpenGLExtension>> cases[] = {
        {&ExtensionManager::supportsClampToEdge, {GL_VERSION_1_2}},
        {&ExtensionManager::supportsTexture3D, {GL_VERSION_1_2, GL_EXT_TEXTURE3D}},
        {&ExtensionManager::supportsMultiTexture, {GL_VERSION_1_3, GL_ARB_MULTITEXTURE}},
        {&ExtensionManager::supportsDrawBuffers, {GL_VERSION_2_0, GL_ARB_DRAW_BUFFERS}},
        {&ExtensionManager::supportsFloatingPointTextures,
         {GL_ARB_TEXTURE_FLOAT, GL_ATI_TEXTURE_FLOAT, GL_APPLE_FLOAT_PIXELS}},
        {&ExtensionManager::supports16BitFloat, {GL_ARB_HALF_FLOAT_PIXEL, GL_APPLE_FLOAT_PIXELS}},
        {&ExtensionManager::supportsRenderToTexture, {WGL_ARB_RENDER_TEXTURE}},
        {&ExtensionManager::supportsRenderToTextureRectangle, {WGL_NV_RENDER_TEXTURE_RECTANGLE}},
        {&ExtensionManager::supportsPixelBuffers, {}},
    };
    // Each manager has exactly one extension, so a query that depends on a wrong one is caught.
    // GL_APPLE_FLOAT_PIXELS, for example, must turn on the two float queries and no other.
    for (unsigned int number = 0; number <= WGL_OML_SYNC_CONTROL; ++number) {
        const auto id = static_cast<OpenGLExtension>(number);
        const Access access({id});
        for (const auto& [query, sufficient] : cases)
            EXPECT_EQ((access.manager.*query)(), sufficient.count(id) == 1) << id;
    }
    // Pixel buffers need both extensions together.
    EXPECT_TRUE(Access({WGL_ARB_PIXEL_FORMAT, WGL_ARB_PBUFFER}).manager.supportsPixelBuffers());
}

TEST_F(Capabilities, TextureUnitsAreAskedByTheNewestNameThatTheDeviceKnows)
{
    // If the two limits were equal, the checks below could not tell which of them was asked for.
    ASSERT_NE(driverNumber(GL_MAX_TEXTURE_IMAGE_UNITS), driverNumber(GL_MAX_TEXTURE_UNITS));
    const PassThrough chain;

    // Without multitexturing the answer is 1 and the driver is not asked, which is why the chain
    // sees two calls for three queries.
    EXPECT_EQ(Access().manager.numberOfTextureUnits(), 1u);
    EXPECT_EQ(Access({GL_ARB_MULTITEXTURE}).manager.numberOfTextureUnits(),
              driverNumber(GL_MAX_TEXTURE_UNITS));
    EXPECT_EQ(ExtensionManager::Instance()->numberOfTextureUnits(), driverNumber(GL_MAX_TEXTURE_IMAGE_UNITS));
    EXPECT_THAT(chain.names(), ElementsAre("glGetIntegerv", "glGetIntegerv"));
}

using Options = LibraryFixture;

TEST_F(Options, AreCopiedByAManagerAndRestoredScopeByScope)
{
    // Turns the options into a pair, which can be compared.
    const auto flags = [](const ExtensionManager::InitOptions& options) {
        return std::pair(options.throwOnNullContext(), options.flushOnMakeCurrentMacOnly());
    };
    // A reference to the options in force, so it follows every change made below.
    const ExtensionManager::InitOptions& current = ExtensionManager::CurrentInitOptions();
    const ExtensionManager* manager = nullptr;
    {
        ExtensionManager::InitOptions options;
        options.setThrowOnNullContext(false);
        const ExtensionManager::ScopedInitOptions outer(options);
        {
            options.setFlushOnMakeCurrentMacOnly(false);
            const ExtensionManager::ScopedInitOptions inner(options);
            // Built while both options are off, so the manager copies (false, false).
            manager = ExtensionManager::Instance(Context::PrimaryDisplayDevice());
        }
        EXPECT_EQ(flags(current), std::pair(false, true));
        // This change has no scope of its own, but the end of the outer scope undoes it too,
        // because that restores what it found at its start: (true, true).
        ExtensionManager::SetInitOptions(options);
        EXPECT_EQ(flags(current), std::pair(false, false));
    }
    EXPECT_EQ(flags(current), std::pair(true, true));
    // The manager keeps its copy, whatever becomes of the current options.
    EXPECT_EQ(flags(manager->initOptions()), std::pair(false, false));
}

} // namespace
} // namespace QOR::Test
