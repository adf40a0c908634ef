print("before")
raise RuntimeError("in script")
