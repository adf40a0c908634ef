/* Traditional input: parameters inside strings, a call continued on the next line, indented
   directives, a macro-named include. */
#define str(x) "x"
#define f(x) x
#define g f
#define NAME value
str(abc) str(say "hi") str("q\n")
f(f(1)) g
(2)
NAME 0x1NAME 'NAME' "NAME"
#if f(1) /* c */ - 1
bad
#else
good
#endif
 #define indented
# /* null */
#
#define sp(a, b)   a  +  b   
sp(1,2) sp( x , y );
#if 0
g(skipped)
#endif
#define H "trad-inc.h"
#include H
