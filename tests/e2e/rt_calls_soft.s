	.text
	.file	"rt_calls.c"
	.file	1 "rt_calls.c"
	.globl	main
	.p2align	2
	.type	main,@function
main:
.Lfunc_begin0:
	.loc	1 218 0
	.cfi_sections .debug_frame
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp0:
	.loc	1 219 3 prologue_end
	call conversions
	st %g0, [%fp+-4]
	.loc	1 220 3
	call memory
	nop
	.loc	1 221 3
	ret
	restore %g0, %g0, %o0
.Ltmp1:
.Lfunc_end0:
	.size	main, .Lfunc_end0-main
	.cfi_endproc

	.p2align	2
	.type	conversions,@function
conversions:
.Lfunc_begin1:
	.loc	1 139 0
	.cfi_startproc
	save %sp, -240, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp2:
	.loc	1 142 8 prologue_end
	ba .LBB1_1
	st %g0, [%fp+-20]
.LBB1_1:
.Ltmp3:
	.loc	1 142 19 is_stmt 0
	ld [%fp+-20], %i0
.Ltmp4:
	.loc	1 142 3
	cmp %i0, 9
	bg	.LBB1_4
	nop
	ba .LBB1_2
	nop
.LBB1_2:
.Ltmp5:
	.loc	1 143 35 is_stmt 1
	ld [%fp+-20], %i0
	.loc	1 143 19 is_stmt 0
	sll %i0, 4, %i0
	sethi %hi(to_double_cases), %i1
	add %i1, %lo(to_double_cases), %i2
	.loc	1 143 38
	ldd [%i2+%i0], %i0
	mov	%i0, %o0
	.loc	1 143 11
	call __floatdidf
	mov	%i1, %o1
	.loc	1 143 9
	mov	%o0, %i0
	mov	%o1, %i1
	std %i0, [%fp+-8]
	.loc	1 144 26 is_stmt 1
	ld [%fp+-20], %i3
	.loc	1 144 31 is_stmt 0
	st %i3, [%fp+-60]
	ldd [%fp+-8], %i4
	mov	%i5, %i0
	mov	%i4, %i1
	.loc	1 144 36
	sll %i3, 4, %i3
	add %i2, %i3, %i2
	.loc	1 144 55
	ldd [%i2+8], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 144 33
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	or %i0, %i1, %i1
	mov	%g0, %i0
	st %i0, [%fp+-56]
	mov	1, %i0
	cmp %i1, 0
	be	.LBB1_34
	st %i0, [%fp+-52]
	.loc	1 0 33
	ld [%fp+-56], %i0
	st %i0, [%fp+-52]
.LBB1_34:
	.loc	1 144 33
	ld [%fp+-60], %o1
	ld [%fp+-52], %o2
	.loc	1 144 5
	sethi %hi(.L.str), %i0
	call check
	add %i0, %lo(.L.str), %o0
	.loc	1 145 3 is_stmt 1
	ba .LBB1_3
	nop
.Ltmp6:
.LBB1_3:
	.loc	1 142 48
	ld [%fp+-20], %i0
	add %i0, 1, %i0
	.loc	1 142 3 is_stmt 0
	ba .LBB1_1
	st %i0, [%fp+-20]
.Ltmp7:
.LBB1_4:
	.loc	1 146 3 is_stmt 1
	sethi %hi(.L.str), %i0
	add %i0, %lo(.L.str), %o0
	call report
	mov	10, %o1
.Ltmp8:
	.loc	1 147 8
	ba .LBB1_5
	st %g0, [%fp+-24]
.LBB1_5:
.Ltmp9:
	.loc	1 147 19 is_stmt 0
	ld [%fp+-24], %i0
.Ltmp10:
	.loc	1 147 3
	cmp %i0, 5
	bg	.LBB1_8
	nop
	ba .LBB1_6
	nop
.LBB1_6:
.Ltmp11:
	.loc	1 148 30 is_stmt 1
	ld [%fp+-24], %i0
	.loc	1 148 19 is_stmt 0
	sll %i0, 4, %i0
	sethi %hi(utod_cases), %i1
	add %i1, %lo(utod_cases), %i2
	.loc	1 148 33
	ldd [%i2+%i0], %i0
	mov	%i0, %o0
	.loc	1 148 11
	call __floatundidf
	mov	%i1, %o1
	.loc	1 148 9
	mov	%o0, %i0
	mov	%o1, %i1
	std %i0, [%fp+-8]
	.loc	1 149 26 is_stmt 1
	ld [%fp+-24], %i3
	.loc	1 149 31 is_stmt 0
	st %i3, [%fp+-72]
	ldd [%fp+-8], %i4
	mov	%i5, %i0
	mov	%i4, %i1
	.loc	1 149 36
	sll %i3, 4, %i3
	add %i2, %i3, %i2
	.loc	1 149 50
	ldd [%i2+8], %i4
	mov	%i5, %i2
	mov	%i4, %i3
	.loc	1 149 33
	xor %i1, %i3, %i1
	xor %i0, %i2, %i0
	or %i0, %i1, %i1
	mov	%g0, %i0
	st %i0, [%fp+-68]
	mov	1, %i0
	cmp %i1, 0
	be	.LBB1_36
	st %i0, [%fp+-64]
	.loc	1 0 33
	ld [%fp+-68], %i0
	st %i0, [%fp+-64]
.LBB1_36:
	.loc	1 149 33
	ld [%fp+-72], %o1
	ld [%fp+-64], %o2
	.loc	1 149 5
	sethi %hi(.L.str.1), %i0
	call check
	add %i0, %lo(.L.str.1), %o0
	.loc	1 150 3 is_stmt 1
	ba .LBB1_7
	nop
.Ltmp12:
.LBB1_7:
	.loc	1 147 43
	ld [%fp+-24], %i0
	add %i0, 1, %i0
	.loc	1 147 3 is_stmt 0
	ba .LBB1_5
	st %i0, [%fp+-24]
.Ltmp13:
.LBB1_8:
	.loc	1 151 3 is_stmt 1
	sethi %hi(.L.str.1), %i0
	add %i0, %lo(.L.str.1), %o0
	call report
	mov	6, %o1
.Ltmp14:
	.loc	1 152 8
	ba .LBB1_9
	st %g0, [%fp+-28]
.LBB1_9:
.Ltmp15:
	.loc	1 152 19 is_stmt 0
	ld [%fp+-28], %i0
.Ltmp16:
	.loc	1 152 3
	cmp %i0, 8
	bg	.LBB1_12
	nop
	ba .LBB1_10
	nop
.LBB1_10:
.Ltmp17:
	.loc	1 153 33 is_stmt 1
	ld [%fp+-28], %i0
	.loc	1 153 18 is_stmt 0
	sll %i0, 4, %i1
	sethi %hi(to_float_cases), %i0
	add %i0, %lo(to_float_cases), %i0
	.loc	1 153 36
	ldd [%i0+%i1], %i2
	mov	%i2, %o0
	.loc	1 153 11
	call __floatdisf
	mov	%i3, %o1
	.loc	1 153 9
	st %o0, [%fp+-16]
	.loc	1 154 25 is_stmt 1
	ld [%fp+-28], %i2
	.loc	1 154 30 is_stmt 0
	st %i2, [%fp+-84]
	ld [%fp+-16], %i1
	.loc	1 154 35
	sll %i2, 4, %i2
	add %i0, %i2, %i0
	.loc	1 154 53
	ld [%i0+8], %i2
	mov	%g0, %i0
	st %i0, [%fp+-80]
	mov	1, %i0
	.loc	1 154 32
	cmp %i1, %i2
	be	.LBB1_38
	st %i0, [%fp+-76]
	.loc	1 0 32
	ld [%fp+-80], %i0
	st %i0, [%fp+-76]
.LBB1_38:
	.loc	1 154 32
	ld [%fp+-84], %o1
	ld [%fp+-76], %o2
	.loc	1 154 5
	sethi %hi(.L.str.2), %i0
	call check
	add %i0, %lo(.L.str.2), %o0
	.loc	1 155 3 is_stmt 1
	ba .LBB1_11
	nop
.Ltmp18:
.LBB1_11:
	.loc	1 152 47
	ld [%fp+-28], %i0
	add %i0, 1, %i0
	.loc	1 152 3 is_stmt 0
	ba .LBB1_9
	st %i0, [%fp+-28]
.Ltmp19:
.LBB1_12:
	.loc	1 156 3 is_stmt 1
	sethi %hi(.L.str.2), %i0
	add %i0, %lo(.L.str.2), %o0
	call report
	mov	9, %o1
.Ltmp20:
	.loc	1 157 8
	ba .LBB1_13
	st %g0, [%fp+-32]
.LBB1_13:
.Ltmp21:
	.loc	1 157 19 is_stmt 0
	ld [%fp+-32], %i0
.Ltmp22:
	.loc	1 157 3
	cmp %i0, 2
	bg	.LBB1_16
	nop
	ba .LBB1_14
	nop
