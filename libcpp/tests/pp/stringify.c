/* Stringifies an argument with extra spaces and an escape inside a string. */
#define S(a) #a
S( x  "a\n" )
