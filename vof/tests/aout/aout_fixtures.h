// Small SunOS a.out images built in memory for the a.out tests: an exec
// header with text, data, relocation runs, nlist records and a string table
// placed where the header's layout puts them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/vof_memory.h"
#include "vof/aout/aout.h"

namespace aout_test {

// Field values become big-endian record strings, which callers join into the parts of an image.
// The image then derives its header from the part sizes and asks aout_compute_layout where each
// part goes, so header and contents agree unless a size is overridden. A shared object takes the
// same path with a data part assembled by hand. The finished bytes are opened through the library
// by a holder that owns the file and closes it. A string table has to be built before the symbol
// records, since they need its offsets.
inline std::string be32(uint32_t v) {
  std::string s(4, '\0');
  vof_put_be32(v, s.data());
  return s;
}

// Gives a 12-byte record. The value comes before desc in the arguments but last in the record:
// nlist(4, 5, 0x10) yields 00 00 00 04, 05, 00, 00 00, 00 00 00 10.
inline std::string nlist(uint32_t strx, uint8_t type, uint32_t value, uint16_t desc = 0,
                         uint8_t other = 0) {
  std::string s = be32(strx);
  s += char(type);
  s += char(other);
  s += char(desc >> 8);
  s += char(desc & 0xff);
  return s + be32(value);
}

// Gives a 12-byte record whose index keeps only its low 24 bits. The external bit and the 5-bit
// type share byte 7, so an external relocation of type 6 stores 0x86 there. A negative addend is
// stored in two's complement.
inline std::string ext_reloc(uint32_t address, uint32_t index, bool external, unsigned type,
                             int32_t addend) {
  std::string s = be32(address);
  s += char(index >> 16);
  s += char(index >> 8);
  s += char(index);
  s += char((external ? 0x80 : 0) | (type & 0x1f));
  return s + be32(uint32_t(addend));
}

// Gives an 8-byte record without an addend; the caller packs the flags byte itself.
inline std::string std_reloc(uint32_t address, uint32_t index, uint8_t flags) {
  std::string s = be32(address);
  s += char(index >> 16);
  s += char(index >> 8);
  s += char(index);
  s += char(flags);
  return s;
}

// A string table: its size word, then the names; offsets[i] is names[i]'s index.
struct strtab {
  std::string bytes;
  std::vector<uint32_t> offsets;
  // Offsets count from the start of the table, so the first name is at 4, past the size word. For
  // "_main" and "_counter" they are 4 and 10, and the size word, which counts itself, is 4 + 6 + 9
  // = 19.
  explicit strtab(const std::vector<std::string> &names) {
    std::string body;
    for (const std::string &n : names) {
      offsets.push_back(uint32_t(4 + body.size()));
      body += n;
      body += '\0';
    }
    bytes = be32(uint32_t(body.size() + 4)) + body;
  }
};

struct image {
  uint32_t magic = AOUT_OMAGIC;
  uint32_t machine = 3;
  uint32_t flags = 0;
  uint32_t a_bss = 0;
  uint32_t a_entry = 0;
  // Overrides of the sizes the parts give (0: from the parts).
  uint32_t a_text = 0;
  uint32_t a_data = 0;
  std::string text, data, trel, drel, syms, strings;
  // When false, not even the table's size word is written.
  bool with_strings = true;

  aout_exec_header header() const {
    aout_exec_header h{};
    // Flags fill the top byte, the machine the next and the magic the low 16 bits: flags 0x80 with
    // machine 3 give 0x8003 in the upper half.
    h.a_info = (uint64_t(flags) << 24) | (machine << 16) | magic;
    h.a_text = a_text ? a_text : text.size();
    h.a_data = a_data ? a_data : data.size();
    h.a_bss = a_bss;
    h.a_syms = syms.size();
    h.a_entry = a_entry;
    h.a_trsize = trel.size();
    h.a_drsize = drel.size();
    return h;
  }

