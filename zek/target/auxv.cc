// The auxiliary vector: its cache, parsing, lookup, the table of entry
// types with their descriptions and formats, and "info auxv".  The
// vector reaches the debugger as a target object (a core file's .auxv, a
// remote stub's reply).
#include "zek/target/auxv.h"

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/types/builtin_types.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/utils.h"
#include "zek/support/ui.h"
#include "zek/value/valprint_options.h"
#include "zek/value/valprint_string.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Caches the inferior's auxiliary vector as raw bytes and turns them into (type, value) pairs, to
// look one up by type or to print them. The search and the listing both get the bytes from
// cached_auxv_of_current_inferior and walk them with parse_auxv_entry, which moves a read pointer
// along entry by entry. Printing hands each pair to the architecture's own printer if it has one,
// else to the table of known types, which picks the name, description and value format. The cache
// is one static entry, so the observers registered in initialize_auxv_module must drop it when the
// process or executable changes.
struct auxv_cache_entry {
  // Kept apart from `data` so that a failed read, which leaves `data` empty, still counts as done
  // and is not tried again on each lookup.
  bool filled = false;
  std::optional<std::vector<zek_byte>> data;
};

// This build debugs one inferior at a time, so one entry serves it.
auxv_cache_entry &auxv_cache() {
  static auxv_cache_entry entry;
  return entry;
}

// One row of the table: `format` decides whether print_auxv_line shows the value as a signed
// number, as an address, or as the string found at that address.
struct auxv_type_info {
  CORE_ADDR type;
  const char *name;
  const char *description;
  auxv_value_format format;
};

constexpr auxv_value_format dec = AUXV_FORMAT_DEC, hex = AUXV_FORMAT_HEX, str = AUXV_FORMAT_STR;

constexpr auxv_type_info auxv_types[] = {
    {0, "AT_NULL", "End of vector", hex},
    {1, "AT_IGNORE", "Entry should be ignored", hex},
    {2, "AT_EXECFD", "File descriptor of program", dec},
    {3, "AT_PHDR", "Program headers for program", hex},
    {4, "AT_PHENT", "Size of program header entry", dec},
    {5, "AT_PHNUM", "Number of program headers", dec},
    {6, "AT_PAGESZ", "System page size", dec},
    {7, "AT_BASE", "Base address of interpreter", hex},
    {8, "AT_FLAGS", "Flags", hex},
    {9, "AT_ENTRY", "Entry point of program", hex},
    {10, "AT_NOTELF", "Program is not ELF", dec},
    {11, "AT_UID", "Real user ID", dec},
    {12, "AT_EUID", "Effective user ID", dec},
    {13, "AT_GID", "Real group ID", dec},
    {14, "AT_EGID", "Effective group ID", dec},
    {15, "AT_PLATFORM", "String identifying platform", str},
    {16, "AT_HWCAP", "Machine-dependent CPU capability hints", hex},
    {17, "AT_CLKTCK", "Frequency of times()", dec},
    {18, "AT_FPUCW", "Used FPU control word", dec},
    {19, "AT_DCACHEBSIZE", "Data cache block size", dec},
    {20, "AT_ICACHEBSIZE", "Instruction cache block size", dec},
    {21, "AT_UCACHEBSIZE", "Unified cache block size", dec},
    {22, "AT_IGNOREPPC", "Entry should be ignored", dec},
    {23, "AT_SECURE", "Boolean, was exec setuid-like?", dec},
    {24, "AT_BASE_PLATFORM", "String identifying base platform", str},
    {25, "AT_RANDOM", "Address of 16 random bytes", hex},
    {26, "AT_HWCAP2", "Extension of AT_HWCAP", hex},
    {31, "AT_EXECFN", "File name of executable", str},
    {32, "AT_SYSINFO", "Special system info/entry points", hex},
    {33, "AT_SYSINFO_EHDR", "System-supplied DSO's ELF header", hex},
    {34, "AT_L1I_CACHESHAPE", "L1 Instruction cache information", hex},
    {35, "AT_L1D_CACHESHAPE", "L1 Data cache information", hex},
    {36, "AT_L2_CACHESHAPE", "L2 cache information", hex},
    {37, "AT_L3_CACHESHAPE", "L3 cache information", hex},
    {2000, "AT_SUN_UID", "Effective user ID", dec},
    {2001, "AT_SUN_RUID", "Real user ID", dec},
    {2002, "AT_SUN_GID", "Effective group ID", dec},
    {2003, "AT_SUN_RGID", "Real group ID", dec},
    {2004, "AT_SUN_LDELF", "Dynamic linker's ELF header", hex},
    {2005, "AT_SUN_LDSHDR", "Dynamic linker's section headers", hex},
    {2006, "AT_SUN_LDNAME", "String giving name of dynamic linker", str},
    {2007, "AT_SUN_LPAGESZ", "Large pagesize", dec},
    {2008, "AT_SUN_PLATFORM", "Platform name string", str},
    {2009, "AT_SUN_CAP_HW1", "Machine-dependent CPU capability hints", hex},
    {2010, "AT_SUN_IFLUSH", "Should flush icache?", dec},
    {2011, "AT_SUN_CPU", "CPU name string", str},
    {2012, "AT_SUN_EMUL_ENTRY", "COFF entry point address", hex},
    {2013, "AT_SUN_EMUL_EXECFD", "COFF executable file descriptor", dec},
    {2014, "AT_SUN_EXECNAME", "Canonicalized file name given to execve", str},
    {2015, "AT_SUN_MMU", "String for name of MMU module", str},
    {2016, "AT_SUN_LDDATA", "Dynamic linker's data segment address", hex},
    {2017, "AT_SUN_AUXFLAGS", "AF_SUN_ flags passed from the kernel", hex},
    {2018, "AT_SUN_EMULATOR", "Name of emulation binary for runtime linker", str},
    {2019, "AT_SUN_BRANDNAME", "Name of brand library", str},
    {2020, "AT_SUN_BRAND_AUX1", "Aux vector for brand modules 1", hex},
    {2021, "AT_SUN_BRAND_AUX2", "Aux vector for brand modules 2", hex},
    {2022, "AT_SUN_BRAND_AUX3", "Aux vector for brand modules 3", hex},
    {2023, "AT_SUN_CAP_HW2", "Machine-dependent CPU capability hints 2", hex},
};

