// The preprocessing flavour (cpp): forces -E, refuses -c and -S, makes a
// second file the output and reads standard input when no file is given.
#include <cstring>

#include "ocra/driver/driver.h"

const int lang_specific_extra_outfiles = 0;

namespace {

bool ends_with(const char *name, const char *suffix) {
  size_t n = strlen(name), s = strlen(suffix);
  return n >= s && strcmp(name + n - s, suffix) == 0;
}

}  // namespace

void lang_specific_driver(std::vector<decoded_option> &decoded, int *) {
  driver().is_cpp_driver = true;
  bool need_e = true, quiet_fixups = false, read_stdin = true;
  int inputs = 0;
  size_t lang_pos = 0, output_pos = 0;
  const char *lang = nullptr;
  for (size_t i = 1; i < decoded.size(); i++) {
    const decoded_option &o = decoded[i];
    switch (o.opt_index) {
      case OPT_E:
        need_e = false;
        break;
      case OPT_S:
      case OPT_c:
        fatal_error("%qs is not a valid option to the preprocessor", o.orig_option_with_args_text);
      case OPT_x:
        quiet_fixups = true;
        break;
      case option_input_file:
        // "-" is an operand like the others: standard input first, standard
        // output second.
        inputs++;
        if (inputs > 2) fatal_error("too many input files");
        if (inputs == 2) {
          output_pos = i;
        } else {
          read_stdin = false;
          if (!quiet_fixups && strcmp(o.arg, "-") != 0) {
            static constexpr const char *known[] = {".c",   ".C",   ".S",  ".m",   ".cc",
                                                    ".cxx", ".cpp", ".cp", ".c++", ".sx"};
            bool ok = false;
            for (const char *k : known) ok |= ends_with(o.arg, k);
            if (!ok) {
              lang = ends_with(o.arg, ".s") ? "assembler-with-cpp" : "c";
              lang_pos = i;
            }
          }
        }
        break;
      default:
        break;
    }
  }
  if (!need_e && !lang && !read_stdin && !output_pos) return;
  std::vector<decoded_option> out;
  out.push_back(decoded[0]);
  if (need_e) {
    decoded_option e;
    generate_option(OPT_E, nullptr, 1, CL_DRIVER, &e);
    out.push_back(e);
  }
  for (size_t i = 1; i < decoded.size(); i++) {
    if (lang && i == lang_pos) {
      decoded_option x;
      generate_option(OPT_x, lang, 1, CL_DRIVER, &x);
      out.push_back(x);
    }
    if (output_pos && i == output_pos) {
      decoded_option o;
      generate_option(OPT_o, decoded[i].arg, 1, CL_DRIVER, &o);
      out.push_back(o);
      continue;
    }
    out.push_back(decoded[i]);
  }
  if (read_stdin) {
    decoded_option in;
    in.opt_index = option_input_file;
    in.arg = "-";
    in.orig_option_with_args_text = "-";
    in.canonical_option[0] = "-";
    in.canonical_option_num_elements = 1;
    out.push_back(in);
  }
  decoded = std::move(out);
}

int lang_specific_pre_link() { return 0; }

int main(int argc, char **argv) { return driver_main(argc, argv); }
