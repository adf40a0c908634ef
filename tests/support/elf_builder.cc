// In-memory ELF32 builder for tests: lays out sections, relocation sections,
// the symbol and string tables and the section header table in either byte
// order.  Written from the ELF32 file layout, not from any other tool.
#include "tests/support/elf_builder.h"

#include <algorithm>
#include <stdexcept>

namespace testsupport {

namespace {

// Append-only byte buffer whose byte order is fixed at construction. Its position is the size of
// out, so alignment counts from the start of this buffer, not of the file it may end up in.
class Writer {
 public:
  explicit Writer(bool big) : big_(big) {}
  std::vector<uint8_t> out;
  void u8(uint8_t v) { out.push_back(v); }
  void u16(uint16_t v) {
    if (big_) {
      out.push_back(v >> 8);
      out.push_back(v & 0xff);
    } else {
      out.push_back(v & 0xff);
      out.push_back(v >> 8);
    }
  }
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      int shift = big_ ? 24 - 8 * i : 8 * i;
      out.push_back((v >> shift) & 0xff);
    }
  }
  // Pads with zeros; 0 and 1 both mean no padding. At size 53, align(4) adds three bytes to reach
  // 56.
  void align(uint32_t a) {
    if (a > 1)
      while (out.size() % a) out.push_back(0);
  }
  void bytes(const std::vector<uint8_t> &b) { out.insert(out.end(), b.begin(), b.end()); }

 private:
  bool big_;
};

// Offset 0 stands for the empty name, so the caller must start the table with a NUL. Adding "foo"
// to such a table returns 1 and leaves 5 bytes. Equal names are stored again, not shared.
uint32_t add_string(std::vector<uint8_t> &table, const std::string &s) {
  if (s.empty()) return 0;
  uint32_t off = table.size();
  table.insert(table.end(), s.begin(), s.end());
  table.push_back(0);
  return off;
}

}  // namespace

void ElfImage::put8(uint32_t offset, uint8_t value) { bytes.at(offset) = value; }

void ElfImage::put16(uint32_t offset, uint16_t value) {
  // Called only for its range check: if the last byte lies past the end, it throws before any byte
  // has changed. put32 and get32 do the same with their fourth byte.
  bytes.at(offset + 1);
  if (big_endian) {
    bytes[offset] = value >> 8;
    bytes[offset + 1] = value & 0xff;
  } else {
    bytes[offset] = value & 0xff;
    bytes[offset + 1] = value >> 8;
  }
}

void ElfImage::put32(uint32_t offset, uint32_t value) {
  bytes.at(offset + 3);
  for (int i = 0; i < 4; ++i) {
    int shift = big_endian ? 24 - 8 * i : 8 * i;
    bytes[offset + i] = (value >> shift) & 0xff;
  }
}

uint32_t ElfImage::get32(uint32_t offset) const {
  bytes.at(offset + 3);
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    int shift = big_endian ? 24 - 8 * i : 8 * i;
    v |= uint32_t(bytes[offset + i]) << shift;
  }
  return v;
}

void ElfImage::set_shdr32(int index, uint32_t field, uint32_t value) {
  // Section headers are 40 bytes, so field 24 of section 2 lies at shoff + 104. The index isn't
  // checked against the section count.
  put32(layout.shoff + index * 40 + field, value);
}

// The first match wins, and an empty name finds the null section at 0.
int ElfImage::section_index(const std::string &name) const {
  for (size_t i = 0; i < layout.section_names.size(); ++i)
    if (layout.section_names[i] == name) return int(i);
  return -1;
}

ElfBuilder::ElfBuilder(bool big_endian, uint16_t machine, uint16_t type)
    : big_endian_(big_endian), machine_(machine), type_(type) {}

int ElfBuilder::add_section(const ElfSectionDesc &desc) {
  sections_.push_back(desc);
  // The size after the push is the right index because build() puts the null section in front.
  return int(sections_.size());
}

