// Command scripts and user-defined commands.  Blocks are read into trees of
// command_line nodes and run from there; user commands hold their bodies by
// shared ownership so that a command can be redefined while it runs.
#include "zek/cli/cli_script.h"
#include "zek/support/session_reset.h"
#include "zek/cli/completer.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/strutil.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/cli_out.h"
#include "zek/cli/cli_style.h"
#include "zek/cli/cli_hooks.h"
#include "zek/cli/cli_utils.h"
#include "zek/support/command_line.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui_out.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"

static const char zek_source_file[] = "zek/cli/cli-script";

script_settings script_config;

namespace {

// The arguments of one user-command invocation: a copy of the text and
// (start, length) pairs into it.
struct user_args {
  explicit user_args(const char *command_line);
  std::string insert_args(const char *line) const;

  std::string m_command_line;
  std::vector<std::pair<size_t, size_t>> m_args;
};

struct script_state {
  int block_read_depth = 0;
  int command_trace_depth = 1;
  bool suppress_next_trace = false;
  std::vector<std::unique_ptr<user_args>> user_args_stack;
  cmd_list_element *while_cmd = nullptr;
  cmd_list_element *if_cmd = nullptr;
  cmd_list_element *define_cmd = nullptr;
  // The tracing layer's "while-stepping", which opens a nested block.
  cmd_list_element *while_stepping_cmd = nullptr;
};

script_state &state() {
  static script_state s;
  return s;
}

user_args::user_args(const char *command_line) {
  if (!command_line) return;
  m_command_line = command_line;
  const char *base = m_command_line.c_str();
  const char *p = base;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    const char *start = p;
    bool squote = false, dquote = false, bsquote = false;
    while (*p) {
      if ((*p == ' ' || *p == '\t') && !squote && !dquote && !bsquote) break;
      if (bsquote) {
        bsquote = false;
      } else if (*p == '\\') {
        bsquote = true;
      } else if (squote) {
        if (*p == '\'') squote = false;
      } else if (dquote) {
        if (*p == '"') dquote = false;
      } else if (*p == '\'') {
        squote = true;
      } else if (*p == '"') {
        dquote = true;
      }
      ++p;
    }
    m_args.emplace_back(static_cast<size_t>(start - base), static_cast<size_t>(p - start));
    if (!*p) break;
  }
}

// The text after "$arg" names an argument when it starts with a digit or
// is "c".
bool locate_arg(const char *p) {
  return p[0] == 'c' || std::isdigit(static_cast<unsigned char>(p[0]));
}

std::string user_args::insert_args(const char *line) const {
  std::string out;
  const char *p = line;
  for (;;) {
    const char *found = std::strstr(p, "$arg");
    while (found && !locate_arg(found + 4)) found = std::strstr(found + 4, "$arg");
    if (!found) break;
    out.append(p, static_cast<size_t>(found - p));
    p = found + 4;
    if (*p == 'c') {
      out += std::to_string(m_args.size());
      ++p;
    } else {
      char *end = nullptr;
      errno = 0;
      unsigned long long n = std::strtoull(p, &end, 10);
      if (errno == ERANGE) {
        // Too large to be an argument number: drop "$arg", keep the digits.
        continue;
      }
      if (n >= m_args.size())
        raise_error("Missing argument %ld in user function.", static_cast<long>(n));
      out.append(m_command_line, m_args[n].first, m_args[n].second);
      p = end;
    }
  }
  out += p;
  return out;
}

const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t') ++p;
  return p;
}

// Whether CMD (or the command it aliases) is the top-level command NAME
// whose lines without an argument open a block of script text.
bool is_script_block_command(const cmd_list_element *cmd, const char *name) {
  while (cmd->aliased_command) cmd = cmd->aliased_command;
  return cmd->prefix == nullptr && std::strcmp(cmd->name, name) == 0;
}
}  // namespace

void set_while_stepping_command(cmd_list_element *element) { state().while_stepping_cmd = element; }

