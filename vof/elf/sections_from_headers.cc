// Sections made from an input file's section headers: one reader per kind of
// header (symbol tables, string tables, relocations, versions, groups, notes
// and attributes), the checks made once all exist, and sections for segments.
#include <cstring>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

namespace {

// Flags from the header's type and flags, before group membership is known.
uint32_t flags_from_header(const elf_section_header *hdr) {
  uint32_t flags = 0;
  // SHT_NOBITS occupies no file space, so such a section gets neither HAS_CONTENTS nor, below,
  // LOAD.
  if (hdr->sh_type != SHT_NOBITS) flags |= HAS_CONTENTS;
  if (hdr->sh_type == SHT_GROUP) flags |= GROUP;
  if ((hdr->sh_flags & SHF_ALLOC) != 0) {
    flags |= ALLOC;
    if (hdr->sh_type != SHT_NOBITS) flags |= LOAD;
  }
  if ((hdr->sh_flags & SHF_WRITE) == 0) flags |= READONLY;
  // DATA depends on LOAD, so it must be decided after it. An executable, allocated SHT_PROGBITS
  // section ends up with HAS_CONTENTS, ALLOC, LOAD, READONLY and CODE, while a writable ".bss" has
  // ALLOC alone.
  if ((hdr->sh_flags & SHF_EXECINSTR) != 0)
    flags |= CODE;
  else if ((flags & LOAD) != 0)
    flags |= DATA;
  if ((hdr->sh_flags & SHF_MERGE) != 0) flags |= MERGE;
  if ((hdr->sh_flags & SHF_STRINGS) != 0) flags |= STRINGS;
  return flags;
}

// Flags that the names of non-allocated sections carry.
uint32_t flags_from_name(const char *name) {
  if (name[0] != '.') return 0;
  if (_vof_elf_starts_with(name, ".debug") || _vof_elf_starts_with(name, ".gnu.linkonce.wi.") ||
      _vof_elf_starts_with(name, ".zdebug"))
    return DEBUGGING | OCTETS;
  if (_vof_elf_starts_with(name, ".gnu.build.attributes") ||
      _vof_elf_starts_with(name, ".note.gnu"))
    return OCTETS;
  if (_vof_elf_starts_with(name, ".line") || _vof_elf_starts_with(name, ".stab") ||
      std::strcmp(name, ".zek_index") == 0)
    return DEBUGGING;
  return 0;
}

// The notes of a note section, read through the checked range read.
bool read_note_section(vof *file, const elf_section_header *hdr) {
  // The size is checked against the file before the buffer is sized from it. The count of note
  // bytes lives in the file's data, so all its note sections share it.
  if (!_vof_elf_size_fits_file(file, uint64_t(hdr->sh_offset), hdr->sh_size) ||
      !_vof_elf_within_file_budget(file, &elf_data_of(file)->note_bytes_read, hdr->sh_size))
    return false;
  std::vector<uint8_t> notes;
  if (!_vof_read_range(file, hdr->sh_offset, hdr->sh_size, notes)) return false;
  // The buffer dies when this function returns, so whatever the parser keeps must be copied out of
  // it. No result is looked at, so only a failed check or read makes the section fail.
  _vof_elf_parse_notes(file, reinterpret_cast<char *>(notes.data()), hdr->sh_size, hdr->sh_offset,
                       hdr->sh_addralign);
  return true;
}

// The load address of an allocated section, from the segment holding it.
void set_lma_from_segments(vof *file, const elf_section_header *hdr, vof_section *section,
                           uint32_t flags) {
  vof_elf_file_data *t = elf_data_of(file);
  // Whether any segment has a physical address, and whether at most one
  // loadable segment has memory, is worked out once per file.
  if (!t->segments_summarised) {
    unsigned nload = 0;
    bool any_paddr = false;
    for (unsigned i = 0; i < t->header.e_phnum; ++i) {
      const elf_program_header &p = t->program_headers[i];
      if (p.p_paddr != 0) any_paddr = true;
      if (p.p_type == PT_LOAD && p.p_memsz != 0) ++nload;
    }
    t->segments_summarised = 1;
    // With several loadable segments and every physical address zero, the addresses carry no
    // information: taking them would place all segments at zero. The section then keeps the lma
    // equal to its vma.
    t->lma_from_segments = any_paddr || nload <= 1;
  }
  if (!t->lma_from_segments) return;
  for (unsigned i = 0; i < t->header.e_phnum; ++i) {
    const elf_program_header &p = t->program_headers[i];
    // Thread-local sections are matched with PT_TLS alone and all others with PT_LOAD alone, even
    // where the two segments overlap.
    bool tls = (hdr->sh_flags & SHF_TLS) != 0;
    if (!((p.p_type == PT_LOAD && !tls) || (p.p_type == PT_TLS && tls))) continue;
    // The start is compared first because the subtraction is unsigned and would wrap for a section
    // before the segment. SHT_NOBITS has no bytes in the file, so only its addresses are tested.
    bool in_file = hdr->sh_type == SHT_NOBITS ||
                   (uint64_t(hdr->sh_offset) >= p.p_offset &&
                    uint64_t(hdr->sh_offset) - p.p_offset + hdr->sh_size <= p.p_filesz);
    bool in_mem = hdr->sh_addr >= p.p_vaddr && hdr->sh_addr - p.p_vaddr + hdr->sh_size <= p.p_memsz;
    if (!in_file || !in_mem) continue;
    // A loaded section is placed by its file offset: with p_paddr 0x8000, p_offset 0x1000 and
    // sh_offset 0x1200 its lma is 0x8200. A section without file contents is placed by its
    // distance from p_vaddr instead.
    if ((flags & LOAD) != 0)
      section->lma = p.p_paddr + uint64_t(hdr->sh_offset) - p.p_offset;
    else
      section->lma = p.p_paddr + hdr->sh_addr - p.p_vaddr;
    if (hdr->sh_addr >= p.p_vaddr && hdr->sh_addr + hdr->sh_size <= p.p_vaddr + p.p_memsz) break;
  }
}

// Decompression or compression set up for a DWARF section, as the file's
// flags ask; a ".zdebug" section is renamed for the linker.  Outside a link
// every section set up either way is marked for renaming when written, so
// that a copy compressed with the "ZLIB" header gets the ".zdebug" name.
bool prepare_debug_compression(vof *file, vof_section *section, const char *name) {
  // The value -1 stays below the header_size >= 0 test, so a section for which no header size is
  // reported is not compressed.
  int header_size = -1;
  vof_size_type uncompressed = 0;
  unsigned align_power = 0;
  bool compressed = vof_is_section_compressed_with_header(file, section, &header_size,
                                                          &uncompressed, &align_power);
  bool action = false, prepared = false;
  if (compressed && (file->flags & DECOMPRESS) != 0) {
    if (!vof_init_section_decompress_status(file, section)) {
      _vof_report_error("%pB: unable to initialize decompress status for section %s", file, name);
      return false;
    }
    action = prepared = true;
  } else if (section->size != 0 && (file->flags & COMPRESS) != 0 && header_size >= 0 &&
             uncompressed != 0 &&
             (!compressed || (header_size == 12) != ((file->flags & COMPRESS_ELF_HEADER) != 0))) {
    // Reached for an uncompressed section, or for a compressed one whose header form differs from
    // the form asked for. With header_size 12 and COMPRESS_ELF_HEADER set the two agree, and the
    // section is left as it is.
    if (!vof_prepare_section_compression(file, section)) {
      _vof_report_error("%pB: unable to initialize compress status for section %s", file, name);
      return false;
    }
    // Only the ELF header form calls for the ".debug" name in a link; with the other form a
    // ".zdebug" section keeps its name.
    action = (file->flags & COMPRESS_ELF_HEADER) != 0;
    prepared = true;
  }
  if (file->linker_input) {
    if (action && name[1] == 'z') {
      char *new_name = _vof_elf_zdebug_to_debug_name(file, name);
      if (new_name == nullptr) return false;
      vof_section_rename(section, new_name);
    }
  } else if (prepared) {
    section->flags |= BLOCK;
  }
  return true;
}

}  // namespace

