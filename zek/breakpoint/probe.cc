// Static probes of every kind: the registry of kinds, probe locations
// decoded into code positions, selection by patterns, the "info probes"
// table, "enable probes" / "disable probes", and the lazily computed
// $_probe_argc and $_probe_arg0..11 variables.
#include "zek/breakpoint/probe.h"

#include <regex.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "libmoru/strutil.h"
#include "zek/arch/ax.h"
#include "zek/breakpoint/line_location.h"
#include "zek/breakpoint/location.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/frame.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/inferior/progspace.h"
#include "zek/support/installed_interface.h"
#include "zek/types/builtin_types.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/overlay.h"
#include "zek/symtab/symfile.h"
#include "zek/symtab/symtab.h"
#include "zek/symtab/symtab_hooks.h"
#include "zek/support/session_flags.h"
#include "zek/value/internalvar.h"
#include "zek/value/value.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

// Gathers static probes from object files and serves them to breakpoints, commands and convenience
// variables. Kinds register themselves in one list; when a file's probes are read, the kinds
// registered by then are asked in turn to add theirs to a vector held by the file's reader.
// Lookups walk those vectors and hand out plain pointers into them, paired with the object file,
// because a probe's address has to be worked out for its file. Locations are matched by exact
// names, while the commands match by regular expressions.
constexpr char zek_source_file[] = "zek/probe";

// "Any kind": the keywords every probe answers to, and no probes of its own.
class any_probe_ops final : public static_probe_ops {
 public:
  bool matches_location_keyword(const char **text) const override {
    // "-probe" does not swallow "-probe-stap", because probe_keyword_matches wants whitespace
    // right after the keyword.
    static const char *const keywords[] = {"-p", "-probe", nullptr};
    return probe_keyword_matches(text, keywords);
  }
  void read_probes(probe_vector *, objfile *) const override {}
  // Null marks a kind without a name; show_probes_table turns a null name into an empty field.
  const char *kind_name() const override { return nullptr; }
};

const any_probe_ops any_ops;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
// Wider than is_blank: probe locations and their keywords end at any whitespace, while the words
// of the commands are split at spaces and tabs.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

const char *skip_blanks(const char *p) {
  while (is_blank(*p)) ++p;
  return p;
}

bool of_kind(const probe *p, const static_probe_ops *kind) {
  // Kinds are compared by address, so a kind has to be represented by one object throughout.
  return kind->is_any_kind() || p->kind_ops() == kind;
}

// select_probes, parse_probes and probe_at_pc test this before they ask a file for its probes.
bool has_probe_reader(const objfile *of) { return of->object_reader()->has_probes(); }

// The three words PROVIDER NAME OBJECT, each optional from the right.
struct probe_patterns {
  std::string provider, name, objname;
};

probe_patterns parse_pattern_words(const char *args) {
  probe_patterns words;
  // The slots point into words and are filled from the left: "libc setjmp" sets provider and name
  // and leaves objname empty. Null arguments leave the three empty, and a fourth word is ignored.
  std::string *slots[] = {&words.provider, &words.name, &words.objname};
  const char *p = args ? args : "";
  for (std::string *slot : slots) {
    p = skip_blanks(p);
    const char *start = p;
    while (*p && !is_blank(*p)) ++p;
    if (p == start) break;
    slot->assign(start, static_cast<size_t>(p - start));
  }
  return words;
}

std::unique_ptr<regex_matcher> compile(const std::string &pattern, const char *message) {
  // An empty pattern becomes a null matcher, which matches() accepts for any text, so omitted
  // words do not filter. REG_NOSUB fits because the callers need just a yes or no.
  if (pattern.empty()) return nullptr;
  return std::make_unique<regex_matcher>(pattern.c_str(), REG_NOSUB, message);
}

bool matches(const regex_matcher *re, const std::string &text) {
  return re == nullptr || re->match(text.c_str(), 0, nullptr, 0) == 0;
}

