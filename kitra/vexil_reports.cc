// The object dumper's reports other than disassembly: file header, section
// table, symbol tables, relocation records, section contents, raw stabs and
// converted debugging information.  All of them go to standard output.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kitra/common/tool_report.h"
#include "kitra/vexil.h"
#include "libmoru/alloc.h"
#include "libmoru/demangle.h"
#include "vof/elf/elf_vof.h"

namespace {

constexpr int demangle_options = DEMANGLE_PARAMS | DEMANGLE_ANSI;

// Prints each set name after ", " (nothing before the first).
struct flag_list {
  const char *separator = "";
  void add(const char *name) {
    std::printf("%s%s", separator, name);
    separator = ", ";
  }
};

void print_section_table_row(vof *file, vof_section *section) {
  if ((section->flags & CREATED_BY_LINKER) || !section_is_selected(section))
    return;
  unsigned opb = vof_section_octets_per_byte(file, section);
  std::printf("%3d %-13s %08lx  ", section->index, section->name,
              static_cast<unsigned long>(section->size / opb));
  vof_print_vma(file, stdout, section->vma);
  std::printf("  ");
  vof_print_vma(file, stdout, section->lma);
  std::printf("  %08lx  2**%u", static_cast<unsigned long>(section->file_offset),
              section->alignment_power);
  if (!vexil.wide)
    std::printf("\n                ");
  std::printf("  ");

  uint32_t f = section->flags;
  flag_list list;
  static constexpr struct {
    uint32_t bit;
    const char *name;
  } words[] = {
      {HAS_CONTENTS, "CONTENTS"}, {ALLOC, "ALLOC"},       {CONSTRUCTOR, "CONSTRUCTOR"},
      {LOAD, "LOAD"},             {RELOC, "RELOC"},       {READONLY, "READONLY"},
      {CODE, "CODE"},             {DATA, "DATA"},         {ROM, "ROM"},
      {DEBUGGING, "DEBUGGING"},   {NEVER_LOAD, "NEVER_LOAD"}, {EXCLUDE, "EXCLUDE"},
      {SORT_ENTRIES, "SORT_ENTRIES"},
  };
  for (const auto &w : words)
    if (f & w.bit)
      list.add(w.name);
  if (vof_arch_of(file) == 45) {
    if (f & BLOCK)
      list.add("BLOCK");
    if (f & CLINK)
      list.add("CLINK");
  }
  if (f & SMALL_DATA)
    list.add("SMALL_DATA");
  if (vof_flavour_of(file) == FLAVOUR_COFF && (f & SHARED))
    list.add("SHARED");
  if (f & THREAD_LOCAL)
    list.add("THREAD_LOCAL");
  if (f & GROUP)
    list.add("GROUP");
  if (f & LINK_ONCE) {
    switch (f & LINK_DUPLICATES) {
      case LINK_ONCE_DISCARD: list.add("LINK_ONCE_DISCARD"); break;
      case LINK_ONCE_ONE_ONLY: list.add("LINK_ONCE_ONE_ONLY"); break;
      case LINK_ONCE_SAME_SIZE: list.add("LINK_ONCE_SAME_SIZE"); break;
      default: list.add("LINK_ONCE_SAME_CONTENTS"); break;
    }
  }
  std::printf("\n");
}

void print_section_relocations(vof *file, vof_section *section) {
  if (vof_is_const_section(section) || vof_is_com_section(section) ||
      !section_is_selected(section) || (section->flags & RELOC) == 0)
    return;
  int64_t storage = vof_reloc_vector_size(file, section);
  if (storage < 0)
    vof_error_fatal(vof_get_archive_filename(file));
  std::printf("RELOCATION RECORDS FOR [%s]:", section->name);
  if (storage == 0) {
    std::printf(" (none)\n\n");
    return;
  }
  auto **records = static_cast<vof_reloc_entry **>(checked_malloc(static_cast<size_t>(storage)));
  int64_t count = vof_read_section_relocs(file, section, records, vexil_syms.symbols);
  if (count < 0) {
    std::printf("\n");
    tool_error("failed to read relocs in: %s", vof_get_archive_filename(file));
    vof_error_fatal("error message was");
  }
  if (count == 0) {
    std::printf(" (none)\n\n");
  } else {
    std::printf("\n");
    print_relocation_list(file, section, records, static_cast<long>(count));
    std::printf("\n\n");
  }
  std::free(records);
}

// Source position state of one relocation list.
struct list_position {
  std::string function;
  bool have_function = false;
  unsigned line = ~0u;
  unsigned discriminator = 0;
  std::string file;
  bool have_file = false;
};

void show_relocation_position(vof *file, vof_section *section, vof_vma address,
                              list_position &last) {
  const char *file_name = nullptr, *function = nullptr;
  unsigned line = 0, discriminator = 0;
  if (file->vector->op_nearest_line == nullptr ||
      !file->vector->op_nearest_line(file, vexil_syms.symbols, section, address, &file_name,
                                     &function, &line, &discriminator))
    return;
  if (function != nullptr && *function != '\0' &&
      (!last.have_function || last.function != function)) {
    std::printf("%s():\n", function);
    last.function = function;
    last.have_function = true;
  }
  bool file_changed = file_name != nullptr && last.have_file && last.file != file_name;
  if ((line > 0 && line != last.line) || file_changed || discriminator != last.discriminator) {
    const char *shown = file_name != nullptr ? file_name : "???";
    if (discriminator != 0)
      std::printf("%s:%u (discriminator %u)\n", shown, line, discriminator);
    else
      std::printf("%s:%u\n", shown, line);
  }
  last.line = line;
  last.discriminator = discriminator;
  last.have_file = file_name != nullptr;
  last.file = last.have_file ? file_name : "";
}

bool is_sparc_v9_elf(vof *file) {
  return vof_is_elf(file) && elf_data_of(file)->header.e_machine == 43;
}

bool howto_named(const vof_reloc_entry *r, const char *name) {
  return r->howto != nullptr && r->howto->name != nullptr && std::strcmp(r->howto->name, name) == 0;
}

void print_section_contents(vof *file, vof_section *section) {
  if ((section->flags & HAS_CONTENTS) == 0 || !section_is_selected(section) || section->size == 0)
    return;
  vof_size_type start, stop;
  if (!section_range(file, section, &start, &stop))
    return;
  unsigned opb = vof_section_octets_per_byte(file, section);
  std::printf("Contents of section %s:", section->name);
  if (vexil.file_offsets)
    std::printf("  (Starting at file offset: 0x%lx)",
                static_cast<unsigned long>(section->file_offset + start));
  std::printf("\n");
  uint8_t *data = nullptr;
  if (!vof_get_full_section_contents(file, section, &data)) {
    tool_error("Reading section %s failed because: %s", section->name,
               vof_error_text(vof_last_error()));
    std::free(data);
    return;
  }
  auto digits = [](vof_vma v) {
    int n = 1;
    while (v >>= 4)
      ++n;
    return n;
  };
  int width = 4;
  width = std::max(width, digits(section->vma + start));
  width = std::max(width, digits(section->vma + stop - 1));
  vof_size_type octets_stop = stop * opb;
  for (vof_size_type addr_offset = start; addr_offset < stop; addr_offset += 16 / opb) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*" PRIx64, width,
                  static_cast<uint64_t>(section->vma + addr_offset));
    size_t len = std::strlen(text);
    std::printf(" %s ", text + (len > static_cast<size_t>(width) ? len - width : 0));
    vof_size_type first = addr_offset * opb;
    for (vof_size_type j = first; j < first + 16; ++j) {
      if (j < octets_stop)
        std::printf("%02x", data[j]);
      else
        std::printf("  ");
      if ((j & 3) == 3)
        std::printf(" ");
    }
    std::printf(" ");
    for (vof_size_type j = first; j < first + 16; ++j) {
      if (j >= octets_stop)
        std::putchar(' ');
      else
        std::putchar(data[j] >= 0x20 && data[j] <= 0x7e ? data[j] : '.');
    }
    std::printf("\n");
  }
  std::free(data);
}

