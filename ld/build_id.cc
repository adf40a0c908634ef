// Build identifiers and the digests they use (MD5 and SHA-1, from
// libmoru).  The note is filled after the output is written, from a digest
// of what was written; an identifier that cannot be computed fails the
// link instead of leaving the note's bytes as they happen to be.
#include "ld/build_id.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "ld/emul/emulation.h"
#include "ld/lang/statements.h"
#include "ld/ld.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "vof/elf_info.h"
#include "vof/file.h"
#include "vof/section.h"

namespace {

// Reserves room for a build identifier before layout and fills it in once the output has been
// written. add_build_id_section sizes the note from the style and registers write_build_id_note
// with the output; that function later fetches the style and section back and has
// build_id_note_bytes assemble the header around what compute_build_id returns. Both ends take the
// identifier's length from build_id_size, so the reserved and the written size agree. An empty
// style in the emulation means no identifier is wanted, and the failure paths of
// add_build_id_section clear it for that reason.
void store_le32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
// The shifts run 24, 16, 8, 0, so 20 is stored as 00 00 00 14 in hexadecimal.
void store_be32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// "0x" and then digit pairs, with "-" and ":" between them; -1 on anything else.
long hex_style_bytes(const char *style) {
  if (std::strncmp(style, "0x", 2) != 0) return -1;
  long count = 0;
  for (const char *p = style + 2; *p != '\0';) {
    if (*p == '-' || *p == ':') {
      ++p;
      continue;
    }
    // The second character is read only when the first is a digit, so the scan cannot pass the
    // terminator. "0x12-ab" counts 2, "0x123" gives -1 because its last digit has no partner, and
    // a separator inside a pair, as in "0x1-2", gives -1 too.
    if (build_id_hex_digit(p[0]) < 0 || build_id_hex_digit(p[1]) < 0) return -1;
    p += 2;
    ++count;
  }
  return count;
}

// Returns a section, not a file: the caller reaches the file through the section's owner. ELF
// files without sections are passed over, and null means that no file qualified.
vof_section *first_elf_input_with_sections() {
  for (input_statement *f = the_link().statements->loaded_file_chain.head; f != nullptr;
       f = f->next_loaded)
    if (f->the_file != nullptr && vof_flavour_of(f->the_file) == FLAVOUR_ELF &&
        f->the_file->first_section != nullptr)
      return f->the_file->first_section;
  return nullptr;
}

}  // namespace

int build_id_hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Looks only at the prefix of a hexadecimal style. The digits are checked by build_id_size, which
// returns 0 for "0xzz" although this function accepts it.
bool build_id_style_is_valid(const char *style) {
  return std::strcmp(style, "md5") == 0 || std::strcmp(style, "sha1") == 0 ||
         std::strcmp(style, "uuid") == 0 || std::strncmp(style, "0x", 2) == 0;
}

size_t build_id_size(const char *style) {
  if (std::strcmp(style, "md5") == 0 || std::strcmp(style, "uuid") == 0) return 16;
  if (std::strcmp(style, "sha1") == 0) return 20;
  long count = hex_style_bytes(style);
  // Folds both a malformed style (-1) and one without digits, such as plain "0x" (0), into the
  // single answer 0.
  return count > 0 ? static_cast<size_t>(count) : 0;
}

bool compute_build_id(vof *file, const char *style, build_id_checksum_fn checksum, uint8_t *id,
                      size_t size) {
  if (std::strcmp(style, "md5") == 0 || std::strcmp(style, "sha1") == 0) {
    bool md5 = style[0] == 'm';
    digest_state state;
    if (md5)
      md5_init_state(&state);
    else
      sha1_init_state(&state);
    // The digest is fed by the callback, so a missing or failing one ends here, before ID has been
    // touched.
    if (checksum == nullptr || !checksum(file, md5 ? md5_add_bytes : sha1_add_bytes, &state))
      return false;
    uint8_t digest[20];
    if (md5)
      md5_finish_digest(&state, digest);
    else
      sha1_finish_digest(&state, digest);
    // Copies the smaller of SIZE and the digest length: a SIZE of 8 takes the first 8 bytes of the
    // digest.
    std::memcpy(id, digest, size < (md5 ? 16u : 20u) ? size : (md5 ? 16u : 20u));
    return true;
  }
  if (std::strcmp(style, "uuid") == 0) {
    int fd = open("/dev/urandom", O_RDONLY);
    if (fd < 0) return false;
    ssize_t got = read(fd, id, size);
    close(fd);
    // A short read counts as failure, so an identifier that is only partly random is not accepted.
    return got == static_cast<ssize_t>(size);
  }
  // Styles were checked with build_id_size before the output was laid out.
  if (hex_style_bytes(style) != static_cast<long>(size)) ld_abort();
  // The length check above also validated every digit pair, so this loop can decode without
  // testing again: "0x1f:a0" stores 1f and a0.
  uint8_t *out = id;
  for (const char *p = style + 2; *p != '\0';) {
    if (*p == '-' || *p == ':') {
      ++p;
      continue;
    }
    *out++ = static_cast<uint8_t>(build_id_hex_digit(p[0]) << 4 | build_id_hex_digit(p[1]));
    p += 2;
  }
  return true;
}