namespace {

enum misc_command_type { ok_command, end_command, else_command, nop_command };

// Classifies one line read for a block; *command gets the new node.
misc_command_type process_next_line(const char *line, command_line **command, int parse_commands,
                                    const line_validator_func &validator) {
  *command = nullptr;
  if (!line) return end_command;
  const char *p_end = line + std::strlen(line);
  while (p_end > line && (p_end[-1] == ' ' || p_end[-1] == '\t')) --p_end;
  const char *p_start = skip_blanks(line);
  std::string trimmed(p_start, p_end > p_start ? static_cast<size_t>(p_end - p_start) : 0);
  if (trimmed == "end") return end_command;

  if (parse_commands) {
    const char *cmd_name = p_start;
    cmd_list_element *cmd = lookup_command_1(&cmd_name, &cli_lists.cmdlist, nullptr, 1);
    if (cmd == CMD_LIST_AMBIGUOUS) cmd = nullptr;
    cmd_name = skip_blanks(cmd_name);
    bool inline_cmd = *cmd_name != '\0' && cmd_name < p_end;
    if (trimmed.empty() || trimmed[0] == '#') return nop_command;
    if (trimmed == "else") return else_command;
    script_state &s = state();
    std::string rest(cmd_name, cmd_name < p_end ? static_cast<size_t>(p_end - cmd_name) : 0);
    if (cmd && cmd == s.while_cmd) {
      *command = build_command_line(while_control, rest.c_str());
    } else if (cmd && cmd == s.if_cmd) {
      *command = build_command_line(if_control, rest.c_str());
    } else if (cmd && cmd == s.define_cmd) {
      *command = build_command_line(define_control, rest.c_str());
    } else if (cmd && is_script_block_command(cmd, "commands")) {
      // A breakpoint's command list: its own block, whatever it names.
      *command = build_command_line(commands_control, rest.c_str());
    } else if (cmd && !inline_cmd && is_script_block_command(cmd, "python")) {
      *command = build_command_line(python_control, "");
    } else if (cmd && !inline_cmd && is_script_block_command(cmd, "guile")) {
      *command = build_command_line(guile_control, "");
    } else if (cmd && !inline_cmd && is_script_block_command(cmd, "compile")) {
      // Its scope is not known until it runs.
      *command = build_command_line(compile_control, "");
    } else if (cmd && cmd == s.while_stepping_cmd) {
      *command = build_command_line(while_stepping_control, trimmed.c_str());
    } else if (trimmed == "loop_break") {
      *command = new command_line;
      (*command)->control_type = break_control;
    } else if (trimmed == "loop_continue") {
      *command = new command_line;
      (*command)->control_type = continue_control;
    } else {
      (void)inline_cmd;
      *command = new command_line;
      (*command)->line = trimmed;
    }
  } else {
    *command = new command_line;
    (*command)->line.assign(line, static_cast<size_t>(p_end - line));
  }

  if (validator) {
    scope_exit free_on_error([&] { free_command_line_tree(command); });
    validator((*command)->line.c_str());
    free_on_error.release();
  }
  return ok_command;
}

// Reads the body of a multi-line node; false when the block is invalid.
bool recurse_read_control_structure(const line_reader_func &reader, command_line *current_cmd,
                                    const line_validator_func &validator) {
  if (current_cmd->control_type == simple_control)
    raise_error("Recursed on a simple control type.");
  counted_command_line *body = &current_cmd->body_list_0;
  command_line *tail = nullptr;
  for (;;) {
    dont_repeat_command();
    const char *line = reader();
    std::string copy = line ? line : "";
    command_line *next = nullptr;
    misc_command_type val = process_next_line(line ? copy.c_str() : nullptr, &next,
                                              current_cmd->control_type != python_control &&
                                                  current_cmd->control_type != compile_control &&
                                                  current_cmd->control_type != guile_control,
                                              validator);
    if (val == end_command) return true;
    if (val == nop_command) continue;
    if (val == else_command) {
      if (current_cmd->control_type == if_control && body == &current_cmd->body_list_0) {
        body = &current_cmd->body_list_1;
        tail = nullptr;
        continue;
      }
      return false;
    }
    if (!*body) {
      *body = make_counted_command_line(next);
    } else {
      tail->next = next;
    }
    tail = next;
    if (next->control_type >= while_control && next->control_type <= define_control) {
      ++state().block_read_depth;
      scope_exit lower([] { --state().block_read_depth; });
      if (!recurse_read_control_structure(reader, next, validator)) return false;
    }
  }
}

// Validates the name text of define/define-prefix/document; gives the list
// the name lives in and the name.
cmd_list *validate_comname(const char **comname, std::string *name) {
  if (!*comname) error_argument_required("name of command to define");
  const char *text = *comname;
  const char *end = text + std::strlen(text);
  while (end > text && (end[-1] == ' ' || end[-1] == '\t')) --end;
  const char *last = end;
  while (last > text && last[-1] != ' ' && last[-1] != '\t') --last;
  cmd_list *list = &cli_lists.cmdlist;
  if (last > text) {
    std::string prefix(text, static_cast<size_t>(last - 1 - text));
    while (!prefix.empty() && (prefix.back() == ' ' || prefix.back() == '\t')) prefix.pop_back();
    const char *tem = prefix.c_str();
    cmd_list_element *c = lookup_command(&tem, &cli_lists.cmdlist, "", 0, 1);
    if (!c->prefixlist) raise_error("\"%s\" is not a prefix command.", prefix.c_str());
    list = c->prefixlist;
  }
  for (const char *p = last; *p; ++p) {
    if (!valid_command_char(static_cast<unsigned char>(*p)))
      raise_error("Junk in argument list: \"%s\"", p);
  }
  name->assign(last, static_cast<size_t>(end - last));
  *comname = last;
  return list;
}

// The element named exactly name in list, or null.
cmd_list_element *lookup_exact(const std::string &name, cmd_list *list, int ignore_help_classes) {
  const char *tem = name.c_str();
  cmd_list_element *c = lookup_command(&tem, list, "", -1, ignore_help_classes);
  if (c && c != CMD_LIST_AMBIGUOUS && name == c->name) return c;
  return nullptr;
}

// Owned copies of names and docs for elements made at run time.
const char *owned_copy(const std::string &text) { return checked_strdup(text.c_str()); }

void do_define_command(const char *comname, int from_tty, const counted_command_line *commands) {
  enum { NOHOOK, PRE_HOOK, POST_HOOK } hook_type = NOHOOK;
  std::string name;
  const char *whole = comname;
  cmd_list *list = validate_comname(&comname, &name);
  cmd_list_element *c = lookup_exact(name, list, 1);

  if (c && !commands) {
    int q;
    if (c->cmd_class == class_user_defined || c->cmd_class == class_aliases) {
      if (c->prefixlist) {
        q = c->rare().user_commands
                ? ask_yes_no(
                      "Keeping subcommands of prefix command \"%s\".\nRedefine command \"%s\"? ",
                      c->name, c->name)
                : 1;
      } else {
        q = ask_yes_no("Redefine command \"%s\"? ", c->name);
      }
    } else {
      q = ask_yes_no("Really redefine built-in command \"%s\"? ", c->name);
    }
    if (!q) raise_error("Command \"%s\" not redefined.", c->name);
  }

  static const char hook_prefix[] = "hook-";
  static const char hookpost_prefix[] = "hookpost-";
  cmd_list_element *hookc = nullptr;
  size_t hook_name_size = 0;
  if (name.compare(0, 5, hook_prefix) == 0) {
    hook_type = PRE_HOOK;
    hook_name_size = 5;
  } else if (name.compare(0, 9, hookpost_prefix) == 0) {
    hook_type = POST_HOOK;
    hook_name_size = 9;
  }
  if (hook_type != NOHOOK) {
    std::string hooked = name.substr(hook_name_size);
    hookc = hooked.empty() ? nullptr : lookup_exact(hooked, list, 0);
    if (!hookc && !commands) {
      report_warning("Your new `%s' command does not hook any existing command.", whole);
      if (!ask_yes_no("Proceed? ")) raise_error("Not confirmed.");
    }
  }

  counted_command_line cmds;
  if (commands) {
    cmds = *commands;
  } else {
    std::string prompt = std::string("Type commands for definition of \"") + whole + "\".";
    cmds = read_command_lines_prompted(prompt.c_str(), from_tty, 1);
  }

  const char *doc = nullptr;
  if (c && c->cmd_class == class_user_defined)
    doc = owned_copy(command_doc(c) ? c->doc : "");
  else
    doc = owned_copy("User-defined.");
  cmd_list *old_prefixlist = c ? c->prefixlist : nullptr;
  const char *old_prefix_text = c ? c->prefix_text : nullptr;

  cmd_list_element *newc =
      add_command(owned_copy(name), class_user_defined, user_defined_command_handler, doc, list);
  newc->name_owned = 1;
  newc->doc_owned = 1;
  newc->rare_for_write().user_commands = cmds;
  if (old_prefixlist) {
    newc->prefixlist = old_prefixlist;
    // The prefix text outlives the replaced element (elements never own
    // it), so the new one takes the same text.
    newc->prefix_text = old_prefix_text;
    newc->allow_unknown = newc->rare().user_commands != nullptr;
  }

  if (hookc) {
    if (hook_type == PRE_HOOK) {
      hookc->rare_for_write().pre_hook = newc;
      newc->rare_for_write().pre_hook_of = hookc;
    } else {
      hookc->rare_for_write().post_hook = newc;
      newc->rare_for_write().post_hook_of = hookc;
    }
  }
}

void define_command(const char *comname, int from_tty) {
  do_define_command(comname, from_tty, nullptr);
}

void define_prefix_command(const char *comname, int) {
  std::string name;
  const char *whole = comname;
  cmd_list *list = validate_comname(&comname, &name);
  cmd_list_element *c = lookup_exact(name, list, 1);
  if (c && c->cmd_class != class_user_defined) raise_error("Command \"%s\" is built-in.", whole);
  if (c && c->prefixlist) return;
  if (!c) {
    c = add_command(owned_copy(name), class_user_defined, user_defined_command_handler,
                    owned_copy("User-defined."), list);
    c->name_owned = 1;
    c->doc_owned = 1;
  }
  // Lists made at run time live as long as their element: for the run.
  c->prefixlist = new cmd_list;
  c->prefix_text = owned_copy(std::string(whole) + " ");
  c->allow_unknown = c->rare().user_commands != nullptr;
}

void document_command(const char *comname, int from_tty) {
  std::string name;
  const char *whole = comname;
  cmd_list *list = validate_comname(&comname, &name);
  const char *tem = name.c_str();
  cmd_list_element *c = lookup_command(&tem, list, "", 0, 1);
  if (c->cmd_class != class_user_defined) raise_error("Command \"%s\" is built-in.", whole);
  std::string prompt = std::string("Type documentation for \"") + whole + "\".";
  counted_command_line doclines = read_command_lines_prompted(prompt.c_str(), from_tty, 0);
  std::string doc;
  for (command_line *cl = doclines.get(); cl; cl = cl->next) {
    if (cl != doclines.get()) doc += '\n';
    doc += cl->line;
  }
  set_command_doc(c, owned_copy(doc), true);
}

void while_or_if_command(const char *arg, int, command_control_type type) {
  state().block_read_depth = 1;
  command_line *raw = build_command_line(type, arg);
  counted_command_line command = make_counted_command_line(raw);
  auto reader = []() { return read_next_command_line(); };
  bool ok = recurse_read_control_structure(reader, raw, {});
  state().block_read_depth = 0;
  if (!ok) {
    report_warning("Error reading in canned sequence of commands.");
    return;
  }
  run_control_command_untraced(raw);
}

}  // namespace

