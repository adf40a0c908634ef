	.text
	.file	"word_order.c"
	.file	1 "./word_order.c"
	.globl	ck                              ! -- Begin function ck
	.p2align	2
	.type	ck,@function
ck:                                     ! @ck
.Lfunc_begin0:
	.loc	1 15 0                          ! word_order.c:15:0
	.cfi_sections .debug_frame
	.cfi_startproc
! %bb.0:
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 15 43 prologue_end            ! word_order.c:15:43
	!APP
	!NO_APP
	.loc	1 15 78 is_stmt 0               ! word_order.c:15:78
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
	.loc	1 17 0 is_stmt 1                ! word_order.c:17:0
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
	.loc	1 18 3 prologue_end             ! word_order.c:18:3
	call ck
	st %i2, [%fp+-12]
	.loc	1 19 10                         ! word_order.c:19:10
	ldd [%fp+-8], %i2
	.loc	1 19 8 is_stmt 0                ! word_order.c:19:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 20 7 is_stmt 1                ! word_order.c:20:7
	ldd [%fp+-8], %i4
	.loc	1 20 5 is_stmt 0                ! word_order.c:20:5
	mov	%i5, %i1
                                        ! implicit-def: $i2_i3
	mov	%i1, %i2
	mov	%i4, %i1
	mov	%i1, %i3
	.loc	1 21 3 is_stmt 1                ! word_order.c:21:3
	call ck
	std %i2, [%fp+-8]
	.loc	1 22 10                         ! word_order.c:22:10
	ldd [%fp+-8], %i2
	.loc	1 22 8 is_stmt 0                ! word_order.c:22:8
	std %i2, [%i0+%lo(sink)]
	.loc	1 23 10 is_stmt 1               ! word_order.c:23:10
	ldd [%fp+-8], %i2
	mov	%i3, %i1
	mov	%i2, %i0
	.loc	1 23 14 is_stmt 0               ! word_order.c:23:14
	ld [%fp+-12], %i3
	sra %i3, 31, %i2
	.loc	1 23 12                         ! word_order.c:23:12
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 23 3                          ! word_order.c:23:3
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
	.loc	1 26 0 is_stmt 1                ! word_order.c:26:0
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
	.loc	1 27 11 prologue_end            ! word_order.c:27:11
	ldd [%fp+-16], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 27 13 is_stmt 0               ! word_order.c:27:13
	smul %i1, 3, %i1
	umul %i0, 3, %i2
	rd %y, %i0
	add %i0, %i1, %i0
	.loc	1 27 19                         ! word_order.c:27:19
	ld [%fp+-4], %i3
	sra %i3, 31, %i1
	.loc	1 27 17                         ! word_order.c:27:17
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	.loc	1 27 7                          ! word_order.c:27:7
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 28 3 is_stmt 1                ! word_order.c:28:3
	call ck
	std %i0, [%fp+-24]
	.loc	1 29 10                         ! word_order.c:29:10
	ldd [%fp+-24], %i2
	.loc	1 29 8 is_stmt 0                ! word_order.c:29:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 30 10 is_stmt 1               ! word_order.c:30:10
	ldd [%fp+-24], %i2
	mov	%i2, %i0
	.loc	1 30 3 is_stmt 0                ! word_order.c:30:3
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
	.loc	1 33 0 is_stmt 1                ! word_order.c:33:0
	.cfi_startproc
