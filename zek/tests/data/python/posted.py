def bad():
    raise RuntimeError("boom")
zek.post_event(lambda: print("first"))
zek.post_event(bad)
zek.post_event(lambda: print("third"))
print("posted")
