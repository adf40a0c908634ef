in header NAME