! %bb.0:
	save %sp, -216, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp6:
	.loc	1 34 12 prologue_end            ! word_order.c:34:12
	ld [%fp+-4], %i0
	ldd [%i0], %i0
	.loc	1 34 7 is_stmt 0                ! word_order.c:34:7
	std %i0, [%fp+-16]
	.loc	1 34 23                         ! word_order.c:34:23
	ld [%fp+-4], %i0
	ldd [%i0+8], %i0
	.loc	1 34 18                         ! word_order.c:34:18
	std %i0, [%fp+-24]
	.loc	1 34 34                         ! word_order.c:34:34
	ld [%fp+-4], %i0
	ldd [%i0+16], %i0
	.loc	1 34 29                         ! word_order.c:34:29
	std %i0, [%fp+-32]
	.loc	1 34 45                         ! word_order.c:34:45
	ld [%fp+-4], %i0
	ldd [%i0+24], %i0
	.loc	1 34 40                         ! word_order.c:34:40
	std %i0, [%fp+-40]
	.loc	1 34 56                         ! word_order.c:34:56
	ld [%fp+-4], %i0
	ldd [%i0+32], %i0
	.loc	1 34 51                         ! word_order.c:34:51
	std %i0, [%fp+-48]
	.loc	1 34 67                         ! word_order.c:34:67
	ld [%fp+-4], %i0
	ldd [%i0+40], %i0
	.loc	1 34 62                         ! word_order.c:34:62
	std %i0, [%fp+-56]
	.loc	1 34 78                         ! word_order.c:34:78
	ld [%fp+-4], %i0
	ldd [%i0+48], %i0
	.loc	1 34 73                         ! word_order.c:34:73
	std %i0, [%fp+-64]
	.loc	1 34 89                         ! word_order.c:34:89
	ld [%fp+-4], %i0
	ldd [%i0+56], %i0
	.loc	1 34 84                         ! word_order.c:34:84
	std %i0, [%fp+-72]
	.loc	1 35 12 is_stmt 1               ! word_order.c:35:12
	ld [%fp+-4], %i0
	ldd [%i0+64], %i0
	.loc	1 35 7 is_stmt 0                ! word_order.c:35:7
	std %i0, [%fp+-80]
	.loc	1 35 23                         ! word_order.c:35:23
	ld [%fp+-4], %i0
	ldd [%i0+72], %i0
	.loc	1 35 18                         ! word_order.c:35:18
	std %i0, [%fp+-88]
	.loc	1 35 35                         ! word_order.c:35:35
	ld [%fp+-4], %i0
	ldd [%i0+80], %i0
	.loc	1 35 29                         ! word_order.c:35:29
	std %i0, [%fp+-96]
	.loc	1 35 48                         ! word_order.c:35:48
	ld [%fp+-4], %i0
	ldd [%i0+88], %i0
	.loc	1 35 42                         ! word_order.c:35:42
	std %i0, [%fp+-104]
	.loc	1 35 61                         ! word_order.c:35:61
	ld [%fp+-4], %i0
	ldd [%i0+96], %i0
	.loc	1 35 55                         ! word_order.c:35:55
	std %i0, [%fp+-112]
	.loc	1 35 74                         ! word_order.c:35:74
	ld [%fp+-4], %i0
	ldd [%i0+104], %i0
	.loc	1 36 3 is_stmt 1                ! word_order.c:36:3
	call ck
	std %i0, [%fp+-120]
.Ltmp7:
	.loc	1 37 8                          ! word_order.c:37:8
	ba .LBB3_1
	st %g0, [%fp+-124]
.LBB3_1:                                ! =>This Inner Loop Header: Depth=1
.Ltmp8:
	.loc	1 37 19 is_stmt 0               ! word_order.c:37:19
	ld [%fp+-124], %i0
.Ltmp9:
	.loc	1 37 3                          ! word_order.c:37:3
	cmp %i0, 1
	bg	.LBB3_4
	nop
	ba .LBB3_2
	nop
