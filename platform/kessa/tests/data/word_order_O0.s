	.text
	.file	"word_order.c"
	.file	1 "./word_order.c"
	.globl	ck                              ! -- Begin function ck
	.p2align	2
	.type	ck,@function
ck:                                     ! @ck
.Lfunc_begin0:
	.loc	1 11 0                          ! word_order.c:11:0
	.cfi_sections .debug_frame
	.cfi_startproc
! %bb.0:
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 11 43 prologue_end            ! word_order.c:11:43
	!APP
	!NO_APP
	.loc	1 11 78 is_stmt 0               ! word_order.c:11:78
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
	.loc	1 13 0 is_stmt 1                ! word_order.c:13:0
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
	.loc	1 14 3 prologue_end             ! word_order.c:14:3
	call ck
	st %i2, [%fp+-12]
	.loc	1 15 10                         ! word_order.c:15:10
	ldd [%fp+-8], %i2
	.loc	1 15 8 is_stmt 0                ! word_order.c:15:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 16 7 is_stmt 1                ! word_order.c:16:7
	ldd [%fp+-8], %i4
	.loc	1 16 5 is_stmt 0                ! word_order.c:16:5
	mov	%i5, %i1
                                        ! implicit-def: $i2_i3
	mov	%i1, %i2
	mov	%i4, %i1
	mov	%i1, %i3
	.loc	1 17 3 is_stmt 1                ! word_order.c:17:3
	call ck
	std %i2, [%fp+-8]
	.loc	1 18 10                         ! word_order.c:18:10
	ldd [%fp+-8], %i2
	.loc	1 18 8 is_stmt 0                ! word_order.c:18:8
	std %i2, [%i0+%lo(sink)]
	.loc	1 19 10 is_stmt 1               ! word_order.c:19:10
	ldd [%fp+-8], %i2
	mov	%i3, %i1
	mov	%i2, %i0
	.loc	1 19 14 is_stmt 0               ! word_order.c:19:14
	ld [%fp+-12], %i3
	sra %i3, 31, %i2
	.loc	1 19 12                         ! word_order.c:19:12
	addcc %i1, %i3, %i1
	addxcc %i0, %i2, %i0
	.loc	1 19 3                          ! word_order.c:19:3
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
	.loc	1 22 0 is_stmt 1                ! word_order.c:22:0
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
	.loc	1 23 11 prologue_end            ! word_order.c:23:11
	ldd [%fp+-16], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 23 13 is_stmt 0               ! word_order.c:23:13
	smul %i1, 3, %i1
	umul %i0, 3, %i2
	rd %y, %i0
	add %i0, %i1, %i0
	.loc	1 23 19                         ! word_order.c:23:19
	ld [%fp+-4], %i3
	sra %i3, 31, %i1
	.loc	1 23 17                         ! word_order.c:23:17
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	.loc	1 23 7                          ! word_order.c:23:7
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 24 3 is_stmt 1                ! word_order.c:24:3
	call ck
	std %i0, [%fp+-24]
	.loc	1 25 10                         ! word_order.c:25:10
	ldd [%fp+-24], %i2
	.loc	1 25 8 is_stmt 0                ! word_order.c:25:8
	sethi %hi(sink), %i0
	std %i2, [%i0+%lo(sink)]
	.loc	1 26 10 is_stmt 1               ! word_order.c:26:10
	ldd [%fp+-24], %i2
	mov	%i2, %i0
	.loc	1 26 3 is_stmt 0                ! word_order.c:26:3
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
	.loc	1 29 0 is_stmt 1                ! word_order.c:29:0
	.cfi_startproc
