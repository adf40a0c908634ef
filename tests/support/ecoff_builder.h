// An in-test ECOFF back end: lays out big-endian 32-bit symbolic
// information (header, file and procedure descriptors, local and external
// symbols, packed line numbers, auxiliary entries, relative file entries)
// and gives the swap table that reads it back for the debugger's reader.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vof/errors.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zek/readers/mdebugread.h"

namespace ecoff_test {

// Record sizes of the layout.
constexpr size_t hdr_size = 96, fdr_size = 72, pdr_size = 52, sym_size = 12, ext_size = 16;

// The test layout of a type-information record: fBitfield bit 31,
// continued bit 30, bt bits 24-29, tq0..tq5 four bits each from bit 20 down.
inline uint32_t tir(unsigned bt, std::vector<unsigned> tqs = {}) {
  // The two top bits stay clear, so a caller that wants either flag must OR it in. Entries past
  // the sixth are ignored, and missing ones read as 0. For example tir(3, {1}) is 3 << 24 | 1 <<
  // 20, or 0x03100000.
  uint32_t w = (bt & 0x3f) << 24;
  for (size_t i = 0; i < tqs.size() && i < 6; ++i) w |= (tqs[i] & 0xf) << (20 - 4 * i);
  return w;
}

// One local symbol. When written, st is cut to 6 bits, sc to 5 and index to 20, so larger values
// lose their high bits without notice.
struct sym {
  std::string name;
  int32_t value = 0;
  unsigned st = 0;
  unsigned sc = 0;
  unsigned index = indexNil;
};

// One external symbol; its name goes into the external string table, not into that of the file ifd
// names.
struct ext {
  std::string name;
  int16_t ifd = 0;
  int32_t value = 0;
  unsigned st = 0;
  unsigned sc = 0;
  unsigned index = indexNil;
};

// One procedure. Except for the line bytes and their offset, the values are written as given, so
// isym and iline must already suit what the reader expects.
struct proc {
  uint32_t adr = 0;
  int32_t isym = 0;
  int32_t iline = 0;
  int32_t lnLow = 0;
  int32_t lnHigh = 0;
  std::vector<uint8_t> lines;  // packed line bytes
  int32_t frameoffset = 0;
  int16_t framereg = 30;
  int16_t pcreg = 31;
  int32_t regmask = 0;
  // Where its bytes start within the file's, when not laid out in order.
  std::optional<int32_t> line_offset;
};

struct file {
  std::string name;
  uint32_t adr = 0;
  unsigned lang = 1;
  // Sets the byte order of this file's aux words and the flag that tells the reader about it; the
  // other tables are big-endian either way.
  bool big = true;
  std::vector<sym> syms;
  std::vector<uint32_t> aux;
  std::vector<proc> procs;
  std::vector<int32_t> rfds;
  // Added to the local-symbol count written, and a line count written
  // in place of the true one (damage).
  int32_t csym_extra = 0;
  std::optional<int32_t> cline;
};

// Symbolic-header words by position after magic and version stamp.
enum hdr_word {
  // The order is the format: each value is both an index into the words of build() and a position
  // in the field list of swap_hdr_in, so all three must change together.
  h_ilineMax,
  h_cbLine,
  h_cbLineOffset,
  h_idnMax,
  h_cbDnOffset,
  h_ipdMax,
  h_cbPdOffset,
  h_isymMax,
  h_cbSymOffset,
  h_ioptMax,
  h_cbOptOffset,
  h_iauxMax,
  h_cbAuxOffset,
  h_issMax,
  h_cbSsOffset,
  h_issExtMax,
  h_cbSsExtOffset,
  h_ifdMax,
  h_cbFdOffset,
  h_crfd,
  h_cbRfdOffset,
  h_iextMax,
  h_cbExtOffset,
};

class image {
 public:
  std::vector<file> files;
  std::vector<ext> externals;
  // Header words replaced after layout (damage).
  std::vector<std::pair<hdr_word, int32_t>> header_patch;

