"""The lists of operations that the tests' Sweep calls."""

from cpp import function, source


def calls(name, entries):
    statements = (f'call("{entry.name}", &OGL::OpenGLInterceptor::{entry.operation});' for entry in entries)
    return function(f"void Sweep::{name}()", statements)


def generate(catalog):
    lines = [calls("callDirectOperations", catalog.direct), calls("callTableOperations", catalog.table)]
    yield "support/SweepOperations.cpp", source(["support/Sweep.h"], lines, "QOR::Test")
