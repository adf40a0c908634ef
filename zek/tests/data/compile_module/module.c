/* Compiled snippets as the compile commands' generated text reads them
   once the plug-in has declared the names they use: the wrapper of each
   scope, a register the snippet reads (the frame pointer) and a global it
   reaches through the program's symbols.  MISSING names a function the
   program lacks.  */
typedef unsigned int __attribute__ ((__mode__(__pointer__))) __zek_uintptr;
typedef int __attribute__ ((__mode__(__SI__))) __zek_int_SI;

extern int counter;
extern int arr[3];
extern int absent (void);

#if defined PRINT_SCALAR || defined PRINT_ARRAY
struct __zek_regs {
  char _dummy;
};
void _zek_expr (struct __zek_regs *__regs, void * __zek_out_param) {
{
#ifdef PRINT_SCALAR
__auto_type __zek_expr_val = counter + 1;
typeof (counter + 1) *__zek_expr_ptr_type;
__builtin_memcpy (__zek_out_param, &__zek_expr_val,
sizeof (*__zek_expr_ptr_type));
#else
__auto_type __zek_expr_val = arr;
typeof (arr) *__zek_expr_ptr_type;
__builtin_memcpy (__zek_out_param, __zek_expr_val,
sizeof (*__zek_expr_ptr_type));
#endif
}
}
#else
struct __zek_regs {
  __zek_uintptr __fp;
  unsigned int __g1 __attribute__ ((__mode__(__SI__)));
};
void _zek_expr (struct __zek_regs *__regs) {
{
#ifdef MISSING
counter = absent ();
#else
counter = 5 + (int) __regs->__g1 + *(__zek_int_SI *) (__regs->__fp - 4);
#endif
}
}
#endif
