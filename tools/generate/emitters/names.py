"""The rows of the tables behind FunctionTable::Name and QOROGLTokenName."""

from cpp import EXTENSIONATOR, fragment


def generate(catalog):
    tokens = (f'{{0x{enumerant.value:04X}, "{enumerant.name}"}},' for enumerant in catalog.enumerants)
    yield f"{EXTENSIONATOR}/EntryPointNames.inc", fragment(f'"{entry.name}",' for entry in catalog.table)
    yield f"{EXTENSIONATOR}/TokenNames.inc", fragment(tokens)
