// IA-64 unwind tables (-u): each table section paired with its information
// section, entries placed by their SEGREL relocations, and the descriptor
// decoder for the region, prologue, body and extended formats.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "quarn/reloc_names.h"
#include "quarn/unwind.h"

namespace {
// Shared by the region headers and the spill mask that follows them.
uint64_t current_region_length = 0;

// Operand reads that stop at the end of the area and remember that they did.
struct operand_reader {
  // Held by reference, so each read also moves the caller's cursor and the next descriptor starts
  // where the operands ended.
  vof_cursor &c;
  // Sticky: once set it stays set, so a caller can read several operands in a row and test once
  // before it prints. The zeros handed out after the cut must not reach the listing.
  bool cut = false;
  uint8_t byte() {
    if (c.at_end()) return cut = true, 0;
    return c.u8();
  }
  uint64_t leb() {
    // A number that runs into the end of the area still yields a value, and only cut tells it from
    // a complete one.
    vof_leb128 r = c.leb128(false);
    if (!r.complete) cut = true;
    return r.value;
  }
};

// Bits are named from the lowest up and joined with commas, and an empty mask gives an empty
// string. The name callback gets the bit number and a 16-byte scratch buffer; its result is copied
// into s before the next call reuses that buffer.
std::string mask_text(uint32_t mask, unsigned bits, const char *(*name)(unsigned, char *)) {
  std::string s;
  char buf[16];
  for (unsigned i = 0; i < bits; ++i)
    if (mask >> i & 1) {
      if (!s.empty()) s += ',';
      s += name(i, buf);
    }
  return s;
}
// Bit 0 stands for b1, so a mask of 0x05 prints as "b1,b3".
std::string br_mask(uint32_t m) {
  return mask_text(m, 5, [](unsigned i, char *b) -> const char * {
    snprintf(b, 16, "b%u", i + 1);
    return b;
  });
}
// Four bits cover r4 to r7, with bit 0 for r4.
std::string gr_mask(uint32_t m) {
  return mask_text(m, 4, [](unsigned i, char *b) -> const char * {
    snprintf(b, 16, "r%u", i + 4);
    return b;
  });
}
// The numbering has a gap: bits 0 to 3 are f2 to f5, and bits 4 to 19 are f16 to f31. Bit 4
// therefore gives 4 + 12 = f16. P6 passes just the low four bits, P5 all twenty.
std::string fr_mask(uint32_t m) {
  return mask_text(m, 20, [](unsigned i, char *b) -> const char * {
    snprintf(b, 16, "f%u", i < 4 ? i + 2 : i + 12);
    return b;
  });
}

// Bits 5 and 6 of the code choose the class and the low bits the register in it. Code 0x41 has
// class 2 and prints b1; code 0x63 has class 3 and picks entry 3 of the table, rp. Class 3 is
// masked to four bits, so the 16 entries cover each possible index.
std::string areg(unsigned code) {
  static constexpr const char *k_special[] = {"pr",        "psp",         "@priunat",  "rp",
                                              "ar.bsp",    "ar.bspstore", "ar.rnat",   "ar.unat",
                                              "ar.fpsr",   "ar.pfs",      "ar.lc",     "Unknown11",
                                              "Unknown12", "Unknown13",   "Unknown14", "Unknown15"};
  char buf[16];
  switch (code >> 5 & 3) {
    case 0:
      snprintf(buf, sizeof buf, "r%u", code & 0x1f);
      return buf;
    case 1:
      snprintf(buf, sizeof buf, "f%u", code & 0x1f);
      return buf;
    case 2:
      snprintf(buf, sizeof buf, "b%u", code & 0x1f);
      return buf;
  }
  return k_special[code & 0xf];
}

// The class is split over two bytes: x is the top bit of the byte before the target, y the top bit
// of the target itself. With x clear, target 0x85 prints f5 and target 0x05 prints r5; with x set,
// 0x05 prints b5.
std::string treg(unsigned x, unsigned target) {
  char buf[16];
  unsigned y = target >> 7 & 1;
  if (x && y) return "<invalid>";  // no register class has both bits
  snprintf(buf, sizeof buf, "%c%u", x ? 'b' : y ? 'f' : 'r', target & 0x1f);
  return buf;
}

void unknown(unsigned code) { outf("Unknown code 0x%02x\n", code); }

// The mask holds two bits per slot of the current region, so its size comes from the last region
// header and not from the descriptor. It reads the cursor directly and reports a shortage with its
// own message, without setting cut in the operand_reader.
void decode_p4(vof_cursor &c) {
  // Rounds up without adding to the length first, which could overflow for a length near the
  // 64-bit limit. A length of 5 needs 1 + 1 = 2 bytes.
  uint64_t needed = current_region_length / 4 + (current_region_length % 4 != 0);
  // This test must come before the loop: it proves that the bytes are there and also bounds the
  // text to four slots per remaining byte. On failure no mask byte is consumed.
  if (needed > c.remaining()) {
    outf("\nERROR: unwind length too long (0x%" PRIx64 " > 0x%lx)\n\n", needed,
         static_cast<unsigned long>(c.remaining()));
    return;
  }
  std::string text = "\tP4:spill_mask(imask=[";
  uint8_t byte = 0;
  for (uint64_t i = 0; i < current_region_length; ++i) {
    // A new byte is fetched every fourth slot, and its fields are taken from the high bits down.
    // Byte 0x1b is 00 01 10 11 in binary and gives "-frb".
    if (i % 4 == 0) byte = c.u8();
    // The commas group slots by three, the number of instructions in an IA-64 bundle, so they do
    // not line up with the four slots of a mask byte.
    if (i > 0 && i % 3 == 0) text += ',';
    text += "-frb"[byte >> (2 * (3 - i % 4)) & 3];
  }
  out_text(text + "])\n");
}

// The selector has four bits, so 0 to 15 can arrive. 6 and 11 have their own wording and are
// handled first, which is why the null entry at index 6 is never printed; 12 to 15 are reported as
// unknown.
void decode_p3(unsigned selector, unsigned reg) {
  static constexpr const char *k_names[] = {"psp",   "rp",   "pfs", "pr",       "unat", "lc",
                                            nullptr, "rnat", "bsp", "bspstore", "fpsr"};
  if (selector == 6) return void(outf("\tP3:rp_br(reg=b%u)\n", reg));
  if (selector == 11) return void(outf("\tP3:priunat_gr(reg=r%u)\n", reg));
  if (selector < std::size(k_names))
    return void(outf("\tP3:%s_gr(reg=r%u)\n", k_names[selector], reg));
  unknown(selector);
}

// The selector is the low four bits of the first byte, and t has already been read by the caller.
// The reader is passed along because selector 0 has a second operand.
void decode_p7(unsigned selector, uint64_t t, operand_reader &r) {
  static constexpr const char *k_pairs[] = {"rp", "pfs", "pr", "lc", "unat", "fpsr"};
  switch (selector) {
    case 0: {
      uint64_t size = r.leb();
      // Returning quietly is enough, since decode_ia64_unwind_descriptor sees the cut flag and
      // prints the truncation message.
      if (r.cut) return;
      // The frame size is stored in units of 16 bytes, while the stack offsets in the other cases
      // are in units of 4.
      return void(outf("\tP7:mem_stack_f(t=%" PRIu64 ",size=%" PRIu64 ")\n", t, size * 16));
    }
    case 1:
      return void(outf("\tP7:mem_stack_v(t=%" PRIu64 ")\n", t));
    case 2:
      return void(outf("\tP7:spill_base(pspoff=0x10-0x%" PRIx64 ")\n", 4 * t));
    case 3:
      return void(outf("\tP7:%s_sprel(spoff=0x%" PRIx64 ")\n", "psp", 4 * t));
  }
  // From 4 on, selectors come in pairs per register, the even one for the time and the odd one for
  // the place. Selector 7 gives (7 - 4) / 2 = 1, pfs, and prints pfs_psprel. The largest selector,
  // 15, reaches index 5, the last name.
  const char *name = k_pairs[(selector - 4) / 2];
  if (selector % 2 == 0)
    outf("\tP7:%s_when(t=%" PRIu64 ")\n", name, t);
  else
    outf("\tP7:%s_psprel(pspoff=0x10-0x%" PRIx64 ")\n", name, 4 * t);
}

// The selector here is a whole byte, so 0 and values above 19 are possible and end in the unknown
// message.
void decode_p8(unsigned selector, uint64_t v) {
  static constexpr const char *k_sprel[] = {"rp", "pfs", "pr", "lc", "unat", "fpsr"};
  static constexpr const char *k_triples[] = {"bsp", "bspstore", "rnat"};
  if (selector >= 1 && selector <= 6)
    return void(outf("\tP8:%s_sprel(spoff=0x%" PRIx64 ")\n", k_sprel[selector - 1], 4 * v));
  if (selector >= 7 && selector <= 15) {
    // Selectors 7 to 15 form three groups of three: the quotient picks the register, the remainder
    // the form. Selector 11 gives 4 / 3 = 1 and 4 % 3 = 1, which prints bspstore_psprel.
    const char *name = k_triples[(selector - 7) / 3];
    switch ((selector - 7) % 3) {
      case 0:
        return void(outf("\tP8:%s_when(t=%" PRIu64 ")\n", name, v));
      case 1:
        return void(outf("\tP8:%s_psprel(pspoff=0x10-0x%" PRIx64 ")\n", name, 4 * v));
      default:
        return void(outf("\tP8:%s_sprel(spoff=0x%" PRIx64 ")\n", name, 4 * v));
    }
  }
  switch (selector) {
    case 16:
      return void(outf("\tP8:priunat_when_gr(t=%" PRIu64 ")\n", v));
    case 17:
      return void(outf("\tP8:priunat_psprel(pspoff=0x10-0x%" PRIx64 ")\n", 4 * v));
    case 18:
      return void(outf("\tP8:priunat_sprel(spoff=0x%" PRIx64 ")\n", 4 * v));
    case 19:
      return void(outf("\tP8:priunat_when_mem(t=%" PRIu64 ")\n", v));
  }
  unknown(selector);
}

// X1-X4, chosen by the low three bits of the first byte.
void decode_x(unsigned op, operand_reader &r) {
  // Both region kinds come here. Low bits of 0, 5, 6 or 7 match no case and are reported with the
  // full first byte.
  switch (op & 7) {
    case 1: {
      unsigned b1 = r.byte();
      // Each declarator is finished before the next starts, so t is read before off. Moving these
      // reads into the argument list of a call would lose that order.
      uint64_t t = r.leb(), off = r.leb();
      if (r.cut) return;
      if (b1 & 0x80)
        outf("\tX1:spill_sprel(reg=%s,t=%" PRIu64 ",spoff=0x%" PRIx64 ")\n",
             areg(b1 & 0x7f).c_str(), t, 4 * off);
      else
        outf("\tX1:spill_psprel(reg=%s,t=%" PRIu64 ",pspoff=0x10-0x%" PRIx64 ")\n",
             areg(b1 & 0x7f).c_str(), t, 4 * off);
      return;
    }
    case 2: {
      unsigned b1 = r.byte(), b2 = r.byte();
      uint64_t t = r.leb();
      if (r.cut) return;
      unsigned x = b1 >> 7;
      // A target of r0 means that the register is restored, not saved elsewhere. Both x and the
      // whole byte must be zero: with x set, a zero byte names b0.
      if (x == 0 && b2 == 0)
        outf("\tX2:restore(t=%" PRIu64 ",reg=%s)\n", t, areg(b1 & 0x7f).c_str());
      else
        outf("\tX2:spill_reg(t=%" PRIu64 ",reg=%s,treg=%s)\n", t, areg(b1 & 0x7f).c_str(),
             treg(x, b2).c_str());
      return;
    }
    case 3: {
      // The first byte carries the predicate in its low six bits and the choice between sp and psp
      // in its top bit; the saved register follows in the second byte.
      unsigned b1 = r.byte(), b2 = r.byte();
      uint64_t t = r.leb(), off = r.leb();
      if (r.cut) return;
      if (b1 & 0x80)
        outf("\tX3:spill_sprel_p(qp=p%u,t=%" PRIu64 ",reg=%s,spoff=0x%" PRIx64 ")\n", b1 & 0x3f, t,
             areg(b2 & 0x7f).c_str(), 4 * off);
      else
        outf("\tX3:spill_psprel_p(qp=p%u,t=%" PRIu64 ",reg=%s,pspoff=0x10-0x%" PRIx64 ")\n",
             b1 & 0x3f, t, areg(b2 & 0x7f).c_str(), 4 * off);
      return;
    }
    case 4: {
      unsigned b1 = r.byte(), b2 = r.byte(), b3 = r.byte();
      uint64_t t = r.leb();
      if (r.cut) return;
      // With the predicate in the first byte, the register and target bytes of X2 move one place
      // on, so x comes from the second byte here.
      unsigned x = b2 >> 7;
      if (x == 0 && b3 == 0)
        outf("\tX4:restore_p(qp=p%u,t=%" PRIu64 ",reg=%s)\n", b1 & 0x3f, t,
             areg(b2 & 0x7f).c_str());
      else
        outf("\tX4:spill_reg_p(qp=p%u,t=%" PRIu64 ",reg=%s,treg=%s)\n", b1 & 0x3f, t,
             areg(b2 & 0x7f).c_str(), treg(x, b3).c_str());
      return;
    }
  }
  unknown(op);
}

// Region headers have been taken out by the caller, so op is at least 0x80 and op >> 5 lies
// between 4 and 7. The tests then go from the shortest prefix to the longest; each relies on the
// earlier ones having returned.
void decode_prologue(unsigned op, operand_reader &r) {
  vof_cursor &c = r.c;
  switch (op >> 5) {
    case 4:
      return void(outf("\tP1:br_mem(brmask=[%s])\n", br_mask(op & 0x1f).c_str()));
    case 5: {
      if (!(op & 0x10)) {
        unsigned b1 = r.byte();
        if (r.cut) return;
        // The five mask bits straddle two bytes. Op 0xa1 followed by 0xa3 gives mask 1 << 1 | 1 =
        // 3, so b1 and b2, saved from r35 on.
        return void(outf("\tP2:br_gr(brmask=[%s],gr=r%u)\n",
                         br_mask((op & 0xf) << 1 | b1 >> 7).c_str(), b1 & 0x7f));
      }
      if (!(op & 0x08)) {
        unsigned b1 = r.byte();
        if (r.cut) return;
        // The selector straddles the bytes in the same way as the P2 mask, with its lowest bit in
        // the top bit of the second byte.
        return decode_p3((op & 7) << 1 | b1 >> 7, b1 & 0x7f);
      }
      if (op == 0xb8) return decode_p4(c);
      if (op == 0xb9) {
        unsigned b1 = r.byte(), b2 = r.byte(), b3 = r.byte();
        if (r.cut) return;
        // Three bytes hold 4 + 20 bits: the high nibble of the first is the general mask, its low
        // nibble the top of the floating-point mask. Bytes 0x10 0x00 0x01 give r4 and f2.
        return void(outf("\tP5:frgr_mem(grmask=[%s],frmask=[%s])\n", gr_mask(b1 >> 4).c_str(),
                         fr_mask((b1 & 0xf) << 16 | b2 << 8 | b3).c_str()));
      }
      return unknown(op);
    }
    case 6:
      if (op & 0x10) return void(outf("\tP6:gr_mem(grmask=[%s])\n", gr_mask(op & 0xf).c_str()));
      return void(outf("\tP6:fr_mem(frmask=[%s])\n", fr_mask(op & 0xf).c_str()));
  }
  // Only first bytes from 0xe0 up get here, as the switch returns for the rest. Those below 0xf0
  // are P7, with the selector in the low nibble.
  if (!(op & 0x10)) {
    uint64_t t = r.leb();
    if (r.cut) return;
    return decode_p7(op & 0xf, t, r);
  }
  switch (op) {
    case 0xf0: {
      unsigned selector = r.byte();
      uint64_t v = r.leb();
      if (r.cut) return;
      return decode_p8(selector, v);
    }
    case 0xf1: {
      unsigned b1 = r.byte(), b2 = r.byte();
      if (r.cut) return;
      return void(outf("\tP9:gr_gr(grmask=[%s],r%u)\n", gr_mask(b1 & 0xf).c_str(), b2 & 0x7f));
    }
    case 0xff: {
      unsigned abi = r.byte(), context = r.byte();
      if (r.cut) return;
      static constexpr const char *k_abis[] = {"@svr4", "@hpux", "@nt"};
      char buf[16];
      // ABI numbers beyond the three names are printed in hexadecimal, which also keeps the index
      // inside the table.
      if (abi < 3)
        snprintf(buf, sizeof buf, "%s", k_abis[abi]);
      else
        snprintf(buf, sizeof buf, "0x%x", abi);
      return void(outf("\tP10:unwabi(abi=%s,context=0x%02x)\n", buf, context));
    }
    case 0xf9:
    case 0xfa:
    case 0xfb:
    case 0xfc:
      return decode_x(op, r);
  }
  unknown(op);
}

// The same first bytes mean other things than in a prologue, so the caller must pass on the right
// region kind. 0x80 to 0xbf are B1, 0xc0 to 0xdf B2, 0xe0 to 0xef B3, and the rest B4 or an X
// format.
void decode_body(unsigned op, operand_reader &r) {
  switch (op >> 5) {
    case 4:
    case 5:
      return void(outf(op & 0x20 ? "\tB1:copy_state(label=%u)\n" : "\tB1:label_state(label=%u)\n",
                       op & 0x1f));
    case 6: {
      uint64_t t = r.leb();
      if (r.cut) return;
      return void(outf("\tB2:epilogue(t=%" PRIu64 ",ecount=%u)\n", t, op & 0x1f));
    }
  }
  if (!(op & 0x10)) {
    uint64_t t = r.leb(), ecount = r.leb();
    if (r.cut) return;
    return void(outf("\tB3:epilogue(t=%" PRIu64 ",ecount=%" PRIu64 ")\n", t, ecount));
  }
  // Just 0xf0 and 0xf8 pass this test, and bit 3 tells label from copy. It has to precede
  // decode_x, which has no case for low bits of zero.
  if ((op & 7) == 0) {
    uint64_t label = r.leb();
    if (r.cut) return;
    return void(outf(
        op & 8 ? "\tB4:copy_state(label=%" PRIu64 ")\n" : "\tB4:label_state(label=%" PRIu64 ")\n",
        label));
  }
  decode_x(op, r);
}
}  // namespace

