	.text
	.file	"wide.c"
	.file	1 "wide.c"
	.globl	keep                            ! -- Begin function keep
	.p2align	2
	.type	keep,@function
keep:                                   ! @keep
.Lfunc_begin0:
	.loc	1 37 0                          ! wide.c:37:0
	.cfi_sections .debug_frame
	.cfi_startproc
! %bb.0:
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
                                        ! kill: def $i1 killed $i1 killed $i0_i1 def $i0_i1
.Ltmp0:
	!DEBUG_VALUE: keep:v <- [DW_OP_LLVM_fragment 0 32] $i1
	.loc	1 37 58 prologue_end            ! wide.c:37:58
	sethi %hi(lsink), %i2
                                        ! kill: def $i0 killed $i0 killed $i0_i1 def $i0_i1
.Ltmp1:
	!DEBUG_VALUE: keep:v <- [DW_OP_LLVM_fragment 32 32] $i0
	std %i0, [%i2+%lo(lsink)]
	.loc	1 37 63 is_stmt 0               ! wide.c:37:63
	ret
	restore
.Ltmp2:
.Lfunc_end0:
	.size	keep, .Lfunc_end0-keep
	.cfi_endproc
                                        ! -- End function
	.globl	scale                           ! -- Begin function scale
	.p2align	2
	.type	scale,@function
scale:                                  ! @scale
.Lfunc_begin1:
	.loc	1 41 0 is_stmt 1                ! wide.c:41:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: scale:v <- [DW_OP_LLVM_fragment 0 32] $i3
	!DEBUG_VALUE: scale:v <- [DW_OP_LLVM_fragment 32 32] $i2
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp3:
	.loc	1 42 19 prologue_end            ! wide.c:42:19
	smul %i2, 3, %i2
.Ltmp4:
	umul %i3, 3, %i3
.Ltmp5:
	rd %y, %g2
.Ltmp6:
	!DEBUG_VALUE: scale:u <- [DW_OP_LLVM_fragment 32 32] $i4
	!DEBUG_VALUE: scale:u <- [DW_OP_LLVM_fragment 0 32] $i5
                                        ! kill: def $i1 killed $i1 killed $i0_i1 def $i0_i1
	!DEBUG_VALUE: scale:d <- [DW_OP_LLVM_fragment 0 32] $i1
	add %g2, %i2, %g2
	.loc	1 42 40 is_stmt 0               ! wide.c:42:40
	sll %i4, 28, %i2
	srl %i5, 4, %g3
	or %g3, %i2, %i2
	.loc	1 42 23                         ! wide.c:42:23
	addcc %i2, %i3, %i2
.Ltmp7:
	!DEBUG_VALUE: scale:w <- [DW_OP_LLVM_fragment 32 32] $i2
	.loc	1 42 40                         ! wide.c:42:40
	srl %i4, 4, %i3
	.loc	1 42 23                         ! wide.c:42:23
	addxcc %i3, %g2, %i3
.Ltmp8:
	!DEBUG_VALUE: scale:w <- [DW_OP_LLVM_fragment 0 32] $i3
                                        ! kill: def $i0 killed $i0 killed $i0_i1 def $i0_i1
	!DEBUG_VALUE: scale:d <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 43 3 is_stmt 1                ! wide.c:43:3
	mov	%i3, %o0
	call keep
	mov	%i2, %o1
.Ltmp9:
	.loc	1 44 19                         ! wide.c:44:19
	xor %i3, %i4, %i4
.Ltmp10:
	!DEBUG_VALUE: scale:x <- [DW_OP_LLVM_fragment 0 32] $i4
	xor %i2, %i5, %i5
.Ltmp11:
	!DEBUG_VALUE: scale:x <- [DW_OP_LLVM_fragment 32 32] $i5
	.loc	1 45 3                          ! wide.c:45:3
	mov	%i4, %o0
	call keep
	mov	%i5, %o1
.Ltmp12:
	.loc	1 46 18                         ! wide.c:46:18
	mov	%i0, %o0
	call __fixdfdi
	mov	%i1, %o1
.Ltmp13:
	.loc	1 46 12 is_stmt 0               ! wide.c:46:12
	addcc %i2, %o1, %i0
.Ltmp14:
	addxcc %i3, %o0, %i2
.Ltmp15:
	.loc	1 46 16                         ! wide.c:46:16
	addcc %i0, %i5, %i1
.Ltmp16:
	addxcc %i2, %i4, %i0
	.loc	1 46 3                          ! wide.c:46:3
	ret
	restore
.Ltmp17:
.Lfunc_end1:
	.size	scale, .Lfunc_end1-scale
	.cfi_endproc
                                        ! -- End function
	.globl	modp                            ! -- Begin function modp
	.p2align	2
	.type	modp,@function
modp:                                   ! @modp
.Lfunc_begin2:
	.loc	1 51 0 is_stmt 1                ! wide.c:51:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: modp:a <- [DW_OP_LLVM_fragment 0 32] $i1
	!DEBUG_VALUE: modp:a <- [DW_OP_LLVM_fragment 32 32] $i0
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp18:
	.loc	1 52 9 prologue_end             ! wide.c:52:9
	smul %i0, 5, %i4
	umul %i1, 5, %i0
.Ltmp19:
	rd %y, %i1
.Ltmp20:
	!DEBUG_VALUE: modp:b <- [DW_OP_LLVM_fragment 32 32] $i2
	!DEBUG_VALUE: modp:b <- [DW_OP_LLVM_fragment 0 32] $i3
	!DEBUG_VALUE: modp:a <- [DW_OP_LLVM_fragment 32 32] $i0
	add %i1, %i4, %i4
.Ltmp21:
	!DEBUG_VALUE: modp:a <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 53 3                          ! wide.c:53:3
	mov	%i4, %o0
	call keep
	mov	%i0, %o1
.Ltmp22:
	.loc	1 54 9                          ! wide.c:54:9
	addcc %i0, %i3, %i3
.Ltmp23:
	!DEBUG_VALUE: modp:b <- [DW_OP_LLVM_fragment 32 32] $i3
	addxcc %i4, %i2, %i2
.Ltmp24:
	!DEBUG_VALUE: modp:b <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 55 3                          ! wide.c:55:3
	mov	%i2, %o0
	call keep
	mov	%i3, %o1
.Ltmp25:
	.loc	1 56 12                         ! wide.c:56:12
	addcc %i3, %i0, %i1
	addxcc %i2, %i4, %i0
.Ltmp26:
	.loc	1 56 3 is_stmt 0                ! wide.c:56:3
	ret
	restore
.Ltmp27:
.Lfunc_end2:
	.size	modp, .Lfunc_end2-modp
	.cfi_endproc
                                        ! -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               ! -- Begin function cd
.LCPI3_0:
	.word	1074266112                      ! double 3
	.word	0
.LCPI3_1:
	.word	1075314688                      ! double 6
	.word	0
	.text
	.globl	cd
	.p2align	2
	.type	cd,@function
cd:                                     ! @cd
.Lfunc_begin3:
	.loc	1 60 0 is_stmt 1                ! wide.c:60:0
	.cfi_startproc
! %bb.0:
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
                                        ! kill: def $i1 killed $i1 killed $i0_i1 def $i0_i1
.Ltmp28:
	!DEBUG_VALUE: cd:x <- [DW_OP_LLVM_fragment 0 32] $i1
                                        ! kill: def $i0 killed $i0 killed $i0_i1 def $i0_i1
	!DEBUG_VALUE: cd:x <- [DW_OP_LLVM_fragment 32 32] $i0
	std %i0, [%fp+-8]
	sethi %hi(.LCPI3_0), %i0
