// Loading a compiled object: its sections go into inferior memory in groups
// of one protection, each group mapped through the architecture's inferior
// mmap.
#include "zek/compile/compile_object_load.h"

#include <cstdarg>
#include <cstring>

#include "libmoru/obstack.h"
#include "libmoru/strutil.h"
#include "vof/dispatch.h"
#include "vof/errors.h"
#include "vof/link.h"
#include "vof/reloc.h"
#include "vof/symbol.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/target.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/compile/compile.h"
#include "zek/arch/frame.h"
#include "zek/value/type_compare.h"
#include "zek/support/pager.h"
#include "zek/support/ui.h"
#include "zek/support/utils.h"
#include "zek/symtab/block.h"
#include "zek/symtab/ifunc.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_lookup.h"
#include "zek/symtab/zek_vof.h"
#include "zek/target/target.h"
#include "zek/types/builtin_types.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_access.h"
#include "zek/value/value_fetch.h"
#include "zeksupport/print_utils.h"
#include "zeksupport/symbol_compare.h"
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
constexpr const char *compile_func_name = "_zek_expr";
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

namespace {

// The link of the single module: every report is a warning and the link
// goes on.  The object file library's own reports use its link-message
// directives, rendered here in the module's terms.
std::string link_message_text(const char *format, va_list ap) {
  std::string out;
  for (const char *p = format; *p != '\0'; ++p) {
    if (*p != '%') {
      out += *p;
      continue;
    }
    ++p;
    if (*p == 'p' && (p[1] == 'B' || p[1] == 'A' || p[1] == 'R')) {
      ++p;
      void *arg = va_arg(ap, void *);
      if (*p == 'B')
        out += arg != nullptr ? vof_file_name(static_cast<vof *>(arg)) : "";
      else if (*p == 'A')
        out += arg != nullptr ? static_cast<vof_section *>(arg)->name : "";
      else {
        auto *entry = static_cast<vof_reloc_entry *>(arg);
        out += entry != nullptr && entry->howto != nullptr && entry->howto->name != nullptr
                   ? entry->howto->name
                   : "";
      }
    } else if (*p == 'V') {
      out += prefixed_hex_string(va_arg(ap, vof_vma));
    } else if (*p == 's') {
      const char *text = va_arg(ap, const char *);
      out += text != nullptr ? text : "";
    } else if (*p == 'd') {
      out += std::to_string(va_arg(ap, int));
    } else if (*p == 'x') {
      char buf[16];
      snprintf(buf, sizeof buf, "%x", va_arg(ap, unsigned));
      out += buf;
    } else if (*p == '%') {
      out += '%';
    } else if (*p == 'X' || *p == 'P') {
      // The link's fatal mark and program name say nothing here.
    } else if (*p == '\0') {
      break;
    } else {
      out += '%';
      out += *p;
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

void link_multiple_definition(vof_link_info *, vof_link_hash_entry *entry, vof *file, vof_section *,
                              vof_vma) {
  report_warning("Compiled module \"%s\": multiple symbol definitions: %s", vof_file_name(file),
                 entry != nullptr ? entry->root.string : "");
}

void link_warning(vof_link_info *, const char *text, const char *, vof *file, vof_section *section,
                  vof_vma) {
  report_warning("Compiled module \"%s\" section \"%s\": warning: %s", vof_file_name(file),
                 section != nullptr ? section->name : "", text);
}

void link_undefined(vof_link_info *, const char *name, vof *file, vof_section *section, vof_vma,
                    bool) {
  report_warning("Cannot resolve relocation to \"%s\" from compiled module \"%s\" section \"%s\".",
                 name, vof_file_name(file), section != nullptr ? section->name : "");
}

void link_overflow(vof_link_info *, vof_link_hash_entry *, const char *, const char *, vof_vma,
                   vof *, vof_section *, vof_vma) {}

void link_dangerous(vof_link_info *, const char *message, vof *file, vof_section *section,
                    vof_vma) {
  report_warning("Compiled module \"%s\" section \"%s\": dangerous relocation: %s\n",
                 vof_file_name(file), section != nullptr ? section->name : "", message);
}

void link_unattached(vof_link_info *, const char *name, vof *file, vof_section *section, vof_vma) {
  report_warning("Compiled module \"%s\" section \"%s\": unattached relocation: %s\n",
                 vof_file_name(file), section != nullptr ? section->name : "", name);
}

void link_report(vof_link_info *, const char *format, ...) {
  va_list ap;
  va_start(ap, format);
  std::string text = link_message_text(format, ap);
  va_end(ap);
  report_warning("Compile module: warning: %s", text.c_str());
}

const vof_link_callbacks &link_callbacks() {
  static const vof_link_callbacks callbacks = [] {
    vof_link_callbacks cb{};
    cb.on_multiple_definition = link_multiple_definition;
    cb.on_warning = link_warning;
    cb.on_undefined = link_undefined;
    cb.on_reloc_overflow = link_overflow;
    cb.on_reloc_dangerous = link_dangerous;
    cb.on_unattached_reloc = link_unattached;
    cb.report_error = link_report;
    cb.report_note = link_report;
    return cb;
  }();
  return callbacks;
}

// The object's link state, put back however the relocation ends.
class module_link {
 public:
  explicit module_link(vof *file) : m_file(file) {
    m_slot = file->link_slot;
    m_output = file->linker_output;
    file->link_slot = nullptr;
    file->linker_output = 0;
    m_table = vof_generic_link_hash_table_create(file);
  }
  ~module_link() {
    if (m_table != nullptr) m_table->free_function(m_file);
    m_file->link_slot = m_slot;
    m_file->linker_output = m_output;
  }
  module_link(const module_link &) = delete;
  module_link &operator=(const module_link &) = delete;
  vof_link_hash_table *table() const { return m_table; }

 private:
  vof *m_file;
  void *m_slot;
  unsigned m_output;
  vof_link_hash_table *m_table;
};

void copy_sections(vof *abfd, asymbol **symbol_table) {
  for (vof_section *sect = vof_first_section(abfd); sect != nullptr; sect = sect->next) {
    if ((sect->flags & (ALLOC | LOAD)) != (ALLOC | LOAD) || sect->size == 0) continue;
    module_link link(abfd);
    if (link.table() == nullptr)
      raise_error("Cannot map compiled module \"%s\" section \"%s\": %s", vof_file_name(abfd),
                  sect->name, vof_error_text(vof_last_error()));
    vof_link_info info{};
    info.output_file = abfd;
    info.input_files = abfd;
    info.hash = link.table();
    info.callbacks = &link_callbacks();
    vof_link_order order{};
    order.kind = link_order_indirect;
    order.size = sect->size;
    order.u.indirect.section = sect;

    std::unique_ptr<uint8_t[]> sect_data(new uint8_t[sect->size]);
    uint8_t *sect_data_got = vof_get_relocated_section_contents(
        abfd, &info, &order, sect_data.get(), false, symbol_table);
    if (sect_data_got == nullptr)
      raise_error("Cannot map compiled module \"%s\" section \"%s\": %s", vof_file_name(abfd),
                  sect->name, vof_error_text(vof_last_error()));
    if (sect_data_got != sect_data.get())
      raise_internal_error(zek_source_file, __LINE__, "%s", "sect_data_got == sect_data.get ()");
    if (target_write_memory_exact(sect->vma, sect_data.get(), sect->size) != 0) {
      int addr_bit = zekarch_addr_bit(target_zekarch());
      std::string first = target_address_string(addr_bit, sect->vma);
      raise_error(
          "Cannot write compiled module \"%s\" section \"%s\" to inferior memory range "
          "%s-%s.",
          vof_file_name(abfd), sect->name, first.c_str(),
          target_address_string(addr_bit, sect->vma + sect->size));
    }
  }
}

// Gives each undefined symbol of the module the address the program has
// for it; symbols the program lacks are counted and fail the load.
void resolve_undefined_symbols(zekarch *arch, const char *module_name, asymbol **symbols,
                               int64_t count) {
  int addr_bit = zekarch_addr_bit(arch);
  long missing = 0;
  for (int64_t i = 0; i < count; ++i) {
    asymbol *sym = symbols[i];
    if (sym->flags != 0) continue;
    sym->flags = SYM_GLOBAL;
    sym->section = vof_abs_section_ptr;
    if (strcmp(sym->name, "_GLOBAL_OFFSET_TABLE_") == 0) {
      if (compile_debug_on())
        printf_unpaged(zek_stdlog, "ELF symbol \"%s\" relocated to zero\n", sym->name);
      sym->value = 0;
      continue;
    }
    bound_minimal_symbol bmsym = lookup_minimal_symbol(sym->name, nullptr);
    minimal_symbol_type kind = bmsym.minsym != nullptr ? bmsym.minsym->type : mst_unknown;
    switch (kind) {
      case mst_text:
      case mst_bss:
      case mst_data:
        sym->value = get_msymbol_address(bmsym.of, bmsym.minsym);
        if (compile_debug_on())
          printf_unpaged(zek_stdlog, "ELF mst_text symbol \"%s\" relocated to %s\n", sym->name,
                         target_address_string(addr_bit, sym->value));
        break;
      case mst_text_gnu_ifunc:
        sym->value = ifunc_resolve_address(arch, get_msymbol_address(bmsym.of, bmsym.minsym));
        if (compile_debug_on())
          printf_unpaged(zek_stdlog, "ELF mst_text_gnu_ifunc symbol \"%s\" relocated to %s\n",
                         sym->name, target_address_string(addr_bit, sym->value));
        break;
      default:
        report_warning("Could not find symbol \"%s\" for compiled module \"%s\".", sym->name,
                       module_name);
        ++missing;
    }
  }
  if (missing != 0) raise_error("%ld symbols were missing, cannot continue.", missing);
}

int wrapper_parameter_count(enum compile_i_scope_types scope) {
  switch (scope) {
    case COMPILE_I_RAW_SCOPE:
      return 0;
    case COMPILE_I_SIMPLE_SCOPE:
      return 1;
    case COMPILE_I_PRINT_ADDRESS_SCOPE:
    case COMPILE_I_PRINT_VALUE_SCOPE:
      return 2;
    default:
      raise_internal_error(zek_source_file, __LINE__, "invalid scope %d", static_cast<int>(scope));
  }
}

// Writes the registers the snippet names into a block of inferior memory
// laid out as the wrapper's first parameter says.
uint64_t fill_register_block(zekarch *arch, type *func_type, const char *func_name,
                             const char *module_name, munmap_list &mappings) {
  type *regsp_type = check_typedef(TYPE_FIELD_TYPE(func_type, 0));
  if (TYPE_CODE(regsp_type) != TYPE_CODE_PTR)
    raise_error(
        "Invalid type code %d of first parameter of function \"%s\" in compiled "
        "module \"%s\".",
        TYPE_CODE(regsp_type), func_name, module_name);
  type *regs_type = check_typedef(TYPE_TARGET_TYPE(regsp_type));
  if (TYPE_CODE(regs_type) != TYPE_CODE_STRUCT)
    raise_error(
        "Invalid type code %d of dereferenced first parameter of function \"%s\" in "
        "compiled module \"%s\".",
        TYPE_CODE(regs_type), func_name, module_name);
  int addr_bit = zekarch_addr_bit(arch);
  uint64_t regs_addr = zekarch_infcall_mmap(arch, TYPE_LENGTH(regs_type), PROT_READ_BIT);
  if (regs_addr == 0) raise_internal_error(zek_source_file, __LINE__, "%s", "regs_addr != 0");
  mappings.add(regs_addr, TYPE_LENGTH(regs_type));
  if (compile_debug_on())
    printf_unpaged(zek_stdlog, "allocated %s bytes at %s for registers\n",
                   target_address_string(addr_bit, TYPE_LENGTH(regs_type)),
                   target_address_string(addr_bit, regs_addr));
  for (int i = 0; i < TYPE_NFIELDS(regs_type); ++i) {
    const char *reg_name = TYPE_FIELD_NAME(regs_type, i);
    if (reg_name == nullptr) reg_name = "";
    if (strcmp(reg_name, "_dummy") == 0) continue;
    uint64_t bitpos = TYPE_FIELD_BITPOS(regs_type, i);
    uint64_t bitsize = TYPE_FIELD_BITSIZE(regs_type, i);
    if (bitpos % 8 != 0 || bitsize != 0) {
      std::string pos = unsigned_decimal_string(bitpos);
      raise_error("Invalid register \"%s\" position %s bits or size %s bits", reg_name, pos.c_str(),
                  unsigned_decimal_string(bitsize));
    }
    type *reg_type = check_typedef(TYPE_FIELD_TYPE(regs_type, i));
    if (TYPE_CODE(reg_type) != TYPE_CODE_INT && TYPE_CODE(reg_type) != TYPE_CODE_PTR)
      raise_error("Invalid register \"%s\" type code %d", reg_name, TYPE_CODE(reg_type));
    int regnum = compile_register_name_demangle(arch, reg_name);
    value *regval = typed_value_from_register(reg_type, regnum, get_current_frame());
    if (value_is_optimized_out(regval)) raise_error("Register \"%s\" is optimized out.", reg_name);
    if (!value_bytes_available(regval, 0, TYPE_LENGTH(reg_type)))
      raise_error("Register \"%s\" is not available.", reg_name);
    uint64_t at = regs_addr + bitpos / 8;
    if (target_write_memory_exact(at, value_get_contents(regval), TYPE_LENGTH(reg_type)) != 0)
      raise_error("Cannot write register \"%s\" to inferior memory at %s.", reg_name,
                  target_address_string(addr_bit, at));
  }
  return regs_addr;
}

const char *const compile_val_name = "__zek_expr_val";
const char *const compile_ptr_type_name = "__zek_expr_ptr_type";

// Whether the block lies inside the wrapper itself, the wrapper being a
// function directly in the file's static block.
bool block_within_wrapper(const block *b) {
  for (; b != nullptr && !block_is_global_or_static(b); b = block_superblock(b)) {
    symbol *function = block_function(b);
    if (function == nullptr) continue;
    const block *outer = block_superblock(b);
    return compare_ignoring_whitespace(function->linkage_name, compile_func_name) == 0 &&
           outer != nullptr && outer->is_static;
  }
  return false;
}

// The type of the printed value, or null when it must be printed through
// its pointer (in the address scope).
type *out_value_type_of(objfile *of, const block *global, enum compile_i_scope_types scope,
                        const char *module_name) {
  const blockvector *bv = nullptr;
  for (compunit_symtab *cu = of->compunits; cu != nullptr; cu = cu->next)
    if (cu->bv != nullptr && cu->bv->nblocks > GLOBAL_BLOCK &&
        cu->bv->blocks[GLOBAL_BLOCK] == global) {
      bv = cu->bv;
      break;
    }
  symbol *val_sym = nullptr;
  const block *found_block = nullptr;
  for (int i = 0; bv != nullptr && i < bv->nblocks && val_sym == nullptr; ++i) {
    const block *b = bv->blocks[i];
    if (block_function(b) != nullptr) continue;
    block_symbol found = lookup_symbol_in_block(compile_val_name, b, VAR_DOMAIN);
    if (found.sym == nullptr || !block_within_wrapper(b)) continue;
    val_sym = found.sym;
    found_block = b;
  }
  if (val_sym == nullptr) raise_error("No \"%s\" symbol found", compile_val_name);
  block_symbol ptr = lookup_symbol_in_block(compile_ptr_type_name, found_block, VAR_DOMAIN);
  if (ptr.sym == nullptr) raise_error("No \"%s\" symbol found", compile_ptr_type_name);
  type *ptr_type = check_typedef(symbol_type(ptr.sym));
  if (TYPE_CODE(ptr_type) != TYPE_CODE_PTR)
    raise_error("Type of \"%s\" is not a pointer", compile_ptr_type_name);
  type *val_type = check_typedef(symbol_type(val_sym));
  type *target = check_typedef(TYPE_TARGET_TYPE(ptr_type));
  if (types_deeply_equal(val_type, target)) {
    if (scope != COMPILE_I_PRINT_ADDRESS_SCOPE)
      raise_error("Expected address scope in compiled module \"%s\".", module_name);
    return val_type;
  }
  if (TYPE_CODE(val_type) != TYPE_CODE_PTR)
    raise_error("Invalid type code %d of symbol \"%s\" in compiled module \"%s\".",
                TYPE_CODE(val_type), compile_val_name, module_name);
  type *compared;
  if (TYPE_CODE(target) == TYPE_CODE_ARRAY)
    compared = check_typedef(TYPE_TARGET_TYPE(target));
  else if (TYPE_CODE(target) == TYPE_CODE_FUNC)
    compared = target;
  else
    raise_error("Invalid type code %d of symbol \"%s\" in compiled module \"%s\".",
                TYPE_CODE(target), compile_ptr_type_name, module_name);
  if (!types_deeply_equal(compared, check_typedef(TYPE_TARGET_TYPE(val_type))))
    raise_error(
        "Referenced types do not match for symbols \"%s\" and \"%s\" in compiled module "
        "\"%s\".",
        compile_ptr_type_name, compile_val_name, module_name);
  if (scope == COMPILE_I_PRINT_ADDRESS_SCOPE) return nullptr;
  return target;
}

// Deletes the module's objfile unless the load got through.
struct objfile_guard {
  objfile *of = nullptr;
  ~objfile_guard() { delete of; }
};

}  // namespace

compile_module_up compile_object_load(const compile_file_names &file_names,
                                      enum compile_i_scope_types scope, void *scope_data) {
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

  zekarch *arch = target_zekarch();
  munmap_list mappings;
  setup_sections_data data;
  data.munmap_list_head = &mappings;
  for (vof_section *s = vof_first_section(raw); s != nullptr; s = s->next)
    setup_sections(raw, s, data);
  setup_sections(raw, nullptr, data);

  int64_t storage = vof_symtab_size(raw);
  if (storage < 0)
    raise_error("Cannot read symbols of compiled module \"%s\": %s", filename.c_str(),
                vof_error_text(vof_last_error()));

  objfile_guard made;
  made.of = add_objfile_from_handle(raw, filename.c_str(), 0, nullptr, 0, nullptr);
  objfile *of = made.of;
  const char *module_name = objfile_name(of);

  block_symbol func =
      lookup_global_symbol_from_objfile(of, GLOBAL_BLOCK, compile_func_name, VAR_DOMAIN);
  if (func.sym == nullptr)
    raise_error("Cannot find function \"%s\" in compiled module \"%s\".", compile_func_name,
                module_name);
  type *func_type = symbol_type(func.sym);
  if (func_type == nullptr || TYPE_CODE(func_type) != TYPE_CODE_FUNC)
    raise_error("Invalid type code %d of function \"%s\" in compiled module \"%s\".",
                func_type != nullptr ? TYPE_CODE(func_type) : 0, compile_func_name, module_name);
  int expect_parameters = wrapper_parameter_count(scope);
  if (TYPE_NFIELDS(func_type) != expect_parameters)
    raise_error("Invalid %d parameters of function \"%s\" in compiled module \"%s\".",
                TYPE_NFIELDS(func_type), compile_func_name, module_name);
  type *return_type = TYPE_TARGET_TYPE(func_type);
  if (return_type == nullptr || !types_deeply_equal(return_type, arch_builtin_types(arch)->bt_void))
    raise_error("Invalid return type of function \"%s\" in compiled module \"%s\".",
                compile_func_name, module_name);

  // The symbols live as long as the objfile: relocation reads them.
  auto **symbol_table =
      static_cast<asymbol **>(obstack_alloc(&of->objfile_obstack, size_t(storage) + 1));
  int64_t number_of_symbols = vof_read_symtab(raw, symbol_table);
  if (number_of_symbols < 0)
    raise_error("Cannot parse symbols of compiled module \"%s\": %s", module_name,
                vof_error_text(vof_last_error()));
  resolve_undefined_symbols(arch, module_name, symbol_table, number_of_symbols);
  copy_sections(raw, symbol_table);

  uint64_t regs_addr = 0;
  if (TYPE_NFIELDS(func_type) >= 1)
    regs_addr = fill_register_block(arch, func_type, compile_func_name, module_name, mappings);

  type *out_value_type = nullptr;
  uint64_t out_value_addr = 0;
  if (scope == COMPILE_I_PRINT_ADDRESS_SCOPE || scope == COMPILE_I_PRINT_VALUE_SCOPE) {
    out_value_type = out_value_type_of(of, func.blk, scope, module_name);
    // The null result: the value is printed through its pointer instead.
    if (out_value_type == nullptr) return nullptr;
    out_value_addr =
        zekarch_infcall_mmap(arch, TYPE_LENGTH(out_value_type), PROT_READ_BIT | PROT_WRITE_BIT);
    if (out_value_addr == 0)
      raise_internal_error(zek_source_file, __LINE__, "%s", "out_value_addr != 0");
    mappings.add(out_value_addr, TYPE_LENGTH(out_value_type));
    if (compile_debug_on()) {
      int addr_bit = zekarch_addr_bit(arch);
      printf_unpaged(zek_stdlog, "allocated %s bytes at %s for printed value\n",
                     target_address_string(addr_bit, TYPE_LENGTH(out_value_type)),
                     target_address_string(addr_bit, out_value_addr));
    }
  }

  auto module = std::make_unique<compile_module>();
  module->objf = of;
  module->source_file = file_names.source_file;
  module->func_sym = func.sym;
  module->regs_addr = regs_addr;
  module->scope = scope;
  module->scope_data = scope_data;
  module->out_value_type = out_value_type;
  module->out_value_addr = out_value_addr;
  module->munmap_list_head = std::move(mappings);
  made.of = nullptr;
  return module;
}
