// Reading ELF64 modules for the backtrace: the executable's header checks,
// its section table, symbol table (sorted for lookup) and debug sections,
// then every module the dynamic loader has loaded, at its load address.
// All file bytes are read through the bounded cursor, and every range is
// checked against the file's size before it is mapped.
#include <elf.h>
#include <link.h>
#include <sys/stat.h>

#include <cerrno>

#include "libbacktrace/internal.h"
#include "vof/support/bytes.h"

namespace {

// One symbol ready for lookup. The name points into the string table view that read_symbols leaves
// mapped, so it lives only as long as that view; the address already includes the module's load
// address.
struct elf_symbol_entry {
  const char *name;
  uintptr_t address;
  size_t size;
};

// Symbols of one module, sorted by address, chained through state->syminfo_data in the order the
// modules were read.
struct elf_syminfo_list {
  elf_syminfo_list *next;
  elf_symbol_entry *symbols;
  size_t count;
};

// Compares rather than subtracts, because the difference of two 64-bit addresses does not fit in
// the int result.
int elf_symbol_order(const void *a, const void *b) {
  auto *x = static_cast<const elf_symbol_entry *>(a);
  auto *y = static_cast<const elf_symbol_entry *>(b);
  return x->address < y->address ? -1 : x->address > y->address ? 1 : 0;
}

void elf_nosyms(bt_state *, uintptr_t, bt_syminfo_callback, bt_error_callback error_callback,
                void *data) {
  error_callback(data, "no symbol table in ELF executable", -1);
}

int elf_nodebug(bt_state *, uintptr_t, bt_full_callback, bt_error_callback error_callback,
                void *data) {
  error_callback(data, "no debug info in ELF executable", -1);
  return 0;
}

// Walks the modules in list order and binary-searches each sorted table; the first hit ends the
// walk. A pc that no table covers still gets one callback, with a null name and zeros, so the
// caller always hears back.
void elf_syminfo(bt_state *state, uintptr_t pc, bt_syminfo_callback callback, bt_error_callback,
                 void *data) {
  for (auto *list = static_cast<elf_syminfo_list *>(state->syminfo_data); list; list = list->next) {
    size_t lo = 0, hi = list->count;
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      const elf_symbol_entry &e = list->symbols[mid];
      if (pc < e.address) {
        // A symbol covers the half-open range from address to address + size: one at 0x1000 with
        // size 0x20 matches 0x1000 through 0x101f. A size of 0 is treated as 1, so such a symbol
        // matches its exact address.
        hi = mid;
      } else if (pc >= e.address + (e.size ? e.size : 1)) {
        lo = mid + 1;
      } else {
        callback(data, pc, e.name, e.address, e.size);
        return;
      }
    }
  }
  callback(data, pc, nullptr, 0, 0);
}

// A module being read: its descriptor, size and the views it keeps.
class elf_reader {
 public:
  elf_reader(bt_state *state, int descriptor, bt_error_callback error_callback, void *data)
      : state_(state), fd_(descriptor), ecb_(error_callback), data_(data) {}

  // 1 read, 0 failed, -1 a position-independent executable left for the
  // module walk.
  int add(uintptr_t base_address, bool exe, bt_fileline_fn *fileline_fn, bool *found_sym,
          bool *found_dwarf);

 private:
  bool view(uint64_t offset, uint64_t size, bt_view *out) {
    // Written as a subtraction because offset + size could wrap around for large header values.
    // With a file of 1000 bytes, offset 900 and size 200, the test is 200 > 100 and the range is
    // refused. file_size_ must be set first, which add does right after fstat.
    if (offset > file_size_ || size > file_size_ - offset) {
      ecb_(data_, "ELF section extends past the end of the file", 0);
      return false;
    }
    return bt_get_view(state_, fd_, off_t(offset), size, ecb_, data_, out);
  }
  bool read_symbols(vof_cursor shdrs, unsigned shnum, unsigned symtab, uintptr_t base);

  bt_state *state_;
  int fd_;
  bt_error_callback ecb_;
  void *data_;
  uint64_t file_size_ = 0;
};

