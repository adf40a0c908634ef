// Shared by the CTF tests: the hand-made fixtures (written once per test
// program by ctf_writer.py into a scratch folder) and a description of a
// container's types that does not depend on type ids, so that containers of
// different versions, byte orders or histories can be compared whole.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "libctf/ctf.h"
#include "tests/support/scratch_dir.h"

namespace ctftest {

// The first caller pays for running the script. The reference stays valid for the rest of the
// tests because the folder object is static.
inline const std::string &fixture_dir() {
  // Made on first use and removed when the program ends.
  static testsupport::scratch_dir dir("ctf-fixtures");
  // dir must be declared before this, since the initialiser uses its path. The language runs the
  // initialiser of a local static once, so later calls go straight to the check below.
  static bool written = [] {
    std::string cmd = std::string(CTF_TEST_PYTHON) + " " + CTF_TEST_WRITER + " " + dir.path();
    return std::system(cmd.c_str()) == 0;
  }();
  // Without the fixtures the readers would get empty data and fail in misleading ways, so the
  // program stops here.
  if (!written) std::abort();
  return dir.path();
}

// A file that cannot be opened gives an empty vector and no error of its own.
inline std::vector<uint8_t> fixture(const std::string &name) {
  std::ifstream in(fixture_dir() + "/" + name, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

// unique_ptr calls its deleter only for a non-null pointer, so a ctf_ptr left empty by a failed
// open never gets here.
struct closer {
  void operator()(ctf_file *fp) const { ctf_file_close(fp); }
};
using ctf_ptr = std::unique_ptr<ctf_file, closer>;

// The container may keep reading from bytes, so the vector has to outlive it and must not be
// resized meanwhile. *err is cleared first, so 0 afterwards means that the open succeeded.
inline ctf_ptr open_bytes(const std::vector<uint8_t> &bytes, int *err,
                          const ctf_section_ref *sym = nullptr,
                          const ctf_section_ref *str = nullptr) {
  ctf_section_ref s{".ctf", bytes.data(), bytes.size(), 1};
  *err = 0;
  return ctf_ptr(ctf_bufopen(&s, sym, str, err));
}

// Always gives a text: when the library returns null, the error number stands in for the name, so
// describe can also print damaged types. The library's string is freed here, and free accepts
// null.
inline std::string aname(ctf_file *fp, ctf_type_id t) {
  char *s = ctf_type_aname(fp, t);
  std::string r = s ? s : "<err " + std::to_string(ctf_last_error(fp)) + ">";
  std::free(s);
  return r;
}

// One line per type, without ids: kind, declaration, size, alignment and
// what the kind carries; sorted, then the variables.
inline std::string describe(ctf_file *fp) {
  // A multiset sorts the lines, which removes the influence of type order, and keeps equal lines,
  // so two types that look alike still count as two.
  std::multiset<std::string> lines;
  // The library's iterators take a plain function pointer and a void pointer. A lambda that
  // captures does not convert to one, so the state travels in this struct.
  struct ctx {
    ctf_file *fp;
    std::multiset<std::string> *lines;
  } c{fp, &lines};
  ctf_type_iter_every(
      fp,
      [](ctf_type_id t, int root, void *arg) {
        auto *cc = static_cast<ctx *>(arg);
        ctf_file *f = cc->fp;
        int kind = ctf_type_kind_of(f, t);
        std::string l = std::to_string(kind) + (root ? " R " : " - ") + aname(f, t) +
                        " size=" + std::to_string(ctf_type_byte_size(f, t)) +
                        " align=" + std::to_string(ctf_type_alignment(f, t));
        ctf_encoding_info e;
        // The encoding and array queries are tried on each type whatever its kind. Failure is the
        // normal answer for most kinds and just leaves the part out.
        if (ctf_type_encoding(f, t, &e) == 0)
          l += " enc=" + std::to_string(e.format) + "/" + std::to_string(e.offset) + "/" +
               std::to_string(e.bits);
        ctf_array_info_rec a;
        if (ctf_array_info(f, t, &a) == 0)
          l += " arr=" + aname(f, a.contents) + "/" + aname(f, a.index) + "/" +
               std::to_string(a.count);
        ctf_function_info fi;
        if (kind == CTF_K_FUNCTION && ctf_function_type_info(f, t, &fi) == 0) {
          l += " fn=" + aname(f, fi.return_type) + "/" + std::to_string(fi.argc) + "/" +
               std::to_string(fi.flags);
          // Sized from the count just read, because the next call fills in that many ids.
          std::vector<ctf_type_id> args(fi.argc);
          ctf_function_type_args(f, t, fi.argc, args.data());
          for (ctf_type_id at : args) l += "," + aname(f, at);
        }
        if (kind == CTF_K_STRUCT || kind == CTF_K_UNION) {
          // The member callback has to append to the line and also name the member's type, so it
          // gets both pointers as a pair.
          std::pair<ctf_file *, std::string *> mp(f, &l);
          ctf_member_iter(
              f, t,
              [](const char *name, ctf_type_id mt, unsigned long off, void *a2) {
                auto *p = static_cast<std::pair<ctf_file *, std::string *> *>(a2);
                *p->second +=
                    std::string(" ") + name + ":" + aname(p->first, mt) + "@" + std::to_string(off);
                return 0;
              },
              &mp);
        }
        if (kind == CTF_K_ENUM) {
          ctf_enum_iter(
              f, t,
              [](const char *name, int value, void *a2) {
                *static_cast<std::string *>(a2) +=
                    std::string(" ") + name + "=" + std::to_string(value);
                return 0;
              },
              &l);
        }
        cc->lines->insert(l);
        // Zero tells the iterator to go on; another value would end the walk early and shorten the
        // description.
        return 0;
      },
      &c);
  std::string out;
  for (const std::string &l : lines) out += l + "\n";
  // The type lines have already been copied to out, so the variables can go through the same
  // multiset to be sorted. The loop below then picks only lines starting with "var "; type lines
  // start with the number of their kind and cannot match.
  ctf_variable_iter(
      fp,
      [](const char *name, ctf_type_id t, void *arg) {
        auto *cc = static_cast<ctx *>(arg);
        cc->lines->insert(std::string("var ") + name + " " + aname(cc->fp, t));
        return 0;
      },
      &c);
  for (const std::string &l : lines)
    if (l.rfind("var ", 0) == 0) out += l + "\n";
  return out;
}

}  // namespace ctftest
