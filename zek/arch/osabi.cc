// OS ABI names, sniffers and handlers, the ELF header and ABI-note
// sniffer, and the user's choice that overrides detection.
#include "zek/arch/osabi.h"
#include "zek/arch/arch_utils.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "vof/arch.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zeksupport/errors.h"

// Works out which OS ABI an object file was built for and applies that OS ABI's changes to a new
// architecture. Registration fills two lists in one shared state, sniffers and handlers.
// zekarch_lookup_osabi asks the sniffers that fit the file, unless the user's choice overrides
// them, and zekarch_init_osabi runs the first fitting handler on the architecture. The ELF sniffer
// goes by the header's OS ABI value and, for some values, by the ABI notes, which check_note
// validates. A sniffer or handler has to be registered before the lookup that is to see it.
static const char zek_source_file[] = "zek/osabi";

namespace {

struct osabi_name_entry {
  const char *name;
  const char *regexp;
};

// Indexed by zek_osabi, so a row must sit at its enumerator's position; the assertion below checks
// only the number of rows. The regexp stays null where no triplet pattern is given.
constexpr osabi_name_entry osabi_names[] = {
    {"unknown", nullptr},   {"none", nullptr},      {"SVR4", nullptr},
    {"GNU/Hurd", nullptr},  {"Solaris", nullptr},   {"GNU/Linux", "linux(-gnu[^-]*)?"},
    {"FreeBSD", nullptr},   {"NetBSD", nullptr},    {"OpenBSD", nullptr},
    {"WindowsCE", nullptr}, {"DJGPP", nullptr},     {"QNX-Neutrino", nullptr},
    {"Cygwin", nullptr},    {"AIX", nullptr},       {"DICOS", nullptr},
    {"Darwin", nullptr},    {"Symbian", nullptr},   {"OpenVMS", nullptr},
    {"LynxOS178", nullptr}, {"Newlib", nullptr},    {"SDE", nullptr},
    {"PikeOS", nullptr},    {"<invalid>", nullptr},
};
static_assert(std::size(osabi_names) == ZEK_OSABI_INVALID + 1);

struct sniffer_entry {
  unsigned arch;
  unsigned flavour;
  osabi_sniffer_ftype sniffer;
};

struct handler_entry {
  const vof_arch_info *arch_info;
  zek_osabi osabi;
  void (*init)(zekarch_info, zekarch *);
};

// Size of the note buffer, and the most bytes of a section that are read. check_note clears and
// parses the buffer up to this size, so a caller has to supply that many bytes.
constexpr unsigned max_notesz = 128;

struct osabi_state {
  std::vector<sniffer_entry> sniffers;  // most recent first
  std::vector<handler_entry> handlers;  // registration order
  osabi_choice choice;
};

// Built on the first call, so registrations do not depend on the order in which static objects are
// constructed.
osabi_state &state() {
  static osabi_state s;
  return s;
}

bool header_big_endian(vof *file) { return vof_header_big_endian(file); }

struct note_scan {
  zek_osabi result = ZEK_OSABI_UNKNOWN;
};

// Called for each section with the note_scan as DATA. A result is only overwritten, never cleared,
// so when several sections match, the last one visited decides.
void osabi_note_sniffer(vof *file, vof_section *sect, void *data) {
  auto *scan = static_cast<note_scan *>(data);
  const char *name = sect->name != nullptr ? sect->name : "";
  unsigned char note[max_notesz];
  unsigned size = static_cast<unsigned>(std::min<vof_size_type>(sect->size, max_notesz));
  if (std::strcmp(name, ".note.ABI-tag") == 0) {
    // The first call reads the section and sets size to 0; the FreeBSD test further down then
    // reuses the same bytes. For an empty section size is 0 from the start, and check_note returns
    // on its length test before it looks at the unset buffer.
    if (check_note(file, sect, note, &size, "GNU", 16)) {
      vof_cursor c(note, sizeof note, header_big_endian(file));
      // The descriptor follows the 12-byte note header and the 4 bytes of "GNU" with its NUL: 12 +
      // 4 = 16.
      c.seek(16);
      uint32_t tag = c.u32();
      switch (tag) {
        case 0:
          scan->result = ZEK_OSABI_LINUX;
          break;
        case 1:
          scan->result = ZEK_OSABI_HURD;
          break;
        case 2:
          scan->result = ZEK_OSABI_SOLARIS;
          break;
        case 3:
          scan->result = ZEK_OSABI_FREEBSD;
          break;
        case 4:
          scan->result = ZEK_OSABI_NETBSD;
          break;
        default:
          report_warning("GNU ABI tag value %u unrecognized.", tag);
          break;
      }
      return;
    }
    if (check_note(file, sect, note, &size, "FreeBSD", 4)) scan->result = ZEK_OSABI_FREEBSD;
    return;
  }
  if (std::strcmp(name, ".note.netbsd.ident") == 0) {
    if (check_note(file, sect, note, &size, "NetBSD", 4)) scan->result = ZEK_OSABI_NETBSD;
    return;
  }
  if (std::strcmp(name, ".note.openbsd.ident") == 0) {
    if (check_note(file, sect, note, &size, "OpenBSD", 4)) scan->result = ZEK_OSABI_OPENBSD;
    return;
  }
  if (std::strcmp(name, ".note.netbsdcore.procinfo") == 0) scan->result = ZEK_OSABI_NETBSD;
}

}  // namespace

