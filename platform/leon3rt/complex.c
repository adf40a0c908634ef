/* Complex multiplication, which compilers call by name for the product of
   two complex values: the four real products, and where both parts of the
   result come out NaN, the infinities an infinite operand (or an overflowing
   product) implies are brought back, so that infinity times a nonzero value
   stays infinite.  Built for every multilib directory with its own options:
   the real arithmetic is the FPU's or the soft-float routines'. */

/* Each operand's parts as in the recovery: an infinite operand's parts
   become signed 1 or 0, a NaN part of the other operand a signed 0. */
#define RECOVER(T, COPYSIGN, ISINF, ISNAN, a, b, c, d, ac, bd, ad, bc, x, y) \
  do {                                                                              \
    if (!(ISNAN(x) && ISNAN(y))) break;                                             \
    int again = 0;                                                                  \
    if (ISINF(a) || ISINF(b)) {                                                     \
      a = COPYSIGN(ISINF(a) ? (T)1 : (T)0, a);                                      \
      b = COPYSIGN(ISINF(b) ? (T)1 : (T)0, b);                                      \
      if (ISNAN(c)) c = COPYSIGN((T)0, c);                                          \
      if (ISNAN(d)) d = COPYSIGN((T)0, d);                                          \
      again = 1;                                                                    \
    }                                                                               \
    if (ISINF(c) || ISINF(d)) {                                                     \
      c = COPYSIGN(ISINF(c) ? (T)1 : (T)0, c);                                      \
      d = COPYSIGN(ISINF(d) ? (T)1 : (T)0, d);                                      \
      if (ISNAN(a)) a = COPYSIGN((T)0, a);                                          \
      if (ISNAN(b)) b = COPYSIGN((T)0, b);                                          \
      again = 1;                                                                    \
    }                                                                               \
    if (!again && (ISINF(ac) || ISINF(bd) || ISINF(ad) || ISINF(bc))) {             \
      if (ISNAN(a)) a = COPYSIGN((T)0, a);                                          \
      if (ISNAN(b)) b = COPYSIGN((T)0, b);                                          \
      if (ISNAN(c)) c = COPYSIGN((T)0, c);                                          \
      if (ISNAN(d)) d = COPYSIGN((T)0, d);                                          \
      again = 1;                                                                    \
    }                                                                               \
    if (again) {                                                                    \
      x = (T)__builtin_inf() * (a * c - b * d);                                      \
      y = (T)__builtin_inf() * (a * d + b * c);                                      \
    }                                                                               \
  } while (0)

double _Complex __muldc3(double a, double b, double c, double d) {
  double ac = a * c, bd = b * d, ad = a * d, bc = b * c;
  double x = ac - bd, y = ad + bc;
  RECOVER(double, __builtin_copysign, __builtin_isinf, __builtin_isnan, a, b, c, d, ac, bd,
          ad, bc, x, y);
  return __builtin_complex(x, y);
}

float _Complex __mulsc3(float a, float b, float c, float d) {
  float ac = a * c, bd = b * d, ad = a * d, bc = b * c;
  float x = ac - bd, y = ad + bc;
  RECOVER(float, __builtin_copysignf, __builtin_isinf, __builtin_isnan, a, b, c, d, ac, bd,
          ad, bc, x, y);
  return __builtin_complex(x, y);
}
