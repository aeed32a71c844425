// How an extension manager finds a version or an OpenGL extension by name, and loads its entry points.

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include "qor/qor_ogl/extensionator/FunctionTable.h"

#include <iterator>
#include <string_view>

namespace QOR::OGL {
namespace {

struct Extension {
    std::string_view name;
    unsigned int firstSlot;
    unsigned int slotCount;
};

/// Indexed by identifier.
constexpr Extension kExtensions[] = {
#include "qor/qor_ogl/extensionator/ExtensionRowsGL.inc"
};

} // namespace

OpenGLExtension ExtensionManager::nameToEnumGL(const char* name)
{
    const std::string_view wanted = name ? name : "";
    for (std::size_t id = 0; id < std::size(kExtensions); ++id) {
        if (kExtensions[id].name == wanted)
            return static_cast<OpenGLExtension>(id);
    }
    return OPENGL_EXTENSION_UNKNOWN;
}

bool ExtensionManager::initializeGL(OpenGLExtension id)
{
    // The null manager answers for every unknown context, and for none: its slots must stay empty.
    if (id >= std::size(kExtensions) || isNullManager())
        return false;

    const Extension& extension = kExtensions[id];
    bool found = true;
    for (unsigned int i = 0; i < extension.slotCount; ++i) {
        const auto slot = static_cast<Slot>(extension.firstSlot + i);
        // Past the WGL chain: a recorder would write a line for each of some two thousand lookups.
        const PROC address = wglGetProcAddress(FunctionTable::Name(slot));
        (*tableExt_)[slot] = reinterpret_cast<FunctionTable::Address>(address);
        found &= address != nullptr;
    }
    return found;
}

} // namespace QOR::OGL
