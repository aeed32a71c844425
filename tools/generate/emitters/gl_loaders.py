"""The table from which the extension manager loads OpenGL entry points, and its init_GL_ members."""

from cpp import EXTENSIONATOR, fragment, function, source


def extension_rows(catalog):
    slot = 0
    for extension in catalog.gl_extensions:
        yield f'{{"{extension.name}", {slot}, {len(extension.entry_points)}}},'
        slot += len(extension.entry_points)


def loader(extension):
    head = f"bool ExtensionManager::init_{extension.name}()"
    return function(head, [f"return initializeGL({extension.enumerator});"])


def generate(catalog):
    yield f"{EXTENSIONATOR}/ExtensionRowsGL.inc", fragment(extension_rows(catalog))
    yield f"{EXTENSIONATOR}/LoadersGL.cpp", source(
        [f"{EXTENSIONATOR}/ExtensionManagerOGL.h"], map(loader, catalog.gl_extensions)
    )
