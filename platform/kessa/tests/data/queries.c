/* What the compilation answers of attributes, builtins, headers and
   features, preprocessing answers too (newlib's headers ask). */
#if __has_attribute(__alloc_size__) && __has_attribute(malloc)
void *alloc(unsigned) __attribute__((__alloc_size__(1)));
int has_alloc_size;
#endif
#if __has_attribute(kessa_no_such_attribute) || __has_builtin(__builtin_no_such)
int has_unknown;
#endif
#if defined __has_builtin && __has_builtin(__builtin_expect)
int has_expect;
#endif
#if __has_include(<stddef.h>) && !__has_include("no-such-header.h")
int has_include;
#endif
#if __has_feature(c_static_assert) && __is_identifier(widget) && !__is_identifier(int)
int has_feature;
#endif
#ifdef __cplusplus
#if __has_cpp_attribute(gnu::aligned) && __has_cpp_attribute(fallthrough) >= 201603L
int has_cpp_attribute;
#endif
#if __has_feature(cxx_rtti)
int has_rtti;
#endif
#endif
