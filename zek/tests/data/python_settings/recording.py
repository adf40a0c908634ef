# The recording functions with no process: nothing is recorded, and each
# refusal is the record commands' own message.
import zek

print(zek.current_recording())
for args in [(), ("nosuch",), ("full", "x"), ("btrace", "nosuch"), ("full",)]:
    try:
        zek.start_recording(*args)
    except zek.error as e:
        print(args, e)
try:
    zek.stop_recording()
except zek.error as e:
    print("stop:", e)
print(zek.current_recording())
print("done")
