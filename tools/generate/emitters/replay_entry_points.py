"""For the replay host: every entry point beyond OpenGL 1.1, callable under its published name."""

from cpp import fragment


def declaration(entry):
    types = ", ".join(parameter.type for parameter in entry.driver_parameters)
    return f'static constexpr EntryPoint<{entry.result}(APIENTRY*)({types})> {entry.name}{{"{entry.name}"}};'


def generate(catalog):
    lines = [
        *(declaration(entry) for entry in catalog.table),
        "",
        "static constexpr const char* kEntryPointNames[] = {",
        *(f'    "{entry.name}",' for entry in catalog.table),
        "};",
    ]
    yield "support/ReplayEntryPoints.inc", fragment(lines)
