# Callbacks that hold frames, values or an inferior being made: every
# command that would free them is refused with a Python exception, and
# the session goes on.  A pretty printer printing the stop location, a
# frame decorator, an unwinder (which may run no command at all), handlers
# of new inferiors, inferior calls, breakpoint deletions and exits, and a
# posted event run at the stop.
import zek
from zek.FrameDecorator import FrameDecorator
from zek.unwinder import Unwinder, register_unwinder

seen = []


def attempt(where, command):
    try:
        zek.execute(command, to_string=True)
        seen.append("%s ran %s" % (where, command))
    except zek.error as e:
        seen.append("%s: %s" % (where, e))


def report():
    for line in seen:
        print(line)
    del seen[:]


# The pair printer runs stepi while the stop in "add" prints its arguments.
class IntPrinter:
    def __init__(self, value):
        self.value = value

    def to_string(self):
        attempt("printer", "stepi")
        return "int %d" % int(self.value)


def lookup(value):
    if str(value.type.strip_typedefs()) == "int" and printing[0]:
        return IntPrinter(value)
    return None


printing = [False]
zek.pretty_printers.append(lookup)
zek.execute("break add")
printing[0] = True
zek.execute("continue")
printing[0] = False
report()


class Flushing(FrameDecorator):
    def function(self):
        attempt("decorator", "flushregs")
        return super().function()


class Filter:
    def __init__(self):
        self.name = "flushing"
        self.priority = 100
        self.enabled = True
        zek.frame_filters[self.name] = self

    def filter(self, frames):
        return map(Flushing, frames)


flushing = Filter()
zek.execute("bt 1")
del zek.frame_filters["flushing"]
report()


class Querying(Unwinder):
    def __init__(self):
        super().__init__("querying")

    def __call__(self, pending):
        for command in ("flushregs", "continue", "jump main", "stepi", "frame 1",
                        "call add(1, 2)", "bt", "info frame"):
            attempt("unwinder", command)
        return None


querying = Querying()
register_unwinder(None, querying, replace=True)
zek.execute("flushregs")
zek.execute("bt 1")
querying.enabled = False
zek.execute("flushregs")
report()


def on_call(event):
    for command in ("continue", "next", "finish", "until", "advance 31"):
        attempt("inferior_call handler", command)


zek.execute("disable 1")
zek.events.inferior_call.connect(on_call)
print("call:", zek.parse_and_eval("add(4, 5)"))
zek.events.inferior_call.disconnect(on_call)
report()


def on_deleted(bp):
    attempt("breakpoint_deleted handler", "jump main")


zek.events.breakpoint_deleted.connect(on_deleted)
zek.execute("break twice")
zek.execute("delete 2")
zek.events.breakpoint_deleted.disconnect(on_deleted)
report()


def on_new(event):
    attempt("new_inferior handler", "remove-inferiors %d" % event.inferior.num)


zek.events.new_inferior.connect(on_new)
zek.execute("add-inferior")
zek.events.new_inferior.disconnect(on_new)
print("inferiors:", [i.num for i in zek.inferiors()])
report()


def resumes():
    attempt("posted event", "continue")


zek.post_event(resumes)
zek.execute("next")
report()


def on_exit(event):
    attempt("exited handler", "info frame")


zek.events.exited.connect(on_exit)
zek.execute("kill")
zek.events.exited.disconnect(on_exit)
report()
