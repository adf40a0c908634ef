/* An Objective-C++ fixture: a method of an Objective-C class that takes a
   C++ reference to a class with a virtual function and calls a function
   of a C++ namespace; the board's run time is mm_runtime.c's. */
namespace acct {
struct Rule {
  int base;
  virtual int limit(int v) const { return v + base; }
};
struct HalfRule : Rule {
  int limit(int v) const override { return v / 2; }
};
int notify(int v) { return v + 0; }
Rule grule;
}  // namespace acct

acct::HalfRule ghalf;

__attribute__((objc_root_class))
@interface Meter {
  Class isa;
  int total;
}
- (int)peek;
- (int)record:(const acct::Rule &)r;
@end

@implementation Meter
- (int)peek {
  return total;
}
- (int)record:(const acct::Rule &)r {
  total = r.limit(30);
  return acct::notify(total);
}
@end

extern "C" char _OBJC_CLASS_Meter[];
struct meter_object {
  void *isa;
  int total;
} gmeter = {_OBJC_CLASS_Meter, 0};

int main(void) {
  Meter *m = (Meter *)&gmeter;
  return [m record:ghalf];
}
