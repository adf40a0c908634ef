# A printer with an "array" hint whose number of children the transcript
# changes through the module-level "count".
import zek

count = 5


class RowPrinter:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return "row"

    def display_hint(self):
        return "array"

    def children(self):
        for i in range(count):
            yield "[%d]" % i, self.val["x"] + i


def lookup(val):
    if val.type.strip_typedefs().tag == "point":
        return RowPrinter(val)
    return None


zek.pretty_printers.append(lookup)
