// The ELF32 class layer: record conversions, recognition of objects and core
// files, symbol-table and relocation reading, header writing, the checksum walk
// and images read from target memory.  Every ELF32 vector reaches it through
// the size record _vof_elf32_size_info.
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf_info.h"
#include "vof/elf/reader.h"
#include "vof/target.h"

namespace {

// Header-order writers of the file's vector; records are read through
// vof_cursor (reader.h).
inline void p16(vof *f, uint64_t v, unsigned char *p) { f->vector->header_put16(v, p); }
inline void p32(vof *f, uint64_t v, unsigned char *p) { f->vector->header_put32(v, p); }

// Leaves the file position just past the bytes read, so a caller that goes on reading in sequence
// must seek again first, as vof_elf32_object_probe does. A short read counts as failure.
bool read_at(vof *file, file_ptr offset, void *buffer, vof_size_type size) {
  if (vof_set_file_position(file, offset, SEEK_SET) != 0) return false;
  return vof_read_bytes(buffer, int64_t(size), file) == int64_t(size);
}

// A short read is "wrong format" unless the I/O layer reported a system error.
void note_short_read() {
  if (vof_last_error() != vof_error_system_call) vof_set_error(vof_error_wrong_format);
}

// Checks the four magic bytes and the 32-bit class. The version byte and the byte order are left
// to the callers, and the core probe does not look at the version.
bool ident_ok(const unsigned char *e) {
  return e[0] == 0x7f && e[1] == 'E' && e[2] == 'L' && e[3] == 'F' && e[elf::EI_CLASS] == 1;
}

// An EI_DATA value other than the two known ones matches no order. The object probe passes the
// vector's header order, the core probe its data order.
bool byte_order_ok(const unsigned char *e, vof_endian order) {
  if (e[elf::EI_DATA] == elf::ELFDATA2LSB) return order == ENDIAN_LITTLE;
  if (e[elf::EI_DATA] == elf::ELFDATA2MSB) return order == ENDIAN_BIG;
  return false;
}

// An alternate code of 0 stands for "none"; without the test for it, a file whose machine field is
// 0 would match each back end that leaves an alternate unset.
bool machine_matches(const vof_elf_backend *backend, unsigned machine) {
  return int(machine) == backend->machine_code ||
         (backend->machine_alt1 != 0 && int(machine) == backend->machine_alt1) ||
         (backend->machine_alt2 != 0 && int(machine) == backend->machine_alt2);
}

}  // namespace

// The comparison subtracts instead of adding, since offset + size could wrap. In a file of 100
// bytes, offset 90 with size 10 fits and with size 11 does not.
bool _vof_elf_size_fits_file(vof *file, uint64_t offset, uint64_t size) {
  uint64_t filesize = vof_effective_file_size(file);
  // A size of 0 means the file size is not known. Everything then passes, and it is left to the
  // read itself to fail.
  if (filesize == 0) return true;
  return offset <= filesize && size <= filesize - offset;
}

// Clips a range to what the file holds: in a file of 100 bytes, offset 90 with size 40 gives 10.
// An unknown file size gives the size back unclipped.
uint64_t _vof_elf_bytes_in_file(vof *file, uint64_t offset, uint64_t size) {
  uint64_t filesize = vof_effective_file_size(file);
  if (filesize == 0) return size;
  if (offset >= filesize) return 0;
  return std::min(size, filesize - offset);
}

// With sh_size 160, entries of 16 bytes and a table starting at 100 in a file of 150 bytes, the
// header claims 10 entries and the file holds 3, so the result is 4. A caller can size its
// allocation by this without trusting the header's claim.
uint64_t _vof_elf_entries_in_file(vof *file, const elf_section_header *header,
                                  uint64_t entry_size) {
  // Also keeps the divisions below from dividing by zero, which a header with sh_entsize 0 would
  // otherwise cause.
  if (entry_size == 0) return 0;
  uint64_t entries = header->sh_size / entry_size;
  uint64_t held =
      header->sh_offset < 0
          ? 0
          : _vof_elf_bytes_in_file(file, uint64_t(header->sh_offset), header->sh_size) / entry_size;
  // One more than the file holds, so that a table cut short still fails when
  // it is read instead of looking shorter, or empty.
  return std::min(entries, held + 1);
}

uint64_t _vof_elf_entries_in_file(vof *file, const elf_section_header *header) {
  return _vof_elf_entries_in_file(file, header, header->sh_entsize);
}

// Bounds the total of many reads, so that headers which all point at the same bytes cannot make
// the reader load more than one file's worth. The tally belongs to the caller and is kept per kind
// of data, such as reloc_bytes_read.
bool _vof_elf_within_file_budget(vof *file, uint64_t *tally, uint64_t size) {
  uint64_t filesize = vof_effective_file_size(file);
  *tally += size;
  // The size stays in the tally even when the call fails, so going over the budget once also fails
  // later calls on the same tally.
  if (filesize == 0 || *tally <= filesize) return true;
  vof_set_error(vof_error_bad_value);
  return false;
}

// ---------------------------------------------------------------------------
// Record conversions
// ---------------------------------------------------------------------------

namespace {

// A file without a back end reads its addresses as unsigned.
bool sign_extends_addresses(vof *f) {
  const vof_elf_backend *backend = elf_backend(f);
  return backend != nullptr && backend->sign_extend_addresses;
}

// Widens a 32-bit address to 64 bits. With sign extension 0x80000000 becomes 0xffffffff80000000,
// without it the value stays 0x80000000. It serves both vof_cursor and record_reader, needing just
// u32 and s32 from them.
template <class In>
uint64_t address_read(In &in, bool sign_extend) {
  return sign_extend ? uint64_t(int64_t(in.s32())) : in.u32();
}

// Looks up the back end for each address. The bulk symbol reader asks sign_extends_addresses once
// and passes the answer along instead.
inline uint64_t address_from(vof *f, vof_cursor &in) {
  return address_read(in, sign_extends_addresses(f));
}

// A record's fields read one after another from bytes known to be there,
// in the byte order `Big`: what a cursor reads, without its checks.
template <bool Big>
class record_reader {
 public:
  // No length is kept, so the caller must guarantee that the record is complete before any field
  // is taken.
  explicit record_reader(const uint8_t *p) : p_(p) {}
  uint8_t u8() { return *p_++; }
  uint16_t u16() { return take<uint16_t>(); }
  uint32_t u32() { return take<uint32_t>(); }
  int32_t s32() { return static_cast<int32_t>(u32()); }

 private:
  // Copies with memcpy because a field may lie at an unaligned address, then steps past it. Fields
  // must therefore be taken in file order.
  template <class T>
  T take() {
    T v;
    std::memcpy(&v, p_, sizeof v);
    p_ += sizeof v;
    // Decided at compile time: bytes are swapped when the record's order differs from the host's,
    // and otherwise the copy is used as it is.
    if constexpr (Big != (std::endian::native == std::endian::big)) {
      if constexpr (sizeof v == 2) v = __builtin_bswap16(v);
      if constexpr (sizeof v == 4) v = __builtin_bswap32(v);
    }
    return v;
  }
  const uint8_t *p_;
};

// An ELF32 symbol's fields from `in` but its section index, which is
// returned as the file holds it.
template <class In>
uint32_t elf32_symbol_fields(In &in, bool sign_extend, elf_symbol_record *dst) {
  // The reads follow the 16-byte ELF32 layout: name, value, size, info, other, section index. Each
  // one advances `in`, so reordering these lines would put the wrong bytes in the fields.
  dst->st_name = in.u32();
  dst->st_value = address_read(in, sign_extend);
  dst->st_size = in.u32();
  dst->st_info = in.u8();
  dst->st_other = in.u8();
  // Has no counterpart in the file and is cleared here, so that a reused record does not carry
  // over an old value.
  dst->backend_byte = 0;
  return in.u16();
}

// The symbol's section index from the one the file holds; false for one
// in the extended table when there is none.
bool elf32_symbol_index(uint32_t index, vof_cursor *shndx, elf_symbol_record *dst) {
  // The escape value says that the real index did not fit in 16 bits and stands in the extended
  // index table, in the 4-byte entry that belongs to this symbol.
  if (index == SHN_XINDEX_FILE) {
    // The index in dst is left untouched here, while the other fields have already been filled by
    // elf32_symbol_fields.
    if (shndx == nullptr) return false;
    index = shndx->u32();
  } else if (index >= SHN_LORESERVE_FILE) {
    // Moves the reserved 16-bit values to the top of the 32-bit range: 0xfff1 (absolute) becomes
    // 0xfffffff1. A real section number such as 0xfff1 from the extended table then stays distinct
    // from it.
    index += 0xffff0000u;
  }
  dst->st_shndx = index;
  return true;
}

// Converts in ascending order, one symbol at a time. Where the arrays overlap, writing record i
// must not reach the raw bytes of symbol i + 1 or later, as the local copy covers just the current
// symbol.
template <bool Big>
void swap_symbols_in(const uint8_t *raw, size_t count, elf_symbol_record *records,
                     bool sign_extend) {
  for (size_t i = 0; i < count; ++i) {
    // Read whole before the record, which may overlap these bytes, is written.
    uint8_t bytes[elf::SYM_SIZE];
    std::memcpy(bytes, raw + i * elf::SYM_SIZE, sizeof bytes);
    record_reader<Big> in(bytes);
    // No extended table is passed below, so a symbol with the escape index is not resolved and
    // keeps the index that this initialisation gives it. The ignored result is that case.
    elf_symbol_record record{};
    (void)elf32_symbol_index(elf32_symbol_fields(in, sign_extend, &record), nullptr, &record);
    records[i] = record;
  }
}

}  // namespace

// Takes the fields in file order from the cursor. The counts and the string table index are stored
// as the file holds them; replacing their escape values from section header 0 is up to the probes.
void _vof_elf32_ehdr_from(vof *file, vof_cursor &in, elf_file_header *dst) {
  // If the cursor cannot supply the 16 bytes, the identification is zeroed instead of keeping what
  // dst held before.
  if (!in.copy(dst->e_ident, 16)) std::memset(dst->e_ident, 0, 16);
  dst->e_type = in.u16();
  dst->e_machine = in.u16();
  dst->e_version = in.u32();
  dst->e_entry = address_from(file, in);
  dst->e_phoff = in.u32();
  dst->e_shoff = in.u32();
  dst->e_flags = in.u32();
  dst->e_ehsize = in.u16();
  dst->e_phentsize = in.u16();
  dst->e_phnum = in.u16();
  dst->e_shentsize = in.u16();
  dst->e_shnum = in.u16();
  dst->e_shstrndx = in.u16();
}

void vof_elf32_swap_ehdr_in(vof *file, const unsigned char *src, elf_file_header *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::EHDR_SIZE);
  _vof_elf32_ehdr_from(file, in, dst);
}

