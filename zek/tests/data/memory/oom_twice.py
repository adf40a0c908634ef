# Two failed allocations in one command: each is a quit the script catches.
import _zek as zek

for i in range(2):
    try:
        zek.parse_and_eval("*(char (*)[0x50000000]) 0").fetch_lazy()
    except KeyboardInterrupt as e:
        print(i, e)
