# A breakpoint whose stop method says no: the program runs to its end and
# prints all its lines, while the method saw every call.
import zek

seen = []


class Counting(zek.Breakpoint):
    def stop(self):
        seen.append(int(zek.selected_frame().read_var("i")))
        return False


bp = Counting("show")
print("breakpoint:", bp.number, bp.location, bp in zek.breakpoints(), bp.pending)
zek.events.exited.connect(lambda e: print("exited:", e.exit_code, "seen", seen, bp.hit_count))
zek.execute("continue")
