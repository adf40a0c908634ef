# A printer whose to_string gives a lazy string: the variable object shows
# the string's value, which only the printer's result held.
import zek


class LazyPrinter:
    def __init__(self, val):
        self.val = val

    def to_string(self):
        return self.val.lazy_string(length=4)


def lookup(val):
    if val.type.strip_typedefs().code == zek.TYPE_CODE_ARRAY and str(val.type) == "char [6]":
        return LazyPrinter(val)
    return None


zek.pretty_printers.append(lookup)