.Ltmp29:
	ldd [%i0+%lo(.LCPI3_0)], %f0
	sethi %hi(.LCPI3_1), %i0
	ldd [%i0+%lo(.LCPI3_1)], %f2
	ldd [%fp+-8], %f4
.Ltmp30:
	.loc	1 62 18 prologue_end            ! wide.c:62:18
	fmuld %f4, %f0, %f0
.Ltmp31:
	!DEBUG_VALUE: cd:r <- [DW_OP_LLVM_fragment 0 64] $d0
	.loc	1 63 18                         ! wide.c:63:18
	fmuld %f4, %f2, %f2
.Ltmp32:
	!DEBUG_VALUE: cd:r <- [DW_OP_LLVM_fragment 64 64] $d1
	.loc	1 65 1                          ! wide.c:65:1
	ret
	restore
.Ltmp33:
.Lfunc_end3:
	.size	cd, .Lfunc_end3-cd
	.cfi_endproc
                                        ! -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               ! -- Begin function cf
.LCPI4_0:
	.word	0x40400000                      ! float 3
.LCPI4_1:
	.word	0x40c00000                      ! float 6
	.text
	.globl	cf
	.p2align	2
	.type	cf,@function
cf:                                     ! @cf
.Lfunc_begin4:
	.loc	1 68 0                          ! wide.c:68:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: cf:x <- $i0
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi %hi(.LCPI4_0), %i1
	ld [%i1+%lo(.LCPI4_0)], %f0
	sethi %hi(.LCPI4_1), %i1
	ld [%i1+%lo(.LCPI4_1)], %f1
	st %i0, [%fp+-4]
.Ltmp34:
	!DEBUG_VALUE: cf:x <- [DW_OP_constu 4, DW_OP_minus] [$i6+0]
	ld [%fp+-4], %f2
.Ltmp35:
	.loc	1 70 18 prologue_end            ! wide.c:70:18
	fmuls %f2, %f0, %f0
.Ltmp36:
	!DEBUG_VALUE: cf:r <- [DW_OP_LLVM_fragment 0 32] $f0
	.loc	1 71 18                         ! wide.c:71:18
	fmuls %f2, %f1, %f1
.Ltmp37:
	!DEBUG_VALUE: cf:r <- [DW_OP_LLVM_fragment 32 32] $f1
	.loc	1 73 1                          ! wide.c:73:1
	ret
	restore
.Ltmp38:
.Lfunc_end4:
	.size	cf, .Lfunc_end4-cf
	.cfi_endproc
                                        ! -- End function
	.globl	mkpair                          ! -- Begin function mkpair
	.p2align	2
	.type	mkpair,@function
mkpair:                                 ! @mkpair
.Lfunc_begin5:
	.loc	1 76 0                          ! wide.c:76:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: mkpair:f <- $i0
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp39:
	!DEBUG_VALUE: mkpair:p <- [DW_OP_plus_uconst 64] [$i6+0]
	st %i0, [%fp+-4]
	ld [%fp+-4], %f0
	ld [%fp+64], %i1
.Ltmp40:
	.loc	1 77 25 prologue_end            ! wide.c:77:25
	fadds %f0, %f0, %f0
	.loc	1 77 19 is_stmt 0               ! wide.c:77:19
	st %i0, [%i1]
	.loc	1 77 23                         ! wide.c:77:23
	fstod %f0, %f0
	.loc	1 77 19                         ! wide.c:77:19
	std %f0, [%i1+8]
	.loc	1 78 3 is_stmt 1                ! wide.c:78:3
	jmp %i7+12
	restore %g0, %i1, %o0
.Ltmp41:
.Lfunc_end5:
	.size	mkpair, .Lfunc_end5-mkpair
	.cfi_endproc
                                        ! -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               ! -- Begin function half
.LCPI6_0:
	.word	1071644672                      ! double 0.5
	.word	0
	.text
	.globl	half
	.p2align	2
	.type	half,@function
half:                                   ! @half
.Lfunc_begin6:
	.loc	1 81 0                          ! wide.c:81:0
	.cfi_startproc
! %bb.0:
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
                                        ! kill: def $i1 killed $i1 killed $i0_i1 def $i0_i1
.Ltmp42:
	!DEBUG_VALUE: half:x <- [DW_OP_LLVM_fragment 0 32] $i1
	sethi %hi(.LCPI6_0), %i2
	ldd [%i2+%lo(.LCPI6_0)], %f0
                                        ! kill: def $i0 killed $i0 killed $i0_i1 def $i0_i1
.Ltmp43:
	!DEBUG_VALUE: half:x <- [DW_OP_LLVM_fragment 32 32] $i0
	std %i0, [%fp+-8]
	ldd [%fp+-8], %f2
.Ltmp44:
	.loc	1 81 70 prologue_end            ! wide.c:81:70
	fmuld %f2, %f0, %f0
	.loc	1 81 61 is_stmt 0               ! wide.c:81:61
	ret
	restore
.Ltmp45:
.Lfunc_end6:
	.size	half, .Lfunc_end6-half
	.cfi_endproc
                                        ! -- End function
	.globl	main                            ! -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   ! @main
.Lfunc_begin7:
	.loc	1 84 0 is_stmt 1                ! wide.c:84:0
	.cfi_startproc
! %bb.0:
	save %sp, -160, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	sethi 3505795, %i0
	or %i0, 512, %o3
	sethi 18641, %i0
	or %i0, 359, %o4
	sethi 2255603, %i0
	or %i0, 495, %o5
	sethi 1048064, %o0
	mov	%g0, %i0
	mov	-2, %o2
.Ltmp46:
	.loc	1 85 16 prologue_end            ! wide.c:85:16
	call scale
	mov	%i0, %o1
.Ltmp47:
	mov	%o0, %i1
	mov	%o1, %o2
	.loc	1 85 3 is_stmt 0                ! wide.c:85:3
	sethi %hi(.L.str), %i2
	add %i2, %lo(.L.str), %o0
	call hex
	mov	%i1, %o1
.Ltmp48:
	.loc	1 0 3                           ! wide.c:0:3
	mov	1, %o0
	mov	7, %o3
	.loc	1 86 15 is_stmt 1               ! wide.c:86:15
	mov	%o0, %o1
	call modp
	mov	%i0, %o2
.Ltmp49:
	mov	%o0, %i1
	mov	%o1, %o2
	.loc	1 86 3 is_stmt 0                ! wide.c:86:3
	sethi %hi(.L.str.1), %i2
	add %i2, %lo(.L.str.1), %o0
	call hex
	mov	%i1, %o1
.Ltmp50:
	.loc	1 0 3                           ! wide.c:0:3
	sethi 1046528, %o0
	.loc	1 87 23 is_stmt 1               ! wide.c:87:23
	call cd
	mov	%i0, %o1
.Ltmp51:
	!DEBUG_VALUE: bits:b <- $d0
	!DEBUG_VALUE: bits:d <- $d0
	!DEBUG_VALUE: main:c <- [DW_OP_LLVM_fragment 0 64] $d0
	.loc	1 34 12                         ! wide.c:34:12
	std %f0, [%fp+-32]
.Ltmp52:
	!DEBUG_VALUE: bits:b <- [DW_OP_constu 32, DW_OP_minus] [$i6+0]
	.loc	1 0 12 is_stmt 0                ! wide.c:0:12
	add %fp, -32, %i1
	.loc	1 34 12                         ! wide.c:34:12
	or %i1, 4, %i1
.Ltmp53:
	.loc	1 87 23 is_stmt 1               ! wide.c:87:23
	std %f2, [%fp+-64]                      ! 8-byte Folded Spill
.Ltmp54:
	!DEBUG_VALUE: main:c <- [DW_OP_constu 64, DW_OP_minus, DW_OP_LLVM_fragment 64 64] [$i6+0]
	.loc	1 34 12                         ! wide.c:34:12
	ld [%i1], %o2
	ld [%fp+-32], %o1