counted_command_line build_control_command_line(command_control_type type, const char *arg) {
  state().block_read_depth = 1;
  scope_exit lower([] { state().block_read_depth = 0; });
  command_line *raw = build_command_line(type, arg);
  counted_command_line command = make_counted_command_line(raw);
  auto reader = []() { return read_next_command_line(); };
  if (!recurse_read_control_structure(reader, raw, {})) {
    report_warning("Error reading in canned sequence of commands.");
    return nullptr;
  }
  return command;
}

namespace {

void while_command(const char *arg, int from_tty) {
  while_or_if_command(arg, from_tty, while_control);
}
void if_command(const char *arg, int from_tty) { while_or_if_command(arg, from_tty, if_control); }

bool eval_condition(const char *text) {
  return cli_expression_hooks().eval_condition(expand_user_args(text).c_str());
}

}  // namespace

void reset_script_state() {
  script_state &s = state();
  s.block_read_depth = 0;
  s.command_trace_depth = 1;
  s.suppress_next_trace = false;
  s.user_args_stack.clear();
}

void init_user_call_depth_default() { script_config.max_user_call_depth = 1024; }

void free_command_line_tree(command_line **lptr) {
  command_line *l = *lptr;
  while (l) {
    command_line *next = l->next;
    delete l;
    l = next;
  }
  *lptr = nullptr;
}

