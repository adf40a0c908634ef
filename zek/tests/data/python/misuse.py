# Scripts that misuse the API or change the session under a callback: a
# printer lookup that raises, a printer whose to_string gives back its own
# value or replaces the object file, object-file event handlers replacing
# the object file, qualifiers that add up, primitive types by name, the
# domain constants, and lengths and offsets past 64 bits.
import zek


def attempt(what, call):
    try:
        print(what, call())
    except (zek.error, RuntimeError, ValueError, OverflowError) as e:
        print(what, type(e).__name__ + ":", e)


def raising_lookup(val):
    if str(val.type.strip_typedefs()) == "int":
        raise KeyError("lookup fails")
    return None


class Itself:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return self.val


class ReplacesFile:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        try:
            zek.execute("file")
        except zek.error as e:
            return "refused: %s" % e
        return "ran"


zek.pretty_printers.append(raising_lookup)
zek.execute("print g")
zek.execute("output g")
print()
zek.pretty_printers.remove(raising_lookup)

zek.pretty_printers.append(lambda v: Itself(v) if str(v.type) == "short" else None)
zek.execute("print g_short")
zek.pretty_printers.append(lambda v: ReplacesFile(v) if str(v.type) == "long" else None)
zek.execute("print g_long")
del zek.pretty_printers[:]


def on_new_objfile(event):
    try:
        zek.execute("file")
        print("new_objfile: ran file")
    except zek.error as e:
        print("new_objfile:", e)


def on_clear(event):
    try:
        zek.execute("symbol-file")
        print("clear_objfiles: ran symbol-file")
    except zek.error as e:
        print("clear_objfiles:", e)


zek.events.new_objfile.connect(on_new_objfile)
zek.events.clear_objfiles.connect(on_clear)
zek.execute("file " + zek.current_progspace().filename)
zek.events.new_objfile.disconnect(on_new_objfile)
zek.events.clear_objfiles.disconnect(on_clear)
print("still loaded:", zek.lookup_global_symbol("g") is not None)

t = zek.lookup_type("int")
print("qualifiers:", t.const().volatile(), "|", t.volatile().const(), "|",
      t.pointer().const().volatile(), "|", t.const().volatile().unqualified())
for name in ("int", "char", "unsigned int", "long", "short", "long long", "float",
             "unsigned char", "no_such_type"):
    attempt("lookup_type %s:" % name, lambda: zek.lookup_type(name).sizeof)
print("domains:", zek.SYMBOL_VARIABLES_DOMAIN, zek.SYMBOL_FUNCTIONS_DOMAIN,
      zek.SYMBOL_TYPES_DOMAIN, hasattr(zek, "SYMBOL_LABEL_DOMAIN"))

attempt("array all of int64:", lambda: t.array(-2**63, 2**63 - 1).sizeof)
attempt("vector 2**63-1:", lambda: t.vector(2**63 - 1).sizeof)
attempt("array 2**40 ints:", lambda: t.array(2**40).sizeof)
attempt("element 2**62:", lambda: zek.parse_and_eval("g_arr")[2**62])
attempt("thread from empty handle:", lambda: zek.selected_inferior().thread_from_handle(b""))
print("done")
