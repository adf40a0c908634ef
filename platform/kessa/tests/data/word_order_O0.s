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
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i3
	mov	%i0, %i4
                                        ! kill: def $i1 killed $i3
                                        ! kill: def $i0 killed $i4
                                        ! implicit-def: $i0_i1
	mov	%i4, %i0
	mov	%i3, %i1
	std %i0, [%fp+-8]
.Ltmp2:
	.loc	1 19 3 prologue_end             ! word_order.c:19:3
	call ck
	st %i2, [%fp+-12]
	.loc	1 20 10                         ! word_order.c:20:10
	ldd [%fp+-8], %i2
	.loc	1 20 8 is_stmt 0                ! word_order.c:20:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 21 7 is_stmt 1                ! word_order.c:21:7
	ldd [%fp+-8], %i4
	.loc	1 21 5 is_stmt 0                ! word_order.c:21:5
	mov	%i5, %i1
                                        ! implicit-def: $i2_i3
	mov	%i1, %i2
	mov	%i4, %i1
	mov	%i1, %i3
	.loc	1 22 3 is_stmt 1                ! word_order.c:22:3
	call ck
	std %i2, [%fp+-8]
	.loc	1 23 10                         ! word_order.c:23:10
	ldd [%fp+-8], %i2
	.loc	1 23 8 is_stmt 0                ! word_order.c:23:8
	std %i2, [%i0+%lo(sink)]
	.loc	1 24 10 is_stmt 1               ! word_order.c:24:10
	ldd [%fp+-8], %i2
	mov	%i3, %i1
	mov	%i2, %i0
	.loc	1 24 14 is_stmt 0               ! word_order.c:24:14
	ld [%fp+-12], %i3
	sra %i3, 31, %i2
	.loc	1 24 12                         ! word_order.c:24:12
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 24 3                          ! word_order.c:24:3
	ret
	restore
.Ltmp3:
.Lfunc_end1:
	.size	rot, .Lfunc_end1-rot
	.cfi_endproc
                                        ! -- End function
	.globl	made                            ! -- Begin function made
	.p2align	2
	.type	made,@function
made:                                   ! @made
.Lfunc_begin2:
	.loc	1 27 0 is_stmt 1                ! word_order.c:27:0
	.cfi_startproc
! %bb.0:
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i3
                                        ! kill: def $i1 killed $i2
                                        ! kill: def $i1 killed $i3
	st %i0, [%fp+-4]
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
.Ltmp4:
	.loc	1 28 11 prologue_end            ! word_order.c:28:11
	ldd [%fp+-16], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 28 13 is_stmt 0               ! word_order.c:28:13
	smul %i1, 3, %i1
	umul %i0, 3, %i2
	rd %y, %i0
	add %i0, %i1, %i0
	.loc	1 28 19                         ! word_order.c:28:19
	ld [%fp+-4], %i3
	sra %i3, 31, %i1
	.loc	1 28 17                         ! word_order.c:28:17
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	.loc	1 28 7                          ! word_order.c:28:7
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 29 3 is_stmt 1                ! word_order.c:29:3
	call ck
	std %i0, [%fp+-24]
	.loc	1 30 10                         ! word_order.c:30:10
	ldd [%fp+-24], %i2
	.loc	1 30 8 is_stmt 0                ! word_order.c:30:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 31 10 is_stmt 1               ! word_order.c:31:10
	ldd [%fp+-24], %i2
	mov	%i2, %i0
	.loc	1 31 3 is_stmt 0                ! word_order.c:31:3
	ret
	restore %g0, %i3, %o1
.Ltmp5:
.Lfunc_end2:
	.size	made, .Lfunc_end2-made
	.cfi_endproc
                                        ! -- End function
	.globl	spilled                         ! -- Begin function spilled
	.p2align	2
	.type	spilled,@function
spilled:                                ! @spilled
.Lfunc_begin3:
	.loc	1 34 0 is_stmt 1                ! word_order.c:34:0
	.cfi_startproc
