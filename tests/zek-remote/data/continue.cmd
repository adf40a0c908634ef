# A script that only continues the program.
continue
