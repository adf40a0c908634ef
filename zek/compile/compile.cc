// The compile command family and its pipeline: the settings, the commands
// and their options, the run's temporary directory and file names, the
// compiler's argument vector, and eval_compile_command, which generates the
// program, compiles it through the plug-in and hands the object to the
// loader.
#include "zek/compile/compile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "libmoru/argv.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/arch/osabi.h"
#include "zek/arch/producers.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_option.h"
#include "zek/cli/cli_script.h"
#include "zek/cli/cli_setshow.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/completer.h"
#include "zek/compile/compile_cplus.h"
#include "zek/compile/compile_loc2c.h"
#include "zek/compile/compile_object_load.h"
#include "zek/compile/compile_program.h"
#include "zek/lang/language.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_reset.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/symtab/block.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/value/printcmd.h"
#include "zek/value/valprint_options.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {
constexpr const char *zek_source_file = "zek/compile/compile.c";
}  // namespace

namespace {

constexpr const char *TMP_PREFIX = "zekobj-";
constexpr const char *default_compile_args =
    "-O0 -gdwarf-4 -fPIE -Wall  -Wno-unused-but-set-variable -Wno-unused-variable "
    "-fno-stack-protector";

struct argv_deleter {
  void operator()(char **argv) const { free_argument_vector(argv); }
};
using argv_up = std::unique_ptr<char *, argv_deleter>;

struct compile_state {
  bool debug = false;
  char *args = nullptr;
  argv_up argv;
  char *ocra_driver = nullptr;
  std::string tmpdir;
  int seq = 0;
  cmd_list list;
};

compile_state &state() {
  static compile_state s;
  return s;
}

struct compile_options {
  bool raw = false;
};

const zek::option::option_def compile_command_option_defs[] = {
    {"raw", var_boolean,
     [](void *ctx) -> void * { return &static_cast<compile_options *>(ctx)->raw; }, nullptr, false,
     nullptr, "Suppress automatic 'void _zek_expr () { CODE }' wrapping.", nullptr, nullptr},
};

zek::option::option_def_group make_compile_options_def_group(compile_options *opts);

// Its options, then expression words and symbols of the current language.
void compile_code_command_completer(cmd_list_element *c, completion_tracker &tracker,
                                    const char *text, const char *) {
  if (zek::option::complete_command_options(tracker, &text,
                                            zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR,
                                            {make_compile_options_def_group(nullptr)}))
    return;
  const char *word = advance_to_expression_word(tracker, text);
  expression_text_completer(c, tracker, text, word);
}

zek::option::option_def_group make_compile_options_def_group(compile_options *opts) {
  return {compile_command_option_defs, std::size(compile_command_option_defs), opts};
}

const char *skip_blanks(const char *p) {
  while (p != nullptr && (*p == ' ' || *p == '\t')) ++p;
  return p;
}

// The current UI runs the snippet's inferior call to its end.
struct scoped_sync_execution {
  scoped_restore_value<bool> async;
  scoped_sync_execution() : async(current_ui->runs_async, false) {}
};

void compile_code_command(const char *args, int) {
  scoped_sync_execution sync;
  compile_options options;
  zek::option::process_command_options(&args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR,
                                       {make_compile_options_def_group(&options)});
  enum compile_i_scope_types scope = options.raw ? COMPILE_I_RAW_SCOPE : COMPILE_I_SIMPLE_SCOPE;
  args = skip_blanks(args);
  if (args != nullptr && *args != '\0') {
    eval_compile_command(nullptr, args, scope, nullptr);
    return;
  }
  counted_command_line body = build_control_command_line(compile_control, "");
  body->scope = scope;
  run_control_command_untraced(body.get());
}

void compile_file_command(const char *args, int) {
  scoped_sync_execution sync;
  compile_options options;
  zek::option::process_command_options(&args, zek::option::PROCESS_OPTIONS_UNKNOWN_IS_ERROR,
                                       {make_compile_options_def_group(&options)});
  enum compile_i_scope_types scope = options.raw ? COMPILE_I_RAW_SCOPE : COMPILE_I_SIMPLE_SCOPE;
  args = skip_blanks(args);
  if (args == nullptr || *args == '\0')
    raise_error("You must provide a filename for this command.");
  std::string text = compile_file_include_text(zek_abspath(args));
  eval_compile_command(nullptr, text.c_str(), scope, nullptr);
}

void compile_print_command(const char *args, int) {
  scoped_sync_execution sync;
  auto *print_opts = new value_print_options;
  std::unique_ptr<value_print_options> owned(print_opts);
  copy_user_print_options(print_opts);
  zek::option::process_command_options(&args, zek::option::PROCESS_OPTIONS_REQUIRE_DELIMITER,
                                       {make_value_print_options_def_group(print_opts)});
  args = skip_blanks(args);
  if (args != nullptr && *args == '/') {
    ++args;
    format_data fmt = decode_format(&args, last_format, 0);
    validate_format(fmt, "compile print");
    print_opts->format = fmt.format;
    print_opts->raw = fmt.raw;
  }
  if (args != nullptr && *args != '\0') {
    eval_compile_command(nullptr, args, COMPILE_I_PRINT_ADDRESS_SCOPE, print_opts);
    return;
  }
  counted_command_line body = build_control_command_line(compile_control, "");
  body->scope = COMPILE_I_PRINT_ADDRESS_SCOPE;
  body->scope_data = print_opts;
  run_control_command_untraced(body.get());
}

// "compile" alone, or with text naming no subcommand, is "compile code".
void compile_command(const char *args, int from_tty) { compile_code_command(args, from_tty); }

void eval_compile_block(command_line *cmd) {
  auto scope = static_cast<enum compile_i_scope_types>(cmd->scope);
  // A block read in a definition carries no scope: it is "compile code".
  if (scope == COMPILE_I_INVALID_SCOPE) scope = COMPILE_I_SIMPLE_SCOPE;
  eval_compile_command(cmd, nullptr, scope, cmd->scope_data);
}

void set_compile_args(const char *, int, cmd_list_element *) {
  compile_state &s = state();
  s.argv.reset(build_argument_vector(s.args != nullptr ? s.args : ""));
}

void show_compile_debug(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Compile debugging is %s.\n", value);
}

void show_compile_args(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Compile command command-line arguments are \"%s\".\n", value);
}