! %bb.0:
	save %sp, -216, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp6:
	.loc	1 35 12 prologue_end            ! word_order.c:35:12
	ld [%fp+-4], %i0
	ldd [%i0], %i0
	.loc	1 35 7 is_stmt 0                ! word_order.c:35:7
	std %i0, [%fp+-16]
	.loc	1 35 23                         ! word_order.c:35:23
	ld [%fp+-4], %i0
	ldd [%i0+8], %i0
	.loc	1 35 18                         ! word_order.c:35:18
	std %i0, [%fp+-24]
	.loc	1 35 34                         ! word_order.c:35:34
	ld [%fp+-4], %i0
	ldd [%i0+16], %i0
	.loc	1 35 29                         ! word_order.c:35:29
	std %i0, [%fp+-32]
	.loc	1 35 45                         ! word_order.c:35:45
	ld [%fp+-4], %i0
	ldd [%i0+24], %i0
	.loc	1 35 40                         ! word_order.c:35:40
	std %i0, [%fp+-40]
	.loc	1 35 56                         ! word_order.c:35:56
	ld [%fp+-4], %i0
	ldd [%i0+32], %i0
	.loc	1 35 51                         ! word_order.c:35:51
	std %i0, [%fp+-48]
	.loc	1 35 67                         ! word_order.c:35:67
	ld [%fp+-4], %i0
	ldd [%i0+40], %i0
	.loc	1 35 62                         ! word_order.c:35:62
	std %i0, [%fp+-56]
	.loc	1 35 78                         ! word_order.c:35:78
	ld [%fp+-4], %i0
	ldd [%i0+48], %i0
	.loc	1 35 73                         ! word_order.c:35:73
	std %i0, [%fp+-64]
	.loc	1 35 89                         ! word_order.c:35:89
	ld [%fp+-4], %i0
	ldd [%i0+56], %i0
	.loc	1 35 84                         ! word_order.c:35:84
	std %i0, [%fp+-72]
	.loc	1 36 12 is_stmt 1               ! word_order.c:36:12
	ld [%fp+-4], %i0
	ldd [%i0+64], %i0
	.loc	1 36 7 is_stmt 0                ! word_order.c:36:7
	std %i0, [%fp+-80]
	.loc	1 36 23                         ! word_order.c:36:23
	ld [%fp+-4], %i0
	ldd [%i0+72], %i0
	.loc	1 36 18                         ! word_order.c:36:18
	std %i0, [%fp+-88]
	.loc	1 36 35                         ! word_order.c:36:35
	ld [%fp+-4], %i0
	ldd [%i0+80], %i0
	.loc	1 36 29                         ! word_order.c:36:29
	std %i0, [%fp+-96]
	.loc	1 36 48                         ! word_order.c:36:48
	ld [%fp+-4], %i0
	ldd [%i0+88], %i0
	.loc	1 36 42                         ! word_order.c:36:42
	std %i0, [%fp+-104]
	.loc	1 36 61                         ! word_order.c:36:61
	ld [%fp+-4], %i0
	ldd [%i0+96], %i0
	.loc	1 36 55                         ! word_order.c:36:55
	std %i0, [%fp+-112]
	.loc	1 36 74                         ! word_order.c:36:74
	ld [%fp+-4], %i0
	ldd [%i0+104], %i0
	.loc	1 37 3 is_stmt 1                ! word_order.c:37:3
	call ck
	std %i0, [%fp+-120]
.Ltmp7:
	.loc	1 38 8                          ! word_order.c:38:8
	ba .LBB3_1
	st %g0, [%fp+-124]
.LBB3_1:                                ! =>This Inner Loop Header: Depth=1
.Ltmp8:
	.loc	1 38 19 is_stmt 0               ! word_order.c:38:19
	ld [%fp+-124], %i0
.Ltmp9:
	.loc	1 38 3                          ! word_order.c:38:3
	cmp %i0, 1
	bg	.LBB3_4
	nop
	ba .LBB3_2
	nop
