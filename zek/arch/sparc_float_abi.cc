// The float ABI of SPARC programs: the executable's ".note.sparc.float-abi"
// (notes owned by "SPARC", type 1, a big-endian word: 1 hard, 2 soft),
// kept per program space when the executable is attached, and the
// "set sparc float-abi" setting that overrides it.
#include "zek/arch/sparc_float_abi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "vof/compress.h"
#include "vof/file.h"
#include "vof/section.h"
#include "vof/support/bytes.h"
#include "zek/arch/producers.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_setshow.h"
#include "zek/inferior/progspace.h"
#include "zek/support/pager.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"

namespace {

constexpr const char note_section_name[] = ".note.sparc.float-abi";
constexpr const char note_owner[] = "SPARC";  // with its NUL, 6 bytes
constexpr uint32_t note_type_float_abi = 1;
constexpr uint32_t desc_soft = 2;
// Every note is 24 bytes; a section far larger than any link of objects
// would give is not read.
constexpr vof_size_type max_section_size = 1 << 20;

constexpr const char setting_auto[] = "auto";
constexpr const char setting_hard[] = "hard";
constexpr const char setting_soft[] = "soft";
constexpr const char *setting_names[] = {setting_auto, setting_hard, setting_soft, nullptr};

struct float_abi_commands {
  const char *setting = setting_auto;
  cmd_list set_list, show_list;
};

float_abi_commands &commands() {
  static float_abi_commands c;
  return c;
}

// The record of a program space: null until an executable with a soft note
// is attached.
registry_data *record_key() {
  static registry_data *key = register_program_space_data_key(nullptr, nullptr);
  return key;
}

void *soft_record() {
  static int soft;
  return &soft;
}

// Whether the notes in BYTES include one that says soft.
bool notes_say_soft(std::span<const uint8_t> bytes) {
  vof_cursor c(bytes, true);
  while (c.remaining() >= 12) {
    uint32_t name_size = c.u32();
    uint32_t desc_size = c.u32();
    uint32_t type = c.u32();
    size_t name_start = c.pos();
    if (!c.skip(name_size) || !c.align_to(4)) return false;
    size_t desc_start = c.pos();
    if (!c.skip(desc_size) || !c.align_to(4)) return false;
    if (name_size != sizeof note_owner || desc_size != 4 || type != note_type_float_abi) continue;
    if (std::memcmp(bytes.data() + name_start, note_owner, sizeof note_owner) != 0) continue;
    vof_cursor desc(bytes.subspan(desc_start, 4), true);
    if (desc.u32() == desc_soft) return true;
  }
  return false;
}

const char *abi_name(sparc_float_abi abi) {
  return abi == sparc_float_abi::soft ? setting_soft : setting_hard;
}

sparc_float_abi recorded_abi() {
  return fetch_program_space_data(current_program_space(), record_key()) != nullptr
             ? sparc_float_abi::soft
             : sparc_float_abi::hard;
}

void set_sparc_prefix(const char *, int) {
  print_help_list(&commands().set_list, "set sparc ", class_none, zek_stdout);
}

void show_sparc_prefix(const char *, int from_tty) {
  show_settings_list(&commands().show_list, from_tty, "");
}

void show_float_abi(ui_file *file, int, cmd_list_element *, const char *) {
  const char *setting = commands().setting;
  if (std::strcmp(setting, setting_auto) == 0)
    printf_paged(file, "The float ABI is \"auto\" (currently \"%s\").\n", abi_name(recorded_abi()));
  else
    printf_paged(file, "The float ABI is \"%s\".\n", setting);
}

// The bytes of one section of notes or records, decompressed when the
// section is compressed; empty when it cannot be read.
std::vector<uint8_t> note_section_bytes(vof *file, vof_section *sect) {
  if (vof_compression_header_size(file, sect) > 0) {
    // Compressed bytes are never notes: only what they inflate to counts.
    if (sect->compress_status == COMPRESS_NONE && !vof_init_section_decompress_status(file, sect))
      return {};
    if (sect->size == 0 || sect->size > max_section_size) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(sect->size));
    uint8_t *buffer = bytes.data();
    if (!vof_get_full_section_contents(file, sect, &buffer) || buffer != bytes.data()) return {};
    return bytes;
  }
  if (sect->size == 0 || sect->size > max_section_size) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(sect->size));
  if (!vof_get_section_contents(file, sect, bytes.data(), 0, sect->size)) return {};
  return bytes;
}

}  // namespace

sparc_float_abi sparc_float_abi_of_file(vof *file) {
  if (file == nullptr) return sparc_float_abi::hard;
  // Objects linked by other means may leave several sections of the name.
  for (vof_section *sect = vof_first_section(file); sect != nullptr; sect = sect->next) {
    if (sect->name == nullptr || std::strcmp(sect->name, note_section_name) != 0) continue;
    if (notes_say_soft(note_section_bytes(file, sect))) return sparc_float_abi::soft;
  }
  return sparc_float_abi::hard;
}

int sparc_long_double_bits_of_file(vof *file) {
  int bits = 0;
  for (vof_section *sect = vof_first_section(file); sect != nullptr; sect = sect->next) {
    if (sect->name == nullptr || std::strcmp(sect->name, ".comment") != 0) continue;
    std::vector<uint8_t> bytes = note_section_bytes(file, sect);
    std::string_view text(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    if (!text.empty()) bits = 128;
    // One NUL-ended record per compiler the link saw.
    while (!text.empty()) {
      const size_t end = std::min(text.find('\0'), text.size());
      const std::string record(text.substr(0, end));
      if (producer_writes(parse_producer(record.c_str()), llvm_sparc_output::long_double_64))
        return 64;
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }
  return bits;
}

void sparc_note_executable_float_abi(vof *exec) {
  bool soft = sparc_float_abi_of_file(exec) == sparc_float_abi::soft;
  store_program_space_data(current_program_space(), record_key(), soft ? soft_record() : nullptr);
}

sparc_float_abi sparc_current_float_abi() {
  const char *setting = commands().setting;
  if (std::strcmp(setting, setting_hard) == 0) return sparc_float_abi::hard;
  if (std::strcmp(setting, setting_soft) == 0) return sparc_float_abi::soft;
  return recorded_abi();
}

void sparc_add_float_abi_commands() {
  // Unit tests may initialise the architecture more than once.
  static bool added = false;
  if (added) return;
  added = true;
  record_key();
  add_prefix_command("sparc", class_support, set_sparc_prefix, "Set SPARC specific variables.",
                     &commands().set_list, "set sparc ", 0, &cli_lists.setlist);
  add_prefix_command("sparc", class_support, show_sparc_prefix, "Show SPARC specific variables.",
                     &commands().show_list, "show sparc ", 0, &cli_lists.showlist);
  add_setshow_enum_setting(
      "float-abi", class_support, setting_names, &commands().setting,
      "Set the float ABI of the program.", "Show the float ABI of the program.",
      "The float ABI says where functions return floating values, for finish,\n"
      "return and calls of the program's functions:\n"
      "  hard  in the float registers %f0 to %f3;\n"
      "  soft  in %o0 to %o3, as code built with -msoft-float does;\n"
      "  auto  as the executable's .note.sparc.float-abi records it (hard\n"
      "        when it has none).",
      nullptr, show_float_abi, &commands().set_list, &commands().show_list);
}

void _install_sparc_float_abi() {
  register_session_reset([] {
    commands().setting = setting_auto;
    for (program_space *pspace : all_program_spaces())
      store_program_space_data(pspace, record_key(), nullptr);
  });
}
