# Callbacks that change the session under the operation that called them:
# stop methods and event handlers deleting breakpoints (their own, others
# of the same stop, the one being created or changed), a finish
# breakpoint deleting itself, and callbacks asking to kill the program or
# replace the object file, which are refused while the stop, the frame
# walk or the deletion holds them.
import zek
from zek.unwinder import Unwinder, register_unwinder


def attempt(command):
    try:
        zek.execute(command)
        print("ran:", command)
    except zek.error as e:
        print("refused:", e)


class SelfDeleting(zek.Breakpoint):
    def stop(self):
        attempt("kill")
        attempt("detach")
        self.delete()
        print("deleted itself, valid:", self.is_valid())
        return True


class DeletesOthers(zek.Breakpoint):
    def stop(self):
        for b in others:
            b.delete()
        print("deleted others:", [b.is_valid() for b in others])
        return True


class SelfDeletingFinish(zek.FinishBreakpoint):
    def stop(self):
        print("finish stop, return value:", self.return_value)
        self.delete()
        return True


def stop_handler(event):
    attempt("kill")
    attempt("file")


zek.events.stop.connect(stop_handler)
SelfDeleting("add", internal=True)
zek.execute("break twice")
zek.execute("continue")
zek.events.stop.disconnect(stop_handler)

first = zek.Breakpoint("add")
DeletesOthers("add")
others = [first, zek.Breakpoint("add")]
zek.execute("continue")
print("left:", [b.number for b in zek.breakpoints()])

SelfDeletingFinish(zek.newest_frame(), internal=True)
gone = zek.Breakpoint("34")
zek.Breakpoint("34")
forget_gone = lambda b: b == gone and gone.delete()
zek.events.breakpoint_modified.connect(forget_gone)
zek.execute("continue")
print("left:", [b.number for b in zek.breakpoints()])


class FileUnwinder(Unwinder):
    def __init__(self):
        super().__init__("file unwinder")

    def __call__(self, pending_frame):
        attempt("file")
        return None


register_unwinder(None, FileUnwinder(), replace=True)
zek.invalidate_cached_frames()
zek.execute("bt")

# A deletion handler that deletes the rest, a creation handler that
# deletes what was made, a change handler that deletes what changed.
zek.events.breakpoint_modified.disconnect(forget_gone)


def delete_rest(deleted):
    print("deleted:", deleted.number)
    for b in zek.breakpoints():
        if b.is_valid() and b.number != deleted.number:
            b.delete()


for line in ("13", "19", "24"):
    zek.Breakpoint(line)
zek.events.breakpoint_deleted.connect(delete_rest)
zek.execute("delete")
zek.events.breakpoint_deleted.disconnect(delete_rest)
print("left:", [b.number for b in zek.breakpoints()])

creation = lambda b: b.delete()
zek.events.breakpoint_created.connect(creation)
zek.execute("break add")
try:
    zek.Breakpoint("twice")
except RuntimeError as e:
    print("RuntimeError:", e)
zek.events.breakpoint_created.disconnect(creation)
print("left:", [b.number for b in zek.breakpoints()])

changed = [zek.Breakpoint("chain"), zek.Breakpoint("twice"), zek.Breakpoint("add")]
change = lambda b: b.delete()
zek.events.breakpoint_modified.connect(change)
zek.execute("disable %d" % changed[0].number)
changed[1].enabled = False
zek.execute("condition %d a == 1" % changed[2].number)
zek.events.breakpoint_modified.disconnect(change)
print("left:", [b.number for b in zek.breakpoints()])
zek.execute("kill")
print("done")
