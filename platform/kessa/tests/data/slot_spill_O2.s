	.text
	.file	"slot_spill.c"
	.file	1 "./slot_spill.c"
	.globl	ck                              ! -- Begin function ck
	.p2align	2
	.type	ck,@function
ck:                                     ! @ck
.Lfunc_begin0:
	.loc	1 10 0                          ! slot_spill.c:10:0
	.cfi_sections .debug_frame
	.cfi_startproc
! %bb.0:
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 10 43 prologue_end            ! slot_spill.c:10:43
	!APP
	!NO_APP
	.loc	1 10 78 is_stmt 0               ! slot_spill.c:10:78
	ret
	restore
.Ltmp1:
.Lfunc_end0:
	.size	ck, .Lfunc_end0-ck
	.cfi_endproc
                                        ! -- End function
	.globl	mix                             ! -- Begin function mix
	.p2align	2
	.type	mix,@function
mix:                                    ! @mix
.Lfunc_begin1:
	.loc	1 12 0 is_stmt 1                ! slot_spill.c:12:0
	.cfi_startproc
! %bb.0:
	!DEBUG_VALUE: mix:p <- $i0
	save %sp, -168, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 13 11 prologue_end            ! slot_spill.c:13:11
	ldd [%i0], %l0
.Ltmp3:
	!DEBUG_VALUE: mix:a <- [DW_OP_LLVM_fragment 32 32] $l1
	!DEBUG_VALUE: mix:a <- [DW_OP_LLVM_fragment 0 32] $l0
	.loc	1 13 21 is_stmt 0               ! slot_spill.c:13:21
	ldd [%i0+8], %i2
.Ltmp4:
	!DEBUG_VALUE: mix:b <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mix:b <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 13 31                         ! slot_spill.c:13:31
	std %i2, [%fp+-8]                       ! 8-byte Folded Spill
.Ltmp5:
	!DEBUG_VALUE: mix:b <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:b <- [DW_OP_constu 8, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+16], %i2
.Ltmp6:
	!DEBUG_VALUE: mix:c <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mix:c <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 13 41                         ! slot_spill.c:13:41
	std %i2, [%fp+-16]                      ! 8-byte Folded Spill
