/*
 * Finds a WGL extension in a table fixed at compile time, by name for nameToEnumWGL() and by
 * identifier for initializeWGL(), which then runs the loader of that row.
 */
#include "qor/qor_ogl/extensionator/wgl/ExtensionsWGL.h"

#include <iterator>
#include <string_view>

namespace QOR::OGL {
namespace {

struct Extension {
    std::string_view name;
    OpenGLExtension id;
    bool (*load)(); ///< Null for an extension without entry points.
};

constexpr Extension kExtensions[] = {
#include "qor/qor_ogl/extensionator/wgl/ExtensionRowsWGL.inc"
};

static_assert(kExtensions[std::size(kExtensions) - 1].id < OPENGL_EXTENSION_UNKNOWN,
              "The catalog has outgrown the identifiers");

} // namespace

OpenGLExtension nameToEnumWGL(const char* name)
{
    for (const Extension& extension : kExtensions) {
        // The null test must come first, since comparing a string_view with a null pointer is
        // undefined.
        if (name && extension.name == name)
            return extension.id;
    }
    return OPENGL_EXTENSION_UNKNOWN;
}

bool initializeWGL(OpenGLExtension id)
{
    for (const Extension& extension : kExtensions) {
        // Without a loader there is nothing to look up, which counts as success.
        if (extension.id == id)
            return !extension.load || extension.load();
    }
    return false;
}

} // namespace QOR::OGL