int ElfBuilder::add_progbits(const std::string &name, uint32_t flags,
                             const std::vector<uint8_t> &data, uint32_t addralign) {
  ElfSectionDesc s;
  s.name = name;
  s.flags = flags;
  s.data = data;
  s.addralign = addralign;
  return add_section(s);
}

void ElfBuilder::add_symbol(const ElfSymbolDesc &desc) { symbols_.push_back(desc); }

// Two passes keep the order of addition within each group. ELF wants local symbols first, and the
// symbol table's info field depends on that.
std::vector<ElfSymbolDesc> ElfBuilder::ordered_symbols() const {
  std::vector<ElfSymbolDesc> out;
  for (const auto &s : symbols_)
    if (s.bind == 0) out.push_back(s);
  for (const auto &s : symbols_)
    if (s.bind != 0) out.push_back(s);
  return out;
}

// The 1 added allows for the null symbol. Ask only once all symbols are in: a lone global has
// index 1, but adding a local later moves it to 2, and relocations already made would name the
// wrong symbol.
uint32_t ElfBuilder::symbol_index(const std::string &name) const {
  auto ordered = ordered_symbols();
  for (size_t i = 0; i < ordered.size(); ++i)
    if (ordered[i].name == name) return uint32_t(i + 1);
  throw std::invalid_argument("no symbol " + name);
}

// Keeps one set per section and form, so a section may have both a .rel and a .rela section.
void ElfBuilder::add_reloc(int section, const ElfRelocDesc &reloc, bool rela) {
  for (auto &set : relocs_)
    if (set.section == section && set.rela == rela) {
      set.relocs.push_back(reloc);
      return;
    }
  relocs_.push_back({section, rela, {reloc}});
}

void ElfBuilder::add_segment(const ElfSegmentDesc &segment) { segments_.push_back(segment); }

