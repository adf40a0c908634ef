# Conversions of Python objects and the program's own arithmetic.
cases = [
    "zek.Value(6) * 7",
    "zek.Value(True)",
    "zek.Value(2**63)",
    "zek.Value(-2**63 - 1)",
    "zek.Value('ab')",
    "zek.Value(7) / zek.Value(2)",
    "zek.Value(7) / 2.0",
    "7 - zek.Value(2)",
    "pow(zek.Value(2), 2, 3)",
    "pow(zek.Value(2), 10)",
    "zek.Value(3) == None", "zek.Value(3) != None", "zek.Value(3) < None", "zek.Value(3) > None",
    "zek.Value(3) <= 3", "zek.Value(3) >= 4",
    "int(zek.Value(2.7))",
    "float(zek.parse_and_eval('(char) 1'))",
    "int(zek.Value(2**64 - 1))",
    "bool(zek.Value(0.0))", "bool(zek.Value(0.5))", "bool(zek.parse_and_eval('(char *) 0'))",
    "len(zek.Value(1))",
    "zek.Value(1)[0]",
    "zek.Value(1).format_string(1)",
    "zek.Value(1).format_string(format='xx')",
    "zek.Value(255).format_string(format='x')",
    "zek.Value(1).lazy_string(length=-2)",
    "zek.Value(5)(1)",
    "abs(zek.Value(-4))", "~zek.Value(0)", "-zek.Value(3)", "+zek.Value(3)", "zek.Value(1) << 4",
    "zek.Value(13) % 5", "zek.Value(12) & 10", "zek.Value(12) | 3", "zek.Value(12) ^ 5",
    "zek.Value(object)",
    "zek.Value('ab').string()",
    "zek.Value(1) / 0",
    "zek.parse_and_eval('(int *) 8') + 1",
    "1 + zek.parse_and_eval('(int *) 8')",
    "zek.parse_and_eval('(int *) 16') - zek.parse_and_eval('(int *) 8')",
    "zek.parse_and_eval('(int *) 16') - 1",
    "zek.parse_and_eval('(int *) 16') + zek.parse_and_eval('(int *) 8')",
    "zek.parse_and_eval('1 +')",
    "zek.parse_and_eval('*(int *) 0')",
    "zek.Value(3).address",
    "zek.Value(3).is_lazy",
    "zek.Value(3).is_optimized_out",
    "zek.Value(3).dereference()",
    "zek.Value(3).referenced_value()",
    "[1, 2, 3][zek.Value(1)]",
    "zek.Value(1, 2)",
    "zek.history(0)",
    "(lambda v: (v.type is v.type, v.dynamic_type is v.dynamic_type, v.type is v.dynamic_type))(zek.Value(3))",
]
for text in cases:
    try:
        result = str(eval(text))
        print(text, "=>", result)
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
v = zek.Value(1)
print(hash(v) == hash(v), hash(v) == hash(zek.Value(1)))
try:
    v[0] = 1
except NotImplementedError as e:
    print(e)
print("end of values")
