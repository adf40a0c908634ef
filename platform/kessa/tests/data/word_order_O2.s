	.text
	.file	"word_order.c"
	.file	1 "./word_order.c"
	.globl	ck                              ! -- Begin function ck
	.p2align	2
	.type	ck,@function
ck:                                     ! @ck
.Lfunc_begin0:
	.loc	1 16 0                          ! word_order.c:16:0
	.cfi_sections .debug_frame
	.cfi_startproc
! %bb.0:
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 16 43 prologue_end            ! word_order.c:16:43
	!APP
	!NO_APP
	.loc	1 16 78 is_stmt 0               ! word_order.c:16:78
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	ck, .Lfunc_end0-ck
	.cfi_endproc
                                        ! -- End function
	.globl	rot                             ! -- Begin function rot
	.p2align	2
	.type	rot,@function
rot:                                    ! @rot
.Lfunc_begin1:
	.loc	1 18 0 is_stmt 1                ! word_order.c:18:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: rot:k <- $i2
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
                                        ! kill: def $i1 killed $i1 killed $i0_i1 def $i0_i1
.Ltmp2:
	!DEBUG_VALUE: rot:a <- [DW_OP_LLVM_fragment 0 32] $i1
                                        ! kill: def $i0 killed $i0 killed $i0_i1 def $i0_i1
	!DEBUG_VALUE: rot:a <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 19 3 prologue_end             ! word_order.c:19:3
	call ck
	nop
.Ltmp3:
	.loc	1 20 8                          ! word_order.c:20:8
	sethi %hi(sink), %i3
.Ltmp4:
	!DEBUG_VALUE: rot:a <- [DW_OP_LLVM_fragment 0 32] $i1
	.loc	1 22 3                          ! word_order.c:22:3
	call ck
	std %i0, [%i3+%lo(sink)]
.Ltmp5:
	.loc	1 23 8                          ! word_order.c:23:8
	mov	%i1, %i4
	mov	%i0, %i5
	.loc	1 24 14                         ! word_order.c:24:14
	sra %i2, 31, %g2
	.loc	1 24 12 is_stmt 0               ! word_order.c:24:12
	addcc %i0, %i2, %i2
.Ltmp6:
	addxcc %i1, %g2, %i0
.Ltmp7:
	.loc	1 23 8 is_stmt 1                ! word_order.c:23:8
	std %i4, [%i3+%lo(sink)]
	.loc	1 24 3                          ! word_order.c:24:3
	ret
	restore %g0, %i2, %o1
.Ltmp8:
.Lfunc_end1:
	.size	rot, .Lfunc_end1-rot
	.cfi_endproc
                                        ! -- End function
	.globl	made                            ! -- Begin function made
	.p2align	2
	.type	made,@function
made:                                   ! @made
.Lfunc_begin2:
	.loc	1 27 0                          ! word_order.c:27:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: made:x <- $i0
	!DEBUG_VALUE: made:b <- [DW_OP_LLVM_fragment 0 32] $i2
	!DEBUG_VALUE: made:b <- [DW_OP_LLVM_fragment 32 32] $i1
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp9:
	.loc	1 28 13 prologue_end            ! word_order.c:28:13
	smul %i1, 3, %i1
.Ltmp10:
	umul %i2, 3, %i2
.Ltmp11:
	rd %y, %i3
	add %i3, %i1, %i3
	.loc	1 28 19 is_stmt 0               ! word_order.c:28:19
	sra %i0, 31, %i4
	.loc	1 28 17                         ! word_order.c:28:17
	addcc %i2, %i0, %i1
.Ltmp12:
	!DEBUG_VALUE: made:m <- [DW_OP_LLVM_fragment 32 32] $i1
	!DEBUG_VALUE: made:m <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 29 3 is_stmt 1                ! word_order.c:29:3
	call ck
	addxcc %i3, %i4, %i0
.Ltmp13:
	.loc	1 30 8                          ! word_order.c:30:8
	sethi %hi(sink), %i2
	std %i0, [%i2+%lo(sink)]
	.loc	1 31 3                          ! word_order.c:31:3
	ret
	restore
.Ltmp14:
.Lfunc_end2:
	.size	made, .Lfunc_end2-made
	.cfi_endproc
                                        ! -- End function
	.globl	spilled                         ! -- Begin function spilled
	.p2align	2
	.type	spilled,@function
spilled:                                ! @spilled
.Lfunc_begin3:
	.loc	1 34 0                          ! word_order.c:34:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: spilled:p <- $i0
	save %sp, -232, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp15:
	.loc	1 35 12 prologue_end            ! word_order.c:35:12
	st %i0, [%fp+-24]                       ! 4-byte Folded Spill
	ldd [%i0], %i2
.Ltmp16:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 0 32] $i2
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 32 32] $i3
	.loc	1 35 23 is_stmt 0               ! word_order.c:35:23
	std %i2, [%fp+-8]                       ! 8-byte Folded Spill
.Ltmp17:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_constu 8, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	ldd [%i0+8], %i2
.Ltmp18:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 35 34                         ! word_order.c:35:34
	std %i2, [%fp+-80]                      ! 8-byte Folded Spill
.Ltmp19:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 80, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 80, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+16], %i2
.Ltmp20:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 35 45                         ! word_order.c:35:45
	std %i2, [%fp+-72]                      ! 8-byte Folded Spill
.Ltmp21:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 72, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 72, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+24], %i2
.Ltmp22:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 35 56                         ! word_order.c:35:56
	std %i2, [%fp+-64]                      ! 8-byte Folded Spill
.Ltmp23:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_constu 64, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_constu 64, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+32], %i2
.Ltmp24:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 35 67                         ! word_order.c:35:67
	std %i2, [%fp+-56]                      ! 8-byte Folded Spill
.Ltmp25:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_constu 56, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_constu 56, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+40], %i2
.Ltmp26:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 35 78                         ! word_order.c:35:78
	std %i2, [%fp+-40]                      ! 8-byte Folded Spill
.Ltmp27:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_constu 40, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_constu 40, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+48], %i2
.Ltmp28:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 35 89                         ! word_order.c:35:89
	std %i2, [%fp+-32]                      ! 8-byte Folded Spill
.Ltmp29:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_constu 32, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_constu 32, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+56], %i2
.Ltmp30:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 36 12 is_stmt 1               ! word_order.c:36:12
	std %i2, [%fp+-16]                      ! 8-byte Folded Spill
.Ltmp31:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_constu 16, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_constu 16, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+64], %l6
.Ltmp32:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 32 32] $l7
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 0 32] $l6
	.loc	1 36 23 is_stmt 0               ! word_order.c:36:23
	ldd [%i0+72], %l4
.Ltmp33:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 32 32] $l5
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 0 32] $l4
	.loc	1 36 35                         ! word_order.c:36:35
	ldd [%i0+80], %l2
.Ltmp34:
	!DEBUG_VALUE: spilled:v10 <- [DW_OP_LLVM_fragment 32 32] $l3
	!DEBUG_VALUE: spilled:v10 <- [DW_OP_LLVM_fragment 0 32] $l2
	.loc	1 36 48                         ! word_order.c:36:48
	ldd [%i0+88], %l0
.Ltmp35:
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_LLVM_fragment 32 32] $l1
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_LLVM_fragment 0 32] $l0
	.loc	1 36 61                         ! word_order.c:36:61
	ldd [%i0+96], %i2
.Ltmp36:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 0 32] $i2
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 0 32] $i4
	!DEBUG_VALUE: spilled:p <- [DW_OP_constu 24, DW_OP_minus] [$i6+0]
	.loc	1 37 3 is_stmt 1                ! word_order.c:37:3
	call ck
	ldd [%i0+104], %i4
.Ltmp37:
	!DEBUG_VALUE: i <- 0
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 0 3 is_stmt 0                 ! word_order.c:0:3
	std %i4, [%fp+-48]                      ! 8-byte Folded Spill
	ldd [%fp+-80], %o0                      ! 8-byte Folded Reload
.Ltmp38:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 32 32] $o1
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 0 32] $o0
	.loc	1 39 14 is_stmt 1               ! word_order.c:39:14
	xor %i5, %o1, %i1
	ldd [%fp+-8], %o2                       ! 8-byte Folded Reload
.Ltmp39:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 0 32] $o2
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 32 32] $o3
	.loc	1 39 8 is_stmt 0                ! word_order.c:39:8
	addcc %i1, %o3, %i0
.Ltmp40:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 39 14                         ! word_order.c:39:14
	st %i0, [%fp+-128]                      ! 4-byte Folded Spill
.Ltmp41:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_constu 128, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_constu 128, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	xor %i4, %o0, %g2
.Ltmp42:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_constu 48, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_constu 48, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 39 8                          ! word_order.c:39:8
	addxcc %g2, %o2, %i0
.Ltmp43:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 0 32] undef
	.loc	1 0 8                           ! word_order.c:0:8
	st %i0, [%fp+-20]                       ! 4-byte Folded Spill
.Ltmp44:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 0 32] $i2
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_constu 20, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	std %i2, [%fp+-88]                      ! 8-byte Folded Spill
	ldd [%fp+-72], %i4                      ! 8-byte Folded Reload
.Ltmp45:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 39 30                         ! word_order.c:39:30
	xor %i3, %i5, %g3
	.loc	1 39 24                         ! word_order.c:39:24
	addcc %g3, %o1, %g3
.Ltmp46:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 32 32] $g3
	.loc	1 39 30                         ! word_order.c:39:30
	st %g3, [%fp+-120]                      ! 4-byte Folded Spill
	xor %i2, %i4, %g4
.Ltmp47:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_constu 88, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_constu 88, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 39 24                         ! word_order.c:39:24
	addxcc %g4, %o0, %i0
.Ltmp48:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 0 24                          ! word_order.c:0:24
	st %i0, [%fp+-8]                        ! 4-byte Folded Spill
.Ltmp49:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%fp+-64], %i2                      ! 8-byte Folded Reload
.Ltmp50:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 39 46                         ! word_order.c:39:46
	xor %l1, %i3, %o0
	.loc	1 39 40                         ! word_order.c:39:40
	addcc %o0, %i5, %i0
.Ltmp51:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 39 46                         ! word_order.c:39:46
	st %i0, [%fp+-136]                      ! 4-byte Folded Spill
.Ltmp52:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 136, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 136, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	xor %l0, %i2, %o1
	.loc	1 39 40                         ! word_order.c:39:40
	addxcc %o1, %i4, %o0
