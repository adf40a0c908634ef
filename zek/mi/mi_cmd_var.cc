// The variable-object commands: creation, deletion, formats, attributes,
// values and assignment, frozen state, update ranges, and the update and
// children listings, shaped by the protocol version.
#include <algorithm>
#include <cctype>
#include <optional>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zek/api/threads.h"
#include "zek/api/varobjs.h"
#include "zek/mi/mi_cmds.h"
#include "zek/mi/mi_out.h"
#include "zek/mi/mi_parse.h"
#include "zek/support/scope_exit.h"
#include "zek/support/session_flags.h"
#include "zek/support/ui.h"
#include "zek/support/ui_out.h"
#include "zek/support/utils.h"
#include "zeksupport/common_types.h"
#include "zeksupport/errors.h"
#include "zeksupport/print_utils.h"

namespace {

// Serves front ends that watch expressions through named variable objects. Handlers check their
// arguments, find the object by name, act on it and write the result to current_uiout; creation
// and child listing share one description writer, and updates share one change writer. The objects
// live on between commands, so a format, frozen state or update range set by one command shapes
// later replies. Protocol version 1 differs from the others in how the change and child lists are
// nested, and the code that opens those levels tests for it.
bool print_value_p(const varobj_handle &var, print_values values) {
  if (values == PRINT_NO_VALUES) return false;
  if (values == PRINT_ALL_VALUES) return true;
  // What remains is the simple mode, where the object itself tells whether its value is simple
  // enough to show.
  return var.simple_value();
}

// Optional fields are left out when they have nothing to say: an empty type or hint, a thread id
// not above 0, and the frozen and dynamic marks when unset. A consumer must read a missing mark as
// false. Creation passes false for the expression, which the caller has just supplied itself.
void print_varobj(const varobj_handle &var, print_values values, bool print_expression) {
  ui_out *out = current_uiout;
  out->string_field("name", var.name().c_str());
  if (print_expression) out->string_field("exp", var.expression().c_str());
  out->signed_field("numchild", var.child_count());
  if (print_value_p(var, values)) out->string_field("value", var.value_text().c_str());
  std::string type = var.type_text();
  if (!type.empty()) out->string_field("type", type.c_str());
  int thread = var.thread_id();
  if (thread > 0) out->signed_field("thread-id", thread);
  if (var.frozen()) out->signed_field("frozen", 1);
  std::string hint = var.display_hint();
  if (!hint.empty()) out->string_field("displayhint", hint.c_str());
  if (var.dynamic()) out->signed_field("dynamic", 1);
}

void report_changes(varobj_handle var, print_values values, bool is_explicit) {
  ui_out *out = current_uiout;
  bool v1 = mi_output_version(out) == 1;
  // Updating one object can return several entries, since changed descendants may be reported with
  // it, and each entry carries its own handle. The fields below therefore read c.var and not var.
  std::vector<varobj_update_entry> changes = var.update(is_explicit);
  for (const varobj_update_entry &c : changes) {
    // Version 1 writes the fields of successive entries straight into the enclosing level, while
    // other versions wrap each entry in a tuple. The optional lets that tuple span the whole loop
    // body in one case and not exist in the other.
    std::optional<ui_out_emit_tuple> tuple;
    if (!v1) tuple.emplace(out, nullptr);
    out->string_field("name", c.var.name().c_str());
    switch (c.status) {
      case varobj_scope::in_scope:
        if (print_value_p(c.var, values)) out->string_field("value", c.var.value_text().c_str());
        out->string_field("in_scope", "true");
        break;
      case varobj_scope::not_in_scope:
        out->string_field("in_scope", "false");
        break;
      case varobj_scope::invalid:
        out->string_field("in_scope", "invalid");
        break;
    }
    // An invalid object gets no type_changed field, as there is no usable type to compare.
    if (c.status != varobj_scope::invalid)
      out->string_field("type_changed", c.type_changed ? "true" : "false");
    if (c.type_changed) out->string_field("new_type", c.var.type_text().c_str());
    // A new type can bring a different set of children, so the count is sent for a type change as
    // well as for a change in the children themselves.
    if (c.type_changed || c.children_changed)
      out->signed_field("new_num_children", c.var.child_count());
    std::string hint = c.var.display_hint();
    if (!hint.empty()) out->string_field("displayhint", hint.c_str());
    if (c.var.dynamic()) out->signed_field("dynamic", 1);
    // Measured from the end of the object's update range, so it tells whether children exist
    // beyond the part being watched.
    out->signed_field("has_more", c.var.has_more_children(c.var.update_range_end()) ? 1 : 0);
    if (!c.new_children.empty()) {
      ui_out_emit_list list(out, "new_children");
      for (const varobj_handle &child : c.new_children) {
        ui_out_emit_tuple one(out, nullptr);
        print_varobj(child, values, true);
      }
    }
  }
}

// Conversion stops at the first character that is not a digit, so "12abc" gives 12, and text with
// no leading number gives 0.
int base10(const char *text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

}  // namespace

int mi_parse_format_number(const char *text) {
  if (text != nullptr) {
    size_t length = std::strlen(text);
    // Relies on the formats being numbered without gaps from 0 up to zero_hexadecimal. A format
    // added after that one would not be found unless this bound moved too.
    for (int i = 0; i <= static_cast<int>(varobj_format::zero_hexadecimal); ++i) {
      const char *name = varobj_format_name(static_cast<varobj_format>(i));
      // Abbreviations are accepted, and the first name that fits wins: "bin" compares three
      // characters and matches "binary". Adding one to the name's length brings its terminator
      // into the comparison, so "binaryx" fails on the seventh character instead of passing as
      // "binary".
      size_t n = std::min(length, std::strlen(name) + 1);
      if (std::strncmp(text, name, n) == 0) return i;
    }
  }
  raise_error(
      "Must specify the format as: \"natural\", \"binary\", \"decimal\", \"hexadecimal\", "
      "\"octal\" or \"zero-hexadecimal\"");
}

namespace {
varobj_format mi_parse_format(const char *text) {
  return static_cast<varobj_format>(mi_parse_format_number(text));
}
}  // namespace

void mi_var_create_handler(const char *, char **argv, int argc) {
  if (argc != 3) raise_error("-var-create: Usage: NAME FRAME EXPRESSION.");
  std::string name = argv[0];
  // A lone "-" asks for a generated name. Any other name must start with a letter, which also
  // refuses an empty one, whose first character is the terminator. The cast is needed because
  // std::isalpha is undefined for negative char values.
  if (name == "-")
    name = varobj_handle::generate_name();
  else if (!std::isalpha(static_cast<unsigned char>(name[0])))
    raise_error("-var-create: name of object must begin with a letter");
  const char *frame = argv[1];
  // Text other than "*" or "@" is parsed as a frame address. For those two the address stays 0 and
  // choice alone tells create() which frame is meant.
  varobj_frame choice = varobj_frame::at_address;
  CORE_ADDR address = 0;
  if (std::strcmp(frame, "*") == 0)
    choice = varobj_frame::current;
  else if (std::strcmp(frame, "@") == 0)
    choice = varobj_frame::floating;
  else
    address = text_to_core_address(frame);
  if (varobj_handle::debugging())
    zek_stdlog->print_formatted("Name=\"%s\", Frame=\"%s\" (%s), Expression=\"%s\"\n", name.c_str(),
                                frame, prefixed_hex_string(address), argv[2]);
  varobj_handle var = varobj_handle::create(name.c_str(), argv[2], address, choice);
  if (!var) raise_error("-var-create: unable to create variable object");
  print_varobj(var, PRINT_ALL_VALUES, false);
  // Counted from child 0, as no children have been listed yet.
  current_uiout->signed_field("has_more", var.has_more_children(0) ? 1 : 0);
}

void mi_var_delete_handler(const char *, char **argv, int argc) {
  if (argc < 1 || argc > 2) raise_error("-var-delete: Usage: [-c] EXPRESSION.");
  const char *name;
  bool children_only = false;
  if (argc == 1) {
    if (std::strcmp(argv[0], "-c") == 0)
      raise_error("-var-delete: Missing required argument after '-c': variable object name");
    // A single argument that starts with a dash is taken for a mistyped option and not for a name,
    // which is why it fails before any lookup.
    if (argv[0][0] == '-') raise_error("-var-delete: Illegal variable object name");
    name = argv[0];
  } else {
    if (std::strcmp(argv[0], "-c") != 0) raise_error("-var-delete: Invalid option.");
    name = argv[1];
    children_only = true;
  }
  // remove() returns how many objects were deleted. With -c the named object itself is kept and
  // just its children go.
  current_uiout->signed_field("ndeleted", varobj_handle::find(name).remove(children_only));
}

void mi_var_set_format_handler(const char *, char **argv, int argc) {
  if (argc != 2) raise_error("-var-set-format: Usage: NAME FORMAT.");
  varobj_handle var = varobj_handle::find(argv[0]);
  // The format is parsed before the object is touched, so a bad name leaves the old format in
  // place. The value is read after the change and thus comes back in the new format.
  varobj_format format = mi_parse_format(argv[1]);
  var.set_format(format);
  current_uiout->string_field("format", varobj_format_name(format));
  current_uiout->string_field("value", var.value_text().c_str());
}

void mi_var_show_format_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-var-show-format: Usage: NAME.");
  current_uiout->string_field("format", varobj_format_name(varobj_handle::find(argv[0]).format()));
}