// Builds the section in stages that depend on each other: addresses and size first, then flags,
// then group membership, and last the steps that read contents or adjust the lma. The readers
// below finish through it whenever their header deserves a section.
bool _vof_elf_make_section_from_header(vof *file, elf_section_header *hdr, const char *name,
                                       int index) {
  // The header remembers its section, so the readers may reach the same header by several routes
  // without making a duplicate.
  if (hdr->section != nullptr) return true;
  const vof_elf_backend *backend = elf_backend(file);
  vof_section *section = vof_new_section_always(file, name);
  if (section == nullptr) return false;
  hdr->section = section;
  vof_elf_section_data *d = elf_data_of(section);
  if (d == nullptr) return false;
  // This is a copy taken after the section link was set. A later change to the header does not
  // reach it, which is why from_dynamic stores a corrected sh_link twice.
  d->this_header = *hdr;
  d->this_index = unsigned(index);
  section->file_offset = hdr->sh_offset;
  section->vma = hdr->sh_addr;
  // The lma starts out equal to the vma and is replaced only if a segment is found that holds the
  // section.
  section->lma = hdr->sh_addr;
  section->vma_set_by_user = 1;
  section->size = hdr->sh_size;
  section->alignment_power = _vof_elf_align_power(hdr->sh_addralign);

  uint32_t flags = flags_from_header(hdr);
  if ((hdr->sh_flags & SHF_MERGE) != 0) section->entry_size = uint32_t(hdr->sh_entsize);
  // The flags are stored before joining the group because that step works on the section itself.
  // The LINK_ONCE and GROUP bits found there afterwards are merged back in when the final flags
  // are stored.
  section->flags = flags;
  if ((hdr->sh_flags & SHF_GROUP) != 0 && !_vof_elf_join_group(file, hdr, section)) return false;
  if ((hdr->sh_flags & SHF_TLS) != 0) flags |= THREAD_LOCAL;
  if ((hdr->sh_flags & SHF_EXCLUDE) != 0) flags |= EXCLUDE;
  // The mbind flag is an operating system extension, so the bit counts only under the OS ABIs that
  // are tested for.
  unsigned char osabi = elf_data_of(file)->header.e_ident[elf::EI_OSABI];
  if ((osabi == 0 || osabi == 3 || osabi == 9) && (hdr->sh_flags & SHF_GNU_MBIND) != 0)
    elf_data_of(file)->uses_mbind = 1;
  // An allocated section is never classed as debugging by its name, even if it is called
  // ".debug_info".
  if ((flags & ALLOC) == 0) flags |= flags_from_name(name);
  // Group membership takes precedence over the old naming scheme, so this test has to follow the
  // joining of the group.
  if (_vof_elf_starts_with(name, ".gnu.linkonce") && d->group.name == nullptr)
    flags |= LINK_ONCE | LINK_ONCE_DISCARD;
  // The back end sees the flags after the generic rules and may change them or refuse the section.
  if (backend->section_flags_from_header != nullptr &&
      !backend->section_flags_from_header(&flags, hdr))
    return false;
  section->flags = flags | (section->flags & (LINK_ONCE | GROUP));

  if (hdr->sh_type == SHT_NOTE && hdr->sh_size != 0 && !read_note_section(file, hdr)) return false;
  // Without program headers, as in a relocatable object, there is nothing to derive a load address
  // from.
  if ((flags & ALLOC) != 0 && elf_data_of(file)->program_headers != nullptr)
    set_lma_from_segments(file, hdr, section, flags);
  // The underscore is required right after the prefix: ".debug_info" has it at position 6 and
  // ".zdebug_info" at 7, while plain ".debug" fails the length test before that position is read.
  if ((flags & DEBUGGING) != 0 &&
      ((name[1] == 'd' && std::strlen(name) > 6 && name[6] == '_') ||
       (name[1] == 'z' && std::strlen(name) > 7 && name[7] == '_')) &&
      !prepare_debug_compression(file, section, name))
    return false;

  if (_vof_elf_starts_with(name, ".gnu.lto_.lto.")) {
    unsigned char lto[8];
    // A section too short for the 8 bytes, or one that cannot be read, leaves lto_slim unchanged
    // and is no error.
    if (vof_get_section_contents(file, section, lto, 0, sizeof lto)) file->lto_slim = lto[4] != 0;
  }
  return true;
}

