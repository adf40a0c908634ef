print("hi from py")
