# A command that says whether it ran as if typed, and a user-defined
# command whose body runs it: for the tests of from_tty.
class Said(zek.Command):
    """Says whether it ran as if typed."""
    def __init__(self):
        super().__init__("said", zek.COMMAND_USER)

    def invoke(self, arg, from_tty):
        print("said", arg, from_tty)


Said()
zek.execute("define said-user\nsaid user\nend")
