"""What the catalog says, in the form that the emitters use."""

from dataclasses import dataclass, field
from typing import Optional


@dataclass(frozen=True)
class Parameter:
    type: str
    """As the catalog spells it: "GLenum", "const GLchar* const*"."""
    name: str

    @property
    def declaration(self):
        return f"{self.type} {self.name}"

    @property
    def is_pointer(self):
        """True also where a type's name hides the pointer: a sync object or a callback."""
        return self.type.endswith("*") or self.type == "GLsync" or self.type.startswith("GLDEBUGPROC")


@dataclass
class EntryPoint:
    name: str
    """The name that the driver knows: "glBindTexture"."""
    result: str
    parameters: list[Parameter]
    marks: dict[str, str]
    """The departures from the rules; reader.MARKS lists them."""
    slot: Optional[int] = None
    """The place in the function table. OpenGL 1.0 and 1.1 and WGL have none."""

    @property
    def operation(self):
        """The name of the interceptor's member: "cgmBindTexture"."""
        return self.marks.get("operation", "cgm" + self.name.removeprefix("gl"))

    @property
    def slot_name(self):
        """The enumerator of the slot, which is prefixed because MemoryBarrier is a macro of Windows."""
        return "k" + self.name.removeprefix("gl")

    @property
    def pointer(self):
        """The variable that holds a WGL entry point: "_wcgmSwapIntervalEXT"."""
        return "_wcgm" + self.name.removeprefix("wgl")

    @property
    def driver_parameters(self):
        """The parameters as the driver takes them."""
        narrowed = self.marks.get("narrow")
        return [Parameter("GLfloat", p.name) if p.name == narrowed else p for p in self.parameters]


@dataclass
class Extension:
    """A version of OpenGL after 1.1, an OpenGL extension or a WGL extension."""

    name: str
    """As the driver reports it: "GL_EXT_texture3D"."""
    entry_points: list[EntryPoint] = field(default_factory=list)

    @property
    def enumerator(self):
        return self.name.upper()


@dataclass(frozen=True)
class Enumerant:
    value: int
    name: str


@dataclass
class Catalog:
    direct: list[EntryPoint]
    """OpenGL 1.0 and 1.1, which the system's library exports."""
    gl_extensions: list[Extension]
    wgl_extensions: list[Extension]
    enumerants: list[Enumerant]

    @property
    def table(self):
        """The entry points of the function table, in slot order."""
        return [entry for extension in self.gl_extensions for entry in extension.entry_points]

    @property
    def operations(self):
        """Every OpenGL entry point, in the order of the interceptor's virtual operations."""
        return self.direct + self.table
