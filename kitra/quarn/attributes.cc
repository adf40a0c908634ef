// Build attributes (-A): the generic vendor/group container, the generic value
// and raw dumps, the value printers of each vendor and machine, the prelink
// library lists and the dispatch of the architecture-specific report.
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <ctime>
#include <string>

#include "quarn/quarn.h"

// Decodes build-attribute sections and a few other machine-specific tables into text.
// display_arch_specific picks the vendor name, section type and printers for the file's machine;
// process_attributes then splits each matching section into vendor subsections, and process_vendor
// splits those into groups. The printers take one tag and its value at a time from a vof_cursor
// passed by reference, so its position is the state they share and their loops rely on it moving
// forward. Lengths read from the file are checked against the bytes left before a window is cut
// from them.
uint64_t attribute_uleb(vof_cursor &c) { return c.leb128(false).value; }

namespace {
// A NUL-terminated value shown in the width of the bytes left but one; the
// cursor moves past its NUL, or to the end when there is none.
void attribute_string(vof_cursor &c) {
  // At least one byte must be left, or the width left - 1 below would wrap; both callers check for
  // two. With 6 bytes left holding "abc", a NUL and two more, the width is 5 and the cursor moves
  // by 4.
  size_t left = c.remaining();
  std::span<const uint8_t> rest = c.rest();
  size_t len = 0;
  while (len < rest.size() && rest[len] != 0) ++len;
  print_symbol(static_cast<int>(std::min<size_t>(left - 1, INT_MAX)),
               std::string_view(reinterpret_cast<const char *>(rest.data()), len));
  c.skip(std::min(len + 1, left));
}
}  // namespace

// Seconds since the epoch as UTC, so 0 gives "1970-01-01T00:00:00"; the result is empty when the
// time cannot be converted. The text is 19 characters, which with its NUL fills the buffer
// exactly, and the remainders hold year and month to their widths.
std::string utc_stamp(uint64_t seconds) {
  time_t when = static_cast<time_t>(seconds);
  struct tm parts;
  char buf[20] = "";
  if (gmtime_r(&when, &parts))
    snprintf(buf, sizeof buf, "%04u-%02u-%02uT%02u:%02u:%02u", (parts.tm_year + 1900u) % 10000u,
             (parts.tm_mon + 1u) % 100u, unsigned(parts.tm_mday), unsigned(parts.tm_hour),
             unsigned(parts.tm_min), unsigned(parts.tm_sec));
  return buf;
}

// The low bit of the tag chooses the form: odd is a string, even a ULEB128 number. Callers that
// have printed their own label pass 0 for a number or -1 for a string, since a label is written
// only for a positive tag and -1 is odd.
void display_tag_value(int tag, vof_cursor &c) {
  if (tag > 0) outf("  Tag_unknown_%d: ", tag);
  if (c.at_end()) return quarn_warn("<corrupt tag>\n");
  if (tag & 1) {
    outf("\"");
    if (c.remaining() > 1) {
      attribute_string(c);
    } else {
      outf("<corrupt string tag>");
      // Consuming the leftover byte lets the caller's loop over the group end.
      c.skip(c.remaining());
    }
    outf("\"\n");
    return;
  }
  uint64_t value = attribute_uleb(c);
  outf("%ld (0x%lx)\n", static_cast<long>(value), static_cast<unsigned long>(value));
}

void print_mips_fp_abi(uint64_t value) {
  static constexpr const char *k_names[] = {"Hard or soft float",
                                            "Hard float (double precision)",
                                            "Hard float (single precision)",
                                            "Soft float",
                                            "Hard float (MIPS32r2 64-bit FPU 12 callee-saved)",
                                            "Hard float (32-bit CPU, Any FPU)",
                                            "Hard float (32-bit CPU, 64-bit FPU)",
                                            "Hard float compat (32-bit CPU, 64-bit FPU)",
                                            "NaN 2008 compatibility"};
  if (value < std::size(k_names))
    outf("%s\n", k_names[value]);
  else
    outf("??? (%d)\n", static_cast<int>(value));
}

