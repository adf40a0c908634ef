	.text
	.file	"record_members.c"
	.file	1 "./record_members.c"
	.globl	call_it                         ! -- Begin function call_it
	.p2align	2
	.type	call_it,@function
call_it:                                ! @call_it
.Lfunc_begin0:
	.loc	1 28 0                          ! record_members.c:28:0
	.cfi_sections .debug_frame
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: call_it:r <- $i0
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 29 20 prologue_end            ! record_members.c:29:20
	ld [%i0], %i1
.Ltmp1:
	!DEBUG_VALUE: call_it:t <- [DW_OP_LLVM_fragment 32 32] 3
	!DEBUG_VALUE: call_it:v <- [DW_OP_LLVM_fragment 128 64] -77777777777
	!DEBUG_VALUE: call_it:v <- [DW_OP_LLVM_fragment 64 64] 2.500000e+00
	!DEBUG_VALUE: call_it:t <- [DW_OP_LLVM_fragment 0 32] $i1
	!DEBUG_VALUE: call_it:v <- [DW_OP_LLVM_fragment 0 32] $i1
	.loc	1 0 20 is_stmt 0                ! record_members.c:0:20
	sethi 3736914, %i2
	or %i2, 911, %o4
	sethi 1048832, %o1
	mov	%g0, %o2
	mov	-19, %o3
	.loc	1 31 10 is_stmt 1               ! record_members.c:31:10
	mov	%i1, %o0
	call by_value
	mov	%i0, %o5
.Ltmp2:
	.loc	1 31 38 is_stmt 0               ! record_members.c:31:38
	ld [%i0], %o2
	.loc	1 31 10                         ! record_members.c:31:10
	std %f0, [%fp+-16]                      ! 8-byte Folded Spill
	mov	3, %o1
	.loc	1 31 27                         ! record_members.c:31:27
	call by_pair
	mov	%i1, %o0
.Ltmp3:
	st %o0, [%fp+-4]
	ld [%fp+-4], %f0
	fitod %f0, %f0
	.loc	1 31 25                         ! record_members.c:31:25
	ldd [%fp+-16], %f2                      ! 8-byte Folded Reload
	faddd %f2, %f0, %f0
	.loc	1 31 3                          ! record_members.c:31:3
	ret
	restore
.Ltmp4:
.Lfunc_end0:
	.size	call_it, .Lfunc_end0-call_it
	.cfi_endproc
                                        ! -- End function
	.p2align	2                               ! -- Begin function by_value
	.type	by_value,@function
by_value:                               ! @by_value
.Lfunc_begin1:
	.loc	1 15 0 is_stmt 1                ! record_members.c:15:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: by_value:v <- [DW_OP_LLVM_fragment 0 32] $i0
	!DEBUG_VALUE: by_value:ref <- $i5
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i2, %g3
.Ltmp5:
	!DEBUG_VALUE: by_value:v <- [DW_OP_LLVM_fragment 64 32] $g3
	mov	%i1, %g2
.Ltmp6:
	!DEBUG_VALUE: by_value:v <- [DW_OP_LLVM_fragment 96 32] $g2
	std %g2, [%fp+-8]
.Ltmp7:
	.loc	1 16 8 prologue_end             ! record_members.c:16:8
	ld [%i5], %i1
	ldd [%fp+-8], %f0
	std %f0, [%fp+-16]                      ! 8-byte Folded Spill
.Ltmp8:
	!DEBUG_VALUE: by_value:v <- [DW_OP_LLVM_fragment 160 32] $i3
	!DEBUG_VALUE: by_value:v <- [DW_OP_LLVM_fragment 128 32] $i4
	!DEBUG_VALUE: by_value:v <- [DW_OP_LLVM_fragment 0 32] $i0
	add %i1, %i0, %i0
.Ltmp9:
	.loc	1 17 3                          ! record_members.c:17:3
	call ck
	st %i0, [%i5]
.Ltmp10:
	.loc	1 18 6                          ! record_members.c:18:6
	sethi %hi(vd), %i0
	ldd [%fp+-16], %f0                      ! 8-byte Folded Reload
	std %f0, [%i0+%lo(vd)]
	.loc	1 19 16                         ! record_members.c:19:16
	mov	%i3, %o0
	call __floatdidf
	mov	%i4, %o1
.Ltmp11:
	.loc	1 19 14 is_stmt 0               ! record_members.c:19:14
	ldd [%fp+-16], %f2                      ! 8-byte Folded Reload
	faddd %f0, %f2, %f0
	.loc	1 19 3                          ! record_members.c:19:3
	ret
	restore