.Ltmp53:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 0 32] $o0
	.loc	1 0 40                          ! word_order.c:0:40
	st %o0, [%fp+-80]                       ! 4-byte Folded Spill
	ldd [%fp+-56], %i0                      ! 8-byte Folded Reload
.Ltmp54:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 32 32] $i1
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 39 62                         ! word_order.c:39:62
	xor %l3, %i1, %o2
	.loc	1 39 56                         ! word_order.c:39:56
	addcc %o2, %i3, %g2
.Ltmp55:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 32 32] $g2
	.loc	1 39 62                         ! word_order.c:39:62
	st %g2, [%fp+-92]                       ! 4-byte Folded Spill
	xor %l2, %i0, %o3
	.loc	1 39 56                         ! word_order.c:39:56
	addxcc %o3, %i2, %o2
.Ltmp56:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 0 32] $o2
	.loc	1 0 56                          ! word_order.c:0:56
	st %o2, [%fp+-108]                      ! 4-byte Folded Spill
	ldd [%fp+-40], %i2                      ! 8-byte Folded Reload
.Ltmp57:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 39 78                         ! word_order.c:39:78
	xor %l5, %i3, %o4
	.loc	1 39 72                         ! word_order.c:39:72
	addcc %o4, %i1, %i4
.Ltmp58:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 32 32] $i4
	.loc	1 39 78                         ! word_order.c:39:78
	st %i4, [%fp+-140]                      ! 4-byte Folded Spill
.Ltmp59:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_constu 140, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_constu 140, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	xor %l4, %i2, %o5
	.loc	1 39 72                         ! word_order.c:39:72
	addxcc %o5, %i0, %i0
.Ltmp60:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 0 72                          ! word_order.c:0:72
	st %i0, [%fp+-132]                      ! 4-byte Folded Spill
.Ltmp61:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_constu 132, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_constu 132, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%fp+-32], %i4                      ! 8-byte Folded Reload
.Ltmp62:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 40 14 is_stmt 1               ! word_order.c:40:14
	xor %l7, %i5, %o7
	.loc	1 40 8 is_stmt 0                ! word_order.c:40:8
	addcc %o7, %i3, %g4
.Ltmp63:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 32 32] $g4
	.loc	1 0 8                           ! word_order.c:0:8
	st %g4, [%fp+-124]                      ! 4-byte Folded Spill
.Ltmp64:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 40 14                         ! word_order.c:40:14
	xor %l6, %i4, %i1
	.loc	1 40 8                          ! word_order.c:40:8
	addxcc %i1, %i2, %o4
.Ltmp65:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 0 32] $o4
	.loc	1 0 8                           ! word_order.c:0:8
	st %o4, [%fp+-96]                       ! 4-byte Folded Spill
	ldd [%fp+-16], %i2                      ! 8-byte Folded Reload
.Ltmp66:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 0 32] $i2
	ld [%fp+-128], %o5                      ! 4-byte Folded Reload
.Ltmp67:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 32 32] $o5
	.loc	1 40 29                         ! word_order.c:40:29
	xor %o5, %i3, %i1
	.loc	1 40 23                         ! word_order.c:40:23
	addcc %i1, %i5, %i0
.Ltmp68:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 40 29                         ! word_order.c:40:29
	st %i0, [%fp+-112]                      ! 4-byte Folded Spill
	ld [%fp+-20], %i1                       ! 4-byte Folded Reload
.Ltmp69:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 0 32] $i1
	xor %i1, %i2, %i1
.Ltmp70:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_constu 20, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 0 32] undef
	.loc	1 40 23                         ! word_order.c:40:23
	addxcc %i1, %i4, %o1
.Ltmp71:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 0 32] $o1
	.loc	1 40 44                         ! word_order.c:40:44
	st %o1, [%fp+-100]                      ! 4-byte Folded Spill
	xor %g3, %l7, %i1
.Ltmp72:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 120, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 40 38                         ! word_order.c:40:38
	addcc %i1, %i3, %g3
.Ltmp73:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 32 32] $g3
	.loc	1 40 44                         ! word_order.c:40:44
	st %g3, [%fp+-116]                      ! 4-byte Folded Spill
	ld [%fp+-8], %i1                        ! 4-byte Folded Reload
.Ltmp74:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 0 32] $i1
	xor %i1, %l6, %i1
.Ltmp75:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 40 38                         ! word_order.c:40:38
	addxcc %i1, %i2, %o3
.Ltmp76:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 0 32] $o3
	.loc	1 0 38                          ! word_order.c:0:38
	st %o3, [%fp+-104]                      ! 4-byte Folded Spill
	ld [%fp+-136], %o7                      ! 4-byte Folded Reload
.Ltmp77:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 32 32] $o7
	.loc	1 40 59                         ! word_order.c:40:59
	xor %o7, %l5, %i1
	.loc	1 40 53                         ! word_order.c:40:53
	addcc %i1, %l7, %i1
.Ltmp78:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 32 32] $i1
	.loc	1 40 59                         ! word_order.c:40:59
	st %i1, [%fp+-56]                       ! 4-byte Folded Spill
.Ltmp79:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_constu 56, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_constu 56, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	xor %o0, %l4, %i1
.Ltmp80:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 80, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 40 53                         ! word_order.c:40:53
	addxcc %i1, %l6, %l6
.Ltmp81:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 0 32] $l6
	.loc	1 40 75                         ! word_order.c:40:75
	xor %g2, %l3, %i1
.Ltmp82:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_constu 92, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 40 68                         ! word_order.c:40:68
	addcc %i1, %l5, %l7
.Ltmp83:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 32 32] $l7
	.loc	1 40 75                         ! word_order.c:40:75
	xor %o2, %l2, %i1
.Ltmp84:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_constu 108, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 40 68                         ! word_order.c:40:68
	addxcc %i1, %l4, %i1
.Ltmp85:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 0 32] $i1
	.loc	1 0 68                          ! word_order.c:0:68
	st %i1, [%fp+-64]                       ! 4-byte Folded Spill
.Ltmp86:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_constu 64, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_constu 64, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ld [%fp+-140], %l4                      ! 4-byte Folded Reload
.Ltmp87:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 32 32] $l4
	.loc	1 41 16 is_stmt 1               ! word_order.c:41:16
	xor %l1, %l4, %i1
	.loc	1 41 9 is_stmt 0                ! word_order.c:41:9
	addcc %i1, %l3, %l5
.Ltmp88:
	!DEBUG_VALUE: spilled:v10 <- [DW_OP_LLVM_fragment 32 32] $l5
	.loc	1 0 9                           ! word_order.c:0:9
	ld [%fp+-132], %o2                      ! 4-byte Folded Reload
.Ltmp89:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 0 32] $o2
	.loc	1 41 16                         ! word_order.c:41:16
	xor %l0, %o2, %i1
	.loc	1 41 9                          ! word_order.c:41:9
	addxcc %i1, %l2, %l2
.Ltmp90:
	!DEBUG_VALUE: spilled:v10 <- [DW_OP_LLVM_fragment 0 32] $l2
	.loc	1 0 9                           ! word_order.c:0:9
	ldd [%fp+-88], %i4                      ! 8-byte Folded Reload
.Ltmp91:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 41 33                         ! word_order.c:41:33
	xor %i5, %g4, %i1
.Ltmp92:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_constu 124, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 41 26                         ! word_order.c:41:26
	addcc %i1, %l1, %l3
.Ltmp93:
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_LLVM_fragment 32 32] $l3
	.loc	1 41 33                         ! word_order.c:41:33
	xor %i4, %o4, %i1
.Ltmp94:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_constu 96, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 41 26                         ! word_order.c:41:26
	addxcc %i1, %l0, %o4
.Ltmp95:
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_LLVM_fragment 0 32] $o4
	.loc	1 0 26                          ! word_order.c:0:26
	st %o4, [%fp+-72]                       ! 4-byte Folded Spill
	ldd [%fp+-48], %i2                      ! 8-byte Folded Reload
.Ltmp96:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 41 50                         ! word_order.c:41:50
	xor %i0, %i3, %i1
.Ltmp97:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_constu 112, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 41 43                         ! word_order.c:41:43
	addcc %i1, %i5, %l1
.Ltmp98:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 32 32] $l1
	.loc	1 41 50                         ! word_order.c:41:50
	xor %o1, %i2, %i1
.Ltmp99:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_constu 100, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 41 43                         ! word_order.c:41:43
	addxcc %i1, %i4, %i0
.Ltmp100:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 0 32] undef
	.loc	1 0 43                          ! word_order.c:0:43
	st %i0, [%fp+-16]                       ! 4-byte Folded Spill
.Ltmp101:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 32 32] $o5
	.loc	1 41 66                         ! word_order.c:41:66
	xor %g3, %o5, %i1
.Ltmp102:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_constu 116, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 41 60                         ! word_order.c:41:60
	addcc %i1, %i3, %i4
.Ltmp103:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 32 32] $i4
	.loc	1 41 66                         ! word_order.c:41:66
	st %i4, [%fp+-40]                       ! 4-byte Folded Spill
	ld [%fp+-20], %i5                       ! 4-byte Folded Reload
.Ltmp104:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 0 32] $i5
	xor %o3, %i5, %i1
.Ltmp105:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_constu 104, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 41 60                         ! word_order.c:41:60
	addxcc %i1, %i2, %i3
.Ltmp106:
	!DEBUG_VALUE: i <- 1
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 0 32] $i3
	.loc	1 0 60                          ! word_order.c:0:60
	st %i3, [%fp+-32]                       ! 4-byte Folded Spill
	ld [%fp+-120], %i2                      ! 4-byte Folded Reload
.Ltmp107:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 32 32] $i2
	.loc	1 39 14 is_stmt 1               ! word_order.c:39:14
	xor %i4, %i2, %i1
.Ltmp108:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_constu 40, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 39 8 is_stmt 0                ! word_order.c:39:8
	addcc %i1, %o5, %l0
.Ltmp109:
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 32 32] $l0
	.loc	1 0 8                           ! word_order.c:0:8
	ld [%fp+-8], %i0                        ! 4-byte Folded Reload
.Ltmp110:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 39 14                         ! word_order.c:39:14
	xor %i3, %i0, %i3
.Ltmp111:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_constu 32, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 0 32] $i3
	.loc	1 39 8                          ! word_order.c:39:8
	addxcc %i3, %i5, %i3
