# Symbols, symbol tables, line tables, blocks, object files and program
# spaces of the types fixture; wrappers go invalid with their file.
sym, this = zek.lookup_symbol("g_list")
cases = [
    "sym", "this", "sym.name", "sym.linkage_name", "sym.type", "sym.line", "sym.symtab",
    "sym.addr_class == zek.SYMBOL_LOC_STATIC", "sym.is_variable", "sym.is_function", "sym.is_argument",
    "sym.is_constant", "sym.needs_frame", "sym.is_valid()", "sym.value()['value']",
    "zek.lookup_symbol('main')[0].is_function", "zek.lookup_symbol('main')[0].type",
    "zek.lookup_symbol('nosuch')", "zek.lookup_global_symbol('g_arr').name",
    "zek.lookup_global_symbol('s_calls')", "zek.lookup_static_symbol('s_calls').name",
    "zek.lookup_symbol('point_t')[0].value()",
    "zek.lookup_symbol('color', domain=zek.SYMBOL_STRUCT_DOMAIN)[0].type",
    "sym.symtab.filename", "sym.symtab.objfile.filename.endswith('types.elf')",
    "sym.symtab.producer is not None", "sym.symtab.is_valid()",
    "sym.symtab.global_block().is_global", "sym.symtab.static_block().is_static",
    "sym.symtab.static_block().superblock.is_global",
    "'g_list' in [s.name for s in sym.symtab.global_block()]",
    "sym.symtab.linetable().has_line(93)", "sym.symtab.linetable().has_line(1)",
    "sym.symtab.linetable().line(1)",
    "[e.line for e in sym.symtab.linetable().line(93)]",
    "len(sym.symtab.linetable().source_lines()) > 5",
    "zek.block_for_pc(zek.lookup_symbol('main')[0].value().address) is not None",
    "zek.block_for_pc(int(zek.parse_and_eval('&main'))).function",
    "zek.block_for_pc(int(zek.parse_and_eval('&main'))).start == int(zek.parse_and_eval('&main'))",
    "zek.find_pc_line(int(zek.parse_and_eval('&main'))).line",
    "zek.find_pc_line(int(zek.parse_and_eval('&main'))).symtab",
    "zek.find_pc_line(0).symtab", "zek.find_pc_line(0).line",
    "len(zek.objfiles())", "zek.objfiles()[0] is zek.objfiles()[0]",
    "zek.lookup_objfile('types.elf').filename.endswith('types.elf')",
    "zek.lookup_objfile('nosuch')",
    "zek.lookup_objfile('types.elf').lookup_global_symbol('g_arr').name",
    "zek.lookup_objfile('types.elf').lookup_static_symbol('s_calls').name",
    "zek.lookup_objfile('types.elf').lookup_global_symbol('s_calls')",
    "zek.lookup_objfile('types.elf').progspace is zek.current_progspace()",
    "zek.current_progspace().filename.endswith('types.elf')",
    "repr(zek.execute('info line main', to_string=True))",
    "len(zek.progspaces())", "zek.current_progspace().objfiles()[0].is_valid()",
]
for text in cases:
    try:
        result = str(eval(text))
        print(text, "=>", result)
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
objfile = zek.objfiles()[0]
symtab = sym.symtab
block = symtab.global_block()
table = symtab.linetable()
zek.execute("file")
for text in ["sym.is_valid()", "sym.name", "symtab.is_valid()", "symtab.filename", "block.is_valid()",
             "block.start", "table.has_line(93)", "objfile.is_valid()", "objfile.filename",
             "zek.current_progspace().filename", "zek.objfiles()"]:
    try:
        result = str(eval(text))
        print(text, "=>", result)
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
print("end of symbols")
