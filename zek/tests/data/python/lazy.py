# Lazy strings of the types fixture.
s = zek.parse_and_eval("g_str_ptr").lazy_string(length=5)
a = zek.parse_and_eval("g_embedded").lazy_string()
cases = [
    "s.address == int(zek.parse_and_eval('g_str_ptr'))", "s.length", "s.type", "s.encoding",
    "s.value().type", "s.value()", "zek.parse_and_eval('g_str_ptr').lazy_string().value().type",
    "a.length", "a.type", "a.value()", "zek.parse_and_eval('g_arr').lazy_string(length=5)",
    "zek.parse_and_eval('g_arr').lazy_string(length=2).type",
    "zek.parse_and_eval('g_arr').lazy_string(length=-2)",
    "zek.parse_and_eval('g_str_ptr').lazy_string(encoding='').encoding",
    "zek.parse_and_eval('g_str_ptr').lazy_string(encoding='ascii').encoding",
    "zek.parse_and_eval('(char *) 0').lazy_string(length=3)",
    "zek.parse_and_eval('(char *) 0').lazy_string(length=0).value()",
    "zek.Value(s)", "hasattr(zek, 'LazyString')",
]
for text in cases:
    try:
        result = str(eval(text))
        print(text, "=>", result)
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
print("end of lazy strings")
