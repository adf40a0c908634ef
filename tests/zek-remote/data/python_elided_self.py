# A decorator that gives itself as its own elided frame: the backtrace
# ends at a bounded depth with the reason, and the next command runs.
import zek
from zek.FrameDecorator import FrameDecorator


class SelfEliding(FrameDecorator):
    def elided(self):
        return iter([self])


class Mirror:
    name = "mirror"
    priority = 100
    enabled = True

    def filter(self, frames):
        for d in frames:
            yield SelfEliding(d)


zek.frame_filters["mirror"] = Mirror()