.Ltmp55:
	.loc	1 88 3                          ! wide.c:88:3
	sethi %hi(.L.str.2), %i1
	call hex
	add %i1, %lo(.L.str.2), %o0
.Ltmp56:
	.loc	1 34 12                         ! wide.c:34:12
	ldd [%fp+-64], %f0                      ! 8-byte Folded Reload
.Ltmp57:
	!DEBUG_VALUE: bits:b <- $d0
	!DEBUG_VALUE: bits:d <- $d0
	!DEBUG_VALUE: main:c <- [DW_OP_LLVM_fragment 64 64] $d0
	std %f0, [%fp+-24]
.Ltmp58:
	!DEBUG_VALUE: bits:b <- [DW_OP_constu 24, DW_OP_minus] [$i6+0]
	.loc	1 0 12 is_stmt 0                ! wide.c:0:12
	add %fp, -24, %i1
	.loc	1 34 12                         ! wide.c:34:12
	or %i1, 4, %i1
	ld [%i1], %o2
	ld [%fp+-24], %o1
.Ltmp59:
	.loc	1 89 3 is_stmt 1                ! wide.c:89:3
	sethi %hi(.L.str.3), %i1
	call hex
	add %i1, %lo(.L.str.3), %o0
.Ltmp60:
	.loc	1 90 22                         ! wide.c:90:22
	call cf
	sethi 1032192, %o0
.Ltmp61:
	!DEBUG_VALUE: main:g <- [DW_OP_LLVM_fragment 0 32] $f0
	.loc	1 91 21                         ! wide.c:91:21
	fstod %f0, %f2
.Ltmp62:
	!DEBUG_VALUE: bits:b <- $d1
	!DEBUG_VALUE: bits:d <- $d1
	.loc	1 34 12                         ! wide.c:34:12
	std %f2, [%fp+-48]
.Ltmp63:
	!DEBUG_VALUE: bits:b <- [DW_OP_constu 48, DW_OP_minus] [$i6+0]
	.loc	1 0 12 is_stmt 0                ! wide.c:0:12
	add %fp, -48, %i1
	.loc	1 34 12                         ! wide.c:34:12
	or %i1, 4, %i1
.Ltmp64:
	.loc	1 90 22 is_stmt 1               ! wide.c:90:22
	st %f1, [%fp+-64]                       ! 4-byte Folded Spill
.Ltmp65:
	!DEBUG_VALUE: main:g <- [DW_OP_constu 64, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 34 12                         ! wide.c:34:12
	ld [%i1], %o2
	ld [%fp+-48], %o1
.Ltmp66:
	.loc	1 91 3                          ! wide.c:91:3
	sethi %hi(.L.str.4), %i1
	call hex
	add %i1, %lo(.L.str.4), %o0
.Ltmp67:
	.loc	1 92 21                         ! wide.c:92:21
	ld [%fp+-64], %f0                       ! 4-byte Folded Reload
.Ltmp68:
	!DEBUG_VALUE: main:g <- [DW_OP_LLVM_fragment 32 32] $f0
	fstod %f0, %f0
.Ltmp69:
	!DEBUG_VALUE: bits:b <- $d0
	!DEBUG_VALUE: bits:d <- $d0
	.loc	1 34 12                         ! wide.c:34:12
	std %f0, [%fp+-40]
.Ltmp70:
	!DEBUG_VALUE: bits:b <- [DW_OP_constu 40, DW_OP_minus] [$i6+0]
	.loc	1 0 12 is_stmt 0                ! wide.c:0:12
	add %fp, -40, %i1
	.loc	1 34 12                         ! wide.c:34:12
	or %i1, 4, %i1
	ld [%i1], %o2
	ld [%fp+-40], %o1
.Ltmp71:
	.loc	1 92 3 is_stmt 1                ! wide.c:92:3
	sethi %hi(.L.str.5), %i1
	call hex
	add %i1, %lo(.L.str.5), %o0
.Ltmp72:
	.loc	1 0 3 is_stmt 0                 ! wide.c:0:3
	add %fp, -16, %i1
	sethi 1050624, %o0
	.loc	1 93 19 is_stmt 1               ! wide.c:93:19
	call mkpair
	st %i1, [%sp+64]
	unimp 16
.Ltmp73:
	.loc	1 94 24                         ! wide.c:94:24
	ldd [%fp+-8], %i2
.Ltmp74:
	!DEBUG_VALUE: bits:b <- undef
	!DEBUG_VALUE: bits:d <- undef
	.loc	1 94 3 is_stmt 0                ! wide.c:94:3
	sethi %hi(.L.str.6), %i1
	add %i1, %lo(.L.str.6), %o0
	mov	%i2, %o1
	call hex
	mov	%i3, %o2
.Ltmp75:
	.loc	1 95 25 is_stmt 1               ! wide.c:95:25
	sethi %hi(gld), %i1
	.loc	1 95 20 is_stmt 0               ! wide.c:95:20
	call half
	ldd [%i1+%lo(gld)], %o0
.Ltmp76:
	!DEBUG_VALUE: bits:b <- $d0
	!DEBUG_VALUE: bits:d <- $d0
	.loc	1 34 12 is_stmt 1               ! wide.c:34:12
	std %f0, [%fp+-56]
.Ltmp77:
	!DEBUG_VALUE: bits:b <- [DW_OP_constu 56, DW_OP_minus] [$i6+0]
	.loc	1 0 12 is_stmt 0                ! wide.c:0:12
	add %fp, -56, %i1
	.loc	1 34 12                         ! wide.c:34:12
	or %i1, 4, %i1
	ld [%i1], %o2
	ld [%fp+-56], %o1
.Ltmp78:
	.loc	1 95 3 is_stmt 1                ! wide.c:95:3
	sethi %hi(.L.str.7), %i1
	call hex
	add %i1, %lo(.L.str.7), %o0
.Ltmp79:
	.loc	1 96 20                         ! wide.c:96:20
	sethi %hi(arr), %i1
	add %i1, %lo(arr), %i1
	ldd [%i1+8], %i2
.Ltmp80:
	!DEBUG_VALUE: bits:b <- undef
	!DEBUG_VALUE: bits:d <- undef
	.loc	1 96 3 is_stmt 0                ! wide.c:96:3
	sethi %hi(.L.str.8), %i1
	add %i1, %lo(.L.str.8), %o0
	mov	%i2, %o1
	call hex
	mov	%i3, %o2
.Ltmp81:
	.loc	1 97 3 is_stmt 1                ! wide.c:97:3
	sethi %hi(.L.str.9), %i1
	add %i1, %lo(.L.str.9), %o0
	mov	8, %o2
	call hex
	mov	%i0, %o1
.Ltmp82:
	.loc	1 98 3                          ! wide.c:98:3
	ret
	restore
.Ltmp83:
.Lfunc_end7:
	.size	main, .Lfunc_end7-main
	.cfi_endproc
                                        ! -- End function
	.p2align	2                               ! -- Begin function hex
	.type	hex,@function
hex:                                    ! @hex
.Lfunc_begin8:
	.loc	1 19 0                          ! wide.c:19:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: hex:label <- $i0
	!DEBUG_VALUE: hex:v <- [DW_OP_LLVM_fragment 32 32] undef
	!DEBUG_VALUE: hex:v <- [DW_OP_LLVM_fragment 0 32] undef
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp84:
	.loc	1 20 10 prologue_end            ! wide.c:20:10
	ldub [%i0], %i3
	.loc	1 20 3 is_stmt 0                ! wide.c:20:3
	cmp %i3, 0
	be	.LBB8_3
	nop
.Ltmp85:
! %bb.1:
	!DEBUG_VALUE: hex:label <- $i0
	add %i0, 1, %i0
.Ltmp86:
.LBB8_2:                                ! =>This Inner Loop Header: Depth=1
	!DEBUG_VALUE: hex:label <- $i0
	.loc	1 21 13 is_stmt 1               ! wide.c:21:13
.Lkessa_slot0:
	sll %i3, 24, %i3
	.loc	1 21 5 is_stmt 0                ! wide.c:21:5
	call putchar
	sra %i3, 24, %o0
.Ltmp87:
	.loc	1 20 10 is_stmt 1               ! wide.c:20:10
	ldub [%i0], %i3
	.loc	1 20 3 is_stmt 0                ! wide.c:20:3
	cmp %i3, 0
	bne	.LBB8_2
	add %i0, 1, %i0
.Ltmp88:
.LBB8_3:
	!DEBUG_VALUE: hex:label <- $i0
	.loc	1 22 3 is_stmt 1                ! wide.c:22:3
	call putchar
	mov	61, %o0
.Ltmp89:
	!DEBUG_VALUE: i <- 60
	.loc	1 24 35                         ! wide.c:24:35
	srl %i1, 28, %i3
	.loc	1 24 13 is_stmt 0               ! wide.c:24:13
	sethi %hi(.L.str.10), %i0
.Ltmp90:
	add %i0, %lo(.L.str.10), %i0
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp91:
	!DEBUG_VALUE: i <- 56
	.loc	1 24 35                         ! wide.c:24:35
	srl %i1, 24, %i3
	.loc	1 24 13                         ! wide.c:24:13
	and %i3, 15, %i3
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp92:
	!DEBUG_VALUE: i <- 52
	.loc	1 24 35                         ! wide.c:24:35
	srl %i1, 20, %i3
	.loc	1 24 13                         ! wide.c:24:13
	and %i3, 15, %i3
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp93:
	!DEBUG_VALUE: i <- 48
	.loc	1 24 35                         ! wide.c:24:35
	srl %i1, 16, %i3
	.loc	1 24 13                         ! wide.c:24:13
	and %i3, 15, %i3
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp94:
	!DEBUG_VALUE: i <- 44
	.loc	1 24 35                         ! wide.c:24:35
	srl %i1, 12, %i3
	.loc	1 24 13                         ! wide.c:24:13
	and %i3, 15, %i3
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp95:
	!DEBUG_VALUE: i <- 40
	.loc	1 24 35                         ! wide.c:24:35
	srl %i1, 8, %i3
	.loc	1 24 13                         ! wide.c:24:13
	and %i3, 15, %i3
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp96:
	!DEBUG_VALUE: i <- 36
	.loc	1 24 35                         ! wide.c:24:35
	srl %i1, 4, %i3
	.loc	1 24 13                         ! wide.c:24:13
	and %i3, 15, %i3
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i3], %o0
.Ltmp97:
	!DEBUG_VALUE: i <- 32
	.loc	1 24 13                         ! wide.c:24:13
	and %i1, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp98:
	!DEBUG_VALUE: i <- 28
	.loc	1 24 13                         ! wide.c:24:13
	srl %i2, 28, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp99:
	!DEBUG_VALUE: i <- 24
	.loc	1 24 13                         ! wide.c:24:13
	srl %i2, 24, %i1
	and %i1, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp100:
	!DEBUG_VALUE: i <- 20
	.loc	1 24 13                         ! wide.c:24:13
	srl %i2, 20, %i1
	and %i1, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp101:
	!DEBUG_VALUE: i <- 16
	.loc	1 24 13                         ! wide.c:24:13
	srl %i2, 16, %i1
	and %i1, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp102:
	!DEBUG_VALUE: i <- 12
	.loc	1 24 13                         ! wide.c:24:13
	srl %i2, 12, %i1
	and %i1, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp103:
	!DEBUG_VALUE: i <- 8
	.loc	1 24 13                         ! wide.c:24:13
	srl %i2, 8, %i1
	and %i1, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp104:
	!DEBUG_VALUE: i <- 4
	.loc	1 24 13                         ! wide.c:24:13
	srl %i2, 4, %i1
	and %i1, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp105:
	!DEBUG_VALUE: i <- 0
	.loc	1 24 13                         ! wide.c:24:13
	and %i2, 15, %i1
	.loc	1 24 5                          ! wide.c:24:5
	call putchar
	ldsb [%i0+%i1], %o0