// Whole contents of the named section, or null (with a message when the
// section exists but cannot be read).
uint8_t *read_whole_section(vof *file, const char *name, vof_size_type *size) {
  vof_section *section = vof_section_by_name(file, name);
  if (section == nullptr) {
    std::printf("No %s section present\n\n", name);
    return nullptr;
  }
  uint8_t *data = nullptr;
  bool fits = section->size <= vof_effective_file_size(file);
  if (fits) {
    data = static_cast<uint8_t *>(checked_malloc(section->size ? section->size : 1));
    fits = vof_get_section_contents(file, section, data, 0, section->size);
  } else {
    vof_set_error(vof_error_file_truncated);
  }
  if (!fits) {
    tool_error("reading %s section of %s failed: %s", name, vof_get_archive_filename(file),
               vof_error_text(vof_last_error()));
    vexil.exit_status = 1;
    std::free(data);
    return nullptr;
  }
  *size = section->size;
  return data;
}

bool is_stabs_section_name(const char *name, const char *stabs) {
  size_t n = std::strlen(stabs);
  if (std::strncmp(name, stabs, n) != 0)
    return false;
  return name[n] == '\0' || (name[n] == '.' && name[n + 1] >= '0' && name[n + 1] <= '9');
}

void dump_stabs_pair(vof *file, const char *stabs_name, const char *strings_name) {
  uint8_t *strings = nullptr;
  vof_size_type strings_size = 0;
  vof_vma next_base = 0, base = 0;
  bool big = vof_header_big_endian(file);
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next) {
    if (!is_stabs_section_name(s->name, stabs_name))
      continue;
    if (strings == nullptr) {
      strings = read_whole_section(file, strings_name, &strings_size);
      if (strings == nullptr)
        continue;
    }
    vof_size_type size = 0;
    uint8_t *stabs = read_whole_section(file, s->name, &size);
    if (stabs == nullptr)
      continue;
    std::printf("Contents of %s section:\n\n", s->name);
    std::printf("Symnum n_type n_othr n_desc n_value  n_strx String\n");
    long number = -1;
    for (vof_size_type at = 0; at + 12 <= size; at += 12, ++number) {
      const uint8_t *e = stabs + at;
      vof_vma strx = big ? vof_get_be32(e) : vof_get_le32(e);
      int type = e[4], other = e[5];
      int desc = static_cast<int16_t>(big ? vof_get_be16(e + 6) : vof_get_le16(e + 6));
      vof_vma value = big ? vof_get_be32(e + 8) : vof_get_le32(e + 8);
      std::printf("\n%-6ld ", number);
      if (const char *name = vof_stab_type_name(type))
        std::printf("%-6s", name);
      else if (type == 0)
        std::printf("HdrSym");
      else
        std::printf("%-6d", type);
      std::printf(" %-6d %-6d ", other, desc);
      vof_print_vma(file, stdout, value);
      std::printf(" %-6lu", static_cast<unsigned long>(strx));
      if (type == 0) {
        base = next_base;
        next_base += value;
      } else {
        vof_vma offset = strx + base;
        if (offset < strings_size)
          std::printf(" %.*s", static_cast<int>(strings_size - offset),
                      reinterpret_cast<const char *>(strings + offset));
        else
          std::printf(" *");
      }
    }
    std::printf("\n\n");
    std::free(stabs);
  }
  std::free(strings);
}

}  // namespace

