# Commands and convenience functions written in Python.
class Greet(zek.Command):
    """Greet someone.
Usage: greet NAME"""
    def __init__(self):
        super().__init__("greet", zek.COMMAND_USER)
    def invoke(self, arg, from_tty):
        print("hello,", arg, "from_tty" if from_tty else "not from a terminal")
Greet()

class Fails(zek.Command):
    def __init__(self):
        super().__init__("fails", zek.COMMAND_USER)
    def invoke(self, arg, from_tty):
        raise zek.ZekError("the user's own error")
Fails()

class Breaks(zek.Command):
    def __init__(self):
        super().__init__("breaks", zek.COMMAND_USER)
    def invoke(self, arg, from_tty):
        raise ValueError("broken")
Breaks()

class Box(zek.Command):
    """A prefix of boxes."""
    def __init__(self):
        super().__init__("box", zek.COMMAND_DATA, prefix=True)
Box()

class BoxOpen(zek.Command):
    """Open the box."""
    def __init__(self):
        super().__init__("box  open", zek.COMMAND_DATA)
    def invoke(self, arg, from_tty):
        print("box opened with", repr(arg))
BoxOpen()

class NoInvoke(zek.Command):
    def __init__(self):
        super().__init__("noinvoke", zek.COMMAND_USER)
NoInvoke()

for args in [("   ", zek.COMMAND_USER), ("echo sub", zek.COMMAND_USER), ("nosuch sub", zek.COMMAND_USER),
             ("ok", 8), ("ok", 12), ("ok", zek.COMMAND_USER, 6)]:
    try:
        zek.Command(*args)
    except RuntimeError as e:
        print(args, e)
g = Greet.__new__(Greet)
try:
    zek.Command.__init__(g, "greet2", zek.COMMAND_USER)
    zek.Command.__init__(g, "greet3", zek.COMMAND_USER)
except RuntimeError as e:
    print(e)

class Plus(zek.Function):
    """Adds its arguments."""
    def __init__(self):
        super().__init__("plus")
    def invoke(self, *args):
        total = 0
        for a in args:
            total = total + a
        return total
Plus()

class Word(zek.Function):
    def __init__(self):
        super().__init__("word")
    def invoke(self):
        return "ab"
Word()

class Bad(zek.Function):
    def __init__(self):
        super().__init__("bad")
    def invoke(self):
        return {}
Bad()

class Silent(zek.Function):
    def __init__(self):
        super().__init__("silent")
Silent()
class Pick(zek.Command):
    def __init__(self, name, answer):
        super().__init__(name, zek.COMMAND_USER)
        self.answer = answer
    def invoke(self, arg, from_tty):
        pass
    def complete(self, text, word):
        return self.answer
Pick("pick-list", ["apple", 3, "apricot", "banana"])
Pick("pick-command", zek.COMPLETE_COMMAND)
Pick("pick-seven", 7)
print("end of commands")
