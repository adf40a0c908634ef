# Reading strings: a length no memory could hold is a Python exception,
# never one huge allocation.
for length in [2**31, 2**62, 2**63 - 1, -1, 3]:
    try:
        print(length, zek.parse_and_eval('(char *) 0').string(length=length))
    except Exception as e:
        print(length, type(e).__name__, e)
for text in ["zek.parse_and_eval('(char *) 0').string(length=2**63)",
             "zek.Value('abc').string(length=2)",
             "zek.Value('abc').string(encoding='ascii', errors='strict')",
             "zek.Value('\\xe9').string(encoding='ascii')",
             "zek.Value('abc').lazy_string(length=-2)"]:
    try:
        print(text, "=>", eval(text))
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
print("end of strings")
