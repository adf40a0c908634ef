# A script that runs the program: to add's breakpoint, then a line on.
break add
continue
next
