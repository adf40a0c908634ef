// Printing for the object dumper: the program headers, the dynamic section
// and the versions of a file, and one symbol in each of the print styles.
#include <cstring>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

namespace {

struct dtag_name {
  uint64_t tag;
  const char *name;
  bool string;
};

constexpr dtag_name dtag_names[] = {
    {1, "NEEDED", true},
    {2, "PLTRELSZ", false},
    {3, "PLTGOT", false},
    {4, "HASH", false},
    {5, "STRTAB", false},
    {6, "SYMTAB", false},
    {7, "RELA", false},
    {8, "RELASZ", false},
    {9, "RELAENT", false},
    {10, "STRSZ", false},
    {11, "SYMENT", false},
    {12, "INIT", false},
    {13, "FINI", false},
    {14, "SONAME", true},
    {15, "RPATH", true},
    {16, "SYMBOLIC", false},
    {17, "REL", false},
    {18, "RELSZ", false},
    {19, "RELENT", false},
    {20, "PLTREL", false},
    {21, "DEBUG", false},
    {22, "TEXTREL", false},
    {23, "JMPREL", false},
    {24, "BIND_NOW", false},
    {25, "INIT_ARRAY", false},
    {26, "FINI_ARRAY", false},
    {27, "INIT_ARRAYSZ", false},
    {28, "FINI_ARRAYSZ", false},
    {29, "RUNPATH", true},
    {30, "FLAGS", false},
    {32, "PREINIT_ARRAY", false},
    {33, "PREINIT_ARRAYSZ", false},
    {0x6ffffdf8, "CHECKSUM", false},
    {0x6ffffdf9, "PLTPADSZ", false},
    {0x6ffffdfa, "MOVEENT", false},
    {0x6ffffdfb, "MOVESZ", false},
    {0x6ffffdfc, "FEATURE", false},
    {0x6ffffdfd, "POSFLAG_1", false},
    {0x6ffffdfe, "SYMINSZ", false},
    {0x6ffffdff, "SYMINENT", false},
    {0x6ffffef5, "GNU_HASH", false},
    {0x6ffffefa, "CONFIG", true},
    {0x6ffffefb, "DEPAUDIT", true},
    {0x6ffffefc, "AUDIT", true},
    {0x6ffffefd, "PLTPAD", false},
    {0x6ffffefe, "MOVETAB", false},
    {0x6ffffeff, "SYMINFO", false},
    {0x6ffffff0, "VERSYM", false},
    {0x6ffffff9, "RELACOUNT", false},
    {0x6ffffffa, "RELCOUNT", false},
    {0x6ffffffb, "FLAGS_1", false},
    {0x6ffffffc, "VERDEF", false},
    {0x6ffffffd, "VERDEFNUM", false},
    {0x6ffffffe, "VERNEED", false},
    {0x6fffffff, "VERNEEDNUM", false},
    {0x7ffffffd, "AUXILIARY", true},
    {0x7ffffffe, "USED", false},
    {0x7fffffff, "FILTER", true},
};

}  // namespace