.Ltmp106:
	!DEBUG_VALUE: i <- -4
	.loc	1 25 3 is_stmt 1                ! wide.c:25:3
	call putchar
	mov	10, %o0
.Ltmp107:
	.loc	1 26 1                          ! wide.c:26:1
	ret
	restore
.Ltmp108:
.Lfunc_end8:
	.size	hex, .Lfunc_end8-hex
	.cfi_endproc
                                        ! -- End function
	.type	gld,@object                     ! @gld
	.data
	.globl	gld
	.p2align	3
gld:
	.word	1073872896                      ! double 2.25
	.word	0
	.size	gld, 8

	.type	arr,@object                     ! @arr
	.globl	arr
	.p2align	3
arr:
	.word	1073217536                      ! double 1.5
	.word	0
	.word	3219128320                      ! double -0.5
	.word	0
	.word	1074790400                      ! double 4
	.word	0
	.size	arr, 24

	.type	lsink,@object                   ! @lsink
	.section	.bss,#alloc,#write
	.globl	lsink
	.p2align	3
lsink:
	.word	0                               ! 0x0
	.word	0
	.size	lsink, 8

	.type	.L.str,@object                  ! @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"scale"
	.size	.L.str, 6

	.type	.L.str.1,@object                ! @.str.1
.L.str.1:
	.asciz	"modp"
	.size	.L.str.1, 5

	.type	.L.str.2,@object                ! @.str.2
.L.str.2:
	.asciz	"cd.re"
	.size	.L.str.2, 6

	.type	.L.str.3,@object                ! @.str.3
.L.str.3:
	.asciz	"cd.im"
	.size	.L.str.3, 6

	.type	.L.str.4,@object                ! @.str.4
.L.str.4:
	.asciz	"cf.re"
	.size	.L.str.4, 6

	.type	.L.str.5,@object                ! @.str.5
.L.str.5:
	.asciz	"cf.im"
	.size	.L.str.5, 6

	.type	.L.str.6,@object                ! @.str.6
.L.str.6:
	.asciz	"pair.d"
	.size	.L.str.6, 7

	.type	.L.str.7,@object                ! @.str.7
.L.str.7:
	.asciz	"half"
	.size	.L.str.7, 5

	.type	.L.str.8,@object                ! @.str.8
.L.str.8:
	.asciz	"arr1"
	.size	.L.str.8, 5

	.type	.L.str.9,@object                ! @.str.9
.L.str.9:
	.asciz	"sizeof"
	.size	.L.str.9, 7

	.type	.L.str.10,@object               ! @.str.10