void print_file_header(vof *file) {
  std::printf("architecture: %s, ", vof_arch_mach_printable_name(vof_arch_of(file), vof_mach_of(file)));
  uint32_t flags = vof_file_flags(file) & 0x3ff;
  std::printf("flags 0x%08x:\n", flags);
  static constexpr struct {
    uint32_t bit;
    const char *name;
  } names[] = {
      {HAS_RELOC, "HAS_RELOC"}, {EXEC_P, "EXEC_P"},     {HAS_LINENO, "HAS_LINENO"},
      {HAS_DEBUG, "HAS_DEBUG"}, {HAS_SYMS, "HAS_SYMS"}, {HAS_LOCALS, "HAS_LOCALS"},
      {DYNAMIC, "DYNAMIC"},     {WP_TEXT, "WP_TEXT"},   {D_PAGED, "D_PAGED"},
      {VOF_IS_RELAXABLE, "VOF_IS_RELAXABLE"},
  };
  flag_list list;
  for (const auto &n : names)
    if (flags & n.bit)
      list.add(n.name);
  std::printf("\nstart address 0x");
  vof_print_vma(file, stdout, vof_start_address(file));
  std::printf("\n");
}

void print_section_table(vof *file) {
  std::printf("Sections:\n");
  if (vof_arch_size(file) == 32)
    std::printf("Idx Name          Size      VMA       LMA       File off  Algn");
  else
    std::printf("Idx Name          Size      VMA               LMA               File off  Algn");
  if (vexil.wide)
    std::printf("  Flags");
  std::printf("\n");
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next)
    print_section_table_row(file, s);
}