// The kinds that occur among the probes, in registration order.
std::vector<const static_probe_ops *> kinds_present(const std::vector<bound_probe> &probes) {
  std::vector<const static_probe_ops *> kinds;
  // The outer loop runs over the registry, not the probes, so a kind appears once and the column
  // order does not depend on which probes were found.
  for (const static_probe_ops *ops : all_static_probe_ops()) {
    if (ops->is_any_kind()) continue;
    for (const bound_probe &bp : probes)
      if (bp.prob->kind_ops() == ops) {
        kinds.push_back(ops);
        break;
      }
  }
  return kinds;
}

std::vector<std::optional<std::string>> column_values_checked(probe *p, size_t columns) {
  std::vector<std::optional<std::string>> values = p->info_column_values(p->arch);
  // Callers pair values with headers by index, so a kind that returns more or fewer values than it
  // has columns must stop here.
  zek_assert(values.size() == columns);
  return values;
}

// The kind's column headers, each as wide as its field name or widest value.
void gen_ui_out_table_header_info(const std::vector<bound_probe> &probes,
                                  const static_probe_ops *kind) {
  std::vector<probe_column> headers = kind->info_column_headers();
  std::vector<size_t> widths;
  // Widths start from the field names, and values can only raise them: a name of 4 characters with
  // values of 6 and 9 gives 9. An absent value leaves the width as it is.
  for (const probe_column &column : headers) widths.push_back(std::strlen(column.field_name));
  for (const bound_probe &bp : probes) {
    if (bp.prob->kind_ops() != kind) continue;
    std::vector<std::optional<std::string>> values = column_values_checked(bp.prob, headers.size());
    for (size_t i = 0; i < values.size(); ++i)
      if (values[i]) widths[i] = std::max(widths[i], values[i]->size());
  }
  for (size_t i = 0; i < headers.size(); ++i)
    current_uiout->table_header(static_cast<int>(widths[i]), align_left, headers[i].field_name,
                                headers[i].header);
}

void print_ui_out_info(probe *p) {
  std::vector<probe_column> headers = p->kind_ops()->info_column_headers();
  std::vector<std::optional<std::string>> values = column_values_checked(p, headers.size());
  // An absent value still takes up its column through skipped_field, so the fields after it stay
  // under their headers.
  for (size_t i = 0; i < headers.size(); ++i) {
    if (values[i])
      current_uiout->string_field(headers[i].field_name, values[i]->c_str());
    else
      current_uiout->skipped_field(headers[i].field_name);
  }
}

void print_ui_out_not_applicables(const static_probe_ops *kind) {
  // One "n/a" goes out per column of the other kind, to keep rows of different kinds aligned.
  for (const probe_column &column : kind->info_column_headers())
    current_uiout->string_field(column.field_name, "n/a");
}

int address_bits(zekarch *arch) { return arch ? zekarch_addr_bit(arch) : 32; }

void info_probes_command(const char *args, int) { show_probes_table(args, &any_static_probe_ops); }

// enable probes / disable probes.
void switch_probes(const char *args, bool enable) {
  probe_patterns words = parse_pattern_words(args);
  // The words are typed as PROVIDER NAME OBJECT, but select_probes takes the object name first.
  // With no arguments the three are empty and the command applies to each probe in the current
  // program space.
  std::vector<bound_probe> probes =
      select_probes(words.objname, words.provider, words.name, &any_static_probe_ops);
  if (probes.empty()) {
    current_uiout->print_message("No probes matched.\n");
    return;
  }
  for (const bound_probe &bp : probes) {
    probe *p = bp.prob;
    // A kind that cannot be switched gets a message, not an error, so the loop goes on to the
    // remaining probes.
    if (p->kind_ops()->supports_enabling()) {
      if (enable)
        p->enable_probe();
      else
        p->disable_probe();
      current_uiout->print_message(enable ? "Probe %s:%s enabled.\n" : "Probe %s:%s disabled.\n",
                                   p->provider.c_str(), p->name.c_str());
    } else {
      current_uiout->print_message(
          enable ? "Probe %s:%s cannot be enabled.\n" : "Probe %s:%s cannot be disabled.\n",
          p->provider.c_str(), p->name.c_str());
    }
  }
}

