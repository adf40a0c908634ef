# Template arguments of an instantiated class (a type, or a value for a
# constant parameter; errors for the rest), and names found as members of
# the implied object inside a method.
stack = zek.lookup_type("Stack<int, 3>")
method = zek.block_for_pc(int(zek.lookup_global_symbol("shapes::Base::get").value().address))
cases = [
    "method.function", "zek.lookup_symbol('id', method)", "zek.lookup_symbol('get', method)[1]",
    "(lambda r: (r[0].name, r[1]))(zek.lookup_symbol('this', method))",
    "(lambda r: (r[0].name, r[1]))(zek.lookup_symbol('g_diamond', method))",
    "zek.lookup_symbol('nosuch', method)",
    "stack.template_argument(0)", "stack.template_argument(0) == zek.lookup_type('int')",
    "zek.lookup_type('Stack<char, 2>').template_argument(0)",
    "stack.template_argument(1)", "stack.template_argument(1) + 1", "stack.template_argument(2)",
    "stack.template_argument(0, zek.lookup_type('int'))",
    "stack.const().template_argument(0)", "stack.reference().template_argument(0)",
    "zek.parse_and_eval('g_diamond').type.template_argument(0)",
]
for text in cases:
    try:
        result = eval(text)
        print(text, "=>", type(result).__name__, result)
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
print("end of classes")