// Writes a full header, so dst needs EHDR_SIZE bytes. Counts too large for 16 bits become escape
// values here, and vof_elf32_write_headers puts the true numbers into section header 0.
void vof_elf32_swap_ehdr_out(vof *file, const elf_file_header *src, unsigned char *dst) {
  std::memcpy(dst, src->e_ident, 16);
  p16(file, src->e_type, dst + 16);
  p16(file, src->e_machine, dst + 18);
  p32(file, src->e_version, dst + 20);
  p32(file, src->e_entry, dst + 24);
  p32(file, src->e_phoff, dst + 28);
  p32(file, src->e_shoff, dst + 32);
  p32(file, src->e_flags, dst + 36);
  p16(file, src->e_ehsize, dst + 40);
  p16(file, src->e_phentsize, dst + 42);
  // With 70000 program headers the field gets 0xffff and the real count goes to sh_info of section
  // 0. A count of exactly 0xffff writes the same value, so it needs sh_info as well.
  p16(file, src->e_phnum > 0xffff ? 0xffff : src->e_phnum, dst + 44);
  p16(file, src->e_shentsize, dst + 46);
  // From 0xff00 on, the count would run into the reserved section indices. The field then holds 0
  // and the real count goes to sh_size of section 0.
  p16(file, src->e_shnum >= 0xff00 ? 0 : src->e_shnum, dst + 48);
  // Uses the escape index 0xffff, with the real index in sh_link of section 0.
  p16(file, src->e_shstrndx >= 0xff00 ? 0xffff : src->e_shstrndx, dst + 50);
}

void _vof_elf32_shdr_from(vof *file, vof_cursor &in, elf_section_header *dst) {
  dst->sh_name = in.u32();
  dst->sh_type = in.u32();
  dst->sh_flags = in.u32();
  dst->sh_addr = address_from(file, in);
  // Widened from unsigned, so an offset of 0xfffffff0 becomes 4294967280 and not a negative
  // number.
  dst->sh_offset = int64_t(in.u32());
  dst->sh_size = in.u32();
  dst->sh_link = in.u32();
  dst->sh_info = in.u32();
  dst->sh_addralign = in.u32();
  dst->sh_entsize = in.u32();
  // These two pointers exist in memory alone. They are cleared so that later code can tell that no
  // section and no loaded contents are attached yet.
  dst->section = nullptr;
  dst->contents = nullptr;
  // A NOBITS section takes no room in the file, so its size may rightly exceed the file's. For
  // other types this only warns and keeps the header as read; code that loads the contents must do
  // its own check.
  if (dst->sh_type != SHT_NOBITS) {
    uint64_t filesize = vof_effective_file_size(file);
    if (filesize != 0 && dst->sh_size > filesize)
      _vof_report_error(
          "warning: %pB has a corrupt section with a size (%lx) larger than the "
          "file size",
          file, (unsigned long)dst->sh_size);
  }
}

void vof_elf32_swap_shdr_in(vof *file, const unsigned char *src, elf_section_header *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::SHDR_SIZE);
  _vof_elf32_shdr_from(file, in, dst);
}

void vof_elf32_swap_shdr_out(vof *file, const elf_section_header *src, unsigned char *dst) {
  p32(file, src->sh_name, dst);
  p32(file, src->sh_type, dst + 4);
  p32(file, src->sh_flags, dst + 8);
  p32(file, src->sh_addr, dst + 12);
  p32(file, uint64_t(src->sh_offset), dst + 16);
  p32(file, src->sh_size, dst + 20);
  p32(file, src->sh_link, dst + 24);
  p32(file, src->sh_info, dst + 28);
  p32(file, src->sh_addralign, dst + 32);
  p32(file, src->sh_entsize, dst + 36);
}

// In ELF32 p_flags comes after p_memsz, whereas ELF64 has it right after p_type, so this order
// cannot be shared with the 64-bit layer. Both addresses follow the back end's sign-extension
// rule.
void _vof_elf32_phdr_from(vof *file, vof_cursor &in, elf_program_header *dst) {
  dst->p_type = in.u32();
  dst->p_offset = in.u32();
  dst->p_vaddr = address_from(file, in);
  dst->p_paddr = address_from(file, in);
  dst->p_filesz = in.u32();
  dst->p_memsz = in.u32();
  dst->p_flags = in.u32();
  dst->p_align = in.u32();
}

void vof_elf32_swap_phdr_in(vof *file, const unsigned char *src, elf_program_header *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::PHDR_SIZE);
  _vof_elf32_phdr_from(file, in, dst);
}

void vof_elf32_swap_phdr_out(vof *file, const elf_program_header *src, unsigned char *dst) {
  const vof_elf_backend *backend = elf_backend(file);
  p32(file, src->p_type, dst);
  p32(file, src->p_offset, dst + 4);
  p32(file, src->p_vaddr, dst + 8);
  // Some back ends want no physical addresses in the file. As the zero is put in here, the
  // checksum walk, which also goes through this function, sees the same bytes that get written.
  p32(file, backend != nullptr && backend->zero_physical_addresses ? 0 : src->p_paddr, dst + 12);
  p32(file, src->p_filesz, dst + 16);
  p32(file, src->p_memsz, dst + 20);
  p32(file, src->p_flags, dst + 24);
  p32(file, src->p_align, dst + 28);
}

// False means that the symbol uses the escape index and `shndx` is null. The cursor has moved past
// the symbol either way, and `shndx` advances only for symbols that use it.
bool _vof_elf32_symbol_from(vof *file, vof_cursor &in, vof_cursor *shndx, elf_symbol_record *dst) {
  uint32_t index = elf32_symbol_fields(in, sign_extends_addresses(file), dst);
  return elf32_symbol_index(index, shndx, dst);
}

// Settles sign extension and byte order once for the whole batch, so that the loop makes no call
// per field. `raw` must hold `count` complete symbols; nothing here checks its length.
void vof_elf32_swap_symbols_in(vof *file, const uint8_t *raw, size_t count,
                               elf_symbol_record *records) {
  bool sign_extend = sign_extends_addresses(file);
  if (vof_header_big_endian(file))
    swap_symbols_in<true>(raw, count, records, sign_extend);
  else
    swap_symbols_in<false>(raw, count, records, sign_extend);
}

// `pshndx`, when given, points at this symbol's own 4-byte entry, not at the start of the extended
// table.
bool vof_elf32_swap_symbol_in(vof *file, const void *psrc, const void *pshndx,
                              elf_symbol_record *dst) {
  vof_cursor in = _vof_elf_record(file, psrc, elf::SYM_SIZE);
  if (pshndx == nullptr) return _vof_elf32_symbol_from(file, in, nullptr, dst);
  vof_cursor shndx = _vof_elf_record(file, pshndx, 4);
  return _vof_elf32_symbol_from(file, in, &shndx, dst);
}

namespace {

// Puts a record's fields in the byte order `Big`, as the vector's own
// header_put functions would.
template <bool Big>
struct record_writer {
  template <class T>
  static void put(uint64_t value, unsigned char *p) {
    // The cast drops the upper half, so a sign-extended address such as 0xffffffff80001000 is
    // stored as 0x80001000 and reads back to the same value.
    T v = static_cast<T>(value);
    if constexpr (Big != (std::endian::native == std::endian::big)) {
      if constexpr (sizeof v == 2) v = __builtin_bswap16(v);
      if constexpr (sizeof v == 4) v = __builtin_bswap32(v);
    }
    std::memcpy(p, &v, sizeof v);
  }
  // The file argument is not used here; it keeps the signature equal to vector_writer's, so that
  // elf32_symbol_out can be built with either.
  static void put16(vof *, uint64_t v, unsigned char *p) { put<uint16_t>(v, p); }
  static void put32(vof *, uint64_t v, unsigned char *p) { put<uint32_t>(v, p); }
};

// The vector's own functions, for a byte order other than the two.
struct vector_writer {
  static void put16(vof *f, uint64_t v, unsigned char *p) { p16(f, v, p); }
  static void put32(vof *f, uint64_t v, unsigned char *p) { p32(f, v, p); }
};

// Writes one 16-byte symbol, reversing elf32_symbol_fields and elf32_symbol_index. `Out` decides
// how the multi-byte fields are stored; info and other are single bytes and need no byte order.
template <class Out>
void elf32_symbol_out(vof *file, const elf_symbol_record *src, unsigned char *dst, void *pshndx) {
  Out::put32(file, src->st_name, dst);
  Out::put32(file, src->st_value, dst + 4);
  Out::put32(file, src->st_size, dst + 8);
  dst[12] = src->st_info;
  dst[13] = src->st_other;
  uint32_t shndx = src->st_shndx;
  // In this range lie real section numbers that look like reserved ones in 16 bits. Section 0xff05
  // goes to the extended entry in full and the symbol itself gets the escape index.
  if (shndx >= SHN_LORESERVE_FILE && shndx < SHN_LORESERVE) {
    // Without an extended entry the section number would be lost and the symbol would point
    // elsewhere, so this stops instead of writing it.
    if (pshndx == nullptr) VOF_ABORT("vof_elf32_swap_symbol_out");
    Out::put32(file, shndx, static_cast<unsigned char *>(pshndx));
    shndx = SHN_XINDEX_FILE;
  }
  // Masking undoes the shift made on reading: 0xfffffff1 goes back to 0xfff1.
  Out::put16(file, shndx & 0xffff, dst + 14);
}

}  // namespace

// Recognises the byte order by comparing the vector's function pointers. Both widths must belong
// to the same order; any other pair goes through the vector's own functions. `pshndx` may be null
// as long as the section index needs no extended entry.
void vof_elf32_swap_symbol_out(vof *file, const elf_symbol_record *src, void *pdst, void *pshndx) {
  auto dst = static_cast<unsigned char *>(pdst);
  const vof_format_vector *v = file->vector;
  // Written by the hundred thousand: the common byte orders without a call
  // a field.
  if (v->header_put32 == vof_put_be32 && v->header_put16 == vof_put_be16)
    elf32_symbol_out<record_writer<true>>(file, src, dst, pshndx);
  else if (v->header_put32 == vof_put_le32 && v->header_put16 == vof_put_le16)
    elf32_symbol_out<record_writer<false>>(file, src, dst, pshndx);
  else
    elf32_symbol_out<vector_writer>(file, src, dst, pshndx);
}

// A REL record carries no addend, so it is set to 0 here; for such records the addend lies in the
// section contents being relocated.
void _vof_elf32_reloc_from(vof *, vof_cursor &in, elf_reloc_record *dst) {
  dst->r_offset = in.u32();
  dst->r_info = in.u32();
  dst->r_addend = 0;
}

void vof_elf32_swap_reloc_in(vof *file, const unsigned char *src, elf_reloc_record *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::REL_SIZE);
  _vof_elf32_reloc_from(file, in, dst);
}

void vof_elf32_swap_reloc_out(vof *file, const elf_reloc_record *src, unsigned char *dst) {
  p32(file, src->r_offset, dst);
  p32(file, src->r_info, dst + 4);
}

