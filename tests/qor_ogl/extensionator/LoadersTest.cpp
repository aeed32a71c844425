/*
 * Checks the loaders that look up driver entry points: those for OpenGL fill the manager's
 * function table, those for WGL fill global pointers. The numbers of extensions and slots are
 * pinned at compile time, and the tests walk the whole ranges between them. FakeDriver fills the
 * table with entries that serve as marks, so a slot that a loader wrote can be told from one it
 * left alone. WGLPassThrough records the WGL calls that go through the chain.
 */
#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"
#include "qor/qor_ogl/extensionator/FunctionTable.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/extensionator/wgl/ExtensionsWGL.h"
#include "support/ContextFixture.h"
#include "support/FakeDriver.h"
#include "support/WGLPassThrough.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>

namespace QOR::Test {
namespace {

using namespace OGL;

// Compiled hosts hold these numbers.
static_assert(GL_VERSION_1_2 == 0 && GL_VERSION_4_4 == 15 && GL_ARB_VERTEX_BUFFER_OBJECT == 197);
// The WGL identifiers follow the OpenGL ones without a gap, 501 and then 502, so one enumeration
// serves both and each loader must refuse the other's range.
static_assert(GL_WIN_SWAP_HINT == 501 && WGL_3DFX_MULTISAMPLE == 502 && WGL_OML_SYNC_CONTROL == 553);
// The slots number 0 to 2086, 2087 in all. Inserting one in the middle would shift those behind it
// and break these checks.
static_assert(Slot::kDrawRangeElements == Slot{0} && Slot::kGetStringi == Slot{270});
static_assert(Slot::kDrawBuffersATI == Slot{958} && Slot::kAddSwapHintRectWIN == Slot{2086});

using Loaders = ContextFixture;

TEST_F(Loaders, FindAnIdentifierByItsExactNameInItsOwnList)
{
    // A name counts only when case, length and list all match: a trailing space, a mere prefix, an
    // empty name and null all give the unknown identifier.
    constexpr OpenGLExtension kNone = OPENGL_EXTENSION_UNKNOWN;
    const struct {
        const char* name;
        OpenGLExtension gl;
        OpenGLExtension wgl;
    } cases[] = {
        {"GL_VERSION_1_2", GL_VERSION_1_2, kNone},
        {"GL_ARB_ES2_compatibility", GL_ARB_ES2_COMPATIBILITY, kNone},
        {"GL_WIN_swap_hint", GL_WIN_SWAP_HINT, kNone},
        {"WGL_NV_DX_interop2", kNone, WGL_NV_DX_INTEROP2},
        {"WGL_OML_sync_control", kNone, WGL_OML_SYNC_CONTROL},
        {"GL_ARB_es2_compatibility", kNone, kNone},
        {"GL_WIN_swap_hint ", kNone, kNone},
        {"WGL_NV_DX", kNone, kNone},
        {"", kNone, kNone},
        {nullptr, kNone, kNone},
    };
    for (const auto& [name, gl, wgl] : cases) {
        SCOPED_TRACE(name ? name : "null");
        EXPECT_EQ(ExtensionManager::Instance()->nameToEnumGL(name), gl);
        EXPECT_EQ(nameToEnumWGL(name), wgl);
    }
}

TEST_F(Loaders, StoreTheDriversAnswerInEverySlotPastTheWGLChain)
{
    ExtensionManager& manager = *ExtensionManager::Instance();
    // Marks the slots that no loader has written yet, and puts the table back afterwards.
    const FakeDriver marks;
    // This is a copy, so a slot that differs from it has been written by a loader since.
    const FunctionTable marked = manager.table();
    const WGLPassThrough wgl;

    Slot slot{0};
    // The slot is not reset between identifiers. Each loader must write the run of slots directly
    // behind that of the loader before it; a gap or a wrong order stops the walk, and the count
    // after the loop fails.
    for (unsigned int id = GL_VERSION_1_2; id <= GL_WIN_SWAP_HINT; ++id) {
        const bool complete = manager.initializeGL(static_cast<OpenGLExtension>(id));
        bool allFound = true;
        for (; slot != Slot::kCount && manager.table()[slot] != marked[slot];
             slot = Slot{static_cast<unsigned int>(slot) + 1}) {
            const PROC address = wglGetProcAddress(FunctionTable::Name(slot));
            EXPECT_EQ(manager.table().get<PROC>(slot), address) << FunctionTable::Name(slot);
            allFound &= address != nullptr;
        }
        // A loader reports success when each address in its run was found, so one with an empty
        // run reports success too.
        EXPECT_EQ(complete, allFound) << id;
    }
    EXPECT_EQ(slot, Slot::kCount);
    EXPECT_TRUE(wgl.calls.empty());
}

TEST_F(Loaders, ReplaceTheirOwnSlotsWithNullWhenNothingIsFound)
{
    ExtensionManager& manager = *ExtensionManager::Instance();
    const FakeDriver marks;
    // Without a current context, every lookup fails.
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));