.LBB1_14:
.Ltmp23:
	.loc	1 158 29 is_stmt 1
	ld [%fp+-32], %i0
	.loc	1 158 18 is_stmt 0
	sll %i0, 4, %i1
	sethi %hi(utof_cases), %i0
	add %i0, %lo(utof_cases), %i0
	.loc	1 158 32
	ldd [%i0+%i1], %i2
	mov	%i2, %o0
	.loc	1 158 11
	call __floatundisf
	mov	%i3, %o1
	.loc	1 158 9
	st %o0, [%fp+-16]
	.loc	1 159 25 is_stmt 1
	ld [%fp+-32], %i2
	.loc	1 159 30 is_stmt 0
	st %i2, [%fp+-96]
	ld [%fp+-16], %i1
	.loc	1 159 35
	sll %i2, 4, %i2
	add %i0, %i2, %i0
	.loc	1 159 49
	ld [%i0+8], %i2
	mov	%g0, %i0
	st %i0, [%fp+-92]
	mov	1, %i0
	.loc	1 159 32
	cmp %i1, %i2
	be	.LBB1_40
	st %i0, [%fp+-88]
	.loc	1 0 32
	ld [%fp+-92], %i0
	st %i0, [%fp+-88]
.LBB1_40:
	.loc	1 159 32
	ld [%fp+-96], %o1
	ld [%fp+-88], %o2
	.loc	1 159 5
	sethi %hi(.L.str.3), %i0
	call check
	add %i0, %lo(.L.str.3), %o0
	.loc	1 160 3 is_stmt 1
	ba .LBB1_15
	nop
.Ltmp24:
.LBB1_15:
	.loc	1 157 43
	ld [%fp+-32], %i0
	add %i0, 1, %i0
	.loc	1 157 3 is_stmt 0
	ba .LBB1_13
	st %i0, [%fp+-32]
.Ltmp25:
.LBB1_16:
	.loc	1 161 3 is_stmt 1
	sethi %hi(.L.str.3), %i0
	add %i0, %lo(.L.str.3), %o0
	call report
	mov	3, %o1
.Ltmp26:
	.loc	1 162 8
	ba .LBB1_17
	st %g0, [%fp+-36]
.LBB1_17:
.Ltmp27:
	.loc	1 162 19 is_stmt 0
	ld [%fp+-36], %i0
.Ltmp28:
	.loc	1 162 3
	cmp %i0, 7
	bg	.LBB1_20
	nop
	ba .LBB1_18
	nop
.LBB1_18:
.Ltmp29:
	.loc	1 163 29 is_stmt 1
	ld [%fp+-36], %i0
	.loc	1 163 11 is_stmt 0
	sll %i0, 4, %i1
	sethi %hi(from_double_cases), %i0
	add %i0, %lo(from_double_cases), %i0
	.loc	1 163 32
	ldd [%i0+%i1], %i2
	.loc	1 163 9
	std %i2, [%fp+-8]
	.loc	1 164 26 is_stmt 1
	ld [%fp+-36], %i1
	.loc	1 164 36 is_stmt 0
	st %i1, [%fp+-108]
	ldd [%fp+-8], %i2
	mov	%i2, %o0
	.loc	1 164 29
	call __fixdfdi
	mov	%i3, %o1
	.loc	1 164 41
	sll %i1, 4, %i1
	add %i0, %i1, %i0
	.loc	1 164 62
	ldd [%i0+8], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 164 38
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i1
	mov	%g0, %i0
	st %i0, [%fp+-104]
	mov	1, %i0
	cmp %i1, 0
	be	.LBB1_42
	st %i0, [%fp+-100]
	.loc	1 0 38
	ld [%fp+-104], %i0
	st %i0, [%fp+-100]
.LBB1_42:
	.loc	1 164 38
	ld [%fp+-108], %o1
	ld [%fp+-100], %o2
	.loc	1 164 5
	sethi %hi(.L.str.4), %i0
	call check
	add %i0, %lo(.L.str.4), %o0
	.loc	1 165 3 is_stmt 1
	ba .LBB1_19
	nop
.Ltmp30:
.LBB1_19:
	.loc	1 162 50
	ld [%fp+-36], %i0
	add %i0, 1, %i0
	.loc	1 162 3 is_stmt 0
	ba .LBB1_17
	st %i0, [%fp+-36]
.Ltmp31:
.LBB1_20:
	.loc	1 166 3 is_stmt 1
	sethi %hi(.L.str.4), %i0
	add %i0, %lo(.L.str.4), %o0
	call report
	mov	8, %o1
.Ltmp32:
	.loc	1 167 8
	ba .LBB1_21
	st %g0, [%fp+-40]
.LBB1_21:
.Ltmp33:
	.loc	1 167 19 is_stmt 0
	ld [%fp+-40], %i0
.Ltmp34:
	.loc	1 167 3
	cmp %i0, 3
	bg	.LBB1_24
	nop
	ba .LBB1_22
	nop
.LBB1_22:
.Ltmp35:
	.loc	1 168 22 is_stmt 1
	ld [%fp+-40], %i0
	.loc	1 168 11 is_stmt 0
	sll %i0, 4, %i1
	sethi %hi(dtou_cases), %i0
	add %i0, %lo(dtou_cases), %i0
	.loc	1 168 25
	ldd [%i0+%i1], %i2
	.loc	1 168 9
	std %i2, [%fp+-8]
	.loc	1 169 26 is_stmt 1
	ld [%fp+-40], %i1
	.loc	1 169 36 is_stmt 0
	st %i1, [%fp+-120]
	ldd [%fp+-8], %i2
	mov	%i2, %o0
	.loc	1 169 29
	call __fixunsdfdi
	mov	%i3, %o1
	.loc	1 169 41
	sll %i1, 4, %i1
	add %i0, %i1, %i0
	.loc	1 169 55
	ldd [%i0+8], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 169 38
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i1
	mov	%g0, %i0
	st %i0, [%fp+-116]
	mov	1, %i0
	cmp %i1, 0
	be	.LBB1_44
	st %i0, [%fp+-112]
	.loc	1 0 38
	ld [%fp+-116], %i0
	st %i0, [%fp+-112]
.LBB1_44:
	.loc	1 169 38
	ld [%fp+-120], %o1
	ld [%fp+-112], %o2
	.loc	1 169 5
	sethi %hi(.L.str.5), %i0
	call check
	add %i0, %lo(.L.str.5), %o0
	.loc	1 170 3 is_stmt 1
	ba .LBB1_23
	nop
.Ltmp36:
.LBB1_23:
	.loc	1 167 43
	ld [%fp+-40], %i0
	add %i0, 1, %i0
	.loc	1 167 3 is_stmt 0
	ba .LBB1_21
	st %i0, [%fp+-40]
.Ltmp37:
.LBB1_24:
	.loc	1 171 3 is_stmt 1
	sethi %hi(.L.str.5), %i0
	add %i0, %lo(.L.str.5), %o0
	call report
	mov	4, %o1
.Ltmp38:
	.loc	1 172 8
	ba .LBB1_25
	st %g0, [%fp+-44]
.LBB1_25:
.Ltmp39:
	.loc	1 172 19 is_stmt 0
	ld [%fp+-44], %i0
.Ltmp40:
	.loc	1 172 3
	cmp %i0, 3
	bg	.LBB1_28
	nop
	ba .LBB1_26
	nop
.LBB1_26:
.Ltmp41:
	.loc	1 173 28 is_stmt 1
	ld [%fp+-44], %i0
	.loc	1 173 11 is_stmt 0
	sll %i0, 4, %i1
	sethi %hi(from_float_cases), %i0
	add %i0, %lo(from_float_cases), %i0
	.loc	1 173 31
	ld [%i0+%i1], %i1
	.loc	1 173 9
	st %i1, [%fp+-16]
	.loc	1 174 25 is_stmt 1
	ld [%fp+-44], %i1
	.loc	1 174 35 is_stmt 0
	st %i1, [%fp+-132]
	.loc	1 174 28
	call __fixsfdi
	ld [%fp+-16], %o0
	.loc	1 174 40
	sll %i1, 4, %i1
	add %i0, %i1, %i0
	.loc	1 174 60
	ldd [%i0+8], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 174 37
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i1
	mov	%g0, %i0
	st %i0, [%fp+-128]
	mov	1, %i0
	cmp %i1, 0
	be	.LBB1_46
	st %i0, [%fp+-124]
	.loc	1 0 37
	ld [%fp+-128], %i0
	st %i0, [%fp+-124]
.LBB1_46:
	.loc	1 174 37
	ld [%fp+-132], %o1
	ld [%fp+-124], %o2
	.loc	1 174 5
	sethi %hi(.L.str.6), %i0
	call check
	add %i0, %lo(.L.str.6), %o0
	.loc	1 175 3 is_stmt 1
	ba .LBB1_27
	nop
.Ltmp42:
.LBB1_27:
	.loc	1 172 49
	ld [%fp+-44], %i0
	add %i0, 1, %i0
	.loc	1 172 3 is_stmt 0
	ba .LBB1_25
	st %i0, [%fp+-44]
.Ltmp43:
.LBB1_28:
	.loc	1 176 3 is_stmt 1
	sethi %hi(.L.str.6), %i0
	add %i0, %lo(.L.str.6), %o0
	call report
	mov	4, %o1
