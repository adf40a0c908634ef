# Template arguments of an instantiated class: a type, or a value for a
# constant parameter; errors for the rest.
stack = zek.lookup_type("Stack<int, 3>")
cases = [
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
print("end of templates")
