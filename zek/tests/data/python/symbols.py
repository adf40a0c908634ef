# Symbols, symbol tables, line tables, blocks, object files and program
# spaces of the types fixture; wrappers go invalid with their file.
main_block = zek.block_for_pc(int(zek.parse_and_eval('&main')))
sym, this = zek.lookup_symbol("g_list", main_block)


def stop_text(it):
    try:
        while True:
            next(it)
    except StopIteration as e:
        return "StopIteration " + str(e)


cases = [
    "sym", "this", "sym.name", "sym.linkage_name", "sym.type", "sym.line", "sym.symtab",
    "sym.addr_class == zek.SYMBOL_LOC_STATIC", "sym.is_variable", "sym.is_function", "sym.is_argument",
    "sym.is_constant", "sym.needs_frame", "sym.is_valid()", "sym.value()['value']",
    "zek.lookup_symbol('main', main_block)[0].is_function", "zek.lookup_symbol('main', main_block)[0].type",
    "zek.lookup_symbol('nosuch', main_block)", "zek.lookup_global_symbol('g_arr').name",
    "zek.lookup_global_symbol('s_calls')", "zek.lookup_static_symbol('s_calls').name",
    "zek.lookup_symbol('point_t', main_block)[0].value()",
    "zek.lookup_symbol('color', main_block, domain=zek.SYMBOL_STRUCT_DOMAIN)[0].type",
    "sym.symtab.filename", "sym.symtab.objfile.filename.endswith('types.elf')",
    "sym.symtab.producer is not None", "sym.symtab.is_valid()",
    "sym.symtab.global_block().is_global", "sym.symtab.static_block().is_static",
    "sym.symtab.static_block().superblock.is_global",
    "'g_list' in [s.name for s in sym.symtab.global_block()]",
    "sym.symtab.linetable().has_line(93)", "sym.symtab.linetable().has_line(1)",
    "sym.symtab.linetable().line(1)",
    "[e.line for e in sym.symtab.linetable().line(93)]",
    "len(sym.symtab.linetable().source_lines()) > 5",
    "zek.block_for_pc(zek.lookup_symbol('main', main_block)[0].value().address) is not None",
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
    "zek.lookup_symbol('g_list')", "zek.lookup_symbol('g_list', None)", "zek.lookup_symbol('g_list', 3)",
    "zek.lookup_symbol('g_list', zek.Block())[0].name", "(lambda r: (r[0].name, r[1]))(zek.lookup_symbol('sum', main_block))",
    "zek.lookup_symbol('sum', block=main_block.superblock)", "sym.value(None)", "sym.value(main_block)",
    "[s.symtab.filename for s in zek.lookup_static_symbols('s_calls')]", "zek.lookup_static_symbols('g_arr')",
    "zek.lookup_static_symbols('s_calls', zek.SYMBOL_STRUCT_DOMAIN)",
    "[str(s.type) for s in zek.lookup_static_symbols(name='color', domain=zek.SYMBOL_STRUCT_DOMAIN)]",
    "zek.lookup_static_symbols(3)",
    "[s.name for s in main_block]", "type(iter(main_block)).__name__",
    "(lambda i: iter(i) is i)(iter(main_block))", "stop_text(iter(main_block))",
    "(lambda i: (next(i).name, [s.name for s in main_block], next(i).name))(iter(sym.symtab.static_block()))",
    "main_block['sum']", "main_block['sum'].is_variable", "main_block['g_list']", "main_block[3]",
    "zek.Block().is_valid()", "zek.Block().start", "iter(zek.Block())", "zek.Block()['x']",
    "zek.BlockIterator().is_valid()", "next(zek.BlockIterator())", "iter(zek.BlockIterator())",
    "zek.Symtab().is_valid()", "zek.Symtab().filename", "zek.Symtab_and_line().is_valid()",
    "zek.Symtab_and_line().line",
    "type(sym.symtab.linetable().line(93)[0]).__name__", "zek.LineTableEntry()", "zek.LineTableIterator()",
    "(lambda e: (e.line, e.pc == int(zek.parse_and_eval('&main'))))(sym.symtab.linetable().line(92)[0])",
    "sym.symtab.linetable().has_line(0)", "sym.symtab.linetable().line(0)", "sym.symtab.linetable().line('x')",
    "0 in [e.line for e in sym.symtab.linetable()]", "type(iter(sym.symtab.linetable())).__name__",
    "(lambda i: iter(i) is i)(iter(sym.symtab.linetable()))", "iter(sym.symtab.linetable()).is_valid()",
    "sym.symtab.linetable().source_lines() == list(dict.fromkeys(e.line for e in sym.symtab.linetable()))",
    "len(sym.symtab.linetable().source_lines()) == len(set(sym.symtab.linetable().source_lines()))",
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
block_iter = iter(main_block)
line_iter = iter(table)
zek.execute("file")
for text in ["sym.is_valid()", "sym.name", "symtab.is_valid()", "symtab.filename", "block.is_valid()",
             "block.start", "table.has_line(93)", "objfile.is_valid()", "objfile.filename",
             "zek.current_progspace().filename", "zek.objfiles()", "block_iter.is_valid()",
             "next(block_iter)", "iter(block_iter)", "line_iter.is_valid()", "next(line_iter)",
             "iter(table)", "table.is_valid()", "table.source_lines()"]:
    try:
        result = str(eval(text))
        print(text, "=>", result)
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
print("end of symbols")