  // Returns an empty string when the layout refuses the header. The buffer starts as zeros up to
  // the string table, so gaps between parts read as zero. Parts overwrite what is already there,
  // so a text longer than its room loses its tail to the parts put after it.
  std::string bytes() const {
    aout_exec_header h = header();
    aout_layout l;
    if (!aout_compute_layout(h, &l)) return {};
    std::string out(size_t(l.str_offset), '\0');
    auto put = [&](file_ptr at, const std::string &part) {
      if (part.empty()) return;
      if (out.size() < size_t(at) + part.size()) out.resize(size_t(at) + part.size());
      out.replace(size_t(at), part.size(), part);
    };
    // A text offset of 0 means that the header is the first 32 bytes of the text. Those bytes of
    // the part are dropped and the rest follows the header, so 0x4000 bytes of text still end at
    // file offset 0x4000.
    put(l.text_offset == 0 ? AOUT_HEADER_SIZE : l.text_offset,
        l.text_offset == 0 && text.size() > 32 ? text.substr(32) : text);
    put(l.data_offset, data);
    put(l.treloc_offset, trel);
    put(l.dreloc_offset, drel);
    put(l.sym_offset, syms);
    if (with_strings) put(l.str_offset, strings.empty() ? be32(4) : strings);
    uint8_t raw[AOUT_HEADER_SIZE];
    aout_32_swap_exec_header_out(h, raw);
    out.replace(0, AOUT_HEADER_SIZE, reinterpret_cast<const char *>(raw), AOUT_HEADER_SIZE);
    return out;
  }
};

// A dynamic (shared) object: 8 bytes of text, data holding __DYNAMIC, the
// link structure, the dynamic symbols and strings given, and the needed
// objects given (name, flags, major, minor).
struct needed_entry {
  std::string name;
  uint32_t flags;
  uint16_t major, minor;
};

inline std::string shared_object(const std::string &dynsyms, const std::string &dynstr,
                                 const std::vector<needed_entry> &needed = {}) {
  image im;
  im.flags = 0x80;
  im.text = be32(0x81c3e008) + be32(0x01000000);
  aout_exec_header h = im.header();
  // The data is not built yet, but its file offset is needed for the pointers inside it, so the
  // layout is computed with the size that the final resize gives it. Contents beyond 0x400 bytes
  // would be cut off.
  h.a_data = 0x400;
  aout_layout l;
  aout_compute_layout(h, &l);
  uint32_t off = uint32_t(l.data_offset);
  // The data opens with 3 words (12 bytes) and the 14-word link structure (56 bytes), so the
  // symbols start at 68. The offsets computed here must follow the order in which the parts are
  // appended below.
  uint32_t syms_at = 12 + 56, strs_at = syms_at + uint32_t(dynsyms.size());
  uint32_t need_at = strs_at + uint32_t(dynstr.size());
  uint32_t names_at = need_at + 16 * uint32_t(needed.size());
  std::string need, names;
  for (size_t i = 0; i < needed.size(); ++i) {
    // Each 16-byte entry holds the file offset of the next one; the last holds 0.
    uint32_t next = i + 1 < needed.size() ? off + need_at + 16 * uint32_t(i + 1) : 0;
    need += be32(off + names_at + uint32_t(names.size())) + be32(needed[i].flags);
    need += std::string{char(needed[i].major >> 8), char(needed[i].major & 0xff),
                        char(needed[i].minor >> 8), char(needed[i].minor & 0xff)};
    need += be32(next);
    names += needed[i].name + std::string(1, '\0');
  }
  uint32_t rel_at = names_at + uint32_t(names.size());
  // The third word is an address, while the pointers in the link structure are file offsets.
  std::string data = be32(3) + be32(0) + be32(uint32_t(l.data_vma + 12));
  uint32_t words[14] = {0,
                        needed.empty() ? 0 : off + need_at,
                        0,
                        0,
                        0,
                        off + rel_at,
                        off + rel_at,
                        off + syms_at,
                        0,
                        1,
                        off + strs_at,
                        uint32_t(dynstr.size()),
                        0x2000,
                        0};
  for (uint32_t w : words) data += be32(w);
  data += dynsyms + dynstr + need + names;
  data.resize(0x400, '\0');
  im.data = data;
  return im.bytes();
}

// Opens bytes as an a.out object; null when not recognised.
struct opened {
  vof *file = nullptr;
  explicit opened(const std::string &bytes, const char *target = "a.out-sunos-big",
                  vof_format format = vof_object) {
    file = testsupport::open_bytes(bytes, target);
    // A file of the wrong format is closed at once, so a null file covers both a failed open and a
    // failed recognition.
    if (file && !vof_test_format(file, format)) {
      (void)vof_close_file(file);
      file = nullptr;
    }
  }
  ~opened() {
    if (file) (void)vof_close_file(file);
  }
  // A copy would close the same file a second time.
  opened(const opened &) = delete;
  opened &operator=(const opened &) = delete;
  explicit operator bool() const { return file != nullptr; }

  // The size is in bytes and sets the room for the pointers; the count read then trims the vector.
  // A failure gives an empty vector, just as a file without symbols does.
  std::vector<asymbol *> symbols() const {
    std::vector<asymbol *> out;
    int64_t size = vof_symtab_size(file);
    if (size < 0) return out;
    out.resize(size_t(size) / sizeof(asymbol *));
    int64_t n = vof_read_symtab(file, out.data());
    if (n < 0) return {};
    out.resize(size_t(n));
    return out;
  }
};

}  // namespace aout_test