  // Fills one byte vector per table while walking the files, then joins them behind the header.
  // The image's offsets count from its own first byte, so it has to sit at the start of the
  // section that holds it.
  std::vector<uint8_t> build() const {
    std::vector<uint8_t> line, pdr, symt, aux, ss, ssext, fdr, rfd, extt;
    // Running totals over the files done so far. While a file is being written they are its base
    // indexes in the shared tables.
    int32_t nsyms = 0, naux = 0, npd = 0, nrfd = 0;
    for (const file &f : files) {
      const int32_t iss_base = static_cast<int32_t>(ss.size());
      // Each file has its own string block, opened by a NUL so that offset 0 is the empty name.
      // Offsets are relative to the block: a file named "a.c" gets 1 and the next string gets 5.
      std::string strings(1, '\0');
      auto str = [&](const std::string &s) -> int32_t {
        if (s.empty()) return 0;
        const int32_t at = static_cast<int32_t>(strings.size());
        strings += s;
        strings += '\0';
        return at;
      };
      const int32_t rss = str(f.name);
      for (const sym &s : f.syms) put_sym(symt, str(s.name), s.value, s.st, s.sc, s.index);
      // The only table whose byte order follows the file; swap_tir_in and swap_rndx_in are told
      // the order by their caller.
      for (uint32_t w : f.aux) put32(aux, w, f.big);
      const int32_t line_base = static_cast<int32_t>(line.size());
      int32_t file_lines = 0;
      int32_t cline = 0;
      for (const proc &p : f.procs) {
        // Offset relative to this file's line bytes. With procedures of 3 and 2 bytes the defaults
        // are 0 and 3. An override changes only the offset written; the bytes are still appended
        // in order.
        const int32_t at = p.line_offset ? *p.line_offset : file_lines;
        put32(pdr, p.adr);
        put32(pdr, static_cast<uint32_t>(p.isym));
        put32(pdr, static_cast<uint32_t>(p.iline));
        put32(pdr, static_cast<uint32_t>(p.regmask));
        // Four zero words that swap_pdr_in reads as regoffset, iopt, fregmask and fregoffset; they
        // keep the record at 52 bytes.
        put32(pdr, 0);
        put32(pdr, 0);
        put32(pdr, 0);
        put32(pdr, 0);
        put32(pdr, static_cast<uint32_t>(p.frameoffset));
        put16(pdr, static_cast<uint16_t>(p.framereg));
        put16(pdr, static_cast<uint16_t>(p.pcreg));
        put32(pdr, static_cast<uint32_t>(p.lnLow));
        put32(pdr, static_cast<uint32_t>(p.lnHigh));
        put32(pdr, static_cast<uint32_t>(at));
        line.insert(line.end(), p.lines.begin(), p.lines.end());
        file_lines += static_cast<int32_t>(p.lines.size());
        // Counts one line for each packed byte, whatever the byte encodes. A test that needs
        // another count sets the file's cline.
        cline += static_cast<int32_t>(p.lines.size());
      }
      const int32_t rfd_base = nrfd;
      for (int32_t r : f.rfds) put32(rfd, static_cast<uint32_t>(r));
      ss.insert(ss.end(), strings.begin(), strings.end());
      // The descriptor.
      put32(fdr, f.adr);
      put32(fdr, static_cast<uint32_t>(rss));
      put32(fdr, static_cast<uint32_t>(iss_base));
      put32(fdr, static_cast<uint32_t>(strings.size()));
      put32(fdr, static_cast<uint32_t>(nsyms));
      // Only the written count is altered. nsyms below grows by the true size, so the bases of
      // later files stay right.
      put32(fdr, static_cast<uint32_t>(static_cast<int32_t>(f.syms.size()) + f.csym_extra));
      put32(fdr, 0);
      put32(fdr, static_cast<uint32_t>(f.cline ? *f.cline : cline));
      // These two words are the 8 bytes that swap_fdr_in skips.
      put32(fdr, 0);
      put32(fdr, 0);
      put16(fdr, static_cast<uint16_t>(npd));
      put16(fdr, static_cast<uint16_t>(f.procs.size()));
      put32(fdr, static_cast<uint32_t>(naux));
      put32(fdr, static_cast<uint32_t>(f.aux.size()));
      put32(fdr, static_cast<uint32_t>(rfd_base));
      put32(fdr, static_cast<uint32_t>(f.rfds.size()));
      // Language in the top five bits, byte-order flag in bit 24: lang 1 with big set gives
      // 0x09000000.
      put32(fdr, (f.lang & 0x1f) << 27 | (f.big ? 1u << 24 : 0));
      put32(fdr, static_cast<uint32_t>(line_base));
      put32(fdr, static_cast<uint32_t>(file_lines));
      // The totals may move only after the descriptor is written, or this file would be given the
      // next file's bases.
      nsyms += static_cast<int32_t>(f.syms.size());
      naux += static_cast<int32_t>(f.aux.size());
      npd += static_cast<int32_t>(f.procs.size());
      nrfd += static_cast<int32_t>(f.rfds.size());
    }
    // The leading NUL puts the first external name at offset 1. Unlike in the local tables, an
    // empty name here gets a NUL and an offset of its own.
    ssext.push_back('\0');
    for (const ext &e : externals) {
      const int32_t iss = static_cast<int32_t>(ssext.size());
      ssext.insert(ssext.end(), e.name.begin(), e.name.end());
      ssext.push_back('\0');
      // A zero flag halfword, so jmptbl, cobol_main and weakext all read back as 0.
      put16(extt, 0);
      put16(extt, static_cast<uint16_t>(e.ifd));
      put_sym(extt, iss, e.value, e.st, e.sc, e.index);
    }
    // Header, then the tables in the usual order.
    std::vector<uint8_t> out(hdr_size, 0);
    // Words that no table sets, such as the idn and iopt ones, stay 0.
    int32_t words[23] = {};
    // Since out already holds the header, the first table that isn't empty starts at 96. An empty
    // table gets offset 0 but keeps its count.
    auto table = [&](const std::vector<uint8_t> &t, hdr_word count_word, hdr_word offset_word,
                     int32_t count) {
      words[count_word] = count;
      words[offset_word] = t.empty() ? 0 : static_cast<int32_t>(out.size());
      out.insert(out.end(), t.begin(), t.end());
    };
    table(line, h_cbLine, h_cbLineOffset, static_cast<int32_t>(line.size()));
    words[h_ilineMax] = static_cast<int32_t>(line.size());
    table(pdr, h_ipdMax, h_cbPdOffset, npd);
    table(symt, h_isymMax, h_cbSymOffset, nsyms);
    table(aux, h_iauxMax, h_cbAuxOffset, naux);
    table(ss, h_issMax, h_cbSsOffset, static_cast<int32_t>(ss.size()));
    table(ssext, h_issExtMax, h_cbSsExtOffset, static_cast<int32_t>(ssext.size()));
    table(fdr, h_ifdMax, h_cbFdOffset, static_cast<int32_t>(files.size()));
    table(rfd, h_crfd, h_cbRfdOffset, nrfd);
    table(extt, h_iextMax, h_cbExtOffset, static_cast<int32_t>(externals.size()));
    // Runs after the tables are placed and before the words are serialized, so a patch changes
    // what the header claims and moves no data. If a word is patched twice, the last value wins.
    for (const auto &[w, v] : header_patch) words[w] = v;
    // The magic reads back as 0x7009; the two version bytes after it stay 0. These 4 bytes and 23
    // words fill the 96-byte header exactly.
    out[0] = 0x70;
    out[1] = 0x09;
    for (int i = 0; i < 23; ++i)
      for (int b = 0; b < 4; ++b)
        out[4 + 4 * i + b] = static_cast<uint8_t>(static_cast<uint32_t>(words[i]) >> (24 - 8 * b));
    return out;
  }