.Ltmp44:
	.loc	1 177 8
	ba .LBB1_29
	st %g0, [%fp+-48]
.LBB1_29:
.Ltmp45:
	.loc	1 177 19 is_stmt 0
	ld [%fp+-48], %i0
.Ltmp46:
	.loc	1 177 3
	cmp %i0, 2
	bg	.LBB1_32
	nop
	ba .LBB1_30
	nop
.LBB1_30:
.Ltmp47:
	.loc	1 178 22 is_stmt 1
	ld [%fp+-48], %i0
	.loc	1 178 11 is_stmt 0
	sll %i0, 4, %i1
	sethi %hi(ftou_cases), %i0
	add %i0, %lo(ftou_cases), %i0
	.loc	1 178 25
	ld [%i0+%i1], %i1
	.loc	1 178 9
	st %i1, [%fp+-16]
	.loc	1 179 25 is_stmt 1
	ld [%fp+-48], %i1
	.loc	1 179 35 is_stmt 0
	st %i1, [%fp+-144]
	.loc	1 179 28
	call __fixunssfdi
	ld [%fp+-16], %o0
	.loc	1 179 40
	sll %i1, 4, %i1
	add %i0, %i1, %i0
	.loc	1 179 54
	ldd [%i0+8], %i2
	mov	%i3, %i0
	mov	%i2, %i1
	.loc	1 179 37
	xor %o0, %i1, %i1
	xor %o1, %i0, %i0
	or %i0, %i1, %i1
	mov	%g0, %i0
	st %i0, [%fp+-140]
	mov	1, %i0
	cmp %i1, 0
	be	.LBB1_48
	st %i0, [%fp+-136]
	.loc	1 0 37
	ld [%fp+-140], %i0
	st %i0, [%fp+-136]
.LBB1_48:
	.loc	1 179 37
	ld [%fp+-144], %o1
	ld [%fp+-136], %o2
	.loc	1 179 5
	sethi %hi(.L.str.7), %i0
	call check
	add %i0, %lo(.L.str.7), %o0
	.loc	1 180 3 is_stmt 1
	ba .LBB1_31
	nop
.Ltmp48:
.LBB1_31:
	.loc	1 177 43
	ld [%fp+-48], %i0
	add %i0, 1, %i0
	.loc	1 177 3 is_stmt 0
	ba .LBB1_29
	st %i0, [%fp+-48]
.Ltmp49:
.LBB1_32:
	.loc	1 181 3 is_stmt 1
	sethi %hi(.L.str.7), %i0
	add %i0, %lo(.L.str.7), %o0
	call report
	mov	3, %o1
	.loc	1 182 1
	ret
	restore
.Ltmp50:
.Lfunc_end1:
	.size	conversions, .Lfunc_end1-conversions
	.cfi_endproc

	.p2align	2
	.type	memory,@function
memory:
.Lfunc_begin2:
	.loc	1 189 0
	.cfi_startproc
	save %sp, -456, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	add %fp, -104, %o0
	mov	%g0, %o1
.Ltmp51:
	.loc	1 191 17 prologue_end
	call memset
	mov	104, %o2
	mov	1, %i0
	.loc	1 192 7
	st %i0, [%fp+-108]
.Ltmp52:
	.loc	1 193 8
	ba .LBB2_1
	st %g0, [%fp+-112]
.LBB2_1:
.Ltmp53:
	.loc	1 193 19 is_stmt 0
	ld [%fp+-112], %i0
.Ltmp54:
	.loc	1 193 3
	cmp %i0, 23
	bg	.LBB2_4
	nop
	ba .LBB2_2
	nop
.LBB2_2:
.Ltmp55:
	.loc	1 193 49
	ld [%fp+-112], %i0
	.loc	1 193 40
	sll %i0, 2, %i1
	add %fp, -104, %i0
	ld [%i0+%i1], %i1
	mov	%g0, %i0
	st %i0, [%fp+-268]
	mov	1, %i0
	.loc	1 193 52
	cmp %i1, 0
	be	.LBB2_20
	st %i0, [%fp+-264]
	.loc	1 0 52
	ld [%fp+-268], %i0
	st %i0, [%fp+-264]
.LBB2_20:
	.loc	1 193 52
	ld [%fp+-264], %i1
	.loc	1 193 37
	ld [%fp+-108], %i0
	and %i0, %i1, %i0
	.loc	1 193 32
	ba .LBB2_3
	st %i0, [%fp+-108]
.LBB2_3:
	.loc	1 193 28
	ld [%fp+-112], %i0
	add %i0, 1, %i0
	.loc	1 193 3
	ba .LBB2_1
	st %i0, [%fp+-112]
.Ltmp56:
.LBB2_4:
	.loc	1 194 8 is_stmt 1
	ba .LBB2_5
	st %g0, [%fp+-116]
.LBB2_5:
.Ltmp57:
	.loc	1 194 19 is_stmt 0
	ld [%fp+-116], %i0
.Ltmp58:
	.loc	1 194 3
	cmp %i0, 4
	bg	.LBB2_8
	nop
	ba .LBB2_6
	nop
.LBB2_6:
.Ltmp59:
	.loc	1 194 51
	ld [%fp+-116], %i1
	add %fp, -104, %i0
	.loc	1 194 46
	add %i0, %i1, %i0
	.loc	1 194 39
	ldsb [%i0+96], %i1
	mov	%g0, %i0
	st %i0, [%fp+-276]
	mov	1, %i0
	.loc	1 194 54
	cmp %i1, 0
	be	.LBB2_22
	st %i0, [%fp+-272]
	.loc	1 0 54
	ld [%fp+-276], %i0
	st %i0, [%fp+-272]
.LBB2_22:
	.loc	1 194 54
	ld [%fp+-272], %i1
	.loc	1 194 36
	ld [%fp+-108], %i0
	and %i0, %i1, %i0
	.loc	1 194 31
	ba .LBB2_7
	st %i0, [%fp+-108]
.LBB2_7:
	.loc	1 194 27
	ld [%fp+-116], %i0
	add %i0, 1, %i0
	.loc	1 194 3
	ba .LBB2_5
	st %i0, [%fp+-116]
.Ltmp60:
.LBB2_8:
	.loc	1 195 22 is_stmt 1
	ld [%fp+-108], %o2
	.loc	1 195 3 is_stmt 0
	sethi %hi(.L.str.11), %i0
	add %i0, %lo(.L.str.11), %o0
	call check
	mov	%g0, %o1
	.loc	1 196 24 is_stmt 1
	sethi %hi(source_record), %i0
	add %i0, %lo(source_record), %o1
	add %fp, -224, %o0
	call memcpy
	mov	104, %o2
	mov	1, %i0
	.loc	1 197 7
	st %i0, [%fp+-228]
.Ltmp61:
	.loc	1 198 8
	ba .LBB2_9
	st %g0, [%fp+-232]
.LBB2_9:
.Ltmp62:
	.loc	1 198 19 is_stmt 0
	ld [%fp+-232], %i0
.Ltmp63:
	.loc	1 198 3
	cmp %i0, 23
	bg	.LBB2_12
	nop
	ba .LBB2_10
	nop
.LBB2_10:
.Ltmp64:
	.loc	1 198 47
	ld [%fp+-232], %i0
	.loc	1 198 40
	sll %i0, 2, %i2
	add %fp, -224, %i1
	ld [%i1+%i2], %i1
	.loc	1 198 55
	add %i0, 1, %i2
	mov	%g0, %i0
	st %i0, [%fp+-284]
	mov	1, %i0
	.loc	1 198 50
	cmp %i1, %i2
	be	.LBB2_24
	st %i0, [%fp+-280]
	.loc	1 0 50
	ld [%fp+-284], %i0
	st %i0, [%fp+-280]
.LBB2_24:
	.loc	1 198 50
	ld [%fp+-280], %i1
	.loc	1 198 37
	ld [%fp+-228], %i0
	and %i0, %i1, %i0
	.loc	1 198 32
	ba .LBB2_11
	st %i0, [%fp+-228]
.LBB2_11:
	.loc	1 198 28
	ld [%fp+-232], %i0
	add %i0, 1, %i0
	.loc	1 198 3
	ba .LBB2_9
	st %i0, [%fp+-232]
.Ltmp65:
.LBB2_12:
	.loc	1 199 22 is_stmt 1
	ld [%fp+-228], %i1
	mov	%g0, %i0
	.loc	1 199 27 is_stmt 0
	cmp %i1, 0
	be	.LBB2_14
	st %i0, [%fp+-288]
	ba .LBB2_13
	nop
.LBB2_13:
	.loc	1 0 27
	add %fp, -224, %i0
	.loc	1 199 45
	add %i0, 96, %o0
	.loc	1 199 30
	sethi %hi(.L.str.12), %i0
	call same_text
	add %i0, %lo(.L.str.12), %o1
	mov	%g0, %i0
	st %i0, [%fp+-296]
	mov	1, %i0
	.loc	1 199 27
	cmp %o0, 0
	bne	.LBB2_26
	st %i0, [%fp+-292]
	.loc	1 0 27
	ld [%fp+-296], %i0
	st %i0, [%fp+-292]
