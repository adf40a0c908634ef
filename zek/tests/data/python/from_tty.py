# zek.execute's from_tty reaches the command it runs and the queries it
# asks, which answer themselves where all can see (the input is no terminal
# then).  The lines of a user-defined command, of a hook and of a sourced
# script run as not typed, however they were started.  Each case names its
# command and arguments, then shows the output and the breakpoints left.
# Runs after said.py.
import os
import tempfile

zek.execute("define delete-user\ndelete\nend")
zek.execute("define hook-echo\nsaid hook\nend")
zek.execute("define hookpost-echo\nsaid hookpost\nend")

with tempfile.TemporaryDirectory() as tmp:
    script = os.path.join(tmp, "body.zek")
    with open(script, "w") as f:
        f.write("said sourced\nsaid-user\n")
    CASES = [
        ("said plain", {}),
        ("said typed", {"from_tty": True}),
        ("said captured", {"from_tty": True, "to_string": True}),
        ("said-user", {}),
        ("said-user", {"from_tty": True}),
        ("said-user", {"from_tty": True, "to_string": True}),
        ("delete", {}),
        ("delete", {"from_tty": True}),
        ("delete", {"from_tty": True, "to_string": True}),
        ("delete-user", {}),
        ("delete-user", {"from_tty": True}),
        ("echo", {"from_tty": True}),
        ("source " + script, {"from_tty": True}),
        ("symbol-file", {"from_tty": True}),
    ]
    for command, options in CASES:
        zek.execute("break add", to_string=True)
        print("-- %s %s" % (command.replace(tmp, "TMP"), " ".join(sorted(options))))
        out = zek.execute(command, **options)
        if out is not None:
            print("captured: %r" % out)
        print("breakpoints: %d" % len(zek.breakpoints()))
print("end of from_tty")