counted_command_line make_counted_command_line(command_line *first) {
  return counted_command_line(first, [](command_line *p) { free_command_line_tree(&p); });
}

command_line *build_command_line(command_control_type type, const char *args) {
  if (!args || !*args) {
    if (type == if_control) raise_error("if command requires an argument.");
    if (type == while_control) raise_error("while command requires an argument.");
    if (type == define_control) raise_error("define command requires an argument.");
  }
  zek_assert_as(args != nullptr, "args != NULL");
  auto *cmd = new command_line;
  cmd->control_type = type;
  cmd->line = args;
  return cmd;
}

const char *read_next_command_line() {
  script_state &s = state();
  if (s.block_read_depth >= 254) raise_error("Control nesting too deep!");
  std::string prompt;
  if (current_ui->instream && current_ui->instream == current_ui->stdin_stream &&
      current_ui->input_interactive_p() && !zek_session.batch_flag)
    prompt = std::string(static_cast<size_t>(s.block_read_depth), ' ') + ">";
  return read_command_line(prompt.empty() ? nullptr : prompt.c_str(), "commands");
}

counted_command_line read_command_lines_with(const line_reader_func &reader, int parse,
                                             const line_validator_func &validator) {
  script_state &s = state();
  scoped_restore_value<int> depth(s.block_read_depth, 0);
  command_line *head = nullptr;
  command_line *tail = nullptr;
  counted_command_line owner;
  bool ok = true;
  for (;;) {
    dont_repeat_command();
    const char *line = reader();
    std::string copy = line ? line : "";
    command_line *next = nullptr;
    misc_command_type val =
        process_next_line(line ? copy.c_str() : nullptr, &next, parse, validator);
    if (val == nop_command) continue;
    if (val == end_command) break;
    if (val == else_command) {
      ok = false;
      break;
    }
    if (!head) {
      head = next;
      owner = make_counted_command_line(head);
    } else {
      tail->next = next;
    }
    tail = next;
    if (next->control_type >= while_control && next->control_type <= define_control) {
      ++s.block_read_depth;
      bool child_ok = recurse_read_control_structure(reader, next, validator);
      --s.block_read_depth;
      if (!child_ok) {
        ok = false;
        break;
      }
    }
  }
  dont_repeat_command();
  if (!ok) return counted_command_line();
  return owner;
}

