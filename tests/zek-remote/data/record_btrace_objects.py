# The branch-trace objects over the stub's trace of seven instructions:
# bounds, the lazy instruction list with its slices and membership, the
# element comparisons, one segment, and going back and to the end.
import zek
r = zek.current_recording()
print(r.method, r.format)
b, e = r.begin, r.end
print(b.number, e.number, type(b).__name__)
h = r.instruction_history
print(len(h), len(h) == e.number - b.number)
print([hex(i.pc) for i in h])
print([i.number for i in h[::2]], h[-1].number)
print(e in h, h.count(e))
try:
    h.index(e)
except ValueError as x:
    print("index:", x)
try:
    h["x"]
except TypeError as x:
    print(x)
try:
    h[100]
except IndexError as x:
    print(x)
print(h[0] == b, hash(h[0]) == hash(b), h[0] != b, h.index(h[3]))
c = r.function_call_history
print(len(c), [(f.number, f.level, f.symbol, f.up, len(f.instructions)) for f in c])
print(c[0].instructions == c[0].instructions, h[1:3] == h[1:3], h[::2] == h, len(h[::-1]), h[::-1][0].number)
print(r.end.pc == r.instruction_history[-1].pc + 4)
print(h[0].size, h[0].is_speculative, h[0].decoded, bytes(h[0].data), h[0].sal.pc)
try:
    print(h[0] < h[1])
except TypeError as x:
    print("lt:", x)
print(c[0] == h[0])
print(r.replay_position)
try:
    r.goto(c[0])
except TypeError as x:
    print(x)
r.goto(h[1])
print(r.replay_position.number)
r.goto(r.end)
print(r.replay_position)
print("done")
