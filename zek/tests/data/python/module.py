# The module's functions that drive scripts.
print(repr(zek.execute("echo one\\ntwo\\n", to_string=True)))
print(repr(zek.execute("echo a\\n\n\n\necho b\\n", to_string=True)))
print(zek.execute("echo direct\\n"))
print(repr(zek.execute("if 1\necho in-if\\n\nend", to_string=True)))
for text in ["zek.execute('nosuchcmd')", "zek.execute(1)", "zek.execute('echo', from_tty=1)",
             "zek.post_event(1)", "zek.parse_and_eval(3)",
             "zek.VERSION != ''", "zek.STDOUT, zek.STDERR, zek.STDLOG", "zek.TARGET_CONFIG",
             "issubclass(zek.MemoryError, zek.error)", "issubclass(zek.error, RuntimeError)"]:
    try:
        print(text, "=>", eval(text))
    except Exception as e:
        print(text, "!!", type(e).__name__, e)
try:
    zek.parse_and_eval("*(int *) 0")
    print(zek.parse_and_eval("*(int *) 0"))
except zek.MemoryError as e:
    print("memory error:", e)
import sys
sys.stderr.write("to stderr\n")
print("end of module")