void enable_probes_command(const char *args, int) { switch_probes(args, true); }
void disable_probes_command(const char *args, int) { switch_probes(args, false); }

// The probe the variables read: the one at the selected frame's pc.
probe *probe_for_variable(frame_info **frame, objfile **of, CORE_ADDR pc_of_scope, bool use_frame) {
  // There are two modes. With use_frame the pc comes from the selected frame, which is stored
  // through frame, so frame must not be null. Without it pc_of_scope is used and frame is not
  // touched.
  CORE_ADDR pc = pc_of_scope;
  if (use_frame) {
    *frame = get_selected_frame("No frame selected");
    pc = get_frame_pc(*frame);
  }
  // The pc must equal a probe's address exactly; anywhere else the variables raise an error.
  bound_probe found = probe_at_pc(pc);
  if (found.prob == nullptr)
    raise_error("No probe at PC %s",
                target_address_string(address_bits(current_architecture()), pc));
  if (of) *of = found.of;
  return found.prob;
}

value *compute_probe_arg(zekarch *arch, internalvar *, void *data) {
  // The data pointer carries a small number, not an address: -1 asks for the argument count, 0 and
  // up for that argument.
  int sel = static_cast<int>(reinterpret_cast<intptr_t>(data));
  frame_info *frame = nullptr;
  zek_assert(sel >= -1);
  probe *p = probe_for_variable(&frame, nullptr, 0, true);
  unsigned n_args = p->get_argument_count(arch);
  if (sel == -1) return value_from_integer(arch_builtin_types(arch)->bt_int, n_args);
  // The cast is sound because -1 has already returned above. With 3 arguments, 2 passes and 3
  // raises the error.
  if (static_cast<unsigned>(sel) >= n_args)
    raise_error("Invalid probe argument %d -- probe has %u arguments available", sel, n_args);
  return p->argument_value(static_cast<unsigned>(sel), frame);
}

bool compile_probe_arg(internalvar *, agent_expr *expr, axs_value *value, void *data) {
  int sel = static_cast<int>(reinterpret_cast<intptr_t>(data));
  zek_assert(sel >= -1);
  // There is no frame while an expression is being compiled, so the probe is looked up at the
  // expression's scope address.
  probe *p = probe_for_variable(nullptr, nullptr, expr->scope_address, false);
  unsigned n_args = p->get_argument_count(expr->arch);
  if (sel == -1) {
    // The count is known at compile time, so a constant is pushed, and the value is described as
    // an int on the stack.
    ax_const_int(expr, n_args);
    value->kind = value_on_stack;
    value->type = arch_builtin_types(expr->arch)->bt_int;
    return true;
  }
  if (static_cast<unsigned>(sel) >= n_args)
    raise_error("Invalid probe argument %d -- probe has %d arguments available", sel,
                static_cast<int>(n_args));
  p->argument_to_agent(expr, value, static_cast<unsigned>(sel));
  return true;
}

// The thirteen variables share this table and are told apart by their data pointer.
const internalvar_funcs probe_funcs = {compute_probe_arg, compile_probe_arg, nullptr};

// A prefix command's list, filled at start-up: a command table, not
// session state.
static cmd_list &info_probes_cmdlist() {
  static cmd_list list;
  return list;
}

}  // namespace

const static_probe_ops &any_static_probe_ops = any_ops;

namespace {
// The any kind is first whatever order the kinds' start-up runs in.
std::vector<const static_probe_ops *> &registered_kinds() {
  // Built on the first call, so a kind may register from another file's start-up code before
  // anything else here has run.
  static std::vector<const static_probe_ops *> kinds{&any_ops};
  return kinds;
}
}  // namespace