// Turns one symbol section and its linked string table into a sorted list node. It makes two
// passes, one to count the wanted symbols and one to fill the array, and links the node into the
// state only after everything has succeeded.
bool elf_reader::read_symbols(vof_cursor shdrs, unsigned shnum, unsigned symtab, uintptr_t base) {
  // The header table passed in starts at section 1, not 0, hence the index minus one: section 5
  // lies at byte 256. The same shift applies to the link below, which is why a link of 0 must be
  // refused first.
  vof_cursor sym_hdr = shdrs.window(size_t(symtab - 1) * 64, 64);
  sym_hdr.skip(24);
  uint64_t sym_off = sym_hdr.u64(), sym_size = sym_hdr.u64();
  uint32_t link = sym_hdr.u32();
  if (link == 0 || link >= shnum) {
    ecb_(data_, "ELF symbol table strtab link out of range", 0);
    return false;
  }
  vof_cursor str_hdr = shdrs.window(size_t(link - 1) * 64, 64);
  str_hdr.skip(24);
  uint64_t str_off = str_hdr.u64(), str_size = str_hdr.u64();
  if (sym_hdr.failed() || str_hdr.failed()) return false;
  bt_view sym_view{}, str_view{};
  if (!view(sym_off, sym_size, &sym_view)) return false;
  if (!view(str_off, str_size, &str_view)) {
    bt_release_view(state_, &sym_view, ecb_, data_);
    return false;
  }
  const char *strings = static_cast<const char *>(str_view.data);
  vof_cursor syms(static_cast<const uint8_t *>(sym_view.data), size_t(sym_size),
                  shdrs.big_endian());
  // Division drops a trailing partial record, so 100 bytes give 4 symbols of 24 bytes.
  size_t total = size_t(sym_size / 24), kept = 0;
  for (size_t i = 0; i < total; i++) {
    vof_cursor s = syms.window(i * 24, 24);
    s.skip(4);
    uint8_t info = s.u8();
    s.skip(1);
    uint16_t shndx = s.u16();
    // Functions and data objects are kept if they are defined; section index 0 marks an undefined
    // symbol that another module supplies. The fill loop must use the same test, or n could pass
    // the space allocated from kept.
    if ((ELF64_ST_TYPE(info) == STT_FUNC || ELF64_ST_TYPE(info) == STT_OBJECT) && shndx != 0)
      kept++;
  }
  bool ok = true;
  // Asks for at least one entry, so that a table with no wanted symbols is not a zero-byte request
  // and a null result can be read as failure.
  auto *entries = static_cast<elf_symbol_entry *>(
      bt_alloc(state_, (kept ? kept : 1) * sizeof(elf_symbol_entry), ecb_, data_));
  size_t n = 0;
  for (size_t i = 0; entries && ok && i < total; i++) {
    vof_cursor s = syms.window(i * 24, 24);
    uint32_t name = s.u32();
    uint8_t info = s.u8();
    s.skip(1);
    uint16_t shndx = s.u16();
    uint64_t value = s.u64(), size = s.u64();
    if (!(ELF64_ST_TYPE(info) == STT_FUNC || ELF64_ST_TYPE(info) == STT_OBJECT) || shndx == 0)
      continue;
    // The name must start inside the string table and reach its terminating zero there, since
    // later readers treat it as a plain C string. One bad name among the kept symbols rejects the
    // whole table.
    if (name >= str_size || !std::memchr(strings + name, 0, size_t(str_size - name))) {
      ecb_(data_, "symbol string index out of range", 0);
      ok = false;
      break;
    }
    entries[n++] = {strings + name, uintptr_t(value + base), size_t(size)};
  }
  // The entries hold copies of the numeric fields, so the symbol view can go. The string view
  // stays because the names point into it.
  bt_release_view(state_, &sym_view, ecb_, data_);
  if (!entries || !ok) return false;
  // The binary search in elf_syminfo relies on this order.
  bt_sort(entries, n, sizeof(elf_symbol_entry), elf_symbol_order);
  auto *list =
      static_cast<elf_syminfo_list *>(bt_alloc(state_, sizeof(elf_syminfo_list), ecb_, data_));
  if (!list) return false;
  *list = {nullptr, entries, n};
  // Appended, so that the executable's own symbols answer first.
  auto **pp = reinterpret_cast<elf_syminfo_list **>(&state_->syminfo_data);
  while (*pp) pp = &(*pp)->next;
  *pp = list;
  return true;
}

