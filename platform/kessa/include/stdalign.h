/* Alignment (ISO C 7.15); in C++ alignas and alignof are keywords. */
#ifndef __stdalign_h
#define __stdalign_h
#ifndef __cplusplus
#define alignas _Alignas
#define alignof _Alignof
#endif
#define __alignas_is_defined 1
#define __alignof_is_defined 1
#endif