namespace {

// Nesting guard against headers whose links form a cycle.
unsigned nesting_depth = 0;
vof *guard_owner = nullptr;
// One byte per section header, set while that header is being read at a tracked depth. The array
// is arena memory of guard_owner, so both pointers are cleared when the outermost read ends.
unsigned char *guard_flags = nullptr;

// Beyond this depth a chain of dependencies is treated like a loop: no sound
// file nests its tables more than a few levels deep.
constexpr unsigned kDeepestNesting = 256;

// Indices computed once per file, so that files with very many headers are
// read in linear time: the first header linking to each index, and the one
// symbol table when there is exactly one.
bool index_headers(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  // The array doubles as the mark that the work is done, so the answers reflect the links as they
  // stood at the first call.
  if (t->first_linker != nullptr) return true;
  t->first_linker =
      static_cast<uint32_t *>(vof_arena_zalloc_array(file, t->section_count, sizeof(uint32_t)));
  if (t->first_linker == nullptr) return false;
  unsigned found = 0, count = 0;
  // Walking downwards lets the lowest index win: if headers 3 and 7 both link to 5, 7 is stored
  // first and then overwritten by 3. Index 0 is left out, so a zero entry means that no header
  // links there.
  for (unsigned i = t->section_count; i-- > 1;) {
    const elf_section_header *h = t->section_headers[i];
    if (h->sh_type == SHT_SYMTAB || h->sh_type == SHT_DYNSYM) {
      ++count;
      found = i;
    }
    if (h->sh_link < t->section_count) t->first_linker[h->sh_link] = i;
  }
  t->only_symbol_table = count == 1 ? found : 0;
  return true;
}

// The index must be below section_count. Zero stands both for no linking header and for a failed
// allocation.
unsigned first_header_linking_to(vof *file, unsigned index) {
  return index_headers(file) ? elf_data_of(file)->first_linker[index] : 0;
}

// Zero means none, more than one, or a failed allocation; callers then leave the link as it is.
unsigned only_symbol_table(vof *file) {
  return index_headers(file) ? elf_data_of(file)->only_symbol_table : 0;
}

// Lives for one call of vof_elf_section_from_header and detects a header that is reached again
// while it is still being read. The caller must test loop before going on. Counting and flagging
// are undone by the destructor, so every return path restores the state.
struct LoopGuard {
  vof *file;
  unsigned index;
  bool flagged = false;
  bool loop = false;
  LoopGuard(vof *f, unsigned i) : file(f), index(i) {
    if (++nesting_depth > kDeepestNesting) {
      _vof_report_error("%pB: warning: loop in section dependencies detected", file);
      // The first three levels are not tracked, so ordinary files need no flag array. In a cycle
      // of A and B, the fourth level flags B, the fifth flags A, and the sixth finds B already
      // flagged.
      loop = true;
    } else if (nesting_depth > 3) {
      if (guard_owner != file || guard_flags == nullptr) {
        guard_flags =
            static_cast<unsigned char *>(vof_arena_zalloc(file, elf_data_of(file)->section_count));
        guard_owner = file;
      }
      // If the flag array could not be allocated, the depth limit alone ends a cycle.
      if (guard_flags != nullptr) {
        if (guard_flags[index]) {
          _vof_report_error("%pB: warning: loop in section dependencies detected", file);
          loop = true;
        } else {
          guard_flags[index] = 1;
          flagged = true;
        }
      }
    }
  }
  ~LoopGuard() {
    // Only the guard that set the flag clears it. One that found it set must leave it for the
    // outer call still reading that header.
    if (flagged && guard_owner == file && guard_flags != nullptr) guard_flags[index] = 0;
    if (--nesting_depth == 0) {
      guard_owner = nullptr;
      guard_flags = nullptr;
    }
  }
};

}  // namespace

