// DWARF register-number names of the machines whose tables the display
// knows; SPARC has none, so its registers print as "rN".
#include <cstdio>

#include "kitra/dwarf/dwarf_display.h"

// Turns a DWARF register number into text for the machine selected last.
// choose_dwarf_register_names maps a machine number to a select function, which builds its table
// on first use and passes it to use. That sets the name pointer and this count together, and
// dwarf_register_name reads both. With nothing selected, registers print as "rN".
unsigned dwarf_register_count;

namespace {

// Points into one of the static tables, or is null when no machine is selected.
const char *const *register_names;

struct register_table {
  // Sized for the x86-64 table, whose last name, k7, is entry 125. A null entry is a number
  // without a name.
  const char *names[126] = {};
  unsigned count;
};

// Nothing is checked here: first plus the number of names must stay within the 126 entries.
void fill(register_table &t, unsigned first, std::initializer_list<const char *> names) {
  for (const char *n : names) t.names[first++] = n;
}

// The tables keep pointers into this static storage, so text once written has to stay. (17, "xmm",
// 0, 16) puts xmm0 at 17 and xmm15 at 32. All the tables together take 660 of the 2048 bytes,
// which matters when adding names.
void fill_numbered(register_table &t, unsigned first, const char *prefix, unsigned from,
                   unsigned n) {
  static char storage[2048];
  static size_t used;
  for (unsigned i = 0; i < n; ++i) {
    int len = std::snprintf(storage + used, sizeof storage - used, "%s%u", prefix, from + i);
    t.names[first + i] = storage + used;
    // The extra byte keeps the terminating zero of each name.
    used += static_cast<size_t>(len) + 1;
  }
}

const register_table &i386_table(bool mcu) {
  static register_table tables[2];
  static bool built[2];
  register_table &t = tables[mcu];
  if (!built[mcu]) {
    built[mcu] = true;
    t.count = 101;
    fill(t, 0, {"eax", "ecx", "edx", "ebx", "esp", "ebp", "esi", "edi", "eip", "eflags"});
    // The mcu table leaves these entries null, so such registers print by number although the
    // count is the same.
    if (!mcu) {
      fill_numbered(t, 11, "st", 0, 8);
      fill_numbered(t, 21, "xmm", 0, 8);
      fill_numbered(t, 29, "mm", 0, 8);
      fill(t, 37, {"fcw", "fsw", "mxcsr"});
      fill_numbered(t, 93, "k", 0, 8);
    }
    fill(t, 40, {"es", "cs", "ss", "ds", "fs", "gs"});
    fill(t, 48, {"tr", "ldtr"});
  }
  return t;
}

const register_table &x86_64_table() {
  static register_table t;
  // Static storage starts out zero, so a zero count means that the table has not been built yet.
  if (t.count == 0) {
    t.count = 126;
    fill(t, 0, {"rax", "rdx", "rcx", "rbx", "rsi", "rdi", "rbp", "rsp"});
    fill_numbered(t, 8, "r", 8, 8);
    t.names[16] = "rip";
    fill_numbered(t, 17, "xmm", 0, 16);
    fill_numbered(t, 33, "st", 0, 8);
    fill_numbered(t, 41, "mm", 0, 8);
    t.names[49] = "rflags";
    fill(t, 50, {"es", "cs", "ss", "ds", "fs", "gs"});
    fill(t, 58, {"fs.base", "gs.base"});
    fill(t, 62, {"tr", "ldtr", "mxcsr", "fcw", "fsw"});
    fill_numbered(t, 67, "xmm", 16, 16);
    fill_numbered(t, 118, "k", 0, 8);
  }
  return t;
}

const register_table &aarch64_table() {
  static register_table t;
  if (t.count == 0) {
    t.count = 96;
    fill_numbered(t, 0, "x", 0, 31);
    t.names[31] = "sp";
    t.names[33] = "elr";
    fill_numbered(t, 64, "v", 0, 32);
  }
  return t;
}

void use(const register_table &t) {
  register_names = t.names;
  dwarf_register_count = t.count;
}

}  // namespace

void select_i386_register_names() { use(i386_table(false)); }
void select_iamcu_register_names() { use(i386_table(true)); }
void select_x86_64_register_names() { use(x86_64_table()); }
void select_aarch64_register_names() { use(aarch64_table()); }

void clear_dwarf_register_names() {
  register_names = nullptr;
  dwarf_register_count = 0;
}

void choose_dwarf_register_names(unsigned machine) {
  switch (machine) {
    case 3:
      select_i386_register_names();
      break;
    case 6:
      select_iamcu_register_names();
      break;
    case 62:
    case 180:
    case 181:
      select_x86_64_register_names();
      break;
    case 183:
      select_aarch64_register_names();
      break;
    // An unlisted machine keeps the current selection; clear_dwarf_register_names is what removes
    // it.
    default:
      break;
  }
}

// On x86-64 register 0 gives "rax" when bare and "r0 (rax)" otherwise. A number without a name
// gives "rN" in both cases. Formatted results share one static buffer, which the next such call
// overwrites.
const char *dwarf_register_name(unsigned long reg, bool bare) {
  static char buffer[64];
  if (register_names != nullptr && reg < dwarf_register_count && register_names[reg] != nullptr) {
    if (bare) return register_names[reg];
    std::snprintf(buffer, sizeof buffer, "r%d (%s)", static_cast<int>(reg), register_names[reg]);
  } else {
    std::snprintf(buffer, sizeof buffer, "r%d", static_cast<int>(reg));
  }
  return buffer;
}
