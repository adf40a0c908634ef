// The architecture object: one processor variant, byte order, OS ABI and
// target description, with the 186 members the rest of the debugger asks
// instead of testing the processor.  The members, their getters, setters
// and predicates come from zekarch_members.def; see arch_utils.h for the
// registry that creates and keeps architectures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libmoru/floatformat.h"
#include "libmoru/obstack.h"
#include "zek/inferior/frame_id.h"
#include "zek/support/registry.h"
#include "zek/types/type_arch.h"
#include "zeksupport/common_types.h"
#include "zeksupport/ptid.h"
#include "zeksupport/signals.h"

struct type;
struct value;
class regcache;
class readable_regcache;
class readonly_detached_regcache;
struct frame_info;
struct agent_expr;
struct axs_value;
class ui_out;
class ui_file;
class target_ops;
struct objfile;
struct symbol;
struct minimal_symbol;
struct asymbol;
struct bp_target_info;
struct ptid_t;
struct thread_info;
// An architecture's record of an instruction copied out of line.
struct displaced_step_closure {
  virtual ~displaced_step_closure() = default;
};
struct obj_section;
struct target_desc;
class dwarf2_frame_state;
struct syscalls_info;
struct stap_parse_info;
class expr_builder;
struct mem_range;
struct reggroup;
struct regset;
struct disassemble_info;
struct disasm_options_and_args_t;
struct vof;
struct vof_arch_info;
class ravenscar_arch_ops;

// One status byte per register in a register buffer.
enum register_status : signed char { REG_UNKNOWN = 0, REG_VALID = 1, REG_UNAVAILABLE = -1 };

// How a function returns a value of a type; 0 is in registers.
enum return_value_kind {
  RETURN_VALUE_REGISTER_CONVENTION = 0,
  RETURN_VALUE_STRUCT_CONVENTION = 1,
  RETURN_VALUE_ABI_RETURNS_ADDRESS = 2,
  RETURN_VALUE_ABI_PRESERVES_ADDRESS = 3,
};

// How an inferior call passes the address of a returned object.
enum function_call_return_method {
  return_method_normal = 0,
  return_method_hidden_param,
  return_method_struct
};

// The OS ABIs (see osabi.h for their names).
enum zek_osabi : int {
  ZEK_OSABI_UNKNOWN = 0,
  ZEK_OSABI_NONE,
  ZEK_OSABI_SVR4,
  ZEK_OSABI_HURD,
  ZEK_OSABI_SOLARIS,
  ZEK_OSABI_LINUX,
  ZEK_OSABI_FREEBSD,
  ZEK_OSABI_NETBSD,
  ZEK_OSABI_OPENBSD,
  ZEK_OSABI_WINCE,
  ZEK_OSABI_GO32,
  ZEK_OSABI_QNXNTO,
  ZEK_OSABI_CYGWIN,
  ZEK_OSABI_AIX,
  ZEK_OSABI_DICOS,
  ZEK_OSABI_DARWIN,
  ZEK_OSABI_SYMBIAN,
  ZEK_OSABI_OPENVMS,
  ZEK_OSABI_LYNXOS178,
  ZEK_OSABI_NEWLIB,
  ZEK_OSABI_SDE,
  ZEK_OSABI_PIKEOS,
  ZEK_OSABI_INVALID,
};

using zekarch_float_formats = const floatformat *const *;
using iterate_over_regset_sections_cb = void(const char *sect_name, int supply_size,
                                             int collect_size, const regset *set,
                                             const char *human_name, void *cb_data);
using find_memory_region_ftype = int (*)(CORE_ADDR vaddr, unsigned long size, int read, int write,
                                         int exec, int modified, void *data);
using iterate_over_objfiles_in_search_order_cb_ftype = int (*)(objfile *file, void *data);

#define ZEK_UNPAREN(...) __VA_ARGS__

class zekarch {
 public:
  zekarch();
  ~zekarch();
  zekarch(const zekarch &) = delete;
  zekarch &operator=(const zekarch &) = delete;

