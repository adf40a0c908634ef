// Loading a compiled object: its sections go into inferior memory in groups
// of one protection, each group mapped through the architecture's inferior
// mmap.
#include "zek/compile/compile_object_load.h"

#include "libmoru/strutil.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/target.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/compile/compile.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/utils.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/corefile.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

munmap_list::~munmap_list() {
  for (const item &i : m_items) {
    try {
      zekarch_infcall_munmap(target_zekarch(), i.addr, i.size);
    } catch (const zek_exception_error &) {
      // Another mapping may still go.
    }
  }
}

namespace {
constexpr const char *zek_source_file = "zek/compile/compile-object-load.c";
}  // namespace

namespace {

enum { PROT_READ_BIT = 1, PROT_WRITE_BIT = 2, PROT_EXEC_BIT = 4 };

struct setup_sections_data {
  uint64_t last_size = 0;
  vof_section *last_section_first = nullptr;
  unsigned last_prot = ~0u;
  uint64_t last_max_alignment = 1;
  munmap_list *munmap_list_head = nullptr;
};

uint64_t align_up(uint64_t v, uint64_t a) { return (v + a - 1) & ~(a - 1); }

void setup_sections(vof *abfd, vof_section *sect, setup_sections_data &data) {
  zekarch *arch = target_zekarch();
  int addr_bit = zekarch_addr_bit(arch);
  unsigned prot = 0;
  if (sect != nullptr) {
    if (sect->output_section == nullptr) sect->output_section = sect;
    if ((sect->flags & ALLOC) == 0) return;
    prot = PROT_READ_BIT;
    if ((sect->flags & READONLY) == 0) prot |= PROT_WRITE_BIT;
    if ((sect->flags & CODE) != 0) prot |= PROT_EXEC_BIT;
    if (compile_debug_on())
      printf_unpaged(zek_stdlog, "module \"%s\" section \"%s\" size %s prot %u\n",
                     vof_file_name(abfd), sect->name, target_address_string(addr_bit, sect->size),
                     prot);
  }
  if (sect == nullptr || (data.last_prot != prot && sect->size != 0)) {
    uint64_t addr = 0;
    if (data.last_size != 0) {
      addr = zekarch_infcall_mmap(arch, data.last_size, data.last_prot);
      data.munmap_list_head->add(addr, data.last_size);
      if (compile_debug_on())
        printf_unpaged(zek_stdlog, "allocated %s bytes at %s prot %u\n",
                       target_address_string(addr_bit, data.last_size),
                       target_address_string(addr_bit, addr), data.last_prot);
    }
    if ((addr & (data.last_max_alignment - 1)) != 0)
      raise_error("Inferior compiled module address %s is not aligned to VOF required %s.",
                  target_address_string(addr_bit, addr),
                  target_address_string(addr_bit, data.last_max_alignment));
    for (vof_section *s = data.last_section_first; s != nullptr && s != sect; s = s->next)
      if ((s->flags & ALLOC) != 0) s->vma += addr;
    if (sect == nullptr) return;
    data.last_size = 0;
    data.last_section_first = sect;
    data.last_prot = prot;
    data.last_max_alignment = 1;
  }
  // A hostile exponent would overflow the shift.
  unsigned power = sect->alignment_power < 32 ? sect->alignment_power : 31;
  uint64_t alignment = uint64_t{1} << power;
  if (alignment > data.last_max_alignment) data.last_max_alignment = alignment;
  data.last_size = align_up(data.last_size, alignment);
  sect->vma = data.last_size;
  data.last_size += sect->size;
  data.last_size = align_up(data.last_size, alignment);
}

}  // namespace

compile_module_up compile_object_load(const compile_file_names &file_names,
                                      enum compile_i_scope_types, void *) {
  std::string filename = zek_tilde_expand(file_names.object_file.c_str());
  vof *raw = zek_vof_open(filename.c_str(), tolktarget, -1);
  if (raw == nullptr)
    raise_error("\"%s\": could not open as compiled module: %s", filename.c_str(),
                vof_error_text(vof_last_error()));
  zek_vof_ref_ptr handle(raw);
  if (!vof_identify_format(raw, vof_object, nullptr)) {
    raise_error("\"%s\": not in loadable format: %s", filename.c_str(),
                vof_error_text(vof_last_error()));
  }
  if ((vof_file_flags(raw) & (EXEC_P | DYNAMIC)) != 0)
    raise_error("\"%s\": not in object format.", filename.c_str());

  munmap_list mappings;
  setup_sections_data data;
  data.munmap_list_head = &mappings;
  for (vof_section *s = vof_first_section(raw); s != nullptr; s = s->next)
    setup_sections(raw, s, data);
  setup_sections(raw, nullptr, data);

  // Linking the module against the program is not part of this build: no
  // architecture of it maps inferior memory, so nothing gets here.
  raise_error("Loading compiled modules is not supported by this build.");
}

void compile_object_run(compile_module_up) {
  raise_error("Running compiled modules is not supported by this build.");
}