namespace {

// One reader per kind of section header.  Each gets the header's index, the
// header and its name, and says whether the file can still be read.

bool from_dynamic(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  vof_elf_file_data *t = elf_data_of(file);
  if (!_vof_elf_make_section_from_header(file, hdr, name, int(index))) return false;
  // The section has been made by now, but an out-of-range link still fails the file, apart from
  // two reserved values accepted on SPARC.
  if (hdr->sh_link >= t->section_count) {
    vof_architecture arch = vof_arch_of(file);
    return (arch == vof_arch_sparc) && (hdr->sh_link == 0xff00 || hdr->sh_link == 0xff01);
  }
  elf_section_header *linked = t->section_headers[hdr->sh_link];
  if (linked == nullptr) return false;
  // The dynamic section needs a string table for its names. When the link points at something
  // else, the link of the dynamic symbol table is used, from the recorded header if it was read
  // already and from a search otherwise; with no such table the link becomes 0.
  if (linked->sh_type != SHT_STRTAB) {
    unsigned dynsymcount = t->dynsymtab_index;
    unsigned newlink = 0;
    if (dynsymcount != 0) {
      newlink = t->dynsymtab_header.sh_link;
    } else {
      for (unsigned i = 1; i < t->section_count; ++i)
        if (t->section_headers[i]->sh_type == SHT_DYNSYM) {
          newlink = t->section_headers[i]->sh_link;
          break;
        }
    }
    hdr->sh_link = newlink;
    // The section holds its own copy of the header, so the corrected link is stored there too.
    elf_data_of(hdr->section)->this_header.sh_link = newlink;
  }
  return true;
}

// The checks both kinds of symbol table share; true when the table is to be
// taken, with `done` telling what to answer otherwise.
bool symbol_table_usable(elf_section_header *hdr, bool *done) {
  *done = false;
  // The entry size must match exactly, since the table is later read as an array of fixed records.
  if (hdr->sh_entsize != elf::SYM_SIZE) return false;
  // In a symbol table sh_info is one more than the last local symbol's index, so that many entries
  // must fit. With 16-byte entries, an sh_info of 5 needs 80 bytes and a 64-byte table is refused.
  if (uint64_t(hdr->sh_info) * hdr->sh_entsize > hdr->sh_size) {
    if (hdr->sh_size != 0) return false;
    // An empty table with a stray count is harmless: the count is cleared and the table skipped,
    // while the file stays readable.
    hdr->sh_info = 0;
    *done = true;
    return false;
  }
  return true;
}

// Takes the file's one ordinary symbol table. A repeated request succeeds at once, and a second
// table is ignored with a warning rather than failing the file.
bool from_symtab(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->symtab_index == index) return true;
  bool done;
  if (!symbol_table_usable(hdr, &done)) return done;
  if (t->symtab_index != 0) {
    _vof_report_error(
        "%pB: warning: multiple symbol tables detected - ignoring the table in section %u", file,
        index);
    return true;
  }
  // The index is recorded before other headers are read, because from_strtab and from_relocs
  // recognise their tables by comparing with it. From here on the header array points at the copy
  // in the file's data.
  t->symtab_index = index;
  t->symtab_header = *hdr;
  t->section_headers[index] = hdr = &t->symtab_header;
  file->flags |= HAS_SYMS;
  // A symbol table normally gets no section; the exception is an allocated one in a dynamic
  // object.
  if ((hdr->sh_flags & SHF_ALLOC) != 0 && (file->flags & DYNAMIC) != 0 &&
      !_vof_elf_make_section_from_header(file, hdr, name, int(index)))
    return false;
  for (vof_elf_section_list *e = t->symtab_shndx_list; e != nullptr; e = e->next)
    if (e->hdr.sh_link == index) return true;
  // An extended index table names its symbol table through sh_link, not the other way round, so it
  // has to be searched for. Headers after the symbol table are tried before those in front of it.
  for (unsigned i = index + 1; i < t->section_count; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (h->sh_type == SHT_SYMTAB_SHNDX && h->sh_link == index)
      return vof_elf_section_from_header(file, i);
  }
  for (unsigned i = 1; i < index; ++i) {
    elf_section_header *h = t->section_headers[i];
    if (h->sh_type == SHT_SYMTAB_SHNDX && h->sh_link == index)
      return vof_elf_section_from_header(file, i);
  }
  return true;
}

