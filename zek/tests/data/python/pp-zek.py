# The companion of "pp": a printer for its own object file only.
import zek


class PointPrinter:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return "point of pp"


def lookup(val):
    if val.type.strip_typedefs().tag == "point":
        return PointPrinter(val)
    return None


zek.current_objfile().pretty_printers.append(lookup)