namespace {
// Prints value `v` from `names`, or the unknown form.
void named_value(std::span<const char *const> names, uint64_t v) {
  // A null entry marks a value without a name inside the table's range; it is printed like one
  // past the end.
  if (v < names.size() && names[v])
    outf("%s\n", names[v]);
  else
    outf("??? (%d)\n", static_cast<int>(v));
}

}  // namespace

void display_mips_attribute(int tag, vof_cursor &c) {
  if (tag == 4) {
    outf("  Tag_GNU_MIPS_ABI_FP: ");
    return print_mips_fp_abi(attribute_uleb(c));
  }
  if (tag == 8) {
    static constexpr const char *k_msa[] = {"Any MSA or not", "128-bit MSA"};
    outf("  Tag_GNU_MIPS_ABI_MSA: ");
    return named_value(k_msa, attribute_uleb(c));
  }
  display_tag_value(tag & 1, c);
}

namespace {
using public_printer = void (*)(vof_cursor &c);
using gnu_printer = void (*)(int tag, vof_cursor &c);

void display_sparc_attribute(int tag, vof_cursor &c) {
  if (tag != 4 && tag != 8) return display_tag_value(tag, c);
  uint64_t mask = attribute_uleb(c);
  outf(tag == 4 ? "  Tag_GNU_Sparc_HWCAPS: " : "  Tag_GNU_Sparc_HWCAPS2: ");
  struct cap {
    uint32_t bit;
    const char *hw, *hw2;
  };
  // Each bit has one name per tag: `hw` for tag 4, `hw2` for tag 8. A null name means that the bit
  // prints nothing under that tag. Mask 0x3 gives "mul32|div32" for tag 4 and "fjathplus|vis3b"
  // for tag 8.
  static constexpr cap k_caps[] = {
      {0x1, "mul32", "fjathplus"}, {0x2, "div32", "vis3b"},      {0x4, "fsmuld", "adp"},
      {0x8, "v8plus", "sparc5"},   {0x10, "popc", "mwait"},      {0x20, "vis", "xmpmul"},
      {0x40, "vis2", "xmont2"},    {0x80, "ASIBlkInit", "nsec"}, {0x100, "fmaf", nullptr},
      {0x400, "vis3", nullptr},    {0x800, "hpc", nullptr},      {0x1000, "random", "fjathhpc"},
      {0x2000, "trans", "fjdes"},  {0x4000, "fjfmau", nullptr},  {0x8000, "ima", nullptr},
      {0x10000, "cspare", "fjaes"}};
  if (mask == 0) outf("0");
  bool first = true;
  for (const cap &k : k_caps) {
    const char *n = tag == 4 ? k.hw : k.hw2;
    if (n && (mask & k.bit)) outf("%s%s", first ? "" : "|", n), first = false;
  }
  outf("\n");
}

void display_power_attribute(int tag, vof_cursor &c) {
  static constexpr const char *k_fp[] = {"Hard or soft float", "Hard float", "Soft float",
                                         "Single-precision hard float"};
  static constexpr const char *k_vector[] = {"Any", "Generic", "AltiVec", "SPE"};
  static constexpr const char *k_struct[] = {"Any", "r3/r4", "Memory"};
  if (tag == 4) {
    outf("  Tag_GNU_Power_ABI_FP: ");
    return named_value(k_fp, attribute_uleb(c));
  }
  if (tag == 8) {
    outf("  Tag_GNU_Power_ABI_Vector: ");
    return named_value(k_vector, attribute_uleb(c));
  }
  if (tag == 12) {
    // Checked before the label is printed, so a missing value leaves only the warning.
    if (c.at_end()) return quarn_warn("corrupt Tag_GNU_Power_ABI_Struct_Return\n");
    outf("  Tag_GNU_Power_ABI_Struct_Return: ");
    return named_value(k_struct, attribute_uleb(c));
  }
  display_tag_value(tag & 1, c);
}

void display_s390_attribute(int tag, vof_cursor &c) {
  static constexpr const char *k_vector[] = {"any", "software", "hardware"};
  if (tag == 8) {
    outf("  Tag_GNU_S390_ABI_Vector: ");
    return named_value(k_vector, attribute_uleb(c));
  }
  display_tag_value(tag & 1, c);
}

// A vendor string: the text when at least two bytes are left, else the
// corrupt form and the rest of the group is skipped.
void vendor_string(vof_cursor &c) {
  // Two bytes are the least that can hold a character and its NUL. Skipping the rest otherwise
  // keeps the caller's loop from reading the stray byte as a new tag.
  if (c.remaining() >= 2) {
    attribute_string(c);
  } else {
    outf("<corrupt>");
    c.skip(c.remaining());
  }
}

// Indexed by the attribute's value, so the order is fixed: 10 is "v7". It serves both CPU_arch and
// the value nested in also_compatible_with.
constexpr const char *k_cpu_arch[] = {"Pre-v4", "v4",   "v4T",   "v5T",   "v5TE",
                                      "v5TEJ",  "v6",   "v6KZ",  "v6T2",  "v6K",
                                      "v7",     "v6-M", "v6S-M", "v7E-M", "v8"};

// One row per known tag; `kind` tells display_arm_attribute how to read the value, and `values` is
// filled only for kind 3. A row of kind 0 needs a matching case in that function's switch, or its
// value stays unread and is taken for the next tag.
struct arm_attribute {
  unsigned tag;
  const char *name;
  int kind;  // 1 string, 2 number, 0 decoded in code, else value names
  std::span<const char *const> values;
};

// Makes a span over a list of names written in place. The array is static inside the lambda, so
// the span stays valid after the expression ends, as the static tables holding it need. The macro
// is variadic because the names are separated by commas.
#define VALUES(...)                                   \
  [] {                                                \
    static constexpr const char *v[] = {__VA_ARGS__}; \
    return std::span<const char *const>(v);           \
  }()

const arm_attribute *find_arm_attribute(unsigned tag) {
  static const arm_attribute k_table[] = {
      {4, "CPU_raw_name", 1, {}},
      {5, "CPU_name", 1, {}},
      {6, "CPU_arch", 3, k_cpu_arch},
      {7, "CPU_arch_profile", 0, {}},
      {8, "ARM_ISA_use", 3, VALUES("No", "Yes")},
      {9, "THUMB_ISA_use", 3, VALUES("No", "Thumb-1", "Thumb-2")},
      {10, "FP_arch", 3,
       VALUES("No", "VFPv1", "VFPv2", "VFPv3", "VFPv3-D16", "VFPv4", "VFPv4-D16", "FP for ARMv8",
              "FPv5/FP-D16 for ARMv8")},
      {11, "WMMX_arch", 3, VALUES("No", "WMMXv1", "WMMXv2")},
      {12, "Advanced_SIMD_arch", 3,
       VALUES("No", "NEONv1", "NEONv1 with Fused-MAC", "NEON for ARMv8")},
      {13, "PCS_config", 3,
       VALUES("None", "Bare platform", "Linux application", "Linux DSO", "PalmOS 2004",
              "PalmOS (reserved)", "SymbianOS 2004", "SymbianOS (reserved)")},
      {14, "ABI_PCS_R9_use", 3, VALUES("V6", "SB", "TLS", "Unused")},
      {15, "ABI_PCS_RW_data", 3, VALUES("Absolute", "PC-relative", "SB-relative", "None")},
      {16, "ABI_PCS_RO_data", 3, VALUES("Absolute", "PC-relative", "None")},
      {17, "ABI_PCS_GOT_use", 3, VALUES("None", "direct", "GOT-indirect")},
      {18, "ABI_PCS_wchar_t", 3, VALUES("None", "??? 1", "2", "??? 3", "4")},
      {19, "ABI_FP_rounding", 3, VALUES("Unused", "Needed")},
      {20, "ABI_FP_denormal", 3, VALUES("Unused", "Needed", "Sign only")},
      {21, "ABI_FP_exceptions", 3, VALUES("Unused", "Needed")},
      {22, "ABI_FP_user_exceptions", 3, VALUES("Unused", "Needed")},
      {23, "ABI_FP_number_model", 3, VALUES("Unused", "Finite", "RTABI", "IEEE 754")},
      {24, "ABI_align_needed", 0, {}},
      {25, "ABI_align_preserved", 0, {}},
      {26, "ABI_enum_size", 3, VALUES("Unused", "small", "int", "forced to int")},
      {27, "ABI_HardFP_use", 3, VALUES("As Tag_FP_arch", "SP only", "Reserved", "Deprecated")},
      {28, "ABI_VFP_args", 3, VALUES("AAPCS", "VFP registers", "custom", "compatible")},
      {29, "ABI_WMMX_args", 3, VALUES("AAPCS", "WMMX registers", "custom")},
      {30, "ABI_optimization_goals", 3,
       VALUES("None", "Prefer Speed", "Aggressive Speed", "Prefer Size", "Aggressive Size",
              "Prefer Debug", "Aggressive Debug")},
      {31, "ABI_FP_optimization_goals", 3,
       VALUES("None", "Prefer Speed", "Aggressive Speed", "Prefer Size", "Aggressive Size",
              "Prefer Accuracy", "Aggressive Accuracy")},
      {32, "compatibility", 0, {}},
      {34, "CPU_unaligned_access", 3, VALUES("None", "v6")},
      {36, "FP_HP_extension", 3, VALUES("Not Allowed", "Allowed")},
      {38, "ABI_FP_16bit_format", 3, VALUES("None", "IEEE 754", "Alternative Format")},
      {42, "MPextension_use", 3, VALUES("Not Allowed", "Allowed")},
      {44, "DIV_use", 3,
       VALUES("Allowed in Thumb-ISA, v7-R or v7-M", "Not allowed",
              "Allowed in v7-A with integer division extension")},
      {64, "nodefaults", 0, {}},
      {65, "also_compatible_with", 0, {}},
      {66, "T2EE_use", 3, VALUES("Not Allowed", "Allowed")},
      {67, "conformance", 1, {}},
      {68, "Virtualization_use", 3,
       VALUES("Not Allowed", "TrustZone", "Virtualization Extensions",
              "TrustZone and Virtualization Extensions")},
      {70, "MPextension_use_legacy", 3, VALUES("Not Allowed", "Allowed")}};
  for (const arm_attribute &a : k_table)
    if (a.tag == tag) return &a;
  return nullptr;
}

// Shared by tags 24 and 25, which differ only in the names for 0 to 2. From 4 to 12 the value is a
// power of two: 4 prints "8-byte and up to 16-byte extended", and 12 stands for 4096. The upper
// limit also keeps the shift in range.
void arm_alignment(unsigned tag, uint64_t v) {
  if (v <= 2) {
    static constexpr const char *k_needed[] = {"None", "8-byte", "4-byte"};
    static constexpr const char *k_preserved[] = {"None", "8-byte, except leaf SP", "8-byte"};
    outf("%s\n", tag == 24 ? k_needed[v] : k_preserved[v]);
  } else if (v == 3) {
    outf("??? 3\n");
  } else if (v <= 12) {
    outf("8-byte and up to %d-byte extended\n", 1 << v);
  } else {
    outf("??? (%d)\n", static_cast<int>(v));
  }
}

void display_arm_attribute(vof_cursor &c) {
  uint64_t tag = attribute_uleb(c);
  // A tag too wide for unsigned is looked up as 0, which has no row, so narrowing cannot make it
  // match a known tag.
  const arm_attribute *a = find_arm_attribute(tag <= UINT_MAX ? unsigned(tag) : 0);
  if (!a) return display_tag_value(static_cast<int>(tag), c);
  outf("  Tag_%s: ", a->name);
  if (a->kind == 1) return display_tag_value(-1, c);
  if (a->kind == 2) return display_tag_value(0, c);
  if (a->kind == 3) return named_value(a->values, attribute_uleb(c));
  switch (a->tag) {
    case 7: {
      uint64_t v = attribute_uleb(c);
      // The profile is stored as a character code, so 'A' arrives as 65.
      const char *name = v == 0     ? "None"
                         : v == 'A' ? "Application"
                         : v == 'M' ? "Microcontroller"
                         : v == 'R' ? "Realtime"
                         : v == 'S' ? "Application or Realtime"
                                    : nullptr;
      if (name)
        outf("%s\n", name);
      else
        outf("??? (%d)\n", static_cast<int>(v));
      return;
    }
    case 24:
    case 25:
      return arm_alignment(a->tag, attribute_uleb(c));
    case 32:
      outf("flag = %d, vendor = ", static_cast<int>(attribute_uleb(c)));
      vendor_string(c);
      outf("\n");
      return;
    case 64:
      outf("True\n");
      // The value carries no information beyond the tag's presence, but its byte must be consumed
      // or it would be read as the next tag.
      if (!c.at_end()) c.skip(1);
      return;
    case 65: {
      // The value is itself a tag and value, closed by a NUL. Bytes 6, 10, 0 print "v7", and the
      // loop below then takes the 0. For another inner tag the same loop discards everything up to
      // the NUL.
      uint64_t other = attribute_uleb(c);
      if (other == 6)
        named_value(k_cpu_arch, attribute_uleb(c));
      else
        outf("???\n");
      while (!c.at_end() && c.u8() != 0) {
      }
      return;
    }
  }
}

void display_tic6x_attribute(vof_cursor &c) {
  struct row {
    unsigned tag;
    const char *label;
    std::span<const char *const> values;
  };
  static const row k_rows[] = {
      {4, "  Tag_ISA: ",
       VALUES("None", "C62x", nullptr, "C67x", "C67x+", nullptr, "C64x", "C64x+", "C674x")},
      {6, "  Tag_ABI_wchar_t: ", VALUES("Not used", "2 bytes", "4 bytes")},
      {8, "  Tag_ABI_stack_align_needed: ", VALUES("8-byte", "16-byte")},
      {10, "  Tag_ABI_stack_align_preserved: ", VALUES("8-byte", "16-byte")},
      {12, "  Tag_ABI_DSBT: ", VALUES("DSBT addressing not used", "DSBT addressing used")},
      {14, "  Tag_ABI_PID: ",
       VALUES("Data addressing position-dependent",
              "Data addressing position-independent, GOT near DP",
              "Data addressing position-independent, GOT far from DP")},
      {16, "  Tag_ABI_PIC: ",
       VALUES("Code addressing position-dependent", "Code addressing position-independent")},
      {18, "  Tag_ABI_array_object_alignment: ", VALUES("8-byte", "4-byte", "16-byte")},
      {20, "  Tag_ABI_array_object_align_expected: ", VALUES("8-byte", "4-byte", "16-byte")}};
  uint64_t tag = attribute_uleb(c);
  for (const row &r : k_rows)
    if (r.tag == tag) {
      outf("%s", r.label);
      return named_value(r.values, attribute_uleb(c));
    }
  if (tag == 32) {
    outf("  Tag_ABI_compatibility: ");
    outf("flag = %d, vendor = ", static_cast<int>(attribute_uleb(c)));
    vendor_string(c);
    outf("\n");
    return;
  }
  if (tag == 67) {
    outf("  Tag_ABI_conformance: \"");
    vendor_string(c);
    outf("\"\n");
    return;
  }
  display_tag_value(static_cast<int>(tag), c);
}

void display_msp430x_attribute(vof_cursor &c) {
  uint64_t tag = attribute_uleb(c);
  switch (tag) {
    case 4:
      outf("  Tag_ISA: ");
      return named_value(VALUES("None", "MSP430", "MSP430X"), attribute_uleb(c));
    case 6:
      outf("  Tag_Code_Model: ");
      return named_value(VALUES("None", "Small", "Large"), attribute_uleb(c));
    case 8:
      outf("  Tag_Data_Model: ");
      return named_value(VALUES("None", "Small", "Large", "Restricted Large"), attribute_uleb(c));
  }
  outf("  <unknown tag %d>: ", static_cast<int>(tag));
  // Unknown tags follow the same parity rule as display_tag_value: odd holds a string, even a
  // number. Reading the value in the right form keeps the cursor aligned on the next tag.
  if (tag & 1) {
    outf("\"");
    vendor_string(c);
    outf("\"\n");
  } else {
    uint64_t v = attribute_uleb(c);
    outf("%d (0x%x)\n", static_cast<int>(v), static_cast<unsigned>(v));
  }
}
#undef VALUES

void display_gnu_attribute(vof_cursor &c, gnu_printer machine) {
  uint64_t tag = attribute_uleb(c);
  // Tag 32 is handled before the machine printer is asked, because it holds a number followed by a
  // string and so does not fit the parity rule.
  if (tag == 32) {
    outf("flag = %d, vendor = ", static_cast<int>(attribute_uleb(c)));
    if (c.at_end()) {
      outf("<corrupt>\n");
      return quarn_warn("corrupt vendor attribute\n");
    }
    vendor_string(c);
    outf("\n");
    return;
  }
  // Limited so that the int cannot turn negative, which display_tag_value would take for an
  // unlabelled string.
  int t = tag <= INT_MAX ? static_cast<int>(tag) : INT_MAX;
  // Tags with bit 1 clear, such as 4, 8 and 12, belong to the machine's printer; the others, such
  // as 6, take the generic form.
  if (!(tag & 2)) return machine(t, c);
  display_tag_value(t, c);
}

// Prints the rest of the cursor in rows of 16 bytes, with offsets counted from where the cursor
// stood, and leaves it at the end. Twenty bytes give rows at 0 and 0x10.
void dump_raw_attribute(vof_cursor &c) {
  std::span<const uint8_t> rest = c.rest();
  for (size_t at = 0; at < rest.size(); at += 16) {
    std::string line;
    char buf[32];
    snprintf(buf, sizeof buf, "  0x%8.8lx ", static_cast<unsigned long>(at));
    line += buf;
    for (size_t j = 0; j < 16; ++j) {
      if (at + j < rest.size()) {
        snprintf(buf, sizeof buf, "%2.2x", rest[at + j]);
        line += buf;
      } else {
        // Absent bytes of a short last row are filled with blanks, so the text column lines up
        // with the rows above.
        line += "  ";
      }
      if ((j & 3) == 3) line += ' ';
    }
    for (size_t j = at; j < rest.size() && j < at + 16; ++j)
      line += rest[j] >= 0x20 && rest[j] < 0x7f ? static_cast<char>(rest[j]) : '.';
    line += '\n';
    out_text(line);
  }
  outf("\n");
  c.skip(rest.size());
}

// One vendor subsection: false when the rest of the section must be left.
bool process_vendor(vof_cursor &v, const char *public_name, public_printer pub, gnu_printer gnu) {
  std::span<const uint8_t> rest = v.rest();
  size_t name_len = 0;
  while (name_len < rest.size() && rest[name_len] != 0) ++name_len;
  // The name needs its NUL and at least one byte after it. "gnu" with its NUL and nothing else is
  // 3 + 1 against 4 bytes, and is refused.
  if (name_len + 1 >= rest.size()) {
    quarn_error("Corrupt attribute section name\n");
    return false;
  }
  std::string_view vendor(reinterpret_cast<const char *>(rest.data()), name_len);
  v.skip(name_len + 1);
  outf("Attribute Section: ");
  print_symbol(INT_MAX, vendor);
  outf("\n");
  bool is_public = public_name && vendor == public_name;
  bool is_gnu = vendor == "gnu";
  while (!v.at_end()) {
    size_t left = v.remaining();
    // A group starts with a tag byte and a four-byte size, so 6 is the smallest that holds any
    // content.
    if (left < 6) {
      quarn_error("Unused bytes at end of section\n");
      return false;
    }
    size_t start = v.pos();
    uint8_t tag = v.u8();
    uint32_t size = v.u32();
    if (size > left) {
      quarn_error("Bad subsection length (%u > %u)\n", size, static_cast<unsigned>(left));
      // An oversized group is cut to what is present and still shown. left is at least 6 here, so
      // the shortened size passes the next test.
      size = static_cast<uint32_t>(left);
    }
    if (size < 6) {
      quarn_error("Bad subsection length (%u < 6)\n", size);
      return false;
    }
    // The size counts from the tag byte, so 5 is taken off for the content. A group at 4 with size
    // 12 has 7 bytes of content at 9, and the next group starts at 16. The outer cursor is moved
    // there now, so a printer that stops early cannot shift the groups that follow.
    vof_cursor group = v.window(start + 5, size - 5);
    v.seek(start + size);
    bool public_group = is_public;
    switch (tag) {
      case 1:
        outf("File Attributes\n");
        break;
      case 2:
      case 3: {
        std::string line = tag == 2 ? "Section Attributes:" : "Symbol Attributes:";
        while (!group.at_end()) {
          // Section and symbol groups open with a list of numbers ended by 0. It must be read off
          // first, as the attributes start right after it.
          uint64_t n = attribute_uleb(group);
          if (n == 0) break;
          line += " " + std::to_string(static_cast<int>(n));
        }
        out_text(line + "\n");
        break;
      }
      default:
        outf("Unknown tag: %d\n", tag);
        // Only the public printer is held back for an unknown group tag; a "gnu" group still goes
        // to its own printer, and the rest is dumped raw.
        public_group = false;
    }
    // The printer is called once per attribute and must consume at least one byte each time, or
    // this loop would not end.
    if (public_group && pub) {
      while (!group.at_end()) pub(group);
    } else if (is_gnu && gnu) {
      while (!group.at_end()) display_gnu_attribute(group, gnu);
    } else if (!group.at_end()) {
      outf("  Unknown attribute:\n");
      dump_raw_attribute(group);
    } else {
      // No printer applies and the group is empty. This ends the current vendor only: true lets
      // process_attributes go on to the next subsection.
      return true;
    }
  }
  return true;
}
}  // namespace

