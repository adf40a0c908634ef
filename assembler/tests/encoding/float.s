! Floating point operations.
	.text
	fadds	%f0, %f1, %f2
	faddd	%f0, %f2, %f4
	faddq	%f0, %f4, %f8
	fsubs	%f0, %f1, %f2
	fsubd	%f0, %f2, %f4
	fmuls	%f0, %f1, %f2
	fmuld	%f0, %f2, %f4
	fsmuld	%f0, %f1, %f2
	fdivs	%f0, %f1, %f2
	fdivd	%f0, %f2, %f4
	fsqrts	%f1, %f2
	fsqrtd	%f2, %f4
	fmovs	%f1, %f2
	fnegs	%f1, %f2
	fabss	%f1, %f2
	fitos	%f1, %f2
	fitod	%f1, %f2
	fstoi	%f1, %f2
	fdtoi	%f2, %f3
	fstod	%f1, %f2
	fdtos	%f2, %f3
	fcmps	%f0, %f1
	fcmpd	%f0, %f2
	fcmpes	%f0, %f1
	fcmped	%f0, %f2
