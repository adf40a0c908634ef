# A trace with a decode gap at instruction 4: the lazy list keeps its
# numbers, the gap's position is no instruction, and the segments link
# the two stretches of the one function around it.
import zek

r = zek.current_recording()
h = r.instruction_history
print(len(h), r.begin.number, r.end.number)
try:
    h[3].pc
except zek.error as x:
    print("gap:", x)
c = r.function_call_history
for f in c:
    print(f.number, f.level, f.up, f.prev and f.prev.number, f.next and f.next.number,
          [i.number for i in f.instructions])
print(c[1].instructions[0] == h[3], c[-1].next)
r.goto(h[4])
print(r.replay_position.number)
print("done")
