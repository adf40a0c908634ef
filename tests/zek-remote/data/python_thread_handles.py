# Thread-library handles from the stub's thread list: each thread's bytes,
# the thread found again from them in every form a handle may take, and
# the handles that find none or are refused.
import zek

inf = zek.selected_inferior()
threads = sorted(inf.threads(), key=lambda t: t.num)
print([(t.num, t.handle().hex()) for t in threads])
for t in threads:
    h = t.handle()
    print(t.num, [inf.thread_from_handle(f) is t for f in (h, bytearray(h), memoryview(h))],
          inf.thread_from_thread_handle(handle=h) is t)
v = zek.parse_and_eval("(unsigned int) 0x01020304")
print("value:", inf.thread_from_handle(v).num)
print("none:", inf.thread_from_handle(b"\xff\xff\xff\xff"))
for bad in (5, "0a0b0c0d", b"\x0a\x0b"):
    try:
        print(inf.thread_from_handle(bad))
    except (TypeError, zek.error) as e:
        print(type(e).__name__, e)
