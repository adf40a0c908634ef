/* Complex multiplication and division, which compilers call by name for the
   product and the quotient of two complex values.  Where both parts of the
   result come out NaN, the infinities and zeros an infinite or zero operand
   implies are brought back, so that infinity times a nonzero value stays
   infinite and a finite value over an infinite one is zero.  Built for every
   multilib directory with its own options: the real arithmetic is the FPU's
   or the soft-float routines'. */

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

/* Powers of two by their bits: logb and scalbn live in libm, which a program
   dividing complex values need not link. */
typedef unsigned long long bits64;

union binary64 {
  double d;
  bits64 u;
};

/* The binary exponent of a finite nonzero x, subnormals included. */
static int exponent_of(double x) {
  union binary64 v = {x};
  int e = (int)(v.u >> 52 & 0x7ff);
  if (e == 0) {
    v.d = x * 0x1p54;
    e = (int)(v.u >> 52 & 0x7ff) - 54;
  }
  return e - 1023;
}

/* x times 2 to the k, rounded once.  Below the normal range the steps stop
   53 bits short of it, so that a step which rounds can only feed a result
   that rounds to zero anyway. */
static double scale(double x, int k) {
  while (k > 1023) {
    x *= 0x1p1023;
    k -= 1023;
  }
  while (k < -1022) {
    x *= 0x1p-969;
    k += 969;
  }
  union binary64 p;
  p.u = (bits64)(k + 1023) << 52;
  return x * p.d;
}

/* (a + bi) / (c + di): the divisor scaled by a power of two to a magnitude
   between 1 and 2, so that its squares neither overflow nor underflow, and
   the quotient scaled back. */
double _Complex __divdc3(double a, double b, double c, double d) {
  double abs_c = __builtin_fabs(c), abs_d = __builtin_fabs(d);
  /* The larger magnitude, a NaN part giving way to the other. */
  double larger = abs_c < abs_d || abs_c != abs_c ? abs_d : abs_c;
  int e = 0;
  if (larger != 0 && !__builtin_isinf(larger) && !__builtin_isnan(larger)) {
    e = exponent_of(larger);
    c = scale(c, -e);
    d = scale(d, -e);
  }
  double denominator = c * c + d * d;
  double x = scale((a * c + b * d) / denominator, -e);
  double y = scale((b * c - a * d) / denominator, -e);
  if (__builtin_isnan(x) && __builtin_isnan(y)) {
    int finite_c = !__builtin_isinf(c) && !__builtin_isnan(c);
    int finite_d = !__builtin_isinf(d) && !__builtin_isnan(d);
    if (denominator == 0 && (!__builtin_isnan(a) || !__builtin_isnan(b))) {
      /* A nonzero or infinite value over zero: infinite. */
      double inf = __builtin_copysign(__builtin_inf(), c);
      x = inf * a;
      y = inf * b;
    } else if ((__builtin_isinf(a) || __builtin_isinf(b)) && finite_c && finite_d) {
      /* Infinite over finite: infinite, in the direction of the quotient. */
      a = __builtin_copysign(__builtin_isinf(a) ? 1.0 : 0.0, a);
      b = __builtin_copysign(__builtin_isinf(b) ? 1.0 : 0.0, b);
      x = __builtin_inf() * (a * c + b * d);
      y = __builtin_inf() * (b * c - a * d);
    } else if (__builtin_isinf(larger) && !__builtin_isinf(a) && !__builtin_isnan(a) &&
               !__builtin_isinf(b) && !__builtin_isnan(b)) {
      /* Finite over infinite: zero, with the signs of the quotient. */
      c = __builtin_copysign(__builtin_isinf(c) ? 1.0 : 0.0, c);
      d = __builtin_copysign(__builtin_isinf(d) ? 1.0 : 0.0, d);
      x = 0.0 * (a * c + b * d);
      y = 0.0 * (b * c - a * d);
    }
  }
  return __builtin_complex(x, y);
}

/* In double: the products of floats neither overflow nor underflow there,
   and the quotient rounds to float once more, well inside float's error. */
float _Complex __divsc3(float a, float b, float c, float d) {
  double _Complex q = __divdc3(a, b, c, d);
  return __builtin_complex((float)__real__ q, (float)__imag__ q);
}
