"""For the replay host: every entry point beyond OpenGL 1.1, callable under its published name."""

from cpp import fragment


def declaration(entry):
    types = ", ".join(parameter.type for parameter in entry.driver_parameters)
    return f'static constexpr EntryPoint<{entry.result}(APIENTRY*)({types})> {entry.name}{{"{entry.name}"}};'


def generate(catalog):
    yield "support/ReplayEntryPoints.inc", fragment(declaration(entry) for entry in catalog.table)
