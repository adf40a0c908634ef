# Breakpoint attributes written from Python on the board: commands with a
# nested block, a thread given as a bool, the refused thread and task
# values, and a finish breakpoint whose frame is popped by "return", which
# is out of scope at the next stop elsewhere.
import zek


class Finish(zek.FinishBreakpoint):
    def out_of_scope(self):
        print("out of scope:", self.number, self.return_value)


b = zek.breakpoints()[0]
b.commands = "silent\nwhile 0\nprint 1\nend\necho x\\n"
print(repr(b.commands))
b.thread = True
print("thread:", b.thread)
zek.execute("info breakpoints")
for attribute, value in (("thread", 99), ("thread", "x"), ("task", 1), ("task", "x"),
                         ("commands", None), ("commands", 5)):
    try:
        setattr(b, attribute, value)
    except (RuntimeError, TypeError) as e:
        print(attribute, type(e).__name__ + ":", e)
try:
    del b.commands
except TypeError as e:
    print("TypeError:", e)
b.task = None
b.thread = None
print("cleared:", b.thread, b.task)
b.enabled = False
fin = Finish(zek.newest_frame())
zek.execute("return")
zek.execute("return")
print("valid:", fin.is_valid())
zek.execute("break 34")
zek.execute("continue")
print("after the stop:", fin.is_valid(), [x.number for x in zek.breakpoints()])
print("end of script")
