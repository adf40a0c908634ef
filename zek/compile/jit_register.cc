// Registration of JIT-generated code: finding the program's registration
// function and descriptor, the internal breakpoint on the function, the
// actions of the descriptor, and the objfiles of the code entries.
#include "zek/compile/jit_register.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "vof/arch.h"
#include "vof/file.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/breakpoint/breakpoint.h"
#include "zek/compile/jit.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/progspace.h"
#include "zek/support/installed_interface.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/registry.h"
#include "zek/support/ui.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/target_terminal.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

struct jit_program_space_data {
  objfile *of = nullptr;
  uint64_t cached_code_address = 0;
  breakpoint *jit_breakpoint = nullptr;
};

struct jit_objfile_data {
  bound_minimal_symbol register_code;
  bound_minimal_symbol descriptor;
  uint64_t addr = 0;
};

void free_pspace_data(program_space *, void *value) {
  delete static_cast<jit_program_space_data *>(value);
}

registry_data *pspace_key() {
  static registry_data *key = register_program_space_data_key(nullptr, free_pspace_data);
  return key;
}

void free_objfile_data(void *container, void *value);

registry_data *objfile_key() {
  static registry_data *key =
      registry_register_data(&objfile_data_registry(), nullptr, free_objfile_data);
  return key;
}
// Made before any objfile, so that every objfile has the slot.
[[maybe_unused]] registry_data *const objfile_key_made = objfile_key();

jit_program_space_data *pspace_data(program_space *ps) {
  auto *data = static_cast<jit_program_space_data *>(fetch_program_space_data(ps, pspace_key()));
  if (data == nullptr) {
    data = new jit_program_space_data;
    store_program_space_data(ps, pspace_key(), data);
  }
  return data;
}

jit_objfile_data *objfile_data_if_any(objfile *of) {
  registry_grow_data(&objfile_data_registry(), &of->data);
  return static_cast<jit_objfile_data *>(registry_data_get(&of->data, objfile_key()));
}

jit_objfile_data *objfile_data(objfile *of) {
  jit_objfile_data *data = objfile_data_if_any(of);
  if (data == nullptr) {
    data = new jit_objfile_data;
    registry_set_data(&of->data, objfile_key(), data);
  }
  return data;
}

// The objfile that holds the registration function goes: so does the
// breakpoint on it.
void free_objfile_data(void *container, void *value) {
  auto *data = static_cast<jit_objfile_data *>(value);
  auto *of = static_cast<objfile *>(container);
  if (data->register_code.minsym != nullptr && of->pspace != nullptr) {
    auto *ps =
        static_cast<jit_program_space_data *>(fetch_program_space_data(of->pspace, pspace_key()));
    if (ps != nullptr && ps->of == of) {
      ps->of = nullptr;
      if (ps->jit_breakpoint != nullptr) delete_breakpoint(ps->jit_breakpoint);
      ps->jit_breakpoint = nullptr;
      ps->cached_code_address = 0;
    }
  }
  delete data;
}

void trace(const char *fmt, ...) ZEK_PRINTF(1, 2);
void trace(const char *fmt, ...) {
  if (!jit_debug_on()) return;
  va_list args;
  va_start(args, fmt);
  vprintf_unpaged(zek_stdlog, fmt, args);
  va_end(args);
}

// 0 when the breakpoint is in place, 1 when the program has no JIT
// interface.
int jit_breakpoint_re_set_internal(zekarch *arch, jit_program_space_data *ps) {
  if (ps->of == nullptr) {
    bound_minimal_symbol reg = lookup_minimal_symbol("__jit_debug_register_code", nullptr, nullptr);
    if (reg.minsym == nullptr || get_msymbol_address(reg.of, reg.minsym) == 0) return 1;
    bound_minimal_symbol desc = lookup_minimal_symbol("__jit_debug_descriptor", nullptr, reg.of);
    if (desc.minsym == nullptr || get_msymbol_address(desc.of, desc.minsym) == 0) return 1;
    jit_objfile_data *data = objfile_data(reg.of);
    data->register_code = reg;
    data->descriptor = desc;
    ps->of = reg.of;
  }
  jit_objfile_data *data = objfile_data(ps->of);
  // Before the program runs the inferior has no architecture: the file's.
  if (arch == nullptr) arch = objfile_architecture(ps->of);
  uint64_t addr = get_msymbol_address(ps->of, data->register_code.minsym);
  trace("jit_breakpoint_re_set_internal, breakpoint_addr = %s\n", prefixed_hex_string(addr));
  if (addr == ps->cached_code_address) return 0;
  if (ps->jit_breakpoint != nullptr) delete_breakpoint(ps->jit_breakpoint);
  ps->cached_code_address = addr;
  ps->jit_breakpoint = make_jit_event_breakpoint(arch, addr);
  return 0;
}