.LBB2_26:
	.loc	1 199 27
	ld [%fp+-292], %i0
	ba .LBB2_14
	st %i0, [%fp+-288]
.LBB2_14:
	.loc	1 0 0
	ld [%fp+-288], %i0
	.loc	1 199 27
	and %i0, 1, %o2
	.loc	1 199 3
	sethi %hi(.L.str.11), %i0
	add %i0, %lo(.L.str.11), %o0
	call check
	mov	1, %o1
	.loc	1 202 8 is_stmt 1
	sethi %hi(.L__const.memory.up), %i0
	add %i0, %lo(.L__const.memory.up), %i2
	st %i2, [%fp+-304]
	ldub [%i2+10], %i1
	stb %i1, [%fp+-234]
	ldub [%i2+9], %i3
	ldub [%i2+8], %i1
	sll %i1, 8, %i1
	or %i1, %i3, %i1
	sth %i1, [%fp+-236]
	ldub [%i2+7], %i3
	ldub [%i2+6], %i1
	sll %i1, 8, %i1
	or %i1, %i3, %i3
	ldub [%i2+5], %i4
	ldub [%i2+4], %i1
	sll %i1, 8, %i1
	or %i1, %i4, %i1
	sll %i1, 16, %i1
	or %i1, %i3, %i1
	st %i1, [%fp+-240]
	ldub [%i2+3], %i3
	ldub [%i2+2], %i1
	sll %i1, 8, %i1
	or %i1, %i3, %i1
	ldub [%i2+1], %i2
	ldub [%i0+%lo(.L__const.memory.up)], %i0
	sll %i0, 8, %i0
	or %i0, %i2, %i0
	sll %i0, 16, %i0
	or %i0, %i1, %i0
	st %i0, [%fp+-244]
	add %fp, -244, %o0
	.loc	1 203 37
	or %o0, 3, %o1
	.loc	1 203 42 is_stmt 0
	sethi %hi(six), %i0
	.loc	1 203 22
	call memmove
	ld [%i0+%lo(six)], %o2
	mov	%g0, %i0
	.loc	1 203 53
	cmp %i0, 0
	bne	.LBB2_16
	st %i0, [%fp+-300]
	ba .LBB2_15
	nop
.LBB2_15:
	.loc	1 203 56
	sethi %hi(.L.str.13), %i0
	add %i0, %lo(.L.str.13), %o1
	call same_text
	add %fp, -244, %o0
	mov	%g0, %i0
	st %i0, [%fp+-312]
	mov	1, %i0
	.loc	1 203 53
	cmp %o0, 0
	bne	.LBB2_28
	st %i0, [%fp+-308]
	.loc	1 0 53
	ld [%fp+-312], %i0
	st %i0, [%fp+-308]
.LBB2_28:
	.loc	1 203 53
	ld [%fp+-308], %i0
	ba .LBB2_16
	st %i0, [%fp+-300]
.LBB2_16:
	.loc	1 0 0
	ld [%fp+-300], %i0
	.loc	1 203 53
	and %i0, 1, %o2
	.loc	1 203 3
	sethi %hi(.L.str.11), %i0
	add %i0, %lo(.L.str.11), %o0
	call check
	mov	2, %o1
	.loc	1 204 8 is_stmt 1
	sethi %hi(.L__const.memory.down), %i0
	add %i0, %lo(.L__const.memory.down), %i2
	st %i2, [%fp+-320]
	ldub [%i2+10], %i1
	stb %i1, [%fp+-246]
	ldub [%i2+9], %i3
	ldub [%i2+8], %i1
	sll %i1, 8, %i1
	or %i1, %i3, %i1
	sth %i1, [%fp+-248]
	ldub [%i2+7], %i3
	ldub [%i2+6], %i1
	sll %i1, 8, %i1
	or %i1, %i3, %i3
	ldub [%i2+5], %i4
	ldub [%i2+4], %i1
	sll %i1, 8, %i1
	or %i1, %i4, %i1
	sll %i1, 16, %i1
	or %i1, %i3, %i1
	st %i1, [%fp+-252]
	ldub [%i2+3], %i3
	ldub [%i2+2], %i1
	sll %i1, 8, %i1
	or %i1, %i3, %i1
	ldub [%i2+1], %i2
	ldub [%i0+%lo(.L__const.memory.down)], %i0
	sll %i0, 8, %i0
	or %i0, %i2, %i0
	sll %i0, 16, %i0
	or %i0, %i1, %i0
	st %i0, [%fp+-256]
	add %fp, -256, %o1
	.loc	1 205 35
	or %o1, 3, %o0
	.loc	1 205 46 is_stmt 0
	sethi %hi(six), %i0
	.loc	1 205 22
	call memmove
	ld [%i0+%lo(six)], %o2
	mov	%g0, %i0
	.loc	1 205 63
	cmp %i0, 0
	bne	.LBB2_18
	st %i0, [%fp+-316]
	ba .LBB2_17
	nop
.LBB2_17:
	.loc	1 205 66
	sethi %hi(.L.str.14), %i0
	add %i0, %lo(.L.str.14), %o1
	call same_text
	add %fp, -256, %o0
	mov	%g0, %i0
	st %i0, [%fp+-328]
	mov	1, %i0
	.loc	1 205 63
	cmp %o0, 0
	bne	.LBB2_30
	st %i0, [%fp+-324]
	.loc	1 0 63
	ld [%fp+-328], %i0
	st %i0, [%fp+-324]
.LBB2_30:
	.loc	1 205 63
	ld [%fp+-324], %i0
	ba .LBB2_18
	st %i0, [%fp+-316]
.LBB2_18:
	.loc	1 0 0
	ld [%fp+-316], %i0
	.loc	1 205 63
	and %i0, 1, %o2
	.loc	1 205 3
	sethi %hi(.L.str.11), %i0
	add %i0, %lo(.L.str.11), %o0
	st %o0, [%fp+-356]
	call check
	mov	3, %o1
	.loc	1 206 8 is_stmt 1
	sethi %hi(.L__const.memory.none), %i0
	add %i0, %lo(.L__const.memory.none), %i2
	ldub [%i2+3], %i3
	ldub [%i2+2], %i1
	sll %i1, 8, %i1
	or %i1, %i3, %i1
	ldub [%i2+1], %i2
	ldub [%i0+%lo(.L__const.memory.none)], %i0
	sll %i0, 8, %i0
	or %i0, %i2, %i0
	sll %i0, 16, %i0
	or %i0, %i1, %i0
	st %i0, [%fp+-260]
	add %fp, -260, %o1
	.loc	1 207 16
	st %o1, [%fp+-360]
	or %o1, 1, %o0
	.loc	1 207 27 is_stmt 0
	sethi %hi(nothing), %i0
	.loc	1 207 3
	call memmove
	ld [%i0+%lo(nothing)], %o2
	.loc	1 208 22 is_stmt 1
	ld [%fp+-360], %o0
	sethi %hi(.L.str.15), %i0
	call same_text
	add %i0, %lo(.L.str.15), %o1
	mov	%o0, %o2
	.loc	1 208 3 is_stmt 0
	ld [%fp+-356], %o0
	mov	4, %o1
	call check
	st %o1, [%fp+-340]
	ld [%fp+-356], %o0
	.loc	1 211 22 is_stmt 1
	sethi %hi(memory.a), %i0
	add %i0, %lo(memory.a), %i0
	st %i0, [%fp+-348]
	sethi %hi(memory.b), %i0
	add %i0, %lo(memory.b), %i0
	.loc	1 211 3 is_stmt 0
	st %i0, [%fp+-344]
	mov	5, %o1
	mov	1, %i0
	st %i0, [%fp+-352]
	call check
	mov	%i0, %o2
	ld [%fp+-348], %o0
	ld [%fp+-344], %o1
	.loc	1 212 22 is_stmt 1
	call memcmp
	ld [%fp+-340], %o2
	mov	%g0, %i1
	.loc	1 212 38 is_stmt 0
	st %i1, [%fp+-336]
	cmp %o0, 0
	bg	.LBB2_32
	st %i0, [%fp+-332]
	.loc	1 0 38
	ld [%fp+-336], %i0
	st %i0, [%fp+-332]
.LBB2_32:
	.loc	1 212 38
	ld [%fp+-356], %o0
	ld [%fp+-332], %o2
	.loc	1 212 3
	call check
	mov	6, %o1
	ld [%fp+-344], %o0
	ld [%fp+-348], %o1
	.loc	1 213 22 is_stmt 1
	call memcmp
	ld [%fp+-340], %o2
	mov	%o0, %i0
	.loc	1 213 38 is_stmt 0
	ld [%fp+-356], %o0
	srl %i0, 31, %o2
	.loc	1 213 3
	call check
	mov	7, %o1
	ld [%fp+-352], %o2
	ld [%fp+-356], %o0
	.loc	1 214 3 is_stmt 1
	call check
	mov	8, %o1
	ld [%fp+-356], %o0
	.loc	1 215 3
	call report
	mov	9, %o1
	.loc	1 216 1
	ret
	restore
