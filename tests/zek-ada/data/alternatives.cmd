print pck.a := (2 | 4 => 1, others => 9)