bool _vof_elf_print_private_data(vof *file, FILE *f) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->program_headers != nullptr) {
    std::fprintf(f, "\nProgram Header:\n");
    for (unsigned i = 0; i < t->header.e_phnum; ++i) {
      const elf_program_header &p = t->program_headers[i];
      char buf[20];
      const char *pt = vof_elf_segment_type_name(p.p_type);
      if (pt == nullptr) {
        std::snprintf(buf, sizeof buf, "0x%lx", (unsigned long)p.p_type);
        pt = buf;
      }
      std::fprintf(f, "%8s off    0x", pt);
      vof_print_vma(file, f, p.p_offset);
      std::fprintf(f, " vaddr 0x");
      vof_print_vma(file, f, p.p_vaddr);
      std::fprintf(f, " paddr 0x");
      vof_print_vma(file, f, p.p_paddr);
      std::fprintf(f, " align 2**%u\n", _vof_elf_align_power(p.p_align));
      std::fprintf(f, "         filesz 0x");
      vof_print_vma(file, f, p.p_filesz);
      std::fprintf(f, " memsz 0x");
      vof_print_vma(file, f, p.p_memsz);
      std::fprintf(f, " flags %c%c%c", (p.p_flags & PF_R) ? 'r' : '-',
                   (p.p_flags & PF_W) ? 'w' : '-', (p.p_flags & PF_X) ? 'x' : '-');
      if ((p.p_flags & 0xffffffffu & ~uint64_t(7)) != 0)
        std::fprintf(f, " %lx", (unsigned long)(p.p_flags & 0xffffffffu & ~uint64_t(7)));
      std::fprintf(f, "\n");
    }
  }
  if (vof_section *s = vof_section_by_name(file, ".dynamic"); s != nullptr) {
    std::fprintf(f, "\nDynamic Section:\n");
    unsigned elfsec = vof_elf_section_index_of(file, s);
    if (elfsec == SHN_BAD || s->size < elf::DYN_SIZE) return false;
    uint8_t *dynbuf = nullptr;
    if (!vof_read_section_into_new_buffer(file, s, &dynbuf)) return false;
    vof_heap_ptr<uint8_t> owned(dynbuf);
    vof_cursor entries = _vof_elf_record(file, dynbuf, s->size);
    unsigned link = t->section_headers[elfsec]->sh_link;
    const vof_elf_backend *backend = elf_backend(file);
    while (entries.remaining() >= elf::DYN_SIZE) {
      elf_dynamic_entry dyn{};
      _vof_elf32_dyn_from(file, entries, &dyn);
      if (dyn.d_tag == DT_NULL) break;
      const char *label = nullptr;
      bool stringp = false;
      char ab[20];
      for (const dtag_name &d : dtag_names)
        if (d.tag == dyn.d_tag) {
          label = d.name;
          stringp = d.string;
          break;
        }
      if (label == nullptr && backend->target_dtag_name != nullptr) {
        label = backend->target_dtag_name(file, dyn.d_tag);
        if (label != nullptr && *label == 0) label = nullptr;
      }
      if (label == nullptr) {
        std::snprintf(ab, sizeof ab, "%#lx", (unsigned long)dyn.d_tag);
        label = ab;
      }
      std::fprintf(f, "  %-20s ", label);
      if (!stringp) {
        std::fprintf(f, "0x");
        vof_print_vma(file, f, dyn.d_val);
      } else {
        const char *string = dyn.d_val > 0xffffffffu
                                 ? nullptr
                                 : vof_elf_string_from_section(file, link, unsigned(dyn.d_val));
        if (string == nullptr) return false;
        std::fprintf(f, "%s", string);
      }
      std::fprintf(f, "\n");
    }
  }
  if ((t->verdef_index != 0 && t->version_definitions == nullptr) ||
      (t->verneed_index != 0 && t->version_needs == nullptr)) {
    if (!_vof_elf_read_version_tables(file, false)) return false;
  }
  if (t->verdef_index != 0 && t->version_definitions != nullptr) {
    std::fprintf(f, "\nVersion definitions:\n");
    for (elf_verdef_record *d = t->version_definitions; d != nullptr; d = d->vd_next_record) {
      std::fprintf(f, "%d 0x%2.2x 0x%8.8lx %s\n", d->vd_ndx, d->vd_flags, (unsigned long)d->vd_hash,
                   d->vd_name_text ? d->vd_name_text : "<corrupt>");
      if (d->vd_aux_records != nullptr && d->vd_aux_records->vda_next_record != nullptr) {
        std::fprintf(f, "\t");
        for (elf_verdaux_record *a = d->vd_aux_records->vda_next_record; a != nullptr;
             a = a->vda_next_record)
          std::fprintf(f, "%s ", a->vda_name_text ? a->vda_name_text : "<corrupt>");
        std::fprintf(f, "\n");
      }
    }
  }
  if (t->verneed_index != 0 && t->version_needs != nullptr) {
    std::fprintf(f, "\nVersion References:\n");
    for (elf_verneed_record *n = t->version_needs; n != nullptr; n = n->vn_next_record) {
      std::fprintf(f, "  required from %s:\n", n->vn_file_text ? n->vn_file_text : "<corrupt>");
      for (elf_vernaux_record *a = n->vn_aux_records; a != nullptr; a = a->vna_next_record)
        std::fprintf(f, "    0x%8.8lx 0x%2.2x %2.2d %s\n", (unsigned long)a->vna_hash, a->vna_flags,
                     a->vna_other, a->vna_name_text ? a->vna_name_text : "<corrupt>");
    }
  }
  return true;
}

void _vof_elf_print_symbol(vof *file, FILE *stream, asymbol *symbol, vof_print_symbol_type how) {
  const char *name = symbol->name != nullptr ? symbol->name : "";
  switch (how) {
    case vof_print_symbol_name:
      std::fprintf(stream, "%s", name);
      break;
    case vof_print_symbol_more:
      std::fprintf(stream, "elf ");
      vof_print_vma(file, stream, symbol->value);
      std::fprintf(stream, " %x", unsigned(symbol->flags));
      break;
    case vof_print_symbol_all: {
      const vof_elf_backend *backend = elf_backend(file);
      const char *section_name = symbol->section != nullptr ? symbol->section->name : "(*none*)";
      const char *printed = nullptr;
      if (backend->print_symbol_extra != nullptr)
        printed = backend->print_symbol_extra(file, stream, symbol);
      if (printed == nullptr) {
        printed = name;
        vof_print_symbol_value_and_flags(file, stream, symbol);
      }
      std::fprintf(stream, " %s\t", section_name);
      auto *esym = reinterpret_cast<vof_elf_symbol *>(symbol);
      if (symbol->section != nullptr && vof_is_com_section(symbol->section))
        vof_print_vma(file, stream, esym->elf_record.st_value);
      else
        vof_print_vma(file, stream, esym->elf_record.st_size);
      bool hidden = false;
      const char *version = _vof_elf_symbol_version_string(file, symbol, &hidden);
      if (version != nullptr) {
        if (!hidden) {
          std::fprintf(stream, "  %-11s", version);
        } else {
          std::fprintf(stream, " (%s)", version);
          for (int i = 10 - int(std::strlen(version)); i > 0; --i) std::putc(' ', stream);
        }
      }
      switch (esym->elf_record.st_other) {
        case 0:
          break;
        case STV_INTERNAL:
          std::fprintf(stream, " .internal");
          break;
        case STV_HIDDEN:
          std::fprintf(stream, " .hidden");
          break;
        case STV_PROTECTED:
          std::fprintf(stream, " .protected");
          break;
        default:
          std::fprintf(stream, " 0x%02x", unsigned(esym->elf_record.st_other));
          break;
      }
      std::fprintf(stream, " %s", printed);
      break;
    }
  }
}
