# A companion script that asks to replace the object file being read.
try:
    zek.execute("file")
    print("companion ran file")
except zek.error as e:
    print("companion:", e)
