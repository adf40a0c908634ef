print("companion script ran")
