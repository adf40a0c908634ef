# A Python unwinder that claims add's frame: the caller's out registers are
# add's in registers, the caller's locals and ins come from the window
# save area at add's frame pointer, and its pc is add's return address.
# bt reads the same through it; a pending frame kept past its call is
# stale; wrong registers and sizes are refused; the debug setting writes
# its lines.
import re

import zek
from zek.unwinder import Unwinder, register_unwinder

add = zek.lookup_global_symbol("add")
add_start = add.value().address
uint = zek.parse_and_eval("(unsigned int) 0").type
claimed = []
outs = ["o0", "o1", "o2", "o3", "o4", "o5", "sp", "o7"]
ins = ["i0", "i1", "i2", "i3", "i4", "i5", "fp", "i7"]
kept = []
refusals = []


class FrameId:
    def __init__(self, sp, pc):
        self.sp = sp
        self.pc = pc


def word(address):
    return zek.parse_and_eval("*(unsigned int *) %d" % address)


def refused(call):
    try:
        call()
    except (ValueError, TypeError) as e:
        refusals.append(str(e))


class AddUnwinder(Unwinder):
    def __init__(self):
        super().__init__("add-unwinder")

    def __call__(self, pending):
        pc = pending.read_register("pc")
        block = zek.block_for_pc(int(pc))
        while block is not None and block.function is None:
            block = block.superblock
        if block is None or block.function.name != "add":
            return None
        kept.append(pending)
        fp = pending.read_register("fp")
        info = pending.create_unwind_info(FrameId(fp, add_start))
        if not refusals:
            refused(lambda: pending.create_unwind_info(FrameId(int(fp), add_start)))
            refused(lambda: info.add_saved_register("nosuch", fp))
            refused(lambda: info.add_saved_register("pc", 5))
            refused(lambda: info.add_saved_register("pc", zek.Value(5).cast(
                zek.parse_and_eval("(long long) 0").type)))
        for k in range(1, 8):
            info.add_saved_register("g%d" % k, pending.read_register("g%d" % k))
        for k in range(8):
            info.add_saved_register(outs[k], pending.read_register(ins[k]))
            info.add_saved_register("l%d" % k, word(int(fp) + 4 * k))
            info.add_saved_register(ins[k], word(int(fp) + 32 + 4 * k))
        ret = int(pending.read_register("i7"))
        info.add_saved_register("pc", zek.Value(ret + 8).cast(uint))
        info.add_saved_register("npc", zek.Value(ret + 12).cast(uint))
        claimed.append(str(pending).startswith("SP=0x"))
        return info


zek.execute("bt")
print("-- through the unwinder")
register_unwinder(None, AddUnwinder())
zek.execute("bt")
print("claimed", claimed[:1], len(kept) > 0)
print("refused", refusals)
try:
    kept[0].read_register("pc")
except ValueError as e:
    print("ValueError:", e)
print(kept[0])
caller = zek.newest_frame().older()
print(caller.read_var("v"), caller.name(), caller.read_register("y").is_optimized_out,
      caller.read_register("sp").is_optimized_out)

# The unwinder's debug lines, written to a log file at levels 1 and 3 while
# the frames are built again; addresses and register numbers vary.
def debug_lines(level):
    zek.execute("set debug py-unwind %d" % level)
    zek.execute("set logging on")
    zek.invalidate_cached_frames()
    zek.newest_frame().older().read_register("sp")
    zek.execute("set logging off")
    zek.execute("set debug py-unwind 0")
    with open("unwind-debug.log") as f:
        text = f.read()
    text = re.sub(r"0x[0-9a-f]+", "ADDR", re.sub(r"reg=[0-9]+", "reg=N", text))
    return sorted(set(text.replace("enter", "enter\n").splitlines()))


zek.execute("set logging file unwind-debug.log")
zek.execute("set logging overwrite on")
zek.execute("set logging debugredirect on")
print("debug 1:", debug_lines(1))
print("debug 3:", debug_lines(3))
zek.execute("show debug py-unwind")
print("end of script")
