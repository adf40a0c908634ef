/* A main script that names its entry and no sections. */
ENTRY(helper)