const char *zek_osabi_name(int osabi) {
  if (osabi < 0 || osabi >= ZEK_OSABI_INVALID) return osabi_names[ZEK_OSABI_INVALID].name;
  return osabi_names[osabi].name;
}

zek_osabi osabi_from_name(const char *name) {
  for (int i = 0; i < ZEK_OSABI_INVALID; ++i)
    if (std::strcmp(name, osabi_names[i].name) == 0) return static_cast<zek_osabi>(i);
  return ZEK_OSABI_UNKNOWN;
}

const char *osabi_triplet_regexp(int osabi) {
  if (osabi < 0 || osabi >= ZEK_OSABI_INVALID) return nullptr;
  return osabi_names[osabi].regexp;
}

void register_osabi_sniffer(unsigned arch, unsigned flavour, osabi_sniffer_ftype sniffer) {
  std::vector<sniffer_entry> &v = state().sniffers;
  v.insert(v.begin(), sniffer_entry{arch, flavour, sniffer});
}

void zekarch_register_osabi(unsigned arch, unsigned long machine, zek_osabi osabi,
                            void (*init)(zekarch_info, zekarch *)) {
  const vof_arch_info *info = vof_find_arch_info(static_cast<vof_architecture>(arch), machine);
  if (osabi == ZEK_OSABI_UNKNOWN)
    raise_internal_error(
        zek_source_file, __LINE__,
        "zekarch_register_osabi: An attempt to register a handler for OS ABI "
        "\"%s\" for architecture %s was made.  The handler will not be "
        "registered",
        zek_osabi_name(osabi),
        vof_arch_mach_printable_name(static_cast<vof_architecture>(arch), machine));
  zek_assert_as(info != nullptr, "arch_info");
  osabi_state &s = state();
  for (const handler_entry &h : s.handlers)
    if (h.arch_info == info && h.osabi == osabi)
      raise_internal_error(zek_source_file, __LINE__,
                           "zekarch_register_osabi: A handler for OS ABI \"%s\" has already been "
                           "registered for architecture %s",
                           zek_osabi_name(osabi), info->printable_name);
  s.handlers.push_back({info, osabi, init});
  // Offers the OS ABI to the "osabi" setting once, however many architectures register it, and
  // keeps the list null-terminated.
  const char *name = zek_osabi_name(osabi);
  int i = 0;
  while (s.choice.setting_names[i] != nullptr && std::strcmp(s.choice.setting_names[i], name) != 0)
    ++i;
  if (s.choice.setting_names[i] == nullptr &&
      i + 1 < static_cast<int>(std::size(s.choice.setting_names))) {
    s.choice.setting_names[i] = name;
    s.choice.setting_names[i + 1] = nullptr;
  }
}

zek_osabi zekarch_lookup_osabi(vof *file) {
  osabi_state &s = state();
  // The choice may itself be unknown, as the setting's "default" makes it, and is then returned
  // without asking a sniffer.
  if (s.choice.user_state == 2) return s.choice.user_selected;
  if (file == nullptr) return ZEK_OSABI_UNKNOWN;
  zek_osabi match = ZEK_OSABI_UNKNOWN;
  bool specific = false;
  unsigned file_arch = vof_arch_of(file);
  unsigned flavour = vof_flavour_of(file);
  // A match by a sniffer for one architecture beats a match by one for any architecture, in
  // whichever order they come. Two specific matches, or two general ones before a specific one,
  // raise an internal error even when they name the same OS ABI, so such sniffers must not both
  // recognize a file.
  for (const sniffer_entry &e : s.sniffers) {
    if ((e.arch != 0 && e.arch != file_arch) || e.flavour != flavour) continue;
    zek_osabi r = e.sniffer(file);
    if (r < ZEK_OSABI_UNKNOWN || r >= ZEK_OSABI_INVALID)
      raise_internal_error(zek_source_file, __LINE__,
                           "zekarch_lookup_osabi: invalid OS ABI (%d) from sniffer for "
                           "architecture %s flavour %d",
                           static_cast<int>(r), vof_printable_arch_name(file),
                           static_cast<int>(flavour));
    if (r == ZEK_OSABI_UNKNOWN) continue;
    bool this_specific = e.arch != 0;
    if (match == ZEK_OSABI_UNKNOWN) {
      match = r;
      specific = this_specific;
    } else if (!specific && !this_specific) {
      raise_internal_error(zek_source_file, __LINE__,
                           "zekarch_lookup_osabi: multiple %sspecific OS ABI match for "
                           "architecture %s flavour %d: first match \"%s\", second match \"%s\"",
                           "non-", vof_printable_arch_name(file), static_cast<int>(flavour),
                           zek_osabi_name(match), zek_osabi_name(r));
    } else if (!specific) {
      match = r;
      specific = true;
    } else if (this_specific) {
      raise_internal_error(zek_source_file, __LINE__,
                           "zekarch_lookup_osabi: multiple %sspecific OS ABI match for "
                           "architecture %s flavour %d: first match \"%s\", second match \"%s\"",
                           "", vof_printable_arch_name(file), static_cast<int>(flavour),
                           zek_osabi_name(match), zek_osabi_name(r));
    }
  }
  return match;
}

