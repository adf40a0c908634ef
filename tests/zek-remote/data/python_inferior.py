# The inferior and its one thread on the board; its memory read, written
# and searched; reads beyond RAM and past the address space refused; no
# recording on this architecture.
import zek

inf = zek.selected_inferior()
print("inferior:", inf is zek.selected_inferior(), inf.num, inf.pid > 0, inf.was_attached,
      inf.progspace == zek.current_progspace(), inf.architecture().name(), repr(inf)[:18],
      zek.inferiors() == (inf,))
threads = inf.threads()
t = threads[0]
print("threads:", len(threads), t.num, t.global_num, len(t.ptid), t.is_stopped(), t.is_running(),
      t.is_valid(), t.inferior is inf, zek.selected_thread() is t)
t.name = "worker"
print("name:", t.name)
t.name = None
try:
    t.handle()
except RuntimeError as e:
    print("RuntimeError:", e)
arr = int(zek.parse_and_eval("&arr").cast(zek.parse_and_eval("(long) 0").type))
mem = inf.read_memory(arr, 16)
print("read:", bytes(mem).hex(), len(inf.read_memory(arr, 0)), type(mem).__name__)
mem[3] = b"\x07"
print("copy only:", zek.parse_and_eval("arr[0]"))
inf.write_memory(arr + 4, b"\x00\x00\x00\x09")
inf.write_memory(arr + 8, b"\x00\x00\x00\x05\xff\xff", 4)
print("written:", zek.parse_and_eval("arr"))
try:
    inf.write_memory(arr, b"\x00", 8)
except ValueError as e:
    print("ValueError:", e)
print("search:", inf.search_memory(arr, 16, b"\x00\x00\x00\x05") == arr + 8,
      inf.search_memory(arr, 16, b"nothing"))
for args in ((arr, 0, b"x"), (2**64 - 1, 2, b"x")):
    try:
        inf.search_memory(*args)
    except ValueError as e:
        print("ValueError:", e)
for address, length in ((0x50000000, 4), (0x47fff000, 0x10000000), (arr, 2**40), (0xfffffff0, 0x20)):
    try:
        inf.read_memory(address, length)
    except zek.MemoryError as e:
        print("zek.MemoryError:", e)
    except ValueError as e:
        print("ValueError:", e)
print(str(zek.Membuf()).startswith("Memory buffer for address 0x"))
# SPARC has no process-record support.
for args in (("full",), ("nosuch",), ("full", "x")):
    try:
        zek.start_recording(*args)
    except zek.error as e:
        print("zek.error:", e)
print("recording:", zek.current_recording())
print("end of script")
