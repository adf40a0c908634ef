// Helpers for the archive tests: a scratch directory, small SPARC objects
// defining chosen symbols, archives written through the library's own
// writer, member walks, and hand-made headers for damaged archives.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <string>
#include <vector>

#include "tests/support/elf_builder.h"
#include "tests/support/scratch_dir.h"
#include "vof/archive/libarchive.h"
#include "vof/handle.h"

namespace archive_test {

using testsupport::scratch_dir;

// A SPARC relocatable object with one word of .text per global symbol, a
// local, an undefined reference, and optionally a weak and a common symbol.
inline std::string object_defining(const std::vector<std::string> &globals,
                                   const std::string &weak = "", const std::string &common = "",
                                   bool big_endian = true) {
  testsupport::ElfBuilder b(big_endian);
  std::vector<uint32_t> words(globals.size() + 1, 0x01000000);
  int text = b.add_progbits(".text", 0x6, testsupport::ElfBuilder::words(words, big_endian));
  b.add_symbol({"local_label", 0, 0, 0, 0, 0, uint16_t(text)});
  for (size_t i = 0; i < globals.size(); ++i)
    b.add_symbol({globals[i], uint32_t(4 * i), 4, 1, 2, 0, uint16_t(text)});
  if (!weak.empty()) b.add_symbol({weak, 0, 4, 2, 2, 0, uint16_t(text)});
  if (!common.empty()) b.add_symbol({common, 4, 8, 1, 1, 0, 0xfff2});
  b.add_symbol({"needed_elsewhere", 0, 0, 1, 0, 0, 0});
  return b.build().as_string();
}

struct write_options {
  bool thin = false;
  bool map = true;
  uint32_t flags = DETERMINISTIC;
  const char *target = "elf32-sparc";
};

// Writes `archive_path` from the files, opened for reading and chained in
// order; true when every step worked.
inline bool write_archive_of(const std::string &archive_path,
                             const std::vector<std::string> &member_paths,
                             const write_options &options = {}) {
  std::vector<vof *> members;
  bool ok = true;
  for (const std::string &p : member_paths) {
    vof *m = vof_open_for_reading(p.c_str(), nullptr);
    if (!m) ok = false;
    if (m) members.push_back(m);
  }
  for (size_t i = 0; i + 1 < members.size(); ++i) members[i]->next_member = members[i + 1];
  vof *out = ok ? vof_openw(archive_path.c_str(), options.target) : nullptr;
  if (out) {
    out->thin_archive = options.thin;
    out->has_symbol_map = options.map;
    out->flags |= options.flags;
    ok = vof_assign_format(out, vof_archive) &&
         vof_set_archive_first_member(out, members.empty() ? nullptr : members[0]);
    // Released once whichever step failed: a failed write leaves it open.
    ok = vof_close_checked(vof_file_ptr(out)) && ok;
  } else {
    ok = false;
  }
  for (vof *m : members) vof_close_without_writing(m);
  return ok;
}

// An archive opened and recognised; null (with the error set) otherwise.
inline vof *open_archive(const std::string &path, const char *target = nullptr) {
  vof *file = vof_open_for_reading(path.c_str(), target);
  if (!file) return nullptr;
  if (!vof_test_format(file, vof_archive)) {
    vof_error_code code = vof_last_error();
    vof_close_without_writing(file);
    vof_set_error(code);
    return nullptr;
  }
  return file;
}

// Names of all members in order; `error` receives the code that ended it.
inline std::vector<std::string> member_names(vof *archive, vof_error_code *error = nullptr) {
  std::vector<std::string> names;
  vof *member = nullptr;
  for (int guard = 0; guard < 10000; ++guard) {
    member = vof_next_archive_member(archive, member);
    if (!member) break;
    names.push_back(member->file_name ? member->file_name : "");
  }
  if (error) *error = vof_last_error();
  return names;
}

// The whole contents of a member, read through the library.
inline std::string member_contents(vof *member) {
  std::string out;
  if (vof_set_file_position(member, 0, SEEK_SET) != 0) return out;
  char buffer[512];
  for (;;) {
    int64_t n = vof_read_bytes(buffer, sizeof buffer, member);
    if (n <= 0) break;
    out.append(buffer, size_t(n));
  }
  return out;
}

// A 60-byte member header built from its fields, for hand-made archives.
inline std::string header(const std::string &name, const std::string &size,
                          const std::string &trailer = "`\n") {
  std::string h(60, ' ');
  h.replace(0, std::min<size_t>(name.size(), 16), name.substr(0, 16));
  h.replace(16, 1, "0");
  h.replace(28, 1, "0");
  h.replace(34, 1, "0");
  h.replace(40, 3, "644");
  h.replace(48, std::min<size_t>(size.size(), 10), size.substr(0, 10));
  h.replace(58, 2, trailer);
  return h;
}

// A member with its header and data, padded to an even length.
inline std::string member(const std::string &name, const std::string &data) {
  std::string m = header(name, std::to_string(data.size())) + data;
  if (data.size() & 1) m += '\n';
  return m;
}

inline std::string be32(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

inline std::string field(const std::string &bytes, size_t offset, size_t width) {
  return bytes.substr(offset, width);
}

}  // namespace archive_test