! %bb.0:
	save %sp, -216, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp6:
	.loc	1 30 12 prologue_end            ! word_order.c:30:12
	ld [%fp+-4], %i0
	ldd [%i0], %i0
	.loc	1 30 7 is_stmt 0                ! word_order.c:30:7
	std %i0, [%fp+-16]
	.loc	1 30 23                         ! word_order.c:30:23
	ld [%fp+-4], %i0
	ldd [%i0+8], %i0
	.loc	1 30 18                         ! word_order.c:30:18
	std %i0, [%fp+-24]
	.loc	1 30 34                         ! word_order.c:30:34
	ld [%fp+-4], %i0
	ldd [%i0+16], %i0
	.loc	1 30 29                         ! word_order.c:30:29
	std %i0, [%fp+-32]
	.loc	1 30 45                         ! word_order.c:30:45
	ld [%fp+-4], %i0
	ldd [%i0+24], %i0
	.loc	1 30 40                         ! word_order.c:30:40
	std %i0, [%fp+-40]
	.loc	1 30 56                         ! word_order.c:30:56
	ld [%fp+-4], %i0
	ldd [%i0+32], %i0
	.loc	1 30 51                         ! word_order.c:30:51
	std %i0, [%fp+-48]
	.loc	1 30 67                         ! word_order.c:30:67
	ld [%fp+-4], %i0
	ldd [%i0+40], %i0
	.loc	1 30 62                         ! word_order.c:30:62
	std %i0, [%fp+-56]
	.loc	1 30 78                         ! word_order.c:30:78
	ld [%fp+-4], %i0
	ldd [%i0+48], %i0
	.loc	1 30 73                         ! word_order.c:30:73
	std %i0, [%fp+-64]
	.loc	1 30 89                         ! word_order.c:30:89
	ld [%fp+-4], %i0
	ldd [%i0+56], %i0
	.loc	1 30 84                         ! word_order.c:30:84
	std %i0, [%fp+-72]
	.loc	1 31 12 is_stmt 1               ! word_order.c:31:12
	ld [%fp+-4], %i0
	ldd [%i0+64], %i0
	.loc	1 31 7 is_stmt 0                ! word_order.c:31:7
	std %i0, [%fp+-80]
	.loc	1 31 23                         ! word_order.c:31:23
	ld [%fp+-4], %i0
	ldd [%i0+72], %i0
	.loc	1 31 18                         ! word_order.c:31:18
	std %i0, [%fp+-88]
	.loc	1 31 35                         ! word_order.c:31:35
	ld [%fp+-4], %i0
	ldd [%i0+80], %i0
	.loc	1 31 29                         ! word_order.c:31:29
	std %i0, [%fp+-96]
	.loc	1 31 48                         ! word_order.c:31:48
	ld [%fp+-4], %i0
	ldd [%i0+88], %i0
	.loc	1 31 42                         ! word_order.c:31:42
	std %i0, [%fp+-104]
	.loc	1 31 61                         ! word_order.c:31:61
	ld [%fp+-4], %i0
	ldd [%i0+96], %i0
	.loc	1 31 55                         ! word_order.c:31:55
	std %i0, [%fp+-112]
	.loc	1 31 74                         ! word_order.c:31:74
	ld [%fp+-4], %i0
	ldd [%i0+104], %i0
	.loc	1 32 3 is_stmt 1                ! word_order.c:32:3
	call ck
	std %i0, [%fp+-120]
.Ltmp7:
	.loc	1 33 8                          ! word_order.c:33:8
	ba .LBB3_1
	st %g0, [%fp+-124]
.LBB3_1:                                ! =>This Inner Loop Header: Depth=1
.Ltmp8:
	.loc	1 33 19 is_stmt 0               ! word_order.c:33:19
	ld [%fp+-124], %i0
.Ltmp9:
	.loc	1 33 3                          ! word_order.c:33:3
	cmp %i0, 1
	bg	.LBB3_4
	nop
	ba .LBB3_2
	nop
