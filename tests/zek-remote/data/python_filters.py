# A frame filter that names functions in capitals and shows add as an
# elided frame of its caller; the backtrace through it, limited, hiding
# the elided frames, with every argument value, and without filters.
import zek
from zek.FrameDecorator import FrameDecorator


class Renamed(FrameDecorator):
    def function(self):
        name = super().function()
        return name.upper() if isinstance(name, str) else name


class Eliding(Renamed):
    def __init__(self, base, elided):
        super().__init__(base)
        self._elided = elided

    def elided(self):
        return iter(self._elided)


class Capitals:
    def __init__(self):
        self.name = "capitals"
        self.priority = 100
        self.enabled = True

    def filter(self, frames):
        pending = None
        for d in frames:
            if d.function() == "add":
                pending = d
                continue
            if pending is not None:
                yield Eliding(d, [pending])
                pending = None
            else:
                yield Renamed(d)


class BadFunction(FrameDecorator):
    def function(self):
        return 1.5


class Broken:
    name = "broken"
    priority = 50
    enabled = False

    def filter(self, frames):
        for d in frames:
            yield BadFunction(d) if d.function() == "CHAIN" else d


zek.frame_filters["capitals"] = Capitals()
zek.execute("bt")
print("-- limited")
zek.execute("bt 2")
print("-- hidden")
zek.execute("bt -hide")
print("-- plain")
zek.execute("bt -no-filters")
print("-- one fails")
zek.frame_filters["broken"] = Broken()
zek.frame_filters["broken"].enabled = True
zek.execute("bt")
print("-- none enabled")
zek.frame_filters["capitals"].enabled = False
zek.frame_filters["broken"].enabled = False
zek.execute("bt 1")
print("end of script")
