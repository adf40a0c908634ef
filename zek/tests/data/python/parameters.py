# Settings written in Python: show and help set with their texts, values
# of each kind set from Python and by the user, the range and kind checks;
# and the module's parameter, argument-splitting and convenience-variable
# functions.
import zek


class Verbose(zek.Parameter):
    """Whether the tool talks."""
    set_doc = "Set the tool's talk."
    show_doc = "Show the tool's talk."

    def __init__(self):
        super().__init__("tool-verbose", zek.COMMAND_DATA, zek.PARAM_BOOLEAN)

    def get_set_string(self):
        return "talk is now " + ("on" if self.value else "off")

    def get_show_string(self, value):
        return "The tool talks: " + value


class Plain(zek.Parameter):
    def __init__(self, name, kind, *rest):
        super().__init__(name, zek.COMMAND_DATA, kind, *rest)


verbose = Verbose()
zek.execute("show tool-verbose")
zek.execute("set tool-verbose on")
zek.execute("show tool-verbose")
print("value:", verbose.value)
print("in show:", "The tool talks: on" in zek.execute("show", to_string=True))
zek.execute("help set tool-verbose")
zek.execute("help show tool-verbose")

limit = Plain("tool-limit", zek.PARAM_UINTEGER)
limit.value = 0
print("uinteger 0:", limit.value)
limit.value = 7
zek.execute("show tool-limit")
for bad in (-1, 2**32, "x"):
    try:
        limit.value = bad
    except RuntimeError as e:
        print("RuntimeError:", e)
count = Plain("tool-count", zek.PARAM_INTEGER)
count.value = 0
print("integer 0:", count.value)
color = Plain("tool-color", zek.PARAM_ENUM, ["red", "green"])
print("enum:", color.value)
zek.execute("set tool-color green")
print("enum set:", color.value, zek.parameter("tool-color"))
try:
    color.value = "blue"
except RuntimeError as e:
    print("RuntimeError:", e)
optional = Plain("tool-file", zek.PARAM_OPTIONAL_FILENAME)
optional.value = None
print("optional:", repr(optional.value))
required = Plain("tool-required", zek.PARAM_FILENAME)
try:
    required.value = None
except RuntimeError as e:
    print("RuntimeError:", e)
auto = Plain("tool-auto", zek.PARAM_AUTO_BOOLEAN)
auto.value = None
zek.execute("show tool-auto")
print_sub = Plain("print tool-width", zek.PARAM_ZUINTEGER_UNLIMITED)
print_sub.value = -1
zek.execute("show print tool-width")
for args in (("x", zek.COMMAND_USER, zek.PARAM_BOOLEAN), ("x", zek.COMMAND_DATA, 12),
             ("x", zek.COMMAND_DATA, zek.PARAM_BOOLEAN, ["a"]),
             ("x", zek.COMMAND_DATA, zek.PARAM_ENUM), ("x", zek.COMMAND_DATA, zek.PARAM_ENUM, []),
             ("nosuch x", zek.COMMAND_DATA, zek.PARAM_BOOLEAN)):
    try:
        zek.Parameter(*args)
    except RuntimeError as e:
        print("RuntimeError:", e)
try:
    del verbose.value
except RuntimeError as e:
    print("RuntimeError:", e)

print("parameter:", zek.parameter("print elements"))
zek.execute("set print elements unlimited")
print("unlimited:", zek.parameter("print elements"))
for name in ("nosuch-setting", "print"):
    try:
        zek.parameter(name)
    except RuntimeError as e:
        print("RuntimeError:", e)
print("argv:", zek.string_to_argv("a 'b c'"), zek.string_to_argv(""))
print("convenience:", zek.convenience_variable("never_set"))
zek.set_convenience_variable("answer", 42)
zek.execute("print $answer + 1")
zek.set_convenience_variable("answer", None)
print("cleared:", zek.convenience_variable("answer"))
print("wide charset:", zek.target_wide_charset())
zek.write("to stream 7\n", 7)
print("end of parameters")
