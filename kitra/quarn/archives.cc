// Archives: the symbol index (-c) and every member shown as an object of its
// own, named "archive(member)"; the members of a thin archive are read from
// their own files.  The archive is mapped whole, like any file.
#include <limits.h>
#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "quarn/quarn.h"

namespace {
// Walks an ar archive held in fs.image, prints its symbol index on request and hands its members
// to process_object under combined display names. display_archive_members first has
// open_archive_info consume the optional index and long-name table, in that order, then steps
// through the remaining headers. An archive_info carries the state between these steps, with
// next_header_offset as the position in the image and header as the record the name readers work
// on. A thin archive holds no member bodies, so process_thin_member swaps the global fs while it
// reports one member from its own file.
constexpr size_t k_header_size = 60;

struct archive_info {
  const char *file_name = "";
  bool thin = false, has_64bit_index = false;
  // Starts at 8, past the archive's magic string. During the walk it moves from a member's header
  // to its data and then to the next header.
  uint64_t next_header_offset = 8;
  std::span<const uint8_t> header;  // the member header last read
  std::vector<uint64_t> index_offsets;
  std::span<const uint8_t> symbol_names;
  std::string long_names;
  bool have_index = false;
};

// Clips the range instead of failing: in a 100-byte image, 60 bytes at 80 give 20, and at 100
// none. Callers compare the returned size with the one they asked for; for a header, empty means
// the archive ended and short means it was cut off.
std::span<const uint8_t> image_bytes(uint64_t at, uint64_t size) {
  if (at > fs.image.size()) return {};
  return fs.image.subspan(at, std::min<uint64_t>(size, fs.image.size() - at));
}

// A decimal field of a header, or -1 when it holds no number that fits.
int64_t decimal_field(std::span<const uint8_t> field) {
  int64_t value = 0;
  bool digits = false;
  for (uint8_t ch : field) {
    if (ch == ' ' && !digits) continue;
    if (ch < '0' || ch > '9') break;
    // Tested before the multiplication, since signed overflow would be undefined.
    if (value > (INT64_MAX - (ch - '0')) / 10) return -1;
    value = value * 10 + (ch - '0'), digits = true;
  }
  return value;
}

// Compares the whole 16-byte field, padding included, so "/" is not taken for "//" or "/123".
// `name` must hold at least 16 characters; an empty header matches nothing.
bool name_is(std::span<const uint8_t> header, const char *name) {
  return header.size() >= 16 && memcmp(header.data(), name, 16) == 0;
}

// Consumes the index that ar.header describes, then loads the header after it so that
// open_archive_info can test that one for the long-name table. `entry` is the width in bytes of
// the count and of each offset. When the index is not wanted, its body is passed over unparsed and
// only its extent is checked.
bool read_index(archive_info &ar, unsigned entry, bool wanted) {
  int64_t size = decimal_field(ar.header.subspan(48, 10));
  if (size < 0) {
    quarn_error("%s: invalid archive header size: %ld\n", ar.file_name, static_cast<long>(size));
    return false;
  }
  uint64_t body = ar.next_header_offset + k_header_size;
  // Member data is padded to an even length that the size field does not count, so a 7-byte body
  // takes 8.
  uint64_t rounded = static_cast<uint64_t>(size) + (size & 1);
  ar.next_header_offset += k_header_size + rounded;
  if (wanted) {
    std::span<const uint8_t> area = image_bytes(body, static_cast<uint64_t>(size));
    if (static_cast<uint64_t>(size) < entry) {
      quarn_error("%s: the archive index is empty\n", ar.file_name);
      return false;
    }
    if (area.size() < entry) {
      quarn_error("%s: failed to read archive index\n", ar.file_name);
      return false;
    }
    vof_cursor c(area, true);
    uint64_t count = c.uval(entry);
    uint64_t left = static_cast<uint64_t>(size) - entry;
    // Bounding count by itself first keeps a huge value from the file out of the multiplication.
    // With size 14 and entry 4, left is 10: a count of 2 uses 8 bytes and leaves 2 for names,
    // while 3 would need 12.
    if (count > left || count * entry > left) {
      quarn_error("%s: the archive index is supposed to have 0x%" PRIx64
                  " entries of %u bytes, but the "
                  "size is only 0x%" PRIx64 "\n",
                  ar.file_name, count, entry, left);
      return false;
    }
    // The test above trusts the size in the header; this one uses the bytes present, which bounds
    // the resize below by the file's length.
    if (area.size() - entry < count * entry) {
      quarn_error("%s: failed to read archive index\n", ar.file_name);
      return false;
    }
    ar.index_offsets.resize(count);
    for (uint64_t &o : ar.index_offsets) o = c.uval(entry);
    left -= count * entry;
    if (left == 0) {
      quarn_error("%s: the archive has an index but no symbols\n", ar.file_name);
      return false;
    }
    if (c.remaining() < left) {
      quarn_error("%s: failed to read archive index symbol table\n", ar.file_name);
      return false;
    }
    ar.symbol_names = c.bytes(left);
    ar.have_index = true;
  } else if (ar.next_header_offset > fs.image.size()) {
    quarn_error("%s: failed to skip archive symbol table\n", ar.file_name);
    return false;
  }
  ar.header = image_bytes(ar.next_header_offset, k_header_size);
  // An empty header is accepted, as the archive may end right after its index.
  if (!ar.header.empty() && ar.header.size() < k_header_size) {
    quarn_error("%s: failed to read archive header following archive index\n", ar.file_name);
    return false;
  }
  return true;
}

bool open_archive_info(archive_info &ar, const char *name, bool thin, bool want_index) {
  ar = archive_info{};
  ar.file_name = name, ar.thin = thin;
  ar.header = image_bytes(8, k_header_size);
  if (ar.header.empty()) return true;
  if (ar.header.size() < k_header_size) {
    quarn_error("%s: failed to read archive header\n", name);
    return false;
  }
  if (name_is(ar.header, "/               ")) {
    if (!read_index(ar, 4, want_index)) return false;
  } else if (name_is(ar.header, "/SYM64/         ")) {
    ar.has_64bit_index = true;
    if (!read_index(ar, 8, want_index)) return false;
  } else if (want_index) {
    outf("%s has no archive index\n", name);
  }
  if (name_is(ar.header, "//              ")) {
    int64_t size = decimal_field(ar.header.subspan(48, 10));
    // A table under 8 bytes holds no name too long for its header, except
    // in a thin archive, whose table holds every name ("a.o/\n").
    if (size >= 0 && size < 8 && !thin) {
      quarn_error("%s: long name table is too small, (size = %ld)\n", name,
                  static_cast<long>(size));
      return false;
    }
    if (size < 0) {
      quarn_error("%s: long name table is too big, (size = 0x%lx)\n", name,
                  static_cast<unsigned long>(size));
      return false;
    }
    std::span<const uint8_t> table =
        image_bytes(ar.next_header_offset + k_header_size, static_cast<uint64_t>(size));
    if (table.size() < static_cast<uint64_t>(size)) {
      quarn_error("%s: failed to read long symbol name string table\n", name);
      return false;
    }
    ar.long_names.assign(reinterpret_cast<const char *>(table.data()), table.size());
    ar.next_header_offset += k_header_size + static_cast<uint64_t>(size) + (size & 1);
  }
  return true;
}

// The member's name from its header, or from the long-name table.
bool read_member_name(archive_info &ar, std::string &out) {
  std::span<const uint8_t> field = ar.header.subspan(0, 16);
  if (field[0] != '/') {
    size_t n = 16;
    for (size_t i = 1; i < 16; ++i)
      if (field[i] == '/') {
        n = i;
        break;
      }
    out.assign(reinterpret_cast<const char *>(field.data()), n);
    return true;
  }
  if (ar.long_names.empty()) {
    quarn_error("Archive member uses long names, but no longname table found\n");
    return false;
  }
  int64_t k = decimal_field(ar.header.subspan(1, 15));
  if (k < 0 || static_cast<uint64_t>(k) > ar.long_names.size()) {
    quarn_error("Found long name index (%ld) beyond end of long name table\n",
                static_cast<long>(k));
    return false;
  }
  size_t end = static_cast<size_t>(k);
  while (end < ar.long_names.size() && ar.long_names[end] != '\n' && ar.long_names[end] != '\0')
    ++end;
  // Table entries end in "/\n". For offset 0 in "a.o/\n" end stops at 4 and drops to 3, giving
  // "a.o". The comparison with k keeps end from falling before the start.
  if (end > static_cast<size_t>(k) && ar.long_names[end - 1] == '/') --end;
  if (ar.thin) {
    // The offset may be followed by ":origin", a member inside a nested archive.
    for (size_t i = 1; i < 16; ++i) {
      if (field[i] != ':') continue;
      // A positive origin is refused because nested archives are not followed: "/7:120" is the
      // name at offset 7 with origin 120.
      if (decimal_field(field.subspan(i + 1)) > 0) {
        if (static_cast<size_t>(k) >= end) {
          quarn_error("Invalid Thin archive member name\n");
          return false;
        }
        quarn_error("%s: contains corrupt thin archive: %s\n", ar.file_name,
                    std::string(reinterpret_cast<const char *>(field.data()), 16).c_str());
        return false;
      }
      break;
    }
  }
  out = ar.long_names.substr(static_cast<size_t>(k), end - static_cast<size_t>(k));
  return true;
}

// read_member_name works on ar.header, so the header at `offset` is put there for the call and the
// old one restored on success and failure alike. The position of the walk is not touched. The two
// closing bytes are checked because the offset comes from the index.
bool read_member_name_at(archive_info &ar, uint64_t offset, std::string &out) {
  std::span<const uint8_t> saved = ar.header;
  ar.header = image_bytes(offset, k_header_size);
  bool ok = false;
  if (ar.header.size() < k_header_size)
    quarn_error("%s: failed to read archive header\n", ar.file_name);
  else if (ar.header[58] != '`' || ar.header[59] != '\n')
    quarn_error("%s: did not find a valid archive header\n", ar.file_name);
  else
    ok = read_member_name(ar, out);
  ar.header = saved;
  return ok;
}

std::string qualified_member_name(const archive_info &ar, const std::string &member) {
  return std::string(ar.file_name) + (ar.thin ? "[" : "(") + member + (ar.thin ? "]" : ")");
}

// A joined path longer than the host opens is refused, not tried.
bool join_thin_member_path(const char *archive, const std::string &member, std::string &out) {
  const char *slash = strrchr(archive, '/');
  // A relative member is looked up beside the archive, not in the current directory: "out/lib.a"
  // with "x.o" gives "out/x.o". An absolute member name drops the archive's directory.
  size_t directory = member[0] == '/' || !slash ? 0 : static_cast<size_t>(slash + 1 - archive);
  if (directory + member.size() >= PATH_MAX) {
    quarn_error("Abnormal length of thin archive member name: %lx\n",
                static_cast<unsigned long>(member.size()));
    return false;
  }
  out = std::string(archive, directory) + member;
  return true;
}

int show_index(archive_info &ar) {
  if (!ar.have_index) {
    quarn_error("%s: unable to dump the index as none was found\n", ar.file_name);
    return 0;
  }
  outf("Index of archive %s: (%zu entries, 0x%zx bytes in the symbol table)\n", ar.file_name,
       ar.index_offsets.size(), ar.symbol_names.size());
  size_t at = 0;
  for (size_t i = 0; i < ar.index_offsets.size(); ++i) {
    uint64_t offset = ar.index_offsets[i];
    // Neighbouring symbols of one member share a heading. Only the previous entry is compared, so
    // offsets 100, 100, 200, 100 print three headings.
    if (i == 0 || offset != ar.index_offsets[i - 1]) {
      std::string member;
      if (read_member_name_at(ar, offset, member)) {
        outf("Contents of binary %s at offset ", qualified_member_name(ar, member).c_str());
        print_value(offset, value_prefix_hex);
        outf("\n");
      }
    }
    if (at >= ar.symbol_names.size()) {
      quarn_error("%s: end of the symbol table reached before the end of the index\n",
                  ar.file_name);
      break;
    }
    size_t end = at;
    while (end < ar.symbol_names.size() && ar.symbol_names[end]) ++end;
    outf("\t%.*s\n", static_cast<int>(end - at),
         reinterpret_cast<const char *>(ar.symbol_names.data()) + at);
    at = end + 1;
  }
  unsigned align = ar.has_64bit_index ? 8 : 2;
  // Padding after the last string is not reported: 13 rounds up to 14, or to 16 with the 64-bit
  // index. The result may pass the end, so it is compared before the subtraction.
  at = (at + align - 1) / align * align;
  if (at < ar.symbol_names.size())
    quarn_error(
        "%s: %ld bytes remain in the symbol table, but without corresponding entries in the index "
        "table\n",
        ar.file_name, static_cast<long>(ar.symbol_names.size() - at));
  return 1;
}

// A thin archive's member, from its own file.
int process_thin_member(const std::string &path, const std::string &display) {
  // Only a regular file is read: a named pipe would block the run.
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    quarn_error("'%s' is not an ordinary file\n", path.c_str());
    return -1;
  }
  file_image image;
  if (!image.load(path.c_str())) {
    // A file that fails before its header is a member that cannot be
    // shown, as a short one; a failure further in, or no file, stops.
    if (image.opened() && image.bytes().size() < 16) {
      quarn_error("%s: Failed to read file header\n", display.c_str());
      return 1;
    }
    if (image.opened())
      quarn_error("%s: Failed to read file: %s\n", path.c_str(), strerror(image.error()));
    else
      quarn_error("Input file '%s' is not readable.\n", path.c_str());
    return -1;
  }
  std::span<const uint8_t> bytes = image.bytes();
  file_state outer = fs;
  // process_object is given only a name and finds its input through the global fs, so a blank
  // state is installed around the call. The archive's state must be back before `image` is
  // destroyed, because fs.image refers to its bytes.
  fs = file_state{};
  fs.image = bytes;
  fs.file_size = bytes.size();
  int result = process_object(display.c_str());
  fs = outer;
  return result;
}
}  // namespace