void mi_var_info_num_children_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-var-info-num-children: Usage: NAME.");
  current_uiout->signed_field("numchild", varobj_handle::find(argv[0]).child_count());
}

void mi_var_info_type_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-var-info-type: Usage: NAME.");
  current_uiout->string_field("type", varobj_handle::find(argv[0]).type_text().c_str());
}

void mi_var_info_path_expression_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("Usage: NAME.");
  current_uiout->string_field("path_expr", varobj_handle::find(argv[0]).path_expression().c_str());
}

void mi_var_info_expression_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-var-info-expression: Usage: NAME.");
  varobj_handle var = varobj_handle::find(argv[0]);
  current_uiout->string_field("lang", var.language_name());
  current_uiout->string_field("exp", var.expression().c_str());
}

void mi_var_show_attributes_handler(const char *, char **argv, int argc) {
  if (argc != 1) raise_error("-var-show-attributes: Usage: NAME.");
  current_uiout->string_field(
      "attr", varobj_handle::find(argv[0]).editable_attribute() ? "editable" : "noneditable");
}

void mi_var_evaluate_expression_handler(const char *, char **argv, int argc) {
  static const mi_option opts[] = {{"f", 0, 1}, {nullptr, 0, 0}};
  bool have_format = false;
  varobj_format format = varobj_format::natural;
  int oind = 0;
  char *oarg = nullptr;
  // Option f is the table's only entry and returns 0, so any other result ends the loop. A second
  // -f is refused instead of replacing the first.
  while (mi_getopt_strict("-var-evaluate-expression", argc, argv, opts, &oind, &oarg) == 0) {
    if (have_format) raise_error("Cannot specify format more than once");
    format = mi_parse_format(oarg);
    have_format = true;
  }
  if (oind >= argc) raise_error("Usage: [-f FORMAT] NAME");
  if (oind + 1 < argc) raise_error("Garbage at end of command");
  // The two checks above leave exactly one argument, the name. A format given with -f is passed to
  // this one reading and is not set on the object, so later replies keep the object's own format.
  varobj_handle var = varobj_handle::find(argv[oind]);
  current_uiout->string_field("value",
                              (have_format ? var.value_text(format) : var.value_text()).c_str());
}