.L.str.10:
	.asciz	"0123456789abcdef"
	.size	.L.str.10, 17

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Ltmp0-.Lfunc_begin0
	.word	.Ltmp1-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp1-.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp4-.Lfunc_begin0
	.half	6
	.byte	106
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	6
	.byte	108
	.byte	147
	.byte	4
	.byte	109
	.byte	147
	.byte	4
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	109
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp14-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp14-.Lfunc_begin0
	.word	.Ltmp16-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp8-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp19-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp19-.Lfunc_begin0
	.word	.Ltmp20-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp21-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp21-.Lfunc_begin0
	.word	.Ltmp26-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.half	6
	.byte	106
	.byte	147
	.byte	4
	.byte	107
	.byte	147
	.byte	4
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp24-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp24-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp29-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Ltmp31-.Lfunc_begin0
	.word	.Ltmp32-.Lfunc_begin0
	.half	4                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.word	.Ltmp32-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.byte	144                             ! DW_OP_regx
	.byte	73                              ! 73
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Lfunc_begin4-.Lfunc_begin0
	.word	.Ltmp34-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	.Ltmp34-.Lfunc_begin0
	.word	.Lfunc_end4-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	124                             ! -4
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Ltmp36-.Lfunc_begin0
	.word	.Ltmp37-.Lfunc_begin0
	.half	4                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	32                              ! 32
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp37-.Lfunc_begin0
	.word	.Lfunc_end4-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	32                              ! 32
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	144                             ! DW_OP_regx
	.byte	33                              ! 33
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc12:
	.word	.Ltmp42-.Lfunc_begin0
	.word	.Ltmp43-.Lfunc_begin0
	.half	5
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Lfunc_end6-.Lfunc_begin0
	.half	6
	.byte	104
	.byte	147
	.byte	4
	.byte	105
	.byte	147
	.byte	4
	.word	0
	.word	0
.Ldebug_loc13:
	.word	.Ltmp51-.Lfunc_begin0
	.word	.Ltmp52-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.word	.Ltmp52-.Lfunc_begin0
	.word	.Lfunc_end7-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	96                              ! -32
	.word	0
	.word	0
.Ldebug_loc14:
	.word	.Ltmp51-.Lfunc_begin0
	.word	.Ltmp54-.Lfunc_begin0
	.half	4                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp56-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.byte	142                             ! DW_OP_breg30
	.byte	64                              ! -64
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.word	.Ltmp56-.Lfunc_begin0
	.word	.Ltmp57-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.byte	142                             ! DW_OP_breg30
	.byte	64                              ! -64
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.word	.Ltmp57-.Lfunc_begin0
	.word	.Ltmp60-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.byte	147                             ! DW_OP_piece
	.byte	8                               ! 8
	.word	0
	.word	0
.Ldebug_loc15:
	.word	.Ltmp57-.Lfunc_begin0
	.word	.Ltmp58-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.word	.Ltmp58-.Lfunc_begin0
	.word	.Lfunc_end7-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	104                             ! -24
	.word	0
	.word	0
.Ldebug_loc16:
	.word	.Ltmp57-.Lfunc_begin0
	.word	.Ltmp60-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.word	0
	.word	0
.Ldebug_loc17:
	.word	.Ltmp61-.Lfunc_begin0
	.word	.Ltmp65-.Lfunc_begin0
	.half	4                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	32                              ! 32
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp65-.Lfunc_begin0
	.word	.Ltmp67-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	32                              ! 32
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	64                              ! -64
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp67-.Lfunc_begin0
	.word	.Ltmp68-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	64                              ! -64
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp68-.Lfunc_begin0
	.word	.Ltmp69-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	144                             ! DW_OP_regx
	.byte	32                              ! 32
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc18:
	.word	.Ltmp62-.Lfunc_begin0
	.word	.Ltmp63-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	73                              ! 73
	.word	.Ltmp63-.Lfunc_begin0
	.word	.Lfunc_end7-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	80                              ! -48
	.word	0
	.word	0
.Ldebug_loc19:
	.word	.Ltmp69-.Lfunc_begin0
	.word	.Ltmp70-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.word	.Ltmp70-.Lfunc_begin0
	.word	.Lfunc_end7-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	88                              ! -40
	.word	0
	.word	0
.Ldebug_loc20:
	.word	.Ltmp76-.Lfunc_begin0
	.word	.Ltmp77-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	144                             ! DW_OP_regx
	.byte	72                              ! 72
	.word	.Ltmp77-.Lfunc_begin0
	.word	.Lfunc_end7-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	72                              ! -56
	.word	0
	.word	0
.Ldebug_loc21:
	.word	.Lfunc_begin8-.Lfunc_begin0
	.word	.Lkessa_slot0-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	0
	.word	0
