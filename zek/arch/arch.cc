// The architecture record: creation with the member defaults, completion
// and verification, the diagnostic dump, per-architecture data slots and
// the architecture debug setting.
#include "zek/arch/arch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "libmoru/alloc.h"
#include "vof/arch.h"
#include "zek/arch/arch_defaults.h"
#include "zek/arch/arch_info.h"
#include "zek/support/scope_exit.h"
#include "zek/cli/cli_cmds.h"
#include "zek/support/dump_file.h"
#include "zek/cli/cli_setshow.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

static const char zek_source_file[] = "zek/zekarch";

registry_data_registry &zekarch_data_registry() {
  static registry_data_registry keys;
  return keys;
}

unsigned int zekarch_debug = 0;

namespace {

// How a key's slot fills itself on first use.
struct data_key_init {
  void *(*pre_init)(obstack *) = nullptr;
  std::function<void *(zekarch *)> post_init;
  bool init_p = true;
};

// A deque: an initialiser may register further keys while its own entry
// is in use, and growing a deque at its end moves no element.
std::deque<data_key_init> &key_inits() {
  static std::deque<data_key_init> inits;
  return inits;
}

data_key_init *key_init_of(registry_data *key) {
  std::deque<data_key_init> &inits = key_inits();
  return key->index < inits.size() ? &inits[key->index] : nullptr;
}

void call_free(void (*func)(void *, void *), void *container, void *value) {
  func(container, value);
}

void grow_data_slots(zekarch *arch, registry_data *key) {
  if (key->index < arch->data.num_data) return;
  unsigned n = zekarch_data_registry().num_registrations;
  auto *slots = static_cast<void **>(checked_calloc(n, sizeof(void *)));
  for (unsigned i = 0; i < arch->data.num_data; ++i) slots[i] = arch->data.data[i];
  std::free(arch->data.data);
  arch->data.data = slots;
  arch->data.num_data = n;
}

}  // namespace

zekarch::zekarch() {
  obstack_init(&storage);
  registry_alloc_data(&zekarch_data_registry(), &data);
#define ZV(T, N, I)
#define ZVC(T, N, I, B)
#define ZPV(T, N)
#define ZH(R, N, HP, GP, CA, I) N = I;
#define ZPH(R, N, HP, GP, CA)
#include "zek/arch/zekarch_members.def"
#undef ZV
#undef ZVC
#undef ZPV
#undef ZH
#undef ZPH
}

zekarch::~zekarch() {
  registry_container_free_data(&zekarch_data_registry(), call_free, this, &data);
  obstack_free(&storage, nullptr);
}

void zekarch_assertion_failed(const char *function, int line, const char *text) {
  raise_internal_error(zek_source_file, line, ZEK_ASSERTION_FORMAT, function, text);
}

void zekarch_trace_getter(const char *name) {
  if (current_ui != nullptr) printf_unpaged(zek_stdlog, "%s called\n", name);
}

zekarch *zekarch_create(const zekarch_info *info, void *tdep) {
  auto *arch = new zekarch();
  arch->tdep = tdep;
  arch->arch_info = info->vof_arch_info;
  arch->byte_order = info->byte_order;
  arch->byte_order_for_code = info->byte_order_for_code;
  arch->osabi = info->osabi;
  arch->target_desc_of = info->target_desc;
  if (info->vof_arch_info != nullptr) arch->name = info->vof_arch_info->printable_name;
  return arch;
}

void zekarch_free(zekarch *arch) {
  zek_assert_as(arch != nullptr, "arch != NULL");
  zek_assert_as(!arch->initialized_p, "!arch->initialized_p");
  delete arch;
}

