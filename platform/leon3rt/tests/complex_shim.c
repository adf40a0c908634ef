/* The run time's complex routines built for the host under names of their
   own (the host's compiler support library has the real names), and the
   host's own complex division, for complex_test.cc: C++ has no _Complex. */
#define __muldc3 leon3rt_muldc3
#define __mulsc3 leon3rt_mulsc3
#define __divdc3 leon3rt_divdc3
#define __divsc3 leon3rt_divsc3
/* The routines are defined without declarations, as the target's callers
   know them by name only. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-declarations"
#include "platform/leon3rt/complex.c"
#pragma GCC diagnostic pop

void divide(const double in[4], double out[2]);
void divide_float(const float in[4], float out[2]);
void host_divide(const double in[4], double out[2]);

void divide(const double in[4], double out[2]) {
  double _Complex q = leon3rt_divdc3(in[0], in[1], in[2], in[3]);
  out[0] = __real__ q;
  out[1] = __imag__ q;
}

void divide_float(const float in[4], float out[2]) {
  float _Complex q = leon3rt_divsc3(in[0], in[1], in[2], in[3]);
  out[0] = __real__ q;
  out[1] = __imag__ q;
}

void host_divide(const double in[4], double out[2]) {
  double _Complex q = __builtin_complex(in[0], in[1]) / __builtin_complex(in[2], in[3]);
  out[0] = __real__ q;
  out[1] = __imag__ q;
}