void show_compile_ocra(ui_file *file, int, cmd_list_element *, const char *value) {
  printf_paged(file, "Compile command OCRA driver filename is \"%s\".\n", value);
}

void do_rmdir(void *) {
  compile_state &s = state();
  if (s.tmpdir.empty()) return;
  if (!compile_remove_directory(s.tmpdir, s.seq))
    report_warning("Could not remove temporary directory %s", s.tmpdir.c_str());
  s.tmpdir.clear();
}

const std::string &get_compile_file_tempdir() {
  compile_state &s = state();
  if (!s.tmpdir.empty()) return s.tmpdir;
  const char *base = getenv("TMPDIR");
  if (base == nullptr || *base == '\0') base = "/tmp";
  std::string templ = std::string(base) + "/" + TMP_PREFIX + "XXXXXX";
  std::vector<char> buffer(templ.begin(), templ.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr)
    raise_error("Could not make temporary directory: %s", strerror(errno));
  s.tmpdir = buffer.data();
  add_final_cleanup(do_rmdir, nullptr);
  return s.tmpdir;
}

compile_file_names get_new_file_names() {
  const std::string &dir = get_compile_file_tempdir();
  int seq = ++state().seq;
  return {dir + "/out" + std::to_string(seq) + ".c", dir + "/out" + std::to_string(seq) + ".o"};
}

// Each compiler message goes unchanged to the error stream.
void print_callback(void *, const char *message) { puts_paged(message, zek_stderr); }

void append_args(std::vector<std::string> &out, const char *text) {
  if (text == nullptr || *text == '\0') return;
  argv_up argv(build_argument_vector(text));
  if (!argv) return;
  for (char **p = argv.get(); *p != nullptr; ++p) out.emplace_back(*p);
}

// Options an object's producer may pass on: code generation, not plug-ins,
// paths, outputs or dumps.
bool producer_option_allowed(const std::string &arg) {
  static const char *const refused[] = {
      "-fplugin",           "-fdump",        "-fprofile",          "-fauto-profile",
      "-fcallgraph-info",   "-fstack-usage", "-fdiagnostics",      "-fmodule",
      "-fcoverage",         "-fcrash",       "-fdebug-prefix-map", "-ffile-prefix-map",
      "-fmacro-prefix-map", "-fpreprocessed"};
  for (const char *r : refused)
    if (arg.compare(0, strlen(r), r) == 0) return false;
  static const char *const accepted[] = {"-m", "-O", "-std=", "-g", "-f"};
  for (const char *a : accepted)
    if (arg.compare(0, strlen(a), a) == 0) return true;
  return false;
}