bool read_program_descriptor(zekarch *arch, const jit_memory_reader &read, jit_descriptor *out) {
  jit_program_space_data *ps = pspace_data(current_program_space());
  if (ps->of == nullptr) return false;
  jit_objfile_data *data = objfile_data(ps->of);
  if (data->descriptor.minsym == nullptr) return false;
  uint64_t addr = get_msymbol_address(ps->of, data->descriptor.minsym);
  trace("jit_read_descriptor, descriptor_addr = %s\n", prefixed_hex_string(addr));
  return jit_read_descriptor(jit_layout_of(arch), read, addr, out);
}

// An image in target memory, read as the object-file library asks.
struct image_stream {
  jit_memory_reader read;
  uint64_t addr = 0;
  uint64_t size = 0;
};

void *image_open(vof *, void *argument) { return argument; }

int64_t image_read(vof *, void *handle, void *buffer, int64_t count, int64_t offset) {
  auto *image = static_cast<image_stream *>(handle);
  if (offset < 0 || count < 0 || static_cast<uint64_t>(offset) >= image->size) return 0;
  uint64_t n =
      std::min<uint64_t>(static_cast<uint64_t>(count), image->size - static_cast<uint64_t>(offset));
  if (n != 0 &&
      !image->read(image->addr + static_cast<uint64_t>(offset), static_cast<uint8_t *>(buffer), n))
    return -1;
  return static_cast<int64_t>(n);
}

int image_close(vof *, void *handle) {
  delete static_cast<image_stream *>(handle);
  return 0;
}

int image_stat(vof *, void *handle, struct stat *status) {
  std::memset(status, 0, sizeof *status);
  status->st_size = static_cast<off_t>(static_cast<image_stream *>(handle)->size);
  return 0;
}

void jit_vof_try_read_symtab(zekarch *arch, const jit_memory_reader &read, uint64_t entry_addr,
                             const jit_code_entry &entry) {
  trace("jit_vof_try_read_symtab, symfile_addr = %s, symfile_size = %s\n",
        prefixed_hex_string(entry.symfile_addr), unsigned_decimal_string(entry.symfile_size));
  auto *image = new image_stream{read, entry.symfile_addr, entry.symfile_size};
  zek_vof_ref_ptr handle = zek_vof_open_iovec("<in-memory>", nullptr, image_open, image, image_read,
                                              image_close, image_stat);
  if (!handle) {
    delete image;
    printf_paged(zek_stdout, "Error opening JITed symbol file, ignoring it.\n");
    return;
  }
  if (!vof_test_format(handle.get(), vof_object)) {
    printf_paged(zek_stdout, "JITed symbol file is not an object file, ignoring it.\n");
    return;
  }
  const vof_arch_info *target = zekarch_vof_arch_info(arch);
  const vof_arch_info *image_arch = handle.get()->architecture;
  if (target != nullptr && image_arch != nullptr &&
      target->compatible(target, image_arch) != target)
    report_warning(
        "JITed object file architecture %s is not compatible with target architecture %s.",
        image_arch->printable_name, target->printable_name);
  section_addr_info addrs = section_addrs_from_handle(handle.get());
  objfile *of = add_objfile_from_handle(handle.get(), vof_file_name(handle.get()), 0, &addrs,
                                        OBJF_NOT_FILENAME, nullptr);
  if (of != nullptr) jit_set_objfile_entry(of, entry_addr);
}

}  // namespace

void jit_set_objfile_entry(objfile *of, uint64_t entry_addr) {
  objfile_data(of)->addr = entry_addr;
}

objfile *jit_find_objfile_by_entry(uint64_t entry_addr) {
  for (objfile *of : current_program_space()->objfiles) {
    jit_objfile_data *data = objfile_data_if_any(of);
    if (data != nullptr && data->addr == entry_addr) return of;
  }
  return nullptr;
}

void jit_register_code(zekarch *arch, const jit_memory_reader &read, uint64_t entry_addr,
                       const jit_code_entry &entry) {
  trace("jit_register_code, symfile_addr = %s, symfile_size = %s\n",
        prefixed_hex_string(entry.symfile_addr), unsigned_decimal_string(entry.symfile_size));
  if (!jit_symfile_size_acceptable(jit_layout_of(arch), entry)) return;
  if (jit_reader_try_read_symtab(read, entry, entry_addr)) return;
  jit_vof_try_read_symtab(arch, read, entry_addr, entry);
}

