// Preprocessing speed: generates a C file of about 10 MB (macros, include
// files with guards, conditionals, comments and strings) in a scratch
// folder, preprocesses it with line markers into /dev/null and prints lines
// per second and the peak memory.
//   libcpp_bench [MEGABYTES] [KEEP_DIR]
// With KEEP_DIR the generated files are written there (and kept), so that
// another preprocessor can be timed on the same input.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "libcpp/cpplib.h"
#include "libcpp/pp_output.h"
#include "libdiag/diagnostic.h"
#include "tests/support/scratch_dir.h"

namespace {

void write_file(const std::string &path, const std::string &text) {
  // A file that cannot be opened ends the whole program with status 1, so generate() needs no
  // error path of its own.
  FILE *f = fopen(path.c_str(), "w");
  if (f == nullptr) {
    perror(path.c_str());
    exit(1);
  }
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

// Returns the number of lines of the main file.
unsigned long generate(const std::string &dir, size_t megabytes) {
  for (int h = 0; h < 16; h++) {
    std::string text =
        "#ifndef GEN_H" + std::to_string(h) + "\n#define GEN_H" + std::to_string(h) + "\n";
    for (int m = 0; m < 200; m++) {
      // The macro body refers to a constant named after the first two characters of the macro's
      // own name: H12_M5 uses H1_K, as do H1_M5 and H10_M5.
      std::string name = "H" + std::to_string(h) + "_M" + std::to_string(m);
      text += "#define " + name + "(a, b) ((a) * " + std::to_string(m) + " + (b) - " +
              name.substr(0, 2) + "_K)\n";
    }
    // Only the first digit of the header number is kept, to match name.substr(0, 2) above. Headers
    // 1 and 10 to 15 thus all define H1_K, which C accepts because the repeated definitions are
    // identical.
    text += "#define H" + std::to_string(h).substr(0, 1) + "_K 7\n";
    text += "struct gen_s" + std::to_string(h) + " { int a; long b; char c[16]; };\n#endif\n";
    write_file(dir + "/gen" + std::to_string(h) + ".h", text);
  }
  std::string text;
  // Space for the target size is taken at once, so the appends below don't keep copying megabytes
  // as the string grows.
  text.reserve(megabytes << 20);
  unsigned long lines = 0;
  for (int h = 0; h < 16; h++) {
    text += "#include \"gen" + std::to_string(h) + ".h\"\n";
    lines++;
  }
  text +=
      "#define MAX(a, b) ((a) > (b) ? (a) : (b))\n#define STR(x) #x\n#define CAT(a, b) a##b\n"
      "#define LEVEL 3\n";
  lines += 4;
  // The size is tested before each block, so the text ends with a whole function and may pass the
  // target by part of one block. Function 217 uses header 217 % 16 = 9 and macro 217 % 200 = 17,
  // giving H9_M17; both moduli must match the loops that write the headers.
  for (unsigned long f = 0; text.size() < (megabytes << 20); f++) {
    std::string n = std::to_string(f);
    int h = int(f % 16);
    std::string block = "/* function " + n +
                        ": a comment that the lexer skips */\n"
                        "static int CAT(fn_, " +
                        n +
                        ")(int x, int y)\n{\n"
                        "  int r = MAX(x, y) + H" +
                        std::to_string(h) + "_M" + std::to_string(f % 200) +
                        "(x, y);\n"
                        "#if LEVEL > 2 && defined(GEN_H" +
                        std::to_string(h) +
                        ")\n"
                        "  r += sizeof(struct gen_s" +
                        std::to_string(h) +
                        ");\n"
                        "#else\n"
                        "  r -= 1;\n"
                        "#endif\n"
                        "#include \"gen" +
                        std::to_string(h) +
                        ".h\"\n"
                        "  const char *s = STR(fn_" +
                        n +
                        ") \"text\\n\"; // a line comment\n"
                        "  return r + s[0] + 0x" +
                        std::to_string(f % 1000) + "UL;\n}\n\n";
    text += block;
    // The block has 14 newlines, the blank last line included. A change to its text must change
    // this number too, or the reported speed is off. Lines of the included headers are not
    // counted.
    lines += 14;
  }
  write_file(dir + "/gen.c", text);
  return lines;
}

// The value is the high-water mark of the whole process, so it also covers the text built by
// generate(), even though that string is freed before preprocessing starts. Linux gives it in
// kilobytes.
long peak_kilobytes() {
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char **argv) {
  size_t megabytes = argc > 1 ? size_t(atoi(argv[1])) : 10;
  testsupport::scratch_dir scratch("libcpp-bench");
  std::string dir = argc > 2 ? argv[2] : scratch.path();
  // Generation finishes before the clock is read, so building and writing the input is not part of
  // the measured time.
  unsigned long lines = generate(dir, megabytes ? megabytes : 10);

  global_diag_context.program_name = "libcpp_bench";
  init_diagnostic_context(&global_diag_context, 0);
  line_maps table;
  line_maps_init(&table);
  global_diag_context.line_table = &table;
  FILE *sink = fopen("/dev/null", "w");
  auto start = std::chrono::steady_clock::now();
  cpp_preprocessor *pfile = cpp_new_preprocessor(LANG_EXT_C11, nullptr, &table);
  pp_output_options options;
  pp_output output(pfile, sink, options);
  pp_output_install(&output);
  cpp_apply_settings(pfile);
  cpp_define_standard_macros(pfile, 1);
  std::string main_file = dir + "/gen.c";
  if (cpp_open_main_file(pfile, main_file.c_str()) == nullptr) return 1;
  pp_output_scan(&output);
  pp_output_finish(&output);
  cpp_finish_run(pfile, nullptr);
  cpp_delete_preprocessor(pfile);
  // Taken after the preprocessor is deleted, so the time covers set-up, scanning, output and
  // teardown.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  printf("%lu lines (%zu MB) in %.3f s: %.0f lines/s, peak %ld KB\n", lines, megabytes, seconds,
         lines / seconds, peak_kilobytes());
  return 0;
}