// Unlike the ordinary symbol table, the dynamic one always gets a section, and no extended index
// table is looked for.
bool from_dynsym(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  vof_elf_file_data *t = elf_data_of(file);
  if (t->dynsymtab_index == index) return true;
  bool done;
  if (!symbol_table_usable(hdr, &done)) return done;
  if (t->dynsymtab_index != 0) {
    _vof_report_error(
        "%pB: warning: multiple dynamic symbol tables detected - ignoring the "
        "table in section %u",
        file, index);
    return true;
  }
  t->dynsymtab_index = index;
  t->dynsymtab_header = *hdr;
  t->section_headers[index] = hdr = &t->dynsymtab_header;
  file->flags |= HAS_SYMS;
  return _vof_elf_make_section_from_header(file, hdr, name, int(index));
}

// Each extended index table gets its own list entry, because a file may have one per symbol table.
// The header array is pointed at the entry's copy, and an index already listed is not added again.
bool from_symtab_shndx(vof *file, unsigned index, elf_section_header *hdr, const char *) {
  vof_elf_file_data *t = elf_data_of(file);
  for (vof_elf_section_list *e = t->symtab_shndx_list; e != nullptr; e = e->next)
    if (e->index == index) return true;
  auto *entry =
      static_cast<vof_elf_section_list *>(vof_arena_zalloc(file, sizeof(vof_elf_section_list)));
  if (entry == nullptr) return false;
  entry->hdr = *hdr;
  entry->index = index;
  entry->next = t->symtab_shndx_list;
  t->symtab_shndx_list = entry;
  t->section_headers[index] = &entry->hdr;
  return true;
}

// What a string table is for depends on who uses it. Section names and ordinary symbol names go to
// headers in the file's data without a section; the dynamic strings and unclaimed tables get one.
bool from_strtab(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  vof_elf_file_data *t = elf_data_of(file);
  if (hdr->section != nullptr) return true;
  if (t->header.e_shstrndx == index) {
    t->shstrtab_header = *hdr;
    t->section_headers[index] = &t->shstrtab_header;
    return true;
  }
  if (t->symtab_index != 0 && t->symtab_header.sh_link == index) {
    t->strtab_header = *hdr;
    t->section_headers[index] = &t->strtab_header;
    return true;
  }
  if (t->dynsymtab_index != 0 && t->dynsymtab_header.sh_link == index) {
    t->dynstrtab_header = *hdr;
    t->section_headers[index] = hdr = &t->dynstrtab_header;
    return _vof_elf_make_section_from_header(file, hdr, name, int(index));
  }
  if ((t->symtab_index == 0 || t->dynsymtab_index == 0) && t->section_count > 1) {
    // The header that links to this table decides what it is.
    unsigned i = first_header_linking_to(file, index);
    // A string table that links to itself could never be resolved by reading its linker.
    if (i == index) return false;
    if (i != 0) {
      // Reading the linking header first lets it register itself as a symbol table. If table 5 is
      // read before symbol table 4 that links to it, this call sets symtab_index to 4 and table 5
      // is then stored as its strings.
      if (!vof_elf_section_from_header(file, i)) return false;
      if (t->symtab_index == i) {
        t->strtab_header = *hdr;
        t->section_headers[index] = &t->strtab_header;
        return true;
      }
      if (t->dynsymtab_index == i) {
        t->dynstrtab_header = *hdr;
        t->section_headers[index] = hdr = &t->dynstrtab_header;
        return _vof_elf_make_section_from_header(file, hdr, name, int(index));
      }
    }
  }
  return _vof_elf_make_section_from_header(file, hdr, name, int(index));
}

