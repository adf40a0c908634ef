/* Archive member: a name. */
const char *lib_name(void) { return "from the archive"; }