void _vof_elf32_reloca_from(vof *, vof_cursor &in, elf_reloc_record *dst) {
  dst->r_offset = in.u32();
  dst->r_info = in.u32();
  // Read as signed, so 0xfffffffc gives an addend of -4. Reading it unsigned would give 4294967292
  // once it is widened to 64 bits.
  dst->r_addend = in.s32();
}

void vof_elf32_swap_reloca_in(vof *file, const unsigned char *src, elf_reloc_record *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::RELA_SIZE);
  _vof_elf32_reloca_from(file, in, dst);
}

void vof_elf32_swap_reloca_out(vof *file, const elf_reloc_record *src, unsigned char *dst) {
  p32(file, src->r_offset, dst);
  p32(file, src->r_info, dst + 4);
  p32(file, uint64_t(src->r_addend), dst + 8);
}

void _vof_elf32_dyn_from(vof *, vof_cursor &in, elf_dynamic_entry *dst) {
  // The tag is widened without a sign, so a tag with its top bit set stays a large positive number
  // and must be compared as such.
  dst->d_tag = in.u32();
  dst->d_val = in.u32();
}

void vof_elf32_swap_dyn_in(vof *file, const void *psrc, elf_dynamic_entry *dst) {
  vof_cursor in = _vof_elf_record(file, psrc, elf::DYN_SIZE);
  _vof_elf32_dyn_from(file, in, dst);
}

void vof_elf32_swap_dyn_out(vof *file, const elf_dynamic_entry *src, void *pdst) {
  auto dst = static_cast<unsigned char *>(pdst);
  p32(file, src->d_tag, dst);
  p32(file, src->d_val, dst + 4);
}

// The version records below have the same layout in ELF32 and ELF64. This one is 20 bytes: four
// 16-bit fields, then three of 32 bits. vd_aux and vd_next are stored as read and not followed, so
// whoever walks the chain must check them against the section.
void _vof_elf_verdef_from(vof *, vof_cursor &in, elf_verdef_record *dst) {
  dst->vd_version = in.u16();
  dst->vd_flags = in.u16();
  dst->vd_ndx = in.u16();
  dst->vd_cnt = in.u16();
  dst->vd_hash = in.u32();
  dst->vd_aux = in.u32();
  dst->vd_next = in.u32();
}

void vof_elf_swap_verdef_in(vof *file, const unsigned char *src, elf_verdef_record *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::VERDEF_SIZE);
  _vof_elf_verdef_from(file, in, dst);
}

// The offsets must agree with the field order in _vof_elf_verdef_from; a change to one needs the
// same change in the other.
void vof_elf_swap_verdef_out(vof *file, const elf_verdef_record *src, unsigned char *dst) {
  p16(file, src->vd_version, dst);
  p16(file, src->vd_flags, dst + 2);
  p16(file, src->vd_ndx, dst + 4);
  p16(file, src->vd_cnt, dst + 6);
  p32(file, src->vd_hash, dst + 8);
  p32(file, src->vd_aux, dst + 12);
  p32(file, src->vd_next, dst + 16);
}

void _vof_elf_verdaux_from(vof *, vof_cursor &in, elf_verdaux_record *dst) {
  dst->vda_name = in.u32();
  dst->vda_next = in.u32();
}

void vof_elf_swap_verdaux_in(vof *file, const unsigned char *src, elf_verdaux_record *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::VERDAUX_SIZE);
  _vof_elf_verdaux_from(file, in, dst);
}

void vof_elf_swap_verdaux_out(vof *file, const elf_verdaux_record *src, unsigned char *dst) {
  p32(file, src->vda_name, dst);
  p32(file, src->vda_next, dst + 4);
}

// Takes 16 bytes. vn_aux leads to the vernaux records and vn_next to the next verneed record; both
// are left for the caller to check.
void _vof_elf_verneed_from(vof *, vof_cursor &in, elf_verneed_record *dst) {
  dst->vn_version = in.u16();
  dst->vn_cnt = in.u16();
  dst->vn_file = in.u32();
  dst->vn_aux = in.u32();
  dst->vn_next = in.u32();
}

void vof_elf_swap_verneed_in(vof *file, const unsigned char *src, elf_verneed_record *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::VERNEED_SIZE);
  _vof_elf_verneed_from(file, in, dst);
}

void vof_elf_swap_verneed_out(vof *file, const elf_verneed_record *src, unsigned char *dst) {
  p16(file, src->vn_version, dst);
  p16(file, src->vn_cnt, dst + 2);
  p32(file, src->vn_file, dst + 4);
  p32(file, src->vn_aux, dst + 8);
  p32(file, src->vn_next, dst + 12);
}

// Also 16 bytes, but with the two 16-bit fields in the middle, after the hash.
void _vof_elf_vernaux_from(vof *, vof_cursor &in, elf_vernaux_record *dst) {
  dst->vna_hash = in.u32();
  dst->vna_flags = in.u16();
  dst->vna_other = in.u16();
  dst->vna_name = in.u32();
  dst->vna_next = in.u32();
}

void vof_elf_swap_vernaux_in(vof *file, const unsigned char *src, elf_vernaux_record *dst) {
  vof_cursor in = _vof_elf_record(file, src, elf::VERNAUX_SIZE);
  _vof_elf_vernaux_from(file, in, dst);
}

void vof_elf_swap_vernaux_out(vof *file, const elf_vernaux_record *src, unsigned char *dst) {
  p32(file, src->vna_hash, dst);
  p16(file, src->vna_flags, dst + 4);
  p16(file, src->vna_other, dst + 6);
  p32(file, src->vna_name, dst + 8);
  p32(file, src->vna_next, dst + 12);
}

// Delivers the 16-bit entry whole, including the hidden bit 0x8000 that the version number shares
// it with.
void vof_elf_swap_versym_in(vof *file, const unsigned char *src, uint16_t *dst) {
  *dst = _vof_elf_record(file, src, 2).u16();
}

void vof_elf_swap_versym_out(vof *file, uint16_t src, unsigned char *dst) { p16(file, src, dst); }

// ---------------------------------------------------------------------------
// Recognising objects
// ---------------------------------------------------------------------------

namespace {

// Outcome of the probe: keep the code as it stands, or mark wrong format.
const vof_format_vector *wrong_format() {
  vof_set_error(vof_error_wrong_format);
  return nullptr;
}

}  // namespace