.LBB3_2:                                !   in Loop: Header=BB3_1 Depth=1
.Ltmp10:
	.loc	1 39 11 is_stmt 1               ! word_order.c:39:11
	ldd [%fp+-24], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 16 is_stmt 0               ! word_order.c:39:16
	ldd [%fp+-120], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 14                         ! word_order.c:39:14
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 8                          ! word_order.c:39:8
	ldd [%fp+-16], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	.loc	1 39 27                         ! word_order.c:39:27
	ldd [%fp+-32], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 32                         ! word_order.c:39:32
	ldd [%fp+-112], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 30                         ! word_order.c:39:30
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 24                         ! word_order.c:39:24
	ldd [%fp+-24], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-24]
	.loc	1 39 43                         ! word_order.c:39:43
	ldd [%fp+-40], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 48                         ! word_order.c:39:48
	ldd [%fp+-104], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 46                         ! word_order.c:39:46
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 40                         ! word_order.c:39:40
	ldd [%fp+-32], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-32]
	.loc	1 39 59                         ! word_order.c:39:59
	ldd [%fp+-48], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 64                         ! word_order.c:39:64
	ldd [%fp+-96], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 62                         ! word_order.c:39:62
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 56                         ! word_order.c:39:56
	ldd [%fp+-40], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-40]
	.loc	1 39 75                         ! word_order.c:39:75
	ldd [%fp+-56], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 80                         ! word_order.c:39:80
	ldd [%fp+-88], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 78                         ! word_order.c:39:78
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 72                         ! word_order.c:39:72
	ldd [%fp+-48], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-48]
	.loc	1 40 11 is_stmt 1               ! word_order.c:40:11
	ldd [%fp+-64], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 16 is_stmt 0               ! word_order.c:40:16
	ldd [%fp+-80], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 14                         ! word_order.c:40:14
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 8                          ! word_order.c:40:8
	ldd [%fp+-56], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-56]
	.loc	1 40 26                         ! word_order.c:40:26
	ldd [%fp+-72], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 31                         ! word_order.c:40:31
	ldd [%fp+-16], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 29                         ! word_order.c:40:29
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 23                         ! word_order.c:40:23
	ldd [%fp+-64], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-64]
	.loc	1 40 41                         ! word_order.c:40:41
	ldd [%fp+-80], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 46                         ! word_order.c:40:46
	ldd [%fp+-24], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 44                         ! word_order.c:40:44
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 38                         ! word_order.c:40:38
	ldd [%fp+-72], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-72]
	.loc	1 40 56                         ! word_order.c:40:56
	ldd [%fp+-88], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 61                         ! word_order.c:40:61
	ldd [%fp+-32], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 59                         ! word_order.c:40:59
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 53                         ! word_order.c:40:53
	ldd [%fp+-80], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-80]
	.loc	1 40 71                         ! word_order.c:40:71
	ldd [%fp+-96], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 77                         ! word_order.c:40:77
	ldd [%fp+-40], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 75                         ! word_order.c:40:75
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 68                         ! word_order.c:40:68
	ldd [%fp+-88], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-88]
	.loc	1 41 12 is_stmt 1               ! word_order.c:41:12
	ldd [%fp+-104], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 41 18 is_stmt 0               ! word_order.c:41:18
	ldd [%fp+-48], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 41 16                         ! word_order.c:41:16
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 41 9                          ! word_order.c:41:9
	ldd [%fp+-96], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-96]
	.loc	1 41 29                         ! word_order.c:41:29
	ldd [%fp+-112], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 41 35                         ! word_order.c:41:35
	ldd [%fp+-56], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 41 33                         ! word_order.c:41:33
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 41 26                         ! word_order.c:41:26
	ldd [%fp+-104], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-104]
	.loc	1 41 46                         ! word_order.c:41:46
	ldd [%fp+-120], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 41 52                         ! word_order.c:41:52
	ldd [%fp+-64], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 41 50                         ! word_order.c:41:50
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 41 43                         ! word_order.c:41:43
	ldd [%fp+-112], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-112]
	.loc	1 41 63                         ! word_order.c:41:63
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 41 68                         ! word_order.c:41:68
	ldd [%fp+-72], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 41 66                         ! word_order.c:41:66
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 41 60                         ! word_order.c:41:60
	ldd [%fp+-120], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 42 3 is_stmt 1                ! word_order.c:42:3
	ba .LBB3_3
	std %i0, [%fp+-120]
.Ltmp11:
.LBB3_3:                                !   in Loop: Header=BB3_1 Depth=1
	.loc	1 38 27                         ! word_order.c:38:27
	ld [%fp+-124], %i0
	add %i0, 1, %i0
	.loc	1 38 3 is_stmt 0                ! word_order.c:38:3
	ba .LBB3_1
	st %i0, [%fp+-124]
.Ltmp12:
.LBB3_4:
	.loc	1 43 10 is_stmt 1               ! word_order.c:43:10
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	mov	%i3, %i1
	.loc	1 43 15 is_stmt 0               ! word_order.c:43:15
	ldd [%fp+-24], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 43 13                         ! word_order.c:43:13
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 43 20                         ! word_order.c:43:20
	ldd [%fp+-32], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 43 18                         ! word_order.c:43:18
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 43 25                         ! word_order.c:43:25
	ldd [%fp+-40], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 43 23                         ! word_order.c:43:23
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 43 30                         ! word_order.c:43:30
	ldd [%fp+-48], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 43 28                         ! word_order.c:43:28
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 43 35                         ! word_order.c:43:35
	ldd [%fp+-56], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 43 33                         ! word_order.c:43:33
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 43 40                         ! word_order.c:43:40
	ldd [%fp+-64], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 43 38                         ! word_order.c:43:38
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 43 45                         ! word_order.c:43:45
	ldd [%fp+-72], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 43 43                         ! word_order.c:43:43
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 43 50                         ! word_order.c:43:50
	ldd [%fp+-80], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 43 48                         ! word_order.c:43:48
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 43 55                         ! word_order.c:43:55
	ldd [%fp+-88], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 43 53                         ! word_order.c:43:53
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 43 60                         ! word_order.c:43:60
	ldd [%fp+-96], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 43 58                         ! word_order.c:43:58
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 43 66                         ! word_order.c:43:66
	ldd [%fp+-104], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 43 64                         ! word_order.c:43:64
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 43 72                         ! word_order.c:43:72
	ldd [%fp+-112], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 43 70                         ! word_order.c:43:70
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 43 78                         ! word_order.c:43:78
	ldd [%fp+-120], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 43 76                         ! word_order.c:43:76
	xor %i1, %i3, %i1
	xor %i0, %i2, %i4
	.loc	1 43 3                          ! word_order.c:43:3
	ld [%fp+-4], %i0
                                        ! implicit-def: $i2_i3
	.loc	1 43 8                          ! word_order.c:43:8
	mov	%i4, %i2
	mov	%i1, %i3
	std %i2, [%i0]
	.loc	1 44 1 is_stmt 1                ! word_order.c:44:1
	ret
	restore
.Ltmp13:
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
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
                                        ! kill: def $i1 killed $i2
                                        ! kill: def $i0 killed $i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-8]
