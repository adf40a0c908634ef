# Settings made by scripts: each kind's storage and its checks, the texts
# of the set and show commands, and the name's prefixes.
import zek


def attempt(what, fn):
    try:
        fn()
    except RuntimeError as e:
        print(what + ":", e)


class Limit(zek.Parameter):
    """How far to go."""
    set_doc = "Set the limit."
    show_doc = "Show the limit."

    def __init__(self):
        super().__init__("test-limit", zek.COMMAND_DATA, zek.PARAM_UINTEGER)

    def get_set_string(self):
        return "limit now " + str(self.value)

    def get_show_string(self, text):
        return "The limit is " + text + "."


limit = Limit()
print(limit.value)
limit.value = 5
print(limit.value)
limit.value = 0
print(limit.value)
attempt("uinteger -1", lambda: setattr(limit, "value", -1))
attempt("uinteger big", lambda: setattr(limit, "value", 1 << 70))
attempt("uinteger str", lambda: setattr(limit, "value", "3"))
attempt("delete", lambda: delattr(limit, "value"))
limit.extra = 7
print(limit.extra)

count = zek.Parameter("test-count", zek.COMMAND_DATA, zek.PARAM_INTEGER)
count.value = 0
print(count.value)
count.value = -3
print(count.value)
attempt("integer range", lambda: setattr(count, "value", 1 << 31))

mode = zek.Parameter("test-mode", zek.COMMAND_DATA, zek.PARAM_ENUM, ["fast", "slow"])
print(mode.value)
mode.value = "slow"
print(mode.value)
attempt("enum member", lambda: setattr(mode, "value", "medium"))
attempt("enum type", lambda: setattr(mode, "value", 1))

where = zek.Parameter("test-where", zek.COMMAND_FILES, zek.PARAM_OPTIONAL_FILENAME)
where.value = None
print(repr(where.value))
path = zek.Parameter("test-path", zek.COMMAND_FILES, zek.PARAM_FILENAME)
attempt("filename None", lambda: setattr(path, "value", None))

flag = zek.Parameter("test-flag", zek.COMMAND_DATA, zek.PARAM_BOOLEAN)
attempt("boolean int", lambda: setattr(flag, "value", 1))
flag.value = True
auto = zek.Parameter("test-auto", zek.COMMAND_DATA, zek.PARAM_AUTO_BOOLEAN)
auto.value = None
print(flag.value, auto.value)
attempt("auto-boolean", lambda: setattr(auto, "value", 0))
unl = zek.Parameter("test-unl", zek.COMMAND_DATA, zek.PARAM_ZUINTEGER_UNLIMITED)
unl.value = -1
print(unl.value)
attempt("zuinteger-unlimited", lambda: setattr(unl, "value", -2))

attempt("class user", lambda: zek.Parameter("test-x", zek.COMMAND_USER, zek.PARAM_BOOLEAN))
attempt("class 12", lambda: zek.Parameter("test-x", zek.COMMAND_DATA, 12))
attempt("fourth", lambda: zek.Parameter("test-x", zek.COMMAND_DATA, zek.PARAM_BOOLEAN, ["a"]))
attempt("no enum", lambda: zek.Parameter("test-x", zek.COMMAND_DATA, zek.PARAM_ENUM))
attempt("not a sequence", lambda: zek.Parameter("test-x", zek.COMMAND_DATA, zek.PARAM_ENUM, 3))
attempt("empty", lambda: zek.Parameter("test-x", zek.COMMAND_DATA, zek.PARAM_ENUM, []))
attempt("item", lambda: zek.Parameter("test-x", zek.COMMAND_DATA, zek.PARAM_ENUM, ["a", 2]))
attempt("prefix", lambda: zek.Parameter("nosuch word", zek.COMMAND_DATA, zek.PARAM_BOOLEAN))
attempt("not prefix", lambda: zek.Parameter("height word", zek.COMMAND_DATA, zek.PARAM_BOOLEAN))

zek.Parameter("print test-deep", zek.COMMAND_DATA, zek.PARAM_ZINTEGER)
print(zek.PARAM_BOOLEAN, zek.PARAM_STRING, zek.PARAM_ENUM)
print("done")