ElfImage ElfBuilder::build() const {
  // The full section list: user sections, relocation sections, then the tables.
  std::vector<ElfSectionDesc> all;
  all.push_back(ElfSectionDesc{"", 0, 0, {}, 0, 0, 0, 0, 0, 0});
  for (const auto &s : sections_) all.push_back(s);
  int nuser = int(all.size());
  // Relocations ask for a symbol table even when no symbol was added, because their sections link
  // to it.
  bool want_symtab = !no_symtab_ && (!symbols_.empty() || !relocs_.empty());
  int nrel = int(relocs_.size());
  int symtab = want_symtab ? nuser + nrel : 0;
  int strtab = want_symtab ? symtab + 1 : 0;
  // These indexes are worked out before the sections exist, so the pushes below must keep this
  // order. Two user sections and one relocation set give symtab 4, strtab 5 and shstrtab 6, or
  // shstrtab 4 without a symbol table.
  int shstrtab = (want_symtab ? strtab : nuser + nrel - 1) + 1;

  for (const auto &set : relocs_) {
    ElfSectionDesc r;
    r.name = (set.rela ? ".rela" : ".rel") + all.at(set.section).name;
    r.type = set.rela ? 4 : 9;
    r.flags = 0x40;
    r.entsize = set.rela ? 12 : 8;
    r.link = symtab;
    r.info = set.section;
    Writer w(big_endian_);
    for (const auto &rel : set.relocs) {
      w.u32(rel.offset);
      // Symbol index above the low 8 bits, type within them: symbol 1 with type 7 gives 0x107. The
      // addend is written for the rela form only.
      w.u32((rel.symbol << 8) | rel.type);
      if (set.rela) w.u32(uint32_t(rel.addend));
    }
    r.data = w.out;
    all.push_back(r);
  }
  if (want_symtab) {
    std::vector<uint8_t> strings{0};
    Writer w(big_endian_);
    for (int i = 0; i < 16; ++i) w.u8(0);
    auto ordered = ordered_symbols();
    // Starts at 1 for the null symbol, so it ends as the index of the first symbol that isn't
    // local, which the info field must hold.
    uint32_t locals = 1;
    for (const auto &s : ordered) {
      if (s.bind == 0) ++locals;
      w.u32(add_string(strings, s.name));
      w.u32(s.value);
      w.u32(s.size);
      w.u8(uint8_t((s.bind << 4) | (s.type & 0xf)));
      w.u8(s.other);
      w.u16(s.shndx);
    }
    ElfSectionDesc st;
    st.name = ".symtab";
    st.type = 2;
    st.data = w.out;
    st.entsize = 16;
    st.link = strtab;
    st.info = locals;
    all.push_back(st);
    ElfSectionDesc ss;
    ss.name = ".strtab";
    ss.type = 3;
    ss.data = strings;
    ss.addralign = 1;
    all.push_back(ss);
  }
  ElfSectionDesc shs;
  shs.name = ".shstrtab";
  shs.type = 3;
  shs.addralign = 1;
  // Pushed while still empty so that its own name gets an offset too; its data is filled in once
  // all names are gathered.
  all.push_back(shs);

  std::vector<uint8_t> shstrings{0};
  std::vector<uint32_t> name_offsets;
  for (const auto &s : all) name_offsets.push_back(add_string(shstrings, s.name));
  all.back().data = shstrings;

  ElfImage img;
  img.big_endian = big_endian_;
  Writer w(big_endian_);
  // Room for the file header, which is copied in at the end.
  w.out.resize(52);
  if (!segments_.empty()) {
    img.layout.phoff = 52;
    for (const auto &p : segments_) {
      w.u32(p.type);
      w.u32(p.offset);
      w.u32(p.vaddr);
      w.u32(p.paddr);
      w.u32(p.filesz);
      w.u32(p.memsz);
      w.u32(p.flags);
      w.u32(p.align);
    }
  }
  if (headers_first_) {
    // Reserves the table now so that contents land after it; the headers need section offsets that
    // aren't known yet.
    w.align(4);
    img.layout.shoff = uint32_t(w.out.size());
    w.out.resize(w.out.size() + 40 * all.size());
  }
  for (const auto &s : all) {
    // The null section has no contents but still gets an entry in both lists, which keeps them
    // indexed by section number.
    if (&s == &all.front()) {
      img.layout.section_offsets.push_back(0);
      img.layout.section_names.push_back("");
      continue;
    }
    w.align(std::max<uint32_t>(s.addralign, 1));
    img.layout.section_offsets.push_back(uint32_t(w.out.size()));
    img.layout.section_names.push_back(s.name);
    // A type 8 section takes no room in the file: it records an offset, and its header size comes
    // from nobits_size.
    if (s.type != 8) w.bytes(s.data);
  }
  Writer sh(big_endian_);
  for (size_t i = 0; i < all.size(); ++i) {
    const auto &s = all[i];
    uint32_t size = s.type == 8 ? s.nobits_size : uint32_t(s.data.size());
    sh.u32(name_offsets[i]);
    sh.u32(s.type);
    sh.u32(s.flags);
    sh.u32(s.addr);
    sh.u32(i == 0 ? 0 : img.layout.section_offsets[i]);
    sh.u32(i == 0 ? 0 : size);
    sh.u32(s.link);
    sh.u32(s.info);
    sh.u32(s.addralign);
    sh.u32(s.entsize);
  }
  if (headers_first_) {
    std::copy(sh.out.begin(), sh.out.end(), w.out.begin() + img.layout.shoff);
  } else {
    // Contents may end at any offset, so the table is aligned first.
    w.align(4);
    img.layout.shoff = uint32_t(w.out.size());
    w.bytes(sh.out);
  }
  img.layout.symtab_index = symtab;
  img.layout.strtab_index = strtab;
  img.layout.shstrtab_index = shstrtab;

  // File header last, now that every offset is known.
  Writer h(big_endian_);
  h.bytes({0x7f, 'E', 'L', 'F', 1, uint8_t(big_endian_ ? 2 : 1), 1, osabi_});
  for (int i = 0; i < 8; ++i) h.u8(0);
  h.u16(type_);
  h.u16(machine_);
  h.u32(1);
  h.u32(entry_);
  h.u32(img.layout.phoff);
  h.u32(img.layout.shoff);
  h.u32(flags_);
  h.u16(52);
  h.u16(segments_.empty() ? 0 : 32);
  h.u16(uint16_t(segments_.size()));
  h.u16(40);
  h.u16(uint16_t(all.size()));
  h.u16(uint16_t(shstrtab));
  // The header is exactly 52 bytes, 16 of identification and 36 of fields, and fills the reserved
  // space without touching what follows.
  std::copy(h.out.begin(), h.out.end(), w.out.begin());
  img.bytes = std::move(w.out);
  return img;
}

