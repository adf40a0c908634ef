# Full recording asked of an architecture without a recording hook.
import zek

print(zek.current_recording())
try:
    zek.start_recording("full")
except zek.error as e:
    print("refused:", e)
print(zek.current_recording())
