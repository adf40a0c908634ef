# Masks the host addresses that symbol-table dumps print.  Long ones by
# their length (an instrumented build's heap lies above 4 GiB); the rest by
# where they stand, since an optimised build's heap is as short as a
# target address.
s/0x[1-9a-f][0-9a-f]\{8,\}/HOST/g
s/by function at 0x[0-9a-f]*/by function at HOST/
s/\((struct [a-z_]* \*\{1,2\}) \)0x[0-9a-f]*/\1HOST/g
s/(object 0x[0-9a-f]*)/(object HOST)/g
s/(at 0x[0-9a-f]* by function/(at HOST by function/g
s/\(object at \|block object \|under \)0x[0-9a-f]*/\1HOST/g
s/^\( *Read from object file .* (\)0x[0-9a-f]*)$/\1HOST)/
# An address map's entry: a target address, then the record it leads to.
s/^\( *0x[0-9a-f]* \)0x[0-9a-f]*$/\1HOST/
# A numbered list's entry: its index, the record, and maybe a name.
s/^\( *[0-9][0-9]* \)0x[0-9a-f]*\( \|$\)/\1HOST\2/