.Ltmp14:
	.loc	1 47 11 prologue_end            ! word_order.c:47:11
	ldd [%fp+-8], %i0
	.loc	1 48 3                          ! word_order.c:48:3
	call ck
	std %i0, [%fp+-16]
	.loc	1 49 10                         ! word_order.c:49:10
	ldd [%fp+-16], %i2
	.loc	1 49 8 is_stmt 0                ! word_order.c:49:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 50 10 is_stmt 1               ! word_order.c:50:10
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	.loc	1 50 3 is_stmt 0                ! word_order.c:50:3
	ret
	restore %g0, %i3, %o1
.Ltmp15:
.Lfunc_end4:
	.size	copied, .Lfunc_end4-copied
	.cfi_endproc
                                        ! -- End function
	.globl	split                           ! -- Begin function split
	.p2align	2
	.type	split,@function
split:                                  ! @split
.Lfunc_begin5:
	.loc	1 53 0 is_stmt 1                ! word_order.c:53:0
	.cfi_startproc
! %bb.0:
	save %sp, -128, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i2, [%fp+-36]                       ! 4-byte Folded Spill
	mov	%i0, %g2
	ld [%fp+-36], %i0                       ! 4-byte Folded Reload
	ld [%fp+92], %i2
                                        ! kill: def $g3 killed $i5
	st %g2, [%fp+-4]
	st %i1, [%fp+-8]
	st %i0, [%fp+-12]
	st %i3, [%fp+-16]
	st %i4, [%fp+-20]
                                        ! implicit-def: $i0_i1
	mov	%i5, %i0
	mov	%i2, %i1
.Ltmp16:
	.loc	1 54 3 prologue_end             ! word_order.c:54:3
	call ck
	std %i0, [%fp+-32]
	.loc	1 55 10                         ! word_order.c:55:10
	ldd [%fp+-32], %i2
	mov	%i2, %i0
	mov	%i3, %i1
	.loc	1 55 12 is_stmt 0               ! word_order.c:55:12
	srl %i1, 31, %i2
	sll %i0, 1, %i0
	or %i0, %i2, %i0
	sll %i1, 1, %i1
	.loc	1 55 18                         ! word_order.c:55:18
	ld [%fp+-4], %i3
	sra %i3, 31, %i2
	.loc	1 55 16                         ! word_order.c:55:16
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 55 22                         ! word_order.c:55:22
	ld [%fp+-8], %i3
	sra %i3, 31, %i2
	.loc	1 55 20                         ! word_order.c:55:20
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 55 26                         ! word_order.c:55:26
	ld [%fp+-12], %i3
	sra %i3, 31, %i2
	.loc	1 55 24                         ! word_order.c:55:24
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 55 30                         ! word_order.c:55:30
	ld [%fp+-16], %i3
	sra %i3, 31, %i2
	.loc	1 55 28                         ! word_order.c:55:28
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 55 34                         ! word_order.c:55:34
	ld [%fp+-20], %i3
	sra %i3, 31, %i2
	.loc	1 55 32                         ! word_order.c:55:32
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 55 3                          ! word_order.c:55:3
	ret
	restore
.Ltmp17:
.Lfunc_end5:
	.size	split, .Lfunc_end5-split
	.cfi_endproc
                                        ! -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               ! -- Begin function made_pair
.LCPI6_0:
	.word	1074790400                      ! double 4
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
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp18:
	!DEBUG_VALUE: made_pair:p <- [DW_OP_plus_uconst 64] [$i6+0]
	st %i2, [%fp+-28]                       ! 4-byte Folded Spill
	mov	%i0, %i4
	ld [%fp+-28], %i0                       ! 4-byte Folded Reload
                                        ! implicit-def: $i2_i3
	mov	%i1, %i2
	mov	%i0, %i3
	std %i2, [%fp+-24]
	ld [%fp+64], %i1
	mov	%i1, %i0
	ldd [%fp+-24], %f0
	st %i4, [%fp+-4]
	std %i2, [%fp+-16]
.Ltmp19:
	.loc	1 60 21 prologue_end            ! word_order.c:60:21
	ld [%fp+-4], %i2
	.loc	1 60 23 is_stmt 0               ! word_order.c:60:23
	sll %i2, 1, %i2
	.loc	1 60 19                         ! word_order.c:60:19
	st %i2, [%i1]
	.loc	1 60 28                         ! word_order.c:60:28
	ldd [%fp+-16], %f0
	sethi %hi(.LCPI6_0), %i2
	ldd [%i2+%lo(.LCPI6_0)], %f2
	.loc	1 60 30                         ! word_order.c:60:30
	fdivd %f0, %f2, %f0
	.loc	1 61 3 is_stmt 1                ! word_order.c:61:3
	call ck
	std %f0, [%i1+8]
	.loc	1 62 3                          ! word_order.c:62:3
	jmp %i7+12
	restore
.Ltmp20:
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
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
	st %i1, [%fp+-12]
