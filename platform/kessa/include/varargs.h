/* The traditional variable-argument interface is not provided: the
   compiler implements only <stdarg.h>. */
#error "<varargs.h> is not supported: use <stdarg.h> (va_start takes the last named parameter)"
