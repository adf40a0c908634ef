# DWARF package indexes written byte by byte.  .debug_cu_index, version 2:
# columns info, abbrev and line, 2 rows in 4 slots (slots 1 and 3).
# .debug_tu_index, version 1: one signature in 2 slots whose section list
# is 3 5.
	.section .debug_cu_index
	.4byte	2, 3, 2, 4
	.4byte	0, 0			! hash table
	.4byte	0x11112222, 0x33334444
	.4byte	0, 0
	.4byte	0, 0xaaaabbbb
	.4byte	0, 1, 0, 2		! rows
	.4byte	1, 3, 4			! info, abbrev, line
	.4byte	0, 0, 0			! offsets
	.4byte	0x30, 0x10, 0x20
	.4byte	0x30, 0x10, 0x20	! sizes
	.4byte	0x28, 0x0c, 0x18

	.section .debug_tu_index
	.4byte	1, 0, 1, 2
	.4byte	0, 0
	.4byte	1, 2
	.4byte	0, 0			! both slots list at pool position 0
	.4byte	3, 5, 0