bool from_relocs(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  vof_elf_file_data *t = elf_data_of(file);
  const vof_elf_backend *backend = elf_backend(file);
  if (hdr->sh_entsize != (hdr->sh_type == SHT_REL ? elf::REL_SIZE : elf::RELA_SIZE)) return false;
  if (hdr->sh_link >= t->section_count) {
    _vof_report_error("%pB: invalid link %u for reloc section %s (index %u)", file, hdr->sh_link,
                      name, index);
    // A bad link does not fail the file; the table is kept as a plain section and its relocations
    // are not attached to a target.
    return _vof_elf_make_section_from_header(file, hdr, name, int(index));
  }
  if ((file->flags & (DYNAMIC | EXEC_P)) == 0 &&
      t->section_headers[hdr->sh_link]->sh_type != SHT_SYMTAB &&
      t->section_headers[hdr->sh_link]->sh_type != SHT_DYNSYM) {
    // In a relocatable object a link to something other than a symbol table is replaced by the
    // sole symbol table, if there is exactly one. With several the choice would be a guess, so the
    // link stays.
    unsigned only = only_symbol_table(file);
    if (only != 0) hdr->sh_link = only;
  }
  // The symbol table must be read before the next test, which compares the link with symtab_index.
  if ((t->section_headers[hdr->sh_link]->sh_type == SHT_SYMTAB ||
       t->section_headers[hdr->sh_link]->sh_type == SHT_DYNSYM) &&
      !vof_elf_section_from_header(file, hdr->sh_link))
    return false;
  // These tables stay plain sections: allocated ones in linked files, which serve the dynamic
  // linker, those not using the main symbol table, and those with no usable target or with another
  // relocation table as target.
  if (((file->flags & (DYNAMIC | EXEC_P)) != 0 && (hdr->sh_flags & SHF_ALLOC) != 0) ||
      hdr->sh_link == 0 || hdr->sh_link != t->symtab_index || hdr->sh_info == 0 ||
      hdr->sh_info >= t->section_count || t->section_headers[hdr->sh_info]->sh_type == SHT_REL ||
      t->section_headers[hdr->sh_info]->sh_type == SHT_RELA)
    return _vof_elf_make_section_from_header(file, hdr, name, int(index));
  // The target may come later in the file, so its section is made now.
  if (!vof_elf_section_from_header(file, hdr->sh_info)) return false;
  vof_section *target_sect = vof_elf_section_of_index(file, hdr->sh_info);
  if (target_sect == nullptr) return false;
  vof_elf_section_data *target_data = elf_data_of(target_sect);
  elf_section_header **slot =
      hdr->sh_type == SHT_RELA ? &target_data->rela.hdr : &target_data->rel.hdr;
  // Each target has one slot for SHT_REL and one for SHT_RELA, so a table of each kind may
  // coexist; only a second of the same kind is ignored.
  if (*slot != nullptr) {
    _vof_report_error(
        "%pB: warning: multiple relocation sections for section %pA found - "
        "ignoring all but the first",
        file, target_sect);
    return true;
  }
  // Only the entries the file holds are counted: a table whose size runs
  // past the end then fails when it is read, not when its vector is sized.
  uint64_t count = target_sect->reloc_count +
                   _vof_elf_entries_in_file(file, hdr) * backend->size_info->int_rels_per_ext_rel;
  // The count includes a table of the other kind attached earlier: 3 entries there and 5 here give
  // 8 when each external entry yields one internal one. It is summed in 64 bits because
  // reloc_count holds only 32.
  if (count > UINT32_MAX) {
    _vof_report_error("%pB: too many relocations for section %pA", file, target_sect);
    vof_set_error(vof_error_file_too_big);
    return false;
  }
  auto *copy = static_cast<elf_section_header *>(vof_arena_alloc(file, sizeof(elf_section_header)));
  if (copy == nullptr) return false;
  *copy = *hdr;
  *slot = copy;
  // The copy is shared by the header array and the target's slot, and the relocation table gets no
  // section of its own.
  t->section_headers[index] = copy;
  target_sect->reloc_count = uint32_t(count);
  target_sect->flags |= RELOC;
  // Only the position and count are recorded here; the entries themselves are not read.
  target_sect->relocs = nullptr;
  target_sect->reloc_file_offset = hdr->sh_offset;
  if (hdr->sh_type == SHT_RELA && hdr->sh_size != 0) target_sect->uses_rela = 1;
  file->flags |= HAS_RELOC;
  return true;
}

bool from_version_section(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  vof_elf_file_data *t = elf_data_of(file);
  // reader_for sends just three types here, so the default case is the symbol version table, whose
  // entries are 2 bytes each.
  switch (hdr->sh_type) {
    case SHT_GNU_verdef:
      t->verdef_index = index;
      t->verdef_header = *hdr;
      break;
    case SHT_GNU_verneed:
      t->verneed_index = index;
      t->verneed_header = *hdr;
      break;
    default:
      if (hdr->sh_entsize != 2) return false;
      t->versym_index = index;
      t->versym_header = *hdr;
      break;
  }
  return _vof_elf_make_section_from_header(file, hdr, name, int(index));
}

bool from_group(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  // A group is an array of 4-byte words starting with a flag word, so one word is the least it can
  // hold.
  if (hdr->sh_size < 4 || hdr->sh_entsize != 4 || hdr->sh_size % 4 != 0) return false;
  return _vof_elf_make_section_from_header(file, hdr, name, int(index));
}

bool from_plain(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  return _vof_elf_make_section_from_header(file, hdr, name, int(index));
}

// Attributes, the back end's own kinds, and the processor and OS ranges.
bool from_other(vof *file, unsigned index, elf_section_header *hdr, const char *name) {
  const vof_elf_backend *backend = elf_backend(file);
  // The attributes type is chosen by the back end and so cannot be a case in reader_for. The
  // section is made first because the parser is given its header.
  if (hdr->sh_type == backend->attributes_section_type) {
    if (!_vof_elf_make_section_from_header(file, hdr, name, int(index))) return false;
    _vof_elf_parse_attributes(file, hdr);
    return true;
  }
  // False from the back end means only that it did not take the section; the generic ranges are
  // tried next.
  if (backend->section_from_header != nullptr &&
      backend->section_from_header(file, hdr, name, int(index)))
    return true;
  // Application types are accepted unless they are allocated, and OS types unless they demand
  // OS-specific handling. Anything else fails with an error, since ignoring it could misrepresent
  // the program.
  if (hdr->sh_type >= SHT_LOUSER && (hdr->sh_flags & SHF_ALLOC) == 0)
    return _vof_elf_make_section_from_header(file, hdr, name, int(index));
  if (hdr->sh_type >= SHT_LOOS && hdr->sh_type <= SHT_HIOS &&
      (hdr->sh_flags & SHF_OS_NONCONFORMING) == 0)
    return _vof_elf_make_section_from_header(file, hdr, name, int(index));
  _vof_report_error("%pB: unknown type [%#x] section `%s'", file, hdr->sh_type, name);
  return false;
}

