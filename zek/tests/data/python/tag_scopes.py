# A tag two units give different types (data/tags): looked up from a block,
# each unit's own; from a unit's static block the same.
def fields(name, block):
    t = zek.lookup_type(name, block)
    return "%s (%d bytes) %s" % (t, t.sizeof, [f.name for f in t.fields()])


in_a = zek.block_for_pc(int(zek.parse_and_eval("&main")))
in_b = zek.block_for_pc(int(zek.parse_and_eval("&b_sum")))
b_static = zek.lookup_global_symbol("b_point").symtab.static_block()
for name in ("struct point", "union cell", "enum mode"):
    print("a.c", fields(name, in_a))
    print("b.c", fields(name, in_b))
    print("b.c static", fields(name, b_static))
# A tag of the other kind in the block's unit is still refused.
try:
    zek.lookup_type("union point", in_b)
except zek.error as e:
    print("error:", e)
print("tag scopes done")
