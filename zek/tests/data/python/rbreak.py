# Breakpoints at the functions whose names match: the throttle counted
# before any is made, file restrictions, and functions known only by their
# minimal symbols.
import zek


class File:
    def __init__(self, filename):
        self.filename = filename


def short(bps):
    return [b.location.rsplit("/", 1)[-1] for b in bps]


try:
    zek.rbreak("^[as][du][db]$", throttle=1)
except RuntimeError as e:
    print("RuntimeError:", e, len(zek.breakpoints()))
print("none in another file:", zek.rbreak("^[as][du][db]$", symtabs=[File("other.c")]))
made = zek.rbreak("^[as][du][db]$", throttle=2, symtabs=[File(None), File("types.c")])
print("made:", type(made).__name__, short(made), [b.number for b in made])
print("no debug information:", zek.rbreak("^puts$"))
print("minimal symbols:", [b.location for b in zek.rbreak("^puts$", minsyms=True)])
try:
    zek.rbreak("main", symtabs=1)
except TypeError as e:
    print("TypeError:", e)
try:
    zek.rbreak("main", minsyms=1)
except TypeError as e:
    print("TypeError:", e)
print("end of rbreak")