.LBB3_2:                                !   in Loop: Header=BB3_1 Depth=1
.Ltmp10:
	.loc	1 38 11 is_stmt 1               ! word_order.c:38:11
	ldd [%fp+-24], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 38 16 is_stmt 0               ! word_order.c:38:16
	ldd [%fp+-120], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 38 14                         ! word_order.c:38:14
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 38 8                          ! word_order.c:38:8
	ldd [%fp+-16], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	.loc	1 38 27                         ! word_order.c:38:27
	ldd [%fp+-32], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 38 32                         ! word_order.c:38:32
	ldd [%fp+-112], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 38 30                         ! word_order.c:38:30
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 38 24                         ! word_order.c:38:24
	ldd [%fp+-24], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-24]
	.loc	1 38 43                         ! word_order.c:38:43
	ldd [%fp+-40], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 38 48                         ! word_order.c:38:48
	ldd [%fp+-104], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 38 46                         ! word_order.c:38:46
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 38 40                         ! word_order.c:38:40
	ldd [%fp+-32], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-32]
	.loc	1 38 59                         ! word_order.c:38:59
	ldd [%fp+-48], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 38 64                         ! word_order.c:38:64
	ldd [%fp+-96], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 38 62                         ! word_order.c:38:62
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 38 56                         ! word_order.c:38:56
	ldd [%fp+-40], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-40]
	.loc	1 38 75                         ! word_order.c:38:75
	ldd [%fp+-56], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 38 80                         ! word_order.c:38:80
	ldd [%fp+-88], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 38 78                         ! word_order.c:38:78
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 38 72                         ! word_order.c:38:72
	ldd [%fp+-48], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-48]
	.loc	1 39 11 is_stmt 1               ! word_order.c:39:11
	ldd [%fp+-64], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 16 is_stmt 0               ! word_order.c:39:16
	ldd [%fp+-80], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 14                         ! word_order.c:39:14
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 8                          ! word_order.c:39:8
	ldd [%fp+-56], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-56]
	.loc	1 39 26                         ! word_order.c:39:26
	ldd [%fp+-72], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 31                         ! word_order.c:39:31
	ldd [%fp+-16], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 29                         ! word_order.c:39:29
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 23                         ! word_order.c:39:23
	ldd [%fp+-64], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-64]
	.loc	1 39 41                         ! word_order.c:39:41
	ldd [%fp+-80], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 46                         ! word_order.c:39:46
	ldd [%fp+-24], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 44                         ! word_order.c:39:44
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 38                         ! word_order.c:39:38
	ldd [%fp+-72], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-72]
	.loc	1 39 56                         ! word_order.c:39:56
	ldd [%fp+-88], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 61                         ! word_order.c:39:61
	ldd [%fp+-32], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 59                         ! word_order.c:39:59
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 53                         ! word_order.c:39:53
	ldd [%fp+-80], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-80]
	.loc	1 39 71                         ! word_order.c:39:71
	ldd [%fp+-96], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 39 77                         ! word_order.c:39:77
	ldd [%fp+-40], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 39 75                         ! word_order.c:39:75
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 39 68                         ! word_order.c:39:68
	ldd [%fp+-88], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-88]
	.loc	1 40 12 is_stmt 1               ! word_order.c:40:12
	ldd [%fp+-104], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 18 is_stmt 0               ! word_order.c:40:18
	ldd [%fp+-48], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 16                         ! word_order.c:40:16
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 9                          ! word_order.c:40:9
	ldd [%fp+-96], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-96]
	.loc	1 40 29                         ! word_order.c:40:29
	ldd [%fp+-112], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 35                         ! word_order.c:40:35
	ldd [%fp+-56], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 33                         ! word_order.c:40:33
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 26                         ! word_order.c:40:26
	ldd [%fp+-104], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-104]
	.loc	1 40 46                         ! word_order.c:40:46
	ldd [%fp+-120], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 52                         ! word_order.c:40:52
	ldd [%fp+-64], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 50                         ! word_order.c:40:50
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 43                         ! word_order.c:40:43
	ldd [%fp+-112], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-112]
	.loc	1 40 63                         ! word_order.c:40:63
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 40 68                         ! word_order.c:40:68
	ldd [%fp+-72], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 40 66                         ! word_order.c:40:66
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 40 60                         ! word_order.c:40:60
	ldd [%fp+-120], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 41 3 is_stmt 1                ! word_order.c:41:3
	ba .LBB3_3
	std %i0, [%fp+-120]
.Ltmp11:
.LBB3_3:                                !   in Loop: Header=BB3_1 Depth=1
	.loc	1 37 27                         ! word_order.c:37:27
	ld [%fp+-124], %i0
	add %i0, 1, %i0
	.loc	1 37 3 is_stmt 0                ! word_order.c:37:3
	ba .LBB3_1
	st %i0, [%fp+-124]
