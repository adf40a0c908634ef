print("companion script ran", zek.current_objfile().filename.endswith("/prog"))