.LBB3_2:                                !   in Loop: Header=BB3_1 Depth=1
.Ltmp10:
	.loc	1 34 11 is_stmt 1               ! word_order.c:34:11
	ldd [%fp+-24], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 34 16 is_stmt 0               ! word_order.c:34:16
	ldd [%fp+-120], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 34 14                         ! word_order.c:34:14
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 34 8                          ! word_order.c:34:8
	ldd [%fp+-16], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-16]
	.loc	1 34 27                         ! word_order.c:34:27
	ldd [%fp+-32], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 34 32                         ! word_order.c:34:32
	ldd [%fp+-112], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 34 30                         ! word_order.c:34:30
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 34 24                         ! word_order.c:34:24
	ldd [%fp+-24], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-24]
	.loc	1 34 43                         ! word_order.c:34:43
	ldd [%fp+-40], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 34 48                         ! word_order.c:34:48
	ldd [%fp+-104], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 34 46                         ! word_order.c:34:46
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 34 40                         ! word_order.c:34:40
	ldd [%fp+-32], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-32]
	.loc	1 34 59                         ! word_order.c:34:59
	ldd [%fp+-48], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 34 64                         ! word_order.c:34:64
	ldd [%fp+-96], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 34 62                         ! word_order.c:34:62
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 34 56                         ! word_order.c:34:56
	ldd [%fp+-40], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-40]
	.loc	1 34 75                         ! word_order.c:34:75
	ldd [%fp+-56], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 34 80                         ! word_order.c:34:80
	ldd [%fp+-88], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 34 78                         ! word_order.c:34:78
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 34 72                         ! word_order.c:34:72
	ldd [%fp+-48], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-48]
	.loc	1 35 11 is_stmt 1               ! word_order.c:35:11
	ldd [%fp+-64], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 35 16 is_stmt 0               ! word_order.c:35:16
	ldd [%fp+-80], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 35 14                         ! word_order.c:35:14
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 35 8                          ! word_order.c:35:8
	ldd [%fp+-56], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-56]
	.loc	1 35 26                         ! word_order.c:35:26
	ldd [%fp+-72], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 35 31                         ! word_order.c:35:31
	ldd [%fp+-16], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 35 29                         ! word_order.c:35:29
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 35 23                         ! word_order.c:35:23
	ldd [%fp+-64], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-64]
	.loc	1 35 41                         ! word_order.c:35:41
	ldd [%fp+-80], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 35 46                         ! word_order.c:35:46
	ldd [%fp+-24], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 35 44                         ! word_order.c:35:44
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 35 38                         ! word_order.c:35:38
	ldd [%fp+-72], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-72]
	.loc	1 35 56                         ! word_order.c:35:56
	ldd [%fp+-88], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 35 61                         ! word_order.c:35:61
	ldd [%fp+-32], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 35 59                         ! word_order.c:35:59
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 35 53                         ! word_order.c:35:53
	ldd [%fp+-80], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-80]
	.loc	1 35 71                         ! word_order.c:35:71
	ldd [%fp+-96], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 35 77                         ! word_order.c:35:77
	ldd [%fp+-40], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 35 75                         ! word_order.c:35:75
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 35 68                         ! word_order.c:35:68
	ldd [%fp+-88], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-88]
	.loc	1 36 12 is_stmt 1               ! word_order.c:36:12
	ldd [%fp+-104], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 36 18 is_stmt 0               ! word_order.c:36:18
	ldd [%fp+-48], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 36 16                         ! word_order.c:36:16
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 36 9                          ! word_order.c:36:9
	ldd [%fp+-96], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-96]
	.loc	1 36 29                         ! word_order.c:36:29
	ldd [%fp+-112], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 36 35                         ! word_order.c:36:35
	ldd [%fp+-56], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 36 33                         ! word_order.c:36:33
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 36 26                         ! word_order.c:36:26
	ldd [%fp+-104], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-104]
	.loc	1 36 46                         ! word_order.c:36:46
	ldd [%fp+-120], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 36 52                         ! word_order.c:36:52
	ldd [%fp+-64], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 36 50                         ! word_order.c:36:50
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 36 43                         ! word_order.c:36:43
	ldd [%fp+-112], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	std %i0, [%fp+-112]
	.loc	1 36 63                         ! word_order.c:36:63
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	mov	%i3, %i2
	.loc	1 36 68                         ! word_order.c:36:68
	ldd [%fp+-72], %i4
	mov	%i4, %i1
	mov	%i5, %i3
	.loc	1 36 66                         ! word_order.c:36:66
	xor %i2, %i3, %i3
	xor %i0, %i1, %i1
	.loc	1 36 60                         ! word_order.c:36:60
	ldd [%fp+-120], %i4
	mov	%i5, %i2
	mov	%i4, %i0
	addcc %i2, %i3, %i2
	addxcc %i0, %i1, %i3
                                        ! implicit-def: $i0_i1
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 37 3 is_stmt 1                ! word_order.c:37:3
	ba .LBB3_3
	std %i0, [%fp+-120]
.Ltmp11:
.LBB3_3:                                !   in Loop: Header=BB3_1 Depth=1
	.loc	1 33 27                         ! word_order.c:33:27
	ld [%fp+-124], %i0
	add %i0, 1, %i0
	.loc	1 33 3 is_stmt 0                ! word_order.c:33:3
	ba .LBB3_1
	st %i0, [%fp+-124]