.Ltmp12:
.Lfunc_end1:
	.size	by_value, .Lfunc_end1-by_value
	.cfi_endproc
                                        ! -- End function
	.p2align	2                               ! -- Begin function by_pair
	.type	by_pair,@function
by_pair:                                ! @by_pair
.Lfunc_begin2:
	.loc	1 22 0 is_stmt 1                ! record_members.c:22:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: by_pair:t <- [DW_OP_LLVM_fragment 0 32] $i0
	!DEBUG_VALUE: by_pair:t <- [DW_OP_LLVM_fragment 32 32] $i1
	!DEBUG_VALUE: by_pair:k <- $i2
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp13:
	.loc	1 23 3 prologue_end             ! record_members.c:23:3
	call ck
	nop
.Ltmp14:
	.loc	1 24 6                          ! record_members.c:24:6
	sethi %hi(vi), %i3
	.loc	1 25 14                         ! record_members.c:25:14
	add %i2, %i1, %i1
.Ltmp15:
	.loc	1 24 6                          ! record_members.c:24:6
	st %i0, [%i3+%lo(vi)]
	.loc	1 25 3                          ! record_members.c:25:3
	ret
	restore %g0, %i1, %o0
.Ltmp16:
.Lfunc_end2:
	.size	by_pair, .Lfunc_end2-by_pair
	.cfi_endproc
                                        ! -- End function
	.type	vd,@object                      ! @vd
	.section	.bss,#alloc,#write
	.globl	vd
	.p2align	3
vd:
	.word	0                               ! double 0
	.word	0
	.size	vd, 8

	.type	vi,@object                      ! @vi
	.globl	vi
	.p2align	2
vi:
	.word	0                               ! 0x0
	.size	vi, 4

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	51                              ! DW_OP_lit3
	.byte	159                             ! DW_OP_stack_value
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	32                              ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	16                              ! DW_OP_constu
	.byte	128                             ! 4612811918334230528
	.byte	128                             ! 
	.byte	128                             ! 
	.byte	128                             ! 
	.byte	128                             ! 
	.byte	128                             ! 
	.byte	128                             ! 
	.byte	130                             ! 
	.byte	64                              ! 
	.byte	159                             ! DW_OP_stack_value
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.byte	16                              ! DW_OP_constu
	.byte	143                             ! 18446743995931773839
	.byte	151                             ! 
	.byte	213                             ! 
	.byte	160                             ! 
	.byte	222                             ! 
	.byte	253                             ! 
	.byte	255                             ! 
	.byte	255                             ! 
	.byte	255                             ! 
	.byte	1                               ! 
	.byte	159                             ! DW_OP_stack_value
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp9-.Lfunc_begin0
	.half	14                              ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	11                              ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	12                              ! 12
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	16                              ! 16
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
	.section	.debug_abbrev
	.byte	1                               ! Abbreviation Code
	.byte	17                              ! DW_TAG_compile_unit
	.byte	1                               ! DW_CHILDREN_yes
	.byte	37                              ! DW_AT_producer
	.byte	14                              ! DW_FORM_strp
	.byte	19                              ! DW_AT_language
	.byte	5                               ! DW_FORM_data2
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	16                              ! DW_AT_stmt_list
	.byte	23                              ! DW_FORM_sec_offset
	.byte	27                              ! DW_AT_comp_dir
	.byte	14                              ! DW_FORM_strp
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	2                               ! Abbreviation Code
	.byte	52                              ! DW_TAG_variable
	.byte	0                               ! DW_CHILDREN_no
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	63                              ! DW_AT_external
	.byte	25                              ! DW_FORM_flag_present
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	2                               ! DW_AT_location
	.byte	24                              ! DW_FORM_exprloc
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	3                               ! Abbreviation Code
	.byte	53                              ! DW_TAG_volatile_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	4                               ! Abbreviation Code
	.byte	36                              ! DW_TAG_base_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	62                              ! DW_AT_encoding
	.byte	11                              ! DW_FORM_data1
	.byte	11                              ! DW_AT_byte_size
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	5                               ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	1                               ! DW_CHILDREN_yes
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
	.byte	64                              ! DW_AT_frame_base
	.byte	24                              ! DW_FORM_exprloc
	.ascii	"\227B"                         ! DW_AT_GNU_all_call_sites
	.byte	25                              ! DW_FORM_flag_present
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	39                              ! DW_AT_prototyped
	.byte	25                              ! DW_FORM_flag_present
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	63                              ! DW_AT_external
	.byte	25                              ! DW_FORM_flag_present
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	6                               ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	24                              ! DW_FORM_exprloc
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	7                               ! Abbreviation Code
	.byte	52                              ! DW_TAG_variable
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	23                              ! DW_FORM_sec_offset
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	8                               ! Abbreviation Code
	.ascii	"\211\202\001"                  ! DW_TAG_GNU_call_site
	.byte	0                               ! DW_CHILDREN_no
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	9                               ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	1                               ! DW_CHILDREN_yes
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
	.byte	64                              ! DW_AT_frame_base
	.byte	24                              ! DW_FORM_exprloc
	.ascii	"\227B"                         ! DW_AT_GNU_all_call_sites
	.byte	25                              ! DW_FORM_flag_present
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	39                              ! DW_AT_prototyped
	.byte	25                              ! DW_FORM_flag_present
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	10                              ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	23                              ! DW_FORM_sec_offset
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	11                              ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	0                               ! DW_CHILDREN_no
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	39                              ! DW_AT_prototyped
	.byte	25                              ! DW_FORM_flag_present
	.byte	60                              ! DW_AT_declaration
	.byte	25                              ! DW_FORM_flag_present
	.byte	63                              ! DW_AT_external
	.byte	25                              ! DW_FORM_flag_present
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	12                              ! Abbreviation Code
	.byte	15                              ! DW_TAG_pointer_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	13                              ! Abbreviation Code
	.byte	19                              ! DW_TAG_structure_type
	.byte	1                               ! DW_CHILDREN_yes
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	11                              ! DW_AT_byte_size
	.byte	11                              ! DW_FORM_data1
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	14                              ! Abbreviation Code
	.byte	13                              ! DW_TAG_member
	.byte	0                               ! DW_CHILDREN_no
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	56                              ! DW_AT_data_member_location
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	0                               ! EOM(3)
	.section	.debug_info