// `pub` handles the vendor called public_name and `gnu` the one called "gnu"; either may be null,
// and that vendor's groups are then dumped raw. Errors are reported as they are met and the return
// value is 1 even then, so callers cannot detect them from it.
int process_attributes(const char *public_name, uint32_t type, void (*pub)(vof_cursor &),
                       void (*gnu)(int, vof_cursor &)) {
  for (const section_header &sec : fs.section_headers) {
    // The fixed type is accepted beside the caller's own, so a machine with a public vendor has
    // sections of both types read.
    if (sec.sh_type != type && sec.sh_type != 0x6ffffff5) continue;
    std::span<const uint8_t> raw;
    if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "attributes", raw)) continue;
    vof_cursor c = cursor_of(raw);
    uint8_t version = c.u8();
    if (version != 'A') {
      outf("Unknown format '%c' (%d)\n", version, version);
      continue;
    }
    while (!c.at_end()) {
      size_t left = c.remaining();
      if (left <= 4) {
        quarn_error("Tag section ends prematurely\n");
        break;
      }
      size_t start = c.pos();
      uint32_t length = c.u32();
      if (length > left) {
        quarn_error("Bad attribute length (%u > %u)\n", length, static_cast<unsigned>(left));
        // Cut down as in process_vendor; left is above 4 here, so the vendor window still holds at
        // least one byte.
        length = static_cast<uint32_t>(left);
      } else if (length < 5) {
        quarn_error("Attribute length of %u is too small\n", length);
        break;
      }
      // The length includes its own four bytes. At position 1 a length of 20 gives a 16-byte
      // window at 5 and the next subsection at 21.
      vof_cursor vendor = c.window(start + 4, length - 4);
      c.seek(start + length);
      if (!process_vendor(vendor, public_name, pub, gnu)) break;
    }
  }
  return 1;
}

