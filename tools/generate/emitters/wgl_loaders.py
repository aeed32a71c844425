"""The pointers to the WGL extensions' entry points, their loaders, and the table that finds a loader."""

from cpp import EXTENSIONATOR, fragment, function, in_namespace


def loader(extension):
    # A statement for each lookup, so that a WGL decorator can tell them apart by their lines.
    loads = (
        f'found &= internal::storeWGL({e.pointer}, QOR_WGL_CALL(GetProcAddress, "{e.name}"));'
        for e in extension.entry_points
    )
    return function(f"bool init_{extension.name}()", ["bool found = true;", *loads, "return found;"])


def row(extension):
    load = f"init_{extension.name}" if extension.entry_points else "nullptr"
    return f'{{"{extension.name}", {extension.enumerator}, {load}}},'


def generate(catalog):
    loadable = [extension for extension in catalog.wgl_extensions if extension.entry_points]
    pointers = [entry.pointer for extension in loadable for entry in extension.entry_points]
    yield f"{EXTENSIONATOR}/wgl/ExtensionRowsWGL.inc", fragment(map(row, catalog.wgl_extensions))
    yield f"{EXTENSIONATOR}/wgl/LoadersWGL.cpp", fragment(
        [
            f'#include "{EXTENSIONATOR}/wgl/ExtensionsWGL.h"',
            "",
            f'#include "{EXTENSIONATOR}/wgl/WGLInterceptor.h"',
            "",
            *(f"decltype({pointer}) {pointer} = nullptr;" for pointer in pointers),
            "",
            *in_namespace("QOR::OGL", map(loader, loadable)),
        ]
    )