.Ldebug_loc22:
	.word	.Ltmp89-.Lfunc_begin0
	.word	.Ltmp91-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	60                              ! 60
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp91-.Lfunc_begin0
	.word	.Ltmp92-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	56                              ! 56
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp92-.Lfunc_begin0
	.word	.Ltmp93-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	52                              ! 52
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp93-.Lfunc_begin0
	.word	.Ltmp94-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	48                              ! 48
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp94-.Lfunc_begin0
	.word	.Ltmp95-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	44                              ! 44
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp95-.Lfunc_begin0
	.word	.Ltmp96-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	40                              ! 40
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp96-.Lfunc_begin0
	.word	.Ltmp97-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	36                              ! 36
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp97-.Lfunc_begin0
	.word	.Ltmp98-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	32                              ! 32
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp98-.Lfunc_begin0
	.word	.Ltmp99-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	28                              ! 28
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp100-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	24                              ! 24
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp100-.Lfunc_begin0
	.word	.Ltmp101-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	20                              ! 20
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp101-.Lfunc_begin0
	.word	.Ltmp102-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	16                              ! 16
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp102-.Lfunc_begin0
	.word	.Ltmp103-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	12                              ! 12
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp103-.Lfunc_begin0
	.word	.Ltmp104-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	8                               ! 8
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp104-.Lfunc_begin0
	.word	.Ltmp105-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	4                               ! 4
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp105-.Lfunc_begin0
	.word	.Ltmp106-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	0                               ! 0
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp106-.Lfunc_begin0
	.word	.Lfunc_end8-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	124                             ! -4
	.byte	159                             ! DW_OP_stack_value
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
	.byte	4                               ! Abbreviation Code
	.byte	1                               ! DW_TAG_array_type
	.byte	1                               ! DW_CHILDREN_yes
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	5                               ! Abbreviation Code
	.byte	33                              ! DW_TAG_subrange_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	55                              ! DW_AT_count
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	6                               ! Abbreviation Code
	.byte	36                              ! DW_TAG_base_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	11                              ! DW_AT_byte_size
	.byte	11                              ! DW_FORM_data1
	.byte	62                              ! DW_AT_encoding
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	7                               ! Abbreviation Code
	.byte	53                              ! DW_TAG_volatile_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	8                               ! Abbreviation Code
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
	.byte	63                              ! DW_AT_external
	.byte	25                              ! DW_FORM_flag_present
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	9                               ! Abbreviation Code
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
	.byte	10                              ! Abbreviation Code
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
	.byte	11                              ! Abbreviation Code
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
	.byte	12                              ! Abbreviation Code
	.ascii	"\211\202\001"                  ! DW_TAG_GNU_call_site
	.byte	0                               ! DW_CHILDREN_no
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	13                              ! Abbreviation Code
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
	.byte	14                              ! Abbreviation Code
	.byte	52                              ! DW_TAG_variable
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
	.byte	15                              ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	1                               ! DW_CHILDREN_yes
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
	.byte	32                              ! DW_AT_inline
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	16                              ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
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
	.byte	17                              ! Abbreviation Code
	.byte	52                              ! DW_TAG_variable
	.byte	0                               ! DW_CHILDREN_no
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
	.byte	18                              ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	1                               ! DW_CHILDREN_yes
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	19                              ! Abbreviation Code
	.byte	23                              ! DW_TAG_union_type
	.byte	1                               ! DW_CHILDREN_yes
	.byte	11                              ! DW_AT_byte_size
	.byte	11                              ! DW_FORM_data1
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	20                              ! Abbreviation Code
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
	.byte	21                              ! Abbreviation Code
	.byte	29                              ! DW_TAG_inlined_subroutine
	.byte	1                               ! DW_CHILDREN_yes
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	85                              ! DW_AT_ranges
	.byte	23                              ! DW_FORM_sec_offset
	.byte	88                              ! DW_AT_call_file
	.byte	11                              ! DW_FORM_data1
	.byte	89                              ! DW_AT_call_line
	.byte	11                              ! DW_FORM_data1
	.byte	87                              ! DW_AT_call_column
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	22                              ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	24                              ! DW_FORM_exprloc
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	23                              ! Abbreviation Code
	.byte	52                              ! DW_TAG_variable
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	23                              ! DW_FORM_sec_offset
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	24                              ! Abbreviation Code
	.byte	29                              ! DW_TAG_inlined_subroutine
	.byte	1                               ! DW_CHILDREN_yes
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
	.byte	88                              ! DW_AT_call_file
	.byte	11                              ! DW_FORM_data1
	.byte	89                              ! DW_AT_call_line
	.byte	11                              ! DW_FORM_data1
	.byte	87                              ! DW_AT_call_column
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	25                              ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	23                              ! DW_FORM_sec_offset
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	26                              ! Abbreviation Code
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
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	27                              ! Abbreviation Code
	.byte	11                              ! DW_TAG_lexical_block
	.byte	1                               ! DW_CHILDREN_yes
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	28                              ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	1                               ! DW_CHILDREN_yes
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
	.byte	60                              ! DW_AT_declaration
	.byte	25                              ! DW_FORM_flag_present
	.byte	63                              ! DW_AT_external
	.byte	25                              ! DW_FORM_flag_present
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	29                              ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	30                              ! Abbreviation Code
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
	.byte	31                              ! Abbreviation Code
	.byte	15                              ! DW_TAG_pointer_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	32                              ! Abbreviation Code
	.byte	38                              ! DW_TAG_const_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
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
	.byte	1                               ! Abbrev [1] 0xb:0x522 DW_TAG_compile_unit
	.word	.Linfo_string0                  ! DW_AT_producer
	.half	12                              ! DW_AT_language
	.word	.Linfo_string1                  ! DW_AT_name
	.word	.Lline_table_start0             ! DW_AT_stmt_list
	.word	.Linfo_string2                  ! DW_AT_comp_dir
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end8-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	2                               ! Abbrev [2] 0x26:0x11 DW_TAG_variable
	.word	.Linfo_string3                  ! DW_AT_name
	.word	55                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	10                              ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	gld
	.byte	3                               ! Abbrev [3] 0x37:0x7 DW_TAG_base_type
	.word	.Linfo_string4                  ! DW_AT_name
	.byte	4                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	2                               ! Abbrev [2] 0x3e:0x11 DW_TAG_variable
	.word	.Linfo_string5                  ! DW_AT_name
	.word	79                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	11                              ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	arr
	.byte	4                               ! Abbrev [4] 0x4f:0xc DW_TAG_array_type
	.word	55                              ! DW_AT_type
	.byte	5                               ! Abbrev [5] 0x54:0x6 DW_TAG_subrange_type
	.word	91                              ! DW_AT_type
	.byte	3                               ! DW_AT_count
	.byte	0                               ! End Of Children Mark
	.byte	6                               ! Abbrev [6] 0x5b:0x7 DW_TAG_base_type
	.word	.Linfo_string6                  ! DW_AT_name
	.byte	8                               ! DW_AT_byte_size
	.byte	7                               ! DW_AT_encoding
	.byte	2                               ! Abbrev [2] 0x62:0x11 DW_TAG_variable
	.word	.Linfo_string7                  ! DW_AT_name
	.word	115                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	9                               ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	lsink
	.byte	7                               ! Abbrev [7] 0x73:0x5 DW_TAG_volatile_type
	.word	120                             ! DW_AT_type
	.byte	3                               ! Abbrev [3] 0x78:0x7 DW_TAG_base_type
	.word	.Linfo_string8                  ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	8                               ! Abbrev [8] 0x7f:0x21 DW_TAG_subprogram
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end0-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string17                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	37                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	9                               ! Abbrev [9] 0x90:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc0                    ! DW_AT_location
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	37                              ! DW_AT_decl_line
	.word	120                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0xa0:0x73 DW_TAG_subprogram
	.word	.Lfunc_begin1                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin1       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string18                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	40                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	120                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	9                               ! Abbrev [9] 0xb5:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc3                    ! DW_AT_location
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	40                              ! DW_AT_decl_line
	.word	579                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xc4:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc1                    ! DW_AT_location
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	40                              ! DW_AT_decl_line
	.word	120                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xd3:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc2                    ! DW_AT_location
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	40                              ! DW_AT_decl_line
	.word	572                             ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0xe2:0xf DW_TAG_variable
	.word	.Ldebug_loc4                    ! DW_AT_location
	.word	.Linfo_string31                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	42                              ! DW_AT_decl_line
	.word	120                             ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0xf1:0xf DW_TAG_variable
	.word	.Ldebug_loc5                    ! DW_AT_location
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	44                              ! DW_AT_decl_line
	.word	120                             ! DW_AT_type
	.byte	12                              ! Abbrev [12] 0x100:0x9 DW_TAG_GNU_call_site
	.word	127                             ! DW_AT_abstract_origin
	.word	.Ltmp9                          ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x109:0x9 DW_TAG_GNU_call_site
	.word	127                             ! DW_AT_abstract_origin
	.word	.Ltmp12                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0x113:0x46 DW_TAG_subprogram
	.word	.Lfunc_begin2                   ! DW_AT_low_pc
	.word	.Lfunc_end2-.Lfunc_begin2       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string19                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	50                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	120                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	9                               ! Abbrev [9] 0x128:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc6                    ! DW_AT_location
	.word	.Linfo_string33                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	50                              ! DW_AT_decl_line
	.word	120                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x137:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc7                    ! DW_AT_location
	.word	.Linfo_string13                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	50                              ! DW_AT_decl_line
	.word	120                             ! DW_AT_type
	.byte	12                              ! Abbrev [12] 0x146:0x9 DW_TAG_GNU_call_site
	.word	127                             ! DW_AT_abstract_origin
	.word	.Ltmp22                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x14f:0x9 DW_TAG_GNU_call_site
	.word	127                             ! DW_AT_abstract_origin
	.word	.Ltmp25                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0x159:0x34 DW_TAG_subprogram
	.word	.Lfunc_begin3                   ! DW_AT_low_pc
	.word	.Lfunc_end3-.Lfunc_begin3       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	59                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	1254                            ! DW_AT_type
                                        ! DW_AT_external
	.byte	9                               ! Abbrev [9] 0x16e:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc8                    ! DW_AT_location
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	59                              ! DW_AT_decl_line
	.word	579                             ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0x17d:0xf DW_TAG_variable
	.word	.Ldebug_loc9                    ! DW_AT_location
	.word	.Linfo_string34                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	61                              ! DW_AT_decl_line
	.word	1254                            ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0x18d:0x34 DW_TAG_subprogram
	.word	.Lfunc_begin4                   ! DW_AT_low_pc
	.word	.Lfunc_end4-.Lfunc_begin4       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string22                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	67                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	1261                            ! DW_AT_type
                                        ! DW_AT_external
	.byte	9                               ! Abbrev [9] 0x1a2:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc10                   ! DW_AT_location
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	67                              ! DW_AT_decl_line
	.word	1301                            ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0x1b1:0xf DW_TAG_variable
	.word	.Ldebug_loc11                   ! DW_AT_location
	.word	.Linfo_string34                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	69                              ! DW_AT_decl_line
	.word	1261                            ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0x1c1:0x32 DW_TAG_subprogram
	.word	.Lfunc_begin5                   ! DW_AT_low_pc
	.word	.Lfunc_end5-.Lfunc_begin5       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	75                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	1268                            ! DW_AT_type
                                        ! DW_AT_external
	.byte	13                              ! Abbrev [13] 0x1d6:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	104
	.word	.Linfo_string24                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	75                              ! DW_AT_decl_line
	.word	1301                            ! DW_AT_type
	.byte	14                              ! Abbrev [14] 0x1e3:0xf DW_TAG_variable
	.byte	4	! DW_AT_location
	.byte	145
	.byte	192
	.byte	0
	.byte	6
	.word	.Linfo_string35                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	77                              ! DW_AT_decl_line
	.word	1268                            ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0x1f3:0x25 DW_TAG_subprogram
	.word	.Lfunc_begin6                   ! DW_AT_low_pc
	.word	.Lfunc_end6-.Lfunc_begin6       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string27                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	81                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	55                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	9                               ! Abbrev [9] 0x208:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc12                   ! DW_AT_location
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	81                              ! DW_AT_decl_line
	.word	55                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	15                              ! Abbrev [15] 0x218:0x23 DW_TAG_subprogram
	.word	.Linfo_string9                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	28                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	572                             ! DW_AT_type
	.byte	1                               ! DW_AT_inline
	.byte	16                              ! Abbrev [16] 0x224:0xb DW_TAG_formal_parameter
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	28                              ! DW_AT_decl_line
	.word	579                             ! DW_AT_type
	.byte	17                              ! Abbrev [17] 0x22f:0xb DW_TAG_variable
	.word	.Linfo_string13                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	33                              ! DW_AT_decl_line
	.word	587                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	3                               ! Abbrev [3] 0x23b:0x7 DW_TAG_base_type
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	7                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	3                               ! Abbrev [3] 0x242:0x7 DW_TAG_base_type
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	4                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	18                              ! Abbrev [18] 0x249:0x1f DW_TAG_subprogram
	.byte	19                              ! Abbrev [19] 0x24a:0x1d DW_TAG_union_type
	.byte	8                               ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.byte	20                              ! Abbrev [20] 0x24e:0xc DW_TAG_member
	.word	.Linfo_string11                 ! DW_AT_name
	.word	579                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	31                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	20                              ! Abbrev [20] 0x25a:0xc DW_TAG_member
	.word	.Linfo_string14                 ! DW_AT_name
	.word	572                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	32                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0x268:0x175 DW_TAG_subprogram
	.word	.Lfunc_begin7                   ! DW_AT_low_pc
	.word	.Lfunc_end7-.Lfunc_begin7       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string28                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	83                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	1247                            ! DW_AT_type
                                        ! DW_AT_external
	.byte	14                              ! Abbrev [14] 0x27d:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string35                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	93                              ! DW_AT_decl_line
	.word	1268                            ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0x28b:0xf DW_TAG_variable
	.word	.Ldebug_loc14                   ! DW_AT_location
	.word	.Linfo_string36                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	87                              ! DW_AT_decl_line
	.word	1254                            ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0x29a:0xf DW_TAG_variable
	.word	.Ldebug_loc17                   ! DW_AT_location
	.word	.Linfo_string37                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	90                              ! DW_AT_decl_line
	.word	1261                            ! DW_AT_type
	.byte	21                              ! Abbrev [21] 0x2a9:0x1e DW_TAG_inlined_subroutine
	.word	537                             ! DW_AT_abstract_origin
	.word	.Ldebug_ranges0                 ! DW_AT_ranges
	.byte	1                               ! DW_AT_call_file
	.byte	88                              ! DW_AT_call_line
	.byte	16                              ! DW_AT_call_column
	.byte	22                              ! Abbrev [22] 0x2b5:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	144
	.byte	72
	.word	549                             ! DW_AT_abstract_origin
	.byte	23                              ! Abbrev [23] 0x2bd:0x9 DW_TAG_variable
	.word	.Ldebug_loc13                   ! DW_AT_location
	.word	560                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	24                              ! Abbrev [24] 0x2c7:0x23 DW_TAG_inlined_subroutine
	.word	537                             ! DW_AT_abstract_origin
	.word	.Ltmp56                         ! DW_AT_low_pc
	.word	.Ltmp59-.Ltmp56                 ! DW_AT_high_pc
	.byte	1                               ! DW_AT_call_file
	.byte	89                              ! DW_AT_call_line
	.byte	16                              ! DW_AT_call_column
	.byte	25                              ! Abbrev [25] 0x2d7:0x9 DW_TAG_formal_parameter
	.word	.Ldebug_loc16                   ! DW_AT_location
	.word	549                             ! DW_AT_abstract_origin
	.byte	23                              ! Abbrev [23] 0x2e0:0x9 DW_TAG_variable
	.word	.Ldebug_loc15                   ! DW_AT_location
	.word	560                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	21                              ! Abbrev [21] 0x2ea:0x1e DW_TAG_inlined_subroutine
	.word	537                             ! DW_AT_abstract_origin
	.word	.Ldebug_ranges1                 ! DW_AT_ranges
	.byte	1                               ! DW_AT_call_file
	.byte	91                              ! DW_AT_call_line
	.byte	16                              ! DW_AT_call_column
	.byte	22                              ! Abbrev [22] 0x2f6:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	144
	.byte	73
	.word	549                             ! DW_AT_abstract_origin
	.byte	23                              ! Abbrev [23] 0x2fe:0x9 DW_TAG_variable
	.word	.Ldebug_loc18                   ! DW_AT_location
	.word	560                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	24                              ! Abbrev [24] 0x308:0x22 DW_TAG_inlined_subroutine
	.word	537                             ! DW_AT_abstract_origin
	.word	.Ltmp69                         ! DW_AT_low_pc
	.word	.Ltmp71-.Ltmp69                 ! DW_AT_high_pc
	.byte	1                               ! DW_AT_call_file
	.byte	92                              ! DW_AT_call_line
	.byte	16                              ! DW_AT_call_column
	.byte	22                              ! Abbrev [22] 0x318:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	144
	.byte	72
	.word	549                             ! DW_AT_abstract_origin
	.byte	23                              ! Abbrev [23] 0x320:0x9 DW_TAG_variable
	.word	.Ldebug_loc19                   ! DW_AT_location
	.word	560                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	24                              ! Abbrev [24] 0x32a:0x22 DW_TAG_inlined_subroutine
	.word	537                             ! DW_AT_abstract_origin
	.word	.Ltmp76                         ! DW_AT_low_pc
	.word	.Ltmp78-.Ltmp76                 ! DW_AT_high_pc
	.byte	1                               ! DW_AT_call_file
	.byte	95                              ! DW_AT_call_line
	.byte	15                              ! DW_AT_call_column
	.byte	22                              ! Abbrev [22] 0x33a:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	144
	.byte	72
	.word	549                             ! DW_AT_abstract_origin
	.byte	23                              ! Abbrev [23] 0x342:0x9 DW_TAG_variable
	.word	.Ldebug_loc20                   ! DW_AT_location
	.word	560                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	12                              ! Abbrev [12] 0x34c:0x9 DW_TAG_GNU_call_site
	.word	160                             ! DW_AT_abstract_origin
	.word	.Ltmp47                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x355:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp48                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x35e:0x9 DW_TAG_GNU_call_site
	.word	275                             ! DW_AT_abstract_origin
	.word	.Ltmp49                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x367:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp50                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x370:0x9 DW_TAG_GNU_call_site
	.word	345                             ! DW_AT_abstract_origin
	.word	.Ltmp51                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x379:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp56                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x382:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp60                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x38b:0x9 DW_TAG_GNU_call_site
	.word	397                             ! DW_AT_abstract_origin
	.word	.Ltmp61                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x394:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp67                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x39d:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp72                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x3a6:0x9 DW_TAG_GNU_call_site
	.word	449                             ! DW_AT_abstract_origin
	.word	.Ltmp73                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x3af:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp75                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x3b8:0x9 DW_TAG_GNU_call_site
	.word	500                             ! DW_AT_abstract_origin
	.word	.Ltmp76                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x3c1:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp79                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x3ca:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp81                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x3d3:0x9 DW_TAG_GNU_call_site
	.word	990                             ! DW_AT_abstract_origin
	.word	.Ltmp82                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	26                              ! Abbrev [26] 0x3dd:0xf0 DW_TAG_subprogram
	.word	.Lfunc_begin8                   ! DW_AT_low_pc
	.word	.Lfunc_end8-.Lfunc_begin8       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string29                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	18                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.byte	9                               ! Abbrev [9] 0x3ee:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc21                   ! DW_AT_location
	.word	.Linfo_string38                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	18                              ! DW_AT_decl_line
	.word	1308                            ! DW_AT_type
	.byte	16                              ! Abbrev [16] 0x3fd:0xb DW_TAG_formal_parameter
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	18                              ! DW_AT_decl_line
	.word	572                             ! DW_AT_type
	.byte	27                              ! Abbrev [27] 0x408:0x19 DW_TAG_lexical_block
	.word	.Ltmp89                         ! DW_AT_low_pc
	.word	.Ltmp106-.Ltmp89                ! DW_AT_high_pc
	.byte	11                              ! Abbrev [11] 0x411:0xf DW_TAG_variable
	.word	.Ldebug_loc22                   ! DW_AT_location
	.word	.Linfo_string40                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	23                              ! DW_AT_decl_line
	.word	1247                            ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	12                              ! Abbrev [12] 0x421:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp87                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x42a:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp89                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x433:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp91                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x43c:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp92                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x445:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp93                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x44e:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp94                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x457:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp95                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x460:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp96                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x469:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp97                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x472:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp98                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x47b:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp99                         ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x484:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp100                        ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x48d:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp101                        ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x496:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp102                        ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x49f:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp103                        ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x4a8:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp104                        ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x4b1:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp105                        ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x4ba:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp106                        ! DW_AT_low_pc
	.byte	12                              ! Abbrev [12] 0x4c3:0x9 DW_TAG_GNU_call_site
	.word	1230                            ! DW_AT_abstract_origin
	.word	.Ltmp107                        ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	28                              ! Abbrev [28] 0x4cd:0x11 DW_TAG_subprogram
	.word	.Linfo_string15                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	7                               ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	1247                            ! DW_AT_type
                                        ! DW_AT_declaration
                                        ! DW_AT_external
	.byte	29                              ! Abbrev [29] 0x4d8:0x5 DW_TAG_formal_parameter
	.word	1247                            ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	3                               ! Abbrev [3] 0x4de:0x7 DW_TAG_base_type
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	4                               ! DW_AT_byte_size
	.byte	3                               ! Abbrev [3] 0x4e5:0x7 DW_TAG_base_type
	.word	.Linfo_string21                 ! DW_AT_name
	.byte	3                               ! DW_AT_encoding
	.byte	16                              ! DW_AT_byte_size
	.byte	3                               ! Abbrev [3] 0x4ec:0x7 DW_TAG_base_type
	.word	.Linfo_string21                 ! DW_AT_name
	.byte	3                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	30                              ! Abbrev [30] 0x4f3:0x21 DW_TAG_structure_type
	.word	.Linfo_string26                 ! DW_AT_name
	.byte	16                              ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.byte	20                              ! Abbrev [20] 0x4fb:0xc DW_TAG_member
	.word	.Linfo_string24                 ! DW_AT_name
	.word	1301                            ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	20                              ! Abbrev [20] 0x507:0xc DW_TAG_member
	.word	.Linfo_string11                 ! DW_AT_name
	.word	579                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	15                              ! DW_AT_decl_line
	.byte	8                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	3                               ! Abbrev [3] 0x514:0x7 DW_TAG_base_type
	.word	.Linfo_string25                 ! DW_AT_name
	.byte	4                               ! DW_AT_encoding
	.byte	4                               ! DW_AT_byte_size
	.byte	31                              ! Abbrev [31] 0x51b:0x5 DW_TAG_pointer_type
	.word	1313                            ! DW_AT_type
	.byte	32                              ! Abbrev [32] 0x520:0x5 DW_TAG_const_type
	.word	1318                            ! DW_AT_type
	.byte	3                               ! Abbrev [3] 0x525:0x7 DW_TAG_base_type
	.word	.Linfo_string39                 ! DW_AT_name
	.byte	6                               ! DW_AT_encoding
	.byte	1                               ! DW_AT_byte_size
	.byte	0                               ! End Of Children Mark
