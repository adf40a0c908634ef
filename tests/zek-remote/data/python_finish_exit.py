# Finish breakpoints whose frames "return" popped, still there when the
# program ends: they are out of scope at the exit and deleted with the
# board gone, without an error.
import zek


class Finish(zek.FinishBreakpoint):
    def out_of_scope(self):
        print("out of scope:", self.number)


zek.breakpoints()[0].enabled = False
fin = Finish(zek.newest_frame())
# Not tied to the thread, whose end at the exit would hide it first.
fin.thread = None
# Tied to the thread: hidden when the thread ends, then deleted.
tied = Finish(zek.newest_frame())
zek.execute("return")
zek.execute("return")
zek.execute("continue")
print("after the exit:", fin.is_valid(), tied.is_valid(), [b.number for b in zek.breakpoints()])
print("end of script")
