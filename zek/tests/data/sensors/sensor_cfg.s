	.text
	.file	"sensor_cfg.c"
	.file	1 "/src/sensor_cfg.c"
	.type	sensors,@object
	.data
	.globl	sensors
	.p2align	2
sensors:
	.word	1
	.word	0x3f000000
	.word	0x00000000
	.word	sensors+16
	.word	2
	.word	0x3fa00000
	.word	0xc0600000
	.word	sensors+32
	.word	3
	.word	0x40000000
	.word	0x3f800000
	.word	0
	.size	sensors, 48

	.type	list,@object
	.globl	list
	.p2align	2
list:
	.word	sensors
	.size	list, 4

	.type	mode,@object
	.globl	mode
	.p2align	2
mode:
	.word	3
	.size	mode, 4

	.type	lvl,@object
	.globl	lvl
	.p2align	2
lvl:
	.word	2
	.size	lvl, 4

	.type	ratio,@object
	.globl	ratio
	.p2align	2
ratio:
	.word	0x3dcccccd
	.size	ratio, 4

	.type	third,@object
	.globl	third
	.p2align	2
third:
	.word	0x3eaaaaab
	.size	third, 4

	.type	sink,@object
	.section	.bss,#alloc,#write
	.globl	sink
	.p2align	2
sink:
	.word	0
	.size	sink, 4

	.section	.debug_abbrev
	.byte	1
	.byte	17
	.byte	1
	.byte	37
	.byte	14
	.byte	19
	.byte	5
	.byte	3
	.byte	14
	.byte	16
	.byte	23
	.byte	27
	.byte	14
	.byte	0
	.byte	0
	.byte	2
	.byte	52
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	2
	.byte	24
	.byte	0
	.byte	0
	.byte	3
	.byte	1
	.byte	1
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	4
	.byte	33
	.byte	0
	.byte	73
	.byte	19
	.byte	55
	.byte	11
	.byte	0
	.byte	0
	.byte	5
	.byte	19
	.byte	1
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	6
	.byte	13
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	56
	.byte	11
	.byte	0
	.byte	0
	.byte	7
	.byte	36
	.byte	0
	.byte	3
	.byte	14
	.byte	62
	.byte	11
	.byte	11
	.byte	11
	.byte	0
	.byte	0
	.byte	8
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	9
	.byte	36
	.byte	0
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	62
	.byte	11
	.byte	0
	.byte	0
	.byte	10
	.byte	4
	.byte	1
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	11
	.byte	11
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	11
	.byte	40
	.byte	0
	.byte	3
	.byte	14
	.byte	28
	.byte	15
	.byte	0
	.byte	0
	.byte	12
	.byte	53
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	0
	.section	.debug_info
.Lcu_begin0:
	.word	.Ldebug_info_end0-.Ldebug_info_start0
.Ldebug_info_start0:
	.half	4
	.word	.debug_abbrev
	.byte	4
	.byte	1
	.word	.Linfo_string0
	.half	12
	.word	.Linfo_string1
	.word	.Lline_table_start0
	.word	.Linfo_string2
	.byte	2
	.word	.Linfo_string3
	.word	47

	.byte	1
	.byte	16
	.byte	5
	.byte	3
	.word	sensors
	.byte	3
	.word	59
	.byte	4
	.word	156
	.byte	3
	.byte	0
	.byte	5
	.word	.Linfo_string12
	.byte	16
	.byte	1
	.byte	8
	.byte	6
	.word	.Linfo_string4
	.word	104
	.byte	1
	.byte	9
	.byte	0
	.byte	6
	.word	.Linfo_string6
	.word	111
	.byte	1
	.byte	10
	.byte	4
	.byte	6
	.word	.Linfo_string11
	.word	151
	.byte	1
	.byte	11
	.byte	12
	.byte	0
	.byte	7
	.word	.Linfo_string5
	.byte	5
	.byte	4
	.byte	5
	.word	.Linfo_string10
	.byte	8
	.byte	1
	.byte	4
	.byte	6
	.word	.Linfo_string7
	.word	144
	.byte	1
	.byte	5
	.byte	0
	.byte	6
	.word	.Linfo_string9
	.word	144
	.byte	1
	.byte	6
	.byte	4
	.byte	0
	.byte	7
	.word	.Linfo_string8
	.byte	4
	.byte	4
	.byte	8
	.word	59
	.byte	9
	.word	.Linfo_string13
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string14
	.word	151

	.byte	1
	.byte	21
	.byte	5
	.byte	3
	.word	list
	.byte	2
	.word	.Linfo_string15
	.word	197

	.byte	1
	.byte	22
	.byte	5
	.byte	3
	.word	mode
	.byte	10
	.word	228
	.word	.Linfo_string20
	.byte	4
	.byte	1
	.byte	13
	.byte	11
	.word	.Linfo_string17
	.byte	1
	.byte	11
	.word	.Linfo_string18
	.byte	2
	.byte	11
	.word	.Linfo_string19
	.byte	4
	.byte	0
	.byte	7
	.word	.Linfo_string16
	.byte	7
	.byte	4
	.byte	2
	.word	.Linfo_string21
	.word	252

	.byte	1
	.byte	23
	.byte	5
	.byte	3
	.word	lvl
	.byte	10
	.word	228
	.word	.Linfo_string25
	.byte	4
	.byte	1
	.byte	14
	.byte	11
	.word	.Linfo_string22
	.byte	1
	.byte	11
	.word	.Linfo_string23
	.byte	2
	.byte	11
	.word	.Linfo_string24
	.byte	3
	.byte	0
	.byte	2
	.word	.Linfo_string26
	.word	144

	.byte	1
	.byte	24
	.byte	5
	.byte	3
	.word	ratio
	.byte	2
	.word	.Linfo_string27
	.word	144

	.byte	1
	.byte	25
	.byte	5
	.byte	3
	.word	third
	.byte	2
	.word	.Linfo_string28
	.word	334

	.byte	1
	.byte	26
	.byte	5
	.byte	3
	.word	sink
	.byte	12
	.word	104
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"sensor_cfg.c"
.Linfo_string2:
	.asciz	"/src"
.Linfo_string3:
	.asciz	"sensors"
.Linfo_string4:
	.asciz	"id"
.Linfo_string5:
	.asciz	"int"
.Linfo_string6:
	.asciz	"cal"
.Linfo_string7:
	.asciz	"gain"
.Linfo_string8:
	.asciz	"float"
.Linfo_string9:
	.asciz	"offset"
.Linfo_string10:
	.asciz	"calib"
.Linfo_string11:
	.asciz	"next"
.Linfo_string12:
	.asciz	"sensor"
.Linfo_string13:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string14:
	.asciz	"list"
.Linfo_string15:
	.asciz	"mode"
.Linfo_string16:
	.asciz	"unsigned int"
.Linfo_string17:
	.asciz	"P_R"
.Linfo_string18:
	.asciz	"P_W"
.Linfo_string19:
	.asciz	"P_X"
.Linfo_string20:
	.asciz	"perm"
.Linfo_string21:
	.asciz	"lvl"
.Linfo_string22:
	.asciz	"LOW"
.Linfo_string23:
	.asciz	"MID"
.Linfo_string24:
	.asciz	"HIGH"
.Linfo_string25:
	.asciz	"level"
.Linfo_string26:
	.asciz	"ratio"
.Linfo_string27:
	.asciz	"third"
.Linfo_string28:
	.asciz	"sink"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
