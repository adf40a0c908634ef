/* Built at -O2: main walks the sensor list through an inlined function
   that calls report, so report's callers are an inline frame and main. */
struct calib {
  float gain;
  float offset;
};
struct sensor {
  int id;
  struct calib cal;
  struct sensor *next;
};
extern struct sensor *list;
extern volatile int sink;

__attribute__((noinline)) void report(int v) { sink = v; }

static inline int weigh(const struct sensor *s) {
  int v = s->id * 3;
  report(v);
  return v + 1;
}

int main(void) {
  int total = 0;
  for (const struct sensor *s = list; s; s = s->next)
    total += weigh(s);
  return total;
}
