// Separate debug files: reading the debug link, the alternate link and the
// build identifier of a file, searching the fixed directories for the file
// they name, and writing a debug link.  Names come from the file being
// read, so a debug-link name must be a plain file name, and a candidate is
// opened only when it is a regular file (a FIFO or a device would block the
// reader or never end).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <string>

#include "libmoru/strutil.h"
#include "vof/alloc.h"
#include "vof/compress.h"
#include "vof/core/libvof.h"
#include "vof/debug.h"
#include "vof/handle.h"
#include "vof/plugin.h"
#include "vof/support/bytes.h"
#include "vof/target.h"

namespace {

// Finds the separate debug file that belongs to a file, and builds the section that names one. The
// vof_follow functions share one search and differ in two callbacks: the first produces the name
// to look for, the second decides whether a candidate path matches. A data pointer carries the
// expected CRC or build identifier from the first to the second, so the name is fetched before any
// candidate is checked. For writing, vof_add_debuglink_section sizes the section and
// vof_fill_debuglink_section stores name and CRC in it; both must be given the same base name.
constexpr const char kDebuglinkName[] = ".gnu_debuglink";
constexpr const char kAltlinkName[] = ".gnu_debugaltlink";
constexpr const char kBuildIdName[] = ".note.gnu.build-id";
constexpr uint32_t kNoteGnuBuildId = 3;

// A descriptor closed on every path.
class descriptor {
 public:
  // Takes ownership of fd; -1 is accepted and stands for no descriptor, so a failed open can be
  // passed in directly.
  explicit descriptor(int fd) : fd_(fd) {}
  ~descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor number a second time, perhaps after it had been reused.
  descriptor(const descriptor &) = delete;
  descriptor &operator=(const descriptor &) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Opens the path for reading when it names a regular file, else -1.  The
// open itself must not block on a FIFO, hence O_NONBLOCK until the type is
// known.
int open_regular_file(const char *path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st;
  // The type is taken from the open descriptor, not the path, so it describes the very file that
  // will be read even if the path is replaced meanwhile.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags != -1) static_cast<void>(fcntl(fd, F_SETFL, flags & ~O_NONBLOCK));
  return fd;
}

// CRC-32 of a whole regular file; false when it cannot be read.
bool file_crc32(const char *path, uint32_t *crc) {
  descriptor fd(open_regular_file(path));
  if (fd.get() < 0) return false;
  std::array<uint8_t, 8192> piece;
  uint32_t value = 0;
  for (;;) {
    ssize_t n = read(fd.get(), piece.data(), piece.size());
    if (n < 0) return false;
    if (n == 0) break;
    // The running value is fed back in, so the pieces give the same CRC as one pass over the file.
    // The caller's crc is stored only after end of file, and a failed read leaves it untouched.
    value = vof_debuglink_crc32(value, piece.data(), size_t(n));
  }
  *crc = value;
  return true;
}

// The whole section in a new heap block, or null.
vof_heap_ptr<uint8_t> read_section(vof *file, vof_section *section) {
  uint8_t *data = nullptr;
  if (!vof_get_full_section_contents(file, section, &data)) return nullptr;
  return vof_heap_ptr<uint8_t>(data);
}

// A link section must be at least 8 bytes and smaller than its file; a file
// whose size cannot be told never has its link read.
bool plausible_link_section(vof *file, vof_section *section) {
  // The upper bound is checked before read_section runs, so a section claiming 4 GB in a 10 KB
  // file is turned down without trying to load it.
  return section->size >= 8 && section->size < vof_stat_size(file);
}

char *copy_text(const std::string &text) {
  auto *out = static_cast<char *>(vof_allocate(text.size() + 1));
  if (out != nullptr) std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

using name_function = char *(*)(vof *file, void *data);
using check_function = bool (*)(const char *path, void *data);

// The debug-link name, only as a plain file name: one with a "/" could
// reach anywhere in the file system.
char *debuglink_base_name(vof *file, void *crc) {
  // Leaves the expected CRC in the caller's variable, where check_crc finds it. A null return ends
  // the search before any path is tried.
  char *name = vof_get_debuglink_info(file, static_cast<uint32_t *>(crc));
  if (name != nullptr && std::strchr(name, '/') != nullptr) {
    std::free(name);
    return nullptr;
  }
  return name;
}

bool check_crc(const char *path, void *data) {
  uint32_t crc = 0;
  return file_crc32(path, &crc) && crc == *static_cast<uint32_t *>(data);
}

// The identifier is freed unused, because the matching check, check_readable, accepts the first
// candidate that opens as a regular file.
char *altlink_base_name(vof *file, void *) {
  vof_size_type length = 0;
  uint8_t *id = nullptr;
  char *name = vof_get_alt_debuglink_info(file, &length, &id);
  std::free(id);
  return name;
}

bool check_readable(const char *path, void *) {
  descriptor fd(open_regular_file(path));
  return fd.get() >= 0;
}

// The first identifier byte becomes a directory and the rest the file name: bytes ab cd ef give
// ".build-id/ab/cdef.debug". The identifier itself is passed on through data for check_build_id;
// it stays owned by the file and must not be freed.
char *build_id_base_name(vof *file, void *data) {
  if (file->file_name == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  const vof_build_id *id = vof_read_build_id(file);
  if (id == nullptr) return nullptr;
  *static_cast<const vof_build_id **>(data) = id;
  static constexpr char hex[] = "0123456789abcdef";
  std::string name = ".build-id/";
  for (vof_size_type i = 0; i < id->size; ++i) {
    name += hex[id->data[i] >> 4];
    name += hex[id->data[i] & 15];
    if (i == 0) name += '/';
  }
  name += ".debug";
  return copy_text(name);
}

bool check_build_id(const char *path, void *data) {
  const vof_build_id *wanted = *static_cast<const vof_build_id **>(data);
  int fd = open_regular_file(path);
  if (fd < 0) return false;
  vof *candidate = vof_fdopenr(path, nullptr, fd);
  if (candidate == nullptr) return false;
  bool same = false;
  if (vof_test_format(candidate, vof_object)) {
    const vof_build_id *id = vof_read_build_id(candidate);
    // Sizes are compared first so that memcmp stays within both identifiers. The result is worked
    // out before the candidate is closed, as its identifier lives in the candidate's own arena.
    same = id != nullptr && wanted != nullptr && id->size == wanted->size &&
           std::memcmp(id->data, wanted->data, id->size) == 0;
  }
  static_cast<void>(vof_close_file(candidate));
  return same;
}

// Keeps the trailing slash, so callers can append a name directly: "/usr/bin/ls" gives
// "/usr/bin/", and a bare "ls" gives an empty string.
std::string directory_part(const std::string &path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

char *find_separate_debug_file(vof *file, const char *debug_dir, bool include_dirs,
                               name_function get_name, check_function check, void *data) {
  if (debug_dir == nullptr) debug_dir = ".";
  if (file->file_name == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  vof_heap_ptr<char> base_name(get_name(file, data));
  if (base_name == nullptr) return nullptr;
  if (base_name.get()[0] == '\0') {
    vof_set_error(vof_error_no_debug_section);
    return nullptr;
  }
  const std::string base = base_name.get();
  const std::string dir = include_dirs ? directory_part(file->file_name) : std::string();
  // The first two candidates use the directory as the file was named, the later ones the directory
  // of the resolved path. Without a resolved path canon is empty.
  vof_heap_ptr<char> real(realpath_copy(file->file_name));
  const std::string canon = real != nullptr ? directory_part(real.get()) : std::string();
  const std::string global = debug_dir;

  // For /usr/bin/ls and the name ls.debug the order is /usr/bin/ls.debug,
  // /usr/bin/.debug/ls.debug, /usr/lib/debug/usr/bin/ls.debug,
  // /usr/lib/debug/usr/usr/bin/ls.debug, then the caller's directory.
  std::string candidates[5];
  candidates[0] = dir + base;
  candidates[1] = dir + ".debug/" + base;
  candidates[2] = "/usr/lib/debug" + (include_dirs ? canon : "/") + base;
  candidates[3] = "/usr/lib/debug/usr" + (include_dirs ? canon : "/") + base;
  // A separator is added only where neither side brings one: "/opt/dbg" with canon "/usr/bin/"
  // needs none, while "/opt/dbg" with an empty canon does.
  bool slash = global.size() > 1 && global.back() != '/';
  if (include_dirs)
    candidates[4] =
        global + (slash && (canon.empty() || canon[0] != '/') ? "/" : "") + canon + base;
  else
    candidates[4] = global + (slash ? "/" : "") + base;
  // The first accepted path wins, so the array order is the search priority.
  for (const std::string &path : candidates)
    if (check(path.c_str(), data)) return copy_text(path);
  return nullptr;
}

}  // namespace

// Passing an earlier result as crc continues it over further bytes; start with 0. zlib takes its
// length as uInt, which may be narrower than size_t, so long buffers go in pieces: 5 GiB takes
// five calls.
uint32_t vof_debuglink_crc32(uint32_t crc, const uint8_t *bytes, size_t length) {
  uLong value = crc;
  while (length > 0) {
    uInt piece = length > 0x40000000 ? 0x40000000u : uInt(length);
    value = crc32(value, bytes, piece);
    bytes += piece;
    length -= piece;
  }
  return uint32_t(value);
}

char *vof_get_debuglink_info(vof *file, uint32_t *crc) {
  VOF_ASSERT(file != nullptr && crc != nullptr);
  if (file == nullptr || crc == nullptr) return nullptr;
  vof_section *section = vof_section_by_name(file, kDebuglinkName);
  if (section == nullptr || !plausible_link_section(file, section)) return nullptr;
  vof_heap_ptr<uint8_t> contents = read_section(file, section);
  if (contents == nullptr) return nullptr;
  vof_cursor in(contents.get(), size_t(section->size), vof_big_endian(file));
  size_t name_length = strnlen(reinterpret_cast<const char *>(contents.get()), in.size());
  // The CRC follows the name's zero byte at the next multiple of 4: a name of 7 characters puts it
  // at 8, one of 8 at 12. A name without a zero byte pushes the offset past the section's end, so
  // the checks below also keep an unterminated string from being returned.
  size_t crc_offset = (name_length + 4) & ~size_t{3};
  if (!in.seek(crc_offset)) return nullptr;
  uint32_t value = in.u32();
  if (in.failed()) return nullptr;
  *crc = value;
  // The block returned is the whole section with the name at its start; the caller frees it.
  return reinterpret_cast<char *>(contents.release());
}

char *vof_get_alt_debuglink_info(vof *file, vof_size_type *id_length, uint8_t **id) {
  VOF_ASSERT(file != nullptr && id_length != nullptr && id != nullptr);
  if (file == nullptr || id_length == nullptr || id == nullptr) return nullptr;
  vof_section *section = vof_section_by_name(file, kAltlinkName);
  if (section == nullptr || !plausible_link_section(file, section)) return nullptr;
  vof_heap_ptr<uint8_t> contents = read_section(file, section);
  if (contents == nullptr) return nullptr;
  vof_cursor in(contents.get(), size_t(section->size), vof_big_endian(file));
  size_t name_length = strnlen(reinterpret_cast<const char *>(contents.get()), in.size());
  size_t start = name_length + 1;
  // Refuses both a name with no zero byte and a name with nothing after it, so the identifier has
  // at least one byte. In a 32-byte section an 11-character name leaves 20 bytes from offset 12.
  if (start >= in.size()) return nullptr;
  in.seek(start);
  size_t length = in.remaining();
  vof_heap_ptr<uint8_t> copy(static_cast<uint8_t *>(vof_allocate(length)));
  // The outputs are set only once the copy is complete. Name and identifier are then separate
  // blocks, each for the caller to free.
  if (copy == nullptr || !in.copy(copy.get(), length)) return nullptr;
  *id_length = length;
  *id = copy.release();
  return reinterpret_cast<char *>(contents.release());
}

const vof_build_id *vof_read_build_id(vof *file) {
  // An identifier found earlier is reused, so repeated calls return the same pointer.
  if (file->build_id != nullptr && file->build_id->size != 0) return file->build_id;
  vof_section *section = vof_section_by_name(file, kBuildIdName);
  if (section == nullptr) {
    vof_set_error(vof_error_no_debug_section);
    return nullptr;
  }
  // The note header and name take 16 bytes, so at least 20 must remain: a 24-byte section holding
  // an 8-byte identifier is refused.
  if (section->size < 36) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  vof_heap_ptr<uint8_t> contents = read_section(file, section);
  if (contents == nullptr) return nullptr;
  vof_cursor in(contents.get(), size_t(section->size), vof_header_big_endian(file));
  uint32_t namesz = in.u32();
  uint32_t descsz = in.u32();
  uint32_t type = in.u32();
  auto name = in.bytes(4);
  // The failure test comes first because name is meaningful only if all the reads worked.
  // Comparing 4 bytes includes the zero after "GNU", and descsz is held against the bytes left
  // before it sizes an allocation.
  if (in.failed() || type != kNoteGnuBuildId || namesz != 4 ||
      std::memcmp(name.data(), "GNU", 4) != 0 || descsz < 1 || descsz > 0x7FFFFFFE ||
      !in.has(descsz)) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  auto *id = static_cast<vof_build_id *>(vof_arena_alloc(file, sizeof(vof_build_id) + descsz));
  if (id == nullptr) return nullptr;
  id->size = descsz;
  if (!in.copy(id->data, descsz)) return nullptr;
  // Stored only after the bytes are copied, so a failed read never leaves a half-filled identifier
  // to be reused.
  file->build_id = id;
  return id;
}

char *vof_follow_debuglink(vof *file, const char *debug_dir) {
  uint32_t crc = 0;
  return find_separate_debug_file(file, debug_dir, true, debuglink_base_name, check_crc, &crc);
}

char *vof_follow_alt_debuglink(vof *file, const char *debug_dir) {
  return find_separate_debug_file(file, debug_dir, true, altlink_base_name, check_readable,
                                  nullptr);
}

// The name already carries its own directories, so the file's directory is left out; the first two
// candidates are therefore relative to the working directory.
char *vof_follow_build_id_debuglink(vof *file, const char *debug_dir) {
  const vof_build_id *id = nullptr;
  return find_separate_debug_file(file, debug_dir, false, build_id_base_name, check_build_id, &id);
}

vof_section *vof_add_debuglink_section(vof *file, const char *debug_file_name) {
  if (file == nullptr || debug_file_name == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  if (vof_section_by_name(file, kDebuglinkName) != nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return nullptr;
  }
  vof_section *section =
      vof_new_section_with_flags(file, kDebuglinkName, HAS_CONTENTS | READONLY | DEBUGGING);
  if (section == nullptr) return nullptr;
  const char *base = std::strrchr(debug_file_name, '/');
  base = base != nullptr ? base + 1 : debug_file_name;
  // Must equal the length vof_fill_debuglink_section writes, padded name plus 4 bytes of CRC: a
  // 7-character name gives 4 + 8 = 12 here and 8 + 4 there, an 8-character one gives 16 in both.
  vof_size_type size = (std::strlen(base) & ~vof_size_type{3}) + 8;
  if (!vof_set_section_size(section, size)) return nullptr;
  section->alignment_power = 2;
  return section;
}

bool vof_fill_debuglink_section(vof *file, vof_section *section, const char *debug_file_name) {
  if (file == nullptr || section == nullptr || debug_file_name == nullptr) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  // The CRC covers the debug file as it is now, so that file must be finished first; a later
  // change to it makes check_crc reject it.
  uint32_t crc = 0;
  if (!file_crc32(debug_file_name, &crc)) {
    vof_set_error(vof_error_system_call);
    return false;
  }
  const char *base = std::strrchr(debug_file_name, '/');
  base = base != nullptr ? base + 1 : debug_file_name;
  size_t crc_offset = (std::strlen(base) + 4) & ~size_t{3};
  // Zero filling supplies both the name's terminator and the padding before the CRC.
  std::string contents(crc_offset + 4, '\0');
  std::memcpy(contents.data(), base, std::strlen(base));
  // Stored through the target's own routine, so the CRC has the byte order of the output file, not
  // of the host.
  file->vector->data_put32(crc, reinterpret_cast<uint8_t *>(contents.data()) + crc_offset);
  return vof_set_section_contents(file, section, contents.data(), 0, contents.size());
}