const std::vector<const static_probe_ops *> &all_static_probe_ops() { return registered_kinds(); }

void register_static_probe_ops(const static_probe_ops *ops) {
  std::vector<const static_probe_ops *> &kinds = registered_kinds();
  // Registering the same kind again does nothing; a second entry would make
  // read_all_kinds_of_probes add its probes twice.
  if (std::find(kinds.begin(), kinds.end(), ops) == kinds.end()) kinds.push_back(ops);
}

bool probe_keyword_matches(const char **text, const char *const *keywords) {
  for (const char *const *k = keywords; *k; ++k) {
    size_t n = std::strlen(*k);
    // For "-probe foo" n is 6 and the text moves by 7, to "foo". A bare "-probe" does not match,
    // since the character after it is the terminator, and on failure the text is left alone.
    if (std::strncmp(*text, *k, n) == 0 && is_space((*text)[n])) {
      *text += n + 1;
      return true;
    }
  }
  return false;
}

// The first kind to accept the keyword wins, and the text then stands after it. As the any kind
// heads the list, it is asked first.
const static_probe_ops *static_probe_ops_for_location(const char **text) {
  for (const static_probe_ops *ops : all_static_probe_ops())
    if (ops->matches_location_keyword(text)) return ops;
  return nullptr;
}

CORE_ADDR probe_data_offset(objfile *of) {
  // An index of -1 means that the file has no data section recorded, and there is no offset to
  // return.
  if (of->sect_index_data == -1)
    raise_internal_error(zek_source_file, __LINE__, "sect_index_data not initialized");
  return objfile_section_offset(of, of->sect_index_data);
}

// The vector stays with the reader, and the probe pointers handed out by the lookups here are good
// only as long as it exists.
const probe_vector &read_objfile_probes(objfile *of) { return of->object_reader()->get_probes(of); }

void read_all_kinds_of_probes(probe_vector *probes, objfile *of) {
  for (const static_probe_ops *ops : all_static_probe_ops()) ops->read_probes(probes, of);
}

