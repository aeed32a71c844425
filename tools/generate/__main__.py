"""Turns the catalog of OpenGL entry points into C++.

Each module under emitters/ makes one family of files. It has a function generate(catalog) that yields the
path of each file, relative to the output directory, and its text. cmake/Generate.cmake runs it in the build.
"""

import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

import emitters
from reader import CatalogError, read_catalog


def write_if_changed(path, text):
    """Leaves an unchanged file alone, so that what depends on it is not compiled again."""
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(prog="generate", description=__doc__.splitlines()[0])
    parser.add_argument("emitter", choices=[info.name for info in pkgutil.iter_modules(emitters.__path__)])
    parser.add_argument("--catalog", type=Path, required=True, help="the directory of the catalog")
    parser.add_argument("--output", type=Path, required=True, help="the root of the generated files")
    parser.add_argument("--list", action="store_true", help="print the files' paths instead of writing them")
    options = parser.parse_args()

    try:
        catalog = read_catalog(options.catalog)
    except (CatalogError, OSError) as error:
        sys.exit(str(error))

    for name, text in importlib.import_module(f"emitters.{options.emitter}").generate(catalog):
        path = options.output / name
        if options.list:
            print(path.as_posix())
        else:
            write_if_changed(path, text)


if __name__ == "__main__":
    main()
