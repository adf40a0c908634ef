# User commands whose bodies run the program.
define u1
  next
end
define u2
  stepi
end
define u3
  continue
end