std::vector<symtab_and_line> parse_probes(const event_location *location,
                                          program_space *search_pspace,
                                          linespec_result *canonical) {
  zek_assert(location != nullptr);
  const char *whole = get_probe_location(location);
  // whole keeps the start, for error messages and for the canonical text, while arg moves past the
  // keyword.
  const char *arg = whole;
  const static_probe_ops *kind = static_probe_ops_for_location(&arg);
  if (kind == nullptr) raise_error("'%s' is not a probe linespec", whole);
  arg = skip_blanks(arg);
  if (*arg == '\0') raise_error("argument to `%s' missing", whole);

  // The probe name ends at the first whitespace, so in "-probe libc:setjmp if x" the part from
  // "if" on is not looked at here.
  const char *words_start = arg;
  while (*arg && !is_space(*arg)) ++arg;
  const char *words_end = arg;
  std::string words(words_start, static_cast<size_t>(words_end - words_start));

  std::string objfile_namestr, provider, name;
  // The flags tell an omitted part from an empty one: "setjmp" accepts any provider, but ":setjmp"
  // is refused.
  bool have_objfile = false, have_provider = false;
  size_t first = words.find(':');
  if (first == std::string::npos) {
    name = words;
  } else {
    // In "libc.so.6:libc:setjmp" the colons are at 9 and 14, giving object "libc.so.6", provider
    // "libc" (4 characters from 10) and name "setjmp". A further colon would stay in the name.
    size_t second = words.find(':', first + 1);
    if (second == std::string::npos) {
      provider = words.substr(0, first);
      name = words.substr(first + 1);
      have_provider = true;
    } else {
      objfile_namestr = words.substr(0, first);
      provider = words.substr(first + 1, second - first - 1);
      name = words.substr(second + 1);
      have_objfile = have_provider = true;
    }
  }
  if (name.empty()) raise_error("no probe name specified");
  if (have_provider && provider.empty()) raise_error("invalid provider name");
  if (have_objfile && objfile_namestr.empty()) raise_error("invalid objfile name");

  std::vector<program_space *> spaces;
  // Without a program space to search, the same name may yield positions in several of them.
  if (search_pspace)
    spaces.push_back(search_pspace);
  else
    spaces = all_program_spaces();

  std::vector<symtab_and_line> result;
  for (program_space *ps : spaces) {
    for (objfile *of : ps->objfiles) {
      if (!has_probe_reader(of)) continue;
      // The object may be given by its full name or just by the last part of its path.
      if (have_objfile && objfile_namestr != objfile_name(of) &&
          objfile_namestr != path_basename(objfile_name(of)))
        continue;
      for (const std::unique_ptr<probe> &p : read_objfile_probes(of)) {
        if (!of_kind(p.get(), kind)) continue;
        if (have_provider && p->provider != provider) continue;
        if (p->name != name) continue;
        symtab_and_line sal;
        // The address is worked out for this object file, and the position keeps both the probe
        // and the file so that later code can get back to them.
        sal.pc = p->address_in_objfile(of);
        sal.pc_is_explicit = true;
        sal.section = overlay_section_at_pc(sal.pc);
        sal.pspace = ps;
        sal.prob = p.get();
        sal.probe_objfile = of;
        result.push_back(sal);
      }
    }
  }
  // A separate error code lets callers tell "no such probe" from a malformed location.
  if (result.empty())
    raise_error_with_code(ERRCODE_NOT_FOUND,
                          "No probe matching objfile=`%s', provider=`%s', name=`%s'",
                          have_objfile ? objfile_namestr.c_str() : "<any>",
                          have_provider ? provider.c_str() : "<any>", name.c_str());

  if (canonical) {
    canonical->special_display = true;
    canonical->pre_expanded = true;
    // The canonical text runs from the keyword to the end of the probe name, so a condition typed
    // after it is not stored with the location.
    canonical->location =
        make_probe_location(std::string(whole, static_cast<size_t>(words_end - whole)).c_str());
  }
  return result;
}

std::vector<bound_probe> select_probes(const std::string &objname, const std::string &provider,
                                       const std::string &name, const static_probe_ops *kind) {
  // The three patterns are compiled before the files are walked, so a bad one is reported even if
  // there are no probes.
  std::unique_ptr<regex_matcher> prov_re = compile(provider, "Invalid provider regexp");
  std::unique_ptr<regex_matcher> name_re = compile(name, "Invalid probe regexp");
  std::unique_ptr<regex_matcher> obj_re = compile(objname, "Invalid object file regexp");
  std::vector<bound_probe> result;
  // Searches the current program space alone, unlike parse_probes, which can cover several.
  for (objfile *of : current_program_space()->objfiles) {
    if (!has_probe_reader(of)) continue;
    if (!matches(obj_re.get(), objfile_name(of))) continue;
    for (const std::unique_ptr<probe> &p : read_objfile_probes(of)) {
      if (!of_kind(p.get(), kind)) continue;
      if (!matches(prov_re.get(), p->provider) || !matches(name_re.get(), p->name)) continue;
      result.push_back({p.get(), of});
    }
  }
  return result;
}

