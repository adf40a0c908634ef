/* Doubles and floats: arithmetic, conversions, comparisons, constants in
   .rodata, and doubles passed and returned in integer registers. */
double scale = 2.5;
static float bias = 0.125f;

double lerp(double a, double b, float t) { return a + (b - a) * t; }

float average(const float *v, int n) {
  float s = 0.0f;
  for (int i = 0; i < n; i++)
    s += v[i];
  return n > 0 ? s / n : bias;
}

int to_int(double d) { return (int)(d * scale); }

unsigned to_unsigned(float f) { return (unsigned)f; }

double from_long_long(long long v) { return (double)v; }

int less(double a, double b) { return a < b || a != a; }

double pick(int i) {
  static const double table[4] = {1.0, -0.5, 3.141592653589793, 1e300};
  return table[i & 3];
}