.Ltmp112:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 32 32] $o7
	!DEBUG_VALUE: spilled:v0 <- [DW_OP_LLVM_fragment 0 32] $i3
	.loc	1 39 30                         ! word_order.c:39:30
	xor %l1, %o7, %g2
	.loc	1 39 24                         ! word_order.c:39:24
	addcc %g2, %i2, %i1
.Ltmp113:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 32 32] $i1
	.loc	1 0 24                          ! word_order.c:0:24
	st %i1, [%fp+-88]                       ! 4-byte Folded Spill
.Ltmp114:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_constu 16, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ld [%fp+-80], %g2                       ! 4-byte Folded Reload
.Ltmp115:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 0 32] $g2
	.loc	1 39 30                         ! word_order.c:39:30
	ld [%fp+-16], %i2                       ! 4-byte Folded Reload
.Ltmp116:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 0 32] $i2
	xor %i2, %g2, %g3
.Ltmp117:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_constu 16, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 39 24                         ! word_order.c:39:24
	addxcc %g3, %i0, %i4
.Ltmp118:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 0 24                          ! word_order.c:0:24
	st %i4, [%fp+-128]                      ! 4-byte Folded Spill
	ld [%fp+-92], %i0                       ! 4-byte Folded Reload
.Ltmp119:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 39 46                         ! word_order.c:39:46
	xor %l3, %i0, %g4
	.loc	1 39 40                         ! word_order.c:39:40
	addcc %g4, %o7, %i2
.Ltmp120:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 32 32] $i2
	.loc	1 0 40                          ! word_order.c:0:40
	st %i2, [%fp+-120]                      ! 4-byte Folded Spill
	ld [%fp+-108], %g3                      ! 4-byte Folded Reload
.Ltmp121:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 0 32] $g3
	.loc	1 39 46                         ! word_order.c:39:46
	xor %o4, %g3, %o0
.Ltmp122:
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_constu 72, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 39 40                         ! word_order.c:39:40
	addxcc %o0, %g2, %i5
.Ltmp123:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 0 32] $i5
	.loc	1 0 40                          ! word_order.c:0:40
	st %i5, [%fp+-80]                       ! 4-byte Folded Spill
.Ltmp124:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 80, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 32 32] $l4
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 80, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 39 62                         ! word_order.c:39:62
	xor %l5, %l4, %o1
	.loc	1 39 56                         ! word_order.c:39:56
	addcc %o1, %i0, %i5
.Ltmp125:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 32 32] $i5
	.loc	1 0 56                          ! word_order.c:0:56
	mov	%o2, %g4
.Ltmp126:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 0 32] $g4
	.loc	1 39 62                         ! word_order.c:39:62
	xor %l2, %o2, %o2
	.loc	1 39 56                         ! word_order.c:39:56
	addxcc %o2, %g3, %o2
.Ltmp127:
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 0 32] $o2
	.loc	1 0 56                          ! word_order.c:0:56
	ld [%fp+-124], %o1                      ! 4-byte Folded Reload
.Ltmp128:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 32 32] $o1
	.loc	1 39 78                         ! word_order.c:39:78
	xor %l7, %o1, %o3
	.loc	1 39 72                         ! word_order.c:39:72
	addcc %o3, %l4, %o3
.Ltmp129:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 32 32] $o3
	.loc	1 0 72                          ! word_order.c:0:72
	ld [%fp+-96], %i0                       ! 4-byte Folded Reload
.Ltmp130:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 0 32] $i0
	ld [%fp+-64], %l4                       ! 4-byte Folded Reload
.Ltmp131:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 0 32] $l4
	.loc	1 39 78                         ! word_order.c:39:78
	xor %l4, %i0, %o4
	.loc	1 39 72                         ! word_order.c:39:72
	addxcc %o4, %g4, %o4
.Ltmp132:
	!DEBUG_VALUE: spilled:v4 <- [DW_OP_LLVM_fragment 0 32] $o4
	.loc	1 0 72                          ! word_order.c:0:72
	ld [%fp+-112], %g3                      ! 4-byte Folded Reload
.Ltmp133:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 32 32] $g3
	ld [%fp+-56], %o0                       ! 4-byte Folded Reload
.Ltmp134:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 32 32] $o0
	.loc	1 40 14 is_stmt 1               ! word_order.c:40:14
	xor %o0, %g3, %o5
	.loc	1 40 8 is_stmt 0                ! word_order.c:40:8
	addcc %o5, %o1, %o5
.Ltmp135:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 32 32] $o5
	.loc	1 0 8                           ! word_order.c:0:8
	ld [%fp+-100], %g4                      ! 4-byte Folded Reload
.Ltmp136:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 0 32] $g4
	.loc	1 40 14                         ! word_order.c:40:14
	xor %l6, %g4, %o7
	.loc	1 40 8                          ! word_order.c:40:8
	addxcc %o7, %i0, %o7
.Ltmp137:
	!DEBUG_VALUE: spilled:v5 <- [DW_OP_LLVM_fragment 0 32] $o7
	.loc	1 0 8                           ! word_order.c:0:8
	ld [%fp+-116], %i0                      ! 4-byte Folded Reload
.Ltmp138:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 40 29                         ! word_order.c:40:29
	xor %l0, %i0, %g2
	.loc	1 40 23                         ! word_order.c:40:23
	addcc %g2, %g3, %g2
.Ltmp139:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 32 32] $g2
	.loc	1 0 23                          ! word_order.c:0:23
	ld [%fp+-104], %o1                      ! 4-byte Folded Reload
.Ltmp140:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 0 32] $o1
	.loc	1 40 29                         ! word_order.c:40:29
	xor %i3, %o1, %g3
	.loc	1 40 23                         ! word_order.c:40:23
	addxcc %g3, %g4, %g3
.Ltmp141:
	!DEBUG_VALUE: spilled:v6 <- [DW_OP_LLVM_fragment 0 32] $g3
	.loc	1 40 44                         ! word_order.c:40:44
	xor %i1, %o0, %g4
.Ltmp142:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 88, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 0 44                          ! word_order.c:0:44
	mov	%o0, %i1
.Ltmp143:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 32 32] $i1
	.loc	1 40 38                         ! word_order.c:40:38
	addcc %g4, %i0, %g4
.Ltmp144:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 32 32] $g4
	.loc	1 40 44                         ! word_order.c:40:44
	xor %i4, %l6, %o0
.Ltmp145:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_constu 128, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 40 38                         ! word_order.c:40:38
	addxcc %o0, %o1, %o0
.Ltmp146:
	!DEBUG_VALUE: spilled:v7 <- [DW_OP_LLVM_fragment 0 32] $o0
	.loc	1 40 59                         ! word_order.c:40:59
	xor %i2, %l7, %o1
.Ltmp147:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_constu 120, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	.loc	1 40 53                         ! word_order.c:40:53
	addcc %o1, %i1, %i0
.Ltmp148:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 0 53                          ! word_order.c:0:53
	st %i0, [%fp+-8]                        ! 4-byte Folded Spill
.Ltmp149:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	ld [%fp+-80], %i2                       ! 4-byte Folded Reload
.Ltmp150:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 40 59                         ! word_order.c:40:59
	xor %i2, %l4, %o1
	.loc	1 40 53                         ! word_order.c:40:53
	addxcc %o1, %l6, %i1
.Ltmp151:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 0 32] $i1
	.loc	1 0 53                          ! word_order.c:0:53
	st %i1, [%fp+-20]                       ! 4-byte Folded Spill
.Ltmp152:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_constu 20, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_constu 20, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v3 <- [DW_OP_LLVM_fragment 32 32] $i5
	.loc	1 40 75                         ! word_order.c:40:75
	xor %i5, %l5, %o1
	.loc	1 40 68                         ! word_order.c:40:68
	addcc %o1, %l7, %l7
.Ltmp153:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 32 32] $l7
	.loc	1 40 75                         ! word_order.c:40:75
	xor %o2, %l2, %o1
	.loc	1 40 68                         ! word_order.c:40:68
	addxcc %o1, %l4, %i0
.Ltmp154:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 41 16 is_stmt 1               ! word_order.c:41:16
	st %i0, [%fp+-48]                       ! 4-byte Folded Spill
.Ltmp155:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_constu 48, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_constu 48, DW_OP_minus, DW_OP_LLVM_fragment 0 32] [$i6+0]
	xor %l3, %o3, %o1
	.loc	1 41 9 is_stmt 0                ! word_order.c:41:9
	addcc %o1, %l5, %l6
.Ltmp156:
	!DEBUG_VALUE: spilled:v10 <- [DW_OP_LLVM_fragment 32 32] $l6
	.loc	1 0 9                           ! word_order.c:0:9
	ld [%fp+-72], %i0                       ! 4-byte Folded Reload
.Ltmp157:
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 41 16                         ! word_order.c:41:16
	xor %i0, %o4, %o1
	.loc	1 41 9                          ! word_order.c:41:9
	addxcc %o1, %l2, %l5
.Ltmp158:
	!DEBUG_VALUE: spilled:v10 <- [DW_OP_LLVM_fragment 0 32] $l5
	.loc	1 41 33                         ! word_order.c:41:33
	xor %l1, %o5, %o1
	.loc	1 41 26                         ! word_order.c:41:26
	addcc %o1, %l3, %l3
.Ltmp159:
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_LLVM_fragment 32 32] $l3
	.loc	1 0 26                          ! word_order.c:0:26
	ld [%fp+-16], %i1                       ! 4-byte Folded Reload
.Ltmp160:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 0 32] $i1
	.loc	1 41 33                         ! word_order.c:41:33
	xor %i1, %o7, %o1
	.loc	1 41 26                         ! word_order.c:41:26
	addxcc %o1, %i0, %l4
.Ltmp161:
	!DEBUG_VALUE: spilled:v11 <- [DW_OP_LLVM_fragment 0 32] $l4
	.loc	1 0 26                          ! word_order.c:0:26
	ld [%fp+-40], %i4                       ! 4-byte Folded Reload
.Ltmp162:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 32 32] $i4
	.loc	1 41 50                         ! word_order.c:41:50
	xor %g2, %i4, %o1
	.loc	1 41 43                         ! word_order.c:41:43
	addcc %o1, %l1, %l2
.Ltmp163:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 32 32] $l2
	.loc	1 0 43                          ! word_order.c:0:43
	ld [%fp+-32], %i0                       ! 4-byte Folded Reload
.Ltmp164:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 41 50                         ! word_order.c:41:50
	xor %g3, %i0, %o1
	.loc	1 41 43                         ! word_order.c:41:43
	addxcc %o1, %i1, %l1
