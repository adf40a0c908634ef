print("section file script ran")