.Ltmp12:
.LBB3_4:
	.loc	1 42 10 is_stmt 1               ! word_order.c:42:10
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	mov	%i3, %i1
	.loc	1 42 15 is_stmt 0               ! word_order.c:42:15
	ldd [%fp+-24], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 42 13                         ! word_order.c:42:13
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 42 20                         ! word_order.c:42:20
	ldd [%fp+-32], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 42 18                         ! word_order.c:42:18
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 42 25                         ! word_order.c:42:25
	ldd [%fp+-40], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 42 23                         ! word_order.c:42:23
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 42 30                         ! word_order.c:42:30
	ldd [%fp+-48], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 42 28                         ! word_order.c:42:28
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 42 35                         ! word_order.c:42:35
	ldd [%fp+-56], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 42 33                         ! word_order.c:42:33
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 42 40                         ! word_order.c:42:40
	ldd [%fp+-64], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 42 38                         ! word_order.c:42:38
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 42 45                         ! word_order.c:42:45
	ldd [%fp+-72], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 42 43                         ! word_order.c:42:43
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 42 50                         ! word_order.c:42:50
	ldd [%fp+-80], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 42 48                         ! word_order.c:42:48
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 42 55                         ! word_order.c:42:55
	ldd [%fp+-88], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 42 53                         ! word_order.c:42:53
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 42 60                         ! word_order.c:42:60
	ldd [%fp+-96], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 42 58                         ! word_order.c:42:58
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 42 66                         ! word_order.c:42:66
	ldd [%fp+-104], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 42 64                         ! word_order.c:42:64
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 42 72                         ! word_order.c:42:72
	ldd [%fp+-112], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 42 70                         ! word_order.c:42:70
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 42 78                         ! word_order.c:42:78
	ldd [%fp+-120], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 42 76                         ! word_order.c:42:76
	xor %i1, %i3, %i1
	xor %i0, %i2, %i4
	.loc	1 42 3                          ! word_order.c:42:3
	ld [%fp+-4], %i0
                                        ! implicit-def: $i2_i3
	.loc	1 42 8                          ! word_order.c:42:8
	mov	%i4, %i2
	mov	%i1, %i3
	std %i2, [%i0]
	.loc	1 43 1 is_stmt 1                ! word_order.c:43:1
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
	.loc	1 45 0                          ! word_order.c:45:0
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
	.loc	1 46 11 prologue_end            ! word_order.c:46:11
	ldd [%fp+-8], %i0
	.loc	1 47 3                          ! word_order.c:47:3
	call ck
	std %i0, [%fp+-16]
	.loc	1 48 10                         ! word_order.c:48:10
	ldd [%fp+-16], %i2
	.loc	1 48 8 is_stmt 0                ! word_order.c:48:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 49 10 is_stmt 1               ! word_order.c:49:10
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	.loc	1 49 3 is_stmt 0                ! word_order.c:49:3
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
	.loc	1 52 0 is_stmt 1                ! word_order.c:52:0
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
	.loc	1 53 3 prologue_end             ! word_order.c:53:3
	call ck
	std %i0, [%fp+-32]
	.loc	1 54 10                         ! word_order.c:54:10
	ldd [%fp+-32], %i2
	mov	%i2, %i0
	mov	%i3, %i1
	.loc	1 54 12 is_stmt 0               ! word_order.c:54:12
	srl %i1, 31, %i2
	sll %i0, 1, %i0
	or %i0, %i2, %i0
	sll %i1, 1, %i1
	.loc	1 54 18                         ! word_order.c:54:18
	ld [%fp+-4], %i3
	sra %i3, 31, %i2
	.loc	1 54 16                         ! word_order.c:54:16
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 54 22                         ! word_order.c:54:22
	ld [%fp+-8], %i3
	sra %i3, 31, %i2
	.loc	1 54 20                         ! word_order.c:54:20
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 54 26                         ! word_order.c:54:26
	ld [%fp+-12], %i3
	sra %i3, 31, %i2
	.loc	1 54 24                         ! word_order.c:54:24
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 54 30                         ! word_order.c:54:30
	ld [%fp+-16], %i3
	sra %i3, 31, %i2
	.loc	1 54 28                         ! word_order.c:54:28
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 54 34                         ! word_order.c:54:34
	ld [%fp+-20], %i3
	sra %i3, 31, %i2
	.loc	1 54 32                         ! word_order.c:54:32
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 54 3                          ! word_order.c:54:3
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
	.loc	1 58 0 is_stmt 1                ! word_order.c:58:0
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
	.loc	1 59 21 prologue_end            ! word_order.c:59:21
	ld [%fp+-4], %i2
	.loc	1 59 23 is_stmt 0               ! word_order.c:59:23
	sll %i2, 1, %i2
	.loc	1 59 19                         ! word_order.c:59:19
	st %i2, [%i1]
	.loc	1 59 28                         ! word_order.c:59:28
	ldd [%fp+-16], %f0
	sethi %hi(.LCPI6_0), %i2
	ldd [%i2+%lo(.LCPI6_0)], %f2
	.loc	1 59 30                         ! word_order.c:59:30
	fdivd %f0, %f2, %f0
	.loc	1 60 3 is_stmt 1                ! word_order.c:60:3
	call ck
	std %f0, [%i1+8]
	.loc	1 61 3                          ! word_order.c:61:3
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
	.loc	1 66 0                          ! word_order.c:66:0
	.cfi_startproc