.Lcu_begin0:
	.word	.Ldebug_info_end0-.Ldebug_info_start0 ! Length of Unit
.Ldebug_info_start0:
	.half	4                               ! DWARF version number
	.word	.debug_abbrev                   ! Offset Into Abbrev. Section
	.byte	4                               ! Address Size (in bytes)
	.byte	1                               ! Abbrev [1] 0xb:0x180 DW_TAG_compile_unit
	.word	.Linfo_string0                  ! DW_AT_producer
	.half	12                              ! DW_AT_language
	.word	.Linfo_string1                  ! DW_AT_name
	.word	.Lline_table_start0             ! DW_AT_stmt_list
	.word	.Linfo_string2                  ! DW_AT_comp_dir
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end2-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	2                               ! Abbrev [2] 0x26:0x11 DW_TAG_variable
	.word	.Linfo_string3                  ! DW_AT_name
	.word	55                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	12                              ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	vd
	.byte	3                               ! Abbrev [3] 0x37:0x5 DW_TAG_volatile_type
	.word	60                              ! DW_AT_type
	.byte	4                               ! Abbrev [4] 0x3c:0x7 DW_TAG_base_type
	.word	.Linfo_string4                  ! DW_AT_name
	.byte	4                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	2                               ! Abbrev [2] 0x43:0x11 DW_TAG_variable
	.word	.Linfo_string5                  ! DW_AT_name
	.word	84                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	vi
	.byte	3                               ! Abbrev [3] 0x54:0x5 DW_TAG_volatile_type
	.word	89                              ! DW_AT_type
	.byte	4                               ! Abbrev [4] 0x59:0x7 DW_TAG_base_type
	.word	.Linfo_string6                  ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	4                               ! DW_AT_byte_size
	.byte	5                               ! Abbrev [5] 0x60:0x53 DW_TAG_subprogram
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end0-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string8                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	27                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	6                               ! Abbrev [6] 0x75:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	104
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	27                              ! DW_AT_decl_line
	.word	304                             ! DW_AT_type
	.byte	7                               ! Abbrev [7] 0x82:0xf DW_TAG_variable
	.word	.Ldebug_loc0                    ! DW_AT_location
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	309                             ! DW_AT_type
	.byte	7                               ! Abbrev [7] 0x91:0xf DW_TAG_variable
	.word	.Ldebug_loc1                    ! DW_AT_location
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	29                              ! DW_AT_decl_line
	.word	342                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0xa0:0x9 DW_TAG_GNU_call_site
	.word	179                             ! DW_AT_abstract_origin
	.word	.Ltmp2                          ! DW_AT_low_pc
	.byte	8                               ! Abbrev [8] 0xa9:0x9 DW_TAG_GNU_call_site
	.word	238                             ! DW_AT_abstract_origin
	.word	.Ltmp3                          ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	9                               ! Abbrev [9] 0xb3:0x3b DW_TAG_subprogram
	.word	.Lfunc_begin1                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin1       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string9                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0xc8:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc2                    ! DW_AT_location
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	342                             ! DW_AT_type
	.byte	6                               ! Abbrev [6] 0xd7:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	109
	.word	.Linfo_string22                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	304                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0xe4:0x9 DW_TAG_GNU_call_site
	.word	297                             ! DW_AT_abstract_origin
	.word	.Ltmp10                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	9                               ! Abbrev [9] 0xee:0x3b DW_TAG_subprogram
	.word	.Lfunc_begin2                   ! DW_AT_low_pc
	.word	.Lfunc_end2-.Lfunc_begin2       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	21                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	89                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x103:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc3                    ! DW_AT_location
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	21                              ! DW_AT_decl_line
	.word	309                             ! DW_AT_type
	.byte	6                               ! Abbrev [6] 0x112:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	106
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	21                              ! DW_AT_decl_line
	.word	89                              ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x11f:0x9 DW_TAG_GNU_call_site
	.word	297                             ! DW_AT_abstract_origin
	.word	.Ltmp14                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	11                              ! Abbrev [11] 0x129:0x7 DW_TAG_subprogram
	.word	.Linfo_string7                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	9                               ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_declaration
                                        ! DW_AT_external
	.byte	12                              ! Abbrev [12] 0x130:0x5 DW_TAG_pointer_type
	.word	89                              ! DW_AT_type
	.byte	13                              ! Abbrev [13] 0x135:0x21 DW_TAG_structure_type
	.word	.Linfo_string15                 ! DW_AT_name
	.byte	8                               ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	11                              ! DW_AT_decl_line
	.byte	14                              ! Abbrev [14] 0x13d:0xc DW_TAG_member
	.word	.Linfo_string13                 ! DW_AT_name
	.word	89                              ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	11                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	14                              ! Abbrev [14] 0x149:0xc DW_TAG_member
	.word	.Linfo_string14                 ! DW_AT_name
	.word	89                              ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	11                              ! DW_AT_decl_line
	.byte	4                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	13                              ! Abbrev [13] 0x156:0x2d DW_TAG_structure_type
	.word	.Linfo_string21                 ! DW_AT_name
	.byte	24                              ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	10                              ! DW_AT_decl_line
	.byte	14                              ! Abbrev [14] 0x15e:0xc DW_TAG_member
	.word	.Linfo_string17                 ! DW_AT_name
	.word	89                              ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	10                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	14                              ! Abbrev [14] 0x16a:0xc DW_TAG_member
	.word	.Linfo_string18                 ! DW_AT_name
	.word	60                              ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	10                              ! DW_AT_decl_line
	.byte	8                               ! DW_AT_data_member_location
	.byte	14                              ! Abbrev [14] 0x176:0xc DW_TAG_member
	.word	.Linfo_string19                 ! DW_AT_name
	.word	387                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	10                              ! DW_AT_decl_line
	.byte	16                              ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	4                               ! Abbrev [4] 0x183:0x7 DW_TAG_base_type
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	0                               ! End Of Children Mark
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"   ! string offset=0
.Linfo_string1:
	.asciz	"record_members.c"              ! string offset=28
