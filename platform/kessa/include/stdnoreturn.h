/* The noreturn function specifier (ISO C 7.23). */
#ifndef __stdnoreturn_h
#define __stdnoreturn_h
#ifndef __cplusplus
#define noreturn _Noreturn
#endif
#endif