// The length outlives a decoder call. At zero, a P4 that comes before any region header prints an
// empty mask instead of using the length of an earlier region.
void reset_ia64_region_length() { current_region_length = 0; }

// Decodes one descriptor and returns the region kind, which the caller must hand to the next call
// because it decides how later bytes are read. At the end of the area the kind comes back
// unchanged. Otherwise at least one byte is consumed, so a loop over the area ends.
bool decode_ia64_unwind_descriptor(vof_cursor &c, bool body) {
  if (c.at_end()) return body;
  unsigned op = c.u8();
  operand_reader r{c};
  if (!(op & 0x80)) {
    if (!(op & 0x40)) {
      // The short header keeps length and kind in one byte: 0x2a is a body region of length 10.
      current_region_length = op & 0x1f;
      body = op & 0x20;
      outf("    R1:%s(rlen=%" PRIu64 ")\n", body ? "body" : "prologue", current_region_length);
    } else if (!(op & 0x20)) {
      unsigned b1 = r.byte();
      uint64_t rlen = r.leb();
      // A truncated header changes neither the stored length nor the region kind.
      if (!r.cut) {
        // Op 0x46 followed by 0x20 gives mask 6 << 1 | 0 = 12, which is rp and ar.pfs, saved from
        // r32 on.
        unsigned mask = (op & 7) << 1 | b1 >> 7;
        std::string names;
        static constexpr struct {
          unsigned bit;
          const char *name;
        } k_bits[] = {{8, "rp"}, {4, "ar.pfs"}, {2, "psp"}, {1, "pr"}};
        for (const auto &b : k_bits)
          if (mask & b.bit) names += (names.empty() ? "" : ",") + std::string(b.name);
        current_region_length = rlen;
        body = false;
        outf("    R2:prologue_gr(mask=[%s],grsave=r%u,rlen=%" PRIu64 ")\n", names.c_str(),
             b1 & 0x7f, rlen);
      }
    } else {
      uint64_t rlen = r.leb();
      if (!r.cut) {
        current_region_length = rlen;
        // The low two bits hold the kind and just the value 1 is a body; any other is treated as a
        // prologue.
        body = (op & 3) == 1;
        outf("    R3:%s(rlen=%" PRIu64 ")\n", body ? "body" : "prologue", rlen);
      }
    }
  } else if (body) {
    decode_body(op, r);
  } else {
    decode_prologue(op, r);
  }
  // Operands that would run past the end of the area are not read.
  if (r.cut) outf("Truncated descriptor 0x%02x\n", op);
  return body;
}

