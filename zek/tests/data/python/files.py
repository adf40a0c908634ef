# Object files and program spaces: their names, build ids, separate debug
# files, extension collections and address queries.
of = zek.objfiles()[0]
ps = zek.current_progspace()
main = int(zek.parse_and_eval('&main'))
cases = [
    "of.owner", "repr(of).startswith('<zek.Objfile filename=') and repr(of).endswith('types-id.elf>')",
    "of.pretty_printers", "of.frame_filters", "of.frame_unwinders", "of.type_printers", "of.xmethods",
    "of.pretty_printers is of.pretty_printers", "of.__dict__",
    "setattr(of, 'pretty_printers', (1,))", "setattr(of, 'frame_filters', [])", "setattr(of, 'frame_unwinders', {})",
    "setattr(of, 'type_printers', 3)", "delattr(of, 'pretty_printers')", "delattr(of, 'frame_filters')",
    "delattr(of, 'frame_unwinders')", "delattr(of, 'type_printers')", "setattr(of, 'xmethods', [])",
    "setattr(of, 'pretty_printers', ['p']) or zek.objfiles()[0].pretty_printers",
    "setattr(of, 'note', 5) or zek.objfiles()[0].note", "of.__dict__",
    "zek.Objfile().is_valid()", "zek.Objfile(1, x=2).pretty_printers", "repr(zek.Objfile())", "zek.Objfile().build_id",
    "zek.Objfile().owner", "zek.Objfile().filename",
    "zek.lookup_objfile('types-id.elf') is of", "zek.lookup_objfile('ypes-id.elf')",
    "zek.lookup_objfile('/types-id.elf')", "of.build_id", "zek.lookup_objfile('0123ABCD', by_build_id=True) is of",
    "zek.lookup_objfile('0123abcd', True) is of", "zek.lookup_objfile('0123ab', by_build_id=True)",
    "zek.lookup_objfile('abc', by_build_id=True)", "zek.lookup_objfile('ABCD', by_build_id=True)",
    "zek.lookup_objfile('zz', by_build_id=True)", "zek.lookup_objfile('ab', by_build_id=1)",
    "of.add_separate_debug_file('/nonexistent/x.debug')",
    "ps.solib_name(main)", "ps.solib_name('x')",
    "ps.block_for_pc(main).function", "ps.block_for_pc(0)", "ps.find_pc_line(main).line", "ps.find_pc_line(0).symtab",
    "ps.pretty_printers", "ps.frame_filters", "ps.xmethods", "ps.__dict__",
    "setattr(ps, 'pretty_printers', (1,))", "setattr(ps, 'frame_filters', [])", "setattr(ps, 'frame_unwinders', {})",
    "setattr(ps, 'type_printers', 3)", "delattr(ps, 'pretty_printers')", "delattr(ps, 'frame_filters')",
    "delattr(ps, 'frame_unwinders')", "delattr(ps, 'type_printers')", "setattr(ps, 'xmethods', [])",
    "zek.Progspace().is_valid()", "zek.Progspace().type_printers", "zek.Progspace().filename", "zek.Progspace().solib_name(0)",
    "zek.Progspace().objfiles()", "zek.Progspace().block_for_pc(0)",
]
for text in cases:
    try:
        print(text, "=>", eval(text))
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
# A separate debug file belongs to its main file and is never looked up.
of.add_separate_debug_file("types-id.debug")
debug = [o for o in zek.objfiles() if o is not of][0]
for text in ["len(zek.objfiles())", "debug.owner is of", "debug.build_id", "zek.lookup_objfile('types-id.debug')",
             "zek.lookup_objfile('0123abcd', by_build_id=True) is of"]:
    try:
        print(text, "=>", eval(text))
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
zek.execute("file")
for text in ["of.is_valid()", "of.filename", "of.build_id", "of.owner", "of.pretty_printers", "of.note", "repr(of)",
             "of.lookup_global_symbol('g')", "of.add_separate_debug_file('x')", "of.username", "of.progspace",
             "ps.filename", "ps.block_for_pc(main)", "ps.find_pc_line(main).symtab", "ps.is_valid()"]:
    try:
        print(text, "=>", eval(text))
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
print("end of files")
