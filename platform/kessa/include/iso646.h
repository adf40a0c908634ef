/* Alternative spellings (ISO C 7.9); in C++ they are keywords. */
#ifndef __iso646_h
#define __iso646_h
#ifndef __cplusplus
#define and &&
#define and_eq &=
#define bitand &
#define bitor |
#define compl ~
#define not !
#define not_eq !=
#define or ||
#define or_eq |=
#define xor ^
#define xor_eq ^=
#endif
#endif
