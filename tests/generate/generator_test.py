"""Runs the generator, as the build does, over a small catalog."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(__file__).resolve().parents[2] / "tools" / "generate"

CATALOG = {
    "Direct.txt": "# A comment.\nvoid glFlush()\n",
    "Versions.txt": "[GL_VERSION_1_2]\nGLint glOld(const GLchar* const* names)\n",
    "vendors/SGI.txt": "\n[GL_SGI_one]\n",
    "vendors/SGIS.txt": "# No extension yet.\n\n",
    "WGL.txt": "[WGL_EXT_one]\nBOOL wglOne(HDC dc)\n",
    "Enumerants.txt": "0x0001 GL_ONE\n0x0002 GL_TWO\n",
}

# Each becomes line 3 of its file.
FAULTS = [
    ("Direct.txt", "void glBroken(GLint x", "expected a prototype"),
    ("Direct.txt", "void glBroken(GLint x) stray", "expected a prototype"),
    ("Direct.txt", "void glBroken(GLint)", "expected a type and a name"),
    ("Direct.txt", "void glBroken(GLint x, GLint x)", "parameter names must differ"),
    ("Direct.txt", "void glBroken(GLint line)", "parameter names must differ"),
    ("Direct.txt", "void Broken()", 'does not begin with "gl"'),
    ("Versions.txt", "void glFlush()", "Direct.txt:2"),
    ("Versions.txt", "[GL_VERSION_1_3", "expected a name in brackets"),
    ("vendors/SGI.txt", "[GL_VERSION_1_2]", "Versions.txt:1"),
    ("vendors/SGI.txt", "void glNew() colour=red", 'unknown mark "colour"'),
    ("vendors/SGI.txt", "void glNew() operation=cgmA operation=cgmB", "stands twice"),
    ("vendors/SGI.txt", "void glNew() operation=New", "does not match"),
    ("vendors/SGI.txt", "void glNew(GLdouble x) narrow=y", "names no parameter"),
    ("vendors/SGIS.txt", "void glNew()", "needs the name of its extension"),
    ("Enumerants.txt", "0x0002 GL_DEUX", "the values must ascend"),
    ("Enumerants.txt", "3 GL_THREE", "expected a hexadecimal value"),
]


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        self.catalog = Path(directory.name, "catalog")
        self.output = Path(directory.name, "output")
        (self.catalog / "vendors").mkdir(parents=True)

    def generate(self, additions):
        for name, text in CATALOG.items():
            (self.catalog / name).write_text(text + additions.get(name, ""))
        options = ["--catalog", self.catalog, "--output", self.output]
        command = [sys.executable, "-B", GENERATOR, "interface", *options]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_a_malformed_line_stops_it_with_file_and_line(self):
        for name, line, problem in FAULTS:
            with self.subTest(line):
                result = self.generate({name: line})
                self.assertNotEqual(result.returncode, 0)
                self.assertTrue(result.stderr.startswith(f"{self.catalog / name}:3: error: "), result.stderr)
                self.assertIn(problem, result.stderr)
                self.assertFalse(self.output.exists())

    def test_a_new_entry_point_rewrites_only_the_files_that_it_changes(self):
        def times():
            return {path.name: path.stat().st_mtime_ns for path in self.output.rglob("*.inc")}

        self.assertEqual(self.generate({}).returncode, 0)
        before = times()
        self.assertEqual(self.generate({"vendors/SGI.txt": "void glNew()"}).returncode, 0)

        changed = {name for name, time in times().items() if time != before[name]}
        self.assertEqual(changed, {"FunctionTableSlots.inc", "OpenGLOperations.inc", "OpenGLOverrides.inc"})
        self.assertIn("kOld = 0,\nkNew = 1,\n", next(self.output.rglob("FunctionTableSlots.inc")).read_text())


if __name__ == "__main__":
    unittest.main()