std::vector<uint8_t> ElfBuilder::words(const std::vector<uint32_t> &values, bool big_endian) {
  Writer w(big_endian);
  for (uint32_t v : values) w.u32(v);
  return w.out;
}

ElfImage make_call_object(bool big_endian, uint16_t machine) {
  ElfBuilder b(big_endian, machine);
  // call foo; nop; foo: retl; nop
  int text = b.add_progbits(
      ".text", 0x6,
      ElfBuilder::words({0x40000000, 0x01000000, 0x81c3e008, 0x01000000}, big_endian));
  int data = b.add_progbits(".data", 0x3, {0, 0, 0, 0});
  // foo is local and _start global, so foo gets index 1 though both share .text. The call word
  // holds a zero displacement, leaving the target to the relocation.
  b.add_symbol({"foo", 8, 0, 0, 2, 0, uint16_t(text)});
  b.add_symbol({"_start", 0, 0, 1, 2, 0, uint16_t(text)});
  uint32_t foo = b.symbol_index("foo");
  b.add_reloc(text, {0, foo, 7, 0});  // R_SPARC_WDISP30
  b.add_reloc(data, {0, foo, 3, 0});  // R_SPARC_32
  return b.build();
}

std::vector<uint8_t> make_note(const std::string &name, uint32_t type,
                               const std::vector<uint8_t> &desc, bool big_endian) {
  Writer w(big_endian);
  // The sizes written leave out the padding: the name "CORE" gives 5 but takes 8 bytes. An empty
  // name gives 0 and writes no bytes, not even a NUL.
  w.u32(name.empty() ? 0 : uint32_t(name.size() + 1));
  w.u32(uint32_t(desc.size()));
  w.u32(type);
  if (!name.empty()) {
    w.bytes(std::vector<uint8_t>(name.begin(), name.end()));
    w.u8(0);
    w.align(4);
  }
  w.bytes(desc);
  w.align(4);
  return w.out;
}

ElfImage make_core_file(const std::vector<uint8_t> &notes, uint32_t load_vaddr, uint32_t load_size,
                        bool big_endian) {
  ElfBuilder b(big_endian, 2, 4);
  int note = b.add_progbits("notes", 0, notes);
  int load = b.add_progbits("memory", 0, std::vector<uint8_t>(load_size, 0xa5));
  // Placeholders first: the segment table shifts everything after the header.
  b.add_segment({4, 4, 0, 0, 0, 0, 0, 4});
  b.add_segment({1, 7, 0, 0, 0, 0, 0, 1});
  ElfImage img = b.build();
  uint32_t ph = img.layout.phoff;
  // Section offsets are known only after build(), so the program headers are patched here. Each is
  // 32 bytes, with offset at 4, vaddr at 8, filesz at 16 and memsz at 20.
  img.put32(ph + 4, img.layout.section_offsets[note]);
  img.put32(ph + 16, uint32_t(notes.size()));
  img.put32(ph + 32 + 4, img.layout.section_offsets[load]);
  img.put32(ph + 32 + 8, load_vaddr);
  img.put32(ph + 32 + 16, load_size);
  img.put32(ph + 32 + 20, load_size);
  return img;
}

}  // namespace testsupport
