// The ELF displayer's shared state: report switches, dump requests, the
// per-object file_state, and the helpers every report uses.  quarn reads ELF
// itself; every byte of the file is reached through vof_cursor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vof/support/bytes.h"

// Report switches and requests of the command line.
struct quarn_options {
  int show_file_header = 0, show_program_headers = 0, show_section_headers = 0;
  int show_section_details = 0, show_section_groups = 0, show_syms = 0, show_dyn_syms = 0;
  int show_relocs = 0, show_unwind = 0, show_dynamic = 0, show_version_info = 0;
  int show_arch_specific = 0, show_notes = 0, show_histogram = 0, show_archive_index = 0;
  int use_dynamic = 0, decompress = 0, dump_request_count = 0, debug_dump_all = 0;
  int show_file_names = 0, wide = 0;
  std::string debug_letters;  // -w letters / --debug-dump names, kept for the DWARF display
};
extern quarn_options opts;

enum : uint8_t { dump_hex = 1, dump_debug = 4, dump_strings = 8, dump_relocated = 16 };
struct named_dump_request {
  std::string name;
  uint8_t bits;
};
extern std::vector<uint8_t> dump_sects, cmdline_dump_sects;
extern std::vector<named_dump_request> named_dump_requests;  // newest first
void request_dump_by_number(uint64_t section, uint8_t bits);
void request_dump_by_name(const char *name, uint8_t bits);

struct elf_file_header {
  uint8_t e_ident[16] = {};
  uint16_t e_type = 0, e_machine = 0;
  uint64_t e_version = 0, e_entry = 0, e_phoff = 0, e_shoff = 0, e_flags = 0;
  uint32_t e_ehsize = 0, e_phentsize = 0, e_phnum = 0, e_shentsize = 0, e_shnum = 0, e_shstrndx = 0;
};

struct section_header {
  uint32_t sh_name = 0, sh_type = 0;
  uint64_t sh_flags = 0, sh_addr = 0, sh_offset = 0, sh_size = 0;
  uint32_t sh_link = 0, sh_info = 0;
  uint64_t sh_addralign = 0, sh_entsize = 0;
};

struct segment_header {
  uint32_t p_type = 0, p_flags = 0;
  uint64_t p_offset = 0, p_vaddr = 0, p_paddr = 0, p_filesz = 0, p_memsz = 0, p_align = 0;
};

struct symbol_record {
  uint64_t st_value = 0, st_size = 0, st_name = 0;
  uint8_t st_info = 0, st_other = 0;
  uint32_t st_shndx = 0;
};

struct file_state {
  std::span<const uint8_t> image;  // the whole file
  uint64_t member_offset = 0, member_size = 0, file_size = 0;
  elf_file_header file_header;
  bool is_32bit = true, big_endian = false;
  std::vector<section_header> section_headers;
  bool have_section0 = false;
  section_header section0;
  std::vector<uint8_t> section_names;  // with a NUL added
  uint64_t section_names_size = 0;
  bool have_section_names = false;
  std::vector<segment_header> program_headers;
  bool program_headers_read = false;
  uint64_t dynamic_offset = 0, dynamic_size = 0;
  std::string program_interpreter;
  std::vector<symbol_record> dynamic_symbols;
  std::vector<uint8_t> dynamic_strings;
  uint64_t dynamic_strings_length = 0;
  std::vector<section_header> symtab_index_sections;  // newest first
  std::vector<std::pair<uint64_t, uint64_t>> dynamic_entries;
  uint64_t dynamic_info[32] = {};
  uint64_t dynamic_info_gnu_hash = 0;
  uint64_t version_info[16] = {};
  struct syminfo_entry {
    uint16_t bound_to = 0, flags = 0;
  };
  std::vector<syminfo_entry> dynamic_syminfo;
  uint64_t dynamic_syminfo_offset = 0;
};
extern file_state fs;

// Output is built in one buffer and written at the end of each object, or
// before a message so that reports and messages keep their order.
void outf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void out_text(std::string_view text);
void flush_output();
extern bool discard_output;  // the fuzz target keeps nothing

