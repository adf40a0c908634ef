# Locations decoded as break reads them: the current position, a function
# with text after it, a file and line, and an unknown function.
import zek

rest, sals = zek.decode_line()
print("current:", rest, len(sals), sals[0].symtab.filename)
rest, sals = zek.decode_line("main if 1")
print("function:", repr(rest), sals[0].symtab.filename, sals[0].line > 0)
rest, sals = zek.decode_line("types.c:90")
print("line:", rest, [s.line for s in sals])
try:
    zek.decode_line("nosuch")
except zek.error as e:
    print("zek.error:", e)
print("end of decode_line")