! %bb.0:
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-8]
	st %i1, [%fp+-12]
.Ltmp21:
	.loc	1 67 23 prologue_end            ! word_order.c:67:23
	call build
	ld [%fp+-8], %o0
	.loc	1 67 16 is_stmt 0               ! word_order.c:67:16
	st %o0, [%fp+-16]
.Ltmp22:
	.loc	1 68 7 is_stmt 1                ! word_order.c:68:7
	ld [%fp+-16], %i0
	.loc	1 68 13 is_stmt 0               ! word_order.c:68:13
	ld [%i0], %i0
.Ltmp23:
	.loc	1 68 7                          ! word_order.c:68:7
	cmp %i0, 2
	be	.LBB7_4
	nop
	ba .LBB7_1
	nop
.LBB7_1:
.Ltmp24:
	.loc	1 69 9 is_stmt 1                ! word_order.c:69:9
	ld [%fp+-12], %i0
.Ltmp25:
	.loc	1 69 9 is_stmt 0                ! word_order.c:69:9
	cmp %i0, 0
	be	.LBB7_3
	nop
	ba .LBB7_2
	nop
.LBB7_2:
.Ltmp26:
	.loc	1 69 17                         ! word_order.c:69:17
	ld [%fp+-12], %i0
	mov	1, %i1
	.loc	1 69 16                         ! word_order.c:69:16
	ba .LBB7_3
	st %i1, [%i0]
.Ltmp27:
.LBB7_3:
	.loc	1 70 5 is_stmt 1                ! word_order.c:70:5
	ba .LBB7_5
	st %g0, [%fp+-4]
.Ltmp28:
.LBB7_4:
	.loc	1 72 3                          ! word_order.c:72:3
	call ck
	nop
	.loc	1 73 10                         ! word_order.c:73:10
	ld [%fp+-16], %i0
	.loc	1 73 16 is_stmt 0               ! word_order.c:73:16
	ld [%i0], %i0
	.loc	1 73 21                         ! word_order.c:73:21
	st %i0, [%fp+-28]                       ! 4-byte Folded Spill
	ld [%fp+-8], %i1
	mov	%g0, %i0
	st %i0, [%fp+-24]                       ! 4-byte Folded Spill
	mov	1, %i0
	.loc	1 73 26                         ! word_order.c:73:26
	cmp %i1, 0
	bne	.LBB7_7
	st %i0, [%fp+-20]