void quarn_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
void quarn_warn(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A checked window of the file: size x count bytes at member_offset + offset.
// Returns false (with a message when the reason is given) when the bytes are
// not all there; a count of 0 returns false silently.
bool read_file_data(uint64_t offset, uint64_t size, uint64_t count, const char *reason,
                    std::span<const uint8_t> &out);
vof_cursor cursor_of(std::span<const uint8_t> bytes);

enum print_mode {
  value_hex,
  value_dec,
  value_dec5,
  value_unsigned,
  value_prefix_hex,
  value_full_hex,
  value_long_hex
};
int print_value(uint64_t value, print_mode mode);
int print_symbol(int width, std::string_view name);

// A file's bytes for one run over it: mapped, or read whole where the file
// cannot be mapped.  load() is false when the file cannot be opened
// (opened() false) or a read fails (bytes() then holds what came before).
class file_image {
 public:
  file_image() = default;
  file_image(const file_image &) = delete;
  file_image &operator=(const file_image &) = delete;
  ~file_image();
  [[nodiscard]] bool load(const char *path);
  bool opened() const { return opened_; }
  int error() const { return error_; }
  std::span<const uint8_t> bytes() const;

 private:
  void *mapped_ = nullptr;
  size_t mapped_size_ = 0;
  std::vector<uint8_t> read_;
  bool opened_ = false;
  int error_ = 0;
};

// Per-file flow.
int process_file(const char *name);
int process_object(const char *name);
int process_image(const char *name, std::span<const uint8_t> image);

// Headers.
struct machine_name_entry {
  unsigned number;
  const char *name;
};
extern const machine_name_entry k_machine_names[];
extern const size_t k_machine_name_count;
const char *machine_name(unsigned machine);
const char *file_type_name(unsigned type);
const char *osabi_name(unsigned osabi);
const char *segment_type_name(uint64_t type);
std::string elf_flags_text(uint64_t flags, unsigned machine);
int display_file_header();
int display_program_headers();
int read_program_headers();
uint64_t file_offset_of_address(uint64_t address, uint64_t size);

// Sections.
int read_section_headers(bool probe);
int display_section_headers();
int display_section_groups();
std::string_view section_name(const section_header *sec);
const char *section_display_name(const section_header *sec);
const section_header *find_section_by_name(std::string_view name);
const char *section_type_name(uint32_t type);
std::string section_flags_text(uint64_t flags, bool details);

// Symbols.
bool read_symbols(const section_header &sec, std::vector<symbol_record> &out);
void process_symbol_tables();
const char *symbol_type_name(unsigned type);
const char *symbol_binding_name(unsigned binding);
const char *symbol_visibility_name(unsigned vis);
const char *section_index_text(uint32_t index);
const char *symbol_other_text(unsigned other);

// The version a dynamic symbol is bound to, as its listing line shows it.
struct version_suffix {
  enum kind_t { needed, hidden, standard } kind = standard;
  std::string name;
  unsigned number = 0;
};
bool symbol_version_suffix(bool dynamic, std::span<const uint8_t> strings, uint64_t index,
                           const symbol_record &sym, version_suffix &out);

// The ELF hash and .gnu.hash tables of the dynamic section, for -D and -I.
struct hash_tables {
  std::vector<uint64_t> buckets, chains;          // ELF hash
  std::vector<uint64_t> gnu_buckets, gnu_chains;  // .gnu.hash
  uint64_t gnu_symidx = 0;
};
// False when the symbol step of this object ends here.
bool read_hash_tables(hash_tables &h);
void list_symbols_through_hash(const hash_tables &h);
void display_histograms(const hash_tables &h);
// Reads `count` words of `size` bytes (4 or 8) at a file offset.
bool read_dynamic_words(uint64_t offset, uint64_t count, unsigned size, std::vector<uint64_t> &out);
void display_syminfo();

// Relocations, dynamic section, notes, dumps and the rest.
struct reloc_entry {
  uint64_t r_offset = 0, r_info = 0;
  int64_t r_addend = 0;
};
bool read_reloc_entries(uint64_t offset, uint64_t size, bool rela, std::vector<reloc_entry> &out);
void report_relocations();
uint32_t reloc_type_of(uint64_t info);
bool is_pcrel32_reloc(uint32_t type);
bool is_pcrel64_reloc(uint32_t type);
// Applies a relocatable object's relocations against `target` to its loaded
// bytes; `applied` (when given) receives the entries that were walked.
void apply_debug_relocations(const section_header &target, std::span<uint8_t> bytes,
                             std::vector<reloc_entry> *applied);
int display_dynamic_section();
struct tag_name_entry {
  uint64_t tag;
  const char *name;
};
std::span<const tag_name_entry> generic_dynamic_tags();  // for tests
const char *dynamic_tag_name(uint64_t tag);
const char *ia64_dynamic_tag_name(uint64_t tag);
void display_notes();
void display_unwind();
// The name of the best symbol at or below `address` in a value-sorted array
// (section 0: any), and the distance from it; null and the address itself
// when there is none.
void nearest_symbol_below(std::span<const symbol_record> symbols, std::span<const uint8_t> strings,
                          uint16_t section, uint64_t address, const char **name, uint64_t *offset);
void display_arch_specific();
// Build attributes: the container walk with a public (vendor) printer and a
// GNU-vendor printer; each printer reads one attribute from a cursor that
// ends at its group's end.
int process_attributes(const char *public_name, uint32_t type, void (*pub)(vof_cursor &),
                       void (*gnu)(int, vof_cursor &));
uint64_t attribute_uleb(vof_cursor &c);  // stops at the end, never fails
void display_tag_value(int tag, vof_cursor &c);
void display_mips_attribute(int tag, vof_cursor &c);
void print_mips_fp_abi(uint64_t value);
std::string utc_stamp(uint64_t seconds);  // "" when the time cannot be converted
int display_mips_specific();
// Values of the machine-specific dynamic tags (MIPS, PA-RISC, IA-64), and
// the IA-64 OpenVMS image fixups and relocations.
void print_machine_dynamic_value(uint64_t tag, uint64_t value);
void print_vms_timestamp(uint64_t value);
int display_vms_image_relocs();
void display_version_sections();
void process_section_dumps();
// ELF compression header: returns its size (12 or 24), or 0 when cut short.
size_t read_compression_header(std::span<const uint8_t> bytes, uint32_t &type, uint64_t &size,
                               uint64_t &align);
// Inflates one or more zlib streams into exactly `size` bytes.
bool decompress_section_data(std::span<const uint8_t> stream, uint64_t size,
                             std::vector<uint8_t> &out);
void display_archive_index_refusal(const char *name);
// The shared DWARF display, hosted on quarn's own file reading.
void start_dwarf_display();
void end_dwarf_display();
bool debug_section_wanted(std::string_view name);
void display_debug_section(size_t index);
// Shows an archive's index and members; the archive is the image in `fs`.
int display_archive_members(const char *name, bool thin);