// A damaged header or name ends the walk, since the next position depends on it. A failure
// reported by process_object is only merged into the result, and the following members are still
// shown.
int display_archive_members(const char *name, bool thin) {
  opts.show_file_names = 1;
  archive_info ar;
  if (!open_archive_info(ar, name, thin, opts.show_archive_index != 0)) return 1;
  int result = 0;
  if (opts.show_archive_index) {
    show_index(ar);
    const quarn_options &o = opts;
    if (!(o.show_dynamic || o.show_syms || o.show_relocs || o.show_unwind ||
          o.show_section_headers || o.show_program_headers || o.show_file_header ||
          o.dump_request_count || o.show_version_info || o.show_histogram || o.debug_dump_all ||
          o.show_arch_specific || o.show_notes || o.show_section_groups || o.show_dyn_syms))
      return 0;
  }
  for (;;) {
    std::span<const uint8_t> header = image_bytes(ar.next_header_offset, k_header_size);
    if (header.empty()) break;
    if (header.size() < k_header_size) {
      quarn_error("%s: failed to read archive header\n", name);
      result = 1;
      break;
    }
    if (header[58] != '`' || header[59] != '\n') {
      quarn_error("%s: did not find a valid archive header\n", name);
      result = 1;
      break;
    }
    ar.header = header;
    ar.next_header_offset += k_header_size;
    int64_t size = decimal_field(header.subspan(48, 10));
    uint64_t member_size = size < 0 ? 0 : static_cast<uint64_t>(size) + (size & 1);
    std::string member;
    if (!read_member_name(ar, member)) {
      quarn_error("%s: bad archive file name\n", name);
      result = 1;
      break;
    }
    std::string display = qualified_member_name(ar, member);
    if (!thin) {
      // The offset has already been moved past the header, so this is where the member's data
      // begins.
      fs.member_offset = ar.next_header_offset;
      fs.member_size = member_size;
      ar.next_header_offset += member_size;
      result |= process_object(display.c_str());
    } else {
      std::string path;
      int r = join_thin_member_path(name, member, path) ? process_thin_member(path, display) : -1;
      if (r < 0) {
        result = 1;
        break;
      }
      result |= r;
    }
    // Every member starts again from the command line's requests.
    dump_sects = cmdline_dump_sects;
  }
  // fs outlives this call, so the last member's bounds must not stay behind.
  fs.member_offset = fs.member_size = 0;
  return result;
}