// Reads one module and reports through the out parameters, which are reset on entry. The section
// headers are scanned once, giving the symbol table for read_symbols and the debug ranges for
// dwarf_add_module. A return of 1 does not promise that symbols or debug info were found.
int elf_reader::add(uintptr_t base_address, bool exe, bt_fileline_fn *fileline_fn, bool *found_sym,
                    bool *found_dwarf) {
  *found_sym = false;
  *found_dwarf = false;
  struct stat st;
  if (fstat(fd_, &st) < 0) {
    ecb_(data_, "fstat", errno);
    return 0;
  }
  file_size_ = uint64_t(st.st_size);
  bt_view hview{};
  if (file_size_ < 64) {
    ecb_(data_, "executable file is not ELF", 0);
    return 0;
  }
  if (!view(0, 64, &hview)) return 0;
  vof_cursor h(static_cast<const uint8_t *>(hview.data), 64, false);
  std::span<const uint8_t> ident = h.bytes(EI_NIDENT);
  int result = 0;
  // Runs once; each break leads to the single release of the header view below. Result starts at
  // 0, so leaving early means failure unless it was set before the break.
  do {
    if (std::memcmp(ident.data(), ELFMAG, SELFMAG) != 0) {
      ecb_(data_, "executable file is not ELF", 0);
      break;
    }
    if (ident[EI_VERSION] != EV_CURRENT) {
      ecb_(data_, "executable file is unrecognized ELF version", 0);
      break;
    }
    if (ident[EI_CLASS] != ELFCLASS64) {
      ecb_(data_, "executable file is unexpected ELF class", 0);
      break;
    }
    if (ident[EI_DATA] != ELFDATA2LSB && ident[EI_DATA] != ELFDATA2MSB) {
      ecb_(data_, "executable file has unknown endianness", 0);
      break;
    }
    bool big = ident[EI_DATA] == ELFDATA2MSB;
    // The identification bytes have no byte order, but every field after them does, so this must
    // come before the first multi-byte read.
    h.set_big_endian(big);
    uint16_t type = h.u16();
    // The load address of such an executable is not known yet, so its symbols cannot be placed.
    // Shared libraries have the same type but arrive with exe false and an address from the
    // loader, so they go on.
    if (exe && type == ET_DYN) {
      result = -1;
      break;
    }
    h.seek(0x28);
    uint64_t shoff = h.u64();
    h.seek(0x3a);
    uint16_t shentsize = h.u16();
    unsigned shnum = h.u16();
    unsigned shstrndx = h.u16();
    if (shoff == 0 || shentsize != 64) {
      ecb_(data_, "no symbol table in ELF executable", -1);
      break;
    }
    // The header's count and name index are 16-bit fields. When they cannot hold the real values,
    // ELF stores the count in the size field of section 0 and the index in its link field.
    if (shnum == 0 || shstrndx == SHN_XINDEX) {
      bt_view first{};
      if (!view(shoff, 64, &first)) break;
      vof_cursor f(static_cast<const uint8_t *>(first.data), 64, big);
      f.skip(32);
      uint64_t count = f.u64();
      uint32_t link = f.u32();
      bt_release_view(state_, &first, ecb_, data_);
      // A count above 0xffffff becomes 0, which the range check below then rejects.
      if (shnum == 0) shnum = count > 0xffffffu ? 0 : unsigned(count);
      if (shstrndx == SHN_XINDEX) {
        shstrndx = link;
        // Applies only to an index that is past the section count and at least 0x10000; 0x10005
        // becomes 0xff05. The result still has to pass the check below.
        if (shstrndx >= shnum && shstrndx >= 0x10000) shstrndx -= 0x100;
      }
    }
    // At least two sections are needed, because the view below leaves out section 0 and would
    // otherwise be empty.
    if (shnum < 2 || shstrndx == 0 || shstrndx >= shnum) {
      ecb_(data_, "ELF section name index out of range", 0);
      break;
    }
    bt_view shview{};
    if (!view(shoff + 64, uint64_t(shnum - 1) * 64, &shview)) break;
    vof_cursor shdrs(static_cast<const uint8_t *>(shview.data), size_t(shnum - 1) * 64, big);
    vof_cursor names_hdr = shdrs.window(size_t(shstrndx - 1) * 64, 64);
    names_hdr.skip(24);
    uint64_t names_off = names_hdr.u64(), names_size = names_hdr.u64();
    bt_view names_view{};
    if (names_hdr.failed() || !view(names_off, names_size, &names_view)) {
      bt_release_view(state_, &shview, ecb_, data_);
      break;
    }
    vof_cursor names(static_cast<const uint8_t *>(names_view.data), size_t(names_size), big);
    unsigned symtab = 0, dynsym = 0;
    // Indexed in parallel with dwarf_section_names. A size of 0 stands for an absent section, and
    // if a name occurs twice the later one wins.
    uint64_t offsets[DEBUG_MAX] = {}, sizes[DEBUG_MAX] = {};
    bool bad = false;
    for (unsigned i = 1; i < shnum && !bad; i++) {
      vof_cursor s = shdrs.window(size_t(i - 1) * 64, 64);
      uint32_t name = s.u32(), sh_type = s.u32();
      uint64_t flags = s.u64();
      s.skip(8);
      uint64_t offset = s.u64(), size = s.u64();
      if (sh_type == SHT_SYMTAB) symtab = i;
      if (sh_type == SHT_DYNSYM) dynsym = i;
      if (name >= names_size) {
        ecb_(data_, "ELF section name out of range", 0);
        bad = true;
        break;
      }
      vof_cursor n = names.window(name, size_t(names_size - name));
      std::string_view section = n.cstr();
      if (n.failed()) {
        ecb_(data_, "ELF section name out of range", 0);
        bad = true;
        break;
      }
      // NOBITS sections occupy no bytes in the file, and compressed ones are passed over, so
      // neither is recorded as debug data.
      if (sh_type == SHT_NOBITS || (flags & SHF_COMPRESSED)) continue;
      for (int d = 0; d < DEBUG_MAX; d++)
        if (section == dwarf_section_names[d]) {
          offsets[d] = offset;
          sizes[d] = size;
        }
    }
    bt_release_view(state_, &names_view, ecb_, data_);
    if (bad) {
      bt_release_view(state_, &shview, ecb_, data_);
      break;
    }
    // The full symbol table is preferred, as the dynamic one normally holds just the symbols
    // needed for linking at run time. Failing to read it leaves *found_sym false but does not stop
    // the search for debug info.
    unsigned which = symtab ? symtab : dynsym;
    if (which && read_symbols(shdrs, shnum, which, base_address)) *found_sym = true;
    bt_release_view(state_, &shview, ecb_, data_);

    // Finds the one span that covers all the debug sections, so a single view serves them.
    // Sections at 0x1000 (size 0x200) and 0x3000 (size 0x100) give a view at 0x1000 of 0x2100
    // bytes, with the second section's data 0x2000 into it. A section outside the file is reported
    // and dropped, and the others are still used.
    uint64_t min_off = UINT64_MAX, max_end = 0;
    for (int d = 0; d < DEBUG_MAX; d++) {
      if (sizes[d] == 0) continue;
      if (offsets[d] > file_size_ || sizes[d] > file_size_ - offsets[d]) {
        ecb_(data_, "ELF section extends past the end of the file", 0);
        sizes[d] = 0;
        continue;
      }
      if (offsets[d] < min_off) min_off = offsets[d];
      if (offsets[d] + sizes[d] > max_end) max_end = offsets[d] + sizes[d];
    }
    if (max_end == 0) {
      *fileline_fn = elf_nodebug;
      result = 1;
      break;
    }
    bt_view debug{};
    if (!view(min_off, max_end - min_off, &debug)) break;
    dwarf_sections sections{};
    for (int d = 0; d < DEBUG_MAX; d++) {
      if (sizes[d] == 0) continue;
      sections.data[d] = static_cast<const unsigned char *>(debug.data) + (offsets[d] - min_off);
      sections.size[d] = size_t(sizes[d]);
    }
    if (!dwarf_add_module(state_, base_address, &sections, big, ecb_, data_, fileline_fn)) break;
    *found_dwarf = true;
    result = 1;
  } while (false);
  bt_release_view(state_, &hview, ecb_, data_);
  return result;
}

