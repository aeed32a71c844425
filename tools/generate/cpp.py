"""The pieces of C++ text that the emitters share."""

EXTENSIONATOR = "qor/qor_ogl/extensionator"
NOTICE = "// Generated from the catalog by tools/generate. Do not edit."


def fragment(lines):
    """A file that hand-written code includes in the middle of a declaration."""
    return "\n".join([NOTICE, "", *lines, ""])


def source(includes, lines, namespace="QOR::OGL"):
    return fragment([*(f'#include "{path}"' for path in includes), "", *in_namespace(namespace, lines)])


def in_namespace(name, lines):
    return [f"namespace {name} {{", "", *lines, "", f"}} // namespace {name}"]


def function(head, statements):
    return "\n".join([head, "{", *(f"    {statement}" for statement in statements), "}", ""])


def declarations(parameters):
    return ", ".join(parameter.declaration for parameter in parameters)


def words(parameters):
    """The arguments of a call as the tests' doubles log them."""
    return "{" + ", ".join(f"toWord({parameter.name})" for parameter in parameters) + "}"


def signature(entry, scope=""):
    """An operation's result, name and parameters; `scope` is empty or a class name with its "::"."""
    parameters = ["const char* file", "unsigned int line", *(p.declaration for p in entry.parameters)]
    return f"{entry.result} {scope}{entry.operation}({', '.join(parameters)})"


def member(class_name, entry, statements):
    """The definition of an interceptor's operation."""
    return function(signature(entry, f"{class_name}::"), statements)


def hand_on(entry):
    """The statement with which a decorator passes the call to the next interceptor."""
    arguments = ["file", "line", *(parameter.name for parameter in entry.parameters)]
    return f"return next(file, line).{entry.operation}({', '.join(arguments)});"


def split_source(stem, includes, definitions, parts=4, namespace="QOR::OGL"):
    """Spreads definitions over the files stem1.cpp, stem2.cpp, ..., which compile in parallel."""
    definitions = list(definitions)
    for part in range(parts):
        begin, end = (len(definitions) * boundary // parts for boundary in (part, part + 1))
        yield f"{stem}{part + 1}.cpp", source(includes, definitions[begin:end], namespace)