! %bb.6:
	.loc	1 0 26                          ! word_order.c:0:26
	ld [%fp+-24], %i0                       ! 4-byte Folded Reload
	st %i0, [%fp+-20]                       ! 4-byte Folded Spill
.LBB7_7:
	.loc	1 73 26                         ! word_order.c:73:26
	ld [%fp+-28], %i0                       ! 4-byte Folded Reload
	ld [%fp+-20], %i1                       ! 4-byte Folded Reload
	.loc	1 73 18                         ! word_order.c:73:18
	add %i0, %i1, %i0
	.loc	1 73 3                          ! word_order.c:73:3
	ba .LBB7_5
	st %i0, [%fp+-4]
.LBB7_5:
	.loc	1 74 1 is_stmt 1                ! word_order.c:74:1
	ld [%fp+-4], %i0
	ret
	restore
.Ltmp29:
.Lfunc_end7:
	.size	compile, .Lfunc_end7-compile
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
	.byte	13                              ! Abbreviation Code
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
	.byte	14                              ! Abbreviation Code
	.byte	15                              ! DW_TAG_pointer_type
	.byte	0                               ! DW_CHILDREN_no
	.byte	73                              ! DW_AT_type
	.byte	19                              ! DW_FORM_ref4
	.byte	0                               ! EOM(1)
	.byte	0                               ! EOM(2)
	.byte	15                              ! Abbreviation Code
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
	.byte	1                               ! Abbrev [1] 0xb:0x353 DW_TAG_compile_unit
	.word	.Linfo_string0                  ! DW_AT_producer
	.half	12                              ! DW_AT_language
	.word	.Linfo_string1                  ! DW_AT_name
	.word	.Lline_table_start0             ! DW_AT_stmt_list
	.word	.Linfo_string2                  ! DW_AT_comp_dir
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end7-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	2                               ! Abbrev [2] 0x26:0x11 DW_TAG_variable
	.word	.Linfo_string3                  ! DW_AT_name
	.word	55                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	14                              ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	sink
	.byte	3                               ! Abbrev [3] 0x37:0x5 DW_TAG_volatile_type
	.word	60                              ! DW_AT_type
	.byte	4                               ! Abbrev [4] 0x3c:0xb DW_TAG_typedef
	.word	71                              ! DW_AT_type
	.word	.Linfo_string5                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	13                              ! DW_AT_decl_line
	.byte	5                               ! Abbrev [5] 0x47:0x7 DW_TAG_base_type
	.word	.Linfo_string4                  ! DW_AT_name
	.byte	7                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	6                               ! Abbrev [6] 0x4e:0x11 DW_TAG_subprogram
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end0-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string6                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	15                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	7                               ! Abbrev [7] 0x5f:0x32 DW_TAG_subprogram
	.word	.Lfunc_begin1                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin1       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string7                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	16                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x74:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	16                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x82:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	.Linfo_string21                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	16                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x91:0x40 DW_TAG_subprogram
	.word	.Lfunc_begin2                   ! DW_AT_low_pc
	.word	.Lfunc_end2-.Lfunc_begin2       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string8                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	25                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0xa6:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string22                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	25                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0xb4:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	25                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xc2:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	104
	.word	.Linfo_string24                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	27                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0xd1:0x104 DW_TAG_subprogram
	.word	.Lfunc_begin3                   ! DW_AT_low_pc
	.word	.Lfunc_end3-.Lfunc_begin3       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string9                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	32                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0xe2:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string25                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	32                              ! DW_AT_decl_line
	.word	808                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xf0:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string26                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xfe:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	104
	.word	.Linfo_string27                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x10c:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	96
	.word	.Linfo_string28                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x11a:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	88
	.word	.Linfo_string29                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x128:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	80
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x136:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	72
	.word	.Linfo_string31                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x144:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	64
	.word	.Linfo_string32                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x152:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\270\177"
	.word	.Linfo_string33                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	34                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x161:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\260\177"
	.word	.Linfo_string34                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x170:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\250\177"
	.word	.Linfo_string35                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x17f:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\240\177"
	.word	.Linfo_string36                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x18e:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\230\177"
	.word	.Linfo_string37                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x19d:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\220\177"
	.word	.Linfo_string38                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x1ac:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\210\177"
	.word	.Linfo_string39                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	35                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0x1bb:0x19 DW_TAG_lexical_block
	.word	.Ltmp7                          ! DW_AT_low_pc
	.word	.Ltmp12-.Ltmp7                  ! DW_AT_high_pc
	.byte	9                               ! Abbrev [9] 0x1c4:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\204\177"
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	37                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x1d5:0x32 DW_TAG_subprogram
	.word	.Lfunc_begin4                   ! DW_AT_low_pc
	.word	.Lfunc_end4-.Lfunc_begin4       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	44                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x1ea:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string40                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	44                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x1f8:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string41                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	46                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x207:0x6a DW_TAG_subprogram
	.word	.Lfunc_begin5                   ! DW_AT_low_pc
	.word	.Lfunc_end5-.Lfunc_begin5       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	51                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	754                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x21c:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	51                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x22a:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	51                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x238:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	.Linfo_string41                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	51                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x246:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	51                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x254:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	108
	.word	.Linfo_string42                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	51                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x262:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	96
	.word	.Linfo_string22                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	51                              ! DW_AT_decl_line
	.word	754                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x271:0x41 DW_TAG_subprogram
	.word	.Lfunc_begin6                   ! DW_AT_low_pc
	.word	.Lfunc_end6-.Lfunc_begin6       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string13                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	761                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x286:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.word	794                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x294:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	57                              ! DW_AT_decl_line
	.word	801                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x2a2:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.asciz	"\300"
	.word	.Linfo_string25                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	59                              ! DW_AT_decl_line
	.word	761                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x2b2:0x40 DW_TAG_subprogram
	.word	.Lfunc_begin7                   ! DW_AT_low_pc
	.word	.Lfunc_end7-.Lfunc_begin7       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string19                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	65                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	794                             ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x2c7:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string43                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	65                              ! DW_AT_decl_line
	.word	813                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x2d5:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	.Linfo_string45                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	65                              ! DW_AT_decl_line
	.word	830                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x2e3:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string46                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	67                              ! DW_AT_decl_line
	.word	835                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x2f2:0x7 DW_TAG_base_type
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	12                              ! Abbrev [12] 0x2f9:0x21 DW_TAG_structure_type
	.word	.Linfo_string18                 ! DW_AT_name
	.byte	16                              ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	56                              ! DW_AT_decl_line
	.byte	13                              ! Abbrev [13] 0x301:0xc DW_TAG_member
	.word	.Linfo_string14                 ! DW_AT_name
	.word	794                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	56                              ! DW_AT_decl_line
	.byte	0                               ! DW_AT_data_member_location
	.byte	13                              ! Abbrev [13] 0x30d:0xc DW_TAG_member
	.word	.Linfo_string16                 ! DW_AT_name
	.word	801                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	56                              ! DW_AT_decl_line
	.byte	8                               ! DW_AT_data_member_location
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x31a:0x7 DW_TAG_base_type
	.word	.Linfo_string15                 ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	4                               ! DW_AT_byte_size
	.byte	5                               ! Abbrev [5] 0x321:0x7 DW_TAG_base_type
	.word	.Linfo_string17                 ! DW_AT_name
	.byte	4                               ! DW_AT_encoding
	.byte	8                               ! DW_AT_byte_size
	.byte	14                              ! Abbrev [14] 0x328:0x5 DW_TAG_pointer_type
	.word	60                              ! DW_AT_type
	.byte	14                              ! Abbrev [14] 0x32d:0x5 DW_TAG_pointer_type
	.word	818                             ! DW_AT_type
	.byte	15                              ! Abbrev [15] 0x332:0x5 DW_TAG_const_type
	.word	823                             ! DW_AT_type
	.byte	5                               ! Abbrev [5] 0x337:0x7 DW_TAG_base_type
	.word	.Linfo_string44                 ! DW_AT_name
	.byte	6                               ! DW_AT_encoding
	.byte	1                               ! DW_AT_byte_size
	.byte	14                              ! Abbrev [14] 0x33e:0x5 DW_TAG_pointer_type
	.word	794                             ! DW_AT_type
	.byte	14                              ! Abbrev [14] 0x343:0x5 DW_TAG_pointer_type
	.word	840                             ! DW_AT_type
	.byte	12                              ! Abbrev [12] 0x348:0x15 DW_TAG_structure_type
	.word	.Linfo_string47                 ! DW_AT_name
	.byte	4                               ! DW_AT_byte_size
	.byte	1                               ! DW_AT_decl_file
	.byte	63                              ! DW_AT_decl_line
	.byte	13                              ! Abbrev [13] 0x350:0xc DW_TAG_member
	.word	.Linfo_string40                 ! DW_AT_name
	.word	794                             ! DW_AT_type
	.byte	1                               ! DW_AT_decl_file
	.byte	63                              ! DW_AT_decl_line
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
	.asciz	"ck"                            ! string offset=71
