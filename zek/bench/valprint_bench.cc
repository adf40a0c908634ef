// Speed of value printing: a 100,000-element array printed with no element
// limit, as "print" shows it, into a stream that counts bytes.  Three
// shapes: distinct ints (every element compared with the next and
// printed), one long run of equal ints (one comparison pass, one element
// printed) and structs of two ints.  Prints milliseconds per print and
// elements per second.  Arguments: rounds (5), elements (100000).
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/support/cli_out.h"
#include "zek/types/builtin_types.h"
#include "zek/lang/language.h"
#include "zek/types/types.h"
#include "zek/support/pager.h"
#include "zek/support/ui_file.h"
#include "zek/top/top.h"
#include "zek/support/ui.h"
#include "zek/value/valprint.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"

namespace {

class counting_file : public ui_file {
 public:
  void write_bytes(const char *, long length) override { bytes += static_cast<size_t>(length); }
  size_t bytes = 0;
};

int elements = 100000;

void run(const char *name, value *v, int rounds) {
  counting_file out;
  value_print_options opts = user_print_options;
  opts.max_elements = UINT_MAX;
  auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < rounds; ++r) print_value_top_level(v, &out, &opts);
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  double per = took.count() / rounds;
  std::printf("%-28s %8.2f ms/print  %7.2f M elements/s  %zu bytes/print\n", name, per * 1e3,
              elements / per / 1e6, out.bytes / static_cast<size_t>(rounds));
}

}  // namespace

int main(int argc, char **argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
  if (argc > 2) elements = std::atoi(argv[2]);
  ui console(stdin, stdout, stderr);
  counting_file sink;
  console.m_zek_stdout = &sink;
  set_current_ui(&console);
  cli_ui_out builder(&sink);
  current_uiout = &builder;
  init_screen_size();
  set_screen_dimensions(UNLIMITED_SIZE, UNLIMITED_SIZE);
  // The language table installs its answers when its object is linked:
  // naming one of its functions links it.
  (void)language_name_of(language_c);
  select_language(language_c);
  max_value_size() = -1;

  auto arch = zekarch_create_sparc32();
  const builtin_types *bt = arch_builtin_types(arch.get());
  type *ints = array_type_for_range(bt->bt_int, 0, elements - 1);
  std::vector<zek_byte> image(TYPE_LENGTH(ints));
  for (int i = 0; i < elements; ++i) signed_integer_to_bytes(&image[4 * i], 4, 0, i);
  run("distinct ints", value_from_bytes(ints, image.data()), rounds);
  std::vector<zek_byte> zeros(TYPE_LENGTH(ints), 0);
  run("equal ints (one run)", value_from_bytes(ints, zeros.data()), rounds);

  type *pair = alloc_type_arch(arch.get());
  type_set_code(pair, TYPE_CODE_STRUCT);
  TYPE_NAME(pair) = "pair";
  TYPE_LENGTH(pair) = 8;
  TYPE_NFIELDS(pair) = 2;
  TYPE_FIELDS(pair) = static_cast<type_field *>(type_obstack_zalloc(pair, 2 * sizeof(type_field)));
  TYPE_FIELD(pair, 0).name = "a";
  TYPE_FIELD(pair, 0).field_type = bt->bt_int;
  TYPE_FIELD(pair, 1).name = "b";
  TYPE_FIELD(pair, 1).field_type = bt->bt_int;
  TYPE_FIELD(pair, 1).loc.bitpos = 32;
  type *pairs = array_type_for_range(pair, 0, elements - 1);
  std::vector<zek_byte> pimage(TYPE_LENGTH(pairs));
  for (int i = 0; i < 2 * elements; ++i) signed_integer_to_bytes(&pimage[4 * i], 4, 0, i);
  run("distinct structs", value_from_bytes(pairs, pimage.data()), rounds);

  value_chain_release_all();
  current_uiout = nullptr;
  set_current_ui(nullptr);
  return 0;
}