.Ldebug_info_end0:
	.section	.debug_ranges
.Ldebug_ranges0:
	.word	.Ltmp51-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.word	0
	.word	0
.Ldebug_ranges1:
	.word	.Ltmp62-.Lfunc_begin0
	.word	.Ltmp64-.Lfunc_begin0
	.word	.Ltmp65-.Lfunc_begin0
	.word	.Ltmp66-.Lfunc_begin0
	.word	0
	.word	0
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6 (ocra compiler step 1)"   ! string offset=0
.Linfo_string1:
	.asciz	"wide.c"                        ! string offset=28
.Linfo_string2:
	.asciz	"."                             ! string offset=35
.Linfo_string3:
	.asciz	"gld"                           ! string offset=37
.Linfo_string4:
	.asciz	"long double"                   ! string offset=41
.Linfo_string5:
	.asciz	"arr"                           ! string offset=53
.Linfo_string6:
	.asciz	"__ARRAY_SIZE_TYPE__"           ! string offset=57
.Linfo_string7:
	.asciz	"lsink"                         ! string offset=77
.Linfo_string8:
	.asciz	"long long"                     ! string offset=83
.Linfo_string9:
	.asciz	"bits"                          ! string offset=93
.Linfo_string10:
	.asciz	"unsigned long long"            ! string offset=98