.Ltmp66:
.Lfunc_end2:
	.size	memory, .Lfunc_end2-memory
	.cfi_endproc

	.p2align	2
	.type	check,@function
check:
.Lfunc_begin3:
	.loc	1 119 0
	.cfi_startproc
	save %sp, -104, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
	st %i2, [%fp+-12]
.Ltmp67:
	.loc	1 120 7 prologue_end
	ld [%fp+-12], %i0
.Ltmp68:
	.loc	1 120 7 is_stmt 0
	cmp %i0, 0
	be	.LBB3_2
	nop
	ba .LBB3_1
	nop
.LBB3_1:
.Ltmp69:
	.loc	1 120 11
	ba .LBB3_3
	nop
.Ltmp70:
.LBB3_2:
	.loc	1 121 3 is_stmt 1
	sethi %hi(.L.str.8), %i0
	call print_text
	add %i0, %lo(.L.str.8), %o0
	.loc	1 122 3
	call print_text
	ld [%fp+-4], %o0
	.loc	1 123 3
	call putchar
	mov	32, %o0
	.loc	1 124 3
	call print_count
	ld [%fp+-8], %o0
	.loc	1 125 3
	call putchar
	mov	10, %o0
	.loc	1 126 10
	sethi %hi(failed), %i0
	mov	1, %i1
	.loc	1 127 1
	ba .LBB3_3
	st %i1, [%i0+%lo(failed)]
.LBB3_3:
	ret
	restore
.Ltmp71:
.Lfunc_end3:
	.size	check, .Lfunc_end3-check
	.cfi_endproc

	.p2align	2
	.type	report,@function
report:
.Lfunc_begin4:
	.loc	1 129 0
	.cfi_startproc
	save %sp, -112, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
	st %i1, [%fp+-8]
.Ltmp72:
	.loc	1 130 3 prologue_end
	call print_text
	ld [%fp+-4], %o0
	.loc	1 131 3
	call putchar
	mov	32, %o0
	.loc	1 132 3
	call print_count
	ld [%fp+-8], %o0
	.loc	1 133 14
	sethi %hi(failed), %i0
	st %i0, [%fp+-20]
	ld [%i0+%lo(failed)], %i1
	sethi %hi(.L.str.10), %i0
	add %i0, %lo(.L.str.10), %i0
	st %i0, [%fp+-16]
	sethi %hi(.L.str.9), %i0
	add %i0, %lo(.L.str.9), %i0
	cmp %i1, 0
	bne	.LBB4_2
	st %i0, [%fp+-12]
	.loc	1 0 14 is_stmt 0
	ld [%fp+-16], %i0
	st %i0, [%fp+-12]
.LBB4_2:
	.loc	1 133 14
	ld [%fp+-20], %i0
	.loc	1 133 3
	call print_text
	ld [%fp+-12], %o0
	.loc	1 134 10 is_stmt 1
	st %g0, [%i0+%lo(failed)]
	.loc	1 135 1
	ret
	restore
.Ltmp73:
.Lfunc_end4:
	.size	report, .Lfunc_end4-report
	.cfi_endproc

	.p2align	2
	.type	print_text,@function
print_text:
.Lfunc_begin5:
	.loc	1 108 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
.Ltmp74:
	.loc	1 109 3 prologue_end
	ba .LBB5_1
	st %i0, [%fp+-4]
.LBB5_1:
	.loc	1 109 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 109 10
	ldub [%i0], %i0
	.loc	1 109 3
	cmp %i0, 0
	be	.LBB5_3
	nop
	ba .LBB5_2
	nop
.LBB5_2:
	.loc	1 109 24
	ld [%fp+-4], %i0
	add %i0, 1, %i1
	st %i1, [%fp+-4]
	.loc	1 109 14
	call putchar
	ldsb [%i0], %o0
	.loc	1 109 3
	ba .LBB5_1
	nop
.LBB5_3:
	.loc	1 110 1 is_stmt 1
	ret
	restore
.Ltmp75:
.Lfunc_end5:
	.size	print_text, .Lfunc_end5-print_text
	.cfi_endproc

	.p2align	2
	.type	print_count,@function
print_count:
.Lfunc_begin6:
	.loc	1 112 0
	.cfi_startproc
	save %sp, -96, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp76:
	.loc	1 113 7 prologue_end
	ld [%fp+-4], %i0
.Ltmp77:
	.loc	1 113 7 is_stmt 0
	cmp %i0, 10
	bl	.LBB6_2
	nop
	ba .LBB6_1
	nop
.LBB6_1:
.Ltmp78:
	.loc	1 113 30
	ld [%fp+-4], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 113 32
	smul %i0, %i1, %i0
	rd %y, %i0
	srl %i0, 31, %i1
	sra %i0, 2, %i0
	add %i0, %i1, %i0
	.loc	1 113 16
	call putchar
	add %i0, 48, %o0
	ba .LBB6_2
	nop
.Ltmp79:
.LBB6_2:
	.loc	1 114 17 is_stmt 1
	ld [%fp+-4], %i0
	sethi 1677721, %i1
	or %i1, 615, %i1
	.loc	1 114 19 is_stmt 0
	smul %i0, %i1, %i1
	rd %y, %i1
	srl %i1, 31, %i2
	sra %i1, 2, %i1
	add %i1, %i2, %i1
	smul %i1, 10, %i1
	sub %i0, %i1, %i0
	.loc	1 114 3
	call putchar
	add %i0, 48, %o0
	.loc	1 115 1 is_stmt 1
	ret
	restore
.Ltmp80:
.Lfunc_end6:
	.size	print_count, .Lfunc_end6-print_count
	.cfi_endproc

	.p2align	2
	.type	same_text,@function
same_text:
.Lfunc_begin7:
	.loc	1 184 0
	.cfi_startproc
	save %sp, -120, %sp
	.cfi_def_cfa_register %fp
	.cfi_window_save
	.cfi_register %o7, %i7
	st %i0, [%fp+-4]
.Ltmp81:
	.loc	1 185 3 prologue_end
	ba .LBB7_1
	st %i1, [%fp+-8]
.LBB7_1:
	.loc	1 185 11 is_stmt 0
	ld [%fp+-4], %i0
	.loc	1 185 10
	ldsb [%i0], %i1
	mov	%g0, %i0
	.loc	1 185 13
	cmp %i1, 0
	be	.LBB7_3
	st %i0, [%fp+-12]
	ba .LBB7_2
	nop
.LBB7_2:
	.loc	1 185 17
	ld [%fp+-4], %i0
	.loc	1 185 16
	ldsb [%i0], %i1
	.loc	1 185 23
	ld [%fp+-8], %i0
	.loc	1 185 22
	ldsb [%i0], %i2
	mov	%g0, %i0
	st %i0, [%fp+-20]
	mov	1, %i0
	.loc	1 185 19
	cmp %i1, %i2
	be	.LBB7_7
	st %i0, [%fp+-16]
	.loc	1 0 19
	ld [%fp+-20], %i0
	st %i0, [%fp+-16]
.LBB7_7:
	.loc	1 185 19
	ld [%fp+-16], %i0
	ba .LBB7_3
	st %i0, [%fp+-12]
.LBB7_3:
	.loc	1 0 0
	ld [%fp+-12], %i0
	.loc	1 185 3
	and %i0, 1, %i0
	cmp %i0, 0
	be	.LBB7_5
	nop
	ba .LBB7_4
	nop
.LBB7_4:
	.loc	1 185 27
	ld [%fp+-4], %i0
	add %i0, 1, %i0
	st %i0, [%fp+-4]
	.loc	1 185 32
	ld [%fp+-8], %i0
	add %i0, 1, %i0
	.loc	1 185 3
	ba .LBB7_1
	st %i0, [%fp+-8]
.LBB7_5:
	.loc	1 186 11 is_stmt 1
	ld [%fp+-4], %i0
	.loc	1 186 10 is_stmt 0
	ldsb [%i0], %i1
	.loc	1 186 17
	ld [%fp+-8], %i0
	.loc	1 186 16
	ldsb [%i0], %i2
	mov	%g0, %i0
	st %i0, [%fp+-28]
	mov	1, %i0
	.loc	1 186 13
	cmp %i1, %i2
	be	.LBB7_9
	st %i0, [%fp+-24]
	.loc	1 0 13
	ld [%fp+-28], %i0
	st %i0, [%fp+-24]
.LBB7_9:
	.loc	1 186 13
	ld [%fp+-24], %i0
	.loc	1 186 3
	ret
	restore
.Ltmp82:
.Lfunc_end7:
	.size	same_text, .Lfunc_end7-same_text
	.cfi_endproc

	.type	to_double_cases,@object
	.data
	.p2align	3