.Ltmp165:
	!DEBUG_VALUE: spilled:v12 <- [DW_OP_LLVM_fragment 0 32] $l1
	.loc	1 41 66                         ! word_order.c:41:66
	xor %g4, %l0, %o1
	.loc	1 41 60                         ! word_order.c:41:60
	addcc %o1, %i4, %i4
.Ltmp166:
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 32 32] $i4
	.loc	1 41 66                         ! word_order.c:41:66
	xor %o0, %i3, %o1
	.loc	1 41 60                         ! word_order.c:41:60
	addxcc %o1, %i0, %i0
.Ltmp167:
	!DEBUG_VALUE: i <- 2
	!DEBUG_VALUE: spilled:v13 <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 43 13 is_stmt 1               ! word_order.c:43:13
	ld [%fp+-88], %i1                       ! 4-byte Folded Reload
.Ltmp168:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 32 32] $i1
	xor %i1, %l0, %i1
.Ltmp169:
	ld [%fp+-128], %l0                      ! 4-byte Folded Reload
.Ltmp170:
	!DEBUG_VALUE: spilled:v1 <- [DW_OP_LLVM_fragment 0 32] $l0
	xor %l0, %i3, %i3
.Ltmp171:
	.loc	1 43 18 is_stmt 0               ! word_order.c:43:18
	xor %i3, %i2, %i3
	ld [%fp+-120], %i2                      ! 4-byte Folded Reload
.Ltmp172:
	!DEBUG_VALUE: spilled:v2 <- [DW_OP_LLVM_fragment 32 32] $i2
	xor %i1, %i2, %i1
	.loc	1 43 23                         ! word_order.c:43:23
	xor %i1, %i5, %i1
	xor %i3, %o2, %i3
	.loc	1 43 28                         ! word_order.c:43:28
	xor %i3, %o4, %i3
	xor %i1, %o3, %i1
	.loc	1 43 33                         ! word_order.c:43:33
	xor %i1, %o5, %i1
	xor %i3, %o7, %i3
	.loc	1 43 38                         ! word_order.c:43:38
	xor %i3, %g3, %i3
	xor %i1, %g2, %i1
	.loc	1 43 43                         ! word_order.c:43:43
	xor %i1, %g4, %i1
	xor %i3, %o0, %i3
	.loc	1 43 48                         ! word_order.c:43:48
	ld [%fp+-20], %i2                       ! 4-byte Folded Reload
.Ltmp173:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 0 32] $i2
	xor %i3, %i2, %i3
	ld [%fp+-8], %i2                        ! 4-byte Folded Reload
.Ltmp174:
	!DEBUG_VALUE: spilled:v8 <- [DW_OP_LLVM_fragment 32 32] $i2
	xor %i1, %i2, %i1
	.loc	1 43 53                         ! word_order.c:43:53
	xor %i1, %l7, %i1
	ld [%fp+-48], %i2                       ! 4-byte Folded Reload
.Ltmp175:
	!DEBUG_VALUE: spilled:v9 <- [DW_OP_LLVM_fragment 0 32] $i2
	xor %i3, %i2, %i3
	.loc	1 43 58                         ! word_order.c:43:58
	xor %i3, %l5, %i3
	xor %i1, %l6, %i1
	.loc	1 43 64                         ! word_order.c:43:64
	xor %i1, %l3, %i1
	xor %i3, %l4, %i3
	.loc	1 43 70                         ! word_order.c:43:70
	xor %i3, %l1, %i3
	xor %i1, %l2, %i1
	.loc	1 43 76                         ! word_order.c:43:76
	xor %i1, %i4, %i5
.Ltmp176:
	xor %i3, %i0, %i4
	.loc	1 43 8                          ! word_order.c:43:8
	ld [%fp+-24], %i0                       ! 4-byte Folded Reload
.Ltmp177:
	!DEBUG_VALUE: spilled:p <- $i0
	std %i4, [%i0]
	.loc	1 44 1 is_stmt 1                ! word_order.c:44:1
	ret
	restore
.Ltmp178:
.Lfunc_end3:
	.size	spilled, .Lfunc_end3-spilled
	.cfi_endproc
                                        ! -- End function
	.globl	copied                          ! -- Begin function copied
	.p2align	2
	.type	copied,@function
copied:                                 ! @copied
.Lfunc_begin4:
	.loc	1 46 0                          ! word_order.c:46:0
	.cfi_startproc
! %bb.0:
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
                                        ! kill: def $i1 killed $i1 killed $i0_i1 def $i0_i1
.Ltmp179:
	!DEBUG_VALUE: copied:c <- [DW_OP_LLVM_fragment 0 32] $i1
	!DEBUG_VALUE: copied:v <- [DW_OP_LLVM_fragment 0 32] $i1
                                        ! kill: def $i0 killed $i0 killed $i0_i1 def $i0_i1
	!DEBUG_VALUE: copied:c <- [DW_OP_LLVM_fragment 32 32] $i0
	!DEBUG_VALUE: copied:v <- [DW_OP_LLVM_fragment 32 32] $i0
	.loc	1 48 3 prologue_end             ! word_order.c:48:3
	call ck
	nop
.Ltmp180:
	.loc	1 49 8                          ! word_order.c:49:8
	sethi %hi(sink), %i2
	std %i0, [%i2+%lo(sink)]
	.loc	1 50 3                          ! word_order.c:50:3
	ret
	restore
.Ltmp181:
.Lfunc_end4:
	.size	copied, .Lfunc_end4-copied
	.cfi_endproc
                                        ! -- End function
	.globl	split                           ! -- Begin function split
	.p2align	2
	.type	split,@function
split:                                  ! @split
.Lfunc_begin5:
	.loc	1 53 0                          ! word_order.c:53:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: split:a <- $i0
	!DEBUG_VALUE: split:b <- $i1
	!DEBUG_VALUE: split:c <- $i2
	!DEBUG_VALUE: split:d <- $i3
	!DEBUG_VALUE: split:e <- $i4
	!DEBUG_VALUE: split:x <- $i5
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp182:
	.loc	1 54 3 prologue_end             ! word_order.c:54:3
	call ck
	ld [%fp+92], %l0
.Ltmp183:
	.loc	1 55 12                         ! word_order.c:55:12
	srl %l0, 31, %g2
	sll %i5, 1, %i5
.Ltmp184:
	or %i5, %g2, %i5
	sll %l0, 1, %g2
	.loc	1 55 18 is_stmt 0               ! word_order.c:55:18
	sra %i0, 31, %g3
	.loc	1 55 22                         ! word_order.c:55:22
	sra %i1, 31, %g4
	.loc	1 55 26                         ! word_order.c:55:26
	sra %i2, 31, %l0
	.loc	1 55 30                         ! word_order.c:55:30
	sra %i3, 31, %l1
	.loc	1 55 34                         ! word_order.c:55:34
	sra %i4, 31, %l2
	.loc	1 55 16                         ! word_order.c:55:16
	addcc %i1, %i0, %i0
.Ltmp185:
	addxcc %g4, %g3, %i1
.Ltmp186:
	.loc	1 55 20                         ! word_order.c:55:20
	addcc %i0, %i2, %i0
	addxcc %i1, %l0, %i1
	.loc	1 55 24                         ! word_order.c:55:24
	addcc %i0, %i3, %i0
	addxcc %i1, %l1, %i1
	.loc	1 55 28                         ! word_order.c:55:28
	addcc %i0, %i4, %i0
	addxcc %i1, %l2, %i2
.Ltmp187:
	.loc	1 55 32                         ! word_order.c:55:32
	addcc %i0, %g2, %i1
	addxcc %i2, %i5, %i0
	.loc	1 55 3                          ! word_order.c:55:3
	ret
	restore
.Ltmp188:
.Lfunc_end5:
	.size	split, .Lfunc_end5-split
	.cfi_endproc
                                        ! -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               ! -- Begin function made_pair
.LCPI6_0:
	.word	1070596096                      ! double 0.25
	.word	0
	.text
	.globl	made_pair
	.p2align	2
	.type	made_pair,@function
made_pair:                              ! @made_pair
.Lfunc_begin6:
	.loc	1 59 0 is_stmt 1                ! word_order.c:59:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: made_pair:i <- $i0
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp189:
	!DEBUG_VALUE: made_pair:p <- [DW_OP_plus_uconst 64] [$i6+0]
	mov	%i2, %i3
.Ltmp190:
	!DEBUG_VALUE: made_pair:d <- [DW_OP_LLVM_fragment 0 32] $i3
	mov	%i1, %i2
.Ltmp191:
	!DEBUG_VALUE: made_pair:d <- [DW_OP_LLVM_fragment 32 32] $i2
	std %i2, [%fp+-8]
	ld [%fp+64], %i1
	ldd [%fp+-8], %f0
	sethi %hi(.LCPI6_0), %i2
.Ltmp192:
	ldd [%i2+%lo(.LCPI6_0)], %f2
.Ltmp193:
	.loc	1 60 23 prologue_end            ! word_order.c:60:23
	sll %i0, 1, %i0
.Ltmp194:
	.loc	1 60 19 is_stmt 0               ! word_order.c:60:19
	st %i0, [%i1]
	.loc	1 60 30                         ! word_order.c:60:30
	fmuld %f0, %f2, %f0
	.loc	1 61 3 is_stmt 1                ! word_order.c:61:3
	call ck
	std %f0, [%i1+8]
.Ltmp195:
	.loc	1 62 3                          ! word_order.c:62:3
	jmp %i7+12
	restore %g0, %i1, %o0
.Ltmp196:
.Lfunc_end6:
	.size	made_pair, .Lfunc_end6-made_pair
	.cfi_endproc
                                        ! -- End function
	.globl	compile                         ! -- Begin function compile
	.p2align	2
	.type	compile,@function
compile:                                ! @compile
.Lfunc_begin7:
	.loc	1 67 0                          ! word_order.c:67:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: compile:text <- $i0
	!DEBUG_VALUE: compile:error <- $i1
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp197:
	.loc	1 68 23 prologue_end            ! word_order.c:68:23
	call build
	mov	%i0, %o0
.Ltmp198:
	!DEBUG_VALUE: compile:root <- $o0
	.loc	1 69 13                         ! word_order.c:69:13
	ld [%o0], %i3
.Ltmp199:
	.loc	1 69 7 is_stmt 0                ! word_order.c:69:7
	cmp %i3, 2
	bne	.LBB7_1
	nop
