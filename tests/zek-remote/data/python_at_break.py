# At a breakpoint on the board: a global read, the blocks around the pc
# walked out to the function, and the source position of the pc.
counter = zek.parse_and_eval("counter")
print("counter", counter, counter.type, int(counter) + 1)
pc = int(zek.parse_and_eval("$pc"))
block = zek.block_for_pc(pc)
while block is not None and block.function is None:
    block = block.superblock
print("function", block.function, sorted(s.name for s in block))
sal = zek.find_pc_line(pc)
print("position", sal.symtab.filename, sal.line, sal.symtab.fullname().endswith("prog.c"))
print(zek.execute("info line chain", to_string=True).startswith("Line "))
print("end of script")