void mi_var_assign_handler(const char *, char **argv, int argc) {
  if (argc != 2) raise_error("-var-assign: Usage: NAME EXPRESSION.");
  varobj_handle var = varobj_handle::find(argv[0]);
  if (!var.editable()) raise_error("-var-assign: Variable object is not editable");
  // Held by reference, so the restore writes to the shared flag. While it is 1, the memory change
  // notification for the client's own assignment is held back; the reply already carries the new
  // value. The saved value is put back instead of 0 in case suppression was already on, and
  // scope_exit does so even when the assignment raises.
  int &flag = mi_suppress_notification().memory_changes;
  int saved = flag;
  flag = 1;
  scope_exit restore([&flag, saved] { flag = saved; });
  if (!var.assign(argv[1]))
    raise_error("-var-assign: Could not assign expression to variable object");
  current_uiout->string_field("value", var.value_text().c_str());
}

void mi_var_set_frozen_handler(const char *, char **argv, int argc) {
  if (argc != 2) raise_error("-var-set-frozen: Usage: NAME FROZEN_FLAG.");
  varobj_handle var = varobj_handle::find(argv[0]);
  // Left without a value because each path that goes on sets it; raise_error does not return. Only
  // "0" and "1" are accepted.
  bool frozen;
  if (std::strcmp(argv[1], "0") == 0)
    frozen = false;
  else if (std::strcmp(argv[1], "1") == 0)
    frozen = true;
  else
    raise_error("Invalid flag value");
  var.set_frozen(frozen);
}

void mi_var_set_visualizer_handler(const char *, char **argv, int argc) {
  if (argc != 2) raise_error("Usage: NAME VISUALIZER_FUNCTION.");
  varobj_handle::find(argv[0]).set_visualizer(argv[1]);
}