 private:
  static void put32(std::vector<uint8_t> &v, uint32_t w, bool big = true) {
    for (int b = 0; b < 4; ++b)
      v.push_back(static_cast<uint8_t>(big ? w >> (24 - 8 * b) : w >> (8 * b)));
  }
  static void put16(std::vector<uint8_t> &v, uint16_t w) {
    v.push_back(static_cast<uint8_t>(w >> 8));
    v.push_back(static_cast<uint8_t>(w));
  }
  // Writes the 12 bytes that sym_from reads. With st 6, sc 1 and index 5 the last word is
  // 0x18200005.
  static void put_sym(std::vector<uint8_t> &v, int32_t iss, int32_t value, unsigned st, unsigned sc,
                      unsigned index) {
    put32(v, static_cast<uint32_t>(iss));
    put32(v, static_cast<uint32_t>(value));
    put32(v, (st & 0x3f) << 26 | (sc & 0x1f) << 21 | (index & 0xfffff));
  }
};

namespace detail {

inline vof_cursor at(const void *raw, size_t size) {
  return vof_cursor(static_cast<const uint8_t *>(raw), size, true);
}
// Advances the caller's cursor, which lets swap_ext_in read its 4-byte prefix first and then go on
// with the symbol.
inline ecoff_symr sym_from(vof_cursor &c) {
  ecoff_symr s;
  s.iss = c.s32();
  s.value = c.s32();
  const uint32_t bits = c.u32();
  s.st = bits >> 26;
  s.sc = (bits >> 21) & 0x1f;
  s.index = bits & 0xfffff;
  return s;
}
inline uint32_t word(bool big, const void *raw) {
  vof_cursor c(static_cast<const uint8_t *>(raw), 4, big);
  return c.u32();
}

}  // namespace detail

// The swap table of the layout; its read operation takes the symbolic
// information from the whole of the section it is given.
inline const ecoff_swap_table &swap_table() {
  // Built once, on first use. The read operation calls swap_table() again, which works because it
  // runs only after this initializer has returned.
  static const ecoff_swap_table table = [] {
    ecoff_swap_table s;
    s.external_hdr_size = hdr_size;
    s.external_pdr_size = pdr_size;
    s.external_sym_size = sym_size;
    s.external_fdr_size = fdr_size;
    s.external_rfd_size = 4;
    s.external_ext_size = ext_size;
    s.swap_hdr_in = [](vof *, const void *raw, ecoff_hdrr *h) {
      vof_cursor c = detail::at(raw, hdr_size);
      h->magic = c.u16();
      h->vstamp = c.u16();
      // Listed in file order, since the loop below fills them one after another from the cursor;
      // swapping two entries would mix up counts and offsets.
      int32_t *fields[] = {&h->ilineMax,      &h->cbLine,  &h->cbLineOffset, &h->idnMax,
                           &h->cbDnOffset,    &h->ipdMax,  &h->cbPdOffset,   &h->isymMax,
                           &h->cbSymOffset,   &h->ioptMax, &h->cbOptOffset,  &h->iauxMax,
                           &h->cbAuxOffset,   &h->issMax,  &h->cbSsOffset,   &h->issExtMax,
                           &h->cbSsExtOffset, &h->ifdMax,  &h->cbFdOffset,   &h->crfd,
                           &h->cbRfdOffset,   &h->iextMax, &h->cbExtOffset};
      for (int32_t *f : fields) *f = c.s32();
    };
    s.swap_fdr_in = [](vof *, const void *raw, ecoff_fdr *f) {
      vof_cursor c = detail::at(raw, fdr_size);
      f->adr = c.u32();
      f->rss = c.s32();
      f->issBase = c.s32();
      f->cbSs = c.s32();
      f->isymBase = c.s32();
      f->csym = c.s32();
      f->ilineBase = c.s32();
      f->cline = c.s32();
      c.skip(8);
      f->ipdFirst = c.u16();
      f->cpd = c.u16();
      f->iauxBase = c.s32();
      f->caux = c.s32();
      f->rfdBase = c.s32();
      f->crfd = c.s32();
      const uint32_t bits = c.u32();
      f->lang = bits >> 27;
      f->fBigendian = (bits >> 24) & 1;
      f->cbLineOffset = c.s32();
      f->cbLine = c.s32();
    };
    s.swap_pdr_in = [](vof *, const void *raw, ecoff_pdr *p) {
      vof_cursor c = detail::at(raw, pdr_size);
      p->adr = c.u32();
      p->isym = c.s32();
      p->iline = c.s32();
      p->regmask = c.s32();
      p->regoffset = c.s32();
      p->iopt = c.s32();
      p->fregmask = c.s32();
      p->fregoffset = c.s32();
      p->frameoffset = c.s32();
      p->framereg = c.s16();
      p->pcreg = c.s16();
      p->lnLow = c.s32();
      p->lnHigh = c.s32();
      p->cbLineOffset = c.s32();
    };
    s.swap_sym_in = [](vof *, const void *raw, ecoff_symr *out) {
      vof_cursor c = detail::at(raw, sym_size);
      *out = detail::sym_from(c);
    };
    s.swap_ext_in = [](vof *, const void *raw, ecoff_extr *e) {
      vof_cursor c = detail::at(raw, ext_size);
      const uint16_t flags = c.u16();
      e->jmptbl = flags >> 15;
      e->cobol_main = (flags >> 14) & 1;
      e->weakext = (flags >> 13) & 1;
      e->ifd = c.s16();
      e->asym = detail::sym_from(c);
    };
    s.swap_rfd_in = [](vof *, const void *raw, int32_t *out) {
      *out = static_cast<int32_t>(detail::word(true, raw));
    };
    s.swap_tir_in = [](bool big, const void *raw, ecoff_tir *out) {
      const uint32_t w = detail::word(big, raw);
      out->fBitfield = w >> 31;
      out->continued = (w >> 30) & 1;
      out->bt = (w >> 24) & 0x3f;
      for (int i = 0; i < 6; ++i) out->tq[i] = (w >> (20 - 4 * i)) & 0xf;
    };
    // Splits the word into 12 bits of rfd and 20 of index: 0x00100005 gives rfd 1 and index 5.
    s.swap_rndx_in = [](bool big, const void *raw, ecoff_rndxr *out) {
      const uint32_t w = detail::word(big, raw);
      out->rfd = w >> 20;
      out->index = w & 0xfffff;
    };
    s.read_debug_info = [](vof *file, vof_section *section, ecoff_symbolic_info *info) {
      if (section == nullptr) return false;
      // Kept for the objfile's life, as a back end keeps its tables.
      auto *bytes = new std::vector<uint8_t>(section->size);
      // Owns every buffer read, including those of failed reads, until the program ends, so memory
      // grows with each call. The vectors are held by pointer, so they don't move when this list
      // grows.
      static std::vector<std::unique_ptr<std::vector<uint8_t>>> kept;
      kept.emplace_back(bytes);
      if (!vof_get_section_contents(file, section, bytes->data(), 0, section->size)) return false;
      if (ecoff_locate_symbolic_info(file, *bytes, 0, &swap_table(), info)) return true;
      // Only a failure to locate the tables sets this error; the two earlier failures return false
      // without setting one here.
      vof_set_error(vof_error_wrong_format);
      return false;
    };
    return s;
  }();
  return table;
}

}  // namespace ecoff_test