// Returns the file's vector when the file is an object this back end can take, otherwise null. The
// header is read without a seek, so the file must be positioned at its start.
const vof_format_vector *vof_elf32_object_probe(vof *file) {
  const vof_format_vector *target = file->vector;
  const vof_elf_backend *backend = elf_backend(file);
  unsigned char raw_ehdr[elf::EHDR_SIZE];

  if (vof_read_bytes(raw_ehdr, sizeof raw_ehdr, file) != int64_t(sizeof raw_ehdr)) {
    note_short_read();
    return nullptr;
  }
  // The raw bytes are checked before op_start_format and before any field is converted, because
  // the class and byte order decide how the rest is to be read.
  if (!ident_ok(raw_ehdr) || raw_ehdr[elf::EI_VERSION] != elf::EV_CURRENT) return wrong_format();
  if (!byte_order_ok(raw_ehdr, target->header_byte_order)) return wrong_format();

  // Has to come before elf_data_of is used, since the header and both tables are stored in the
  // data set up for this format.
  if (!target->op_start_format[vof_object](file)) return nullptr;
  vof_elf_file_data *data = elf_data_of(file);
  elf_file_header *ehdr = &data->header;
  vof_elf32_swap_ehdr_in(file, raw_ehdr, ehdr);

  // Core files are left to vof_elf32_core_probe.
  if (ehdr->e_type == ET_CORE) return wrong_format();
  // A file may lack a section header table, as a stripped executable can, but not a relocatable
  // object, and not one that still claims to have sections.
  if (ehdr->e_shoff == 0 && (ehdr->e_type == ET_REL || ehdr->e_shnum != 0)) return wrong_format();
  if (ehdr->e_shoff != 0 && ehdr->e_shentsize != elf::SHDR_SIZE && ehdr->e_shnum != 0)
    return wrong_format();
  if (backend->size_info->arch_size != 32) return wrong_format();
  // A back end whose code is EM_NONE is a generic one and takes any machine.
  if (backend->machine_code != int(EM_NONE) && !machine_matches(backend, ehdr->e_machine))
    return wrong_format();

  if (ehdr->e_type == ET_EXEC)
    file->flags |= EXEC_P;
  else if (ehdr->e_type == ET_DYN)
    file->flags |= DYNAMIC;
  // Provisional: the flag is dropped again below if an allocated section's address and file offset
  // do not agree within a page.
  if (ehdr->e_phnum > 0) file->flags |= D_PAGED;

  // An architecture that cannot be set is fatal for a specific back end and tolerated for a
  // generic one. The OS ABI byte is compared just when the architecture was set, the back end is
  // specific and it names an ABI.
  if (!vof_default_set_arch_and_mach(file, backend->architecture, 0)) {
    if (backend->machine_code != int(EM_NONE)) return nullptr;
  } else if (backend->machine_code != int(EM_NONE) && backend->os_abi != 0 &&
             ehdr->e_ident[elf::EI_OSABI] != backend->os_abi) {
    return wrong_format();
  }

  // Header 0 is read ahead of the others because it holds the numbers that do not fit in the file
  // header, and the table cannot be sized without them.
  elf_section_header shdr0{};
  if (ehdr->e_shoff != 0) {
    unsigned char raw_shdr[elf::SHDR_SIZE];
    if (!read_at(file, file_ptr(ehdr->e_shoff), raw_shdr, sizeof raw_shdr)) return nullptr;
    vof_elf32_swap_shdr_in(file, raw_shdr, &shdr0);
    // A count of 0 with a table present is the escape for large counts: a file with 70000 sections
    // has e_shnum 0 here and 70000 in sh_size of header 0.
    if (ehdr->e_shnum == 0) {
      ehdr->e_shnum = uint32_t(shdr0.sh_size);
      // Comparing with sh_size catches a value cut off by the conversion to 32 bits. A count still
      // 0 is refused, since the table must hold at least header 0.
      if (ehdr->e_shnum >= SHN_LORESERVE || ehdr->e_shnum != shdr0.sh_size || ehdr->e_shnum == 0)
        return wrong_format();
    }
    // The two remaining escapes must be resolved before the values are used as an index and as a
    // table size further down.
    if (ehdr->e_shstrndx == SHN_XINDEX_FILE) ehdr->e_shstrndx = shdr0.sh_link;
    if (ehdr->e_phnum == 0xffff && shdr0.sh_info != 0) ehdr->e_phnum = shdr0.sh_info;

    if (ehdr->e_shnum != 1) {
      // 53687091 headers of 40 bytes take 2147483640 bytes, which is just under 2^31.
      if (ehdr->e_shnum > 53687091u) return wrong_format();
      // Reading the last header first shows whether the table is really there, so that a false
      // count fails before memory is allocated for it.
      uint64_t where = ehdr->e_shoff + uint64_t(ehdr->e_shnum - 1) * elf::SHDR_SIZE;
      // With at least two headers the last one must lie beyond the first, so a position that is
      // not larger means the sum wrapped.
      if (where <= ehdr->e_shoff) return wrong_format();
      if (!read_at(file, file_ptr(where), raw_shdr, sizeof raw_shdr)) return nullptr;
      // The trial read moved the file position. The loop below reads on from header 1, header 0
      // being already in shdr0.
      if (vof_set_file_position(file, file_ptr(ehdr->e_shoff + elf::SHDR_SIZE), SEEK_SET) != 0)
        return nullptr;
    }
  }

  if (ehdr->e_shnum != 0) {
    unsigned count = ehdr->e_shnum;
    // One block holds the headers, and a second array holds pointers into it. Code outside this
    // function goes through the pointers, so the block must stay where it is.
    auto *shdrs = static_cast<elf_section_header *>(
        vof_arena_zalloc_array(file, count, sizeof(elf_section_header)));
    data->section_headers = static_cast<elf_section_header **>(
        vof_arena_zalloc_array(file, count, sizeof(elf_section_header *)));
    if (shdrs == nullptr || data->section_headers == nullptr) return nullptr;
    data->section_count = count;
    shdrs[0] = shdr0;
    data->section_headers[0] = &shdrs[0];
    for (unsigned i = 1; i < count; ++i) {
      unsigned char raw_shdr[elf::SHDR_SIZE];
      if (vof_read_bytes(raw_shdr, sizeof raw_shdr, file) != int64_t(sizeof raw_shdr))
        return nullptr;
      vof_elf32_swap_shdr_in(file, raw_shdr, &shdrs[i]);
      data->section_headers[i] = &shdrs[i];
      elf_section_header *h = &shdrs[i];
      // Later code uses sh_link as an index into the header table, so a value beyond the table is
      // refused. On the machine codes listed, the two reserved values 0xff00 and 0xff01 are let
      // through as well.
      if (h->sh_link >= count) {
        int m = backend->machine_code;
        bool sparcish = m == 2 || m == 3 || m == 6 || m == 11 || m == 18 || m == 43 || m == 62;
        if (!(sparcish && (h->sh_link == 0xff00 || h->sh_link == 0xff01))) return wrong_format();
      }
      // sh_info is a section index only for relocation sections and where SHF_INFO_LINK says so.
      // Elsewhere it means something else, such as a symbol number, and may exceed the section
      // count.
      if (h->sh_info >= count &&
          ((h->sh_flags & SHF_INFO_LINK) != 0 || h->sh_type == SHT_REL || h->sh_type == SHT_RELA))
        return wrong_format();
      // Paging the file in needs address and offset to agree modulo the page size. With pages of
      // 0x1000, address 0x8010 and offset 0x10 differ by 0x8000 and pass; offset 0x20 gives
      // 0x7ff0, remainder 0xff0, and clears the flag.
      if ((h->sh_flags & SHF_ALLOC) != 0 && h->sh_size != 0 && h->sh_type != SHT_NOBITS &&
          backend->min_page_size != 0 &&
          (h->sh_addr - uint64_t(h->sh_offset)) % backend->min_page_size != 0)
        file->flags &= ~D_PAGED;
    }
    // A bad string table index does not reject the file. It is set to 0, which also makes the step
    // that builds sections from the headers be skipped.
    if (ehdr->e_shstrndx >= count ||
        data->section_headers[ehdr->e_shstrndx]->sh_type != SHT_STRTAB) {
      _vof_report_error("warning: %pB has a corrupt string table index - ignoring", file);
      ehdr->e_shstrndx = 0;
    }
  } else if (ehdr->e_shstrndx != 0) {
    // With no section headers there is nothing the string table index could refer to.
    return wrong_format();
  }

  // The count and the extent are compared with the file size before allocating, so a false count
  // cannot ask for a huge table. An unknown file size skips this and leaves it to the reads to
  // fail.
  if (ehdr->e_phnum != 0) {
    uint64_t filesize = vof_effective_file_size(file);
    if (filesize != 0) {
      if (ehdr->e_phnum > filesize) return nullptr;
      // The table must lie within the file; otherwise reading it fails anyway.
      if (ehdr->e_phoff > filesize ||
          uint64_t(ehdr->e_phnum) * elf::PHDR_SIZE > filesize - ehdr->e_phoff)
        return nullptr;
    }
    data->program_headers = static_cast<elf_program_header *>(
        vof_arena_zalloc_array(file, ehdr->e_phnum, sizeof(elf_program_header)));
    if (data->program_headers == nullptr) return nullptr;
    if (vof_set_file_position(file, file_ptr(ehdr->e_phoff), SEEK_SET) != 0) return nullptr;
    for (unsigned i = 0; i < ehdr->e_phnum; ++i) {
      unsigned char raw_phdr[elf::PHDR_SIZE];
      if (vof_read_bytes(raw_phdr, sizeof raw_phdr, file) != int64_t(sizeof raw_phdr))
        return nullptr;
      vof_elf32_swap_phdr_in(file, raw_phdr, &data->program_headers[i]);
    }
  }

  // Sections get their names from the string table, so none are built without one. Header 0 is the
  // null entry and is passed over.
  if (ehdr->e_shstrndx != 0 && ehdr->e_shoff != 0) {
    for (unsigned i = 1; i < data->section_count; ++i)
      if (!vof_elf_section_from_header(file, i)) return nullptr;
    // Runs after the loop, once a section has been considered for each header, as it works on the
    // sections of the file as a whole.
    if (!_vof_elf_setup_sections(file)) return wrong_format();
  }

  // The back end has the last word. By now it finds the headers, the segments and any sections in
  // place.
  if (backend->object_recognised != nullptr && !backend->object_recognised(file))
    return wrong_format();

  file->entry_address = ehdr->e_entry;
  for (vof_section *s = file->first_section; s != nullptr; s = s->next) {
    vof_elf_section_data *d = elf_data_of(s);
    if (d == nullptr) continue;
    const elf_section_header &h = d->this_header;
    // A relocation section inherits DEBUGGING from the section it applies to, so the relocations
    // of debug data are treated like that data. An sh_info of 0 names no target.
    if ((h.sh_type == SHT_REL || h.sh_type == SHT_RELA) && h.sh_info != 0) {
      vof_section *target_sec = vof_elf_section_of_index(file, h.sh_info);
      if (target_sec != nullptr && (target_sec->flags & DEBUGGING) != 0) s->flags |= DEBUGGING;
    }
  }
  return target;
}

// ---------------------------------------------------------------------------
// Recognising core files
// ---------------------------------------------------------------------------

const vof_format_vector *vof_elf32_core_probe(vof *file) {
  // Follows the same lines as the object probe but works from program headers: each segment
  // becomes sections, and section headers serve just to find a large segment count.
  const vof_format_vector *target = file->vector;
  const vof_elf_backend *backend = elf_backend(file);
  unsigned char raw_ehdr[elf::EHDR_SIZE];

  if (vof_read_bytes(raw_ehdr, sizeof raw_ehdr, file) != int64_t(sizeof raw_ehdr)) {
    note_short_read();
    return nullptr;
  }
  if (!ident_ok(raw_ehdr)) return wrong_format();
  if (!byte_order_ok(raw_ehdr, target->data_byte_order)) return wrong_format();
  if (!target->op_start_format[vof_core](file)) return nullptr;
  vof_elf_file_data *data = elf_data_of(file);
  elf_file_header *ehdr = &data->header;
  vof_elf32_swap_ehdr_in(file, raw_ehdr, ehdr);

  // A specific back end must match the machine. A generic one may go on, but only after the search
  // below finds no better candidate.
  if (!machine_matches(backend, ehdr->e_machine)) {
    if (backend->machine_code != int(EM_NONE)) return wrong_format();
    // Looks through the null-terminated list of vectors for another 32-bit ELF back end that names
    // this machine. If there is one, the generic back end declines and leaves the file to it.
    for (size_t i = 0; _vof_target_vector[i] != nullptr; ++i) {
      const vof_format_vector *v = _vof_target_vector[i];
      if (v->format_family != FLAVOUR_ELF || v->backend == nullptr) continue;
      auto *b = static_cast<const vof_elf_backend *>(v->backend);
      if (b->size_info->arch_size != 32) continue;
      if (b->machine_code == int(ehdr->e_machine) ||
          (b->machine_alt1 != 0 && b->machine_alt1 == int(ehdr->e_machine)) ||
          (b->machine_alt2 != 0 && b->machine_alt2 == int(ehdr->e_machine)))
        return wrong_format();
    }
  }
  if (ehdr->e_phoff == 0 || ehdr->e_type != ET_CORE || ehdr->e_phentsize != elf::PHDR_SIZE)
    return wrong_format();

  // 0xffff is the escape for a large segment count, with the real one in sh_info of section header
  // 0. A zero there leaves 0xffff as the literal count.
  if (ehdr->e_shoff != 0 && ehdr->e_phnum == 0xffff) {
    unsigned char raw_shdr[elf::SHDR_SIZE];
    elf_section_header shdr0{};
    if (!read_at(file, file_ptr(ehdr->e_shoff), raw_shdr, sizeof raw_shdr)) return nullptr;
    vof_elf32_swap_shdr_in(file, raw_shdr, &shdr0);
    if (shdr0.sh_info != 0) ehdr->e_phnum = shdr0.sh_info;
  }
  if (ehdr->e_phnum > 1) {
    // 67108863 headers of 32 bytes take 2147483616 bytes, again just under 2^31.
    if (ehdr->e_phnum > 67108863u) return wrong_format();
    // As with sections in the object probe, the last header is read on trial before the table is
    // allocated, and a position that has wrapped is refused.
    uint64_t where = ehdr->e_phoff + uint64_t(ehdr->e_phnum - 1) * elf::PHDR_SIZE;
    if (where <= ehdr->e_phoff) return wrong_format();
    unsigned char raw_phdr[elf::PHDR_SIZE];
    if (!read_at(file, file_ptr(where), raw_phdr, sizeof raw_phdr)) return nullptr;
  }
  // Returns to the first header, since the trial reads above may have moved the position and the
  // loop reads in sequence.
  if (vof_set_file_position(file, file_ptr(ehdr->e_phoff), SEEK_SET) != 0) return wrong_format();

  // Asks for at least one entry, so that the null test below does not depend on what a request for
  // zero entries returns.
  data->program_headers = static_cast<elf_program_header *>(
      vof_arena_zalloc_array(file, ehdr->e_phnum ? ehdr->e_phnum : 1, sizeof(elf_program_header)));
  if (data->program_headers == nullptr) return nullptr;
  for (unsigned i = 0; i < ehdr->e_phnum; ++i) {
    unsigned char raw_phdr[elf::PHDR_SIZE];
    if (vof_read_bytes(raw_phdr, sizeof raw_phdr, file) != int64_t(sizeof raw_phdr)) return nullptr;
    vof_elf32_swap_phdr_in(file, raw_phdr, &data->program_headers[i]);
  }

  if (!vof_default_set_arch_and_mach(file, backend->architecture, 0) &&
      backend->machine_code != int(EM_NONE))
    return nullptr;
  // Here the hook runs before any section exists, unlike in the object probe, where it runs after
  // the sections are built.
  if (backend->object_recognised != nullptr && !backend->object_recognised(file))
    return wrong_format();

  for (unsigned i = 0; i < ehdr->e_phnum; ++i)
    if (!_vof_elf_sections_from_segment(file, &data->program_headers[i], int(i))) return nullptr;

  // Finds how far the file must reach. Segments at 0x1000 with 0x2000 bytes and at 0x3000 with
  // 0x500 bytes give 0x3500. Segments without file bytes do not count.
  uint64_t high = 0;
  for (unsigned i = 0; i < ehdr->e_phnum; ++i) {
    const elf_program_header &p = data->program_headers[i];
    if (p.p_filesz != 0 && p.p_offset + p.p_filesz > high) high = p.p_offset + p.p_filesz;
  }
  struct stat st {};
  // A truncated core file is reported but still accepted, since what is present can be of use.
  // Reads of the missing part have to cope on their own.
  if (high != 0 && vof_stat(file, &st) == 0 && uint64_t(st.st_size) < high)
    _vof_report_error("warning: %pB is truncated: expected core file size >= %lu, found: %lu", file,
                      (unsigned long)high, (unsigned long)st.st_size);

  file->entry_address = ehdr->e_entry;
  return target;
}

