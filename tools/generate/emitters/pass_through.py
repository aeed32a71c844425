"""The operations of the tests' PassThrough decorator."""

from cpp import hand_on, member, split_source, words


def statements(entry):
    return [
        f'if (const auto answer = intercept("{entry.name}", file, line, {words(entry.parameters)}))',
        f"    return fromWord<{entry.result}>(*answer);",
        hand_on(entry),
    ]


def generate(catalog):
    members = (member("PassThrough", entry, statements(entry)) for entry in catalog.operations)
    return split_source("support/PassThrough", ["support/PassThrough.h"], members, 2, "QOR::Test")
