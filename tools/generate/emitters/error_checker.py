"""The members of OpenGLErrorChecker: call the driver, then ask it for an error."""

from cpp import EXTENSIONATOR, member, split_source


def driver_function(entry):
    if entry.slot is None:
        return entry.name
    types = ", ".join(parameter.type for parameter in entry.driver_parameters)
    return f"internal::entryPoint<{entry.result}(APIENTRY*)({types})>(file, line, Slot::{entry.slot_name})"


def driver_arguments(entry):
    for given, taken in zip(entry.parameters, entry.driver_parameters):
        yield given.name if given == taken else f"static_cast<{taken.type}>({given.name})"


def statements(entry):
    call = f"{driver_function(entry)}({', '.join(driver_arguments(entry))});"
    if entry.result == "void":
        return [call, "QOR_GL_CHECK(file, line);"]
    return [f"const auto answer = {call}", "QOR_GL_CHECK(file, line);", "return answer;"]


def generate(catalog):
    regular = (entry for entry in catalog.operations if "check" not in entry.marks)
    return split_source(
        f"{EXTENSIONATOR}/OpenGLErrorChecker",
        [f"{EXTENSIONATOR}/OpenGLErrorChecker.h", f"{EXTENSIONATOR}/DriverCall.h"],
        (member("OpenGLErrorChecker", entry, statements(entry)) for entry in regular),
    )