void verify_zekarch(zekarch *arch) {
  std::string problems;
  if (arch->byte_order == ZEKARCH_UNKNOWN) problems += "\n\tbyte-order";
  if (arch->arch_info == nullptr) problems += "\n\tvof_arch_info";
  if (arch->half_format == nullptr) arch->half_format = floatformats_ieee_half;
  if (arch->float_format == nullptr) arch->float_format = floatformats_ieee_single;
  if (arch->double_format == nullptr) arch->double_format = floatformats_ieee_double;
  if (arch->long_double_format == nullptr) arch->long_double_format = floatformats_ieee_double;
  if (arch->wchar_signed == -1) arch->wchar_signed = 1;
  if (arch->addr_bit == 0) arch->addr_bit = zekarch_ptr_bit(arch);
  if (arch->dwarf2_addr_size == 0) arch->dwarf2_addr_size = zekarch_ptr_bit(arch) / 8;
  if (arch->char_signed == -1) arch->char_signed = 1;
  if (arch->num_regs == -1) problems += "\n\tnum_regs";
  if (arch->register_name == nullptr) problems += "\n\tregister_name";
  if (arch->skip_prologue == nullptr) problems += "\n\tskip_prologue";
  if (arch->inner_than == nullptr) problems += "\n\tinner_than";
  if (arch->breakpoint_kind_from_pc == nullptr) problems += "\n\tbreakpoint_kind_from_pc";
  if ((arch->displaced_step_copy_insn == nullptr) != (arch->displaced_step_location == nullptr))
    problems += "\n\tdisplaced_step_location";
  if (!problems.empty())
    raise_internal_error(zek_source_file, __LINE__,
                         "verify_zekarch: the following are invalid ...%s", problems.c_str());
}

const char *zekarch_printable_name(zekarch *a) {
  return a->arch_info != nullptr ? a->arch_info->printable_name : a->name;
}

obstack *zekarch_own_obstack(zekarch *arch) { return &arch->storage; }

char *zekarch_obstack_copy_string(zekarch *arch, const char *text) {
  return static_cast<char *>(obstack_copy0(&arch->storage, text, std::strlen(text)));
}

void *zekarch_tdep(zekarch *arch) {
  ZEKARCH_TRACE(zekarch_tdep);
  return arch->tdep;
}

// ---------------------------------------------------------------------------
// Per-architecture data.

registry_data *register_zekarch_data_post_init(void (*free)(void *, void *)) {
  registry_data *key = registry_register_data(&zekarch_data_registry(), nullptr, free);
  key_inits().resize(zekarch_data_registry().num_registrations);
  return key;
}

registry_data *register_zekarch_data_post_init(void *(*post_init)(zekarch *arch)) {
  registry_data *key = register_zekarch_data_post_init();
  if (post_init != nullptr) key_init_of(key)->post_init = post_init;
  return key;
}

registry_data *register_zekarch_data_made_by(std::function<void *(zekarch *arch)> make) {
  registry_data *key = register_zekarch_data_post_init();
  key_init_of(key)->post_init = std::move(make);
  return key;
}

registry_data *register_zekarch_data_pre_init(void *(*pre_init)(obstack *storage)) {
  registry_data *key = register_zekarch_data_post_init();
  key_init_of(key)->pre_init = pre_init;
  return key;
}

void *zekarch_data(zekarch *arch, registry_data *key) {
  if (key->index < arch->data.num_data) {
    if (void *v = registry_data_get(&arch->data, key)) return v;
  }
  data_key_init *init = key_init_of(key);
  if (init == nullptr) return nullptr;
  void *made = nullptr;
  if (init->pre_init != nullptr) {
    made = init->pre_init(&arch->storage);
  } else if (arch->initialized_p && init->post_init != nullptr) {
    zek_assert_as(init->init_p, "data->init_p");
    init->init_p = false;
    {
      scope_exit reenable([init] { init->init_p = true; });
      made = init->post_init(arch);
    }
  } else {
    return nullptr;
  }
  zek_assert_as(made != nullptr, "zekarch->data[data->index] != NULL");
  set_zekarch_data(arch, key, made);
  return made;
}

void set_zekarch_data(zekarch *arch, registry_data *key, void *value) {
  // Keys are registered lazily by their owners: a key newer than the
  // architecture gets its slot now.
  grow_data_slots(arch, key);
  registry_set_data(&arch->data, key, value);
}

