# A breakpoint_deleted handler that calls a function of the program.
import zek


def on_deleted(bp):
    zek.execute("print add(1, 2)")


zek.events.breakpoint_deleted.connect(on_deleted)
