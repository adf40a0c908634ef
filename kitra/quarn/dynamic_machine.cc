// Values of the processor- and OS-specific dynamic tags of MIPS, PA-RISC and
// IA-64 (-d), and the image fixups and relocations of IA-64 OpenVMS images,
// which the dynamic relocation display shows through the dynamic section.
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <string>

#include "quarn/quarn.h"
#include "quarn/reloc_names.h"

namespace {
// Null means the offset is outside the table or no strings are loaded, so callers need a text of
// their own for that case.
const char *dynamic_string(uint64_t offset) {
  if (fs.dynamic_strings.empty() || offset >= fs.dynamic_strings_length) return nullptr;
  return reinterpret_cast<const char *>(fs.dynamic_strings.data()) + offset;
}

// The cases leave the line open, and the single newline after the switch closes it.
void print_mips_dynamic_value(uint64_t tag, uint64_t value) {
  switch (tag) {
    case 0x70000005: {  // DT_MIPS_FLAGS
      static constexpr const char *k_flags[] = {"QUICKSTART",
                                                "NOTPOT",
                                                "NO_LIBRARY_REPLACEMENT",
                                                "NO_MOVE",
                                                "SGI_ONLY",
                                                "GUARANTEE_INIT",
                                                "DELTA_C_PLUS_PLUS",
                                                "GUARANTEE_START_INIT",
                                                "PIXIE",
                                                "DEFAULT_DELAY_LOAD",
                                                "REQUICKSTART",
                                                "REQUICKSTARTED",
                                                "CORD",
                                                "NO_UNRES_UNDEF",
                                                "RLD_ORDER_SAFE"};
      if (value == 0) {
        outf("NONE");
      } else {
        bool first = true;
        // Shift binds tighter than &, so this tests one bit at a time: 3 prints "QUICKSTART
        // NOTPOT". The comma keeps the change to first under the same if.
        for (unsigned bit = 0; bit < std::size(k_flags); ++bit)
          if (value >> bit & 1) outf("%s%s", first ? "" : " ", k_flags[bit]), first = false;
      }
      break;
    }
    case 0x70000004:  // DT_MIPS_IVERSION
      if (const char *s = dynamic_string(value))
        outf("Interface Version: %s", s);
      else
        outf("<corrupt: %016" PRIx64 ">", value);
      break;
    case 0x70000002: {  // DT_MIPS_TIME_STAMP
      std::string stamp = utc_stamp(value);
      // An empty string from utc_stamp stands for a value with no printable date.
      outf("Time Stamp: %s", stamp.empty() ? "<corrupt>" : stamp.c_str());
      break;
    }
    case 0x70000001:
    case 0x7000000a:
    case 0x7000000b:
    case 0x70000010:
    case 0x70000011:
    case 0x70000012:
    case 0x70000014:
    case 0x70000018:
    case 0x7000001a:
    case 0x7000001c:
    case 0x7000001e:
    case 0x70000021:
    case 0x7000002f:
      // These tags hold counts, indexes or versions, so they are printed as signed decimal; tags
      // without a case of their own go to the default and print in hex.
      outf("%" PRId64, static_cast<int64_t>(value));
      break;
    default:
      outf("0x%" PRIx64, value);
  }
  outf("\n");
}

void print_parisc_dynamic_value(uint64_t tag, uint64_t value) {
  // The flags tag is the one PA-RISC tag decoded here; other tags that reach this function print
  // as plain hex.
  if (tag != 0x60000001) return void(outf("0x%" PRIx64 "\n", value));  // DT_HP_DLD_FLAGS
  static constexpr const char *k_flags[] = {"HP_DEBUG_PRIVATE",
                                            "HP_DEBUG_CALLBACK",
                                            "HP_DEBUG_CALLBACK_BOR",
                                            "HP_NO_ENVVAR",
                                            "HP_BIND_NOW",
                                            "HP_BIND_NONFATAL",
                                            "HP_BIND_VERBOSE",
                                            "HP_BIND_RESTRICTED",
                                            "HP_BIND_SYMBOLIC",
                                            "HP_RPATH_FIRST",
                                            "HP_BIND_DEPTH_FIRST",
                                            "HP_GST",
                                            "HP_SHLIB_FIXED",
                                            "HP_MERGE_SHLIB_SEG",
                                            "HP_NODELETE",
                                            "HP_GROUP",
                                            "HP_PROTECT_LINKAGE_TABLE"};
  bool first = true;
  for (unsigned bit = 0; bit < std::size(k_flags); ++bit)
    if (value >> bit & 1) {
      outf("%s%s", first ? "" : " ", k_flags[bit]);
      first = false;
      // Clearing the named bits leaves just the unnamed ones for the line after the loop.
      value &= ~(uint64_t{1} << bit);
    }
  // Prints leftover bits in hex, and also covers zero, where first is still true and "0" is
  // printed. The names cover bits 0 to 16, so 0x20001 gives "HP_DEBUG_PRIVATE 20000".
  if (value || first) outf("%s%" PRIx64, first ? "" : " ", value);
  outf("\n");
}

void print_ia64_dynamic_value(uint64_t tag, uint64_t value) {
  switch (tag) {
    case 0x70000000:  // DT_IA_64_PLT_RESERVE
      // Shown as a range whose end is 24 bytes, three 8-byte words, past the start: 0x1000 prints
      // "0x1000 -- 0x1018".
      outf("0x%" PRIx64 " -- 0x%" PRIx64, value, value + 24);
      break;
    case 0x60000035:  // DT_IA_64_VMS_LINKTIME
      // print_vms_timestamp writes no newline, so the shared one below ends this line as well.
      print_vms_timestamp(value);
      break;
    case 0x60000015: {  // DT_IA_64_VMS_LNKFLAGS
      // Bits are written out rather than taken from the position because the sequence has a gap at
      // 0x100. The names carry their own leading blank: 0x280 prints "0x280 MAIN EXE_INIT".
      static constexpr struct {
        uint64_t bit;
        const char *name;
      } k_flags[] = {{0x1, " CALL_DEBUG"},    {0x2, " NOP0BUFS"},      {0x4, " P0IMAGE"},
                     {0x8, " MKTHREADS"},     {0x10, " UPCALLS"},      {0x20, " IMGSTA"},
                     {0x40, " INITIALIZE"},   {0x80, " MAIN"},         {0x200, " EXE_INIT"},
                     {0x400, " TBK_IN_IMG"},  {0x800, " DBG_IN_IMG"},  {0x1000, " TBK_IN_DSF"},
                     {0x2000, " DBG_IN_DSF"}, {0x4000, " SIGNATURES"}, {0x8000, " REL_SEG_OFF"}};
      outf("0x%" PRIx64, value);
      for (const auto &f : k_flags)
        if (value & f.bit) out_text(f.name);
      break;
    }
    default:
      outf("0x%" PRIx64, value);
  }
  outf("\n");
}

// Gives both forms of a type the same width so that the columns after it line up. A type without a
// name takes 10 characters as "0x" and eight digits, so blanks has to be width - 10: 22 for 32,
// and 21 for 31.
std::string ia64_type_text(uint32_t type, int width, int blanks) {
  char buf[96];
  if (const char *name = ia64_reloc_name(type))
    snprintf(buf, sizeof buf, "%-*s", width, name);
  else
    snprintf(buf, sizeof buf, "0x%08x%*s", type, blanks, "");
  return buf;
}

// Prints one table of 32-byte fixup records, found at an offset from the start of the dynamic
// section. The other arguments come from entries seen earlier in the caller's pass. False means
// the table could not be read, and the caller then does not count it.
bool print_vms_fixups(uint64_t offset, uint64_t count, uint64_t needed, uint64_t strsz,
                      uint64_t needed_ident, uint64_t fixup_needed) {
  std::span<const uint8_t> raw;
  if (!read_file_data(fs.dynamic_offset + offset, 32, count, "dynamic section image fixups", raw))
    return false;
  const char *library = "???";
  if (needed < strsz && dynamic_string(needed))
    library = dynamic_string(needed);
  else
    quarn_warn("corrupt library name index of 0x%" PRIx64 " found in dynamic entry", needed);
  outf("\nImage fixups for needed library #%d: %s - ident: %" PRIx64 "\n",
       static_cast<int>(fixup_needed), library, needed_ident);
  outf("Seg Offset           Type                             SymVec DataType\n");
  vof_cursor c = cursor_of(raw);
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t fixup_offset = c.u64();
    uint32_t type = c.u32(), segment = c.u32();
    // A record is 8 + 4 + 4 + 8 + 4 + 4 = 32 bytes. The 8 bytes skipped here are not shown, but
    // have to be passed over to reach the symbol vector index.
    c.skip(8);
    uint32_t symvec = c.u32(), data_type = c.u32();
    outf("%3u %016" PRIx64 " %s %6u 0x%08x\n", segment, fixup_offset,
         ia64_type_text(type, 32, 22).c_str(), symvec, data_type);
  }
  return true;
}