std::string unit_producer_options(const block *) {
  frame_info *frame = frames_available() ? get_selected_frame(nullptr) : nullptr;
  if (frame == nullptr) return {};
  compunit_symtab *cust = compunit_at_pc(get_frame_pc(frame));
  if (cust == nullptr || cust->producer == nullptr) return {};
  return compile_producer_options(cust->producer);
}

std::string read_input(command_line *cmd, const char *text) {
  if (cmd != nullptr) {
    std::string input;
    for (command_line *line = cmd->body_list_0.get(); line != nullptr; line = line->next) {
      input += line->line;
      input += "\n";
    }
    return input;
  }
  if (text != nullptr) return text;
  raise_error("Neither a simple expression, or a multi-line specified.");
}

// The source file, removed again unless the pipeline gets past compiling.
struct source_file_guard {
  std::string path;
  bool keep = false;
  ~source_file_guard() {
    if (!keep && !path.empty()) unlink(path.c_str());
  }
};

void write_source_file(const std::string &path, const std::string &program,
                       source_file_guard &guard) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) raise_error("Could not open source file for writing: %s", strerror(errno));
  guard.path = path;
  const char *p = program.data();
  size_t left = program.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int saved = errno;
      close(fd);
      raise_error("Could not write to source file: %s", strerror(saved));
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (close(fd) != 0) raise_error("Could not write to source file: %s", strerror(errno));
}

compile_file_names compile_to_object(command_line *cmd, const char *text,
                                     enum compile_i_scope_types scope) {
  compile_state &s = state();
  if (!target_supplies_execution_current())
    raise_error("The program must be running for the compile command to work.");
  frame_info *frame = frames_available() ? get_selected_frame(nullptr) : nullptr;
  zekarch *arch = frame != nullptr ? get_frame_arch(frame) : target_zekarch();

  const block *blk = nullptr;
  CORE_ADDR pc = 0;
  if (frame != nullptr) {
    blk = get_frame_block(frame, nullptr);
    pc = get_frame_pc(frame);
  } else {
    symtab_and_line cursal = current_source_position();
    if (cursal.st != nullptr && cursal.st->compunit != nullptr &&
        cursal.st->compunit->bv != nullptr)
      blk = blockvector_block(cursal.st->compunit->bv, STATIC_BLOCK);
  }

  const language_defn *lang = current_language();
  std::unique_ptr<compile_instance> compiler(lang->la_compile_instance());
  compiler->set_print_callback(print_callback, nullptr);
  compiler->set_scope(scope);
  compiler->set_block(blk);

  std::string input = read_input(cmd, text);
  std::unique_ptr<char, decltype(&free)> program_text(
      lang->la_compile_program(compiler.get(), input.c_str(), arch, blk, pc), free);
  std::string program = program_text ? program_text.get() : "";
  if (s.debug) printf_unpaged(zek_stdlog, "debug output:\n\n%s", program.c_str());

  compiler->set_verbose(s.debug);

  std::string triplet;
  if (s.ocra_driver != nullptr && *s.ocra_driver != '\0') {
    if (compiler->version() < 1)
      raise_error(
          "Command 'set compile-ocra' requires OCRA version 1 or higher (libkessa "
          "interface version %u)",
          compiler->version());
    compiler->set_driver_filename(s.ocra_driver);
  } else {
    triplet = compile_triplet_regexp(arch);
    compiler->set_triplet_regexp(triplet.c_str());
  }

  std::vector<std::string> args;
  append_args(args, zekarch_ocra_target_options(arch).c_str());
  append_args(args, unit_producer_options(blk).c_str());
  append_args(args, compiler->options());
  if (s.argv)
    for (char **p = s.argv.get(); *p != nullptr; ++p) args.emplace_back(*p);
  std::vector<char *> argv;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::unique_ptr<char, decltype(&free)> error(
      compiler->set_arguments(static_cast<int>(args.size()), argv.data(), triplet.c_str()), free);
  if (error) raise_error("%s", error.get());
  if (s.debug) {
    printf_unpaged(zek_stdlog, "Passing %d compiler options:\n", static_cast<int>(args.size()));
    for (size_t i = 0; i < args.size(); ++i)
      printf_unpaged(zek_stdlog, "Compiler option %d: <%s>\n", static_cast<int>(i),
                     args[i].c_str());
  }

  compile_file_names names = get_new_file_names();
  source_file_guard guard;
  write_source_file(names.source_file, program, guard);
  if (s.debug)
    printf_unpaged(zek_stdlog, "source file produced: %s\n\n", names.source_file.c_str());

  compiler->set_source_file(names.source_file.c_str());
  if (!compiler->compile(names.object_file.c_str(), s.debug)) raise_error("Compilation failed.");
  if (s.debug)
    printf_unpaged(zek_stdlog, "object file produced: %s\n\n", names.object_file.c_str());
  guard.keep = true;
  return names;
}

}  // namespace