bool build_id_note_bytes(vof *file, const char *style, build_id_checksum_fn checksum,
                         size_t section_size, bool big_endian, std::vector<uint8_t> *note) {
  size_t id_size = build_id_size(style);
  // The header takes 16 bytes: three 4-byte words and the 4-byte name. A sha1 note therefore needs
  // at least 36.
  if (id_size == 0 || section_size < 16 + id_size) return false;
  std::vector<uint8_t> bytes(section_size, 0);
  auto put32 = [&](size_t at, uint32_t v) {
    if (big_endian)
      store_be32(bytes.data() + at, v);
    else
      store_le32(bytes.data() + at, v);
  };
  put32(0, 4);
  put32(4, static_cast<uint32_t>(id_size));
  put32(8, 3);  // NT_GNU_BUILD_ID
  // Four bytes include the terminating null, which matches the name length of 4 stored in the
  // first word.
  std::memcpy(bytes.data() + 12, "GNU", 4);
  // The work is done in a local buffer that is moved out only on success, which is what leaves
  // NOTE untouched on failure.
  if (!compute_build_id(file, style, checksum, bytes.data() + 16, id_size)) return false;
  *note = std::move(bytes);
  return true;
}

void add_build_id_section() {
  link_run &link = the_link();
  if (link.emulation->build_id_style.empty()) return;
  vof_section *first = first_elf_input_with_sections();
  if (first == nullptr) {
    link.emulation->build_id_style.clear();
    return;
  }
  size_t size = build_id_size(link.emulation->build_id_style.c_str());
  if (size == 0) {
    ld_report("%P: warning: unrecognized --build-id style ignored.\n");
    link.emulation->build_id_style.clear();
    return;
  }
  vof_section *s = vof_new_section_with_flags(
      first->owner, ".note.gnu.build-id",
      ALLOC | LOAD | READONLY | DATA | CONTENTS_IN_MEMORY | CREATED_BY_LINKER);
  if (s == nullptr || !vof_elf_set_section_type(s, 7 /* SHT_NOTE */) ||
      !vof_elf_set_build_id_writer(link.link_info.output_file, write_build_id_note,
                                   link.emulation->build_id_style.c_str(), s)) {
    ld_report("%P: warning: Cannot create .note.gnu.build-id section, --build-id ignored.\n");
    link.emulation->build_id_style.clear();
    return;
  }
  // Power 2 means 4-byte alignment. With the rounding below, a 5-byte identifier takes (16 + 5 +
  // 3) & ~3 = 24 bytes, while sha1 stays at 36.
  s->alignment_power = 2;
  // Notes are padded to 4 bytes; an identifier of odd length would leave
  // the section a malformed note otherwise.
  s->size = (16 + size + 3) & ~size_t{3};
}

bool write_build_id_note(vof *output) {
  const char *style = nullptr;
  vof_section *s = nullptr;
  // No registered note means there is nothing to write, which counts as success.
  if (!vof_elf_build_id_note(output, &style, &s) || s == nullptr || style == nullptr) return true;
  vof_section *o = s->output_section;
  if (o == nullptr || vof_is_abs_section(o)) {
    ld_report("%P: warning: .note.gnu.build-id section discarded, --build-id ignored.\n");
    return true;
  }
  std::vector<uint8_t> note;
  bool big = vof_big_endian(output);
  if (!build_id_note_bytes(output, style, vof_elf_checksum_contents, static_cast<size_t>(s->size),
                           big, &note)) {
    ld_report("%X%P: cannot compute the %s build ID of %B\n", style, output);
    return false;
  }
  // Keeps a copy of the output section held in memory equal to what goes into the file. The bounds
  // test keeps the copy inside that buffer.
  if (o->contents != nullptr && (o->flags & CONTENTS_IN_MEMORY) != 0 &&
      s->output_offset + note.size() <= o->size)
    std::memcpy(o->contents + s->output_offset, note.data(), note.size());
  // The note's place in the file is the output section's offset plus this section's offset within
  // it.
  if (vof_set_file_position(output, o->file_offset + static_cast<file_ptr>(s->output_offset),
                            SEEK_SET) != 0)
    return false;
  return vof_write_bytes(note.data(), static_cast<int64_t>(note.size()), output) ==
         static_cast<int64_t>(note.size());
}