// Works like print_vms_fixups, but on 40-byte records: 8 + 4 + 4 + 8 + 8 + 4, then 4 unshown bytes
// that keep the cursor in step with the next record.
bool print_vms_image_relocs(uint64_t offset, uint64_t count) {
  std::span<const uint8_t> raw;
  if (!read_file_data(fs.dynamic_offset + offset, 40, count, "dynamic section image relocations",
                      raw))
    return false;
  outf("\nImage relocs\n");
  outf("Seg Offset   Type                            Addend            Seg Sym Off\n");
  vof_cursor c = cursor_of(raw);
  for (uint64_t i = 0; i < count; ++i) {
    uint64_t rel_offset = c.u64();
    uint32_t type = c.u32(), segment = c.u32();
    uint64_t addend = c.u64(), sym_offset = c.u64();
    uint32_t sym_segment = c.u32();
    c.skip(4);
    outf("%3u %08" PRIx64 " %s 0x%016" PRIx64 " %3u %08" PRIx64 "\n", segment, rel_offset,
         ia64_type_text(type, 31, 21).c_str(), addend, sym_segment, sym_offset);
  }
  return true;
}
}  // namespace

void print_machine_dynamic_value(uint64_t tag, uint64_t value) {
  // The numbers are ELF e_machine values: 8 and 10 are MIPS, 15 is PA-RISC and 50 is IA-64. Other
  // machines get the value in hex.
  switch (fs.file_header.e_machine) {
    case 8:
    case 10:
      return print_mips_dynamic_value(tag, value);
    case 15:
      return print_parisc_dynamic_value(tag, value);
    case 50:
      return print_ia64_dynamic_value(tag, value);
  }
  outf("0x%" PRIx64 "\n", value);
}