.Linfo_string2:
	.asciz	"."                             ! string offset=45
.Linfo_string3:
	.asciz	"vd"                            ! string offset=47
.Linfo_string4:
	.asciz	"double"                        ! string offset=50
.Linfo_string5:
	.asciz	"vi"                            ! string offset=57
.Linfo_string6:
	.asciz	"int"                           ! string offset=60
.Linfo_string7:
	.asciz	"ck"                            ! string offset=64
.Linfo_string8:
	.asciz	"call_it"                       ! string offset=67
.Linfo_string9:
	.asciz	"by_value"                      ! string offset=75
.Linfo_string10:
	.asciz	"by_pair"                       ! string offset=84
.Linfo_string11:
	.asciz	"r"                             ! string offset=92
.Linfo_string12:
	.asciz	"t"                             ! string offset=94
.Linfo_string13:
	.asciz	"a"                             ! string offset=96
.Linfo_string14:
	.asciz	"b"                             ! string offset=98
.Linfo_string15:
	.asciz	"two"                           ! string offset=100
.Linfo_string16:
	.asciz	"v"                             ! string offset=104
.Linfo_string17:
	.asciz	"x"                             ! string offset=106
.Linfo_string18:
	.asciz	"w"                             ! string offset=108
.Linfo_string19:
	.asciz	"id"                            ! string offset=110
.Linfo_string20:
	.asciz	"long long"                     ! string offset=113
.Linfo_string21:
	.asciz	"vec"                           ! string offset=123
.Linfo_string22:
	.asciz	"ref"                           ! string offset=127
.Linfo_string23:
	.asciz	"k"                             ! string offset=131
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
