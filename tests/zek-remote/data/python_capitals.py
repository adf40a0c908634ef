# A frame filter that names every function in capitals.
import zek
from zek.FrameDecorator import FrameDecorator


class Renamed(FrameDecorator):
    def function(self):
        name = super().function()
        return name.upper() if isinstance(name, str) else name


class Capitals:
    name = "capitals"
    priority = 1
    enabled = True

    def filter(self, frames):
        return map(Renamed, frames)


zek.frame_filters["capitals"] = Capitals()