namespace {
void display_gnu_liblist() {
  for (const section_header &sec : fs.section_headers) {
    // sh_link is the index of the string table holding the library names, so it is bounded before
    // it is used below.
    if (sec.sh_type != 0x6ffffff7 || sec.sh_link >= fs.section_headers.size()) continue;
    std::span<const uint8_t> raw, strings;
    if (!read_file_data(sec.sh_offset, 1, sec.sh_size, "liblist section data", raw)) continue;
    const section_header &str = fs.section_headers[sec.sh_link];
    if (!read_file_data(str.sh_offset, 1, str.sh_size, "liblist string table", strings) ||
        sec.sh_entsize != 20)
      continue;
    outf("\nLibrary list section '%s' contains %" PRIu64 " entries:\n", section_display_name(&sec),
         sec.sh_size / 20);
    outf("     Library              Time Stamp          Checksum   Version Flags\n");
    vof_cursor c = cursor_of(raw);
    // An entry is five 32-bit words, 20 bytes in all; a shorter remainder at the end is not read.
    for (uint64_t i = 0; c.has(20); ++i) {
      // Initializers in one declaration run from left to right, so the words are read in file
      // order. Reads placed in the outf arguments would have no such order.
      uint32_t name = c.u32(), stamp = c.u32(), checksum = c.u32(), version = c.u32(),
               flags = c.u32();
      std::string text = "<corrupt>";
      if (name < strings.size()) {
        // A separate cursor leaves the position in the entries alone, and the scan stops at the
        // table's end if the name has no NUL.
        vof_cursor s = cursor_of(strings);
        s.seek(name);
        std::span<const uint8_t> rest = s.rest();
        size_t len = 0;
        while (len < rest.size() && rest[len]) ++len;
        text.assign(reinterpret_cast<const char *>(rest.data()), len);
      }
      outf("%3lu: ", static_cast<unsigned long>(i));
      if (opts.wide)
        outf("%-20s", text.c_str());
      else
        outf("%-20.20s", text.c_str());
      outf(" %s %#010lx %-7ld %-7ld\n", utc_stamp(stamp).c_str(),
           static_cast<unsigned long>(checksum), static_cast<long>(version),
           static_cast<long>(flags));
    }
  }
}

void display_nds32_flags() {
  const section_header *sec = find_section_by_name(".nds32_e_flags");
  if (!sec) return;
  outf("\nNDS32 elf flags section:\n");
  std::span<const uint8_t> raw;
  if (!read_file_data(sec->sh_offset, 1, sec->sh_size, "NDS32 elf flags section", raw) ||
      raw.empty())
    return;
  static constexpr const char *k_sizes[] = {"(VEC_SIZE):\tNo entry.", "(VEC_SIZE):\t4 bytes",
                                            "(VEC_SIZE):\t16 bytes", "(VEC_SIZE):\treserved"};
  vof_cursor c = cursor_of(raw);
  // Only the low two bits of the first byte are used, which keeps the index within the four names:
  // 5 selects entry 1.
  outf("%s\n", k_sizes[c.u8() & 3]);
}
}  // namespace

// The library list is tried for every machine, before the switch. SPARC, Power and S/390 pass no
// public name, so only their "gnu" groups are decoded. Arm, MSP430 and C6x pass a public printer
// and no gnu one, so there a "gnu" group comes out as a raw dump. A machine without a case prints
// nothing more.
void display_arch_specific() {
  display_gnu_liblist();
  switch (fs.file_header.e_machine) {
    case 2:
    case 18:
    case 43:
      process_attributes(nullptr, 0x6ffffff5, nullptr, display_sparc_attribute);
      break;
    case 8:
    case 10:
      display_mips_specific();
      break;
    case 20:
      process_attributes(nullptr, 0x6ffffff5, nullptr, display_power_attribute);
      break;
    case 22:
    case 0xa390:
      process_attributes(nullptr, 0x6ffffff5, nullptr, display_s390_attribute);
      break;
    case 40:
      process_attributes("aeabi", 0x70000003, display_arm_attribute, nullptr);
      break;
    case 105:
      process_attributes("mspabi", 0x70000003, display_msp430x_attribute, nullptr);
      break;
    case 140:
      process_attributes("c6xabi", 0x70000003, display_tic6x_attribute, nullptr);
      break;
    case 167:
      display_nds32_flags();
      break;
  }
}
