// C++ ABI dispatch.  The registry holds pointers to the ABIs' own records;
// selection copies one into current_cp_abi, so "auto" is refreshed by
// selecting it again when its default changes.
#include "zek/lang/cp_abi.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "libmoru/alloc.h"
#include "zek/cli/cli_cmds.h"
#include "zek/cli/cli_decode.h"
#include "zek/support/session_reset.h"
#include "zek/lang/language.h"
#include "zek/types/type_language.h"
#include "zek/types/types.h"
#include "zek/support/ui_out.h"
#include "zek/support/session_flags.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"

namespace {

// Keeps a table of C++ ABI records, with commands that list, choose and show the one in force.
// _initialize_cp_abi registers the auto record and selects it; other ABIs join through add_cp_abi,
// and make_cp_abi_auto_default fills auto with a copy of one of them. The setter command and the
// default both find records by short name. A small answers object, installed separately, serves
// the type system's questions about language and ABI.
constexpr char zek_source_file[] = "zek/cp-abi";

// One instance lives in registry(), so the address of auto_abi stays fixed and can itself stand in
// abis.
struct cp_abi_registry {
  cxx_abi_ops *abis[CP_ABI_MAX] = {};
  int count = 0;
  cxx_abi_ops auto_abi{};
  // The auto record's texts once a default names them.
  std::string auto_longname, auto_doc;
  std::vector<const char *> names;
};

cp_abi_registry &registry() {
  static cp_abi_registry r;
  return r;
}

void set_cp_abi_cmd(const char *args, int) {
  if (args == nullptr || *args == '\0') {
    cp_abi_registry &r = registry();
    current_uiout->output_text("The available C++ ABIs are:\n");
    ui_out_emit_tuple tuple(current_uiout, "cp-abi-list");
    for (int i = 0; i < r.count; ++i) {
      current_uiout->output_text("  ");
      current_uiout->string_field("cp-abi", r.abis[i]->short_name);
      int len = static_cast<int>(std::strlen(r.abis[i]->short_name));
      // Pads the name to 14 columns: "auto" has 4 letters and gets 10 spaces, a name of 14 or more
      // gets none.
      if (len < 14) current_uiout->output_spaces(14 - len);
      current_uiout->string_field("doc", r.abis[i]->doc ? r.abis[i]->doc : "");
      current_uiout->output_text("\n");
    }
    return;
  }
  if (!select_cp_abi(args)) raise_error("Could not find \"%s\" in ABI list", args);
}

void show_cp_abi_cmd(const char *, int) {
  current_uiout->output_text("The currently selected C++ ABI is \"");
  current_uiout->string_field("cp-abi", current_cp_abi.short_name ? current_cp_abi.short_name : "");
  current_uiout->output_text("\" (");
  current_uiout->string_field("longname", current_cp_abi.longname ? current_cp_abi.longname : "");
  current_uiout->output_text(").\n");
}

void cp_abi_completer(cmd_list_element *, completion_tracker &tracker, const char *text,
                      const char *word) {
  cp_abi_registry &r = registry();
  // Built at the first completion and kept until the registry is reset; the closing null ends the
  // list.
  if (r.names.empty()) {
    for (int i = 0; i < r.count; ++i) r.names.push_back(r.abis[i]->short_name);
    r.names.push_back(nullptr);
  }
  complete_on_enum_texts(tracker, r.names.data(), text, word);
}

}  // namespace

// The record must stay alive while it is in the table. With CP_ABI_MAX at 8 and "auto" in one
// slot, seven others fit.
void add_cp_abi(cxx_abi_ops *abi) {
  cp_abi_registry &r = registry();
  if (r.count >= CP_ABI_MAX)
    raise_internal_error(zek_source_file, __LINE__,
                         "Too many C++ ABIs, please increase CP_ABI_MAX in cp-abi");
  r.abis[r.count++] = abi;
}

cxx_abi_ops *find_cp_abi_by_name(const char *short_name) {
  cp_abi_registry &r = registry();
  for (int i = 0; i < r.count; ++i)
    if (std::strcmp(r.abis[i]->short_name, short_name) == 0) return r.abis[i];
  return nullptr;
}

int select_cp_abi(const char *short_name) {
  cxx_abi_ops *abi = find_cp_abi_by_name(short_name);
  // An unknown name leaves the current selection as it was.
  if (abi == nullptr) return 0;
  current_cp_abi = *abi;
  return 1;
}

void make_cp_abi_auto_default(const char *short_name) {
  cxx_abi_ops *abi = find_cp_abi_by_name(short_name);
  if (abi == nullptr)
    raise_internal_error(zek_source_file, __LINE__,
                         "Cannot find C++ ABI \"%s\" to set it as auto default.", short_name);
  cp_abi_registry &r = registry();
  // The texts are formatted before the copy: ABI may be "auto" itself.
  std::string longname = std::string("currently \"") + abi->short_name + "\"";
  std::string doc = std::string("Automatically selected; currently \"") + abi->short_name + "\"";
  r.auto_abi = *abi;
  r.auto_longname = std::move(longname);
  r.auto_doc = std::move(doc);
  // The copy brought over the chosen ABI's own name and texts, so auto's are put back. For an ABI
  // named "v3", longname reads: currently "v3".
  r.auto_abi.short_name = "auto";
  r.auto_abi.longname = r.auto_longname.c_str();
  r.auto_abi.doc = r.auto_doc.c_str();
  // With auto in force, current_cp_abi still points at the texts just replaced and has to be
  // copied afresh. A null short_name means nothing is selected and must not reach strcmp.
  if (current_cp_abi.short_name != nullptr && std::strcmp(current_cp_abi.short_name, "auto") == 0)
    select_cp_abi("auto");
}

// --- start-up -----------------------------------------------------------------

void reset_cp_abi_registry() {
  registry() = cp_abi_registry();
  // Cleared as well, because the selection may point into the auto texts that the assignment above
  // has dropped.
  current_cp_abi = cxx_abi_ops{};
}

namespace {

// The type system asks the language table through these answers.
class language_table_answers : public type_language {
 public:
  bool keeps_declared_record_length() override {
    return current_language()->la_language == language_fortran;
  }
  int method_pointer_size(type *method) override { return cxx_abi_method_pointer_size(method); }
};

}  // namespace

void _install_cp_abi() {
  // Static, so that the object outlives this call and the installed reference stays valid.
  static language_table_answers answers;
  install_type_language(answers);
}

void _initialize_cp_abi() {
  cp_abi_registry &r = registry();
  // Named before the selection below, whose lookup runs strcmp on the short_name of table entries.
  r.auto_abi.short_name = "auto";
  add_cp_abi(&r.auto_abi);
  select_cp_abi("auto");
  cmd_list_element *c =
      add_command("cp-abi", class_obscure, set_cp_abi_cmd,
                  "Set the ABI used for inspecting C++ objects.\n"
                  "\"set cp-abi\" with no arguments will list the available ABIs.",
                  &cli_lists.setlist);
  set_command_completer(c, cp_abi_completer);
  add_command("cp-abi", class_obscure, show_cp_abi_cmd,
              "Show the ABI used for inspecting C++ objects.", &cli_lists.showlist);
}
