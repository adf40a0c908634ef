# Frames at add, called by twice, by chain, by main: walking out and back,
# equality of two objects of one frame, variables read through a frame,
# registers, the architecture and its disassembler, selection, and the
# frame objects once their function has returned and the program is gone.
f = zek.selected_frame()
print("newest", f.name(), f.is_valid(), f.type() == zek.NORMAL_FRAME, f.unwind_stop_reason())
print("same", f == zek.newest_frame(), f != zek.newest_frame(), f is zek.newest_frame(), f == 1)
o = f.older()
print("older", o.name(), o.older().name(), o.older().older().name(), o.older().older().older())
print("newer", o.newer() == f, f.newer())
print("vars", f.read_var("a"), f.read_var("b"), o.read_var("v"))
v = zek.lookup_symbol("v", o.block())[0]
print("symbol", o.read_var(v), v.value(o))
try:
    f.read_var("total")
except ValueError as e:
    print("ValueError:", e)
try:
    f.read_var(1)
except TypeError as e:
    print("TypeError:", e)
try:
    f.read_var("a", 1)
except RuntimeError as e:
    print("RuntimeError:", e)
try:
    f.read_register("nosuch")
except ValueError as e:
    print("ValueError:", e)
print("pc", int(f.read_register("pc")) == f.pc(), f.find_sal().line, f.function().name,
      f.block().function.name)
a = f.architecture()
print("arch", a.name(), a is o.architecture())
one = a.disassemble(f.pc())
print("one", len(one), one[0]["addr"] == f.pc(), one[0]["length"], one[0]["asm"])
print("count", len(a.disassemble(f.pc(), count=0)), len(a.disassemble(f.pc(), f.pc() + 8)),
      len(a.disassemble(f.pc(), f.pc() + 100, 2)), len(a.disassemble(f.pc(), f.pc())))
try:
    a.disassemble(f.pc(), f.pc() - 4)
except ValueError as e:
    print("ValueError:", e)
try:
    zek.Architecture().name()
except RuntimeError as e:
    print("RuntimeError:", e)
print("reasons", zek.frame_stop_reason_string(zek.FRAME_UNWIND_OUTERMOST))
for bad in (-1, 8):
    try:
        zek.frame_stop_reason_string(bad)
    except ValueError as e:
        print("ValueError:", e)
o.select()
print("selected", zek.selected_frame() == o, zek.selected_frame().name())
print("text", str(f).startswith("{stack=0x"), str(f).endswith(",!special}"))
f.select()
zek.execute("finish")
print("returned", f.is_valid(), o.is_valid(), zek.Frame().is_valid())
zek.execute("kill")
print("killed", f.is_valid(), o.is_valid())
try:
    f.name()
except zek.error as e:
    print("zek.error:", e)
print("end of script")
