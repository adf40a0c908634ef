# Types, fields and values of the types fixture.
t = zek.lookup_type("int")
cases = [
    "t", "t.code == zek.TYPE_CODE_INT", "t.sizeof", "t.name", "t.tag", "t.alignof",
    "t.pointer()", "t.const()", "t.volatile()", "t.const().unqualified()",
    "t.array(5)", "t.array(5).sizeof", "t.array(3, 2).sizeof", "t.array(3, 1)", "t.array(1, 2.5)",
    "t.array(2, 5).range()", "t.range()", "t.target()", "t.pointer().target()",
    "t.fields()", "t.array(3).fields()[0].type",
    "zek.lookup_type('struct point')", "zek.lookup_type('point_t')", "zek.lookup_type('point_t').strip_typedefs()",
    "zek.lookup_type('structpoint')", "zek.lookup_type('struct nosuch')", "zek.lookup_type('nosuch')",
    "zek.lookup_type('struct point').keys()", "len(zek.lookup_type('struct point'))",
    "[(f.name, f.bitpos, f.bitsize, str(f.type), f.is_base_class, f.artificial) for f in zek.lookup_type('struct bits').fields()]",
    "[(n, f.enumval) for n, f in zek.lookup_type('enum color').items()]",
    "'x' in zek.lookup_type('struct point')", "zek.lookup_type('struct point').has_key('z')",
    "zek.lookup_type('struct point')['y'].bitpos", "zek.lookup_type('struct point')['z']",
    "zek.lookup_type('struct point').get('z', 'none')", "list(zek.lookup_type('struct point'))",
    "len(zek.lookup_type('struct node').pointer())", "t['x']", "len(t)",
    "t == zek.lookup_type('int')", "t != zek.lookup_type('char')", "t == 3", "t < t",
    "zek.TYPE_CODE_BITSTRING", "zek.TYPE_CODE_INTERNAL_FUNCTION", "zek.lookup_type('struct shape').fields()[2].name",
    "zek.parse_and_eval('g_origin').type", "zek.parse_and_eval('g_arr').type", "zek.parse_and_eval('g_arr')[2]",
    "zek.parse_and_eval('g_int_ptr')[0]", "zek.parse_and_eval('g_list')['next']['value']",
    "zek.parse_and_eval('&g_list')['value']", "zek.parse_and_eval('g_list')[3]",
    "zek.parse_and_eval('g_arr[1]').address", "zek.parse_and_eval('g_string').string()",
    "zek.parse_and_eval('g_str_ptr').string()", "repr(zek.parse_and_eval('g_embedded').string(length=5))", "zek.parse_and_eval('g_embedded').string()",
    "zek.parse_and_eval('g_arr').format_string(max_elements=2)", "zek.parse_and_eval('g_arr').format_string(max_elements=0)",
    "zek.parse_and_eval('g_list').format_string(pretty_structs=True)",
    "zek.parse_and_eval('g_int_ptr') + 1", "zek.parse_and_eval('g_int_ptr') - zek.parse_and_eval('&g_arr[0]')",
    "zek.parse_and_eval('g_int_ptr').dereference()", "zek.parse_and_eval('g').cast(zek.lookup_type('char'))",
    "zek.parse_and_eval('g').cast(3)",
    "zek.Value(b'\\x00\\x00\\x00\\x01', t)", "zek.Value(b'\\x01\\x00\\x00', t)", "zek.Value(3, t)",
    "zek.parse_and_eval('g_fn')(1, 2)", "zek.parse_and_eval('add')(1, 2)",
    "zek.parse_and_eval('g_list').dynamic_type", "zek.parse_and_eval('g').is_lazy",
    "zek.parse_and_eval('g_origin').type.fields()[0].parent_type",
    "zek.lookup_type('char').pointer().pointer()",
    "zek.parse_and_eval('g_origin')[zek.lookup_type('struct point')['y']]",
    "zek.parse_and_eval('&g_list')[zek.lookup_type('struct node')['value']]",
    "zek.parse_and_eval('g_origin')[zek.lookup_type('struct node')['value']]",
    "zek.parse_and_eval('g_shape')[zek.lookup_type('struct shape').fields()[2]]['radius']",
    "list(zek.lookup_type('struct point').iterkeys())",
    "[f.name for f in zek.lookup_type('struct point').itervalues()]",
    "[(n, f.bitpos) for n, f in zek.lookup_type('struct point').iteritems()]",
    "[(n, f.enumval) for n, f in zek.lookup_type('enum color').iteritems()]",
    "type(iter(zek.lookup_type('struct point'))).__name__",
    "(lambda i: iter(i) is i)(zek.lookup_type('struct point').iterkeys())",
    "(lambda i: (next(i), next(i), next(i, 'done')))(zek.lookup_type('struct point').iterkeys())",
    "list(zek.lookup_type('point_t'))", "zek.lookup_type('point_t').keys()",
    "list(zek.lookup_type('struct point').pointer().itervalues())",
    "len(zek.lookup_type('struct point').pointer())",
    "list(t)", "t.iteritems()", "zek.TypeIterator()",
    "zek.lookup_type('struct point').objfile == zek.objfiles()[0]",
    "zek.lookup_type('char').pointer().objfile == zek.objfiles()[0]",
    "zek.Value(3).type.objfile",
    "t.template_argument(-1)", "t.template_argument(0, 3)", "t.template_argument(0)",
    "t.pointer().template_argument(0)",
]
for text in cases:
    try:
        result = str(eval(text))
        print(text, "=>", result)
    except Exception as e:
        print(text, "!!", type(e).__name__, e)

# A type and a value taken before the file is unloaded stay usable.
kept = zek.lookup_type("struct point")
value = zek.parse_and_eval("g_list")
value.fetch_lazy()
zek.execute("file")
print(kept, kept.sizeof, kept.keys(), value["value"], value.type, kept.objfile)
print("end of types")