// The string belongs to the file's core data; the caller gets no copy. Null if the file has no
// such data.
char *vof_elf32_core_command(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  return t != nullptr && t->core != nullptr ? t->core->command : nullptr;
}

// 0 is returned when there is no core data, so it cannot be told from a recorded 0.
int vof_elf32_core_signal(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  return t != nullptr && t->core != nullptr ? t->core->signal : 0;
}

int vof_elf32_core_pid(vof *file) {
  vof_elf_file_data *t = elf_data_of(file);
  return t != nullptr && t->core != nullptr ? t->core->pid : 0;
}

bool vof_elf32_core_matches_executable(vof *core, vof *exec) {
  if (core->vector != exec->vector) {
    vof_set_error(vof_error_system_call);
    return false;
  }
  // Equal build IDs settle the question at once. Missing or different ones do not refuse the
  // match; the decision then falls to the program name.
  if (core->build_id != nullptr && exec->build_id != nullptr &&
      core->build_id->size == exec->build_id->size &&
      std::memcmp(core->build_id->data, exec->build_id->data, core->build_id->size) == 0)
    return true;
  vof_elf_file_data *t = elf_data_of(core);
  const char *program = t != nullptr && t->core != nullptr ? t->core->program : nullptr;
  // With no program name recorded there is nothing that speaks against the match, so it is
  // accepted.
  if (program == nullptr) return true;
  const char *name = exec->file_name != nullptr ? exec->file_name : "";
  // Just the last part of the path is compared: "/usr/bin/cat" is matched as "cat".
  const char *slash = std::strrchr(name, '/');
  if (slash != nullptr) name = slash + 1;
  return std::strcmp(program, name) == 0;
}

