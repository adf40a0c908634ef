# Event registries: connecting, twice, disconnecting, a non-callable, a
# listener that raises or disconnects itself, attributes added by one
# listener seen by the next, and the events of loading and clearing files.
import zek

calls = []


def first(event):
    calls.append("first")
    event.note = "from first"


def second(event):
    calls.append("second " + event.note)


def raising(event):
    raise ValueError("listener failed")


def leaving(event):
    calls.append("leaving")
    zek.events.new_objfile.disconnect(leaving)


def on_new(event):
    print("new", type(event).__name__, event.new_objfile.filename.endswith("types.elf"),
          isinstance(event, zek.Event), "note" in event.__dict__)


def on_clear(event):
    print("clear", type(event).__name__, event.progspace == zek.current_progspace())


try:
    zek.events.stop.connect(1)
except RuntimeError as e:
    print("RuntimeError:", e)
print(zek.events.stop.disconnect(first))
print(type(zek.events.cont).__name__, issubclass(zek.BreakpointEvent, zek.StopEvent),
      issubclass(zek.SignalEvent, zek.StopEvent), issubclass(zek.StopEvent, zek.ThreadEvent))
try:
    zek.Event()
except TypeError:
    print("no constructor")

reg = zek.events.new_objfile
reg.connect(leaving)
reg.connect(first)
reg.connect(raising)
reg.connect(second)
reg.connect(second)
reg.disconnect(second)
reg.connect(on_new)
zek.events.clear_objfiles.connect(on_clear)
zek.execute("file " + zek_program)
print(calls)
calls.clear()
zek.execute("file")
zek.execute("file " + zek_program)
print(calls)
print("end of events")
