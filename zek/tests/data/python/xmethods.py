# Method workers on the classes fixture: a worker in place of a method the
# program has, one for a method it lacks, through a pointer to a subclass,
# with one argument, returning nothing, a disabled matcher, the object
# file's list before the global one, and a worker that raises.
import zek
from zek.xmethod import XMethod, XMethodMatcher, XMethodWorker, register_xmethod_matcher

int_type = zek.lookup_type("int")
calls = []


class GetWorker(XMethodWorker):
    def get_arg_types(self):
        return None

    def get_result_type(self, obj):
        return int_type

    def __call__(self, obj):
        calls.append(str(obj.type))
        return obj["id"] * 100


class ScaleWorker(XMethodWorker):
    def get_arg_types(self):
        return int_type

    def __call__(self, obj, k):
        return obj["id"] * k


class Nothing(XMethodWorker):
    def get_arg_types(self):
        return []

    def __call__(self, obj):
        return None


class Raising(XMethodWorker):
    def get_arg_types(self):
        return None

    def __call__(self, obj):
        raise ValueError("worker failed")


class BaseMatcher(XMethodMatcher):
    def __init__(self, name, workers):
        super().__init__(name)
        self.workers = workers

    def match(self, class_type, method_name):
        if class_type.tag != "shapes::Base":
            return None
        return self.workers.get(method_name)


class Disabled(XMethodMatcher):
    def __init__(self):
        super().__init__("disabled")
        self.enabled = False

    def match(self, class_type, method_name):
        print("never asked")
        return None


register_xmethod_matcher(None, Disabled())
register_xmethod_matcher(None, BaseMatcher("base", {
    "get": GetWorker(), "scale": ScaleWorker(), "nothing": Nothing(), "fails": Raising()}))


def show(command):
    try:
        zek.execute(command)
    except zek.error as e:
        print("zek.error:", e)


show("print g_base.get()")
show("print g_square.get()")
show("print (&g_square)->get()")
print(calls)
show("print g_base.scale(7)")
show("print g_base.nothing()")
show("ptype g_base.get()")
show("print g_base.fails()")
show("print g_base.missing()")
class FileGet(GetWorker):
    def __call__(self, obj):
        return -1


register_xmethod_matcher(zek.objfiles()[0], BaseMatcher("file", {"get": FileGet()}))
show("print g_base.get()")
try:
    register_xmethod_matcher(None, BaseMatcher("base", {}))
except RuntimeError as e:
    print("RuntimeError:", e)
print("end of xmethods")
