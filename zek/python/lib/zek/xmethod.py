# Method workers for classes, in Python: matchers that give workers for a
# class's method, and their registration with an object file, the program
# space or everywhere.
import re

import zek


class XMethod:
    """One method a matcher offers, by name, with its own enabled flag."""

    def __init__(self, name):
        self.name = name
        self.enabled = True


class XMethodMatcher:
    """Asked with (class type, method name); answers a worker, a list of
    workers, or None."""

    def __init__(self, name):
        self.name = name
        self.enabled = True
        self.methods = None

    def match(self, class_type, method_name):
        raise NotImplementedError("XMethodMatcher match")


class XMethodWorker:
    """Called with the object and the arguments; gives the result."""

    def get_arg_types(self):
        raise NotImplementedError("XMethodWorker get_arg_types")

    def get_result_type(self, *args):
        return None

    def __call__(self, *args):
        raise NotImplementedError("XMethodWorker __call__")


class SimpleXMethodMatcher(XMethodMatcher):
    """A matcher of one method of the classes whose names match a regular
    expression, through a plain function."""

    class SimpleXMethodWorker(XMethodWorker):
        def __init__(self, method_function, arg_types):
            self._arg_types = arg_types
            self._method_function = method_function

        def get_arg_types(self):
            return self._arg_types

        def __call__(self, *args):
            return self._method_function(*args)

    def __init__(self, name, class_matcher, method_matcher, method_function, *arg_types):
        XMethodMatcher.__init__(self, name)
        self._method_function = method_function
        self._class_matcher = class_matcher
        self._method_matcher = method_matcher
        self._arg_types = arg_types

    def match(self, class_type, method_name):
        cm = re.match(self._class_matcher, str(class_type.unqualified().tag))
        mm = re.match(self._method_matcher, method_name)
        if cm and mm:
            return SimpleXMethodMatcher.SimpleXMethodWorker(self._method_function,
                                                            self._arg_types)
        return None


def register_xmethod_matcher(locus, matcher, replace=False):
    """Adds MATCHER first to the list of LOCUS (an object file, a program
    space, or None for everywhere); one of the same name is an error unless
    REPLACE."""
    if locus is None:
        locus = zek
    for i, existing in enumerate(locus.xmethods):
        if existing.name == matcher.name:
            if not replace:
                raise RuntimeError("Xmethod matcher already registered with %s: %s"
                                   % ("global" if locus is zek else locus.filename,
                                      matcher.name))
            del locus.xmethods[i]
            break
    locus.xmethods.insert(0, matcher)