counted_command_line read_command_lines_prompted(const char *prompt, int from_tty, int parse,
                                                 const line_validator_func &validator) {
  if (from_tty && current_ui->input_interactive_p() && !zek_session.batch_flag)
    printf_unpaged(zek_stdout, "%s\n%s\n", prompt, "End with a line saying just \"end\".");
  return read_command_lines_with([]() { return read_next_command_line(); }, parse, validator);
}

bool trace_commands_enabled() {
  return script_config.trace_commands || script_config.source_verbose;
}

void print_command_trace(const char *fmt, ...) {
  script_state &s = state();
  if (s.suppress_next_trace) {
    s.suppress_next_trace = false;
    return;
  }
  if (!script_config.source_verbose && !script_config.trace_commands) return;
  std::string plus(static_cast<size_t>(s.command_trace_depth), '+');
  stdout_puts_paged(plus.c_str());
  va_list args;
  va_start(args, fmt);
  stdout_vprintf_paged_plain(fmt, args);
  va_end(args);
  stdout_puts_paged("\n");
}

void reset_command_trace_depth() {
  state().command_trace_depth = 1;
  state().suppress_next_trace = false;
}

std::string expand_user_args(const char *line) {
  script_state &s = state();
  if (s.user_args_stack.empty()) return line;
  return s.user_args_stack.back()->insert_args(line);
}

