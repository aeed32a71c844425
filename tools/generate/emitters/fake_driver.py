"""The entry points of the tests' FakeDriver."""

from cpp import declarations, function, source, words


def fake(entry):
    parameters = entry.driver_parameters
    return function(
        f"static {entry.result} APIENTRY fake_{entry.name}({declarations(parameters)})",
        [f'return fromWord<{entry.result}>(FakeDriver::Receive("{entry.name}", {words(parameters)}));'],
    )


def generate(catalog):
    lines = [
        *map(fake, catalog.table),
        "const OGL::FunctionTable::Address FakeDriver::sEntryPoints_[] = {",
        *(f"    reinterpret_cast<OGL::FunctionTable::Address>(fake_{e.name})," for e in catalog.table),
        "};",
    ]
    includes = ["support/FakeDriver.h", "qor/platform/OpenGL.h"]
    yield "support/FakeDriverEntryPoints.cpp", source(includes, lines, "QOR::Test")
