/* preprocessed assembly */
#define V 1
	.text
	mov V, %o0
