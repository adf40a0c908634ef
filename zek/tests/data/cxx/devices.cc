// Debuggee for C++ names: classes, a template, the namespaces hw, hal and
// app, a scoped enumeration and virtual classes reached through an array
// of base pointers.  Every object is built at compile time (the runtime
// runs no constructors), so a stopped or unstarted program holds them.
extern "C" int puts(const char *s);

enum class TopMode { Off, On, Auto };

namespace hw {
struct Reg {
  unsigned value;
  static int count;
  constexpr Reg(unsigned v) : value(v) {}
  unsigned get() const { return value + count; }
};
int Reg::count = 2;
Reg reg(0x55);
}  // namespace hw

namespace hal {
struct Device {
  int id;
  static int instances;
  constexpr Device(int i) : id(i) {}
  virtual int kind() const { return 0; }
  virtual int power() const { return id * 10; }
};
int Device::instances = 3;

struct Motor : Device {
  int rpm;
  constexpr Motor(int i, int r) : Device(i), rpm(r) {}
  int kind() const override { return 1; }
};

struct Stepper : Motor {
  int steps;
  constexpr Stepper(int i, int r, int s) : Motor(i, r), steps(s) {}
  int kind() const override { return 2 + steps - steps; }
};

int clock_hz = 48000;
int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

Device plain(0);
Motor fan(1, 1200);
Stepper arm(2, 300, 200);
Device *devs[3] = {&plain, &arm, &fan};
}  // namespace hal

namespace app {
template <typename T, int N>
struct Ring {
  T items[N];
  int head;
  T front() const { return items[head]; }
};

Ring<int, 2> g_ring = {{5, 6}, 1};
int g_count = 4;
double g_ratio = 0.5;
TopMode g_mode = TopMode::Auto;
}  // namespace app

TopMode top_mode = TopMode::On;
double g_real = 2.5;
// The program's own images of -0.0 and of C's quiet NaN.
double g_negzero = -0.0, g_qnan = __builtin_nan("");
int g_sum;

extern "C" int main() {
  int sum = 0;
  for (hal::Device *d : hal::devs)
    sum += d->kind() + d->power();
  sum += hw::reg.get() + hal::clamp(app::g_count, 0, 3) + app::g_ring.front();
  sum += top_mode == TopMode::On ? 1 : 0;
  g_real = -g_real * 0.0;
  g_sum = sum;
  puts(sum == 130 ? "devices ok" : "devices wrong");
  return 0;
}
