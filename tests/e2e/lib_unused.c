/* Archive member nothing refers to; it must stay out of the link, or its
   reference to a symbol defined nowhere makes the link fail. */
extern int never_defined;
int lib_unused(void) { return never_defined; }