.Ltmp12:
.LBB3_4:
	.loc	1 38 10 is_stmt 1               ! word_order.c:38:10
	ldd [%fp+-16], %i2
	mov	%i2, %i0
	mov	%i3, %i1
	.loc	1 38 15 is_stmt 0               ! word_order.c:38:15
	ldd [%fp+-24], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 38 13                         ! word_order.c:38:13
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 38 20                         ! word_order.c:38:20
	ldd [%fp+-32], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 38 18                         ! word_order.c:38:18
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 38 25                         ! word_order.c:38:25
	ldd [%fp+-40], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 38 23                         ! word_order.c:38:23
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 38 30                         ! word_order.c:38:30
	ldd [%fp+-48], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 38 28                         ! word_order.c:38:28
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 38 35                         ! word_order.c:38:35
	ldd [%fp+-56], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 38 33                         ! word_order.c:38:33
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 38 40                         ! word_order.c:38:40
	ldd [%fp+-64], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 38 38                         ! word_order.c:38:38
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 38 45                         ! word_order.c:38:45
	ldd [%fp+-72], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 38 43                         ! word_order.c:38:43
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 38 50                         ! word_order.c:38:50
	ldd [%fp+-80], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 38 48                         ! word_order.c:38:48
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 38 55                         ! word_order.c:38:55
	ldd [%fp+-88], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 38 53                         ! word_order.c:38:53
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 38 60                         ! word_order.c:38:60
	ldd [%fp+-96], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 38 58                         ! word_order.c:38:58
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 38 66                         ! word_order.c:38:66
	ldd [%fp+-104], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 38 64                         ! word_order.c:38:64
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	.loc	1 38 72                         ! word_order.c:38:72
	ldd [%fp+-112], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 38 70                         ! word_order.c:38:70
	xor %i0, %i3, %i0
	xor %i1, %i2, %i1
	.loc	1 38 78                         ! word_order.c:38:78
	ldd [%fp+-120], %i4
	mov	%i4, %i2
	mov	%i5, %i3
	.loc	1 38 76                         ! word_order.c:38:76
	xor %i1, %i3, %i1
	xor %i0, %i2, %i4
	.loc	1 38 3                          ! word_order.c:38:3
	ld [%fp+-4], %i0
                                        ! implicit-def: $i2_i3
	.loc	1 38 8                          ! word_order.c:38:8
	mov	%i4, %i2
	mov	%i1, %i3
	std %i2, [%i0]
	.loc	1 39 1 is_stmt 1                ! word_order.c:39:1
	ret
	restore
