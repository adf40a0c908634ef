# Posted events run at the next safe point and never take the place of a
# stop: one posted at script level before a continuation runs at the stop
# (the continuation still reports it), one posted from a breakpoint's stop
# method runs at the next stop; a posted event that resumes is refused.
import zek


class Posting(zek.Breakpoint):
    def stop(self):
        zek.post_event(lambda: print("posted from stop ran, pc in add:",
                                     zek.selected_frame().name() == "add"))
        return True


def resumes():
    try:
        zek.execute("continue")
        print("posted event resumed")
    except zek.error as e:
        print("posted event refused:", e)


zek.post_event(lambda: print("posted at script level ran"))
zek.post_event(resumes)
Posting("add")
zek.execute("continue")
print("continue reported the stop in", zek.selected_frame().name())
zek.execute("next")
zek.execute("kill")
