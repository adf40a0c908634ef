# The base of frame decorators: each method answers from the frame it
# wraps (or from the decorator it wraps), so that a filter overrides only
# what it changes.  The debugger asks these methods while it prints.
import zek


class FrameDecorator:
    """Wraps a frame, or another decorator, and describes it."""

    def __init__(self, base):
        self._base = base

    def _delegates(self, name):
        """Whether the wrapped object is a decorator that answers NAME (a
        frame's own methods of the same names answer other questions)."""
        return not isinstance(self._base, zek.Frame) and hasattr(self._base, name)

    @staticmethod
    def _is_limited_frame(frame):
        """Dummy and signal frames have no arguments, locals or source."""
        sal = frame.find_sal()
        return (not sal.symtab or not sal.symtab.filename
                or frame.type() in (zek.DUMMY_FRAME, zek.SIGTRAMP_FRAME))

    def elided(self):
        if self._delegates("elided"):
            return self._base.elided()
        return None

    def function(self):
        if self._delegates("function"):
            return self._base.function()
        frame = self.inferior_frame()
        if frame.type() == zek.SIGTRAMP_FRAME:
            return "<signal handler>"
        name = frame.name()
        if name is None:
            return frame.pc()
        return name

    def address(self):
        if self._delegates("address"):
            return self._base.address()
        return self.inferior_frame().pc()

    def filename(self):
        if self._delegates("filename"):
            return self._base.filename()
        frame = self.inferior_frame()
        sal = frame.find_sal()
        if not sal.symtab or not sal.symtab.filename:
            return None
        return sal.symtab.filename

    def line(self):
        if self._delegates("line"):
            return self._base.line()
        frame = self.inferior_frame()
        if self._is_limited_frame(frame):
            return None
        sal = frame.find_sal()
        return sal.line if sal else None

    def frame_args(self):
        if self._delegates("frame_args"):
            return self._base.frame_args()
        frame = self.inferior_frame()
        if self._is_limited_frame(frame):
            return None
        return FrameVars(frame).fetch_frame_args()

    def frame_locals(self):
        if self._delegates("frame_locals"):
            return self._base.frame_locals()
        frame = self.inferior_frame()
        if self._is_limited_frame(frame):
            return None
        return FrameVars(frame).fetch_frame_locals()

    def inferior_frame(self):
        if self._delegates("inferior_frame"):
            return self._base.inferior_frame()
        return self._base


class SymValueWrapper:
    """A symbol and its value; None lets the debugger read the value."""

    def __init__(self, symbol, value):
        self.sym = symbol
        self.val = value

    def value(self):
        return self.val

    def symbol(self):
        return self.sym


class FrameVars:
    """The arguments and locals of one frame, from its blocks."""

    def __init__(self, frame):
        self.frame = frame

    def _blocks(self):
        try:
            block = self.frame.block()
        except RuntimeError:
            return []
        result = []
        while block is not None:
            result.append(block)
            if block.function is not None:
                break
            block = block.superblock
        return result

    def fetch_frame_locals(self):
        lvars = []
        for block in self._blocks():
            for sym in block:
                if sym.is_argument or not sym.is_variable:
                    continue
                lvars.append(SymValueWrapper(sym, None))
        return lvars

    def fetch_frame_args(self):
        blocks = self._blocks()
        if not blocks:
            return []
        return [SymValueWrapper(sym, None) for sym in blocks[-1] if sym.is_argument]
