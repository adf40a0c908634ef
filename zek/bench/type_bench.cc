// Speed of the type layer's hot paths: check_typedef on a type that is
// already complete (a flag test and a ring walk), through a typedef chain,
// and a cached pointer derivation.  Prints millions of calls per second.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "zek/arch/arch.h"
#include "zek/bench/bench_timing.h"
#include "zek/types/builtin_types.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 10000000;
  auto arch = zekarch_create_sparc32();
  objfile of(arch.get(), "bench");
  const builtin_types *bt = arch_builtin_types(arch.get());
  type *cint = make_cv_type(1, 0, bt->bt_int);
  // typedef t3 -> t2 -> t1 -> const int
  type *chain = cint;
  for (int i = 0; i < 3; ++i) {
    type *td = alloc_type(&of);
    type_set_code(td, TYPE_CODE_TYPEDEF);
    TYPE_NAME(td) = "t";
    TYPE_TARGET_TYPE(td) = chain;
    chain = td;
  }
  type *volatile sink = nullptr;
  double fast = mcalls_per_second(n, [&] { sink = check_typedef(cint); });
  double through = mcalls_per_second(n, [&] { sink = check_typedef(chain); });
  double ptr = mcalls_per_second(n, [&] { sink = pointer_type_of(cint); });
  std::printf("check_typedef complete type: %.1f M/s\n", fast);
  std::printf("check_typedef 3 typedefs:    %.1f M/s\n", through);
  std::printf("pointer_type_of cached:      %.1f M/s\n", ptr);
  return sink == nullptr;
}