.Linfo_string7:
	.asciz	"rot"                           ! string offset=74
.Linfo_string8:
	.asciz	"made"                          ! string offset=78
.Linfo_string9:
	.asciz	"spilled"                       ! string offset=83
.Linfo_string10:
	.asciz	"copied"                        ! string offset=91
.Linfo_string11:
	.asciz	"split"                         ! string offset=98
.Linfo_string12:
	.asciz	"long long"                     ! string offset=104
.Linfo_string13:
	.asciz	"made_pair"                     ! string offset=114
.Linfo_string14:
	.asciz	"i"                             ! string offset=124
.Linfo_string15:
	.asciz	"int"                           ! string offset=126
.Linfo_string16:
	.asciz	"d"                             ! string offset=130
.Linfo_string17:
	.asciz	"double"                        ! string offset=132
.Linfo_string18:
	.asciz	"pair"                          ! string offset=139
.Linfo_string19:
	.asciz	"compile"                       ! string offset=144
.Linfo_string20:
	.asciz	"a"                             ! string offset=152
.Linfo_string21:
	.asciz	"k"                             ! string offset=154
.Linfo_string22:
	.asciz	"x"                             ! string offset=156
.Linfo_string23:
	.asciz	"b"                             ! string offset=158
.Linfo_string24:
	.asciz	"m"                             ! string offset=160