bool compile_debug_on() { return state().debug; }

std::string compile_triplet_regexp(zekarch *arch) {
  const char *os = osabi_triplet_regexp(zekarch_osabi(arch));
  return std::string(zekarch_tolk_triplet_regexp(arch)) + "(-[^-]*)?-" +
         (os != nullptr ? os : "[^-]*");
}

std::string compile_producer_options(const char *producer) {
  if (parse_producer(producer).front_end != producer_front_end::tolk) return {};
  const char *p = producer;
  const char *start = nullptr;
  while (*p != '\0') {
    while (*p == ' ' || *p == '\t' || *p == '\n') ++p;
    if (*p == '-') {
      start = p;
      break;
    }
    while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\n') ++p;
  }
  if (start == nullptr) return {};
  argv_up argv(build_argument_vector(start));
  std::string out;
  if (!argv) return out;
  for (char **a = argv.get(); *a != nullptr; ++a) {
    std::string arg = *a;
    if (arg == "-fpreprocessed") continue;
    if (!producer_option_allowed(arg)) {
      if (state().debug)
        printf_unpaged(zek_stdlog, "Ignoring producer option: <%s>\n", arg.c_str());
      continue;
    }
    // Kept arguments hold no blank or quote, so they split back unchanged.
    if (arg.find_first_of(" \t\n'\"\\") != std::string::npos) continue;
    if (!out.empty()) out += ' ';
    out += arg;
  }
  return out;
}

std::string compile_file_include_text(const std::string &file) {
  if (file.find_first_of("\"\\\n\r") != std::string::npos)
    raise_error(
        "Cannot compile file \"%s\": its name holds a quote, a backslash or a line "
        "break.",
        file.c_str());
  return "#include \"" + file + "\"\n";
}

bool compile_remove_directory(const std::string &dir, int count) {
  if (dir.find(TMP_PREFIX) == std::string::npos)
    raise_internal_error(zek_source_file, __LINE__, "%s", "tmpdir has no temporary-file prefix");
  for (int n = 1; n <= count; ++n)
    for (const char *suffix : {".c", ".o"}) {
      std::string file = dir + "/out" + std::to_string(n) + suffix;
      unlink(file.c_str());
    }
  return rmdir(dir.c_str()) == 0;
}

void eval_compile_command(command_line *cmd, const char *text, enum compile_i_scope_types scope,
                          void *scope_data) {
  compile_file_names names = compile_to_object(cmd, text, scope);
  source_file_guard source{names.source_file};
  source_file_guard object{names.object_file};
  compile_module_up module = compile_object_load(names, scope, scope_data);
  if (!module) {
    if (scope != COMPILE_I_PRINT_ADDRESS_SCOPE)
      raise_internal_error(zek_source_file, __LINE__, "%s",
                           "scope == COMPILE_I_PRINT_ADDRESS_SCOPE");
    eval_compile_command(cmd, text, COMPILE_I_PRINT_VALUE_SCOPE, scope_data);
    return;
  }
  source.keep = object.keep = true;
  compile_object_run(std::move(module));
}

