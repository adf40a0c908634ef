# A frame filter for the machine interface's stack listings: function
# names in capitals, chain's file named differently, and add's frame given
# one more local, "doubled".
import zek
from zek.FrameDecorator import FrameDecorator, SymValueWrapper


class Capitalised(FrameDecorator):
    def function(self):
        name = super().function()
        return name.upper() if isinstance(name, str) else name

    def filename(self):
        if self.inferior_frame().name() == "chain":
            return "elsewhere.c"
        return super().filename()

    def frame_locals(self):
        found = list(super().frame_locals() or [])
        frame = self.inferior_frame()
        if frame.name() == "add":
            found.append(SymValueWrapper("doubled", frame.read_var("sum") * 2))
        return found


class Capitals:
    def __init__(self):
        self.name = "capitals"
        self.priority = 100
        self.enabled = True

    def filter(self, frames):
        return map(Capitalised, frames)


zek.frame_filters["capitals"] = Capitals()
