# Breakpoints made from Python without a process: the kind and access
# numbers scripts see, a temporary one by spec and one by explicit
# function, the settings read back after writing them, the kinds and
# access classes refused, and an object left invalid by its deletion.
import zek

print("constants:", zek.BP_NONE, zek.BP_BREAKPOINT, zek.BP_WATCHPOINT,
      zek.BP_HARDWARE_WATCHPOINT, zek.BP_READ_WATCHPOINT, zek.BP_ACCESS_WATCHPOINT,
      zek.WP_READ, zek.WP_WRITE, zek.WP_ACCESS)
b = zek.Breakpoint("  main", temporary=True)
print("made:", b.number, b.type, b.temporary, b.pending, b.visible, repr(b.location), b.expression)
print("settings:", b.enabled, b.silent, b.ignore_count, b.hit_count, b.thread, b.task,
      b.condition, b.commands)
b.silent = True
b.ignore_count = 2
b.enabled = False
b.condition = "1 == 1"
b.hit_count = 0
print("written:", b.enabled, b.silent, b.ignore_count, b.hit_count, repr(b.condition))
b.condition = None
print("cleared:", b.condition)
e = zek.Breakpoint(function="main")
print("explicit:", e.number, e.type, e.temporary, e.pending)
for args in (("v", zek.BP_WATCHPOINT, 7), ("main", zek.BP_HARDWARE_WATCHPOINT)):
    try:
        zek.Breakpoint(*args)
    except zek.error as error:
        print("zek.error:", error)
print("numbers:", [x.number for x in zek.breakpoints()])
b.delete()
print("valid:", b.is_valid(), [x.number for x in zek.breakpoints()])
try:
    b.type
except RuntimeError as error:
    print("RuntimeError:", error)
print("end of breakpoint_kinds")