// Tells the two empty outcomes apart: a negative count means there was no vector to read, while
// zero means the bytes were there but gave no entry.
void info_auxv_handler(const char *, int) {
  if (!target_supplies_stack()) raise_error("The program has no auxiliary information now.");
  int count = print_all_auxv_entries(zek_stdout, top_of_target_stack());
  if (count < 0) raise_error("No auxiliary vector found, or failed reading it.");
  if (count == 0) raise_error("Auxiliary vector is empty.");
}

}  // namespace

// `ops` matters just for the call that fills the cache; later calls get the same bytes whatever
// they pass. The reference is to the static entry itself, so pointers into the vector must not be
// kept across drop_current_auxv_cache.
const std::optional<std::vector<zek_byte>> &cached_auxv_of_current_inferior(target_ops *ops) {
  auxv_cache_entry &entry = auxv_cache();
  if (!entry.filled) {
    entry.data = target_read_object_bytes(ops, TARGET_OBJECT_AUXV, nullptr);
    // Set after the read, so if the read raises an error the entry stays unfilled and the next
    // call reads again.
    entry.filled = true;
  }
  return entry.data;
}

// Assigning a fresh entry resets both the bytes and the flag, so a remembered failure is forgotten
// too.
void drop_current_auxv_cache() { auxv_cache() = auxv_cache_entry{}; }

// The architecture's hook wins over the target stack's parser, since it may know a layout of its
// own. Both follow the same convention: they advance the caller's pointer and return 1, 0 or -1,
// which the loops below depend on.
int parse_auxv_entry(const zek_byte **readptr, const zek_byte *endptr, CORE_ADDR *typep,
                     CORE_ADDR *valp) {
  zekarch *arch = target_zekarch();
  if (zekarch_auxv_parse_p(arch)) {
    // The hook's form takes writable pointers; it only reads through them.
    auto *read = const_cast<zek_byte *>(*readptr);
    // The hook advances the local copy, which is then stored back through `readptr`; without that
    // the callers' loops would parse the same entry again.
    int result = zekarch_auxv_parse(arch, &read, const_cast<zek_byte *>(endptr), typep, valp);
    *readptr = read;
    return result;
  }
  return top_of_target_stack()->auxv_parse(readptr, endptr, typep, valp);
}