.Ltmp21:
	.loc	1 68 23 prologue_end            ! word_order.c:68:23
	call build
	ld [%fp+-8], %o0
	.loc	1 68 16 is_stmt 0               ! word_order.c:68:16
	st %o0, [%fp+-16]
.Ltmp22:
	.loc	1 69 7 is_stmt 1                ! word_order.c:69:7
	ld [%fp+-16], %i0
	.loc	1 69 13 is_stmt 0               ! word_order.c:69:13
	ld [%i0], %i0
.Ltmp23:
	.loc	1 69 7                          ! word_order.c:69:7
	cmp %i0, 2
	be	.LBB7_4
	nop
	ba .LBB7_1
	nop
.LBB7_1:
.Ltmp24:
	.loc	1 70 9 is_stmt 1                ! word_order.c:70:9
	ld [%fp+-12], %i0
.Ltmp25:
	.loc	1 70 9 is_stmt 0                ! word_order.c:70:9
	cmp %i0, 0
	be	.LBB7_3
	nop
	ba .LBB7_2
	nop
.LBB7_2:
.Ltmp26:
	.loc	1 70 17                         ! word_order.c:70:17
	ld [%fp+-12], %i0
	mov	1, %i1
	.loc	1 70 16                         ! word_order.c:70:16
	ba .LBB7_3
	st %i1, [%i0]
.Ltmp27:
.LBB7_3:
	.loc	1 71 5 is_stmt 1                ! word_order.c:71:5
	ba .LBB7_5
	st %g0, [%fp+-4]
.Ltmp28:
.LBB7_4:
	.loc	1 73 3                          ! word_order.c:73:3
	call ck
	nop
	.loc	1 74 10                         ! word_order.c:74:10
	ld [%fp+-16], %i0
	.loc	1 74 16 is_stmt 0               ! word_order.c:74:16
	ld [%i0], %i0
	.loc	1 74 21                         ! word_order.c:74:21
	st %i0, [%fp+-28]                       ! 4-byte Folded Spill
	ld [%fp+-8], %i1
	mov	%g0, %i0
	st %i0, [%fp+-24]                       ! 4-byte Folded Spill
	mov	1, %i0
	.loc	1 74 26                         ! word_order.c:74:26
	cmp %i1, 0
	bne	.LBB7_7
	st %i0, [%fp+-20]
! %bb.6:
	.loc	1 0 26                          ! word_order.c:0:26
	ld [%fp+-24], %i0                       ! 4-byte Folded Reload
	st %i0, [%fp+-20]                       ! 4-byte Folded Spill
.LBB7_7:
	.loc	1 74 26                         ! word_order.c:74:26
	ld [%fp+-28], %i0                       ! 4-byte Folded Reload
	ld [%fp+-20], %i1                       ! 4-byte Folded Reload
	.loc	1 74 18                         ! word_order.c:74:18
	add %i0, %i1, %i0
	.loc	1 74 3                          ! word_order.c:74:3
	ba .LBB7_5
	st %i0, [%fp+-4]
.LBB7_5:
	.loc	1 75 1 is_stmt 1                ! word_order.c:75:1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp29:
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
	save %sp, -160, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	mov	%i1, %i2
	mov	%i0, %i3
                                        ! kill: def $i1 killed $i2
                                        ! kill: def $i0 killed $i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-56]
.Ltmp30:
	.loc	1 84 17 prologue_end            ! word_order.c:84:17
	ldd [%fp+-56], %i0
	std %i0, [%fp+-8]
	mov	3, %i0
	st %i0, [%fp+-12]
.Ltmp31:
	.loc	1 78 11                         ! word_order.c:78:11
	ldd [%fp+-8], %i2
	mov	%i2, %i1
	mov	%i3, %i0
	.loc	1 78 16 is_stmt 0               ! word_order.c:78:16
	ld [%fp+-12], %i3
	sra %i3, 31, %i2
	.loc	1 78 14                         ! word_order.c:78:14
	smul %i0, %i2, %i4
	umul %i0, %i3, %i2
	rd %y, %i0
	add %i0, %i4, %i0
	smul %i1, %i3, %i1
	add %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	.loc	1 78 7                          ! word_order.c:78:7
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 79 3 is_stmt 1                ! word_order.c:79:3
	call ck
	std %i0, [%fp+-24]
	.loc	1 80 10                         ! word_order.c:80:10
	ldd [%fp+-24], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 80 14 is_stmt 0               ! word_order.c:80:14
	ldd [%fp+-8], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 80 12                         ! word_order.c:80:12
	xor %i2, %i3, %i2
	xor %i0, %i1, %i3
.Ltmp32:
                                        ! implicit-def: $i0_i1
	.loc	1 84 7 is_stmt 1                ! word_order.c:84:7
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 85 3                          ! word_order.c:85:3
	call ck
	std %i0, [%fp+-64]
	.loc	1 86 10                         ! word_order.c:86:10
	ldd [%fp+-64], %i2
	mov	%i3, %i1
	mov	%i2, %i0
	std %i2, [%fp+-32]
	mov	5, %i2
	st %i2, [%fp+-36]