void print_symbol_table(vof *file, bool dynamic) {
  asymbol **table = dynamic ? vexil_syms.dynamic_symbols : vexil_syms.symbols;
  long count = dynamic ? vexil_syms.dynamic_count : vexil_syms.count;
  std::printf("%s\n", dynamic ? "DYNAMIC SYMBOL TABLE:" : "SYMBOL TABLE:");
  if (count == 0)
    std::printf("no symbols\n");
  for (long i = 0; i < count; ++i) {
    asymbol *symbol = table[i];
    if (symbol == nullptr) {
      std::printf("no information for symbol number %ld\n", i);
      continue;
    }
    if (symbol->owner == nullptr) {
      std::printf("could not determine the type of symbol number %ld\n", i);
      continue;
    }
    if (!section_is_selected(symbol->section))
      continue;
    if (!vexil.special_syms && symbol->owner->vector->op_is_special_symbol != nullptr &&
        symbol->owner->vector->op_is_special_symbol(symbol->owner, symbol))
      continue;
    const char *name = symbol->name;
    char *demangled = nullptr;
    if (vexil.demangle && name != nullptr && *name != '\0') {
      demangled = vof_demangle_symbol(file, name, demangle_options);
      if (demangled != nullptr)
        symbol->name = demangled;
    }
    symbol->owner->vector->op_print_symbol(symbol->owner, stdout, symbol, vof_print_symbol_all);
    std::printf("\n");
    symbol->name = name;
    std::free(demangled);
  }
  std::printf("\n\n");
}

void print_all_section_relocations(vof *file) {
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next)
    print_section_relocations(file, s);
}

void print_dynamic_relocations(vof *file) {
  int64_t storage = file->vector->op_dynamic_reloc_size(file);
  if (storage < 0)
    vof_error_fatal(vof_get_archive_filename(file));
  std::printf("DYNAMIC RELOCATION RECORDS");
  if (storage == 0) {
    std::printf(" (none)\n\n");
    return;
  }
  auto **records = static_cast<vof_reloc_entry **>(checked_malloc(static_cast<size_t>(storage)));
  int64_t count = file->vector->op_read_dynamic_relocs(file, records, vexil_syms.dynamic_symbols);
  if (count < 0)
    vof_error_fatal(vof_get_archive_filename(file));
  if (count == 0) {
    std::printf(" (none)\n\n");
  } else {
    std::printf("\n");
    print_relocation_list(file, nullptr, records, static_cast<long>(count));
    std::printf("\n\n");
  }
  std::free(records);
}