void show_probes_table(const char *args, const static_probe_ops *kind) {
  probe_patterns words = parse_pattern_words(args);
  std::vector<bound_probe> probes = select_probes(words.objname, words.provider, words.name, kind);

  std::vector<const static_probe_ops *> extra_kinds;
  // For the any kind, columns are added just for kinds that occur in the result. For a given kind
  // its columns are shown even when nothing matched.
  if (kind->is_any_kind())
    extra_kinds = kinds_present(probes);
  else
    extra_kinds.push_back(kind);
  size_t extra = 0;
  for (const static_probe_ops *ops : extra_kinds) extra += ops->info_column_headers().size();

  ui_out *uiout = current_uiout;
  {
    // The 5 are type, provider, name, address and object; a single extra kind with 3 columns makes
    // 8. The table needs the total before the first header is written.
    ui_out_emit_table table(uiout, static_cast<int>(5 + extra), static_cast<int>(probes.size()),
                            "StaticProbes");
    // Provider and name come first, then the address stored in the probe, and the file name
    // settles ties, so the order does not depend on how the files were read.
    std::sort(probes.begin(), probes.end(), [](const bound_probe &a, const bound_probe &b) {
      if (int c = a.prob->provider.compare(b.prob->provider); c != 0) return c < 0;
      if (int c = a.prob->name.compare(b.prob->name); c != 0) return c < 0;
      if (a.prob->address != b.prob->address) return a.prob->address < b.prob->address;
      return std::strcmp(objfile_name(a.of), objfile_name(b.of)) < 0;
    });

    // The starting widths are the lengths of the field names "type", "provider", "name" and
    // "object", which also serve an empty table.
    size_t type_width = 4, provider_width = 8, name_width = 4, object_width = 6;
    for (const bound_probe &bp : probes) {
      if (const char *k = bp.prob->kind_ops()->kind_name())
        type_width = std::max(type_width, std::strlen(k));
      provider_width = std::max(provider_width, bp.prob->provider.size());
      name_width = std::max(name_width, bp.prob->name.size());
      object_width = std::max(object_width, std::strlen(objfile_name(bp.of)));
    }
    zekarch *arch = current_architecture();
    // The column width follows the current architecture, while the addresses below are printed
    // with the width of the probe's own.
    int where_width = address_bits(arch) == 64 ? 18 : 10;

    uiout->table_header(static_cast<int>(type_width), align_left, "type", "Type");
    uiout->table_header(static_cast<int>(provider_width), align_left, "provider", "Provider");
    uiout->table_header(static_cast<int>(name_width), align_left, "name", "Name");
    uiout->table_header(where_width, align_left, "addr", "Where");
    // The rows below write their fields in this same order, with the kinds' columns between
    // address and object; the two must change together.
    for (const static_probe_ops *ops : extra_kinds) gen_ui_out_table_header_info(probes, ops);
    uiout->table_header(static_cast<int>(object_width), align_left, "object", "Object");
    uiout->table_body();

    for (const bound_probe &bp : probes) {
      probe *p = bp.prob;
      ui_out_emit_tuple row(uiout, "probe");
      const char *k = p->kind_ops()->kind_name();
      uiout->string_field("type", k ? k : "");
      uiout->string_field("provider", p->provider.c_str());
      uiout->string_field("name", p->name.c_str());
      uiout->address_field("addr", address_bits(p->arch), p->address_in_objfile(bp.of));
      for (const static_probe_ops *ops : extra_kinds) {
        if (p->kind_ops() == ops)
          print_ui_out_info(p);
        else
          print_ui_out_not_applicables(ops);
      }
      uiout->string_field("object", objfile_name(bp.of));
      uiout->output_text("\n");
    }
  }
  // Comes after the block above, so the table has been closed before the message is printed.
  if (probes.empty()) uiout->print_message("No probes matched.\n");
}

bound_probe probe_at_pc(CORE_ADDR pc) {
  for (objfile *of : current_program_space()->objfiles) {
    // Files without a text section index are passed over before their probes are read. The first
    // match wins, and the empty result has a null probe, which callers test for.
    if (!has_probe_reader(of) || of->sect_index_text == -1) continue;
    for (const std::unique_ptr<probe> &p : read_objfile_probes(of))
      if (p->address_in_objfile(of) == pc) return {p.get(), of};
  }
  return {};
}

value *probe_argument_at_pc(frame_info *frame, int n) {
  bound_probe found = probe_at_pc(get_frame_pc(frame));
  // Returns null where compute_probe_arg raises an error, so a caller can try a pc that has no
  // probe. The negative test has to come before the cast to unsigned below.
  if (found.prob == nullptr || n < 0) return nullptr;
  if (static_cast<unsigned>(n) >= found.prob->get_argument_count(get_frame_arch(frame)))
    return nullptr;
  return found.prob->argument_value(static_cast<unsigned>(n), frame);
}