.Linfo_string11:
	.asciz	"d"                             ! string offset=117
.Linfo_string12:
	.asciz	"double"                        ! string offset=119
.Linfo_string13:
	.asciz	"b"                             ! string offset=126
.Linfo_string14:
	.asciz	"u"                             ! string offset=128
.Linfo_string15:
	.asciz	"putchar"                       ! string offset=130
.Linfo_string16:
	.asciz	"int"                           ! string offset=138
.Linfo_string17:
	.asciz	"keep"                          ! string offset=142
.Linfo_string18:
	.asciz	"scale"                         ! string offset=147
.Linfo_string19:
	.asciz	"modp"                          ! string offset=153
.Linfo_string20:
	.asciz	"cd"                            ! string offset=158
.Linfo_string21:
	.asciz	"complex"                       ! string offset=161
.Linfo_string22:
	.asciz	"cf"                            ! string offset=169
.Linfo_string23:
	.asciz	"mkpair"                        ! string offset=172
.Linfo_string24:
	.asciz	"f"                             ! string offset=179
.Linfo_string25:
	.asciz	"float"                         ! string offset=181
.Linfo_string26:
	.asciz	"pair"                          ! string offset=187
.Linfo_string27:
	.asciz	"half"                          ! string offset=192
.Linfo_string28:
	.asciz	"main"                          ! string offset=197
.Linfo_string29:
	.asciz	"hex"                           ! string offset=202
.Linfo_string30:
	.asciz	"v"                             ! string offset=206
.Linfo_string31:
	.asciz	"w"                             ! string offset=208
.Linfo_string32:
	.asciz	"x"                             ! string offset=210
.Linfo_string33:
	.asciz	"a"                             ! string offset=212
.Linfo_string34:
	.asciz	"r"                             ! string offset=214
.Linfo_string35:
	.asciz	"p"                             ! string offset=216
.Linfo_string36:
	.asciz	"c"                             ! string offset=218
.Linfo_string37:
	.asciz	"g"                             ! string offset=220
.Linfo_string38:
	.asciz	"label"                         ! string offset=222
.Linfo_string39:
	.asciz	"char"                          ! string offset=228
.Linfo_string40:
	.asciz	"i"                             ! string offset=233
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