void print_relocation_list(vof *file, vof_section *section, vof_reloc_entry **records,
                           long count) {
  static int address_pad = -1;
  if (address_pad < 0) {
    char text[40];
    vof_format_vma(file, text, ~vof_vma{0});
    address_pad = static_cast<int>(std::strlen(text)) - 7;
  }
  std::printf("OFFSET %*s TYPE %*s VALUE \n", address_pad, "", 12, "");
  list_position last;
  bool olo10_file = is_sparc_v9_elf(file);
  for (long i = 0; i < count && records[i] != nullptr; ++i) {
    vof_reloc_entry *r = records[i];
    if (vexil.start_address != vexil_no_address && r->address < vexil.start_address)
      continue;
    if (vexil.stop_address != vexil_no_address && r->address > vexil.stop_address)
      continue;
    if (vexil.line_numbers && section != nullptr)
      show_relocation_position(file, section, r->address, last);
    vof_print_vma(file, stdout, r->address);
    vof_vma second_addend = 0;
    if (r->howto == nullptr) {
      std::printf(" *unknown*         ");
    } else if (olo10_file && i + 1 < count && howto_named(r, "R_SPARC_LO10") &&
               records[i + 1] != nullptr && howto_named(records[i + 1], "R_SPARC_13") &&
               records[i + 1]->address == r->address) {
      std::printf(" %-16s  ", "R_SPARC_OLO10");
      second_addend = records[i + 1]->addend;
      ++i;
    } else if (r->howto->name != nullptr) {
      std::printf(" %-16s  ", r->howto->name);
    } else {
      std::printf(" %-16d  ", static_cast<int>(r->howto->type));
    }
    asymbol *symbol = r->symbol_ref != nullptr ? *r->symbol_ref : nullptr;
    if (symbol != nullptr && symbol->name != nullptr && *symbol->name != '\0')
      print_symbol_name(file, nullptr, symbol);
    else if (symbol != nullptr && symbol->section != nullptr)
      std::printf("[%s]", symbol->section->name);
    else
      std::printf("*unknown*");
    if (r->addend != 0) {
      vof_vma addend = r->addend;
      if (static_cast<vof_signed_vma>(addend) < 0) {
        std::printf("-0x");
        addend = -addend;
      } else {
        std::printf("+0x");
      }
      vof_print_vma(file, stdout, addend);
    }
    if (second_addend != 0) {
      std::printf("+0x");
      vof_print_vma(file, stdout, second_addend);
    }
    std::printf("\n");
  }
}

bool section_range(vof *file, vof_section *section, vof_size_type *start, vof_size_type *stop) {
  unsigned opb = vof_section_octets_per_byte(file, section);
  vof_size_type size = section->size / opb;
  *start = 0;
  if (vexil.start_address != vexil_no_address && vexil.start_address >= section->vma)
    *start = vexil.start_address - section->vma;
  *stop = size;
  if (vexil.stop_address != vexil_no_address) {
    if (vexil.stop_address < section->vma)
      return false;
    *stop = std::min<vof_size_type>(vexil.stop_address - section->vma, size);
  }
  return *start < *stop;
}

void print_all_section_contents(vof *file) {
  for (vof_section *s = vof_first_section(file); s != nullptr; s = s->next)
    print_section_contents(file, s);
}

void dump_all_stabs(vof *file) {
  static constexpr const char *pairs[][2] = {
      {".stab", ".stabstr"},
      {".stab.excl", ".stab.exclstr"},
      {".stab.index", ".stab.indexstr"},
      {"LC_SYMTAB.stabs", "LC_SYMTAB.stabstr"},
      {"$ZEK_SYMBOLS$", "$ZEK_STRINGS$"},
  };
  for (const auto &pair : pairs)
    dump_stabs_pair(file, pair[0], pair[1]);
}

void print_symbol_name(vof *file, disassemble_info *info, asymbol *symbol) {
  const char *name = symbol->name != nullptr ? symbol->name : "";
  char *demangled = nullptr;
  if (vexil.demangle && *name != '\0') {
    demangled = vof_demangle_symbol(file, name, demangle_options);
    if (demangled != nullptr)
      name = demangled;
  }
  bool hidden = false;
  const char *version = nullptr;
  if (symbol->owner != nullptr && symbol->owner->vector->op_symbol_version_string != nullptr)
    version = symbol->owner->vector->op_symbol_version_string(symbol->owner, symbol, &hidden);
  if (vof_is_und_section(symbol->section))
    hidden = true;
  if (info != nullptr) {
    info->print_fn(info->stream, "%s", name);
    if (version != nullptr && *version != '\0')
      info->print_fn(info->stream, hidden ? "@%s" : "@@%s", version);
  } else {
    std::printf("%s", name);
    if (version != nullptr && *version != '\0')
      std::printf(hidden ? "@%s" : "@@%s", version);
  }
  std::free(demangled);
}