static command_control_type run_body(command_line *cmd, int from_tty, bool is_loop) {
  script_state &s = state();
  scoped_restore_value<int> depth(s.command_trace_depth, s.command_trace_depth + 1);
  for (; cmd; cmd = cmd->next) {
    command_control_type ret = run_control_command(cmd, from_tty);
    if (is_loop) {
      if (ret == break_control || ret == invalid_control || ret == continue_control) return ret;
    } else if (ret != simple_control) {
      return ret;
    }
  }
  return simple_control;
}

command_control_type run_control_command(command_line *cmd, int from_tty) {
  switch (cmd->control_type) {
    case simple_control: {
      std::string line = expand_user_args(cmd->line.c_str());
      execute_command(line.c_str(), from_tty);
      return simple_control;
    }
    case break_control:
      print_command_trace("loop_break");
      return break_control;
    case continue_control:
      print_command_trace("loop_continue");
      return continue_control;
    case while_control: {
      print_command_trace("while %s", cmd->line.c_str());
      for (;;) {
        check_quit();
        if (!eval_condition(cmd->line.c_str())) return simple_control;
        command_control_type ret = run_body(cmd->body_list_0.get(), from_tty, true);
        if (ret == break_control) return simple_control;
        if (ret == invalid_control) return invalid_control;
      }
    }
    case if_control: {
      print_command_trace("if %s", cmd->line.c_str());
      bool cond = eval_condition(cmd->line.c_str());
      command_line *arm = cond ? cmd->body_list_0.get() : cmd->body_list_1.get();
      return run_body(arm, from_tty, false);
    }
    case define_control: {
      print_command_trace("define %s", cmd->line.c_str());
      std::string name = expand_user_args(cmd->line.c_str());
      do_define_command(name.c_str(), 0, &cmd->body_list_0);
      return simple_control;
    }
    case commands_control: {
      print_command_trace("commands %s", cmd->line.c_str());
      std::string args = expand_user_args(cmd->line.c_str());
      script_breakpoint_hooks().commands_from_script(args.c_str(), cmd);
      return simple_control;
    }
    case python_control:
    case guile_control:
      extension_script_hooks().eval_extension_block(cmd);
      return simple_control;
    case compile_control:
      compile_block_hooks().eval_compile_block(cmd);
      return simple_control;
    default:
      report_warning("Invalid control type in canned commands structure.");
      return invalid_control;
  }
}

command_control_type run_control_command_untraced(command_line *cmd) {
  state().suppress_next_trace = true;
  return run_control_command(cmd, 0);
}

void execute_user_command(command_line *cmdlines, int from_tty) {
  ui *u = current_ui;
  // With no input stream a query the lines ask answers itself, visibly.
  scoped_restore_value<FILE *> input(u->instream, nullptr);
  script_state &s = state();
  scoped_restore_value<int> depth(s.command_trace_depth, s.command_trace_depth + 1);
  for (command_line *cmd = cmdlines; cmd; cmd = cmd->next) {
    command_control_type ret = run_control_command(cmd, from_tty);
    if (ret != simple_control && ret != break_control) {
      report_warning("Error executing canned sequence of commands.");
      break;
    }
  }
}

