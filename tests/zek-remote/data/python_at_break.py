# At a breakpoint on the board: a global read, the blocks around the pc
# walked out to the function, the source position of the pc, and a lookup
# from the selected frame.
counter = zek.parse_and_eval("counter")
print("counter", counter, counter.type, int(counter) + 1)
pc = int(zek.parse_and_eval("$pc"))
block = zek.selected_frame().block()
while block is not None and block.function is None:
    block = block.superblock
print("function", block.function, sorted(s.name for s in block))
sal = zek.find_pc_line(pc)
print("position", sal.symtab.filename, sal.line, sal.symtab.fullname().endswith("prog.c"))
print(zek.execute("info line chain", to_string=True).startswith("Line "))
found, member = zek.lookup_symbol("counter")
print("lookup", found.name, member, zek.lookup_symbol("counter", block)[0].name)
print("end of script")
