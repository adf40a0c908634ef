/* Which dialect the preprocessing and the compilation each see. */
#ifdef __cplusplus
#if __cplusplus == 199711L
int cxx98;
#elif __cplusplus == 201103L
int cxx11;
#elif __cplusplus == 201402L
int cxx14;
#else
int cxx_other;
#endif
#elif !defined __STDC_VERSION__
int c90;
#elif __STDC_VERSION__ == 199901L
int c99;
#elif __STDC_VERSION__ == 201112L
int c11;
#else
int c_other;
#endif