// Walks the entries in order and stops at the first match. `*valp` is written just on a match, so
// callers must test for a result of 1 before using it.
int find_auxv_entry(target_ops *ops, CORE_ADDR match, CORE_ADDR *valp) {
  const std::optional<std::vector<zek_byte>> &data = cached_auxv_of_current_inferior(ops);
  if (!data) return -1;
  const zek_byte *ptr = data->data(), *end = data->data() + data->size();
  CORE_ADDR type, val;
  for (;;) {
    int result = parse_auxv_entry(&ptr, end, &type, &val);
    // The parser's 0 for the end of the data and -1 for a partial entry are passed on unchanged as
    // this function's own results.
    if (result <= 0) return result;
    if (type == match) {
      *valp = val;
      return 1;
    }
  }
}

void print_auxv_line(ui_file *file, const char *name, const char *description,
                     auxv_value_format format, CORE_ADDR type, CORE_ADDR val) {
  zekarch *arch = target_zekarch();
  // The widths are minimums, not limits: "AT_PAGESZ" is padded from 9 to 20 characters, but a
  // 38-character description such as "Machine-dependent CPU capability hints" is printed whole and
  // pushes the value to the right.
  printf_paged(file, "%-4s %-20s %-30s ", signed_decimal_string(LONGEST(type)), name, description);
  switch (format) {
    case AUXV_FORMAT_DEC:
      printf_paged(file, "%s\n", signed_decimal_string(LONGEST(val)));
      break;
    case AUXV_FORMAT_HEX:
      printf_paged(file, "%s\n", target_address_string(zekarch_addr_bit(arch), val));
      break;
    // The value is an address in the inferior, so the text has to be read from there. The user's
    // print options are copied first, and they decide whether the address is shown before the
    // string.
    case AUXV_FORMAT_STR: {
      value_print_options opts;
      copy_user_print_options(&opts);
      if (opts.addresses)
        printf_paged(file, "%s ", target_address_string(zekarch_addr_bit(arch), val));
      print_inferior_string(arch_builtin_types(arch)->bt_char, nullptr, val, -1, file, &opts);
      printf_paged(file, "\n");
      break;
    }
  }
}

void describe_auxv_entry(zekarch *, ui_file *file, CORE_ADDR type, CORE_ADDR val) {
  for (const auxv_type_info &info : auxv_types)
    if (info.type == type) {
      print_auxv_line(file, info.name, info.description, info.format, type, val);
      return;
    }
  // An unknown type is shown in hex, which suits a value that could be an address or a set of
  // flags.
  print_auxv_line(file, "???", "", AUXV_FORMAT_HEX, type, val);
}

// The count includes the closing AT_NULL entry: types 6, 9 and 0 give 3. A partial entry ends the
// loop like the end of the data does, so entries already printed are still counted, and -1 is
// returned just when there is no vector.
int print_all_auxv_entries(ui_file *file, target_ops *ops) {
  const std::optional<std::vector<zek_byte>> &data = cached_auxv_of_current_inferior(ops);
  if (!data) return -1;
  zekarch *arch = target_zekarch();
  const zek_byte *ptr = data->data(), *end = data->data() + data->size();
  CORE_ADDR type, val;
  int count = 0;
  while (parse_auxv_entry(&ptr, end, &type, &val) > 0) {
    if (arch->print_auxv_entry != nullptr)
      zekarch_print_auxv_entry(arch, file, type, val);
    else
      describe_auxv_entry(arch, file, type, val);
    ++count;
    // Stops after printing the terminator, so bytes that follow it in the buffer are not shown as
    // entries.
    if (type == 0) break;  // AT_NULL
  }
  return count;
}

void initialize_auxv_module() {
  add_command("auxv", class_status, info_auxv_handler,
              "Display the inferior's auxiliary vector.\nThis is information provided by the "
              "operating system at program startup.",
              &cli_lists.infolist);
  // Each of these events can make the cached bytes stale. Without the observers, the vector of an
  // earlier process, or a remembered failure to read it, would answer for the next one.
  zek::observers::events.inferior_exit.add_observer([](inferior *) { drop_current_auxv_cache(); });
  zek::observers::events.inferior_appeared.add_observer(
      [](inferior *) { drop_current_auxv_cache(); });
  zek::observers::events.executable_changed.add_observer([] { drop_current_auxv_cache(); });
}