to_double_cases:
	.skip	16
	.word	0
	.word	1
	.word	1072693248
	.word	0
	.word	4294967295
	.word	4294967295
	.word	3220176896
	.word	0
	.word	2147483648
	.word	0
	.word	3286237184
	.word	0
	.word	2147483647
	.word	4294967295
	.word	1138753536
	.word	0
	.word	2097152
	.word	1
	.word	1128267776
	.word	0
	.word	2097152
	.word	3
	.word	1128267776
	.word	2
	.word	4292870143
	.word	4294967293
	.word	3275751424
	.word	2
	.word	305419896
	.word	2596069104
	.word	1135752278
	.word	2023406815
	.word	4294967063
	.word	727379961
	.word	3261930132
	.word	2717966336
	.size	to_double_cases, 160

	.type	.L.str,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"i64->double"
	.size	.L.str, 12

	.type	utod_cases,@object
	.data
	.p2align	3
utod_cases:
	.word	4294967295
	.word	4294967295
	.word	1139802112
	.word	0
	.word	2147483648
	.word	1
	.word	1138753536
	.word	0
	.word	2147483648
	.word	1024
	.word	1138753536
	.word	0
	.word	2147483648
	.word	1025
	.word	1138753536
	.word	1
	.word	2147483648
	.word	3072
	.word	1138753536
	.word	2
	.word	4275878552
	.word	1985229328
	.word	1139792791
	.word	1393478278
	.size	utod_cases, 96

	.type	.L.str.1,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.1:
	.asciz	"u64->double"
	.size	.L.str.1, 12

	.type	to_float_cases,@object
	.data
	.p2align	3
to_float_cases:
	.word	0
	.word	1
	.word	1065353216
	.skip	4
	.word	4294967295
	.word	4294967295
	.word	3212836864
	.skip	4
	.word	2147483648
	.word	0
	.word	3741319168
	.skip	4
	.word	2147483647
	.word	4294967295
	.word	1593835520
	.skip	4
	.word	0
	.word	16777217
	.word	1266679808
	.skip	4
	.word	0
	.word	16777219
	.word	1266679810
	.skip	4
	.word	268435472
	.word	1
	.word	1568669697
	.skip	4
	.word	4026531823
	.word	4294967295
	.word	3716153345
	.skip	4
	.word	0
	.word	123456789
	.word	1290500515
	.skip	4
	.size	to_float_cases, 144

	.type	.L.str.2,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.2:
	.asciz	"i64->float"
	.size	.L.str.2, 11

	.type	utof_cases,@object
	.data
	.p2align	3
utof_cases:
	.word	4294967295
	.word	4294967295
	.word	1602224128
	.skip	4
	.word	2147483776
	.word	0
	.word	1593835520
	.skip	4
	.word	4275878552
	.word	1985229328
	.word	1602149563
	.skip	4
	.size	utof_cases, 48

	.type	.L.str.3,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.3:
	.asciz	"u64->float"
	.size	.L.str.3, 11

	.type	from_double_cases,@object
	.data
	.p2align	3
from_double_cases:
	.word	3221487616
	.word	0
	.word	4294967295
	.word	4294967294
	.word	1072168960
	.word	0
	.word	0
	.word	0
	.word	3219652608
	.word	0
	.word	0
	.word	0
	.word	1137704960
	.word	0
	.word	1073741824
	.word	0
	.word	3286237184
	.word	0
	.word	2147483648
	.word	0
	.word	1135329645
	.word	1733216256
	.word	232830643
	.word	2808348672
	.word	3258760857
	.word	437567488
	.word	4294967267
	.word	1097262572
	.word	1128267776
	.word	1
	.word	2097152
	.word	2
	.size	from_double_cases, 128

	.type	.L.str.4,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.4:
	.asciz	"double->i64"
	.size	.L.str.4, 12

	.type	dtou_cases,@object
	.data
	.p2align	3
dtou_cases:
	.word	1138753536
	.word	0
	.word	2147483648
	.word	0
	.word	1139802111
	.word	4294967295
	.word	4294967295
	.word	4294965248
	.word	1138753536
	.word	1
	.word	2147483648
	.word	2048
	.word	1073217536
	.word	0
	.word	0
	.word	1
	.size	dtou_cases, 64

	.type	.L.str.5,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.5:
	.asciz	"double->u64"
	.size	.L.str.5, 12

	.type	from_float_cases,@object
	.data
	.p2align	3
from_float_cases:
	.word	3228565504
	.skip	4
	.word	4294967295
	.word	4294967293
	.word	1400897536
	.skip	4
	.word	256
	.word	0
	.word	1593835519
	.skip	4
	.word	2147483520
	.word	0
	.word	3741319168
	.skip	4
	.word	2147483648
	.word	0
	.size	from_float_cases, 64

	.type	.L.str.6,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.6:
	.asciz	"float->i64"
	.size	.L.str.6, 11

	.type	ftou_cases,@object
	.data
	.p2align	3
ftou_cases:
	.word	1602224127
	.skip	4
	.word	4294967040
	.word	0
	.word	1593835520
	.skip	4
	.word	2147483648
	.word	0
	.word	1056964608
	.skip	4
	.word	0
	.word	0
	.size	ftou_cases, 48

	.type	.L.str.7,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.7:
	.asciz	"float->u64"
	.size	.L.str.7, 11

	.type	.L.str.8,@object
.L.str.8:
	.asciz	"FAIL "
	.size	.L.str.8, 6

	.type	failed,@object
	.local	failed
	.comm	failed,4,4
	.type	.L.str.9,@object
.L.str.9:
	.asciz	" cases, some failed\n"
	.size	.L.str.9, 21

	.type	.L.str.10,@object
.L.str.10:
	.asciz	" cases ok\n"
	.size	.L.str.10, 11

	.type	.L.str.11,@object
.L.str.11:
	.asciz	"memory"
	.size	.L.str.11, 7

	.type	source_record,@object
	.data
	.p2align	2
source_record:
	.word	1
	.word	2
	.word	3
	.word	4
	.word	5
	.word	6
	.word	7
	.word	8
	.word	9
	.word	10
	.word	11
	.word	12
	.word	13
	.word	14
	.word	15
	.word	16
	.word	17
	.word	18
	.word	19
	.word	20
	.word	21
	.word	22
	.word	23
	.word	24
	.asciz	"tail"
	.skip	3
	.size	source_record, 104

	.type	.L.str.12,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.12:
	.asciz	"tail"
	.size	.L.str.12, 5

	.type	.L__const.memory.up,@object
.L__const.memory.up:
	.asciz	"0123456789"
	.size	.L__const.memory.up, 11

	.type	six,@object
	.data
	.p2align	2
six:
	.word	6
	.size	six, 4

	.type	.L.str.13,@object
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.13:
	.asciz	"3456786789"
	.size	.L.str.13, 11

	.type	.L__const.memory.down,@object
.L__const.memory.down:
	.asciz	"0123456789"
	.size	.L__const.memory.down, 11

	.type	.L.str.14,@object
.L.str.14:
	.asciz	"0120123459"
	.size	.L.str.14, 11

	.type	.L__const.memory.none,@object
.L__const.memory.none:
	.asciz	"abc"
	.size	.L__const.memory.none, 4

	.type	nothing,@object
	.local	nothing
	.comm	nothing,4,4
	.type	.L.str.15,@object
.L.str.15:
	.asciz	"abc"
	.size	.L.str.15, 4

	.type	memory.a,@object
	.section	.rodata,#alloc
memory.a:
	.ascii	"\001\002\200\004"
	.size	memory.a, 4

	.type	memory.b,@object