// Carries bt_initialize's locals through dl_iterate_phdr. The pointers stay valid because the walk
// finishes before that call returns. An *exe_descriptor of -1 means there is no executable left to
// read.
struct phdr_data {
  bt_state *state;
  bt_error_callback error_callback;
  void *data;
  bt_fileline_fn *fileline_fn;
  bool *found_sym;
  bool *found_dwarf;
  int *exe_descriptor;
};

// Called by the loader for each loaded module. It returns 0 even on failure, since a nonzero value
// would end the walk and lose the modules that follow.
int phdr_callback(dl_phdr_info *info, size_t, void *pdata) {
  auto *pd = static_cast<phdr_data *>(pdata);
  int descriptor;
  if (!info->dlpi_name || info->dlpi_name[0] == '\0') {
    // An unnamed entry is taken as the main executable. If its descriptor is already gone, the
    // file was read earlier at base 0 or the descriptor was used up, and the entry is skipped.
    if (*pd->exe_descriptor < 0) return 0;
    descriptor = *pd->exe_descriptor;
    *pd->exe_descriptor = -1;
  } else {
    // A named module arriving while the executable's descriptor is still held closes it, so an
    // unnamed entry after this point is skipped.
    if (*pd->exe_descriptor >= 0) {
      bt_close(*pd->exe_descriptor, pd->error_callback, pd->data);
      *pd->exe_descriptor = -1;
    }
    int does_not_exist = 0;
    descriptor = bt_open(info->dlpi_name, pd->error_callback, pd->data, &does_not_exist);
    if (descriptor < 0) return 0;
  }
  // Locals are used because add clears its outputs on entry; passing the shared flags directly
  // would let a module without symbols erase an earlier success.
  bt_fileline_fn fn = nullptr;
  bool sym = false, dwarf = false;
  elf_reader reader(pd->state, descriptor, pd->error_callback, pd->data);
  int r = reader.add(uintptr_t(info->dlpi_addr), false, &fn, &sym, &dwarf);
  bt_close(descriptor, pd->error_callback, pd->data);
  if (r == 1) {
    if (sym) *pd->found_sym = true;
    if (dwarf) {
      *pd->found_dwarf = true;
      *pd->fileline_fn = fn;
    }
  }
  return 0;
}

}  // namespace

