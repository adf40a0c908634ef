// The C++ flavour (ocra++): C-like inputs compile as C++, and a link adds
// the C++ run-time library and the mathematics library.
#include <cstring>

#include "ocra/driver/driver.h"

const int lang_specific_extra_outfiles = 0;

namespace {

enum : int { WRAP = 2, MATHLIB = 4, WITHLIBC = 16, SKIPOPT = 32, EMPTY_NAME = 8 };

bool header_name(const char *n) {
  static constexpr const char *suffixes[] = {".H",   ".h",   ".hpp", ".hp", ".hxx",
                                             ".h++", ".HPP", ".tcc", ".hh"};
  size_t len = strlen(n);
  for (const char *s : suffixes) {
    size_t sl = strlen(s);
    if (len > sl && strcmp(n + len - sl, s) == 0) return true;
  }
  return false;
}

decoded_option make(size_t index, const char *arg) {
  decoded_option o;
  generate_option(index, arg, 1, CL_DRIVER, &o);
  return o;
}

}  // namespace

void lang_specific_driver(std::vector<decoded_option> &decoded, int *added_libraries) {
  int library = 0;
  bool need_math = true, static_link = false, saw_speclang = false;
  std::vector<int> args(decoded.size(), 0);
  for (size_t i = 1; i < decoded.size(); i++) {
    const decoded_option &o = decoded[i];
    if (o.errors & OPT_ERR_MISSING_ARG) continue;
    switch (o.opt_index) {
      case OPT_nostdlib:
      case OPT_nodefaultlibs:
      case OPT_c:
      case OPT_S:
      case OPT_E:
      case OPT_M:
      case OPT_MM:
      case OPT_fsyntax_only:
        library = -1;
        break;
      case OPT_l:
        if (strcmp(o.arg, "m") == 0) {
          args[i] |= MATHLIB;
          need_math = false;
        } else if (o.arg[0] == '\0') {
          args[i] |= EMPTY_NAME;
        } else if (strcmp(o.arg, "c") == 0) {
          args[i] |= WITHLIBC;
        } else if (library == 0) {
          library = 1;
        }
        break;
      case OPT_x:
        if (library == 0 &&
            (strcmp(o.arg, "c++") == 0 || strcmp(o.arg, "c++-cpp-output") == 0 ||
             strcmp(o.arg, "objective-c++") == 0 || strcmp(o.arg, "objective-c++-cpp-output") == 0))
          library = 1;
        saw_speclang = true;
        break;
      case OPT_Xlinker:
      case OPT_WlC:
        if (library == 0) library = 1;
        break;
      case OPT_static:
        static_link = true;
        break;
      case OPT_static_libstdcPP:
        if (library != -1) library = 2;
        args[i] |= SKIPOPT;
        break;
      case option_input_file: {
        const char *arg = o.arg;
        size_t len = strlen(arg);
        if (len < 2) break;
        if (saw_speclang) {
          saw_speclang = false;
          break;
        }
        char last = arg[len - 1];
        if (len > 2 && (last == 'c' || last == 'i' || last == 'h') && arg[len - 2] == '.')
          args[i] |= WRAP;
        if (library == 0 && !header_name(arg)) library = 1;
        break;
      }
      default:
        break;
    }
  }
  std::vector<decoded_option> out;
  out.push_back(decoded[0]);
  int added = *added_libraries;
  const decoded_option *kept_math = nullptr, *kept_empty = nullptr, *kept_libc = nullptr;
  for (size_t i = 1; i < decoded.size(); i++) {
    if (library > 0) {
      if ((args[i] & MATHLIB) && !kept_math) {
        kept_math = &decoded[i];
        continue;
      }
      if ((args[i] & EMPTY_NAME) && !kept_empty) {
        kept_empty = &decoded[i];
        continue;
      }
      if ((args[i] & WITHLIBC) && !kept_libc) {
        kept_libc = &decoded[i];
        continue;
      }
    }
    if (args[i] & SKIPOPT) continue;
    if (args[i] & WRAP) {
      const char *arg = decoded[i].arg;
      char last = arg[strlen(arg) - 1];
      out.push_back(make(OPT_x, last == 'c'   ? "c++"
                                : last == 'i' ? "c++-cpp-output"
                                              : "c++-header"));
      out.push_back(decoded[i]);
      out.push_back(make(OPT_x, "none"));
      continue;
    }
    out.push_back(decoded[i]);
  }
  if (library > 0) {
    if (library == 2 && !static_link) {
      out.push_back(make(OPT_WlC, "-Bstatic"));
      out.push_back(make(OPT_l, "stdc++"));
      out.push_back(make(OPT_WlC, "-Bdynamic"));
    } else {
      out.push_back(make(OPT_l, "stdc++"));
    }
    added++;
    if (kept_math) {
      out.push_back(*kept_math);
    } else if (need_math) {
      out.push_back(make(OPT_l, "m"));
      added++;
    }
  }
  if (kept_empty) out.push_back(*kept_empty);
  if (kept_libc) out.push_back(*kept_libc);
  decoded = std::move(out);
  *added_libraries = added;
}

int lang_specific_pre_link() { return 0; }

int main(int argc, char **argv) { return driver_main(argc, argv); }
