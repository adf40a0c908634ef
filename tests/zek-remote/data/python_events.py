# Events and breakpoints on the board: the stop event of a breakpoint hit,
# a finish breakpoint's return value, an inferior call's two events, a
# memory change, a register change, breakpoint attributes, a stop method
# that stops, and the exit.
import zek


def on_stop(event):
    if isinstance(event, zek.BreakpointEvent):
        print("stop:", type(event).__name__, event.breakpoint.number,
              [b.number for b in event.breakpoints], event.inferior_thread)
    else:
        print("stop:", type(event).__name__)


def on_call(event):
    print("call:", type(event).__name__, event.address == int(add_address), len(event.ptid))


def on_memory(event):
    print("memory:", event.address == int(zek.parse_and_eval("&counter")), event.length)


def on_register(event):
    print("register:", event.regnum, event.frame == zek.selected_frame())


def on_exit(event):
    print("exited:", getattr(event, "exit_code", None))


zek.events.stop.connect(on_stop)
zek.events.inferior_call.connect(on_call)
zek.events.memory_changed.connect(on_memory)
zek.events.register_changed.connect(on_register)
zek.events.exited.connect(on_exit)
zek.events.breakpoint_created.connect(lambda b: print("created:", b.number, b.location))
zek.events.breakpoint_modified.connect(lambda b: print("modified:", b.number, b.enabled))
zek.events.breakpoint_deleted.connect(lambda b: print("deleted:", b.number))

add_address = zek.parse_and_eval("add").address
zek.execute("break add if a == 3")
first = zek.breakpoints()[0]
print("attributes:", first.number, first.location, first.condition, first.type == zek.BP_BREAKPOINT,
      first.visible, first.temporary, first.pending, first.hit_count, first.expression)
zek.execute("continue")
print("hits:", first.hit_count)
first.hit_count = 0
try:
    first.hit_count = 1
except AttributeError as e:
    print("AttributeError:", e)
try:
    first.enabled = 1
except TypeError as e:
    print("TypeError:", e)
first.ignore_count = -5
print("ignore:", first.ignore_count, first.hit_count)
try:
    first.stop = lambda: True
except RuntimeError as e:
    print("RuntimeError:", e)
first.enabled = False


class Finish(zek.FinishBreakpoint):
    def stop(self):
        print("finish stop:", self.return_value)
        return True

    def out_of_scope(self):
        print("out of scope")


fin = Finish(zek.newest_frame())
print("finish:", fin.temporary, fin.thread, fin.return_value, fin.visible)
zek.execute("continue")
print("returned:", fin.return_value, fin.is_valid())
zek.execute("print add(1, 2)")
zek.execute("set var counter = 7")
zek.execute("set var $g1 = $g1")


class LineStop(zek.Breakpoint):
    def stop(self):
        print("stop method: total =", zek.selected_frame().read_var("total"))
        return True


chain = LineStop(source="prog.c", line=34)
zek.execute("continue")
chain.delete()
try:
    chain.enabled
except RuntimeError as e:
    print("RuntimeError:", e, chain.is_valid())
first.delete()
for spec in ({"source": "prog.c"}, {}, {"spec": "main", "line": 3},
             {"function": "main", "type": zek.BP_WATCHPOINT}):
    try:
        zek.Breakpoint(**spec)
    except RuntimeError as e:
        print("RuntimeError:", e)
zek.execute("continue")
print("end of script")
