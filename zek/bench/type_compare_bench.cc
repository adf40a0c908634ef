// Speed of type comparison as overload resolution and value history use
// it: ranking an argument against a parameter (a same-length integer pair
// and a derived-to-base pointer two levels up), and deep equality of two
// separately built recursive list-node structs.  Prints thousands or
// millions of calls per second.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "zek/arch/arch.h"
#include "zek/bench/bench_timing.h"
#include "zek/types/builtin_types.h"
#include "zek/value/type_compare.h"
#include "zek/symtab/objfiles.h"
#include "zek/types/type_hooks.h"
#include "zek/types/types.h"

namespace {

type *new_struct(objfile *of, const char *name, int nfields) {
  type *t = alloc_type(of);
  type_set_code(t, TYPE_CODE_STRUCT);
  TYPE_NAME(t) = name;
  TYPE_NFIELDS(t) = static_cast<short>(nfields);
  TYPE_FIELDS(t) = static_cast<type_field *>(type_obstack_zalloc(t, sizeof(type_field) * nfields));
  return t;
}

type *derived_from(objfile *of, const char *name, type *base) {
  type *t = new_struct(of, name, 1);
  TYPE_FIELD(t, 0).field_type = base;
  attach_cplus_specific_data(t);
  TYPE_CPLUS_SPECIFIC(t)->n_baseclasses = 1;
  return t;
}

// A list node of eight int members and a pointer to itself.
type *list_node(objfile *of, type *int_type) {
  type *t = new_struct(of, "node", 9);
  for (int i = 0; i < 8; ++i) {
    TYPE_FIELD(t, i).field_type = int_type;
    TYPE_FIELD(t, i).loc.bitpos = 32 * i;
  }
  TYPE_FIELD(t, 8).field_type = pointer_type_of(t);
  TYPE_FIELD(t, 8).loc.bitpos = 256;
  TYPE_LENGTH(t) = 36;
  return t;
}

}  // namespace

int main(int argc, char **argv) {
  long n = argc > 1 ? std::atol(argv[1]) : 1000000;
  auto arch = zekarch_create_sparc32();
  objfile of1(arch.get(), "one"), of2(arch.get(), "two");
  const builtin_types *bt = arch_builtin_types(arch.get());
  type *a = new_struct(&of1, "A", 0);
  type *c = derived_from(&of1, "C", derived_from(&of1, "B", a));
  type *pa = pointer_type_of(a), *pc = pointer_type_of(c);
  type *n1 = list_node(&of1, bt->bt_int), *n2 = list_node(&of2, bt->bt_int);

  volatile int sink = 0;
  double ints =
      mcalls_per_second(n, [&] { sink = rank_one_type(bt->bt_long, bt->bt_int, nullptr).rank; });
  double bases = mcalls_per_second(n, [&] { sink = rank_one_type(pa, pc, nullptr).subrank; });
  double deep = mcalls_per_second(n / 10, [&] { sink = types_deeply_equal(n1, n2); });
  std::printf("rank_one_type int for long:   %.2f M/s\n", ints);
  std::printf("rank_one_type C* for A*:      %.2f M/s\n", bases);
  std::printf("types_deeply_equal list node: %.3f M/s\n", deep);
  return sink == 0;
}