  int initialized_p = 0;
  const vof_arch_info *arch_info = nullptr;
  int byte_order = ZEKARCH_BIG;
  int byte_order_for_code = ZEKARCH_BIG;
  zek_osabi osabi = ZEK_OSABI_NONE;
  const target_desc *target_desc_of = nullptr;
  void *tdep = nullptr;
  void (*tdep_dump_hook)(zekarch *arch, ui_file *file) = nullptr;
  // The output of a maintenance print command: standard output, or the file
  // named by args (errors carry the command's name).
  void maintenance_print_to(const char *args, const char *what,
                            const std::function<void(ui_file *)> &print);
  void _initialize_zekarch();

  // The printable name of the processor record, kept for callers that
  // print it without the object-file library.
  const char *name = "sparc";

#define ZV(T, N, I) T N = I;
#define ZVC(T, N, I, B) T N = I;
#define ZPV(T, N) T N{};
#define ZH(R, N, HP, GP, CA, I) R(*N) HP = nullptr;
#define ZPH(R, N, HP, GP, CA) R(*N) HP = nullptr;
#include "zek/arch/zekarch_members.def"
#undef ZV
#undef ZVC
#undef ZPV
#undef ZH
#undef ZPH

  // Types and per-architecture data live here as long as the architecture.
  obstack storage;
  registry_fields data;
};

// Keys for per-architecture data, registered at start-up: not session state.
registry_data_registry &zekarch_data_registry();

// The level of the "debug arch" setting; 2 and above traces every getter.
extern unsigned int zekarch_debug;
void zekarch_trace_getter(const char *name);

// A new architecture for an info record (see arch_utils.h) and a tdep
// record; every member holds its creation default.
struct zekarch_info;
zekarch *zekarch_create(const zekarch_info *info, void *tdep);
// Discards an architecture that was never initialised.
void zekarch_free(zekarch *arch);
// Completes the defaults that depend on other members and checks the
// mandatory ones; an internal error lists every problem.
void verify_zekarch(zekarch *arch);
void zekarch_dump(zekarch *arch, ui_file *file);
// The list rendering of the dump ("(null)" for a null list).
const char *pstring_list(const char *const *list);

// A fresh, complete big-endian SPARC V8 architecture owned by the caller,
// apart from the registry (tests and standalone type tables); the SPARC
// module makes it.
std::unique_ptr<zekarch> zekarch_create_sparc32();

obstack *zekarch_own_obstack(zekarch *arch);
char *zekarch_obstack_copy_string(zekarch *arch, const char *text);
void *zekarch_tdep(zekarch *arch);

// Per-architecture data.  A key with neither initialiser is filled by its
// owner with set_zekarch_data; a pre-initialised one is computed from the
// architecture's obstack on first use, a post-initialised one from the
// completed architecture.
registry_data *register_zekarch_data_post_init(void (*free)(void *, void *) = nullptr);
registry_data *register_zekarch_data_post_init(void *(*post_init)(zekarch *arch));
// A post-initialised key whose initialiser keeps state of its own.
registry_data *register_zekarch_data_made_by(std::function<void *(zekarch *arch)> make);
registry_data *register_zekarch_data_pre_init(void *(*pre_init)(obstack *storage));
void *zekarch_data(zekarch *arch, registry_data *key);
void set_zekarch_data(zekarch *arch, registry_data *key, void *value);
void deprecated_set_zekarch_data(zekarch *arch, registry_data *key, void *value);

[[noreturn]] void zekarch_assertion_failed(const char *function, int line, const char *text);

#define ZEKARCH_CHECK_ARCH(A)            \
  ((A) != nullptr ? static_cast<void>(0) \
                  : zekarch_assertion_failed(__PRETTY_FUNCTION__, __LINE__, "zekarch != NULL"))
#define ZEKARCH_TRACE(N) (zekarch_debug >= 2 ? zekarch_trace_getter(#N) : static_cast<void>(0))

// Getters, setters and predicates of every member.
#define ZV(T, N, I)                  \
  inline T zekarch_##N(zekarch *a) { \
    ZEKARCH_CHECK_ARCH(a);           \
    ZEKARCH_TRACE(zekarch_##N);      \
    return a->N;                     \
  }                                  \
  inline void set_zekarch_##N(zekarch *a, T v) { a->N = v; }