using header_reader = bool (*)(vof *, unsigned, elf_section_header *, const char *);

// Null means the header needs no section, which the caller counts as success. Types not listed go
// to from_other, which may still refuse them.
header_reader reader_for(uint32_t type) {
  switch (type) {
    case SHT_NULL:
    case SHT_SHLIB:
      return nullptr;
    case SHT_PROGBITS:
    case SHT_HASH:
    case SHT_NOTE:
    case SHT_NOBITS:
    case SHT_INIT_ARRAY:
    case SHT_FINI_ARRAY:
    case SHT_PREINIT_ARRAY:
    case SHT_GNU_HASH:
    case SHT_GNU_LIBLIST:
      return from_plain;
    case SHT_DYNAMIC:
      return from_dynamic;
    case SHT_SYMTAB:
      return from_symtab;
    case SHT_DYNSYM:
      return from_dynsym;
    case SHT_SYMTAB_SHNDX:
      return from_symtab_shndx;
    case SHT_STRTAB:
      return from_strtab;
    case SHT_REL:
    case SHT_RELA:
      return from_relocs;
    case SHT_GNU_verdef:
    case SHT_GNU_verneed:
    case SHT_GNU_versym:
      return from_version_section;
    case SHT_GROUP:
      return from_group;
    default:
      return from_other;
  }
}

}  // namespace

// Reads one header by index and is re-entered by the readers for headers they depend on, so order
// in the file does not matter. False means that the file cannot be read further.
bool vof_elf_section_from_header(vof *file, unsigned index) {
  vof_elf_file_data *t = elf_data_of(file);
  if (index >= t->section_count) return false;
  // The guard must stay alive until the reader returns, as its destructor removes the mark for
  // this index.
  LoopGuard guard(file, index);
  if (guard.loop) return false;

  elf_section_header *hdr = t->section_headers[index];
  const char *name = hdr->sh_name == 0
                         ? ""
                         : vof_elf_string_from_section(file, t->header.e_shstrndx, hdr->sh_name);
  if (name == nullptr) return false;
  header_reader reader = reader_for(hdr->sh_type);
  return reader == nullptr || reader(file, index, hdr, name);
}

// Runs once all sections exist, because links and groups may refer to later ones. Problems are
// collected in result instead of returning at the first, so one run reports them all.
bool _vof_elf_setup_sections(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  bool result = true;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (d == nullptr) continue;
    const elf_section_header &h = d->this_header;
    if ((h.sh_flags & SHF_LINK_ORDER) != 0) {
      if (h.sh_link != 0) {
        vof_section *linked = vof_elf_section_of_index(file, h.sh_link);
        if (linked == nullptr) {
          _vof_report_error("%pB: sh_link [%d] in section `%pA' is incorrect", file, int(h.sh_link),
                            s);
          result = false;
        } else {
          d->linked_to = linked;
        }
      } else {
        // A missing link goes to the back end's own handler and does not change the result, unlike
        // a link to a section that does not exist.
        elf_backend(file)->link_order_error("%pB: warning: sh_link not set for section `%pA'", file,
                                            s);
      }
    }
    if (h.sh_type == SHT_GROUP && d->next_in_group == nullptr) {
      _vof_report_error("%pB: SHT_GROUP section [index %d] has no SHF_GROUP sections", file,
                        int(d->this_index));
      result = false;
    }
  }
  // Both 0 and the all-ones value mean there is no array of groups to walk.
  if (t->group_count != 0 && t->group_count != ~0u) {
    for (unsigned i = 0; i < t->group_count; ++i) {
      elf_section_header *shdr = t->group_headers[i];
      if (shdr == nullptr || shdr->section == nullptr || shdr->contents == nullptr) {
        _vof_report_error("%pB: section group entry number %u is corrupt", file, i);
        result = false;
        continue;
      }
      // The contents are used as an array of header pointers, one slot per 4-byte word of the
      // section. Slot 0 stands for the flag word, so a size of 12 gives members in slots 1 and 2.
      auto *slots = reinterpret_cast<elf_section_header **>(shdr->contents);
      uint64_t n = shdr->sh_size / 4;
      for (uint64_t j = 1; j < n; ++j) {
        elf_section_header *m = slots[j];
        if (m == nullptr) continue;
        if (m->section != nullptr) {
          // This back link is what makes vof_elf_group_name return a name for the member.
          elf_data_of(m->section)->group_section = shdr->section;
        } else if (m->sh_type != SHT_RELA && m->sh_type != SHT_REL) {
          // Relocation tables are let through above because from_relocs attaches them to their
          // target without making a section. Any other member without one means its type was not
          // understood.
          const char *mname = vof_elf_string_from_section(file, t->header.e_shstrndx, m->sh_name);
          _vof_report_error("%pB: unknown type [%#x] section `%s' in group [%pA]", file, m->sh_type,
                            mname != nullptr ? mname : "", shdr->section);
          result = false;
        }
      }
    }
  }
  return result;
}