// Takes over the descriptor and closes it on every path. A fixed-address executable is read here
// at base 0, while a position-independent one is handed to the module walk, which knows its load
// address. Failure to read the executable returns 0, but a failing shared library does not.
int bt_initialize(bt_state *state, int descriptor, bt_error_callback error_callback, void *data,
                  bt_fileline_fn *fileline_fn) {
  bt_fileline_fn elf_fn = nullptr;
  bool found_sym = false, found_dwarf = false;
  elf_reader reader(state, descriptor, error_callback, data);
  int r = reader.add(0, true, &elf_fn, &found_sym, &found_dwarf);
  int exe_descriptor = -1;
  if (r == 0) {
    bt_close(descriptor, error_callback, data);
    return 0;
  }
  if (r == -1) {
    exe_descriptor = descriptor;
  } else {
    bt_close(descriptor, error_callback, data);
  }
  phdr_data pd{state, error_callback, data, &elf_fn, &found_sym, &found_dwarf, &exe_descriptor};
  dl_iterate_phdr(phdr_callback, &pd);
  // Still open only if the walk neither read the executable nor closed its descriptor.
  if (exe_descriptor >= 0) bt_close(exe_descriptor, error_callback, data);

  if (found_sym)
    state->syminfo_fn = elf_syminfo;
  else if (!state->syminfo_fn)
    state->syminfo_fn = elf_nosyms;
  bt_fileline_fn chosen = found_dwarf ? elf_fn : elf_nodebug;
  if (found_dwarf && elf_fn == elf_nodebug) chosen = elf_nodebug;
  // A line lookup function already installed in the state is kept, unless it is the elf_nodebug
  // fallback, which gives way to this run's choice.
  if (!state->fileline_fn || state->fileline_fn == elf_nodebug)
    *fileline_fn = chosen;
  else
    *fileline_fn = state->fileline_fn;
  return 1;
}
