"""Reads and checks the catalog. Its README.md describes the format."""

import re

from model import Catalog, EntryPoint, Enumerant, Extension, Parameter

PARAMETER = object()

# The marks that may follow a prototype. The value of each matches a pattern or names a parameter.
MARKS = {
    "check": r"custom",
    "components": r"[1-4]",
    "narrow": PARAMETER,
    "operation": r"cgm\w+",
    "plain": PARAMETER,
    "record": r"[a-z]\w+",
    "text": PARAMETER,
}

TYPE = r"(?:const )?\w+(?:\*(?: const(?=\*))?)*"
SECTION = re.compile(r"\[(\w+)\]")
PROTOTYPE = re.compile(rf"({TYPE}) +(\w+)\(([^()]*)\)((?: +\w+=\S+)*)")
DECLARATION = re.compile(rf"({TYPE}) +(\w+)")
ENUMERANT = re.compile(r"(0x[0-9A-F]{1,8}) +(\w+)")


class CatalogError(Exception):
    pass


class Line:
    """A line of the catalog that knows where it stands."""

    def __init__(self, path, number, text):
        self.position = f"{path}:{number}"
        self.text = text

    def require(self, condition, problem):
        if not condition:
            raise CatalogError(f"{self.position}: error: {problem}")

    def match(self, pattern, text, expected):
        match = pattern.fullmatch(text)
        self.require(match, f'expected {expected}, found "{text}"')
        return match.groups()


def read_lines(path):
    for number, text in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        text = text.partition("#")[0].strip()
        if text:
            yield Line(path, number, text)


def read_parameters(line, text):
    declarations = text.split(",") if text else []
    parameters = [Parameter(*line.match(DECLARATION, d.strip(), "a type and a name")) for d in declarations]
    names = ["file", "line"] + [parameter.name for parameter in parameters]
    line.require(len(set(names)) == len(names), 'parameter names must differ, also from "file" and "line"')
    return parameters


def read_marks(line, text, parameters):
    marks = {}
    for mark in text.split():
        name, _, value = mark.partition("=")
        line.require(name in MARKS, f'unknown mark "{name}"')
        line.require(name not in marks, f'the mark "{name}" stands twice')
        if MARKS[name] is PARAMETER:
            line.require(any(p.name == value for p in parameters), f'"{mark}" names no parameter')
        else:
            line.require(re.fullmatch(MARKS[name], value), f'"{mark}" does not match {MARKS[name]}')
        marks[name] = value
    return marks


class Reader:
    """Reads the files of one catalog, throughout which every name is unique."""

    def __init__(self):
        self.positions = {}

    def claim(self, line, name, prefix=""):
        line.require(name.startswith(prefix), f'{name} does not begin with "{prefix}"')
        line.require(name not in self.positions, f"{name} already stands at {self.positions.get(name)}")
        self.positions[name] = line.position

    def entry_point(self, line, prefix):
        result, name, parameters, marks = line.match(PROTOTYPE, line.text, "a prototype")
        self.claim(line, name, prefix)
        parameters = read_parameters(line, parameters)
        return EntryPoint(name, result, parameters, read_marks(line, marks, parameters))

    def extensions(self, path, prefix):
        extensions = []
        for line in read_lines(path):
            if line.text.startswith("["):
                (name,) = line.match(SECTION, line.text, "a name in brackets")
                self.claim(line, name, prefix.upper() + "_")
                extensions.append(Extension(name))
            else:
                line.require(extensions, "an entry point needs the name of its extension above it")
                extensions[-1].entry_points.append(self.entry_point(line, prefix))
        return extensions

    def enumerants(self, path):
        enumerants = []
        for line in read_lines(path):
            digits, name = line.match(ENUMERANT, line.text, "a hexadecimal value and a name")
            value = int(digits, 16)
            line.require(not enumerants or enumerants[-1].value < value, "the values must ascend")
            self.claim(line, name)
            enumerants.append(Enumerant(value, name))
        return enumerants


def read_catalog(directory):
    """The catalog in a directory. The first faulty line raises a CatalogError with its position."""
    reader = Reader()
    vendors = sorted(directory.glob("vendors/*.txt"), key=lambda path: path.stem)
    blocks = [directory / "Versions.txt", *vendors]
    catalog = Catalog(
        direct=[reader.entry_point(line, "gl") for line in read_lines(directory / "Direct.txt")],
        gl_extensions=[extension for path in blocks for extension in reader.extensions(path, "gl")],
        wgl_extensions=reader.extensions(directory / "WGL.txt", "wgl"),
        enumerants=reader.enumerants(directory / "Enumerants.txt"),
    )
    for slot, entry in enumerate(catalog.table):
        entry.slot = slot
    return catalog