std::string execute_user_command_capture(command_line *cmdlines, int from_tty) {
  string_file capture;
  {
    batch_mode_scope batch;
    ui *u = current_ui;
    ui_out *uiout = current_uiout;
    scoped_restore_value<ui_file *> out(u->m_zek_stdout, &capture);
    scoped_restore_value<ui_file *> err(u->m_zek_stderr, &capture);
    scoped_restore_value<ui_file *> log(u->m_zek_stdlog, &capture);
    if (uiout) uiout->redirect_output(&capture);
    scope_exit unredirect([uiout] {
      if (uiout) uiout->redirect_output(nullptr);
    });
    execute_user_command(cmdlines, from_tty);
  }
  return capture.release();
}

void invoke_user_defined_command(cmd_list_element *c, const char *args) {
  counted_command_line cmdlines_copy = c->rare().user_commands;
  if (!cmdlines_copy) return;
  script_state &s = state();
  s.user_args_stack.push_back(std::make_unique<user_args>(args));
  scope_exit pop_args([] { state().user_args_stack.pop_back(); });
  if (s.user_args_stack.size() > script_config.max_user_call_depth)
    raise_error("Max user call depth exceeded -- command aborted.");
  // The body is a script, not typed lines, however the command was given.
  execute_user_command(cmdlines_copy.get(), 0);
}

static void run_hook(cmd_list_element *c, cmd_list_element *hook) {
  if (!hook || c->hook_running) return;
  c->hook_running = 1;
  scope_exit clear([c] { c->hook_running = 0; });
  invoke_user_defined_command(hook, nullptr);
}

void execute_cmd_pre_hook(cmd_list_element *c) { run_hook(c, c->rare().pre_hook); }
void execute_cmd_post_hook(cmd_list_element *c) { run_hook(c, c->rare().post_hook); }

void print_command_line_tree(ui_out *uiout, command_line *list, unsigned int depth) {
  for (; list; list = list->next) {
    auto indent = [&](unsigned int d) {
      if (d) uiout->output_spaces(static_cast<int>(2 * d));
    };
    indent(depth);
    switch (list->control_type) {
      case simple_control:
        uiout->string_field(nullptr, list->line.c_str());
        uiout->output_text("\n");
        break;
      case break_control:
        uiout->string_field(nullptr, "loop_break");
        uiout->output_text("\n");
        break;
      case continue_control:
        uiout->string_field(nullptr, "loop_continue");
        uiout->output_text("\n");
        break;
      case while_control:
      case while_stepping_control:
        if (list->control_type == while_control)
          uiout->formatted_field(nullptr, "while %s", list->line.c_str());
        else
          uiout->string_field(nullptr, list->line.c_str());
        uiout->output_text("\n");
        print_command_line_tree(uiout, list->body_list_0.get(), depth + 1);
        indent(depth);
        uiout->string_field(nullptr, "end");
        uiout->output_text("\n");
        break;
      case if_control:
        uiout->formatted_field(nullptr, "if %s", list->line.c_str());
        uiout->output_text("\n");
        print_command_line_tree(uiout, list->body_list_0.get(), depth + 1);
        if (list->body_list_1) {
          indent(depth);
          uiout->string_field(nullptr, "else");
          uiout->output_text("\n");
          print_command_line_tree(uiout, list->body_list_1.get(), depth + 1);
        }
        indent(depth);
        uiout->string_field(nullptr, "end");
        uiout->output_text("\n");
        break;
      case commands_control:
        if (list->line.empty())
          uiout->string_field(nullptr, "commands");
        else
          uiout->formatted_field(nullptr, "commands %s", list->line.c_str());
        uiout->output_text("\n");
        print_command_line_tree(uiout, list->body_list_0.get(), depth + 1);
        indent(depth);
        uiout->string_field(nullptr, "end");
        uiout->output_text("\n");
        break;
      case python_control:
      case compile_control:
      case guile_control:
        uiout->string_field(nullptr, list->control_type == python_control    ? "python"
                                     : list->control_type == compile_control ? "compile expression"
                                                                             : "guile");
        uiout->output_text("\n");
        print_command_line_tree(uiout, list->body_list_0.get(),
                                list->control_type == guile_control ? depth + 1 : 0);
        indent(depth);
        uiout->string_field(nullptr, "end");
        uiout->output_text("\n");
        break;
      default:
        break;
    }
  }
}