memory.b:
	.ascii	"\001\002\177\t"
	.size	memory.b, 4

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
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	2
	.byte	52
	.byte	0
	.byte	3
	.byte	14
	.byte	73
	.byte	19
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
	.byte	53
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	6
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
	.byte	7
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
	.byte	8
	.byte	22
	.byte	0
	.byte	73
	.byte	19
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	0
	.byte	0
	.byte	9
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
	.byte	10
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
	.byte	11
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	25
	.byte	0
	.byte	0
	.byte	12
	.byte	52
	.byte	0
	.byte	2
	.byte	24
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	13
	.byte	11
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	0
	.byte	0
	.byte	14
	.byte	38
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	15
	.byte	15
	.byte	0
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	16
	.byte	46
	.byte	0
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	25
	.byte	73
	.byte	19
	.byte	63
	.byte	25
	.byte	0
	.byte	0
	.byte	17
	.byte	5
	.byte	0
	.byte	2
	.byte	24
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	18
	.byte	46
	.byte	1
	.byte	17
	.byte	1
	.byte	18
	.byte	6
	.byte	64
	.byte	24
	.byte	3
	.byte	14
	.byte	58
	.byte	11
	.byte	59
	.byte	11
	.byte	39
	.byte	25
	.byte	73
	.byte	19
	.byte	0
	.byte	0
	.byte	19
	.byte	23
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
	.word	.Lfunc_begin0
	.word	.Lfunc_end7-.Lfunc_begin0
	.byte	2
	.word	.Linfo_string3
	.word	55
	.byte	1
	.byte	29
	.byte	5
	.byte	3
	.word	to_double_cases
	.byte	3
	.word	67
	.byte	4
	.word	141
	.byte	10
	.byte	0
	.byte	5
	.word	72
	.byte	6
	.word	.Linfo_string10
	.byte	16
	.byte	1
	.byte	20
	.byte	7
	.word	.Linfo_string4
	.word	105
	.byte	1
	.byte	20
	.byte	0
	.byte	7
	.word	.Linfo_string7
	.word	123
	.byte	1
	.byte	20
	.byte	8
	.byte	0
	.byte	8
	.word	116
	.word	.Linfo_string6
	.byte	1
	.byte	13
	.byte	9
	.word	.Linfo_string5
	.byte	5
	.byte	8
	.byte	8
	.word	134
	.word	.Linfo_string9
	.byte	1
	.byte	12
	.byte	9
	.word	.Linfo_string8
	.byte	7
	.byte	8
	.byte	10
	.word	.Linfo_string11
	.byte	8
	.byte	7
	.byte	2
	.word	.Linfo_string12
	.word	165
	.byte	1
	.byte	117
	.byte	5
	.byte	3
	.word	failed
	.byte	9
	.word	.Linfo_string13
	.byte	5
	.byte	4
	.byte	2
	.word	.Linfo_string14
	.word	189
	.byte	1
	.byte	42
	.byte	5
	.byte	3
	.word	utod_cases
	.byte	3
	.word	201
	.byte	4
	.word	141
	.byte	6
	.byte	0
	.byte	5
	.word	206
	.byte	6
	.word	.Linfo_string15
	.byte	16
	.byte	1
	.byte	21
	.byte	7
	.word	.Linfo_string4
	.word	123
	.byte	1
	.byte	21
	.byte	0
	.byte	7
	.word	.Linfo_string7
	.word	123
	.byte	1
	.byte	21
	.byte	8
	.byte	0
	.byte	2
	.word	.Linfo_string16
	.word	256
	.byte	1
	.byte	51
	.byte	5
	.byte	3
	.word	to_float_cases
	.byte	3
	.word	268
	.byte	4
	.word	141
	.byte	9
	.byte	0
	.byte	5
	.word	273
	.byte	6
	.word	.Linfo_string18
	.byte	16
	.byte	1
	.byte	22
	.byte	7
	.word	.Linfo_string4
	.word	105
	.byte	1
	.byte	22
	.byte	0
	.byte	7
	.word	.Linfo_string7
	.word	306
	.byte	1
	.byte	22
	.byte	8
	.byte	0
	.byte	9
	.word	.Linfo_string17
	.byte	7
	.byte	4
	.byte	2
	.word	.Linfo_string19
	.word	330
	.byte	1
	.byte	63
	.byte	5
	.byte	3
	.word	utof_cases
	.byte	3
	.word	342
	.byte	4
	.word	141
	.byte	3
	.byte	0
	.byte	5
	.word	347
	.byte	6
	.word	.Linfo_string20
	.byte	16
	.byte	1
	.byte	23
	.byte	7
	.word	.Linfo_string4
	.word	123
	.byte	1
	.byte	23
	.byte	0
	.byte	7
	.word	.Linfo_string7
	.word	306
	.byte	1
	.byte	23
	.byte	8
	.byte	0
	.byte	2
	.word	.Linfo_string21
	.word	397
	.byte	1
	.byte	69
	.byte	5
	.byte	3
	.word	from_double_cases
	.byte	3
	.word	409
	.byte	4
	.word	141
	.byte	8
	.byte	0
	.byte	5
	.word	414
	.byte	6
	.word	.Linfo_string22
	.byte	16
	.byte	1
	.byte	24
	.byte	7
	.word	.Linfo_string7
	.word	123
	.byte	1
	.byte	24
	.byte	0
	.byte	7
	.word	.Linfo_string4
	.word	105
	.byte	1
	.byte	24
	.byte	8
	.byte	0
	.byte	2
	.word	.Linfo_string23
	.word	464
	.byte	1
	.byte	80
	.byte	5
	.byte	3
	.word	dtou_cases
	.byte	3
	.word	476
	.byte	4
	.word	141
	.byte	4
	.byte	0
	.byte	5
	.word	481
	.byte	6
	.word	.Linfo_string24
	.byte	16
	.byte	1
	.byte	25
	.byte	7
	.word	.Linfo_string7
	.word	123
	.byte	1
	.byte	25
	.byte	0
	.byte	7
	.word	.Linfo_string4
	.word	123
	.byte	1
	.byte	25
	.byte	8
	.byte	0
	.byte	2
	.word	.Linfo_string25
	.word	531
	.byte	1
	.byte	87
	.byte	5
	.byte	3
	.word	from_float_cases
	.byte	3
	.word	543
	.byte	4
	.word	141
	.byte	4
	.byte	0
	.byte	5
	.word	548
	.byte	6
	.word	.Linfo_string26
	.byte	16
	.byte	1
	.byte	26
	.byte	7
	.word	.Linfo_string7
	.word	306
	.byte	1
	.byte	26
	.byte	0
	.byte	7
	.word	.Linfo_string4
	.word	105
	.byte	1
	.byte	26
	.byte	8
	.byte	0
	.byte	2
	.word	.Linfo_string27
	.word	598
	.byte	1
	.byte	94
	.byte	5
	.byte	3
	.word	ftou_cases
	.byte	3
	.word	610
	.byte	4
	.word	141
	.byte	3
	.byte	0
	.byte	5
	.word	615
	.byte	6
	.word	.Linfo_string28
	.byte	16
	.byte	1
	.byte	27
	.byte	7
	.word	.Linfo_string7
	.word	306
	.byte	1
	.byte	27
	.byte	0
	.byte	7
	.word	.Linfo_string4
	.word	123
	.byte	1
	.byte	27
	.byte	8
	.byte	0
	.byte	11
	.word	.Lfunc_begin2
	.word	.Lfunc_end2-.Lfunc_begin2
	.byte	1
	.byte	110
	.word	.Linfo_string42
	.byte	1
	.byte	189

	.byte	2
	.word	.Linfo_string29
	.word	880
	.byte	1
	.byte	210
	.byte	5
	.byte	3
	.word	memory.a
	.byte	2
	.word	.Linfo_string31
	.word	880
	.byte	1
	.byte	210
	.byte	5
	.byte	3
	.word	memory.b
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\230\177"
	.word	.Linfo_string54
	.byte	1
	.byte	191
	.word	926
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\224\177"
	.word	.Linfo_string55
	.byte	1
	.byte	192
	.word	165
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\240~"
	.word	.Linfo_string56
	.byte	1
	.byte	196
	.word	926
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\234~"
	.word	.Linfo_string57
	.byte	1
	.byte	197
	.word	165
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\214~"
	.word	.Linfo_string58
	.byte	1
	.byte	202
	.word	1593
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\200~"
	.word	.Linfo_string59
	.byte	1
	.byte	204
	.word	1593
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\374}"
	.word	.Linfo_string60
	.byte	1
	.byte	206
	.word	1605
	.byte	13
	.word	.Ltmp52
	.word	.Ltmp56-.Ltmp52
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\220\177"
	.word	.Linfo_string53
	.byte	1
	.byte	193
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp56
	.word	.Ltmp60-.Ltmp56
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\214\177"
	.word	.Linfo_string53
	.byte	1
	.byte	194
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp61
	.word	.Ltmp65-.Ltmp61
	.byte	12
	.byte	3
	.byte	145
	.ascii	"\230~"
	.word	.Linfo_string53
	.byte	1
	.byte	198
	.word	165
	.byte	0
	.byte	0
	.byte	3
	.word	892
	.byte	4
	.word	141
	.byte	4
	.byte	0
	.byte	14
	.word	897
	.byte	9
	.word	.Linfo_string30
	.byte	8
	.byte	1
	.byte	2
	.word	.Linfo_string32
	.word	921
	.byte	1
	.byte	102
	.byte	5
	.byte	3
	.word	source_record
	.byte	5
	.word	926
	.byte	6
	.word	.Linfo_string35
	.byte	104
	.byte	1
	.byte	100
	.byte	7
	.word	.Linfo_string29
	.word	959
	.byte	1
	.byte	100
	.byte	0
	.byte	7
	.word	.Linfo_string33
	.word	971
	.byte	1
	.byte	100
	.byte	96
	.byte	0
	.byte	3
	.word	165
	.byte	4
	.word	141
	.byte	24
	.byte	0
	.byte	3
	.word	983
	.byte	4
	.word	141
	.byte	5
	.byte	0
	.byte	9
	.word	.Linfo_string34
	.byte	6
	.byte	1
	.byte	2
	.word	.Linfo_string36
	.word	1007
	.byte	1
	.byte	106
	.byte	5
	.byte	3
	.word	six
	.byte	5
	.word	306
	.byte	2
	.word	.Linfo_string37
	.word	1007
	.byte	1
	.byte	106
	.byte	5
	.byte	3
	.word	nothing
	.byte	9
	.word	.Linfo_string38
	.byte	4
	.byte	8
	.byte	9
	.word	.Linfo_string39
	.byte	4
	.byte	4
	.byte	15
	.word	926
	.byte	16
	.word	.Lfunc_begin0
	.word	.Lfunc_end0-.Lfunc_begin0
	.byte	1
	.byte	110
	.word	.Linfo_string40
	.byte	1
	.byte	218

	.word	165

	.byte	11
	.word	.Lfunc_begin1
	.word	.Lfunc_end1-.Lfunc_begin1
	.byte	1
	.byte	110
	.word	.Linfo_string41
	.byte	1
	.byte	139

	.byte	12
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string48
	.byte	1
	.byte	140
	.word	1527
	.byte	12
	.byte	2
	.byte	145
	.byte	112
	.word	.Linfo_string51
	.byte	1
	.byte	141
	.word	1560
	.byte	13
	.word	.Ltmp2
	.word	.Ltmp7-.Ltmp2
	.byte	12
	.byte	2
	.byte	145
	.byte	108
	.word	.Linfo_string53
	.byte	1
	.byte	142
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp8
	.word	.Ltmp13-.Ltmp8
	.byte	12
	.byte	2
	.byte	145
	.byte	104
	.word	.Linfo_string53
	.byte	1
	.byte	147
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp14
	.word	.Ltmp19-.Ltmp14
	.byte	12
	.byte	2
	.byte	145
	.byte	100
	.word	.Linfo_string53
	.byte	1
	.byte	152
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp20
	.word	.Ltmp25-.Ltmp20
	.byte	12
	.byte	2
	.byte	145
	.byte	96
	.word	.Linfo_string53
	.byte	1
	.byte	157
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp26
	.word	.Ltmp31-.Ltmp26
	.byte	12
	.byte	2
	.byte	145
	.byte	92
	.word	.Linfo_string53
	.byte	1
	.byte	162
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp32
	.word	.Ltmp37-.Ltmp32
	.byte	12
	.byte	2
	.byte	145
	.byte	88
	.word	.Linfo_string53
	.byte	1
	.byte	167
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp38
	.word	.Ltmp43-.Ltmp38
	.byte	12
	.byte	2
	.byte	145
	.byte	84
	.word	.Linfo_string53
	.byte	1
	.byte	172
	.word	165
	.byte	0
	.byte	13
	.word	.Ltmp44
	.word	.Ltmp49-.Ltmp44
	.byte	12
	.byte	2
	.byte	145
	.byte	80
	.word	.Linfo_string53
	.byte	1
	.byte	177
	.word	165
	.byte	0
	.byte	0
	.byte	11
	.word	.Lfunc_begin3
	.word	.Lfunc_end3-.Lfunc_begin3
	.byte	1
	.byte	110
	.word	.Linfo_string43
	.byte	1
	.byte	119

	.byte	17
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string61
	.byte	1
	.byte	119
	.word	1617
	.byte	17
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string62
	.byte	1
	.byte	119
	.word	165
	.byte	17
	.byte	2
	.byte	145
	.byte	116
	.word	.Linfo_string63
	.byte	1
	.byte	119
	.word	165
	.byte	0
	.byte	11
	.word	.Lfunc_begin4
	.word	.Lfunc_end4-.Lfunc_begin4
	.byte	1
	.byte	110
	.word	.Linfo_string44
	.byte	1
	.byte	129

	.byte	17
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string61
	.byte	1
	.byte	129
	.word	1617
	.byte	17
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string64
	.byte	1
	.byte	129
	.word	165
	.byte	0
	.byte	11
	.word	.Lfunc_begin5
	.word	.Lfunc_end5-.Lfunc_begin5
	.byte	1
	.byte	110
	.word	.Linfo_string45
	.byte	1
	.byte	108

	.byte	17
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string65
	.byte	1
	.byte	108
	.word	1617
	.byte	0
	.byte	11
	.word	.Lfunc_begin6
	.word	.Lfunc_end6-.Lfunc_begin6
	.byte	1
	.byte	110
	.word	.Linfo_string46
	.byte	1
	.byte	112

	.byte	17
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string66
	.byte	1
	.byte	112
	.word	165
	.byte	0
	.byte	18
	.word	.Lfunc_begin7
	.word	.Lfunc_end7-.Lfunc_begin7
	.byte	1
	.byte	110
	.word	.Linfo_string47
	.byte	1
	.byte	184

	.word	165
	.byte	17
	.byte	2
	.byte	145
	.byte	124
	.word	.Linfo_string29
	.byte	1
	.byte	184
	.word	1617
	.byte	17
	.byte	2
	.byte	145
	.byte	120
	.word	.Linfo_string31
	.byte	1
	.byte	184
	.word	1617
	.byte	0
	.byte	19
	.word	.Linfo_string50
	.byte	8
	.byte	1
	.byte	17
	.byte	7
	.word	.Linfo_string48
	.word	1029
	.byte	1
	.byte	17
	.byte	0
	.byte	7
	.word	.Linfo_string49
	.word	123
	.byte	1
	.byte	17
	.byte	0
	.byte	0
	.byte	19
	.word	.Linfo_string52
	.byte	4
	.byte	1
	.byte	18
	.byte	7
	.word	.Linfo_string51
	.word	1036
	.byte	1
	.byte	18
	.byte	0
	.byte	7
	.word	.Linfo_string49
	.word	306
	.byte	1
	.byte	18
	.byte	0
	.byte	0
	.byte	3
	.word	983
	.byte	4
	.word	141
	.byte	11
	.byte	0
	.byte	3
	.word	983
	.byte	4
	.word	141
	.byte	4
	.byte	0
	.byte	15
	.word	1622
	.byte	14
	.word	983
	.byte	0