void _initialize_compile() {
  compile_state &s = state();
  cmd_list_element *c =
      add_prefix_command("compile", class_obscure, compile_command,
                         "Command to compile source code and inject it into the inferior.", &s.list,
                         "compile ", 1, &cli_lists.cmdlist);
  add_top_alias("expression", "compile", class_obscure, 0);

  const std::vector<zek::option::option_def_group> group = {
      make_compile_options_def_group(nullptr)};
  static const std::string code_help = zek::option::expand_options_help(
      "Compile, inject, and execute code.\n\nUsage: compile code [OPTION]... [CODE]\n\n"
      "Options:\n%OPTIONS%\n\nThe source code may be specified as a simple one line "
      "expression, e.g.:\n\n    compile code printf(\"Hello world\\n\");\n\nAlternatively, you "
      "can type a multiline expression by invoking\nthis command with no argument.  ZEK will "
      "then prompt for the\nexpression interactively; type a line containing \"end\" to\n"
      "indicate the end of the expression.",
      group);
  c = add_command("code", class_obscure, compile_code_command, code_help.c_str(), &s.list);
  set_command_completer(c, compile_code_command_completer);
  set_command_completer_brkchars(c, compile_code_command_completer);

  static const std::string file_help = zek::option::expand_options_help(
      "Evaluate a file containing source code.\n\nUsage: compile file [OPTION].. [FILENAME]\n\n"
      "Options:\n%OPTIONS%",
      group);
  c = add_command("file", class_obscure, compile_file_command, file_help.c_str(), &s.list);
  set_command_completer(c, filename_completer);

  value_print_options print_opts;
  static const std::string print_help = zek::option::expand_options_help(
      "Evaluate EXPR by using the compiler and print result.\n\nUsage: compile print "
      "[[OPTION]... --] [/FMT] [EXPR]\n\nOptions:\n%OPTIONS%\n\nNote: because this command "
      "accepts arbitrary expressions, if you\nspecify any command option, you must use a double "
      "dash (\"--\")\nto mark the end of option processing.  E.g.: \"compile print -o -- "
      "myobj\".\n\nThe expression may be specified on the same line as the command, e.g.:\n\n"
      "    compile print i\n\nAlternatively, you can type a multiline expression by invoking\n"
      "this command with no argument.  ZEK will then prompt for the\nexpression interactively; "
      "type a line containing \"end\" to\nindicate the end of the expression.\n\nEXPR may be "
      "preceded with /FMT, where FMT is a format letter\nbut no count or size letter (see \"x\" "
      "command).",
      {make_value_print_options_def_group(&print_opts)});
  c = add_command("print", class_obscure, compile_print_command, print_help.c_str(), &s.list);
  set_command_completer(c, print_command_completer);
  set_command_completer_brkchars(c, print_command_completer);

  add_setshow_boolean_setting(
      "compile", class_internals, &s.debug, "Set compile command debugging.",
      "Show compile command debugging.", "When on, compile command debugging is enabled.", nullptr,
      show_compile_debug, &cli_lists.setdebuglist, &cli_lists.showdebuglist);

  s.args = strdup(default_compile_args);
  s.argv.reset(build_argument_vector(s.args));
  add_setshow_string_setting(
      "compile-args", class_support, &s.args, "Set compile command OCRA command-line arguments.",
      "Show compile command OCRA command-line arguments.",
      "Use options like -I (include file directory) or ABI settings.\nString quoting is parsed "
      "like in shell, for example:\n  -mno-align-double \"-I/dir with a space/include\"",
      set_compile_args, show_compile_args, &cli_lists.setlist, &cli_lists.showlist);

  s.ocra_driver = strdup("");
  add_setshow_optional_filename_setting(
      "compile-ocra", class_support, &s.ocra_driver, "Set compile command OCRA driver filename.",
      "Show compile command OCRA driver filename.",
      "It should be absolute filename of the ocra executable.\nIf empty the default target "
      "triplet will be searched in $PATH.",
      nullptr, show_compile_ocra, &cli_lists.setlist, &cli_lists.showlist);

  static class : public compile_block_interface {
    void eval_compile_block(command_line *block) override { ::eval_compile_block(block); }
  } compile_answers;
  install_hooks<compile_block_interface>(compile_answers);
  static class : public compile_language_interface {
    compile_instance *c_instance() override { return c_get_compile_context(); }
    char *c_program(compile_instance *inst, const char *input, zekarch *arch,
                    const block *expr_block, uint64_t expr_pc) override {
      return c_compile_program(inst, input, arch, expr_block, expr_pc);
    }
    compile_instance *cplus_instance() override { return cplus_get_compile_context(); }
    char *cplus_program(compile_instance *inst, const char *input, zekarch *arch,
                        const block *expr_block, uint64_t expr_pc) override {
      return cplus_compile_program(inst, input, arch, expr_block, expr_pc);
    }
  } language_answers;
  install_hooks<compile_language_interface>(language_answers);
}

void _install_compile() {
  // A run keeps its temporary directory until it ends; a reset forgets the
  // settings, not the files (the final clean-up removes them).
  register_session_reset([] {
    compile_state &s = state();
    s.debug = false;
    free(s.args);
    s.args = strdup(default_compile_args);
    s.argv.reset(build_argument_vector(s.args));
    free(s.ocra_driver);
    s.ocra_driver = strdup("");
  });
}