void zekarch_init_osabi(zekarch_info info, zekarch *arch) {
  zek_assert_as(info.osabi != ZEK_OSABI_UNKNOWN, "info.osabi != ZEK_OSABI_UNKNOWN");
  for (const handler_entry &h : state().handlers) {
    if (h.osabi != info.osabi) continue;
    const vof_arch_info *a = info.vof_arch_info;
    // A handler for another machine serves too if the compatibility test picks A itself of the
    // two. The first fit in registration order is taken, even if an exact one was registered
    // later.
    if (h.arch_info == a || (a->compatible != nullptr && a->compatible(a, h.arch_info) == a)) {
      h.init(info, arch);
      return;
    }
  }
  // Tested after the loop, so a handler registered for "none" still runs; without one the
  // architecture is left as it is, with no warning.
  if (info.osabi == ZEK_OSABI_NONE) return;
  report_warning(
      "A handler for the OS ABI \"%s\" is not built into this configuration\n"
      "of ZEK.  Attempting to continue with the default %s settings.\n",
      zek_osabi_name(info.osabi), info.vof_arch_info->printable_name);
}

int check_note(vof *file, vof_section *sect, unsigned char *note, unsigned *size, const char *name,
               unsigned long descsz) {
  if (*size != 0) {
    // A failed read leaves size as it was, so the next call on this section tries to read again.
    if (!vof_get_section_contents(file, sect, note, 0, *size)) return 0;
    // What the section holds past the bytes read counts as absent.
    if (*size < max_notesz) std::memset(note + *size, 0, max_notesz - *size);
    *size = 0;
  }
  // The stored name counts its NUL and is padded to 4 bytes. For "NetBSD" with a 4-byte descriptor
  // namelen is 7, and notesz is 12 + 8 + 4 = 24.
  unsigned long namelen = std::strlen(name) + 1;
  unsigned long notesz = 12 + ((namelen + 3) & ~3UL) + descsz;
  notesz = (notesz + 3) & ~3UL;
  zek_assert_as(notesz <= max_notesz, "notesz <= MAX_NOTESZ");
  if (sect->size < notesz) return 0;
  vof_cursor c(note, max_notesz, header_big_endian(file));
  uint32_t name_size = c.u32();
  uint32_t desc_size = c.u32();
  uint32_t note_type = c.u32();
  std::span<const uint8_t> text = c.bytes(namelen);
  // The name size has to be exact, padding excluded, and only notes of type 1 count.
  if (!c.ok() || name_size != namelen || desc_size != descsz || note_type != 1) return 0;
  return std::memcmp(text.data(), name, namelen) == 0 ? 1 : 0;
}

zek_osabi elf_osabi_sniffer(vof *file) {
  unsigned abi = vof_elf_os_abi(file);
  // These values do not settle the OS ABI alone, so the notes are asked; if they say nothing, the
  // identification bytes below still get their turn.
  if (abi == 0 || abi == 1 || abi == 3) {
    note_scan scan;
    vof_map_over_sections(file, osabi_note_sniffer, &scan);
    if (scan.result != ZEK_OSABI_UNKNOWN) return scan.result;
  } else if (abi == 2) {
    return ZEK_OSABI_NETBSD;
  } else if (abi == 6) {
    return ZEK_OSABI_SOLARIS;
  } else if (abi == 9) {
    return ZEK_OSABI_FREEBSD;
  } else if (abi == 13) {
    return ZEK_OSABI_OPENVMS;
  }
  unsigned char ident[16];
  // Bytes 8 to 15 have to spell "FreeBSD" and its NUL, which fill the array's second half exactly.
  // Header values not listed above come here too.
  if (vof_elf_identification(file, ident) && std::memcmp(ident + 8, "FreeBSD", 8) == 0)
    return ZEK_OSABI_FREEBSD;
  return ZEK_OSABI_UNKNOWN;
}

osabi_choice &osabi_user_choice() { return state().choice; }

void reset_osabi_choice() {
  osabi_state &s = state();
  s.choice.user_state = 0;
  s.choice.user_selected = ZEK_OSABI_UNKNOWN;
  s.choice.setting_text = "auto";
}