namespace {

// A section made from a segment has no section header in the file; it gets
// one describing its part of the segment, so that a copy of the file finds
// the section in that segment again.
void describe_segment_part(vof_section *section, const elf_program_header *hdr, uint32_t type) {
  // Copies the finished values of the section, so it must be called after its address, size,
  // offset and alignment are set.
  vof_elf_section_data *data = elf_data_of(section);
  if (data == nullptr) return;
  elf_section_header &h = data->this_header;
  // A note segment keeps its kind whichever type the caller passes, so its contents can be
  // recognised again.
  h.sh_type = hdr->p_type == PT_NOTE ? SHT_NOTE : type;
  h.sh_flags = 0;
  if (hdr->p_type == PT_LOAD) {
    h.sh_flags |= SHF_ALLOC;
    if ((hdr->p_flags & PF_W) != 0) h.sh_flags |= SHF_WRITE;
    if ((hdr->p_flags & PF_X) != 0) h.sh_flags |= SHF_EXECINSTR;
  }
  h.sh_addr = section->vma;
  h.sh_offset = section->file_offset;
  h.sh_size = section->size;
  // The power is turned back into a byte count: 12 gives 4096.
  h.sh_addralign = uint64_t(1) << section->alignment_power;
}

}  // namespace

// Makes up to two sections for a segment: one for its bytes in the file and one for memory beyond
// them. With p_filesz 0x200 and p_memsz 0x500, part "a" has size 0x200 and part "b" has size
// 0x300, starting 0x200 further on. A segment with neither makes none and succeeds.
bool _vof_elf_make_section_from_segment(vof *file, elf_program_header *hdr, int hdr_index,
                                        const char *type_name) {
  if (hdr->p_memsz == 0 && hdr->p_filesz == 0) return true;
  bool split = hdr->p_memsz > hdr->p_filesz;
  auto make_name = [&](const char *suffix) -> char * {
    char namebuf[64];
    // The name joins the type name, the header index and the suffix, cut to 63 characters if
    // longer, and is then moved from the stack to the file's arena.
    std::snprintf(namebuf, sizeof namebuf, "%s%d%s", type_name, hdr_index, suffix);
    size_t len = std::strlen(namebuf) + 1;
    auto *name = static_cast<char *>(vof_arena_alloc(file, len));
    if (name != nullptr) std::memcpy(name, namebuf, len);
    return name;
  };
  if (hdr->p_filesz > 0) {
    char *name = make_name(split ? "a" : "");
    if (name == nullptr) return false;
    vof_section *section = vof_new_section(file, name);
    if (section == nullptr) return false;
    section->vma = hdr->p_vaddr;
    section->lma = hdr->p_paddr;
    section->size = hdr->p_filesz;
    section->file_offset = file_ptr(hdr->p_offset);
    section->flags |= HAS_CONTENTS;
    section->alignment_power = _vof_elf_align_power(hdr->p_align);
    if (hdr->p_type == PT_LOAD) {
      section->flags |= ALLOC | LOAD;
      if ((hdr->p_flags & PF_X) != 0) section->flags |= CODE;
    }
    if ((hdr->p_flags & PF_W) == 0) section->flags |= READONLY;
    describe_segment_part(section, hdr, SHT_PROGBITS);
  }
  if (split) {
    // The suffix tells two parts apart, so a segment with no file bytes gets the bare name.
    char *name = make_name(hdr->p_filesz > 0 ? "b" : "");
    if (name == nullptr) return false;
    vof_section *section = vof_new_section(file, name);
    if (section == nullptr) return false;
    section->vma = hdr->p_vaddr + hdr->p_filesz;
    section->lma = hdr->p_paddr + hdr->p_filesz;
    section->size = hdr->p_memsz - hdr->p_filesz;
    section->file_offset = file_ptr(hdr->p_offset + hdr->p_filesz);
    unsigned power = 0;
    vof_vma addr = section->vma;
    // The second part starts wherever the file bytes end, so it may be less aligned than the
    // segment. The power is the number of trailing zero bits of the address, capped by p_align:
    // 0x601e10 with p_align 0x1000 gives 4.
    while (power < 63 && ((addr >> power) & 1) == 0 && (uint64_t(1) << (power + 1)) <= hdr->p_align)
      ++power;
    // Address zero has no set bit to stop the loop, so the segment's alignment alone decides.
    if (addr == 0) power = _vof_elf_align_power(hdr->p_align);
    section->alignment_power = power;
    if (hdr->p_type == PT_LOAD) {
      section->flags |= ALLOC;
      // In a core file the part not backed by file bytes is given size 0, and this comes before
      // the header is filled in so that both agree.
      if (vof_format_of(file) == vof_core) section->size = 0;
      if ((hdr->p_flags & PF_X) != 0) section->flags |= CODE;
    }
    if ((hdr->p_flags & PF_W) == 0) section->flags |= READONLY;
    describe_segment_part(section, hdr, SHT_NOBITS);
  }
  return true;
}