.Ltmp200:
! %bb.3:
	!DEBUG_VALUE: compile:root <- $o0
	!DEBUG_VALUE: compile:error <- $i1
	!DEBUG_VALUE: compile:text <- $i0
	!DEBUG_VALUE: compile:root <- $i2
	.loc	1 73 3 is_stmt 1                ! word_order.c:73:3
	call ck
	mov	%o0, %i2
.Ltmp201:
	.loc	1 74 26                         ! word_order.c:74:26
	cmp %i0, 0
	bne	.LBB7_4
	ld [%i2], %i1
.Ltmp202:
! %bb.5:
	!DEBUG_VALUE: compile:root <- $i2
	!DEBUG_VALUE: compile:error <- $i1
	!DEBUG_VALUE: compile:text <- $i0
	.loc	1 0 26 is_stmt 0                ! word_order.c:0:26
	ba .LBB7_6
	mov	%g0, %i0
.Ltmp203:
.LBB7_1:
	!DEBUG_VALUE: compile:root <- $o0
	!DEBUG_VALUE: compile:error <- $i1
	!DEBUG_VALUE: compile:text <- $i0
	.loc	1 70 9 is_stmt 1                ! word_order.c:70:9
	cmp %i1, 0
	be	.LBB7_7
	mov	%g0, %i0
.Ltmp204:
! %bb.2:
	!DEBUG_VALUE: compile:root <- $o0
	!DEBUG_VALUE: compile:error <- $i1
	!DEBUG_VALUE: compile:text <- $i0
	.loc	1 0 9 is_stmt 0                 ! word_order.c:0:9
	mov	1, %i2
.Ltmp205:
	.loc	1 70 23                         ! word_order.c:70:23
	st %i2, [%i1]
.Ltmp206:
	.loc	1 75 1 is_stmt 1                ! word_order.c:75:1
	ret
	restore
.Ltmp207:
.LBB7_4:
	!DEBUG_VALUE: compile:root <- $i2
	!DEBUG_VALUE: compile:error <- $i1
	!DEBUG_VALUE: compile:text <- $i0
	.loc	1 0 1 is_stmt 0                 ! word_order.c:0:1
	mov	1, %i0
.Ltmp208:
.LBB7_6:
	!DEBUG_VALUE: compile:root <- $i2
	!DEBUG_VALUE: compile:error <- $i1
	.loc	1 74 18 is_stmt 1               ! word_order.c:74:18
	add %i1, %i0, %i0
.Ltmp209:
.LBB7_7:
	!DEBUG_VALUE: compile:error <- $i1
	.loc	1 75 1                          ! word_order.c:75:1
	ret
	restore
.Ltmp210:
.Lfunc_end7:
	.size	compile, .Lfunc_end7-compile
	.cfi_endproc
                                        ! -- End function
	.globl	uses                            ! -- Begin function uses
	.p2align	2
	.type	uses,@function
uses:                                   ! @uses
.Lfunc_begin8:
	.loc	1 83 0                          ! word_order.c:83:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: uses:up <- [DW_OP_LLVM_fragment 0 32] $i1
	!DEBUG_VALUE: mixed:mp <- [DW_OP_LLVM_fragment 0 32] $i1
	!DEBUG_VALUE: uses:up <- [DW_OP_LLVM_fragment 32 32] $i0
	!DEBUG_VALUE: mixed:mp <- [DW_OP_LLVM_fragment 32 32] $i0
	!DEBUG_VALUE: mixed:r <- 3
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp211:
	.loc	1 78 14 prologue_end            ! word_order.c:78:14
	smul %i0, 3, %i2
	umul %i1, 3, %i3
	rd %y, %i4
.Ltmp212:
	!DEBUG_VALUE: mixed:t <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mixed:t <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 79 3                          ! word_order.c:79:3
	call ck
	add %i4, %i2, %i2
.Ltmp213:
	.loc	1 80 12                         ! word_order.c:80:12
	xor %i3, %i1, %i1
.Ltmp214:
	!DEBUG_VALUE: uses:t <- [DW_OP_LLVM_fragment 32 32] $i1
	!DEBUG_VALUE: uses:t <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 85 3                          ! word_order.c:85:3
	call ck
	xor %i2, %i0, %i0
.Ltmp215:
	!DEBUG_VALUE: mixed:mp <- [DW_OP_LLVM_fragment 32 32] $i1
	!DEBUG_VALUE: mixed:r <- 5
	!DEBUG_VALUE: mixed:mp <- [DW_OP_LLVM_fragment 0 32] $i0
	.loc	1 78 14                         ! word_order.c:78:14
	smul %i0, 5, %i2
.Ltmp216:
	umul %i1, 5, %i3
.Ltmp217:
	rd %y, %i4
.Ltmp218:
	!DEBUG_VALUE: mixed:t <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mixed:t <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 79 3                          ! word_order.c:79:3
	call ck
	add %i4, %i2, %i2
.Ltmp219:
	.loc	1 80 12                         ! word_order.c:80:12
	xor %i3, %i1, %i3
.Ltmp220:
	xor %i2, %i0, %i2
.Ltmp221:
	.loc	1 86 12                         ! word_order.c:86:12
	addcc %i3, %i1, %i1
.Ltmp222:
	addxcc %i2, %i0, %i0
.Ltmp223:
	.loc	1 86 3 is_stmt 0                ! word_order.c:86:3
	ret
	restore
.Ltmp224:
.Lfunc_end8:
	.size	uses, .Lfunc_end8-uses
	.cfi_endproc
                                        ! -- End function
	.type	sink,@object                    ! @sink
	.section	.bss,#alloc,#write
	.globl	sink
	.p2align	3
sink:
	.word	0                               ! 0x0
	.word	0
	.size	sink, 8

	.section	.debug_loc
