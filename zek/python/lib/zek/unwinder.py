# The base of unwinders written in Python and their registration with an
# object file, the program space or everywhere.
import zek


class Unwinder:
    """Called with a zek.PendingFrame; answers a zek.UnwindInfo or None."""

    def __init__(self, name):
        self.name = name
        self.enabled = True

    def __call__(self, pending_frame):
        raise NotImplementedError("Unwinder __call__.")


def register_unwinder(locus, unwinder, replace=False):
    """Adds UNWINDER first to the list of LOCUS (an object file, a program
    space, or None for everywhere); a second one of the same name is an
    error unless REPLACE."""
    if locus is None:
        locus = zek
    unwinders = locus.frame_unwinders
    for i, existing in enumerate(unwinders):
        if existing.name == unwinder.name:
            if not replace:
                raise RuntimeError("Unwinder %s already exists." % unwinder.name)
            del unwinders[i]
            break
    unwinders.insert(0, unwinder)
    zek.invalidate_cached_frames()
