	/* One no-op instruction: including it adds code but defines no symbol. */
	nop
