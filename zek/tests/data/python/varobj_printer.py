# A printer whose children variable objects show in place of the members.
import zek


class PointPrinter:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return "pt"

    def children(self):
        yield "a", self.val["x"]
        yield "b", self.val["y"] * 10


def lookup(val):
    if val.type.strip_typedefs().tag == "point":
        return PointPrinter(val)
    return None


zek.pretty_printers.append(lookup)
