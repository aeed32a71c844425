"""The lists inside the public headers: operations, identifiers, slots, loaders and WGL pointers."""

from cpp import EXTENSIONATOR, declarations, fragment, signature


def generate(catalog):
    wgl_loadable = [extension for extension in catalog.wgl_extensions if extension.entry_points]
    extensions = catalog.gl_extensions + catalog.wgl_extensions
    lists = {
        "OpenGLOperations": (f"virtual {signature(entry)} = 0;" for entry in catalog.operations),
        "OpenGLOverrides": (f"{signature(entry)} override;" for entry in catalog.operations),
        "OpenGLExtensions": (f"{e.enumerator} = {number}," for number, e in enumerate(extensions)),
        "FunctionTableSlots": (f"{entry.slot_name} = {entry.slot}," for entry in catalog.table),
        "LoadersGL": (f"bool init_{extension.name}();" for extension in catalog.gl_extensions),
        "wgl/LoadersWGL": (f"QOR_API bool init_{extension.name}();" for extension in wgl_loadable),
        "wgl/PointersWGL": (
            f"extern QOR_API {entry.result}(WINAPI* {entry.pointer})({declarations(entry.parameters)});"
            for extension in catalog.wgl_extensions
            for entry in extension.entry_points
        ),
    }
    for name, lines in lists.items():
        yield f"{EXTENSIONATOR}/{name}.inc", fragment(lines)
