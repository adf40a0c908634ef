# Pretty-printers on the types fixture: children with and without the
# "map" and "array" hints, the element limit, disabled and failing
# printers, memory errors in to_string, replacement values, the string
# hint, object-file lists before the global one, and /r.
import zek


def tag_of(val):
    return val.type.strip_typedefs().tag


class PointPrinter:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return None

    def children(self):
        yield "a", self.val["x"]
        yield "b", self.val["y"]


class NodeMapPrinter:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return None

    def display_hint(self):
        return "map"

    def children(self):
        yield "key", self.val["value"]
        yield "value", self.val["next"].dereference()["value"]


class ThreeChildren:
    def __init__(self, val, hint=None):
        self.val = val
        self.hint = hint

    def to_string(self):
        return "three"

    def display_hint(self):
        return self.hint

    def children(self):
        return iter([("p", 1), ("q", 2), ("r", 3)])


class BadChild:
    def __init__(self, val):
        self.val = val

    def children(self):
        return iter([("ok", 1), ("x", 2, 3), ("last", 4)])


class MemoryFault:
    def __init__(self, val, message):
        self.message = message

    def to_string(self):
        raise zek.MemoryError(self.message)


class Replacement:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return self.val["x"] + 100


class Named:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return "pt"

    def display_hint(self):
        return "string"


def lookup_with(factory, tag="point"):
    def lookup(val):
        if tag_of(val) == tag:
            return factory(val)
        return None
    return lookup


def show(command):
    zek.execute(command)


zek.pretty_printers.append(lookup_with(PointPrinter))
show("print g_shape.corners[1]")
show("print/r g_shape.corners[1]")
# The printer reaches members inside the structure printed around them.
show("print g_shape.corners")

zek.pretty_printers[:] = [lookup_with(NodeMapPrinter, "node")]
show("print g_list")

zek.pretty_printers[:] = [lookup_with(lambda v: ThreeChildren(v, "array"))]
show("set print array-indexes on")
show("print g_origin")
show("set print array-indexes off")
show("print g_origin")
show("set print elements 2")
show("print g_origin")
show("set print elements 0")
show("print g_origin")
show("set print elements 200")

zek.pretty_printers[:] = [lookup_with(BadChild)]
show("print g_origin")


def never(val):
    print("never called")
never.enabled = False
zek.pretty_printers[:] = [never, lookup_with(lambda v: MemoryFault(v, "no access here"))]
show("print g_origin")
zek.pretty_printers[:] = [lookup_with(lambda v: MemoryFault(v, ""))]
show("print g_origin")

zek.pretty_printers[:] = [lookup_with(Replacement)]
show("print g_shape.corners[1]")
zek.pretty_printers[:] = [lookup_with(Named)]
show("print g_origin")

# The object file's list is searched before the package's.
zek.pretty_printers[:] = [lookup_with(Named)]
zek.objfiles()[0].pretty_printers.append(lookup_with(Replacement))
show("print g_shape.corners[1]")
zek.objfiles()[0].pretty_printers[:] = []


def raising(val):
    raise ValueError("lookup failed")
zek.pretty_printers[:] = [raising]
show("print g_origin")
show("output 5")
print("")
zek.pretty_printers[:] = []

print(zek.default_visualizer(zek.parse_and_eval("g_origin")))
try:
    zek.default_visualizer(1)
except TypeError as e:
    print("TypeError:", e)
print("end of printers")
