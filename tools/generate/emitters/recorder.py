"""The members of OpenGLRekorder: write the call as replay source, then hand it on."""

from cpp import EXTENSIONATOR, hand_on, member, split_source

# The notation, from Notation.h or StatementWriter.h, of each type that is not written as a plain number.
NOTATIONS = {
    "GLboolean": "Boolean",
    "GLclampf": "ExactFloat",
    "GLenum": "Enumerant",
    "GLfloat": "ExactFloat",
    "GLhandleARB": "Handle",
}


def value(entry, parameter):
    notation = None if parameter.name == entry.marks.get("plain") else NOTATIONS.get(parameter.type)
    return f"internal::{notation}{{{parameter.name}}}" if notation else parameter.name


def argument(entry, parameter):
    return f"internal::Address{{{parameter.name}}}" if parameter.is_pointer else value(entry, parameter)


def braced(items):
    return f"{{{', '.join(items)}}}"


def write_call(entry):
    call = f'(file, line, "{entry.name}")'
    pointers = [p.name for p in entry.parameters if p.is_pointer]
    arguments = braced(argument(entry, parameter) for parameter in entry.parameters)

    form = entry.marks.get("record")
    if form is None:
        return f"writer{call}.notice();" if pointers else f"writer{call}.statement({arguments});"
    if form == "comment":
        return f"writer{call}.commentedStatement({arguments});"
    if form == "null":
        return f"writer{call}.statementIfNull({braced(pointers)}, {arguments});"
    values = [entry.marks.get("components"), *(value(entry, p) for p in entry.parameters)]
    return f"blockWriter{call}.{form}({', '.join(filter(None, values))});"


def generate(catalog):
    return split_source(
        f"{EXTENSIONATOR}/OpenGLRekorder",
        [f"{EXTENSIONATOR}/OpenGLRekorder.h", f"{EXTENSIONATOR}/recording/BlockWriter.h"],
        (member("OpenGLRekorder", entry, [write_call(entry), hand_on(entry)]) for entry in catalog.operations),
    )
