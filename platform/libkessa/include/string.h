/* The declarations the debugger's generated programs include. */
#ifndef KESSA_STRING_H
#define KESSA_STRING_H
typedef __SIZE_TYPE__ size_t;
void *memcpy(void *dest, const void *src, size_t n);
#endif
