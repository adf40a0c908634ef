// The unwinder of JIT-generated frames: the loaded reader reads the
// registers of the frame being unwound and supplies its caller's.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "zek/arch/arch.h"
#include "zek/arch/frame.h"
#include "zek/arch/frame_unwind.h"
#include "zek/arch/unwind_values.h"
#include "zek/arch/regcache.h"
#include "zek/compile/jit.h"
#include "zek/compile/jit_unwind.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zeksupport/errors.h"

namespace {

const char zek_source_file[] = "zek/jit";

struct jit_unwind_private {
  std::unique_ptr<detached_regcache> regcache;
  frame_info *this_frame = nullptr;
  zekarch *arch = nullptr;
};

void free_reg_value(jit_reg_value *value) { std::free(value); }

// Header and bytes in one piece, released by its own free.
jit_reg_value *new_reg_value(int size) {
  size_t bytes = offsetof(jit_reg_value, value) + static_cast<size_t>(size > 1 ? size : 1);
  auto *value = static_cast<jit_reg_value *>(std::calloc(1, bytes));
  if (value == nullptr) throw std::bad_alloc();
  value->size = size;
  value->free = free_reg_value;
  return value;
}

int regnum_of(zekarch *arch, int dwarf_regnum) {
  int regnum = zekarch_dwarf2_reg_to_regnum(arch, dwarf_regnum);
  if (regnum < 0 || regnum >= zekarch_num_cooked_regs(arch)) return -1;
  return regnum;
}

jit_reg_value *jit_unwind_reg_get_impl(jit_unwind_callbacks *cb, int dwarf_regnum) {
  auto *priv = static_cast<jit_unwind_private *>(cb->priv_data);
  zekarch *arch = priv->arch;
  int regnum = regnum_of(arch, dwarf_regnum);
  // A number the architecture does not know has no bytes.
  if (regnum < 0) return new_reg_value(0);
  int size = register_size(arch, regnum);
  jit_reg_value *out = new_reg_value(size);
  try {
    value *v = get_frame_register_value(priv->this_frame, regnum);
    if (!value_is_optimized_out(v) && value_bytes_available(v, 0, size)) {
      std::memcpy(out->value, value_get_contents(v), static_cast<size_t>(size));
      out->defined = 1;
    }
  } catch (const zek_exception &) {
    out->defined = 0;
  }
  return out;
}

void jit_unwind_reg_set_impl(jit_unwind_callbacks *cb, int dwarf_regnum, jit_reg_value *value) {
  auto *priv = static_cast<jit_unwind_private *>(cb->priv_data);
  zekarch *arch = priv->arch;
  int regnum = regnum_of(arch, dwarf_regnum);
  if (regnum < 0 || regnum >= zekarch_num_regs(arch)) {
    if (jit_debug_on())
      printf_unpaged(zek_stdlog, "Could not recognize DWARF regnum %d", dwarf_regnum);
  } else if (value != nullptr && value->size >= register_size(arch, regnum)) {
    priv->regcache->supply_raw_register(regnum, value->value);
  }
  if (value != nullptr && value->free != nullptr) value->free(value);
}

int jit_unwind_target_read_impl(jit_core_addr addr, void *buf, int len) {
  return jit_target_read(addr, buf, len);
}

void jit_dealloc_cache(frame_info *, void *cache) {
  auto *priv = static_cast<jit_unwind_private *>(cache);
  zek_assert_as(priv->regcache != nullptr, "priv_data->regcache != NULL");
  delete priv;
}

bool jit_frame_sniffer(const frame_unwind *, frame_info *this_frame, void **cache) {
  jit_reader_interface *reader = jit_loaded_reader();
  if (reader == nullptr || reader->unwind == nullptr) return false;
  zek_assert_as(*cache == nullptr, "!*cache");
  auto *priv = new jit_unwind_private;
  priv->arch = get_frame_arch(this_frame);
  priv->regcache = std::make_unique<detached_regcache>(priv->arch, true);
  priv->this_frame = this_frame;
  *cache = priv;
  jit_unwind_callbacks cb{};
  cb.reg_get = jit_unwind_reg_get_impl;
  cb.reg_set = jit_unwind_reg_set_impl;
  cb.target_read = jit_unwind_target_read_impl;
  cb.priv_data = priv;
  int status = JIT_FAILURE;
  try {
    status = reader->unwind(reader, &cb);
  } catch (...) {
    jit_dealloc_cache(this_frame, priv);
    *cache = nullptr;
    throw;
  }
  if (status == JIT_SUCCESS) {
    if (jit_debug_on())
      printf_unpaged(zek_stdlog, "Successfully unwound frame using JIT reader.\n");
    return true;
  }
  if (jit_debug_on()) printf_unpaged(zek_stdlog, "Could not unwind frame using JIT reader.\n");
  jit_dealloc_cache(this_frame, priv);
  *cache = nullptr;
  return false;
}

void jit_frame_this_id(frame_info *this_frame, void **, frame_id *this_id) {
  jit_reader_interface *reader = jit_loaded_reader();
  zek_assert_as(reader != nullptr, "loaded_jit_reader");
  jit_unwind_private priv;
  priv.this_frame = this_frame;
  priv.arch = get_frame_arch(this_frame);
  jit_unwind_callbacks cb{};
  cb.reg_get = jit_unwind_reg_get_impl;
  cb.reg_set = nullptr;
  cb.target_read = jit_unwind_target_read_impl;
  cb.priv_data = &priv;
  jit_frame_id id = reader->get_frame_id(reader, &cb);
  *this_id = make_frame_id(id.stack_address, id.code_address);
}

value *jit_frame_prev_register(frame_info *this_frame, void **cache, int regnum) {
  auto *priv = static_cast<jit_unwind_private *>(*cache);
  if (priv == nullptr) return unwind_value_optimized_out(this_frame, regnum);
  zekarch *arch = get_frame_arch(this_frame);
  std::vector<zek_byte> buf(static_cast<size_t>(register_size(arch, regnum)));
  if (priv->regcache->cooked_read(regnum, buf.data()) == REG_VALID)
    return unwind_value_from_bytes(this_frame, regnum, buf.data());
  return unwind_value_optimized_out(this_frame, regnum);
}

const frame_unwind jit_frame_unwind = {
    NORMAL_FRAME, default_unwind_stop_reason, jit_frame_this_id, jit_frame_prev_register,
    nullptr,      jit_frame_sniffer,          jit_dealloc_cache, nullptr};

}  // namespace

void jit_prepend_unwinder(zekarch *arch) {
  // The mark lives and dies with the architecture: a later one made at
  // the same address is a new one.
  static registry_data *const prepended =
      register_zekarch_data_post_init(static_cast<void (*)(void *, void *)>(nullptr));
  if (arch == nullptr || zekarch_data(arch, prepended) != nullptr) return;
  set_zekarch_data(arch, prepended, arch);
  prepend_frame_unwinder(arch, &jit_frame_unwind);
}

jit_unwind_callbacks jit_make_unwind_callbacks_for_tests(zekarch *arch, frame_info *frame,
                                                         detached_regcache *cache,
                                                         void **priv_out) {
  auto *priv = new jit_unwind_private;
  priv->arch = arch;
  priv->regcache.reset(cache);
  priv->this_frame = frame;
  *priv_out = priv;
  jit_unwind_callbacks cb{};
  cb.reg_get = jit_unwind_reg_get_impl;
  cb.reg_set = jit_unwind_reg_set_impl;
  cb.target_read = jit_unwind_target_read_impl;
  cb.priv_data = priv;
  return cb;
}

void jit_release_unwind_private_for_tests(void *priv) {
  delete static_cast<jit_unwind_private *>(priv);
}