void jit_unregister_code(objfile *of) {
  trace("jit_unregister_code (%s)\n", host_pointer_string(of));
  delete of;
}

void jit_forget_all_entries() {
  std::vector<objfile *> doomed;
  for (objfile *of : current_program_space()->objfiles) {
    jit_objfile_data *data = objfile_data_if_any(of);
    if (data != nullptr && data->addr != 0) doomed.push_back(of);
  }
  for (objfile *of : doomed) jit_unregister_code(of);
}

void jit_perform_action(zekarch *arch, const jit_memory_reader &read,
                        const jit_descriptor &descriptor) {
  switch (descriptor.action_flag) {
    case 0:
      return;
    case 1: {
      jit_code_entry entry =
          jit_read_code_entry(jit_layout_of(arch), read, descriptor.relevant_entry);
      jit_register_code(arch, read, descriptor.relevant_entry, entry);
      return;
    }
    case 2: {
      objfile *of = jit_find_objfile_by_entry(descriptor.relevant_entry);
      if (of == nullptr)
        printf_paged(zek_stdout, "Unable to find JITed code entry at address: %s\n",
                     prefixed_hex_string(descriptor.relevant_entry));
      else
        jit_unregister_code(of);
      return;
    }
    default:
      raise_error("Unknown action_flag value in JIT descriptor!");
  }
}

void jit_register_listed_entries(zekarch *arch, const jit_memory_reader &read, uint64_t first) {
  // Each entry is registered as it is read, so what a later entry does
  // (a repeat, an unreadable one) comes after the earlier entries.
  jit_walk_code_entries(jit_layout_of(arch), read, first,
                        [&](uint64_t addr, const jit_code_entry &entry) {
                          if (jit_find_objfile_by_entry(addr) == nullptr)
                            jit_register_code(arch, read, addr, entry);
                        });
}

void jit_inferior_init(zekarch *arch) {
  trace("jit_inferior_init\n");
  if (arch == nullptr) arch = target_zekarch();
  jit_prepend_unwinder(arch);
  jit_program_space_data *ps = pspace_data(current_program_space());
  if (jit_breakpoint_re_set_internal(arch, ps) != 0) return;
  jit_memory_reader read = jit_target_memory();
  jit_descriptor descriptor;
  if (!read_program_descriptor(arch, read, &descriptor)) return;
  if (descriptor.version != 1) {
    printf_paged(zek_stdout, "Unsupported JIT protocol version %ld in descriptor (expected 1)\n",
                 static_cast<long>(descriptor.version));
    return;
  }
  jit_register_listed_entries(arch, read, descriptor.first_entry);
}

void jit_reset_breakpoint() {
  jit_breakpoint_re_set_internal(current_inferior()->arch, pspace_data(current_program_space()));
}

void jit_handle_event(zekarch *arch) {
  jit_memory_reader read = jit_target_memory();
  jit_descriptor descriptor;
  if (!read_program_descriptor(arch, read, &descriptor)) return;
  jit_perform_action(arch, read, descriptor);
}

void jit_attach_observers() {
  static zek::observers::token token;
  zek::observers::events.inferior_created.add_observer(
      [](target_ops *, int) { jit_inferior_init(current_inferior()->arch); }, &token);
  zek::observers::events.inferior_exit.add_observer([](inferior *) { jit_forget_all_entries(); },
                                                    &token);
  zek::observers::events.breakpoint_deleted.add_observer(
      [](breakpoint *b) {
        if (!is_jit_event_breakpoint(b)) return;
        for (program_space *ps : all_program_spaces()) {
          auto *data =
              static_cast<jit_program_space_data *>(fetch_program_space_data(ps, pspace_key()));
          if (data != nullptr && data->jit_breakpoint == b) {
            data->jit_breakpoint = nullptr;
            data->cached_code_address = 0;
          }
        }
      },
      &token);
  static class : public breakpoint_jit_interface {
    void event_hit(zekarch *arch) override {
      target_terminal::take_for_output();
      jit_handle_event(arch);
      target_terminal::give_to_inferior();
    }
    void reset() override { jit_reset_breakpoint(); }
  } answers;
  install_hooks<breakpoint_jit_interface>(answers);
}