    EXPECT_FALSE(manager.init_GL_ARB_sync());
    // The two slots expected to be non-null belong to other extensions and must keep their marks.
    EXPECT_NE(manager.table()[Slot::kTexturePageCommitmentEXT], nullptr);
    EXPECT_EQ(manager.table()[Slot::kFenceSync], nullptr);
    EXPECT_EQ(manager.table()[Slot::kGetSynciv], nullptr);
    EXPECT_NE(manager.table()[Slot::kPatchParameterfv], nullptr);

    // Every lookup fails here, so success means that this loader looks nothing up. The two calls
    // after it pass identifiers outside the OpenGL range.
    EXPECT_TRUE(manager.init_GL_VERSION_4_1());
    EXPECT_FALSE(manager.initializeGL(WGL_3DFX_MULTISAMPLE));
    EXPECT_FALSE(manager.initializeGL(OPENGL_EXTENSION_UNKNOWN));
}

TEST_F(Loaders, ServeOperationsWithIrregularNamesByThePublishedOnes)
{
    FakeDriver driver;
    // Here the operation's name differs from the entry point's, so the name after cgm cannot
    // simply be given a gl prefix to find the function.
    QOR_GL_CALL(xStorageSparseAMD, 0, 0, 0, 0, 0, 0, 0);
    QOR_GL_CALL(mapTexture2DINTEL, 0, 0);
    QOR_GL_CALL(NamedMakeBufferResidentNV, 0, 0);
    ASSERT_EQ(driver.calls.size(), 3u);
    EXPECT_EQ(driver.calls[0].name, "glTexStorageSparseAMD");
    EXPECT_EQ(driver.calls[1].name, "glUnmapTexture2DINTEL");
    EXPECT_EQ(driver.calls[2].name, "glMakeNamedBufferResidentNV");
}

TEST_F(Loaders, OfWGLStoreEachAnswerOfTheChainAndGoOnAfterANull)
{
    WGLPassThrough wgl;
    wgl.failOnce("GetProcAddress");
    // Cleared first, so that a non-null value afterwards proves that the loader went on after the
    // failed first lookup.
    _wcgmSwapIntervalEXT = nullptr;

    EXPECT_FALSE(init_WGL_EXT_swap_control());
    EXPECT_EQ(_wcgmGetSwapIntervalEXT, nullptr);
    EXPECT_EQ(toWord(_wcgmSwapIntervalEXT), toWord(wglGetProcAddress("wglSwapIntervalEXT")));
    EXPECT_NE(_wcgmSwapIntervalEXT, nullptr);

    EXPECT_TRUE(initializeWGL(WGL_EXT_SWAP_CONTROL));
    EXPECT_NE(_wcgmGetSwapIntervalEXT, nullptr);
    EXPECT_EQ(wgl.calls.back().file, "generated/qor/qor_ogl/extensionator/wgl/LoadersWGL.cpp");
}

TEST_F(Loaders, OfWGLLookUpAllTheirEntryPointsAndNoOthers)
{
    WGLPassThrough wgl;
    // This extension has no entry points, so loading it succeeds without a lookup. The next two
    // identifiers lie outside the WGL range.
    EXPECT_TRUE(initializeWGL(WGL_NV_DX_INTEROP2));
    EXPECT_FALSE(initializeWGL(GL_WIN_SWAP_HINT));
    EXPECT_FALSE(initializeWGL(OPENGL_EXTENSION_UNKNOWN));
    EXPECT_TRUE(wgl.calls.empty());

    for (unsigned int id = WGL_3DFX_MULTISAMPLE; id <= WGL_OML_SYNC_CONTROL; ++id)
        initializeWGL(static_cast<OpenGLExtension>(id));
    EXPECT_EQ(wgl.count("GetProcAddress"), 119);
    // A decorator sees only the file and line of a lookup, so each of the 119 must stand on a line
    // of its own.
    std::set<std::pair<std::string, unsigned int>> positions;
    for (const WGLPassThrough::Call& call : wgl.calls)
        positions.emplace(call.file, call.line);
    EXPECT_EQ(positions.size(), 119u) << "lookups that a decorator cannot tell apart";
}

} // namespace
} // namespace QOR::Test