.Ldebug_info_end0:
	.section	.debug_str,"MS",@progbits,1
.Linfo_string0:
	.asciz	"Debian clang version 14.0.6"
.Linfo_string1:
	.asciz	"rt_calls.c"
.Linfo_string2:
	.asciz	"."
.Linfo_string3:
	.asciz	"to_double_cases"
.Linfo_string4:
	.asciz	"x"
.Linfo_string5:
	.asciz	"long long"
.Linfo_string6:
	.asciz	"i64"
.Linfo_string7:
	.asciz	"bits"
.Linfo_string8:
	.asciz	"unsigned long long"
.Linfo_string9:
	.asciz	"u64"
.Linfo_string10:
	.asciz	"to_double"
.Linfo_string11:
	.asciz	"__ARRAY_SIZE_TYPE__"
.Linfo_string12:
	.asciz	"failed"
.Linfo_string13:
	.asciz	"int"
.Linfo_string14:
	.asciz	"utod_cases"
.Linfo_string15:
	.asciz	"utod"
.Linfo_string16:
	.asciz	"to_float_cases"
.Linfo_string17:
	.asciz	"unsigned int"
.Linfo_string18:
	.asciz	"to_float"
.Linfo_string19:
	.asciz	"utof_cases"
.Linfo_string20:
	.asciz	"utof"
.Linfo_string21:
	.asciz	"from_double_cases"
.Linfo_string22:
	.asciz	"from_double"
.Linfo_string23:
	.asciz	"dtou_cases"
.Linfo_string24:
	.asciz	"dtou"
.Linfo_string25:
	.asciz	"from_float_cases"
.Linfo_string26:
	.asciz	"from_float"
.Linfo_string27:
	.asciz	"ftou_cases"
.Linfo_string28:
	.asciz	"ftou"
.Linfo_string29:
	.asciz	"a"
.Linfo_string30:
	.asciz	"unsigned char"
.Linfo_string31:
	.asciz	"b"
.Linfo_string32:
	.asciz	"source_record"
.Linfo_string33:
	.asciz	"tail"
.Linfo_string34:
	.asciz	"char"
.Linfo_string35:
	.asciz	"record"
.Linfo_string36:
	.asciz	"six"
.Linfo_string37:
	.asciz	"nothing"
.Linfo_string38:
	.asciz	"double"
.Linfo_string39:
	.asciz	"float"
.Linfo_string40:
	.asciz	"main"
.Linfo_string41:
	.asciz	"conversions"
.Linfo_string42:
	.asciz	"memory"
.Linfo_string43:
	.asciz	"check"
.Linfo_string44:
	.asciz	"report"
.Linfo_string45:
	.asciz	"print_text"
.Linfo_string46:
	.asciz	"print_count"
.Linfo_string47:
	.asciz	"same_text"
.Linfo_string48:
	.asciz	"d"
.Linfo_string49:
	.asciz	"u"
.Linfo_string50:
	.asciz	"dbits"
.Linfo_string51:
	.asciz	"f"
.Linfo_string52:
	.asciz	"fbits"
.Linfo_string53:
	.asciz	"i"
.Linfo_string54:
	.asciz	"zeroed"
.Linfo_string55:
	.asciz	"zero"
.Linfo_string56:
	.asciz	"copy"
.Linfo_string57:
	.asciz	"same"
.Linfo_string58:
	.asciz	"up"
.Linfo_string59:
	.asciz	"down"
.Linfo_string60:
	.asciz	"none"
.Linfo_string61:
	.asciz	"group"
.Linfo_string62:
	.asciz	"index"
.Linfo_string63:
	.asciz	"ok"
.Linfo_string64:
	.asciz	"cases"
.Linfo_string65:
	.asciz	"s"
.Linfo_string66:
	.asciz	"n"
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack"
	.section	.debug_line
.Lline_table_start0:
