/* Read as an input file: its EXTERN arrives once the output is open. */
EXTERN(helper)