void show_user_definition(cmd_list_element *c, const char *prefix, const char *name,
                          ui_file *stream) {
  if (is_user_defined_command(c) && command_has_handler(c, user_defined_command_handler)) {
    printf_paged(stream, "User %scommand \"", c->prefixlist ? "prefix " : "");
    std::string title = std::string(prefix) + name;
    puts_styled_paged(title.c_str(), title_style(), stream);
    puts_paged("\":\n", stream);
    if (c->rare().user_commands) {
      print_command_line_tree(current_uiout, c->rare().user_commands.get(), 1);
      puts_paged("\n", stream);
    }
  }
  if (c->prefixlist) {
    for (cmd_list_element *sub = c->prefixlist->first; sub; sub = sub->next)
      if (sub->cmd_class == class_user_defined || sub->prefixlist)
        show_user_definition(sub, c->prefix_text, sub->name, zek_stdout);
  }
}

void run_script_file(FILE *stream, const char *file) {
  if (!stream) zek_assert_not_reached("called with NULL file pointer!");
  scoped_restore_value<int> line(zek_session.source_line_number, 0);
  scoped_restore_value<std::string> name(zek_session.source_file_name, file);
  try {
    command_loop_hooks().run_command_file_lines(stream);
  } catch (const zek_exception &ex) {
    if (ex.reason != RETURN_ERROR) throw;
    raise_error_with_code(ex.error, "%s:%d: Error in sourced command file:\n%s",
                          zek_session.source_file_name.c_str(), zek_session.source_line_number,
                          ex.what());
  }
}

void _initialize_cli_script() {
  cmd_list_element *document_cmd =
      add_command("document", class_support, document_command,
                  "Document a user-defined command.\nGive command name as argument.  Give "
                  "documentation on following lines.\nEnd with a line of just \"end\".",
                  &cli_lists.cmdlist);
  set_command_completer(document_cmd, command_name_completer);
  state().define_cmd = add_command(
      "define", class_support, define_command,
      "Define a new command name.  Command name is argument.\nDefinition appears on following "
      "lines, one command per line.\nEnd with a line of just \"end\".\nUse the \"document\" "
      "command to give documentation for the new command.\nCommands defined in this way may "
      "accept an unlimited number of arguments\naccessed via $arg0 .. $argN.  $argc tells how "
      "many arguments have\nbeen passed.",
      &cli_lists.cmdlist);
  set_command_completer(state().define_cmd, command_name_completer);
  cmd_list_element *define_prefix_cmd = add_command(
      "define-prefix", class_support, define_prefix_command,
      "Define or mark a command as a user-defined prefix command.\nUser defined prefix "
      "commands can be used as prefix commands for\nother user defined commands.\nIf the "
      "command already exists, it is changed to a prefix command.",
      &cli_lists.cmdlist);
  set_command_completer(define_prefix_cmd, command_name_completer);
  state().while_cmd = add_command(
      "while", class_support, while_command,
      "Execute nested commands WHILE the conditional expression is non zero.\nThe conditional "
      "expression must follow the word `while' and must in turn be\nfollowed by a new line.  "
      "The nested commands must be entered one per line,\nand should be terminated by the word "
      "`end'.",
      &cli_lists.cmdlist);
  state().if_cmd = add_command(
      "if", class_support, if_command,
      "Execute nested commands once IF the conditional expression is non zero.\nThe conditional "
      "expression must follow the word `if' and must in turn be\nfollowed by a new line.  The "
      "nested commands must be entered one per line,\nand should be terminated by the word "
      "'else' or `end'.  If an else clause\nis used, the same rules apply to its nested "
      "commands as to the first ones.",
      &cli_lists.cmdlist);
}

void _install_cli_script() { register_session_snapshot(script_config); }