.Ldebug_loc0:
	.word	.Lfunc_begin1-.Lfunc_begin0
	.word	.Ltmp6-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp2-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Lfunc_begin2-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp11-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp12-.Lfunc_begin0
	.word	.Lfunc_end2-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Lfunc_begin3-.Lfunc_begin0
	.word	.Ltmp36-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	.Ltmp36-.Lfunc_begin0
	.word	.Ltmp177-.Lfunc_begin0
	.half	2                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	104                             ! -24
	.word	.Ltmp177-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Ltmp16-.Lfunc_begin0
	.word	.Ltmp17-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp17-.Lfunc_begin0
	.word	.Ltmp39-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp39-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	91                              ! DW_OP_reg11
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp40-.Lfunc_begin0
	.word	.Ltmp41-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp41-.Lfunc_begin0
	.word	.Ltmp43-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	128                             ! -128
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Ltmp44-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	128                             ! -128
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp44-.Lfunc_begin0
	.word	.Ltmp67-.Lfunc_begin0
	.half	9                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	108                             ! -20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	128                             ! -128
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp67-.Lfunc_begin0
	.word	.Ltmp69-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	108                             ! -20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	93                              ! DW_OP_reg13
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp69-.Lfunc_begin0
	.word	.Ltmp70-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	93                              ! DW_OP_reg13
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp70-.Lfunc_begin0
	.word	.Ltmp104-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	93                              ! DW_OP_reg13
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp104-.Lfunc_begin0
	.word	.Ltmp109-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	93                              ! DW_OP_reg13
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp109-.Lfunc_begin0
	.word	.Ltmp112-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	96                              ! DW_OP_reg16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp112-.Lfunc_begin0
	.word	.Ltmp170-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	96                              ! DW_OP_reg16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp170-.Lfunc_begin0
	.word	.Ltmp171-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Ltmp18-.Lfunc_begin0
	.word	.Ltmp19-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp19-.Lfunc_begin0
	.word	.Ltmp38-.Lfunc_begin0
	.half	12                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	176                             ! -80
	.byte	127                             ! 
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	176                             ! -80
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp38-.Lfunc_begin0
	.word	.Ltmp46-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Ltmp48-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp48-.Lfunc_begin0
	.word	.Ltmp49-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp49-.Lfunc_begin0
	.word	.Ltmp72-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp72-.Lfunc_begin0
	.word	.Ltmp74-.Lfunc_begin0
	.half	9                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	136                             ! -120
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp74-.Lfunc_begin0
	.word	.Ltmp75-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	136                             ! -120
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp75-.Lfunc_begin0
	.word	.Ltmp107-.Lfunc_begin0
	.half	9                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	136                             ! -120
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp107-.Lfunc_begin0
	.word	.Ltmp110-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp110-.Lfunc_begin0
	.word	.Ltmp113-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp113-.Lfunc_begin0
	.word	.Ltmp118-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp118-.Lfunc_begin0
	.word	.Ltmp142-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp142-.Lfunc_begin0
	.word	.Ltmp145-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	168                             ! -88
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp145-.Lfunc_begin0
	.word	.Ltmp168-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	128                             ! -128
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	168                             ! -88
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp168-.Lfunc_begin0
	.word	.Ltmp169-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	128                             ! -128
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp169-.Lfunc_begin0
	.word	.Ltmp170-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	128                             ! -128
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp170-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	96                              ! DW_OP_reg16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp21-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp21-.Lfunc_begin0
	.word	.Ltmp45-.Lfunc_begin0
	.half	12                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	184                             ! -72
	.byte	127                             ! 
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	184                             ! -72
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp45-.Lfunc_begin0
	.word	.Ltmp51-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp51-.Lfunc_begin0
	.word	.Ltmp52-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp52-.Lfunc_begin0
	.word	.Ltmp53-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	248                             ! -136
	.byte	126                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp53-.Lfunc_begin0
	.word	.Ltmp77-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	248                             ! -136
	.byte	126                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp77-.Lfunc_begin0
	.word	.Ltmp80-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	95                              ! DW_OP_reg15
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp80-.Lfunc_begin0
	.word	.Ltmp115-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	176                             ! -80
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	95                              ! DW_OP_reg15
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp115-.Lfunc_begin0
	.word	.Ltmp120-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	95                              ! DW_OP_reg15
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp120-.Lfunc_begin0
	.word	.Ltmp123-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp123-.Lfunc_begin0
	.word	.Ltmp124-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp124-.Lfunc_begin0
	.word	.Ltmp147-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	176                             ! -80
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp147-.Lfunc_begin0
	.word	.Ltmp150-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	176                             ! -80
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	136                             ! -120
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp150-.Lfunc_begin0
	.word	.Ltmp172-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	136                             ! -120
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp172-.Lfunc_begin0
	.word	.Ltmp173-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Ltmp22-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp50-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	64                              ! -64
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	64                              ! -64
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp50-.Lfunc_begin0
	.word	.Ltmp55-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp55-.Lfunc_begin0
	.word	.Ltmp56-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp56-.Lfunc_begin0
	.word	.Ltmp82-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp82-.Lfunc_begin0
	.word	.Ltmp84-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	164                             ! -92
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp84-.Lfunc_begin0
	.word	.Ltmp119-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	148                             ! -108
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	164                             ! -92
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp119-.Lfunc_begin0
	.word	.Ltmp121-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	148                             ! -108
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp121-.Lfunc_begin0
	.word	.Ltmp125-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp125-.Lfunc_begin0
	.word	.Ltmp127-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp127-.Lfunc_begin0
	.word	.Ltmp176-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp176-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Ltmp24-.Lfunc_begin0
	.word	.Ltmp25-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp25-.Lfunc_begin0
	.word	.Ltmp54-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	72                              ! -56
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	72                              ! -56
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp54-.Lfunc_begin0
	.word	.Ltmp58-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp58-.Lfunc_begin0
	.word	.Ltmp59-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp59-.Lfunc_begin0
	.word	.Ltmp61-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	244                             ! -140
	.byte	126                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp61-.Lfunc_begin0
	.word	.Ltmp87-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	252                             ! -132
	.byte	126                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	244                             ! -140
	.byte	126                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp87-.Lfunc_begin0
	.word	.Ltmp89-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	252                             ! -132
	.byte	126                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp89-.Lfunc_begin0
	.word	.Ltmp126-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp126-.Lfunc_begin0
	.word	.Ltmp129-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp129-.Lfunc_begin0
	.word	.Ltmp132-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	91                              ! DW_OP_reg11
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp132-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	92                              ! DW_OP_reg12
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	91                              ! DW_OP_reg11
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Ltmp27-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp27-.Lfunc_begin0
	.word	.Ltmp57-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	88                              ! -40
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	88                              ! -40
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp57-.Lfunc_begin0
	.word	.Ltmp63-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp63-.Lfunc_begin0
	.word	.Ltmp65-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp65-.Lfunc_begin0
	.word	.Ltmp92-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	92                              ! DW_OP_reg12
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp92-.Lfunc_begin0
	.word	.Ltmp94-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	92                              ! DW_OP_reg12
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	132                             ! -124
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp94-.Lfunc_begin0
	.word	.Ltmp128-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	160                             ! -96
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	132                             ! -124
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp128-.Lfunc_begin0
	.word	.Ltmp130-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	160                             ! -96
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp130-.Lfunc_begin0
	.word	.Ltmp135-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp135-.Lfunc_begin0
	.word	.Ltmp137-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	93                              ! DW_OP_reg13
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp137-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	95                              ! DW_OP_reg15
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	93                              ! DW_OP_reg13
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc12:
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp29-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Ltmp62-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	96                              ! -32
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	96                              ! -32
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp62-.Lfunc_begin0
	.word	.Ltmp68-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp68-.Lfunc_begin0
	.word	.Ltmp71-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp71-.Lfunc_begin0
	.word	.Ltmp97-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp97-.Lfunc_begin0
	.word	.Ltmp99-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	144                             ! -112
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp99-.Lfunc_begin0
	.word	.Ltmp133-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	156                             ! -100
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	144                             ! -112
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp133-.Lfunc_begin0
	.word	.Ltmp136-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	156                             ! -100
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp136-.Lfunc_begin0
	.word	.Ltmp139-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp139-.Lfunc_begin0
	.word	.Ltmp141-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp141-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc13:
	.word	.Ltmp30-.Lfunc_begin0
	.word	.Ltmp31-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp31-.Lfunc_begin0
	.word	.Ltmp66-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	112                             ! -16
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	112                             ! -16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp66-.Lfunc_begin0
	.word	.Ltmp73-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp73-.Lfunc_begin0
	.word	.Ltmp76-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp76-.Lfunc_begin0
	.word	.Ltmp102-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	91                              ! DW_OP_reg11
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp102-.Lfunc_begin0
	.word	.Ltmp105-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	91                              ! DW_OP_reg11
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	140                             ! -116
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp105-.Lfunc_begin0
	.word	.Ltmp138-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	152                             ! -104
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	140                             ! -116
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp138-.Lfunc_begin0
	.word	.Ltmp140-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	152                             ! -104
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp140-.Lfunc_begin0
	.word	.Ltmp144-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp144-.Lfunc_begin0
	.word	.Ltmp146-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp146-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	84                              ! DW_OP_reg4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc14:
	.word	.Ltmp32-.Lfunc_begin0
	.word	.Ltmp78-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp78-.Lfunc_begin0
	.word	.Ltmp79-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp79-.Lfunc_begin0
	.word	.Ltmp134-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	72                              ! -56
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp134-.Lfunc_begin0
	.word	.Ltmp143-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp143-.Lfunc_begin0
	.word	.Ltmp148-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp148-.Lfunc_begin0
	.word	.Ltmp149-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp149-.Lfunc_begin0
	.word	.Ltmp151-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp151-.Lfunc_begin0
	.word	.Ltmp152-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp152-.Lfunc_begin0
	.word	.Ltmp173-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	108                             ! -20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp173-.Lfunc_begin0
	.word	.Ltmp174-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	120                             ! -8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp174-.Lfunc_begin0
	.word	.Ltmp175-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc15:
	.word	.Ltmp33-.Lfunc_begin0
	.word	.Ltmp83-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	101                             ! DW_OP_reg21
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp83-.Lfunc_begin0
	.word	.Ltmp85-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp85-.Lfunc_begin0
	.word	.Ltmp86-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp86-.Lfunc_begin0
	.word	.Ltmp131-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	64                              ! -64
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp131-.Lfunc_begin0
	.word	.Ltmp154-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp154-.Lfunc_begin0
	.word	.Ltmp155-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp155-.Lfunc_begin0
	.word	.Ltmp175-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	80                              ! -48
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp175-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc16:
	.word	.Ltmp34-.Lfunc_begin0
	.word	.Ltmp88-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	98                              ! DW_OP_reg18
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp88-.Lfunc_begin0
	.word	.Ltmp156-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	98                              ! DW_OP_reg18
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	101                             ! DW_OP_reg21
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp156-.Lfunc_begin0
	.word	.Ltmp158-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	98                              ! DW_OP_reg18
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp158-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	101                             ! DW_OP_reg21
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc17:
	.word	.Ltmp35-.Lfunc_begin0
	.word	.Ltmp93-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	96                              ! DW_OP_reg16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp93-.Lfunc_begin0
	.word	.Ltmp95-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	96                              ! DW_OP_reg16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp95-.Lfunc_begin0
	.word	.Ltmp122-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	92                              ! DW_OP_reg12
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp122-.Lfunc_begin0
	.word	.Ltmp157-.Lfunc_begin0
	.half	8                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	184                             ! -72
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp157-.Lfunc_begin0
	.word	.Ltmp161-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp161-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc18:
	.word	.Ltmp36-.Lfunc_begin0
	.word	.Ltmp47-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp47-.Lfunc_begin0
	.word	.Ltmp91-.Lfunc_begin0
	.half	12                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	168                             ! -88
	.byte	127                             ! 
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	168                             ! -88
	.byte	127                             ! 
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp91-.Lfunc_begin0
	.word	.Ltmp98-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp98-.Lfunc_begin0
	.word	.Ltmp100-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp100-.Lfunc_begin0
	.word	.Ltmp114-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp114-.Lfunc_begin0
	.word	.Ltmp116-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	112                             ! -16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp116-.Lfunc_begin0
	.word	.Ltmp117-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp117-.Lfunc_begin0
	.word	.Ltmp160-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	112                             ! -16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp160-.Lfunc_begin0
	.word	.Ltmp163-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp163-.Lfunc_begin0
	.word	.Ltmp165-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	98                              ! DW_OP_reg18
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp165-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	98                              ! DW_OP_reg18
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc19:
	.word	.Ltmp36-.Lfunc_begin0
	.word	.Ltmp42-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp42-.Lfunc_begin0
	.word	.Ltmp96-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	80                              ! -48
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	80                              ! -48
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp96-.Lfunc_begin0
	.word	.Ltmp103-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp103-.Lfunc_begin0
	.word	.Ltmp106-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp106-.Lfunc_begin0
	.word	.Ltmp108-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp108-.Lfunc_begin0
	.word	.Ltmp112-.Lfunc_begin0
	.half	7                               ! Loc expr size
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	88                              ! -40
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp112-.Lfunc_begin0
	.word	.Ltmp162-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	88                              ! -40
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp162-.Lfunc_begin0
	.word	.Ltmp164-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp164-.Lfunc_begin0
	.word	.Ltmp176-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp176-.Lfunc_begin0
	.word	.Ltmp177-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc20:
	.word	.Ltmp37-.Lfunc_begin0
	.word	.Ltmp106-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	0                               ! 0
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp106-.Lfunc_begin0
	.word	.Ltmp167-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	1                               ! 1
	.byte	159                             ! DW_OP_stack_value
	.word	.Ltmp167-.Lfunc_begin0
	.word	.Lfunc_end3-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	17                              ! DW_OP_consts
	.byte	2                               ! 2
	.byte	159                             ! DW_OP_stack_value
	.word	0
	.word	0
.Ldebug_loc21:
	.word	.Ltmp179-.Lfunc_begin0
	.word	.Lfunc_end4-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc22:
	.word	.Ltmp179-.Lfunc_begin0
	.word	.Lfunc_end4-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc23:
	.word	.Lfunc_begin5-.Lfunc_begin0
	.word	.Ltmp185-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	0
	.word	0
.Ldebug_loc24:
	.word	.Lfunc_begin5-.Lfunc_begin0
	.word	.Ltmp186-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.word	0
	.word	0
.Ldebug_loc25:
	.word	.Lfunc_begin5-.Lfunc_begin0
	.word	.Ltmp187-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.word	0
	.word	0
.Ldebug_loc26:
	.word	.Lfunc_begin5-.Lfunc_begin0
	.word	.Ltmp184-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	109                             ! DW_OP_reg29
	.word	0
	.word	0
.Ldebug_loc27:
	.word	.Lfunc_begin6-.Lfunc_begin0
	.word	.Ltmp194-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	0
	.word	0