.Ltmp33:
	.loc	1 78 11                         ! word_order.c:78:11
	ldd [%fp+-32], %i4
	mov	%i4, %i3
	mov	%i5, %i2
	.loc	1 78 16 is_stmt 0               ! word_order.c:78:16
	ld [%fp+-36], %i5
	sra %i5, 31, %i4
	.loc	1 78 14                         ! word_order.c:78:14
	smul %i2, %i4, %g2
	umul %i2, %i5, %i4
	rd %y, %i2
	add %i2, %g2, %i2
	smul %i3, %i5, %i3
	add %i2, %i3, %i5
                                        ! implicit-def: $i2_i3
	.loc	1 78 7                          ! word_order.c:78:7
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 79 3 is_stmt 1                ! word_order.c:79:3
	call ck
	std %i2, [%fp+-48]
	.loc	1 80 10                         ! word_order.c:80:10
	ldd [%fp+-48], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 80 14 is_stmt 0               ! word_order.c:80:14
	ldd [%fp+-32], %g2
	mov	%g2, %i4
	mov	%g3, %i5
	.loc	1 80 12                         ! word_order.c:80:12
	xor %i3, %i5, %i3
	xor %i2, %i4, %i2
.Ltmp34:
	.loc	1 86 12 is_stmt 1               ! word_order.c:86:12
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 86 3 is_stmt 0                ! word_order.c:86:3
	ret
	restore