.Ltmp7:
	!DEBUG_VALUE: mix:c <- [DW_OP_constu 16, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:c <- [DW_OP_constu 16, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+24], %i2
.Ltmp8:
	!DEBUG_VALUE: mix:d <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mix:d <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 13 51                         ! slot_spill.c:13:51
	ldd [%i0+32], %i4
.Ltmp9:
	!DEBUG_VALUE: mix:e <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:e <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 13 61                         ! slot_spill.c:13:61
	std %i4, [%fp+-48]                      ! 8-byte Folded Spill
.Ltmp10:
	!DEBUG_VALUE: mix:e <- [DW_OP_constu 48, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:e <- [DW_OP_constu 48, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+40], %i4
.Ltmp11:
	!DEBUG_VALUE: mix:f <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:f <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 14 11 is_stmt 1               ! slot_spill.c:14:11
	std %i4, [%fp+-56]                      ! 8-byte Folded Spill
.Ltmp12:
	!DEBUG_VALUE: mix:f <- [DW_OP_constu 56, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:f <- [DW_OP_constu 56, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+48], %l2
.Ltmp13:
	!DEBUG_VALUE: mix:g <- [DW_OP_LLVM_fragment 32 32] $l3
	!DEBUG_VALUE: mix:g <- [DW_OP_LLVM_fragment 0 32] $l2
	.loc	1 14 21 is_stmt 0               ! slot_spill.c:14:21
	ldd [%i0+56], %i4
.Ltmp14:
	!DEBUG_VALUE: mix:h <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:h <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 14 31                         ! slot_spill.c:14:31
	std %i4, [%fp+-64]                      ! 8-byte Folded Spill
.Ltmp15:
	!DEBUG_VALUE: mix:h <- [DW_OP_constu 64, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:h <- [DW_OP_constu 64, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+64], %l4
.Ltmp16:
	!DEBUG_VALUE: mix:i <- [DW_OP_LLVM_fragment 32 32] $l5
	!DEBUG_VALUE: mix:i <- [DW_OP_LLVM_fragment 0 32] $l4
	.loc	1 14 41                         ! slot_spill.c:14:41
	ldd [%i0+72], %l6
.Ltmp17:
	!DEBUG_VALUE: mix:j <- [DW_OP_LLVM_fragment 32 32] $l7
	!DEBUG_VALUE: mix:j <- [DW_OP_LLVM_fragment 0 32] $l6
	.loc	1 14 51                         ! slot_spill.c:14:51
	ldd [%i0+80], %i4
.Ltmp18:
	!DEBUG_VALUE: mix:k <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:k <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 14 62                         ! slot_spill.c:14:62
	std %i4, [%fp+-24]                      ! 8-byte Folded Spill
.Ltmp19:
	!DEBUG_VALUE: mix:k <- [DW_OP_constu 24, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:k <- [DW_OP_constu 24, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	ldd [%i0+88], %i4
.Ltmp20:
	!DEBUG_VALUE: mix:l <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:l <- [DW_OP_LLVM_fragment 0 32] $i4
	!DEBUG_VALUE: mix:l <- [DW_OP_constu 32, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:l <- [DW_OP_constu 32, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 15 3 is_stmt 1                ! slot_spill.c:15:3
	call ck
	std %i4, [%fp+-32]
.Ltmp21:
	!DEBUG_VALUE: mix:a <- [DW_OP_LLVM_fragment 32 32] $l1
	!DEBUG_VALUE: mix:a <- [DW_OP_LLVM_fragment 0 32] $l0
	.loc	1 0 3 is_stmt 0                 ! slot_spill.c:0:3
	std %l0, [%fp+-40]                      ! 8-byte Folded Spill
	ldd [%fp+-8], %i4                       ! 8-byte Folded Reload
.Ltmp22:
	!DEBUG_VALUE: mix:b <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:b <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 16 12 is_stmt 1               ! slot_spill.c:16:12
	xor %i5, %l1, %g3
	xor %i4, %l0, %g2
.Ltmp23:
	!DEBUG_VALUE: mix:b <- [DW_OP_constu 8, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:b <- [DW_OP_constu 8, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: mix:a <- [DW_OP_constu 40, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:a <- [DW_OP_constu 40, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 16 8 is_stmt 0                ! slot_spill.c:16:8
	sethi %hi(sink), %i1
	.loc	1 16 17                         ! slot_spill.c:16:17
	call ck
	std %g2, [%i1+%lo(sink)]
.Ltmp24:
	.loc	1 0 17                          ! slot_spill.c:0:17
	ldd [%fp+-16], %i4                      ! 8-byte Folded Reload
.Ltmp25:
	!DEBUG_VALUE: mix:d <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mix:d <- [DW_OP_LLVM_fragment 0 32] $i2
	!DEBUG_VALUE: mix:c <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:c <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 16 32                         ! slot_spill.c:16:32
	std %i2, [%fp+-72]                      ! 8-byte Folded Spill
	xor %i3, %i5, %g3
	xor %i2, %i4, %g2
.Ltmp26:
	!DEBUG_VALUE: mix:d <- [DW_OP_constu 72, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:d <- [DW_OP_constu 72, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	!DEBUG_VALUE: mix:c <- [DW_OP_constu 16, DW_OP_minus, DW_OP_LLVM_fragment 32 32] [$i6+0]
	!DEBUG_VALUE: mix:c <- [DW_OP_constu 16, DW_OP_minus, DW_OP_plus_uconst 4, DW_OP_LLVM_fragment 0 32] [$i6+0]
	.loc	1 16 37                         ! slot_spill.c:16:37
	call ck
	std %g2, [%i1+%lo(sink)]
.Ltmp27:
	.loc	1 0 37                          ! slot_spill.c:0:37
	ldd [%fp+-48], %i4                      ! 8-byte Folded Reload
.Ltmp28:
	!DEBUG_VALUE: mix:e <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:e <- [DW_OP_LLVM_fragment 0 32] $i4
	ldd [%fp+-56], %l0                      ! 8-byte Folded Reload
.Ltmp29:
	!DEBUG_VALUE: mix:f <- [DW_OP_LLVM_fragment 32 32] $l1
	!DEBUG_VALUE: mix:f <- [DW_OP_LLVM_fragment 0 32] $l0
	.loc	1 16 52                         ! slot_spill.c:16:52
	xor %l1, %i5, %g3
	xor %l0, %i4, %g2
.Ltmp30:
	!DEBUG_VALUE: mix:f <- [DW_OP_LLVM_fragment 32 32] $l1
	!DEBUG_VALUE: mix:f <- [DW_OP_LLVM_fragment 0 32] $l0
	!DEBUG_VALUE: mix:e <- [DW_OP_LLVM_fragment 32 32] $i5
	!DEBUG_VALUE: mix:e <- [DW_OP_LLVM_fragment 0 32] $i4
	.loc	1 16 48                         ! slot_spill.c:16:48
	std %g2, [%i1+%lo(sink)]
	mov	%l2, %i2
	mov	%l3, %i3
.Ltmp31:
	!DEBUG_VALUE: mix:g <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mix:g <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 0 48                          ! slot_spill.c:0:48
	ldd [%fp+-64], %l2                      ! 8-byte Folded Reload
.Ltmp32:
	!DEBUG_VALUE: mix:h <- [DW_OP_LLVM_fragment 32 32] $l3
	!DEBUG_VALUE: mix:h <- [DW_OP_LLVM_fragment 0 32] $l2
	.loc	1 17 12 is_stmt 1               ! slot_spill.c:17:12
	xor %l3, %i3, %g3
	xor %l2, %i2, %g2
.Ltmp33:
	!DEBUG_VALUE: mix:h <- [DW_OP_LLVM_fragment 32 32] $l3
	!DEBUG_VALUE: mix:h <- [DW_OP_LLVM_fragment 0 32] $l2
	!DEBUG_VALUE: mix:g <- [DW_OP_LLVM_fragment 32 32] $i3
	!DEBUG_VALUE: mix:g <- [DW_OP_LLVM_fragment 0 32] $i2
	.loc	1 17 17 is_stmt 0               ! slot_spill.c:17:17
	call ck
	std %g2, [%i1+%lo(sink)]
.Ltmp34:
	!DEBUG_VALUE: mix:j <- [DW_OP_LLVM_fragment 32 32] $l7
	!DEBUG_VALUE: mix:j <- [DW_OP_LLVM_fragment 0 32] $l6
	!DEBUG_VALUE: mix:i <- [DW_OP_LLVM_fragment 32 32] $l5
	!DEBUG_VALUE: mix:i <- [DW_OP_LLVM_fragment 0 32] $l4
	.loc	1 17 32                         ! slot_spill.c:17:32
	xor %l7, %l5, %g3
	xor %l6, %l4, %g2
.Ltmp35:
	!DEBUG_VALUE: mix:j <- [DW_OP_LLVM_fragment 32 32] $l7
	!DEBUG_VALUE: mix:j <- [DW_OP_LLVM_fragment 0 32] $l6
	!DEBUG_VALUE: mix:i <- [DW_OP_LLVM_fragment 32 32] $l5
	!DEBUG_VALUE: mix:i <- [DW_OP_LLVM_fragment 0 32] $l4
	.loc	1 17 37                         ! slot_spill.c:17:37
	call ck
	std %g2, [%i1+%lo(sink)]
.Ltmp36:
	.loc	1 0 37                          ! slot_spill.c:0:37
	ldd [%fp+-24], %o2                      ! 8-byte Folded Reload
.Ltmp37:
	!DEBUG_VALUE: mix:k <- [DW_OP_LLVM_fragment 32 32] $o3
	!DEBUG_VALUE: mix:k <- [DW_OP_LLVM_fragment 0 32] $o2
	ldd [%fp+-32], %o4                      ! 8-byte Folded Reload
.Ltmp38:
	!DEBUG_VALUE: mix:l <- [DW_OP_LLVM_fragment 32 32] $o5
	!DEBUG_VALUE: mix:l <- [DW_OP_LLVM_fragment 0 32] $o4
	.loc	1 17 52                         ! slot_spill.c:17:52
	xor %o5, %o3, %g3
	xor %o4, %o2, %g2
.Ltmp39:
	!DEBUG_VALUE: mix:l <- [DW_OP_LLVM_fragment 32 32] $o5
	!DEBUG_VALUE: mix:l <- [DW_OP_LLVM_fragment 0 32] $o4
	!DEBUG_VALUE: mix:k <- [DW_OP_LLVM_fragment 32 32] $o3
	!DEBUG_VALUE: mix:k <- [DW_OP_LLVM_fragment 0 32] $o2
	.loc	1 17 48                         ! slot_spill.c:17:48
	std %g2, [%i1+%lo(sink)]
	ldd [%fp+-8], %g2                       ! 8-byte Folded Reload
.Ltmp40:
	!DEBUG_VALUE: mix:b <- [DW_OP_LLVM_fragment 32 32] $g3
	!DEBUG_VALUE: mix:b <- [DW_OP_LLVM_fragment 0 32] $g2
	.loc	1 0 48                          ! slot_spill.c:0:48
	ldd [%fp+-40], %o0                      ! 8-byte Folded Reload
.Ltmp41:
	!DEBUG_VALUE: mix:a <- [DW_OP_LLVM_fragment 32 32] $o1
	!DEBUG_VALUE: mix:a <- [DW_OP_LLVM_fragment 0 32] $o0
	.loc	1 18 12 is_stmt 1               ! slot_spill.c:18:12
	addcc %g3, %o1, %i1
	addxcc %g2, %o0, %g2
.Ltmp42:
	.loc	1 0 12 is_stmt 0                ! slot_spill.c:0:12
	ldd [%fp+-16], %o0                      ! 8-byte Folded Reload
.Ltmp43:
	!DEBUG_VALUE: mix:c <- [DW_OP_LLVM_fragment 32 32] $o1
	!DEBUG_VALUE: mix:c <- [DW_OP_LLVM_fragment 0 32] $o0
	.loc	1 18 16                         ! slot_spill.c:18:16
	addcc %i1, %o1, %i1
	addxcc %g2, %o0, %g2
	ldd [%fp+-72], %o0                      ! 8-byte Folded Reload
.Ltmp44:
	!DEBUG_VALUE: mix:d <- [DW_OP_LLVM_fragment 32 32] $o1
	!DEBUG_VALUE: mix:d <- [DW_OP_LLVM_fragment 0 32] $o0
	.loc	1 18 20                         ! slot_spill.c:18:20
	addcc %i1, %o1, %i1
	addxcc %g2, %o0, %g2
	.loc	1 18 24                         ! slot_spill.c:18:24
	addcc %i1, %i5, %i1
	addxcc %g2, %i4, %g2
	.loc	1 18 28                         ! slot_spill.c:18:28
	addcc %i1, %l1, %o1
.Ltmp45:
	addxcc %g2, %l0, %o0
	.loc	1 18 42                         ! slot_spill.c:18:42
	addcc %l3, %i3, %i1
	addxcc %l2, %i2, %i2
.Ltmp46:
	.loc	1 18 46                         ! slot_spill.c:18:46
	addcc %i1, %l5, %i1
	addxcc %i2, %l4, %i2
	.loc	1 18 50                         ! slot_spill.c:18:50
	addcc %i1, %l7, %i1
	addxcc %i2, %l6, %i2
	.loc	1 18 54                         ! slot_spill.c:18:54
	addcc %i1, %o3, %i1
	addxcc %i2, %o2, %i2
	.loc	1 18 58                         ! slot_spill.c:18:58
	addcc %i1, %o5, %i5
.Ltmp47:
	addxcc %i2, %o4, %i4
	.loc	1 18 8                          ! slot_spill.c:18:8
	std %o0, [%i0]
	.loc	1 18 38                         ! slot_spill.c:18:38
	std %i4, [%i0+8]
	.loc	1 19 1 is_stmt 1                ! slot_spill.c:19:1
	ret
	restore
.Ltmp48:
.Lfunc_end1:
	.size	mix, .Lfunc_end1-mix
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
	.word	.Ltmp3-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	96                              ! DW_OP_reg16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp41-.Lfunc_begin0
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
	.word	.Ltmp41-.Lfunc_begin0
	.word	.Ltmp43-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc1:
	.word	.Ltmp4-.Lfunc_begin0
	.word	.Ltmp5-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp5-.Lfunc_begin0
	.word	.Ltmp22-.Lfunc_begin0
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
	.word	.Ltmp22-.Lfunc_begin0
	.word	.Ltmp23-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp23-.Lfunc_begin0
	.word	.Ltmp40-.Lfunc_begin0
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
	.word	.Ltmp40-.Lfunc_begin0
	.word	.Ltmp42-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	82                              ! DW_OP_reg2
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp42-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	83                              ! DW_OP_reg3
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc2:
	.word	.Ltmp6-.Lfunc_begin0
	.word	.Ltmp7-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp7-.Lfunc_begin0
	.word	.Ltmp25-.Lfunc_begin0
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
	.word	.Ltmp25-.Lfunc_begin0
	.word	.Ltmp26-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Ltmp43-.Lfunc_begin0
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
	.word	.Ltmp43-.Lfunc_begin0
	.word	.Ltmp44-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc3:
	.word	.Ltmp8-.Lfunc_begin0
	.word	.Ltmp26-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp26-.Lfunc_begin0
	.word	.Ltmp44-.Lfunc_begin0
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
	.word	.Ltmp44-.Lfunc_begin0
	.word	.Ltmp45-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	88                              ! DW_OP_reg8
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	89                              ! DW_OP_reg9
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc4:
	.word	.Ltmp9-.Lfunc_begin0
	.word	.Ltmp10-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp10-.Lfunc_begin0
	.word	.Ltmp28-.Lfunc_begin0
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
	.word	.Ltmp28-.Lfunc_begin0
	.word	.Ltmp47-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc5:
	.word	.Ltmp11-.Lfunc_begin0
	.word	.Ltmp12-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp12-.Lfunc_begin0
	.word	.Ltmp29-.Lfunc_begin0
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
	.word	.Ltmp29-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	96                              ! DW_OP_reg16
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	97                              ! DW_OP_reg17
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc6:
	.word	.Ltmp13-.Lfunc_begin0
	.word	.Ltmp31-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	98                              ! DW_OP_reg18
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp31-.Lfunc_begin0
	.word	.Ltmp46-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	106                             ! DW_OP_reg26
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp46-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	5                               ! Loc expr size
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	107                             ! DW_OP_reg27
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc7:
	.word	.Ltmp14-.Lfunc_begin0
	.word	.Ltmp15-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp15-.Lfunc_begin0
	.word	.Ltmp32-.Lfunc_begin0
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
	.word	.Ltmp32-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	98                              ! DW_OP_reg18
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	99                              ! DW_OP_reg19
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc8:
	.word	.Ltmp16-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	100                             ! DW_OP_reg20
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	101                             ! DW_OP_reg21
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc9:
	.word	.Ltmp17-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	102                             ! DW_OP_reg22
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	103                             ! DW_OP_reg23
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc10:
	.word	.Ltmp18-.Lfunc_begin0
	.word	.Ltmp19-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	108                             ! DW_OP_reg28
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	109                             ! DW_OP_reg29
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp19-.Lfunc_begin0
	.word	.Ltmp37-.Lfunc_begin0
	.half	10                              ! Loc expr size
	.byte	142                             ! DW_OP_breg30
	.byte	104                             ! -24
	.byte	35                              ! DW_OP_plus_uconst
	.byte	4                               ! 4
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	142                             ! DW_OP_breg30
	.byte	104                             ! -24
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	.Ltmp37-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	90                              ! DW_OP_reg10
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	91                              ! DW_OP_reg11
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.word	0
	.word	0
.Ldebug_loc11:
	.word	.Ltmp20-.Lfunc_begin0
	.word	.Ltmp38-.Lfunc_begin0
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
	.word	.Ltmp38-.Lfunc_begin0
	.word	.Lfunc_end1-.Lfunc_begin0
	.half	6                               ! Loc expr size
	.byte	92                              ! DW_OP_reg12
	.byte	147                             ! DW_OP_piece
	.byte	4                               ! 4
	.byte	93                              ! DW_OP_reg13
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
	.byte	63                              ! DW_AT_external
	.byte	25                              ! DW_FORM_flag_present
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	8                               ! Abbreviation Code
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
	.byte	9                               ! Abbreviation Code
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
	.byte	10                              ! Abbreviation Code
	.ascii	"\211\202\001"                  ! DW_TAG_GNU_call_site
	.byte	0                               ! DW_CHILDREN_no
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	11                              ! Abbreviation Code
	.byte	15                              ! DW_TAG_pointer_type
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
	.byte	1                               ! Abbrev [1] 0xb:0x15a DW_TAG_compile_unit
	.word	.Linfo_string0                  ! DW_AT_producer
	.half	12                              ! DW_AT_language
	.word	.Linfo_string1                  ! DW_AT_name
	.word	.Lline_table_start0             ! DW_AT_stmt_list
	.word	.Linfo_string2                  ! DW_AT_comp_dir
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	2                               ! Abbrev [2] 0x26:0x11 DW_TAG_variable
	.word	.Linfo_string3                  ! DW_AT_name
	.word	55                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	9                               ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	sink
	.byte	3                               ! Abbrev [3] 0x37:0x5 DW_TAG_volatile_type
	.word	60                              ! DW_AT_type
	.byte	4                               ! Abbrev [4] 0x3c:0xb DW_TAG_typedef
	.word	71                              ! DW_AT_type
	.word	.Linfo_string5                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	8                               ! DW_AT_decl_line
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
	.word	.Linfo_string6                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	10                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	7                               ! Abbrev [7] 0x5f:0x100 DW_TAG_subprogram
	.word	.Lfunc_begin1                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin1       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
                                        ! DW_AT_GNU_all_call_sites
	.word	.Linfo_string7                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	11                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x70:0xd DW_TAG_formal_parameter
	.byte	1                               ! DW_AT_location
	.byte	104
	.word	.Linfo_string8                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	11                              ! DW_AT_decl_line
	.word	351                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x7d:0xf DW_TAG_variable
	.word	.Ldebug_loc0                    ! DW_AT_location
	.word	.Linfo_string9                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x8c:0xf DW_TAG_variable
	.word	.Ldebug_loc1                    ! DW_AT_location
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x9b:0xf DW_TAG_variable
	.word	.Ldebug_loc2                    ! DW_AT_location
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xaa:0xf DW_TAG_variable
	.word	.Ldebug_loc3                    ! DW_AT_location
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xb9:0xf DW_TAG_variable
	.word	.Ldebug_loc4                    ! DW_AT_location
	.word	.Linfo_string13                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xc8:0xf DW_TAG_variable
	.word	.Ldebug_loc5                    ! DW_AT_location
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xd7:0xf DW_TAG_variable
	.word	.Ldebug_loc6                    ! DW_AT_location
	.word	.Linfo_string15                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xe6:0xf DW_TAG_variable
	.word	.Ldebug_loc7                    ! DW_AT_location
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xf5:0xf DW_TAG_variable
	.word	.Ldebug_loc8                    ! DW_AT_location
	.word	.Linfo_string17                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x104:0xf DW_TAG_variable
	.word	.Ldebug_loc9                    ! DW_AT_location
	.word	.Linfo_string18                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x113:0xf DW_TAG_variable
	.word	.Ldebug_loc10                   ! DW_AT_location
	.word	.Linfo_string19                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x122:0xf DW_TAG_variable
	.word	.Ldebug_loc11                   ! DW_AT_location
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	10                              ! Abbrev [10] 0x131:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp21                         ! DW_AT_low_pc
	.byte	10                              ! Abbrev [10] 0x13a:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp24                         ! DW_AT_low_pc
	.byte	10                              ! Abbrev [10] 0x143:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp27                         ! DW_AT_low_pc
	.byte	10                              ! Abbrev [10] 0x14c:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp34                         ! DW_AT_low_pc
	.byte	10                              ! Abbrev [10] 0x155:0x9 DW_TAG_GNU_call_site
	.word	78                              ! DW_AT_abstract_origin
	.word	.Ltmp36                         ! DW_AT_low_pc
	.byte	0                               ! End Of Children Mark
	.byte	11                              ! Abbrev [11] 0x15f:0x5 DW_TAG_pointer_type
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"   ! string offset=0
.Linfo_string1:
	.asciz	"slot_spill.c"                  ! string offset=28
.Linfo_string2:
	.asciz	"."                             ! string offset=41
.Linfo_string3:
	.asciz	"sink"                          ! string offset=43
.Linfo_string4:
	.asciz	"unsigned long long"            ! string offset=48
.Linfo_string5:
	.asciz	"u64"                           ! string offset=67
.Linfo_string6:
	.asciz	"ck"                            ! string offset=71
.Linfo_string7:
	.asciz	"mix"                           ! string offset=74
.Linfo_string8:
	.asciz	"p"                             ! string offset=78
.Linfo_string9:
	.asciz	"a"                             ! string offset=80
.Linfo_string10:
	.asciz	"b"                             ! string offset=82
.Linfo_string11:
	.asciz	"c"                             ! string offset=84
.Linfo_string12:
	.asciz	"d"                             ! string offset=86
.Linfo_string13:
	.asciz	"e"                             ! string offset=88
.Linfo_string14:
	.asciz	"f"                             ! string offset=90
.Linfo_string15:
	.asciz	"g"                             ! string offset=92
.Linfo_string16:
	.asciz	"h"                             ! string offset=94
.Linfo_string17:
	.asciz	"i"                             ! string offset=96
.Linfo_string18:
	.asciz	"j"                             ! string offset=98
.Linfo_string19:
	.asciz	"k"                             ! string offset=100
.Linfo_string20:
	.asciz	"l"                             ! string offset=102
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