void deprecated_set_zekarch_data(zekarch *arch, registry_data *key, void *value) {
  grow_data_slots(arch, key);
  zek_assert_as(registry_data_get(&arch->data, key) == nullptr,
                "zekarch->data[data->index] == NULL");
  data_key_init *init = key_init_of(key);
  zek_assert_as(init == nullptr || init->pre_init == nullptr, "data->pre_init == NULL");
  registry_set_data(&arch->data, key, value);
}

// ---------------------------------------------------------------------------
// The dump.

const char *pstring_list(const char *const *list) {
  static char ret[100];
  if (list == nullptr) return "(null)";
  ret[0] = '\0';
  size_t used = 0;
  for (const char *const *p = list; *p != nullptr && used < sizeof ret; ++p) {
    int n = xsnprintf(ret + used, sizeof ret - used, "%s, ", *p);
    if (n < 0) break;
    used = std::min(sizeof ret - 1, used + static_cast<size_t>(n));
  }
  if (used >= 2 && ret[used - 2] == ',') ret[used - 2] = '\0';
  return ret;
}

namespace {

std::string dump_text(int v) { return signed_decimal_string(v); }
std::string dump_text(CORE_ADDR v) { return std::string("0x") + hex_digits_string(v, 8); }
std::string dump_text(zekarch_float_formats f) { return f == nullptr ? "(null)" : f[0]->label; }
std::string dump_text(const char *s) { return s == nullptr ? "(null)" : s; }
std::string dump_text(char **s) { return s == nullptr || *s == nullptr ? "(null)" : *s; }
std::string dump_text(const char *const *list) { return pstring_list(list); }
template <typename T>
std::string dump_text(T *p) {
  return host_pointer_string(p);
}
// Predicated values: the length in decimal, the target name as text.
std::string dump_pvalue_text(ULONGEST v) { return unsigned_decimal_string(v); }
std::string dump_pvalue_text(const char *s) { return dump_text(s); }

template <typename F>
std::string hook_text(F f) {
  return std::string("<") + host_pointer_string(reinterpret_cast<const void *>(f)) + ">";
}

struct dump_line {
  const char *name;
  bool (*predicate)(zekarch *);
  std::string (*text)(zekarch *);
};

#define ZV(T, N, I) {#N, nullptr, [](zekarch *a) { return dump_text(a->N); }},
#define ZVC(T, N, I, B) ZV(T, N, I)
#define ZPV(T, N) {#N, zekarch_##N##_p, [](zekarch *a) { return dump_pvalue_text(a->N); }},
#define ZH(R, N, HP, GP, CA, I) {#N, nullptr, [](zekarch *a) { return hook_text(a->N); }},
#define ZPH(R, N, HP, GP, CA) {#N, zekarch_##N##_p, [](zekarch *a) { return hook_text(a->N); }},
const dump_line member_lines[] = {
#include "zek/arch/zekarch_members.def"
    {"byte_order", nullptr, [](zekarch *a) { return dump_text(a->byte_order); }},
    {"byte_order_for_code", nullptr, [](zekarch *a) { return dump_text(a->byte_order_for_code); }},
    {"osabi", nullptr, [](zekarch *a) { return dump_text(static_cast<int>(a->osabi)); }},
    {"target_desc", nullptr, [](zekarch *a) { return dump_text(a->target_desc_of); }},
    {"vof_arch_info", nullptr, [](zekarch *a) { return std::string(zekarch_printable_name(a)); }},
};
#undef ZV
#undef ZVC
#undef ZPV
#undef ZH
#undef ZPH

std::vector<const dump_line *> sorted_member_lines() {
  std::vector<const dump_line *> lines;
  for (const dump_line &l : member_lines) lines.push_back(&l);
  std::sort(lines.begin(), lines.end(), [](const dump_line *x, const dump_line *y) {
    return std::strcmp(x->name, y->name) < 0;
  });
  return lines;
}

}  // namespace