namespace {
// For each section, the member named ".IA_64.unwind_info" of the first group
// that holds it (null when none), found in one pass over the groups.
std::vector<const section_header *> group_info_sections() {
  // Indexed by section number. The pointers lead into fs.section_headers, so that vector must not
  // grow while the result is in use.
  std::vector<const section_header *> info(fs.section_headers.size(), nullptr);
  // Kept apart from info because a group without an information section leaves null there, and its
  // members must still count as taken.
  std::vector<bool> grouped(fs.section_headers.size(), false);
  for (const section_header &g : fs.section_headers) {
    if (g.sh_type != 17) continue;
    std::span<const uint8_t> raw;
    if (!read_file_data(g.sh_offset, 1, g.sh_size, nullptr, raw)) continue;
    vof_cursor c = cursor_of(raw);
    // A group section opens with a flag word, so the member indexes start after it.
    c.u32();
    std::vector<uint32_t> members;
    const section_header *found = nullptr;
    while (c.has(4)) {
      uint32_t m = c.u32();
      // Indexes come from the file and are used to subscript three vectors below, so one out of
      // range is dropped here.
      if (m >= fs.section_headers.size()) continue;
      members.push_back(m);
      if (!found && section_name(&fs.section_headers[m]) == ".IA_64.unwind_info")
        found = &fs.section_headers[m];
    }
    // Assigned after the whole group has been read, since the information section may be listed
    // behind the table it belongs to.
    for (uint32_t m : members)
      if (!grouped[m]) grouped[m] = true, info[m] = found;
  }
  return info;
}

// A section with the group flag takes its partner from the group map alone, even when that is
// null. Otherwise the name decides: ".gnu.linkonce.ia64unw.f" leads to ".gnu.linkonce.ia64unwi.f",
// and ".IA_64.unwind.text.f" to ".IA_64.unwind_info.text.f". A name with neither prefix leads to
// plain ".IA_64.unwind_info".
const section_header *find_info_section(size_t index,
                                        const std::vector<const section_header *> &groups) {
  const section_header &sec = fs.section_headers[index];
  if (sec.sh_flags & 0x200) return groups[index];
  std::string_view name = section_name(&sec);
  static constexpr std::string_view k_linkonce = ".gnu.linkonce.ia64unw.";
  if (name.starts_with(k_linkonce))
    return find_section_by_name(".gnu.linkonce.ia64unwi." +
                                std::string(name.substr(k_linkonce.size())));
  static constexpr std::string_view k_table = ".IA_64.unwind";
  std::string suffix = name.starts_with(k_table) ? std::string(name.substr(k_table.size())) : "";
  return find_section_by_name(".IA_64.unwind_info" + suffix);
}

void print_table_name(const section_header &sec) {
  if (fs.have_section_names)
    outf("'%s'", section_display_name(&sec));
  else
    outf("%d", static_cast<int>(sec.sh_name));
}

// One table row, stored in the file as three addresses of 4 or 8 bytes, hence the 3 * a in the
// size computations. A section of zero means that no relocation has tied the address to a section.
struct ia64_entry {
  unwind_address start, end, info;
};

// Places entries by their SEGREL relocations; false drops the table.
bool apply_ia64_relocations(size_t index, std::vector<ia64_entry> &table) {
  unsigned a = fs.is_32bit ? 4 : 8;
  for (const section_header &rel : fs.section_headers) {
    if (rel.sh_type != 4 || rel.sh_info != index) continue;
    std::vector<reloc_entry> relocs;
    // An unreadable relocation section gives up the whole table, whereas a single odd relocation
    // below is skipped with a warning.
    if (!read_reloc_entries(rel.sh_offset, rel.sh_size, true, relocs)) return false;
    std::vector<symbol_record> symbols;
    // With a bad link the symbol list stays empty, and the range check on sym then skips the
    // relocations.
    if (rel.sh_link < fs.section_headers.size())
      read_symbols(fs.section_headers[rel.sh_link], symbols);
    for (const reloc_entry &r : relocs) {
      uint32_t type = reloc_type_of(r.r_info);
      const char *name = ia64_reloc_name(type);
      if (!name) {
        quarn_warn("Skipping unknown relocation type: %u\n", type);
        continue;
      }
      if (strncmp(name, "R_IA64_SEGREL", 13) != 0) {
        quarn_warn("Skipping unexpected relocation type: %s\n", name);
        continue;
      }
      // The offset is split into a row and a field. With 8-byte addresses, offset 56 is row 56 /
      // 24 = 2 and field 56 / 8 % 3 = 1, the end address.
      uint64_t entry = r.r_offset / (3 * a);
      if (entry >= table.size()) {
        quarn_warn("Skipping reloc with overlarge offset: %" PRIx64 "\n", r.r_offset);
        continue;
      }
      // The symbol index sits above the type, which takes 8 bits of r_info in 32-bit files and 32
      // bits in 64-bit ones.
      uint64_t sym = fs.is_32bit ? r.r_info >> 8 : r.r_info >> 32;
      if (sym >= symbols.size()) continue;  // names nothing that was read
      unwind_address &slot = (r.r_offset / a) % 3 == 0   ? table[entry].start
                             : (r.r_offset / a) % 3 == 1 ? table[entry].end
                                                         : table[entry].info;
      slot.section = static_cast<uint16_t>(symbols[sym].st_shndx);
      // The value read from the table is replaced, not added to. The sum is unsigned, so a
      // negative addend wraps round to the intended smaller offset.
      slot.offset = static_cast<uint64_t>(r.r_addend) + symbols[sym].st_value;
    }
  }
  return true;
}

void show_info_block(const ia64_entry &e, size_t number, const section_header &info_sec,
                     std::span<const uint8_t> info) {
  unsigned a = fs.is_32bit ? 4 : 8;
  uint64_t address = e.info.offset;
  // A relocated address is relative to its section, so the section's address is added. Reserved
  // section numbers beyond the header table are left alone.
  if (e.info.section != 0 && e.info.section < fs.section_headers.size())
    address += fs.section_headers[e.info.section].sh_addr;
  uint64_t at = address - info_sec.sh_addr;
  // An address below the section wraps to a huge value and fails the first test. The second makes
  // sure that the 8-byte header can be read, and cannot underflow once the first has passed.
  if (at >= info.size() || info.size() - at < 8) {
    quarn_warn("Invalid offset %" PRIx64 " in table entry %ld\n", e.info.offset,
               static_cast<long>(number));
    return;
  }
  vof_cursor c = cursor_of(info);
  c.seek(at);
  uint64_t header = c.u64();
  unsigned version = static_cast<unsigned>(header >> 48);
  // Version, flags and length share one 64-bit word, and the length counts address-sized words. In
  // a 64-bit file 0x0001000300000002 is version 1 with both handler flags and 2 * 8 = 16 bytes of
  // descriptors.
  uint64_t flags = header >> 32 & 0xffff, length = header & 0xffffffff;
  outf("  v%u, flags=0x%" PRIx64 " (%s%s), len=%" PRIu64 " bytes\n", version, flags,
       flags & 1 ? " ehandler" : "", flags & 2 ? " uhandler" : "", length * a);
  if (version != 1) return void(outf("\tUnknown version.\n"));
  // A length that reaches beyond the section is cut to what is left. The subtraction relies on the
  // check above, which left room for the header.
  uint64_t start = at + 8, size = std::min<uint64_t>(length * a, info.size() - start);
  vof_cursor area = c.window(start, size);
  // Each block starts as a prologue, so descriptors ahead of the first region header are decoded
  // by the prologue rules.
  bool body = false;
  while (!area.at_end() && area.ok()) body = decode_ia64_unwind_descriptor(area, body);
}

// Prints one table. The base belongs to the caller and is passed by reference, so its value
// carries over from one section to the next.
void ia64_unwind_section(const function_table &t, size_t index, uint64_t &base,
                         const std::vector<const section_header *> &groups) {
  const section_header &sec = fs.section_headers[index];
  unsigned a = fs.is_32bit ? 4 : 8;
  const section_header *info_sec = find_info_section(index, groups);
  if (!info_sec) {
    outf("\nCould not find unwind info section for ");
    print_table_name(sec);
    return;
  }
  std::span<const uint8_t> info;
  // The result is not tested: with no information bytes the table is still listed, and only the
  // descriptor blocks are left out.
  read_file_data(info_sec->sh_offset, 1, info_sec->sh_size, "unwind info", info);
  outf("\nUnwind section ");
  print_table_name(sec);
  outf(" at offset 0x%" PRIx64 " contains %" PRIu64 " entries:\n", sec.sh_offset,
       sec.sh_size / (3 * a));
  if (!segment_base(sec, base)) return;
  std::span<const uint8_t> raw;
  if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "unwind table", raw)) return;
  // The row count comes from the bytes read, rounded down, so an incomplete last row is ignored.
  std::vector<ia64_entry> table(raw.size() / (3 * a));
  vof_cursor c = cursor_of(raw);
  for (ia64_entry &e : table) {
    // Addresses in the table are relative to the segment. Adding the base comes before the
    // relocations, which overwrite the fields they apply to.
    e.start.offset = c.uval(a) + base;
    e.end.offset = c.uval(a) + base;
    e.info.offset = c.uval(a) + base;
  }
  if (!apply_ia64_relocations(index, table)) return;
  for (size_t i = 0; i < table.size(); ++i) {
    const ia64_entry &e = table[i];
    print_function(t, e.start);
    outf("0x%" PRIx64 "-0x%" PRIx64 "], info at +0x%" PRIx64 "\n", e.start.offset, e.end.offset,
         e.info.offset - base);
    if (!info.empty()) show_info_block(e, i, *info_sec, info);
  }
}
}  // namespace

// The function table and the group map are built once and shared by all table sections.
void ia64_process_unwind() {
  function_table t;
  read_function_table(t, "Multiple auxillary string tables encountered\n");
  std::vector<const section_header *> groups = group_info_sections();
  uint64_t base = 0;
  bool any = false;
  for (size_t i = 0; i < fs.section_headers.size(); ++i) {
    if (fs.section_headers[i].sh_type != 0x70000001) continue;
    // Set as soon as a table section is seen, even if its information section then turns out to be
    // missing.
    any = true;
    ia64_unwind_section(t, i, base, groups);
  }
  if (!any) outf("\nThere are no unwind sections in this file.\n");
}