.Ltmp35:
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
	.byte	10                              ! Abbreviation Code
	.byte	46                              ! DW_TAG_subprogram
	.byte	1                               ! DW_CHILDREN_yes
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
	.byte	64                              ! DW_AT_frame_base
	.byte	24                              ! DW_FORM_exprloc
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
	.byte	11                              ! Abbreviation Code
	.byte	11                              ! DW_TAG_lexical_block
	.byte	1                               ! DW_CHILDREN_yes
	.byte	17                              ! DW_AT_low_pc
	.byte	1                               ! DW_FORM_addr
	.byte	18                              ! DW_AT_high_pc
	.byte	6                               ! DW_FORM_data4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	12                              ! Abbreviation Code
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
	.byte	13                              ! Abbreviation Code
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
	.byte	14                              ! Abbreviation Code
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
	.byte	15                              ! Abbreviation Code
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
	.byte	16                              ! Abbreviation Code
	.byte	5                               ! DW_TAG_formal_parameter
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	24                              ! DW_FORM_exprloc
	.byte	49                              ! DW_AT_abstract_origin
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	17                              ! Abbreviation Code
	.byte	52                              ! DW_TAG_variable
	.byte	0                               ! DW_CHILDREN_no
	.byte	2                               ! DW_AT_location
	.byte	24                              ! DW_FORM_exprloc
	.byte	49                              ! DW_AT_abstract_origin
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
	.byte	15                              ! DW_TAG_pointer_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	21                              ! Abbreviation Code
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
	.byte	1                               ! Abbrev [1] 0xb:0x405 DW_TAG_compile_unit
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
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	16                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	7                               ! Abbrev [7] 0x5f:0x32 DW_TAG_subprogram
	.word	.Lfunc_begin1                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin1       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	17                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x74:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string25                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	17                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x82:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	.Linfo_string26                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	17                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x91:0x40 DW_TAG_subprogram
	.word	.Lfunc_begin2                   ! DW_AT_low_pc
	.word	.Lfunc_end2-.Lfunc_begin2       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string13                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	26                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0xa6:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string27                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	26                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0xb4:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string28                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	26                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xc2:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	104
	.word	.Linfo_string29                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	28                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0xd1:0x104 DW_TAG_subprogram
	.word	.Lfunc_begin3                   ! DW_AT_low_pc
	.word	.Lfunc_end3-.Lfunc_begin3       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	33                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0xe2:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	33                              ! DW_AT_decl_line
	.word	986                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xf0:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string31                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xfe:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	104
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x10c:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	96
	.word	.Linfo_string33                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x11a:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	88
	.word	.Linfo_string34                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x128:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	80
	.word	.Linfo_string35                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x136:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	72
	.word	.Linfo_string36                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x144:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	64
	.word	.Linfo_string37                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x152:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\270\177"
	.word	.Linfo_string38                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x161:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\260\177"
	.word	.Linfo_string39                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x170:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\250\177"
	.word	.Linfo_string40                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x17f:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\240\177"
	.word	.Linfo_string41                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x18e:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\230\177"
	.word	.Linfo_string42                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x19d:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\220\177"
	.word	.Linfo_string43                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x1ac:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\210\177"
	.word	.Linfo_string44                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	36                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0x1bb:0x19 DW_TAG_lexical_block
	.word	.Ltmp7                          ! DW_AT_low_pc
	.word	.Ltmp12-.Ltmp7                  ! DW_AT_high_pc
	.byte	9                               ! Abbrev [9] 0x1c4:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\204\177"
	.word	.Linfo_string19                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	38                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x1d5:0x32 DW_TAG_subprogram
	.word	.Lfunc_begin4                   ! DW_AT_low_pc
	.word	.Lfunc_end4-.Lfunc_begin4       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string15                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	45                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x1ea:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string45                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	45                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x1f8:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string46                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	47                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x207:0x6a DW_TAG_subprogram
	.word	.Lfunc_begin5                   ! DW_AT_low_pc
	.word	.Lfunc_end5-.Lfunc_begin5       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	939                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x21c:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string25                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x22a:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string28                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x238:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	.Linfo_string46                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x246:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x254:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	108
	.word	.Linfo_string47                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x262:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	96
	.word	.Linfo_string27                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	52                              ! DW_AT_decl_line
	.word	939                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x271:0x41 DW_TAG_subprogram
	.word	.Lfunc_begin6                   ! DW_AT_low_pc
	.word	.Lfunc_end6-.Lfunc_begin6       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string18                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	58                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	946                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x286:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string19                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	58                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x294:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	58                              ! DW_AT_decl_line
	.word	979                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x2a2:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.asciz	"\300"
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	60                              ! DW_AT_decl_line
	.word	946                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x2b2:0x40 DW_TAG_subprogram
	.word	.Lfunc_begin7                   ! DW_AT_low_pc
	.word	.Lfunc_end7-.Lfunc_begin7       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	66                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	800                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x2c7:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string48                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	66                              ! DW_AT_decl_line
	.word	991                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x2d5:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	.Linfo_string50                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	66                              ! DW_AT_decl_line
	.word	1008                            ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x2e3:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string51                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	68                              ! DW_AT_decl_line
	.word	1013                            ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	12                              ! Abbrev [12] 0x2f2:0x2e DW_TAG_subprogram
	.word	.Linfo_string6                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	76                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
	.byte	1                               ! DW_AT_inline
	.byte	13                              ! Abbrev [13] 0x2fe:0xb DW_TAG_formal_parameter
	.word	.Linfo_string7                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	76                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	13                              ! Abbrev [13] 0x309:0xb DW_TAG_formal_parameter
	.word	.Linfo_string8                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	76                              ! DW_AT_decl_line
	.word	800                             ! DW_AT_type
	.byte	14                              ! Abbrev [14] 0x314:0xb DW_TAG_variable
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	78                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x320:0x7 DW_TAG_base_type
	.word	.Linfo_string9                  ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	4                               ! DW_AT_byte_size
	.byte	7                               ! Abbrev [7] 0x327:0x84 DW_TAG_subprogram
	.word	.Lfunc_begin8                   ! DW_AT_low_pc
	.word	.Lfunc_end8-.Lfunc_begin8       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string24                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	82                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x33c:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	72
	.word	.Linfo_string53                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	82                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x34a:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	64
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	84                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	15                              ! Abbrev [15] 0x358:0x29 DW_TAG_inlined_subroutine
	.word	754                             ! DW_AT_abstract_origin
	.word	.Ltmp31                         ! DW_AT_low_pc
	.word	.Ltmp32-.Ltmp31                 ! DW_AT_high_pc
	.byte	1                               ! DW_AT_call_file
	.byte	84                              ! DW_AT_call_line
	.byte	11                              ! DW_AT_call_column
	.byte	16                              ! Abbrev [16] 0x368:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	766                             ! DW_AT_abstract_origin
	.byte	16                              ! Abbrev [16] 0x370:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	777                             ! DW_AT_abstract_origin
	.byte	17                              ! Abbrev [17] 0x378:0x8 DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	104
	.word	788                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	15                              ! Abbrev [15] 0x381:0x29 DW_TAG_inlined_subroutine
	.word	754                             ! DW_AT_abstract_origin
	.word	.Ltmp33                         ! DW_AT_low_pc
	.word	.Ltmp34-.Ltmp33                 ! DW_AT_high_pc
	.byte	1                               ! DW_AT_call_file
	.byte	86                              ! DW_AT_call_line
	.byte	14                              ! DW_AT_call_column
	.byte	16                              ! Abbrev [16] 0x391:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	96
	.word	766                             ! DW_AT_abstract_origin
	.byte	16                              ! Abbrev [16] 0x399:0x8 DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	92
	.word	777                             ! DW_AT_abstract_origin
	.byte	17                              ! Abbrev [17] 0x3a1:0x8 DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	80
	.word	788                             ! DW_AT_abstract_origin
	.byte	0                               ! End Of Children Mark
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x3ab:0x7 DW_TAG_base_type
	.word	.Linfo_string17                 ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	18                              ! Abbrev [18] 0x3b2:0x21 DW_TAG_structure_type
	.word	.Linfo_string22                 ! DW_AT_name
	.byte	16                              ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.byte	19                              ! Abbrev [19] 0x3ba:0xc DW_TAG_member
	.word	.Linfo_string19                 ! DW_AT_name
	.word	800                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	19                              ! Abbrev [19] 0x3c6:0xc DW_TAG_member
	.word	.Linfo_string20                 ! DW_AT_name
	.word	979                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.byte	8                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x3d3:0x7 DW_TAG_base_type
	.word	.Linfo_string21                 ! DW_AT_name
	.byte	4                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	20                              ! Abbrev [20] 0x3da:0x5 DW_TAG_pointer_type
	.word	60                              ! DW_AT_type
	.byte	20                              ! Abbrev [20] 0x3df:0x5 DW_TAG_pointer_type
	.word	996                             ! DW_AT_type
	.byte	21                              ! Abbrev [21] 0x3e4:0x5 DW_TAG_const_type
	.word	1001                            ! DW_AT_type
	.byte	5                               ! Abbrev [5] 0x3e9:0x7 DW_TAG_base_type
	.word	.Linfo_string49                 ! DW_AT_name
	.byte	6                               ! DW_AT_encoding
	.byte	1                               ! DW_AT_byte_size
	.byte	20                              ! Abbrev [20] 0x3f0:0x5 DW_TAG_pointer_type
	.word	800                             ! DW_AT_type
	.byte	20                              ! Abbrev [20] 0x3f5:0x5 DW_TAG_pointer_type
	.word	1018                            ! DW_AT_type
	.byte	18                              ! Abbrev [18] 0x3fa:0x15 DW_TAG_structure_type
	.word	.Linfo_string52                 ! DW_AT_name
	.byte	4                               ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	64                              ! DW_AT_decl_line
	.byte	19                              ! Abbrev [19] 0x402:0xc DW_TAG_member
	.word	.Linfo_string45                 ! DW_AT_name
	.word	800                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	64                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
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
	.asciz	"mixed"                         ! string offset=71