void mi_var_set_update_range_handler(const char *, char **argv, int argc) {
  if (argc != 3) raise_error("-var-set-update-range: Usage: VAROBJ FROM TO");
  // Both bounds go through base10, so negative numbers are passed on as they are. The range is
  // kept with the object and is what the has_more field of an update is measured against.
  varobj_handle::find(argv[0]).set_update_range(base10(argv[1]), base10(argv[2]));
}

void mi_enable_pretty_printing_handler(const char *, char **, int argc) {
  if (argc != 0) raise_error("-enable-pretty-printing: no arguments allowed");
  varobj_handle::enable_pretty_printing();
}

void mi_var_update_handler(const char *, char **argv, int argc) {
  if (argc < 1 || argc > 2) raise_error("-var-update: Usage: [PRINT_VALUES] NAME.");
  print_values values = argc == 2 ? mi_read_print_values(argv[0]) : PRINT_NO_VALUES;
  // The name is the last argument whether or not a print mode comes before it.
  const char *name = argv[argc - 1];
  ui_out *out = current_uiout;
  bool v1 = mi_output_version(out) == 1;
  if (v1)
    out->open_level(ui_out_type_tuple, "changelist");
  else
    out->open_level(ui_out_type_list, "changelist");
  // Covers the early return for "*" and "@" as well as errors raised during an update, so the
  // level opened above is closed on each path. It has to be closed as the same kind it was opened,
  // hence the captured v1.
  scope_exit close([out, v1] { out->close_level(v1 ? ui_out_type_tuple : ui_out_type_list); });
  if (std::strcmp(name, "*") == 0 || std::strcmp(name, "@") == 0) {
    struct visit {
      print_values values;
      bool only_floating;
    } data{values, name[0] == '@'};
    // "*" visits each root object and "@" only the floating ones. These sweeps report with
    // is_explicit false, while naming one object passes true.
    for (const varobj_handle &var : varobj_handle::roots()) {
      int thread_number = var.thread_id();
      thread_handle tp =
          thread_number == -1 ? thread_handle::selected() : thread_handle::numbered(thread_number);
      // Objects tied to a thread that is not stopped are skipped. An id of -1 means no particular
      // thread, so the selected one is tested. When there is no such thread the handle is null and
      // the object is still updated.
      if (tp && tp.state() != thread_run_state::stopped) continue;
      if (data.only_floating && !var.floating()) continue;
      report_changes(var, data.values, false);
    }
    return;
  }
  report_changes(varobj_handle::find(name), values, true);
}

void mi_var_list_children_handler(const char *, char **argv, int argc) {
  if (argc < 1 || argc > 4) raise_error("-var-list-children: Usage: [PRINT_VALUES] NAME [FROM TO]");
  // The argument count alone settles the layout, because the range comes as a pair: with 1 or 3
  // arguments the name is first, with 2 or 4 a print mode precedes it. For four arguments, 0 is
  // the mode, 1 the name, 2 and 3 the range.
  int name_at = (argc == 1 || argc == 3) ? 0 : 1;
  print_values values = name_at == 1 ? mi_read_print_values(argv[0]) : PRINT_NO_VALUES;
  varobj_handle var = varobj_handle::find(argv[name_at]);
  int from = -1, to = -1;
  if (argc >= 3) {
    from = base10(argv[argc - 2]);
    to = base10(argv[argc - 1]);
  }
  // Both bounds are passed by pointer and may be adjusted, so everything below must use the values
  // as they are after this call. -1 and -1 stand for no range given. From 2 to 5 yields a numchild
  // of 3, the number of children in the range and not the object's total.
  std::vector<varobj_handle> children = var.children(&from, &to);
  ui_out *out = current_uiout;
  out->signed_field("numchild", to - from);
  std::string hint = var.display_hint();
  if (!hint.empty()) out->string_field("displayhint", hint.c_str());
  // An empty range leaves out the "children" field altogether instead of sending an empty list.
  if (from < to) {
    bool v1 = mi_output_version(out) == 1;
    ui_out_type kind = v1 ? ui_out_type_tuple : ui_out_type_list;
    out->open_level(kind, "children");
    // i is a position among all the children, not an offset into the range, so the vector is
    // indexed from its start. The size test stops the loop should the vector hold fewer than to
    // entries.
    for (int i = from; i < to && i < static_cast<int>(children.size()); ++i) {
      ui_out_emit_tuple child(out, "child");
      print_varobj(children[static_cast<size_t>(i)], values, true);
    }
    out->close_level(kind);
  }
  // Measured from the adjusted end, so a client can page through the children by using this end as
  // its next start.
  out->signed_field("has_more", var.has_more_children(to) ? 1 : 0);
}