.Ldebug_loc28:
	.word	.Ltmp190-.Lfunc_begin0
	.word	.Ltmp191-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp191-.Lfunc_begin0
	.word	.Ltmp192-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc29:
	.word	.Lfunc_begin7-.Lfunc_begin0
	.word	.Ltmp208-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.word	0
	.word	0
.Ldebug_loc30:
	.word	.Ltmp198-.Lfunc_begin0
	.word	.Ltmp200-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.word	.Ltmp200-.Lfunc_begin0
	.word	.Ltmp203-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.word	.Ltmp203-.Lfunc_begin0
	.word	.Ltmp207-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.word	.Ltmp207-.Lfunc_begin0
	.word	.Ltmp209-.Lfunc_begin0
	.half	1                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.word	0
	.word	0
.Ldebug_loc31:
	.word	.Lfunc_begin8-.Lfunc_begin0
	.word	.Ltmp214-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp214-.Lfunc_begin0
	.word	.Ltmp223-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc32:
	.word	.Lfunc_begin8-.Lfunc_begin0
	.word	.Ltmp214-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp214-.Lfunc_begin0
	.word	.Ltmp223-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc33:
	.word	.Ltmp212-.Lfunc_begin0
	.word	.Ltmp216-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp216-.Lfunc_begin0
	.word	.Ltmp217-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc34:
	.word	.Ltmp214-.Lfunc_begin0
	.word	.Ltmp222-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp222-.Lfunc_begin0
	.word	.Ltmp223-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc35:
	.word	.Ltmp215-.Lfunc_begin0
	.word	.Ltmp222-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	105                             ! DW_OP_reg25
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp222-.Lfunc_begin0
	.word	.Ltmp223-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	104                             ! DW_OP_reg24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc36:
	.word	.Ltmp218-.Lfunc_begin0
	.word	.Ltmp220-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp220-.Lfunc_begin0
	.word	.Ltmp221-.Lfunc_begin0
	.half	3                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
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
	.byte	22                              ! DW_TAG_typedef
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	3                               ! DW_AT_name
	.byte	14                              ! DW_FORM_strp
	.byte	58                              ! DW_AT_decl_file
	.byte	11                              ! DW_FORM_data1
	.byte	59                              ! DW_AT_decl_line
	.byte	11                              ! DW_FORM_data1
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	5                               ! Abbreviation Code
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
	.byte	6                               ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	0                               ! DW_CHILDREN_no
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
	.byte	7                               ! Abbreviation Code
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
	.byte	8                               ! Abbreviation Code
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
	.byte	9                               ! Abbreviation Code
	.ascii	"\211\202\001"                  ! DW_TAG_GNU_call_site
	.byte	0                               ! DW_CHILDREN_no
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	10                              ! Abbreviation Code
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
	.byte	11                              ! Abbreviation Code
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
	.byte	12                              ! Abbreviation Code
	.byte	11                              ! DW_TAG_lexical_block
	.byte	1                               ! DW_CHILDREN_yes
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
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
	.byte	60                              ! DW_AT_declaration
	.byte	25                              ! DW_FORM_flag_present
	.byte	63                              ! DW_AT_external
	.byte	25                              ! DW_FORM_flag_present
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	16                              ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	17                              ! Abbreviation Code
	.byte	15                              ! DW_TAG_pointer_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	18                              ! Abbreviation Code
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
	.byte	19                              ! Abbreviation Code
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
	.byte	20                              ! Abbreviation Code
	.byte	38                              ! DW_TAG_const_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	21                              ! Abbreviation Code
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
	.byte	22                              ! Abbreviation Code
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
	.byte	23                              ! Abbreviation Code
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
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	28                              ! DW_AT_const_value
	.byte	13                              ! DW_FORM_sdata
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	27                              ! Abbreviation Code
	.byte	52                              ! DW_TAG_variable
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	23                              ! DW_FORM_sec_offset
	.byte	49                              ! DW_AT_abstract_origin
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
	.byte	1                               ! Abbrev [1] 0xb:0x498 DW_TAG_compile_unit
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
	.byte	15                              ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	sink
	.byte	3                               ! Abbrev [3] 0x37:0x5 DW_TAG_volatile_type
	.word	60                              ! DW_AT_type
	.byte	4                               ! Abbrev [4] 0x3c:0xb DW_TAG_typedef
	.word	71                              ! DW_AT_type
	.word	.Linfo_string5                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.byte	5                               ! Abbrev [5] 0x47:0x7 DW_TAG_base_type
	.word	.Linfo_string4                  ! DW_AT_name
	.byte	7                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	6                               ! Abbrev [6] 0x4e:0x11 DW_TAG_subprogram
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end0-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string15                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	16                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	7                               ! Abbrev [7] 0x5f:0x46 DW_TAG_subprogram
	.word	.Lfunc_begin1                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin1       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	17                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x74:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc1                    ! DW_AT_location
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	17                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x83:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc0                    ! DW_AT_location
	.word	.Linfo_string29                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	17                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x92:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp3                          ! DW_AT_low_pc
	.byte	9                               ! Abbrev [9] 0x9b:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp5                          ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0xa5:0x4c DW_TAG_subprogram
	.word	.Lfunc_begin2                   ! DW_AT_low_pc
	.word	.Lfunc_end2-.Lfunc_begin2       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string17                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	26                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0xba:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc2                    ! DW_AT_location
	.word	.Linfo_string31                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	26                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0xc9:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc3                    ! DW_AT_location
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	26                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0xd8:0xf DW_TAG_variable
	.word	.Ldebug_loc4                    ! DW_AT_location
	.word	.Linfo_string33                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	28                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xe7:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp13                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	11                              ! Abbrev [11] 0xf1:0x115 DW_TAG_subprogram
	.word	.Lfunc_begin3                   ! DW_AT_low_pc
	.word	.Lfunc_end3-.Lfunc_begin3       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string18                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	33                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x102:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc5                    ! DW_AT_location
	.word	.Linfo_string34                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	33                              ! DW_AT_decl_line
	.word	1176                            ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x111:0xf DW_TAG_variable
	.word	.Ldebug_loc6                    ! DW_AT_location
	.word	.Linfo_string35                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x120:0xf DW_TAG_variable
	.word	.Ldebug_loc7                    ! DW_AT_location
	.word	.Linfo_string36                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x12f:0xf DW_TAG_variable
	.word	.Ldebug_loc8                    ! DW_AT_location
	.word	.Linfo_string37                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x13e:0xf DW_TAG_variable
	.word	.Ldebug_loc9                    ! DW_AT_location
	.word	.Linfo_string38                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x14d:0xf DW_TAG_variable
	.word	.Ldebug_loc10                   ! DW_AT_location
	.word	.Linfo_string39                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x15c:0xf DW_TAG_variable
	.word	.Ldebug_loc11                   ! DW_AT_location
	.word	.Linfo_string40                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x16b:0xf DW_TAG_variable
	.word	.Ldebug_loc12                   ! DW_AT_location
	.word	.Linfo_string41                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x17a:0xf DW_TAG_variable
	.word	.Ldebug_loc13                   ! DW_AT_location
	.word	.Linfo_string42                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x189:0xf DW_TAG_variable
	.word	.Ldebug_loc14                   ! DW_AT_location
	.word	.Linfo_string43                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x198:0xf DW_TAG_variable
	.word	.Ldebug_loc15                   ! DW_AT_location
	.word	.Linfo_string44                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x1a7:0xf DW_TAG_variable
	.word	.Ldebug_loc16                   ! DW_AT_location
	.word	.Linfo_string45                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x1b6:0xf DW_TAG_variable
	.word	.Ldebug_loc17                   ! DW_AT_location
	.word	.Linfo_string46                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x1c5:0xf DW_TAG_variable
	.word	.Ldebug_loc18                   ! DW_AT_location
	.word	.Linfo_string47                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x1d4:0xf DW_TAG_variable
	.word	.Ldebug_loc19                   ! DW_AT_location
	.word	.Linfo_string48                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	12                              ! Abbrev [12] 0x1e3:0x19 DW_TAG_lexical_block
	.word	.Ltmp38                         ! DW_AT_low_pc
	.word	.Ltmp167-.Ltmp38                ! DW_AT_high_pc
	.byte	10                              ! Abbrev [10] 0x1ec:0xf DW_TAG_variable
	.word	.Ldebug_loc20                   ! DW_AT_location
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	38                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	9                               ! Abbrev [9] 0x1fc:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp37                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x206:0x3d DW_TAG_subprogram
	.word	.Lfunc_begin4                   ! DW_AT_low_pc
	.word	.Lfunc_end4-.Lfunc_begin4       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string19                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	45                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x21b:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc22                   ! DW_AT_location
	.word	.Linfo_string7                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	45                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x22a:0xf DW_TAG_variable
	.word	.Ldebug_loc21                   ! DW_AT_location
	.word	.Linfo_string49                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	47                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x239:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp180                        ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x243:0x75 DW_TAG_subprogram
	.word	.Lfunc_begin5                   ! DW_AT_low_pc
	.word	.Lfunc_end5-.Lfunc_begin5       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	1129                            ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x258:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc23                   ! DW_AT_location
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x267:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc24                   ! DW_AT_location
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x276:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc25                   ! DW_AT_location
	.word	.Linfo_string49                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	13                              ! Abbrev [13] 0x285:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	107
	.word	.Linfo_string24                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	13                              ! Abbrev [13] 0x292:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	108
	.word	.Linfo_string50                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x29f:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc26                   ! DW_AT_location
	.word	.Linfo_string31                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	1129                            ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x2ae:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp183                        ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x2b8:0x4c DW_TAG_subprogram
	.word	.Lfunc_begin6                   ! DW_AT_low_pc
	.word	.Lfunc_end6-.Lfunc_begin6       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string22                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	58                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	1136                            ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x2cd:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc27                   ! DW_AT_location
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	58                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x2dc:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc28                   ! DW_AT_location
	.word	.Linfo_string24                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	58                              ! DW_AT_decl_line
	.word	1169                            ! DW_AT_type
	.byte	14                              ! Abbrev [14] 0x2eb:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.asciz	"\300"
	.word	.Linfo_string34                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	60                              ! DW_AT_decl_line
	.word	1136                            ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x2fa:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp195                        ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x304:0x53 DW_TAG_subprogram
	.word	.Lfunc_begin7                   ! DW_AT_low_pc
	.word	.Lfunc_end7-.Lfunc_begin7       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string27                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	66                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	898                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x319:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc29                   ! DW_AT_location
	.word	.Linfo_string51                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	66                              ! DW_AT_decl_line
	.word	905                             ! DW_AT_type
	.byte	13                              ! Abbrev [13] 0x328:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	105
	.word	.Linfo_string52                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	66                              ! DW_AT_decl_line
	.word	1181                            ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x335:0xf DW_TAG_variable
	.word	.Ldebug_loc30                   ! DW_AT_location
	.word	.Linfo_string53                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	68                              ! DW_AT_decl_line
	.word	872                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x344:0x9 DW_TAG_GNU_call_site
	.word	855                             ! DW_AT_abstract_origin
	.word	.Ltmp198                        ! DW_AT_low_pc
	.byte	9                               ! Abbrev [9] 0x34d:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp201                        ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	15                              ! Abbrev [15] 0x357:0x11 DW_TAG_subprogram
	.word	.Linfo_string6                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	65                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	872                             ! DW_AT_type
                                        ! DW_AT_declaration
                                        ! DW_AT_external
	.byte	16                              ! Abbrev [16] 0x362:0x5 DW_TAG_formal_parameter
	.word	905                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	17                              ! Abbrev [17] 0x368:0x5 DW_TAG_pointer_type
	.word	877                             ! DW_AT_type
	.byte	18                              ! Abbrev [18] 0x36d:0x15 DW_TAG_structure_type
	.word	.Linfo_string9                  ! DW_AT_name
	.byte	4                               ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	64                              ! DW_AT_decl_line
	.byte	19                              ! Abbrev [19] 0x375:0xc DW_TAG_member
	.word	.Linfo_string7                  ! DW_AT_name
	.word	898                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	64                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x382:0x7 DW_TAG_base_type
	.word	.Linfo_string8                  ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	4                               ! DW_AT_byte_size
	.byte	17                              ! Abbrev [17] 0x389:0x5 DW_TAG_pointer_type
	.word	910                             ! DW_AT_type
	.byte	20                              ! Abbrev [20] 0x38e:0x5 DW_TAG_const_type
	.word	915                             ! DW_AT_type
	.byte	5                               ! Abbrev [5] 0x393:0x7 DW_TAG_base_type
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	6                               ! DW_AT_encoding
	.byte	1                               ! DW_AT_byte_size
	.byte	21                              ! Abbrev [21] 0x39a:0x2e DW_TAG_subprogram
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	76                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
	.byte	1                               ! DW_AT_inline
	.byte	22                              ! Abbrev [22] 0x3a6:0xb DW_TAG_formal_parameter
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	76                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	22                              ! Abbrev [22] 0x3b1:0xb DW_TAG_formal_parameter
	.word	.Linfo_string13                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	76                              ! DW_AT_decl_line
	.word	898                             ! DW_AT_type
	.byte	23                              ! Abbrev [23] 0x3bc:0xb DW_TAG_variable
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	78                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x3c8:0xa1 DW_TAG_subprogram
	.word	.Lfunc_begin8                   ! DW_AT_low_pc
	.word	.Lfunc_end8-.Lfunc_begin8       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string28                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	82                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x3dd:0xf DW_TAG_formal_parameter
	.word	.Ldebug_loc31                   ! DW_AT_location
	.word	.Linfo_string54                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	82                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x3ec:0xf DW_TAG_variable
	.word	.Ldebug_loc34                   ! DW_AT_location
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	84                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	24                              ! Abbrev [24] 0x3fb:0x29 DW_TAG_inlined_subroutine
	.word	922                             ! DW_AT_abstract_origin
	.word	.Ltmp211                        ! DW_AT_low_pc
	.word	.Ltmp214-.Ltmp211               ! DW_AT_high_pc
	.byte	1                               ! DW_AT_call_file
	.byte	84                              ! DW_AT_call_line
	.byte	11                              ! DW_AT_call_column
	.byte	25                              ! Abbrev [25] 0x40b:0x9 DW_TAG_formal_parameter
	.word	.Ldebug_loc32                   ! DW_AT_location
	.word	934                             ! DW_AT_abstract_origin
	.byte	26                              ! Abbrev [26] 0x414:0x6 DW_TAG_formal_parameter
	.byte	3                               ! DW_AT_const_value
	.word	945                             ! DW_AT_abstract_origin
	.byte	27                              ! Abbrev [27] 0x41a:0x9 DW_TAG_variable
	.word	.Ldebug_loc33                   ! DW_AT_location
	.word	956                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	24                              ! Abbrev [24] 0x424:0x29 DW_TAG_inlined_subroutine
	.word	922                             ! DW_AT_abstract_origin
	.word	.Ltmp215                        ! DW_AT_low_pc
	.word	.Ltmp221-.Ltmp215               ! DW_AT_high_pc
	.byte	1                               ! DW_AT_call_file
	.byte	86                              ! DW_AT_call_line
	.byte	14                              ! DW_AT_call_column
	.byte	25                              ! Abbrev [25] 0x434:0x9 DW_TAG_formal_parameter
	.word	.Ldebug_loc35                   ! DW_AT_location
	.word	934                             ! DW_AT_abstract_origin
	.byte	26                              ! Abbrev [26] 0x43d:0x6 DW_TAG_formal_parameter
	.byte	5                               ! DW_AT_const_value
	.word	945                             ! DW_AT_abstract_origin
	.byte	27                              ! Abbrev [27] 0x443:0x9 DW_TAG_variable
	.word	.Ldebug_loc36                   ! DW_AT_location
	.word	956                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	9                               ! Abbrev [9] 0x44d:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp213                        ! DW_AT_low_pc
	.byte	9                               ! Abbrev [9] 0x456:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp215                        ! DW_AT_low_pc
	.byte	9                               ! Abbrev [9] 0x45f:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp219                        ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x469:0x7 DW_TAG_base_type
	.word	.Linfo_string21                 ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	18                              ! Abbrev [18] 0x470:0x21 DW_TAG_structure_type
	.word	.Linfo_string26                 ! DW_AT_name
	.byte	16                              ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.byte	19                              ! Abbrev [19] 0x478:0xc DW_TAG_member
	.word	.Linfo_string23                 ! DW_AT_name
	.word	898                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	19                              ! Abbrev [19] 0x484:0xc DW_TAG_member
	.word	.Linfo_string24                 ! DW_AT_name
	.word	1169                            ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.byte	8                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x491:0x7 DW_TAG_base_type
	.word	.Linfo_string25                 ! DW_AT_name
	.byte	4                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	17                              ! Abbrev [17] 0x498:0x5 DW_TAG_pointer_type
	.word	60                              ! DW_AT_type
	.byte	17                              ! Abbrev [17] 0x49d:0x5 DW_TAG_pointer_type
	.word	898                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"   ! string offset=0