std::vector<probe *> probes_named_in_objfile(objfile *of, const std::string &provider,
                                             const std::string &name) {
  std::vector<probe *> result;
  // Names must match exactly and need not be unique, so several probes at different addresses can
  // come back.
  for (const std::unique_ptr<probe> &p : read_objfile_probes(of))
    if (p->provider == provider && p->name == name) result.push_back(p.get());
  return result;
}

cmd_list *info_probes_cmdlist_get() {
  // Made on first use: a command table, not session state.
  static bool info_probes_registered = false;
  // Whoever needs the list first registers the prefix command, so a kind can add its subcommand
  // before or after _initialize_probe runs. The flag keeps the command from being added twice.
  if (!info_probes_registered) {
    info_probes_registered = true;
    add_prefix_command("probes", class_status, info_probes_command,
                       "Show available static probes.\n"
                       "Usage: info probes [all|TYPE [ARGS]]\n"
                       "TYPE specifies the type of the probe, and can be one of the following:\n"
                       "  - stap\n"
                       "If you specify TYPE, there may be additional arguments needed by the\n"
                       "subcommand.\n"
                       "If you do not specify any argument, or specify `all', then the command\n"
                       "will show information about all types of probes.",
                       &info_probes_cmdlist(), "info probes ", 0, &cli_lists.infolist);
  }
  return &info_probes_cmdlist();
}

namespace {
// The ELF reader reads and frees each file's probes through here.
class elf_probes final : public probe_reader_interface {
 public:
  probe_vector *read_probes(objfile *of) override {
    // The unique_ptr frees the vector if a kind raises an error while reading. After release() the
    // caller owns it and gives it back through free_probes.
    auto owned = std::make_unique<probe_vector>();
    read_all_kinds_of_probes(owned.get(), of);
    return owned.release();
  }
  void free_probes(probe_vector *probes) override { delete probes; }
};

}  // namespace

void _initialize_probe() {
  // Static, so that the object outlives this function.
  static elf_probes answers;
  install_hooks<probe_reader_interface>(answers);
  cmd_list *list = info_probes_cmdlist_get();
  add_command("all", class_status, info_probes_command,
              "Show information about all type of probes.", list);
  add_command("probes", class_breakpoints, enable_probes_command,
              "Enable probes.\n"
              "Usage: enable probes [PROVIDER [NAME [OBJECT]]]\n" PROBE_PATTERN_HELP,
              &cli_lists.enablelist);
  add_command("probes", class_breakpoints, disable_probes_command,
              "Disable probes.\n"
              "Usage: disable probes [PROVIDER [NAME [OBJECT]]]\n" PROBE_PATTERN_HELP,
              &cli_lists.disablelist);
  static const char *const names[] = {"_probe_argc", "_probe_arg0", "_probe_arg1", "_probe_arg2",
                                      "_probe_arg3", "_probe_arg4", "_probe_arg5", "_probe_arg6",
                                      "_probe_arg7", "_probe_arg8", "_probe_arg9", "_probe_arg10",
                                      "_probe_arg11"};
  for (int i = 0; i < 13; ++i)
    new_lazy_internalvar(names[i], &probe_funcs, reinterpret_cast<void *>(intptr_t{i - 1}));
}

void probe_argument_compiler::compile(expression *, agent_expr *, axs_value *) {
  raise_error("Compiling probe arguments to agent expressions is not supported.");
}

probe_argument_compiler &probe_argument_compiler_hooks() {
  // The installed object is fetched anew on each call, not kept here, and it must exist by then
  // because it is dereferenced.
  return *installed_interface<probe_argument_compiler>();
}

void compile_probe_argument(expression *exp, agent_expr *ax, axs_value *value) {
  probe_argument_compiler_hooks().compile(exp, ax, value);
}