.Linfo_string25:
	.asciz	"p"                             ! string offset=162
.Linfo_string26:
	.asciz	"v0"                            ! string offset=164
.Linfo_string27:
	.asciz	"v1"                            ! string offset=167
.Linfo_string28:
	.asciz	"v2"                            ! string offset=170
.Linfo_string29:
	.asciz	"v3"                            ! string offset=173
.Linfo_string30:
	.asciz	"v4"                            ! string offset=176
.Linfo_string31:
	.asciz	"v5"                            ! string offset=179
.Linfo_string32:
	.asciz	"v6"                            ! string offset=182
.Linfo_string33:
	.asciz	"v7"                            ! string offset=185
.Linfo_string34:
	.asciz	"v8"                            ! string offset=188
.Linfo_string35:
	.asciz	"v9"                            ! string offset=191
.Linfo_string36:
	.asciz	"v10"                           ! string offset=194
.Linfo_string37:
	.asciz	"v11"                           ! string offset=198
.Linfo_string38:
	.asciz	"v12"                           ! string offset=202
.Linfo_string39:
	.asciz	"v13"                           ! string offset=206
.Linfo_string40:
	.asciz	"v"                             ! string offset=210
.Linfo_string41:
	.asciz	"c"                             ! string offset=212
.Linfo_string42:
	.asciz	"e"                             ! string offset=214
.Linfo_string43:
	.asciz	"text"                          ! string offset=216
.Linfo_string44:
	.asciz	"char"                          ! string offset=221
.Linfo_string45:
	.asciz	"error"                         ! string offset=226
.Linfo_string46:
	.asciz	"root"                          ! string offset=232
.Linfo_string47:
	.asciz	"node"                          ! string offset=237
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
