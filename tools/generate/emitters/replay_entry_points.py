"""For the replay host: every entry point beyond OpenGL 1.1 and every enumerant, as a recording names them."""

from cpp import fragment


def declaration(entry):
    types = ", ".join(parameter.type for parameter in entry.driver_parameters)
    return f'static constexpr EntryPoint<{entry.result}(APIENTRY*)({types})> {entry.name}{{"{entry.name}"}};'


def constant(enumerant):
    """The system's headers lack some of the names, and give others another value."""
    return f"#undef {enumerant.name}\nstatic constexpr GLenum {enumerant.name} = 0x{enumerant.value:04X};"


def generate(catalog):
    lines = [
        *(declaration(entry) for entry in catalog.table),
        "",
        "static constexpr const char* kEntryPointNames[] = {",
        *(f'    "{entry.name}",' for entry in catalog.table),
        "};",
        "",
        *(constant(enumerant) for enumerant in catalog.enumerants),
    ]
    yield "support/ReplayEntryPoints.inc", fragment(lines)