.Ltmp13:
.Lfunc_end3:
	.size	spilled, .Lfunc_end3-spilled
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
	.byte	1                               ! Abbrev [1] 0xb:0x1d7 DW_TAG_compile_unit
	.word	.Linfo_string0                  ! DW_AT_producer
	.half	12                              ! DW_AT_language
	.word	.Linfo_string1                  ! DW_AT_name
	.word	.Lline_table_start0             ! DW_AT_stmt_list
	.word	.Linfo_string2                  ! DW_AT_comp_dir
	.word	.Lfunc_begin0                   ! DW_AT_low_pc
	.word	.Lfunc_end3-.Lfunc_begin0       ! DW_AT_high_pc
	.byte	2                               ! Abbrev [2] 0x26:0x11 DW_TAG_variable
	.word	.Linfo_string3                  ! DW_AT_name
	.word	55                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	1                               ! DW_AT_decl_file
	.byte	10                              ! DW_AT_decl_line
	.byte	5                               ! DW_AT_location
	.byte	3
	.word	sink
	.byte	3                               ! Abbrev [3] 0x37:0x5 DW_TAG_volatile_type
	.word	60                              ! DW_AT_type
	.byte	4                               ! Abbrev [4] 0x3c:0xb DW_TAG_typedef
	.word	71                              ! DW_AT_type
	.word	.Linfo_string5                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	9                               ! DW_AT_decl_line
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
	.byte	11                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	7                               ! Abbrev [7] 0x5f:0x32 DW_TAG_subprogram
	.word	.Lfunc_begin1                   ! DW_AT_low_pc
	.word	.Lfunc_end1-.Lfunc_begin1       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string7                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	12                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0x74:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	120
	.word	.Linfo_string10                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	12                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0x82:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	116
	.word	.Linfo_string11                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	12                              ! DW_AT_decl_line
	.word	469                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	7                               ! Abbrev [7] 0x91:0x40 DW_TAG_subprogram
	.word	.Lfunc_begin2                   ! DW_AT_low_pc
	.word	.Lfunc_end2-.Lfunc_begin2       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string8                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	21                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
	.word	60                              ! DW_AT_type
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0xa6:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string13                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	21                              ! DW_AT_decl_line
	.word	469                             ! DW_AT_type
	.byte	8                               ! Abbrev [8] 0xb4:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string14                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	21                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xc2:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	104
	.word	.Linfo_string15                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	23                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	10                              ! Abbrev [10] 0xd1:0x104 DW_TAG_subprogram
	.word	.Lfunc_begin3                   ! DW_AT_low_pc
	.word	.Lfunc_end3-.Lfunc_begin3       ! DW_AT_high_pc
	.byte	1                               ! DW_AT_frame_base
	.byte	110
	.word	.Linfo_string9                  ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	28                              ! DW_AT_decl_line
                                        ! DW_AT_prototyped
                                        ! DW_AT_external
	.byte	8                               ! Abbrev [8] 0xe2:0xe DW_TAG_formal_parameter
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	124
	.word	.Linfo_string16                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	28                              ! DW_AT_decl_line
	.word	476                             ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xf0:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	112
	.word	.Linfo_string17                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0xfe:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	104
	.word	.Linfo_string18                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x10c:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	96
	.word	.Linfo_string19                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x11a:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	88
	.word	.Linfo_string20                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x128:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	80
	.word	.Linfo_string21                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x136:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	72
	.word	.Linfo_string22                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x144:0xe DW_TAG_variable
	.byte	2                               ! DW_AT_location
	.byte	145
	.byte	64
	.word	.Linfo_string23                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x152:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\270\177"
	.word	.Linfo_string24                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	30                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x161:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\260\177"
	.word	.Linfo_string25                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	31                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x170:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\250\177"
	.word	.Linfo_string26                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	31                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x17f:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\240\177"
	.word	.Linfo_string27                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	31                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x18e:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\230\177"
	.word	.Linfo_string28                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	31                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x19d:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\220\177"
	.word	.Linfo_string29                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	31                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	9                               ! Abbrev [9] 0x1ac:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\210\177"
	.word	.Linfo_string30                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	31                              ! DW_AT_decl_line
	.word	60                              ! DW_AT_type
	.byte	11                              ! Abbrev [11] 0x1bb:0x19 DW_TAG_lexical_block
	.word	.Ltmp7                          ! DW_AT_low_pc
	.word	.Ltmp12-.Ltmp7                  ! DW_AT_high_pc
	.byte	9                               ! Abbrev [9] 0x1c4:0xf DW_TAG_variable
	.byte	3                               ! DW_AT_location
	.byte	145
	.ascii	"\204\177"
	.word	.Linfo_string31                 ! DW_AT_name
	.byte	1                               ! DW_AT_decl_file
	.byte	33                              ! DW_AT_decl_line
	.word	469                             ! DW_AT_type
	.byte	0                               ! End Of Children Mark
	.byte	0                               ! End Of Children Mark
	.byte	5                               ! Abbrev [5] 0x1d5:0x7 DW_TAG_base_type
	.word	.Linfo_string12                 ! DW_AT_name
	.byte	5                               ! DW_AT_encoding
	.byte	4                               ! DW_AT_byte_size
	.byte	12                              ! Abbrev [12] 0x1dc:0x5 DW_TAG_pointer_type
	.word	60                              ! DW_AT_type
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
	.asciz	"a"                             ! string offset=91
.Linfo_string11:
	.asciz	"k"                             ! string offset=93
.Linfo_string12:
	.asciz	"int"                           ! string offset=95
.Linfo_string13:
	.asciz	"x"                             ! string offset=99
.Linfo_string14:
	.asciz	"b"                             ! string offset=101
.Linfo_string15:
	.asciz	"m"                             ! string offset=103
.Linfo_string16:
	.asciz	"p"                             ! string offset=105
.Linfo_string17:
	.asciz	"v0"                            ! string offset=107
.Linfo_string18:
	.asciz	"v1"                            ! string offset=110
.Linfo_string19:
	.asciz	"v2"                            ! string offset=113
.Linfo_string20:
	.asciz	"v3"                            ! string offset=116
.Linfo_string21:
	.asciz	"v4"                            ! string offset=119
.Linfo_string22:
	.asciz	"v5"                            ! string offset=122
.Linfo_string23:
	.asciz	"v6"                            ! string offset=125
.Linfo_string24:
	.asciz	"v7"                            ! string offset=128
.Linfo_string25:
	.asciz	"v8"                            ! string offset=131
.Linfo_string26:
	.asciz	"v9"                            ! string offset=134
.Linfo_string27:
	.asciz	"v10"                           ! string offset=137
.Linfo_string28:
	.asciz	"v11"                           ! string offset=141
.Linfo_string29:
	.asciz	"v12"                           ! string offset=145
.Linfo_string30:
	.asciz	"v13"                           ! string offset=149
.Linfo_string31:
	.asciz	"i"                             ! string offset=153
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