#define ZVC(T, N, I, B)                                                                  \
  inline T zekarch_##N(zekarch *a) {                                                     \
    ZEKARCH_CHECK_ARCH(a);                                                               \
    if (a->N == B)                                                                       \
      zekarch_assertion_failed(__PRETTY_FUNCTION__, __LINE__, "zekarch->" #N " != " #B); \
    ZEKARCH_TRACE(zekarch_##N);                                                          \
    return a->N;                                                                         \
  }                                                                                      \
  inline void set_zekarch_##N(zekarch *a, T v) { a->N = v; }
#define ZPV(T, N)                                                                      \
  inline bool zekarch_##N##_p(zekarch *a) {                                            \
    ZEKARCH_CHECK_ARCH(a);                                                             \
    return a->N != 0;                                                                  \
  }                                                                                    \
  inline T zekarch_##N(zekarch *a) {                                                   \
    ZEKARCH_CHECK_ARCH(a);                                                             \
    if (a->N == 0)                                                                     \
      zekarch_assertion_failed(__PRETTY_FUNCTION__, __LINE__, "zekarch->" #N " != 0"); \
    ZEKARCH_TRACE(zekarch_##N);                                                        \
    return a->N;                                                                       \
  }                                                                                    \
  inline void set_zekarch_##N(zekarch *a, T v) { a->N = v; }
#define ZH(R, N, HP, GP, CA, I)                                                           \
  inline R zekarch_##N(zekarch *a ZEK_UNPAREN GP) {                                       \
    ZEKARCH_CHECK_ARCH(a);                                                                \
    if (a->N == nullptr)                                                                  \
      zekarch_assertion_failed(__PRETTY_FUNCTION__, __LINE__, "zekarch->" #N " != NULL"); \
    ZEKARCH_TRACE(zekarch_##N);                                                           \
    return a->N CA;                                                                       \
  }                                                                                       \
  inline void set_zekarch_##N(zekarch *a, R(*f) HP) { a->N = f; }
#define ZPH(R, N, HP, GP, CA)               \
  inline bool zekarch_##N##_p(zekarch *a) { \
    ZEKARCH_CHECK_ARCH(a);                  \
    return a->N != nullptr;                 \
  }                                         \
  ZH(R, N, HP, GP, CA, nullptr)
#include "zek/arch/zekarch_members.def"
#undef ZV
#undef ZVC
#undef ZPV
#undef ZH
#undef ZPH

// The header members, fixed at creation.
inline const vof_arch_info *zekarch_vof_arch_info(zekarch *a) {
  ZEKARCH_CHECK_ARCH(a);
  ZEKARCH_TRACE(zekarch_vof_arch_info);
  return a->arch_info;
}
inline int zekarch_byte_order(zekarch *a) {
  ZEKARCH_CHECK_ARCH(a);
  ZEKARCH_TRACE(zekarch_byte_order);
  return a->byte_order;
}
inline int zekarch_byte_order_for_code(zekarch *a) {
  ZEKARCH_CHECK_ARCH(a);
  ZEKARCH_TRACE(zekarch_byte_order_for_code);
  return a->byte_order_for_code;
}
inline zek_osabi zekarch_osabi(zekarch *a) {
  ZEKARCH_CHECK_ARCH(a);
  ZEKARCH_TRACE(zekarch_osabi);
  return a->osabi;
}
inline const target_desc *zekarch_target_desc(zekarch *a) {
  ZEKARCH_CHECK_ARCH(a);
  ZEKARCH_TRACE(zekarch_target_desc);
  return a->target_desc_of;
}
inline int zekarch_byte_order_of(zekarch *a) { return a->byte_order; }
inline int zekarch_num_cooked_regs(zekarch *a) {
  return zekarch_num_regs(a) + zekarch_num_pseudo_regs(a);
}
// The output of a maintenance print command: standard output, or the file
// named by args (errors carry the command's name).
void maintenance_print_to(const char *args, const char *what,
                          const std::function<void(ui_file *)> &print);
void _initialize_zekarch();

// The printable name of the architecture's processor record.
const char *zekarch_printable_name(zekarch *a);
