/* Boolean type and values (ISO C 7.18). */
#ifndef __stdbool_h
#define __stdbool_h
#ifndef __cplusplus
#define bool _Bool
#define true 1
#define false 0
#endif
#define __bool_true_false_are_defined 1
#endif