.Linfo_string7:
	.asciz	"mp"                            ! string offset=77
.Linfo_string8:
	.asciz	"r"                             ! string offset=80
.Linfo_string9:
	.asciz	"int"                           ! string offset=82
.Linfo_string10:
	.asciz	"t"                             ! string offset=86
.Linfo_string11:
	.asciz	"ck"                            ! string offset=88
.Linfo_string12:
	.asciz	"rot"                           ! string offset=91
.Linfo_string13:
	.asciz	"made"                          ! string offset=95
.Linfo_string14:
	.asciz	"spilled"                       ! string offset=100
.Linfo_string15:
	.asciz	"copied"                        ! string offset=108
.Linfo_string16:
	.asciz	"split"                         ! string offset=115
.Linfo_string17:
	.asciz	"long long"                     ! string offset=121
.Linfo_string18:
	.asciz	"made_pair"                     ! string offset=131
.Linfo_string19:
	.asciz	"i"                             ! string offset=141
.Linfo_string20:
	.asciz	"d"                             ! string offset=143
.Linfo_string21:
	.asciz	"double"                        ! string offset=145
.Linfo_string22:
	.asciz	"pair"                          ! string offset=152
.Linfo_string23:
	.asciz	"compile"                       ! string offset=157
.Linfo_string24:
	.asciz	"uses"                          ! string offset=165
.Linfo_string25:
	.asciz	"a"                             ! string offset=170
.Linfo_string26:
	.asciz	"k"                             ! string offset=172
.Linfo_string27:
	.asciz	"x"                             ! string offset=174
.Linfo_string28:
	.asciz	"b"                             ! string offset=176
.Linfo_string29:
	.asciz	"m"                             ! string offset=178
.Linfo_string30:
	.asciz	"p"                             ! string offset=180
.Linfo_string31:
	.asciz	"v0"                            ! string offset=182
.Linfo_string32:
	.asciz	"v1"                            ! string offset=185
.Linfo_string33:
	.asciz	"v2"                            ! string offset=188
.Linfo_string34:
	.asciz	"v3"                            ! string offset=191
.Linfo_string35:
	.asciz	"v4"                            ! string offset=194
.Linfo_string36:
	.asciz	"v5"                            ! string offset=197
.Linfo_string37:
	.asciz	"v6"                            ! string offset=200
.Linfo_string38:
	.asciz	"v7"                            ! string offset=203
.Linfo_string39:
	.asciz	"v8"                            ! string offset=206
.Linfo_string40:
	.asciz	"v9"                            ! string offset=209
.Linfo_string41:
	.asciz	"v10"                           ! string offset=212
.Linfo_string42:
	.asciz	"v11"                           ! string offset=216
.Linfo_string43:
	.asciz	"v12"                           ! string offset=220
.Linfo_string44:
	.asciz	"v13"                           ! string offset=224
.Linfo_string45:
	.asciz	"v"                             ! string offset=228
.Linfo_string46:
	.asciz	"c"                             ! string offset=230
.Linfo_string47:
	.asciz	"e"                             ! string offset=232
.Linfo_string48:
	.asciz	"text"                          ! string offset=234
.Linfo_string49:
	.asciz	"char"                          ! string offset=239
.Linfo_string50:
	.asciz	"error"                         ! string offset=244
.Linfo_string51:
	.asciz	"root"                          ! string offset=250
.Linfo_string52:
	.asciz	"node"                          ! string offset=255
.Linfo_string53:
	.asciz	"up"                            ! string offset=260
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