void print_vms_timestamp(uint64_t value) {
  // 100-nanosecond units since 1858-11-17; a value so small that the shift
  // to 1970 overflows has no date.
  int64_t units;
  // The constant is the 40587 days from 1858-11-17 to 1970-01-01: 40587 * 86400 seconds * 10000000
  // units.
  if (__builtin_sub_overflow(static_cast<int64_t>(value), int64_t{35067168000000000}, &units))
    units = 0;
  // Ten million units make a second, so 35067168010000000 becomes 1 and prints as
  // 1970-01-01T00:00:01.
  time_t when = static_cast<time_t>(units / 10000000);
  struct tm parts;
  if (!gmtime_r(&when, &parts)) return;
  outf("%04u-%02u-%02uT%02u:%02u:%02u", parts.tm_year + 1900u, parts.tm_mon + 1u,
       unsigned(parts.tm_mday), unsigned(parts.tm_hour), unsigned(parts.tm_min),
       unsigned(parts.tm_sec));
}

int display_vms_image_relocs() {
  uint64_t needed = 0, strsz = 0, needed_ident = 0, img_count = 0, fixup_count = 0,
           fixup_needed = 0, strtab_offset = 0;
  bool own_strings = false;
  int tables = 0;
  // One pass in file order: an entry that gives a table's offset prints the table at once, using
  // the library, ident and counts seen up to then. The entries holding those values therefore have
  // to come before it.
  for (auto [tag, value] : fs.dynamic_entries) {
    switch (tag) {
      case 1:
        needed = value;
        break;
      case 10:
        strsz = value;
        // Strings that are already loaded are left alone. Otherwise they are read from the string
        // table offset gathered so far, with STRSZ as the length.
        if (fs.dynamic_strings.empty()) {
          std::span<const uint8_t> raw;
          if (read_file_data(fs.dynamic_offset + strtab_offset, 1, strsz, "dynamic string section",
                             raw)) {
            fs.dynamic_strings.assign(raw.begin(), raw.end());
            fs.dynamic_strings.push_back(0);
            fs.dynamic_strings_length = raw.size();
            own_strings = true;
          }
        }
        break;
      case 0x6000001d:
        needed_ident = value;
        break;
      case 0x6000001f:
        img_count = value;
        break;
      case 0x60000023:
        fixup_count = value;
        break;
      case 0x60000025:
        fixup_needed = value;
        break;
      case 0x60000041:
        strtab_offset = value;
        break;
      case 0x60000049:
        // The bool result adds 1 for a table that was printed and 0 for one that could not be
        // read.
        tables += print_vms_fixups(value, fixup_count, needed, strsz, needed_ident, fixup_needed);
        break;
      case 0x60000045:
        tables += print_vms_image_relocs(value, img_count);
        break;
    }
  }
  // Strings loaded just for this pass are dropped again, because an empty dynamic_strings is how
  // other code, such as display_dynamic_section, tells that they still have to be read.
  if (own_strings) {
    fs.dynamic_strings.clear();
    fs.dynamic_strings_length = 0;
  }
  return tables;
}