void zekarch_dump(zekarch *arch, ui_file *file) {
  static const std::vector<const dump_line *> lines = sorted_member_lines();
  std::string out = "zekarch_dump: ZEK_NM_FILE = <not-defined>\n";
  for (const dump_line *l : lines) {
    if (l->predicate != nullptr)
      out += printf_to_string("zekarch_dump: zekarch_%s_p() = %d\n", l->name,
                              l->predicate(arch) ? 1 : 0);
    out += printf_to_string("zekarch_dump: %s = %s\n", l->name, l->text(arch).c_str());
  }
  puts_unpaged(out.c_str(), file);
  if (arch->tdep_dump_hook != nullptr) arch->tdep_dump_hook(arch, file);
}

// ---------------------------------------------------------------------------
// The debug setting and the dump command.

void maintenance_print_to(const char *args, const char *what,
                          const std::function<void(ui_file *)> &print) {
  if (args == nullptr || *args == '\0') {
    print(zek_stdout);
    return;
  }
  // The whole text first, so a failed write leaves the file as it was.
  string_file text;
  print(&text);
  write_raw_dump_file(args, "w", text.string().data(), text.string().size(), what);
}

namespace {

void show_zekarch_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Architecture debugging is %s.\n", value);
}

}  // namespace

void _initialize_zekarch() {
  add_setshow_zuinteger_setting(
      "arch", class_internals, &zekarch_debug, "Set architecture debugging.",
      "Show architecture debugging.", "When non-zero, architecture debugging is enabled.", nullptr,
      show_zekarch_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);
}

// ---------------------------------------------------------------------------
// The type system's view of the record.

namespace {

class arch_record_answers : public type_arch {
 public:
  obstack *storage(zekarch *arch) override { return zekarch_own_obstack(arch); }
  int byte_order(zekarch *arch) override { return zekarch_byte_order_of(arch); }
  int ptr_bit(zekarch *arch) override { return zekarch_ptr_bit(arch); }
  int addressable_memory_unit_size(zekarch *arch) override {
    return zekarch_addressable_memory_unit_size(arch);
  }
  unsigned long type_align(zekarch *arch, type *t) override { return zekarch_type_align(arch, t); }
  bool address_class_name_to_flags(zekarch *arch, const char *name, unsigned *flags) override {
    return zekarch_address_class_name_to_type_flags_p(arch) &&
           arch->address_class_name_to_type_flags(arch, name, flags);
  }
  const char *address_class_flags_to_name(zekarch *arch, unsigned flags) override {
    if (!zekarch_address_class_type_flags_to_name_p(arch)) return nullptr;
    return arch->address_class_type_flags_to_name(arch, flags);
  }
  type_arch_sizes sizes(zekarch *arch) override {
    type_arch_sizes s{};
    s.short_bit = zekarch_short_bit(arch);
    s.int_bit = zekarch_int_bit(arch);
    s.long_bit = zekarch_long_bit(arch);
    s.long_long_bit = zekarch_long_long_bit(arch);
    s.half_bit = zekarch_half_bit(arch);
    s.float_bit = zekarch_float_bit(arch);
    s.double_bit = zekarch_double_bit(arch);
    s.long_double_bit = zekarch_long_double_bit(arch);
    s.wchar_bit = zekarch_wchar_bit(arch);
    s.addr_bit = zekarch_addr_bit(arch);
    s.char_signed = zekarch_char_signed(arch) != 0;
    s.wchar_signed = zekarch_wchar_signed(arch) != 0;
    s.half_format = zekarch_half_format(arch);
    s.float_format = zekarch_float_format(arch);
    s.double_format = zekarch_double_format(arch);
    s.long_double_format = zekarch_long_double_format(arch);
    return s;
  }
  void *table(zekarch *arch, type_arch_table which) override {
    return zekarch_data(arch, key(which));
  }
  void set_table(zekarch *arch, type_arch_table which, void *table) override {
    set_zekarch_data(arch, key(which), table);
  }

 private:
  static registry_data *key(type_arch_table which) {
    static registry_data *const types_key = register_zekarch_data_post_init();
    static registry_data *const error_key = register_zekarch_data_post_init();
    return which == type_arch_table::builtin_types ? types_key : error_key;
  }
};

}  // namespace

void _install_arch() {
  register_session_snapshot(zekarch_debug);
  static arch_record_answers answers;
  install_type_arch(answers);
}