// Looks at an ELF image embedded in the file at `offset` and searches its note segments for a
// build ID. The header goes into a local record, so the file's own header stays as it is.
bool vof_elf32_core_find_build_id(vof *file, vof_vma offset) {
  unsigned char raw_ehdr[elf::EHDR_SIZE];
  elf_file_header ehdr{};
  if (vof_set_file_position(file, file_ptr(offset), SEEK_SET) != 0) return false;
  if (vof_read_bytes(raw_ehdr, sizeof raw_ehdr, file) != int64_t(sizeof raw_ehdr)) {
    note_short_read();
    return false;
  }
  if (!ident_ok(raw_ehdr) || raw_ehdr[elf::EI_VERSION] != elf::EV_CURRENT ||
      !byte_order_ok(raw_ehdr, file->vector->header_byte_order)) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  vof_elf32_swap_ehdr_in(file, raw_ehdr, &ehdr);
  if (ehdr.e_phentsize != elf::PHDR_SIZE || ehdr.e_phnum == 0) return false;
  // The tally is kept in the file's data and shared by all calls on it, so a file that offers many
  // embedded images cannot make this read more header bytes than its own size.
  if (!_vof_elf_within_file_budget(file, &elf_data_of(file)->embedded_header_bytes_read,
                                   elf::EHDR_SIZE + uint64_t(ehdr.e_phnum) * elf::PHDR_SIZE))
    return false;
  for (unsigned i = 0; i < ehdr.e_phnum; ++i) {
    unsigned char raw_phdr[elf::PHDR_SIZE];
    elf_program_header p{};
    // Each header is read by position and not in sequence, because reading a note segment in
    // between can move the file position. Offsets in the embedded headers count from the image,
    // hence the added `offset`.
    if (!read_at(file, file_ptr(offset + ehdr.e_phoff + uint64_t(i) * elf::PHDR_SIZE), raw_phdr,
                 sizeof raw_phdr))
      return false;
    vof_elf32_swap_phdr_in(file, raw_phdr, &p);
    if (p.p_type == PT_NOTE && p.p_filesz != 0) {
      _vof_elf_read_note_segment(file, file_ptr(offset + p.p_offset), p.p_filesz, p.p_align);
      // Success is judged by whether the file now has a build ID, not by the result of the note
      // reader. Without one the search goes on to the next segment.
      if (file->build_id != nullptr) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Images read from target memory
// ---------------------------------------------------------------------------

vof *vof_elf32_image_from_memory(vof *templ, vof_vma header_address, vof_size_type size,
                                 vof_vma *load_base_out,
                                 int (*read_memory)(vof_vma, uint8_t *, vof_size_type)) {
  unsigned char raw_ehdr[elf::EHDR_SIZE];
  elf_file_header ehdr{};
  // read_memory returns 0 or an errno value. That value is put in errno, where it explains the
  // system-call error set along with it.
  auto fail_read = [](int err) -> vof * {
    errno = err;
    vof_set_error(vof_error_system_call);
    return nullptr;
  };
  int err = read_memory(header_address, raw_ehdr, sizeof raw_ehdr);
  if (err != 0) return fail_read(err);
  if (!ident_ok(raw_ehdr) || raw_ehdr[elf::EI_VERSION] != elf::EV_CURRENT ||
      !byte_order_ok(raw_ehdr, templ->vector->header_byte_order)) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  // `templ` supplies the vector, and with it the byte order and address rules. Its own header is
  // not touched, as the result goes into a local record.
  vof_elf32_swap_ehdr_in(templ, raw_ehdr, &ehdr);
  if (ehdr.e_phentsize != elf::PHDR_SIZE || ehdr.e_phnum == 0) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  // With a size given, the program header table must lie within it.
  if (size != 0 &&
      (ehdr.e_phoff > size || uint64_t(ehdr.e_phnum) * elf::PHDR_SIZE > size - ehdr.e_phoff)) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  // The count comes from a 16-bit field and its escape is not resolved here, so this is at most
  // 65535 * 32 = 2097120 bytes.
  std::vector<uint8_t> raw_phdrs(size_t(ehdr.e_phnum) * elf::PHDR_SIZE);
  err = read_memory(header_address + ehdr.e_phoff, raw_phdrs.data(), raw_phdrs.size());
  if (err != 0) return fail_read(err);
  std::vector<elf_program_header> phdrs(ehdr.e_phnum);
  vof_cursor table(raw_phdrs.data(), raw_phdrs.size(), vof_header_big_endian(templ));
  vof_vma load_base = 0;
  bool loadbase_set = false;
  elf_program_header *last_phdr = nullptr;
  vof_vma contents_size = 0;
  // First pass: converts the headers and finds the extent of the file image and the load base. The
  // contents are read in a second pass, once the total size is known.
  for (elf_program_header &p : phdrs) {
    _vof_elf32_phdr_from(templ, table, &p);
    if (p.p_type != PT_LOAD) continue;
    // Segments reaching beyond the size given, or wrapping, are refused.
    if (p.p_offset + p.p_filesz < p.p_offset || (size != 0 && p.p_offset + p.p_filesz > size)) {
      vof_set_error(vof_error_wrong_format);
      return nullptr;
    }
    vof_vma segment_end = p.p_offset + p.p_filesz;
    // Remembers the segment that reaches furthest into the file, which need not be the last in the
    // table. On a tie the earlier one stays.
    if (segment_end > contents_size) {
      contents_size = segment_end;
      last_phdr = &p;
    }
    if (!loadbase_set) {
      // Rounds down to the alignment, which assumes a power of two. With an alignment of 0 or 1
      // nothing is rounded, and just a segment at offset 0 qualifies.
      vof_vma mask = p.p_align > 1 ? ~(p.p_align - 1) : ~vof_vma(0);
      if ((p.p_offset & mask) == 0) {
        // The segment that covers file offset 0 also holds the ELF header, which gives the base.
        // With the header at 0x7f001000, p_vaddr 0x1040 and alignment 0x1000, it is 0x7f001000 -
        // 0x1000 = 0x7f000000. If no segment qualifies, the base stays 0.
        load_base = header_address - (p.p_vaddr & mask);
        loadbase_set = true;
      }
    }
  }
  // Without a size to go by, an image beyond any loadable object is refused
  // rather than allocated.
  constexpr vof_vma kLargestUnsizedImage = vof_vma(256) << 20;
  // last_phdr is null when no loadable segment has any file bytes, which leaves nothing to build
  // an image from.
  if (last_phdr == nullptr || (size == 0 && contents_size > kLargestUnsizedImage)) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  vof_vma shdr_end = 0;
  if (ehdr.e_shoff != 0 && ehdr.e_shnum != 0 && ehdr.e_shentsize != 0)
    shdr_end = ehdr.e_shoff + uint64_t(ehdr.e_shnum) * ehdr.e_shentsize;
  // Equal sizes mean that the last segment has no zero-filled tail. With such a tail, the memory
  // after its file bytes would be program data and not the rest of the file, so the image is not
  // extended.
  if (last_phdr->p_filesz == last_phdr->p_memsz) {
    if (size >= shdr_end) {
      if (size != 0) contents_size = size;
    } else {
      // The section headers may lie in the rest of the last page, which is mapped along with the
      // segment. With 0x1234 bytes and pages of 0x1000 that reaches to 0x2000: a table ending at
      // 0x1f00 is taken in, one ending at 0x2100 is not.
      uint64_t page = elf_backend(templ)->min_page_size;
      if (page > 1 && contents_size < shdr_end) {
        vof_vma rounded = (contents_size + page - 1) & ~(page - 1);
        if (rounded >= shdr_end) contents_size = shdr_end;
      }
    }
  }
  // Zeroed, so that gaps between segments read as zeros.
  vof_heap_ptr<uint8_t> contents(
      static_cast<uint8_t *>(vof_allocate_zeroed(contents_size ? contents_size : 1)));
  if (contents == nullptr) return nullptr;
  bool first_load = true;
  for (elf_program_header &p : phdrs) {
    if (p.p_type != PT_LOAD) continue;
    // The first segment brings the bytes before it (the headers) along.
    vof_vma start = first_load ? 0 : p.p_offset;
    first_load = false;
    // The furthest segment is read up to contents_size, which takes in the section headers or
    // other trailing bytes that the size was extended for.
    vof_vma end = &p == last_phdr ? contents_size : p.p_offset + p.p_filesz;
    if (end > contents_size) end = contents_size;
    if (start >= end) continue;
    // Goes back from the segment's address by as much as `start` lies before its offset. With base
    // 0x7f000000, p_vaddr 0x1040, offset 0x40 and start 0 this is 0x7f001000, the header's address
    // in the example above.
    vof_vma vaddr = load_base + p.p_vaddr - (p.p_offset - start);
    err = read_memory(vaddr, contents.get() + start, end - start);
    if (err != 0) return fail_read(err);
  }
  // The section header table did not make it into the image. The fields are cleared so that a
  // reader of the image does not follow them past its end.
  if (shdr_end > contents_size) {
    ehdr.e_shoff = 0;
    ehdr.e_shnum = 0;
    ehdr.e_shstrndx = 0;
  }
  // Replaces the header bytes copied from memory with this record, which is what makes the cleared
  // fields take effect.
  if (contents_size >= elf::EHDR_SIZE) vof_elf32_swap_ehdr_out(templ, &ehdr, contents.get());

  vof_heap_ptr<vof_memory_stream> stream(
      static_cast<vof_memory_stream *>(vof_allocate_zeroed(sizeof(vof_memory_stream))));
  // Each allocation is tried only if the one before succeeded, so testing `name` covers all three.
  // On failure the file object is deleted here, while the stream and the contents are freed by
  // their holders.
  vof *image = stream != nullptr ? _vof_new_file_object() : nullptr;
  char *name = image != nullptr ? static_cast<char *>(vof_allocate(sizeof "<in-memory>")) : nullptr;
  if (name == nullptr) {
    if (image != nullptr) _vof_delete_file_object(image);
    return nullptr;
  }
  std::memcpy(name, "<in-memory>", sizeof "<in-memory>");
  // Ownership is given up only now that nothing can fail any more: the contents pass to the
  // stream, and the stream to the image.
  stream->data = contents.release();
  stream->size = contents_size;
  image->file_name = name;
  image->vector = templ->vector;
  image->stream = stream.release();
  image->io_ops = &_vof_memory_iovec;
  image->flags = IN_MEMORY;
  image->direction = read_direction;
  image->origin = 0;
  image->modification_time = int64_t(std::time(nullptr));
  image->mtime_known = 1;
  // Written on success alone; on failure the caller's variable keeps its old value.
  if (load_base_out != nullptr) *load_base_out = load_base;
  return image;
}

// ---------------------------------------------------------------------------
// Writing headers and relocations
// ---------------------------------------------------------------------------

bool vof_elf32_write_headers(vof *file) {
  // Writes the file header at offset 0 and then the section headers at e_shoff. Program headers
  // are not written here but by vof_elf32_write_program_headers.
  vof_elf_file_data *t = elf_data_of(file);
  elf_file_header *ehdr = &t->header;
  unsigned char raw_ehdr[elf::EHDR_SIZE];
  vof_elf32_swap_ehdr_out(file, ehdr, raw_ehdr);
  if (vof_set_file_position(file, 0, SEEK_SET) != 0 ||
      vof_write_bytes(raw_ehdr, sizeof raw_ehdr, file) != int64_t(sizeof raw_ehdr))
    return false;
  if (t->section_headers == nullptr || ehdr->e_shnum == 0) return true;
  elf_section_header *sh0 = t->section_headers[0];
  // The tests match the escapes in vof_elf32_swap_ehdr_out, which puts 0xffff, 0 and 0xffff in the
  // header for these cases. Header 0 must be changed before the table is converted below, or the
  // real numbers would not reach the file.
  if (ehdr->e_phnum >= 0xffff) sh0->sh_info = ehdr->e_phnum;
  if (ehdr->e_shnum >= 0xff00) sh0->sh_size = ehdr->e_shnum;
  if (ehdr->e_shstrndx >= 0xff00) sh0->sh_link = ehdr->e_shstrndx;
  vof_heap_ptr<unsigned char> x(
      static_cast<unsigned char *>(vof_allocate_array(ehdr->e_shnum, elf::SHDR_SIZE)));
  if (x == nullptr) return false;
  // The first e_shnum pointers must all be set. The table is converted in memory first and then
  // written in one go.
  for (unsigned i = 0; i < ehdr->e_shnum; ++i)
    vof_elf32_swap_shdr_out(file, t->section_headers[i], x.get() + i * elf::SHDR_SIZE);
  int64_t amount = int64_t(ehdr->e_shnum) * elf::SHDR_SIZE;
  return vof_set_file_position(file, file_ptr(ehdr->e_shoff), SEEK_SET) == 0 &&
         vof_write_bytes(x.get(), amount, file) == amount;
}

// Writes at the current file position without seeking, so the caller must have placed it at the
// table. Returns 0, or -1 at the first failed write, with the earlier headers already in the file.
int vof_elf32_write_program_headers(vof *file, const elf_program_header *phdr, unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    unsigned char x[elf::PHDR_SIZE];
    vof_elf32_swap_phdr_out(file, &phdr[i], x);
    if (vof_write_bytes(x, sizeof x, file) != int64_t(sizeof x)) return -1;
  }
  return 0;
}

void vof_elf32_write_relocs(vof *file, vof_section *sec, void *data) {
  bool *failedp = static_cast<bool *>(data);
  // `data` points to a failure flag shared between calls for several sections. Once it is set, the
  // remaining sections are skipped.
  if (*failedp) return;
  if ((sec->flags & RELOC) == 0 || sec->reloc_count == 0 || sec->output_relocs == nullptr) return;
  vof_elf_section_data *d = elf_data_of(sec);
  // Uses the RELA header if the section has one and the REL header otherwise. All of the section's
  // relocations go into that one table.
  elf_section_header *rela_hdr = d->rela.hdr != nullptr ? d->rela.hdr : d->rel.hdr;
  if (rela_hdr == nullptr) {
    *failedp = true;
    return;
  }
  rela_hdr->sh_size = rela_hdr->sh_entsize * sec->reloc_count;
  // The buffer is sized by sh_entsize while the loop advances by the size of the record written,
  // so sh_entsize must match the record type for the buffer to hold them all.
  rela_hdr->contents = static_cast<unsigned char *>(vof_arena_alloc_array(
      file, sec->reloc_count, rela_hdr->sh_entsize ? rela_hdr->sh_entsize : 1));
  if (rela_hdr->contents == nullptr) {
    *failedp = true;
    return;
  }
  void (*swap_out)(vof *, const elf_reloc_record *, unsigned char *);
  size_t extsize;
  if (rela_hdr->sh_type == SHT_RELA) {
    swap_out = vof_elf32_swap_reloca_out;
    extsize = elf::RELA_SIZE;
  } else if (rela_hdr->sh_type == SHT_REL) {
    swap_out = vof_elf32_swap_reloc_out;
    extsize = elf::REL_SIZE;
  } else {
    VOF_ABORT("vof_elf32_write_relocs");
  }
  // Executables and shared objects record virtual addresses, relocatable objects record offsets
  // within the section. For address 0x10 in a section at 0x8000, r_offset is 0x8010 in the first
  // case and 0x10 in the second.
  vof_vma addr_offset = (file->flags & (EXEC_P | DYNAMIC)) != 0 ? sec->vma : 0;
  asymbol *last_sym = nullptr;
  int last_sym_idx = 0;
  unsigned char *dst = rela_hdr->contents;
  for (unsigned idx = 0; idx < sec->reloc_count; ++idx, dst += extsize) {
    vof_reloc_entry *ptr = sec->output_relocs[idx];
    asymbol *sym = ptr->symbol_ref != nullptr ? *ptr->symbol_ref : nullptr;
    int n;
    // Relocations against the same symbol often follow one another, so the last index looked up is
    // reused. Index 0 is not remembered, since it needs no lookup.
    if (sym != nullptr && sym == last_sym) {
      n = last_sym_idx;
    } else if (sym == nullptr || (vof_is_abs_section(sym->section) && sym->value == 0)) {
      n = 0;
    } else {
      last_sym = sym;
      n = _vof_elf_output_symbol_index(file, ptr->symbol_ref);
      if (n < 0) {
        *failedp = true;
        return;
      }
      last_sym_idx = n;
    }
    // The symbol comes from a file of another format, so its relocation has to be adapted first.
    // This must stay ahead of the howto test, as the howto is read below.
    if (sym != nullptr && sym->owner != nullptr && sym->owner->vector != file->vector &&
        !_vof_elf_adapt_foreign_reloc(file, ptr)) {
      *failedp = true;
      return;
    }
    if (ptr->howto == nullptr) {
      *failedp = true;
      return;
    }
    elf_reloc_record src{};
    src.r_offset = ptr->address + addr_offset;
    // ELF32 packs the symbol index above an 8-bit type: symbol 5 with type 2 gives 0x502.
    src.r_info = vof_elf32_make_r_info(uint64_t(n), ptr->howto->type);
    // For a REL table vof_elf32_swap_reloc_out drops this value, since its records have no place
    // for an addend.
    src.r_addend = int64_t(ptr->addend);
    swap_out(file, &src, dst);
  }
}

// Passes the headers and section contents to `process` piece by piece in a fixed order: file
// header, program headers, then each section header followed by its contents. The order is part of
// the digest, so changing it changes the result for an unchanged file.
bool vof_elf32_walk_contents_for_checksum(vof *file, void (*process)(const void *, size_t, void *),
                                          void *arg) {
  vof_elf_file_data *t = elf_data_of(file);
  elf_file_header ehdr = t->header;
  // Reused for the program headers, which are smaller: 32 bytes against the 52 of the file header.
  unsigned char buf[elf::EHDR_SIZE];
  // The table offsets are zeroed in a local copy, so the digest does not depend on where the
  // tables lie and the file's own header is left alone.
  ehdr.e_phoff = ehdr.e_shoff = 0;
  vof_elf32_swap_ehdr_out(file, &ehdr, buf);
  process(buf, elf::EHDR_SIZE, arg);
  for (unsigned i = 0; t->program_headers != nullptr && i < t->header.e_phnum; ++i) {
    vof_elf32_swap_phdr_out(file, &t->program_headers[i], buf);
    process(buf, elf::PHDR_SIZE, arg);
  }
  for (unsigned count = 0; t->section_headers != nullptr && count < t->header.e_shnum; ++count) {
    elf_section_header shdr0 = *t->section_headers[count];
    // The section's place in the file is left out as well, again in a copy.
    shdr0.sh_offset = 0;
    unsigned char sbuf[elf::SHDR_SIZE];
    vof_elf32_swap_shdr_out(file, &shdr0, sbuf);
    process(sbuf, elf::SHDR_SIZE, arg);
    if (shdr0.sh_type == SHT_NOBITS) continue;
    // Contents are taken from the header, then from the section in memory, and last from the file.
    // A section with neither contents nor a section object adds just its header.
    if (shdr0.contents != nullptr) {
      process(shdr0.contents, shdr0.sh_size, arg);
    } else if (vof_section *sec = shdr0.section; sec != nullptr) {
      if (sec->contents != nullptr) {
        process(sec->contents, sec->size, arg);
      } else {
        uint8_t *contents = nullptr;
        // The section has no contents in memory at this point, so the flag is cleared before the
        // read below asks for them.
        sec->flags &= ~CONTENTS_IN_MEMORY;
        // A section that cannot be read back leaves the digest incomplete.
        if (!vof_read_section_into_new_buffer(file, sec, &contents)) return false;
        // Frees the buffer at the end of this block, so `process` must not keep the pointer it is
        // given.
        vof_heap_ptr<uint8_t> owned(contents);
        process(contents, sec->size, arg);
      }
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Reading symbols and relocations
// ---------------------------------------------------------------------------

namespace {

// What reading a symbol table keeps from one bunch of its records to the
// next.
class symbol_table_reading {
 public:
  // Records a bunch: what stays in cache, not the whole table copied out.
  static constexpr size_t bunch = 1024;

  // False (the error set) when the table cannot be read.
  bool open(vof *file, bool dynamic);
  // Records in the table, the null symbol included.
  size_t count() const { return count_; }
  // Converts the symbols [FIRST, FIRST + N) of the table, the null symbol
  // left out, into OUT one after another.
  bool convert(size_t first, size_t n, vof_elf_symbol *out);

 private:
  vof *file_ = nullptr;
  bool dynamic_ = false;
  // Points into the file's own ELF data and is not owned.
  elf_section_header *hdr_ = nullptr;
  // Null when the symbols have no usable version table; the symbols are then read without
  // versions.
  elf_section_header *verhdr_ = nullptr;
  size_t count_ = 0;
  // The bytes that versions_ runs over, so it must not change once that cursor has been set up.
  std::vector<uint8_t> xver_;
  // Version entries run beside the symbols, the null symbol's included.
  vof_cursor versions_;
  // The plugin file's own COMMON section, found or made at the first common symbol and kept for
  // the later ones.
  vof_section *plugin_common_ = nullptr;
  // Scratch space for one bunch: first the raw symbols, then 4 bytes each for the extended section
  // indices.
  std::unique_ptr<unsigned char[]> raw_;
  std::unique_ptr<elf_symbol_record[]> records_;
};

// Must succeed before convert is called. It picks the static or dynamic table and, for the dynamic
// one, makes sure that the version definitions and needs are loaded.
bool symbol_table_reading::open(vof *file, bool dynamic) {
  vof_elf_file_data *t = elf_data_of(file);
  file_ = file;
  dynamic_ = dynamic;
  if (dynamic) {
    hdr_ = &t->dynsymtab_header;
    if (t->versym_index != 0) verhdr_ = &t->versym_header;
    if ((t->verdef_index != 0 && t->version_definitions == nullptr) ||
        (t->verneed_index != 0 && t->version_needs == nullptr)) {
      if (!_vof_elf_read_version_tables(file, false)) return false;
    }
  } else {
    hdr_ = &t->symtab_header;
  }
  // A partial record at the end of the table is dropped by the division.
  count_ = hdr_->sh_size / elf::SYM_SIZE;
  // An empty table is a success, but no buffers are made for it, so convert must not be called
  // then.
  if (count_ == 0) return true;
  if (!_vof_elf_size_fits_file(file, uint64_t(hdr_->sh_offset), hdr_->sh_size)) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  if (verhdr_ != nullptr) {
    // A version entry takes 2 bytes and belongs to the symbol at the same position. If the counts
    // differ, the pairing cannot be relied on, so versions are dropped with a message and the
    // symbols are still read.
    if (verhdr_->sh_size / 2 != count_) {
      _vof_report_error("%pB: version count (%ld) does not match symbol count (%ld)", file,
                        long(verhdr_->sh_size / 2), long(count_));
      verhdr_ = nullptr;
    } else if (!_vof_read_range(file, verhdr_->sh_offset, verhdr_->sh_size, xver_)) {
      return false;
    }
  }
  versions_ = vof_cursor(xver_.data(), xver_.size(), vof_header_big_endian(file));
  // Steps over the null symbol's entry. convert leaves that symbol out and takes one entry for
  // each of the others, so both stay in step.
  versions_.skip(verhdr_ != nullptr ? 2 : 0);
  // With 16-byte symbols this is 1024 * 20 = 20480 bytes, whatever the size of the table.
  raw_.reset(new unsigned char[bunch * (elf::SYM_SIZE + 4)]);
  records_.reset(new elf_symbol_record[bunch]);
  return true;
}

// `n` must not exceed `bunch`, the capacity of the buffers. Ranges must be asked for in ascending
// order without gaps, because versions_ only moves forward.
bool symbol_table_reading::convert(size_t first, size_t n, vof_elf_symbol *out) {
  vof *file = file_;
  const vof_elf_backend *backend = elf_backend(file);
  if (vof_elf_get_elf_syms(file, hdr_, n, first, records_.get(), raw_.get(),
                           raw_.get() + bunch * elf::SYM_SIZE) == nullptr)
    return false;
  // Starts at 1 for the first bunch: the range [0, 1024) gives 1023 symbols and [1024, 2048) gives
  // 1024.
  for (size_t i = std::max<size_t>(first, 1); i < first + n; ++i) {
    elf_symbol_record *isym = &records_[i - first];
    vof_elf_symbol *sym = out++;
    *sym = vof_elf_symbol{};
    sym->elf_record = *isym;
    sym->symbol.owner = file;
    sym->symbol.name = vof_elf_symbol_name(file, hdr_, isym, nullptr);
    sym->symbol.value = isym->st_value;
    if (isym->st_shndx == SHN_UNDEF) {
      sym->symbol.section = vof_und_section_ptr;
    } else if (isym->st_shndx == SHN_ABS) {
      sym->symbol.section = vof_abs_section_ptr;
    } else if (isym->st_shndx == SHN_COMMON) {
      sym->symbol.section = vof_com_section_ptr;
      // In a plugin's file, common symbols go to a section owned by the file instead of the shared
      // common section.
      if ((file->flags & PLUGIN) != 0) {
        if (plugin_common_ == nullptr) plugin_common_ = vof_section_by_name(file, "COMMON");
        if (plugin_common_ == nullptr) {
          plugin_common_ =
              vof_new_section_with_flags(file, "COMMON", ALLOC | IS_COMMON | KEEP | EXCLUDE);
          if (plugin_common_ == nullptr) return false;
        }
        sym->symbol.section = plugin_common_;
      }
      // For a common symbol the value is its size. The st_value read from the file is its
      // alignment in ELF and remains available in elf_record.
      sym->symbol.value = isym->st_size;
    } else {
      sym->symbol.section = vof_elf_section_of_index(file, isym->st_shndx);
      // An index without a section is treated as absolute, so that the section pointer can be used
      // below without a null test.
      if (sym->symbol.section == nullptr) sym->symbol.section = vof_abs_section_ptr;
    }
    // In linked files st_value is an address, and it is made relative to the section: 0x8010 in a
    // section at 0x8000 becomes 0x10. This needs the section chosen above.
    if ((file->flags & (EXEC_P | DYNAMIC)) != 0) sym->symbol.value -= sym->symbol.section->vma;
    switch (elf_st_bind(isym->st_info)) {
      case STB_LOCAL:
        sym->symbol.flags |= SYM_LOCAL;
        break;
      case STB_GLOBAL:
        // Undefined and common symbols do not get SYM_GLOBAL; their section already says what they
        // are.
        if (isym->st_shndx != SHN_UNDEF && isym->st_shndx != SHN_COMMON)
          sym->symbol.flags |= SYM_GLOBAL;
        break;
      case STB_WEAK:
        sym->symbol.flags |= SYM_WEAK;
        break;
      case STB_GNU_UNIQUE:
        sym->symbol.flags |= SYM_UNIQUE;
        break;
      default:
        break;
    }
    switch (elf_st_type(isym->st_info)) {
      case STT_SECTION:
        sym->symbol.flags |= SYM_SECTION | SYM_DEBUGGING;
        break;
      case STT_FILE:
        sym->symbol.flags |= SYM_FILE | SYM_DEBUGGING;
        break;
      case STT_FUNC:
        sym->symbol.flags |= SYM_FUNCTION;
        break;
      case STT_COMMON:
        sym->symbol.flags |= SYM_ELF_COMMON;
        [[fallthrough]];
      case STT_OBJECT:
        sym->symbol.flags |= SYM_OBJECT;
        break;
      case STT_TLS:
        sym->symbol.flags |= SYM_THREAD_LOCAL;
        break;
      case STT_RELC:
        sym->symbol.flags |= SYM_RELC;
        break;
      case STT_SRELC:
        sym->symbol.flags |= SYM_SRELC;
        break;
      case STT_GNU_IFUNC:
        sym->symbol.flags |= SYM_INDIRECT_FUNCTION;
        break;
      default:
        break;
    }
    if (dynamic_) sym->symbol.flags |= SYM_DYNAMIC;
    // Must be read for each symbol, wanted or not, since the cursor is not positioned by index.
    if (verhdr_ != nullptr) sym->version = versions_.u16();
    // Comes last, so that the back end can adjust a finished symbol.
    if (backend->symbol_read != nullptr) backend->symbol_read(file, &sym->symbol);
  }
  return true;
}

}  // namespace

// Returns the number of symbols without the null symbol, or -1. `vector` may be null; otherwise it
// needs room for that number plus a terminating null, which is written even for an empty table.
int64_t vof_elf32_read_symbol_table(vof *file, asymbol **vector, bool dynamic) {
  const vof_elf_backend *backend = elf_backend(file);
  symbol_table_reading reading;
  if (!reading.open(file, dynamic)) return -1;
  const size_t count = reading.count();
  size_t made = 0;
  if (count != 0) {
    auto *symbols =
        static_cast<vof_elf_symbol *>(vof_arena_alloc_array(file, count, sizeof(vof_elf_symbol)));
    if (symbols == nullptr) return -1;
    // The null symbol is not returned: the last element is spare.
    symbols[count - 1] = vof_elf_symbol{};
    // Output starts at 0 for the first bunch and at first - 1 later, as the null symbol takes no
    // place: table entry 1024 lands in symbols[1023].
    for (size_t first = 0; first < count; first += symbol_table_reading::bunch)
      if (!reading.convert(first, std::min(symbol_table_reading::bunch, count - first),
                           symbols + (first == 0 ? 0 : first - 1)))
        return -1;
    made = count - 1;
    // The hook runs after all symbols are converted and gets the count with the spare last element
    // included.
    if (backend->symbol_table_read != nullptr) backend->symbol_table_read(file, symbols, count);
    if (vector != nullptr)
      for (size_t i = 0; i < made; ++i) vector[i] = &symbols[i].symbol;
  }
  if (vector != nullptr) vector[made] = nullptr;
  return int64_t(made);
}

// Unlike vof_elf32_read_symbol_table, this keeps no symbols: the same buffer is filled again for
// each bunch, so the pointers given to `visit` are good only during that call. Returns the number
// of symbols without the null one, or -1.
int64_t vof_elf_visit_symbols(vof *file, bool dynamic,
                              void (*visit)(void *arg, asymbol **symbols, size_t count),
                              void *arg) {
  // A back end that looks at the whole table needs it whole.
  if (file == nullptr || !vof_is_elf(file) || elf_backend(file)->symbol_table_read != nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  if (dynamic && elf_data_of(file)->dynsymtab_index == 0) {
    vof_set_error(vof_error_invalid_operation);
    return -1;
  }
  symbol_table_reading reading;
  if (!reading.open(file, dynamic)) return -1;
  const size_t count = reading.count();
  constexpr size_t bunch = symbol_table_reading::bunch;
  std::unique_ptr<vof_elf_symbol[]> symbols(new vof_elf_symbol[bunch]);
  // Filled anew for each bunch; a table holding just the null symbol leads to one visit with a
  // count of 0.
  asymbol *pointers[bunch];
  for (size_t first = 0; first < count; first += bunch) {
    const size_t n = std::min(bunch, count - first);
    if (!reading.convert(first, n, symbols.get())) return -1;
    // The null symbol is not handed over.
    const size_t made = first == 0 ? n - 1 : n;
    for (size_t i = 0; i < made; ++i) pointers[i] = &symbols[i].symbol;
    visit(arg, pointers, made);
  }
  // The count is stored in the file because read_one_reloc_section checks symbol indices against
  // it.
  const int64_t made = count == 0 ? 0 : int64_t(count - 1);
  if (dynamic)
    file->dynamic_symbol_count = uint32_t(made);
  else
    file->symbol_count = uint32_t(made);
  return made;
}

namespace {

// Fills `entries`, which must have room for `reloc_count` elements, from one REL or RELA table.
// `symbols` is the list without the null symbol, as vof_elf32_read_symbol_table delivers it.
bool read_one_reloc_section(vof *file, vof_section *section, elf_section_header *rel_header,
                            vof_size_type reloc_count, vof_reloc_entry *entries, asymbol **symbols,
                            bool dynamic) {
  const vof_elf_backend *backend = elf_backend(file);
  if (!_vof_elf_size_fits_file(file, uint64_t(rel_header->sh_offset), rel_header->sh_size)) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  // The tally covers all relocation sections of the file, so several headers that describe the
  // same bytes cannot multiply the amount read.
  if (!_vof_elf_within_file_budget(file, &elf_data_of(file)->reloc_bytes_read, rel_header->sh_size))
    return false;
  std::vector<uint8_t> raw;
  if (!_vof_read_range(file, rel_header->sh_offset, rel_header->sh_size, raw)) return false;
  // The entry size, not the section type, decides whether records are read as REL (8 bytes) or
  // RELA (12 bytes). Another size is refused, as the cursor would fall out of step with the
  // records.
  size_t entsize = rel_header->sh_entsize;
  VOF_ASSERT(entsize == elf::REL_SIZE || entsize == elf::RELA_SIZE);
  if (entsize != elf::REL_SIZE && entsize != elf::RELA_SIZE) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // Never read past what was loaded, whatever the counts say.
  if (reloc_count > raw.size() / entsize) reloc_count = raw.size() / entsize;
  // Set when the symbols are read, so that must happen first. While the count is still 0, each
  // non-zero symbol index is taken as invalid.
  uint64_t count = dynamic ? file->dynamic_symbol_count : file->symbol_count;
  asymbol **abs_sym = vof_abs_section_ptr->symbol_slot != nullptr ? vof_abs_section_ptr->symbol_slot
                                                                  : &vof_abs_section_ptr->symbol;
  vof_cursor records(raw.data(), raw.size(), vof_header_big_endian(file));
  for (vof_size_type i = 0; i < reloc_count; ++i) {
    elf_reloc_record rela{};
    vof_reloc_entry *entry = &entries[i];
    if (entsize == elf::RELA_SIZE)
      _vof_elf32_reloca_from(file, records, &rela);
    else
      _vof_elf32_reloc_from(file, records, &rela);
    // Reverses the step in vof_elf32_write_relocs: in linked files the address becomes relative to
    // the section. Dynamic relocations keep the full address, as they may apply to other sections
    // than the one holding them.
    if ((file->flags & (EXEC_P | DYNAMIC)) != 0 && !dynamic)
      entry->address = rela.r_offset - section->vma;
    else
      entry->address = rela.r_offset;
    uint64_t sym_index = vof_elf32_r_symbol(rela.r_info);
    // Symbol 0 means no symbol, and the entry is tied to the absolute section's symbol so that
    // symbol_ref is not null.
    if (sym_index == 0) {
      entry->symbol_ref = abs_sym;
    } else if (sym_index > count || symbols == nullptr) {
      _vof_report_error("%pB(%pA): relocation %d has invalid symbol index %ld", file, section,
                        int(i), long(sym_index));
      // An invalid index is reported and recorded as the last error, yet reading goes on with the
      // absolute symbol in its place.
      vof_set_error(vof_error_bad_value);
      entry->symbol_ref = abs_sym;
    } else {
      // The list lacks the null symbol, so file index 1 is at symbols[0].
      entry->symbol_ref = symbols + sym_index - 1;
    }
    entry->addend = vof_vma(rela.r_addend);
    entry->howto = nullptr;
    bool ok;
    // The converter for the record's kind is preferred, and the other one is used if the back end
    // has just that. At least one of the two must exist.
    if (entsize == elf::RELA_SIZE)
      ok = backend->reloc_to_howto != nullptr ? backend->reloc_to_howto(file, entry, &rela)
                                              : backend->rel_to_howto(file, entry, &rela);
    else
      ok = backend->rel_to_howto != nullptr ? backend->rel_to_howto(file, entry, &rela)
                                            : backend->reloc_to_howto(file, entry, &rela);
    // A relocation type unknown to the back end fails the whole table.
    if (!ok || entry->howto == nullptr) return false;
  }
  return true;
}

}  // namespace

bool vof_elf32_read_reloc_table(vof *file, vof_section *section, asymbol **symbols, bool dynamic) {
  // The table is read once; later calls keep the entries already attached, whatever `symbols` and
  // `dynamic` say.
  if (section->relocs != nullptr) return true;
  vof_elf_section_data *d = elf_data_of(section);
  elf_section_header *rel_header;
  elf_section_header *rela_header;
  vof_size_type reloc_count;
  vof_size_type rela_count;
  if (!dynamic) {
    if ((section->flags & RELOC) == 0 || section->reloc_count == 0) return true;
    rel_header = d->rel.hdr;
    reloc_count = rel_header != nullptr ? _vof_elf_entries_in_file(file, rel_header) : 0;
    rela_header = d->rela.hdr;
    rela_count = rela_header != nullptr ? _vof_elf_entries_in_file(file, rela_header) : 0;
    // Both tables together must account for the count noted in the section. A table cut short by
    // the end of the file counts as fewer entries and normally fails here.
    if (section->reloc_count != reloc_count + rela_count) return false;
    VOF_ASSERT((rel_header != nullptr && section->reloc_file_offset == rel_header->sh_offset) ||
               (rela_header != nullptr && section->reloc_file_offset == rela_header->sh_offset));
  } else {
    // In the dynamic case the section is itself the relocation table, so its own header is used
    // and there is no second one.
    if (section->size == 0) return true;
    rel_header = &d->this_header;
    reloc_count = _vof_elf_entries_in_file(file, rel_header);
    rela_header = nullptr;
    rela_count = 0;
  }
  vof_size_type total = reloc_count + rela_count;
  if (total == 0) return true;
  // Both tables are read whole below; they must be present in the file.
  if ((rel_header != nullptr &&
       !_vof_elf_size_fits_file(file, uint64_t(rel_header->sh_offset), rel_header->sh_size)) ||
      (rela_header != nullptr &&
       !_vof_elf_size_fits_file(file, uint64_t(rela_header->sh_offset), rela_header->sh_size))) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  // One array holds both tables, the REL entries first and the RELA entries after them, from
  // entries + reloc_count on.
  auto *entries =
      static_cast<vof_reloc_entry *>(vof_arena_zalloc_array(file, total, sizeof(vof_reloc_entry)));
  if (entries == nullptr) return false;
  if (rel_header != nullptr && reloc_count != 0 &&
      !read_one_reloc_section(file, section, rel_header, reloc_count, entries, symbols, dynamic))
    return false;
  if (rela_header != nullptr && rela_count != 0 &&
      !read_one_reloc_section(file, section, rela_header, rela_count, entries + reloc_count,
                              symbols, dynamic))
    return false;
  // Attached only once both tables have been read, so a failure does not leave a half-filled list
  // that the test at the top would take for complete.
  section->relocs = entries;
  return true;
}

// ---------------------------------------------------------------------------
// The size record
// ---------------------------------------------------------------------------

const vof_elf_size_info _vof_elf32_size_info = {
    elf::EHDR_SIZE,
    elf::PHDR_SIZE,
    elf::SHDR_SIZE,
    elf::REL_SIZE,
    elf::RELA_SIZE,
    elf::SYM_SIZE,
    elf::DYN_SIZE,
    13,
    4,
    1,
    32,
    2,
    elf::ELFCLASS32,
    elf::EV_CURRENT,
    vof_elf32_write_program_headers,
    vof_elf32_write_headers,
    vof_elf32_walk_contents_for_checksum,
    vof_elf32_write_relocs,
    vof_elf32_swap_symbol_in,
    vof_elf32_swap_symbol_out,
    vof_elf32_read_reloc_table,
    vof_elf32_read_symbol_table,
    vof_elf32_swap_dyn_in,
    vof_elf32_swap_dyn_out,
    vof_elf32_swap_reloc_in,
    vof_elf32_swap_reloc_out,
    vof_elf32_swap_reloca_in,
    vof_elf32_swap_reloca_out,
};
