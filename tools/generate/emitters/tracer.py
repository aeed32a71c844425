"""The members of OpenGLTracer: write the call's line, then hand the call on."""

from cpp import EXTENSIONATOR, hand_on, member, split_source

# The writer, from Notation.h or TraceLine.h, of each type for which a plain insertion will not do.
WRITERS = {
    "GLboolean": "Boolean",
    "GLclampf": "ExactFloat",
    "GLenum": "Token",
    "GLfloat": "ExactFloat",
    "GLhandleARB": "Handle",
}


def argument(entry, parameter):
    name = parameter.name
    if name == entry.marks.get("text"):
        return f"internal::Text{{{name}}}"
    if name == entry.marks.get("plain"):
        return name
    if name == entry.marks.get("narrow"):
        return f"internal::ExactFloat{{static_cast<GLfloat>({name})}}"
    writer = "Address" if parameter.is_pointer else WRITERS.get(parameter.type)
    return f"internal::{writer}{{{name}}}" if writer else name


def write_line(entry):
    arguments = [f'"{entry.name}("', *(argument(entry, parameter) for parameter in entry.parameters)]
    return f"internal::writeLine(*outputStream_, file, line, {', '.join(arguments)});"


def generate(catalog):
    return split_source(
        f"{EXTENSIONATOR}/OpenGLTracer",
        [f"{EXTENSIONATOR}/OpenGLTracer.h", f"{EXTENSIONATOR}/TraceLine.h"],
        (member("OpenGLTracer", entry, [write_line(entry), hand_on(entry)]) for entry in catalog.operations),
    )