.Linfo_string1:
	.asciz	"word_order.c"                  ! string offset=28
.Linfo_string2:
	.asciz	"."                             ! string offset=41
.Linfo_string3:
	.asciz	"sink"                          ! string offset=43
.Linfo_string4:
	.asciz	"unsigned long long"            ! string offset=48
.Linfo_string5:
	.asciz	"u64"                           ! string offset=67
.Linfo_string6:
	.asciz	"build"                         ! string offset=71
.Linfo_string7:
	.asciz	"v"                             ! string offset=77
.Linfo_string8:
	.asciz	"int"                           ! string offset=79
.Linfo_string9:
	.asciz	"node"                          ! string offset=83
.Linfo_string10:
	.asciz	"char"                          ! string offset=88
.Linfo_string11:
	.asciz	"mixed"                         ! string offset=93
.Linfo_string12:
	.asciz	"mp"                            ! string offset=99
.Linfo_string13:
	.asciz	"r"                             ! string offset=102
.Linfo_string14:
	.asciz	"t"                             ! string offset=104
.Linfo_string15:
	.asciz	"ck"                            ! string offset=106
.Linfo_string16:
	.asciz	"rot"                           ! string offset=109
.Linfo_string17:
	.asciz	"made"                          ! string offset=113
.Linfo_string18:
	.asciz	"spilled"                       ! string offset=118
.Linfo_string19:
	.asciz	"copied"                        ! string offset=126
.Linfo_string20:
	.asciz	"split"                         ! string offset=133
.Linfo_string21:
	.asciz	"long long"                     ! string offset=139
.Linfo_string22:
	.asciz	"made_pair"                     ! string offset=149
.Linfo_string23:
	.asciz	"i"                             ! string offset=159
.Linfo_string24:
	.asciz	"d"                             ! string offset=161
.Linfo_string25:
	.asciz	"double"                        ! string offset=163
.Linfo_string26:
	.asciz	"pair"                          ! string offset=170
.Linfo_string27:
	.asciz	"compile"                       ! string offset=175
.Linfo_string28:
	.asciz	"uses"                          ! string offset=183
.Linfo_string29:
	.asciz	"k"                             ! string offset=188
.Linfo_string30:
	.asciz	"a"                             ! string offset=190
.Linfo_string31:
	.asciz	"x"                             ! string offset=192
.Linfo_string32:
	.asciz	"b"                             ! string offset=194
.Linfo_string33:
	.asciz	"m"                             ! string offset=196
.Linfo_string34:
	.asciz	"p"                             ! string offset=198
.Linfo_string35:
	.asciz	"v0"                            ! string offset=200
.Linfo_string36:
	.asciz	"v1"                            ! string offset=203
.Linfo_string37:
	.asciz	"v2"                            ! string offset=206
.Linfo_string38:
	.asciz	"v3"                            ! string offset=209
.Linfo_string39:
	.asciz	"v4"                            ! string offset=212
.Linfo_string40:
	.asciz	"v5"                            ! string offset=215
.Linfo_string41:
	.asciz	"v6"                            ! string offset=218
.Linfo_string42:
	.asciz	"v7"                            ! string offset=221
.Linfo_string43:
	.asciz	"v8"                            ! string offset=224
.Linfo_string44:
	.asciz	"v9"                            ! string offset=227
.Linfo_string45:
	.asciz	"v10"                           ! string offset=230
.Linfo_string46:
	.asciz	"v11"                           ! string offset=234
.Linfo_string47:
	.asciz	"v12"                           ! string offset=238
.Linfo_string48:
	.asciz	"v13"                           ! string offset=242
.Linfo_string49:
	.asciz	"c"                             ! string offset=246
.Linfo_string50:
	.asciz	"e"                             ! string offset=248
.Linfo_string51:
	.asciz	"text"                          ! string offset=250
.Linfo_string52:
	.asciz	"error"                         ! string offset=255
.Linfo_string53:
	.asciz	"root"                          ! string offset=261
.Linfo_string54:
	.asciz	"up"                            ! string offset=266
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
