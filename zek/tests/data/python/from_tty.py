# zek.execute's from_tty reaches the command it runs, the lines of a
# user-defined command and the queries they ask, which answer themselves
# where all can see (the input is no terminal then).  Each case names its
# command and arguments, then shows the output and the breakpoints left.
class Said(zek.Command):
    """Says whether it ran as if typed."""
    def __init__(self):
        super().__init__("said", zek.COMMAND_USER)

    def invoke(self, arg, from_tty):
        print("said", arg, from_tty)


Said()
zek.execute("define said-user\nsaid user\nend")
zek.execute("define delete-user\ndelete\nend")

CASES = [
    ("said plain", {}),
    ("said typed", {"from_tty": True}),
    ("said captured", {"from_tty": True, "to_string": True}),
    ("said-user", {}),
    ("said-user", {"from_tty": True}),
    ("delete", {}),
    ("delete", {"from_tty": True}),
    ("delete", {"from_tty": True, "to_string": True}),
    ("delete-user", {}),
    ("delete-user", {"from_tty": True}),
    ("symbol-file", {"from_tty": True}),
]
for command, options in CASES:
    zek.execute("break add", to_string=True)
    print("-- %s %s" % (command, " ".join(sorted(options))))
    out = zek.execute(command, **options)
    if out is not None:
        print("captured: %r" % out)
    print("breakpoints: %d" % len(zek.breakpoints()))
print("end of from_tty")
