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

cxx_abi_ops current_cp_abi;
const session_snapshot_registration cp_abi_reset(current_cp_abi);

// The value layer's type accessor, resolved when that layer is linked in;
// until then run-time class lookups find nothing.
type *value_type(const value *v) __attribute__((weak));

namespace {

constexpr char zek_source_file[] = "zek/cp-abi";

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

[[noreturn]] void missing(const char *function) {
  raise_error("ABI doesn't define required function %s", function);
}

[[noreturn]] void no_method_pointers() {
  raise_error("ZEK does not support pointers to methods on this target");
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
  if (r.names.empty()) {
    for (int i = 0; i < r.count; ++i) r.names.push_back(r.abis[i]->short_name);
    r.names.push_back(nullptr);
  }
  complete_on_enum_texts(tracker, r.names.data(), text, word);
}

}  // namespace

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
  r.auto_abi.short_name = "auto";
  r.auto_abi.longname = r.auto_longname.c_str();
  r.auto_abi.doc = r.auto_doc.c_str();
  if (current_cp_abi.short_name != nullptr && std::strcmp(current_cp_abi.short_name, "auto") == 0)
    select_cp_abi("auto");
}

// --- forwarders ---------------------------------------------------------------

int is_constructor_name(const char *name) {
  if (current_cp_abi.is_constructor_name == nullptr) missing("is_constructor_name");
  return current_cp_abi.is_constructor_name(name);
}

int is_destructor_name(const char *name) {
  if (current_cp_abi.is_destructor_name == nullptr) missing("is_destructor_name");
  return current_cp_abi.is_destructor_name(name);
}

int is_vtable_name(const char *name) {
  if (current_cp_abi.is_vtable_name == nullptr) missing("is_vtable_name");
  return current_cp_abi.is_vtable_name(name);
}

int is_operator_name(const char *name) {
  if (current_cp_abi.is_operator_name == nullptr) missing("is_operator_name");
  return current_cp_abi.is_operator_name(name);
}

value *cxx_abi_virtual_method_value(value **arg1p, fn_field *f, int j, type *t, int offset) {
  if (current_cp_abi.virtual_method_value == nullptr) return nullptr;
  return current_cp_abi.virtual_method_value(arg1p, f, j, t, offset);
}

type *value_runtime_class_type(value *v, int *full, int64_t *top, int *using_enc) {
  if (current_cp_abi.runtime_type == nullptr || value_type == nullptr) return nullptr;
  type *t = check_typedef(value_type(v));
  if (!HAVE_CPLUS_STRUCT(t)) return nullptr;
  try {
    return current_cp_abi.runtime_type(v, full, top, using_enc);
  } catch (const zek_exception_error &) {
    return nullptr;
  }
}

int baseclass_offset(type *t, int index, const unsigned char *valaddr, int64_t embedded_offset,
                     uint64_t address, const value *val) {
  zek_assert_as(current_cp_abi.baseclass_offset != nullptr,
                "current_cp_abi.baseclass_offset != NULL");
  try {
    return current_cp_abi.baseclass_offset(t, index, valaddr, embedded_offset, address, val);
  } catch (const zek_exception_error &ex) {
    if (ex.error != ERRCODE_UNAVAILABLE) throw;
    raise_error_with_code(ex.error,
                          "Cannot determine virtual baseclass offset of incomplete object");
  }
}

void cxx_abi_print_method_pointer(const unsigned char *contents, type *t, ui_file *stream) {
  if (current_cp_abi.print_method_pointer == nullptr) no_method_pointers();
  current_cp_abi.print_method_pointer(contents, t, stream);
}

int cxx_abi_method_pointer_size(type *t) {
  if (current_cp_abi.method_pointer_size == nullptr) no_method_pointers();
  return current_cp_abi.method_pointer_size(t);
}

void cxx_abi_make_method_pointer(type *t, unsigned char *contents, uint64_t address,
                                 int is_virtual) {
  if (current_cp_abi.make_method_pointer == nullptr) no_method_pointers();
  current_cp_abi.make_method_pointer(t, contents, address, is_virtual);
}

value *cxx_abi_method_pointer_to_value(value **this_p, value *method_ptr) {
  if (current_cp_abi.method_pointer_to_value == nullptr) no_method_pointers();
  return current_cp_abi.method_pointer_to_value(this_p, method_ptr);
}

void cxx_abi_print_virtual_table(value *v) {
  if (current_cp_abi.print_virtual_table == nullptr)
    raise_error("ZEK cannot print the vtable on this target");
  current_cp_abi.print_virtual_table(v);
}

value *cxx_abi_typeid_value(value *v) {
  if (current_cp_abi.typeid_value == nullptr)
    raise_error("ZEK cannot find the typeid on this target");
  return current_cp_abi.typeid_value(v);
}

type *cxx_abi_typeid_type(zekarch *arch) {
  if (current_cp_abi.typeid_type == nullptr)
    raise_error("ZEK cannot find the type for 'typeid' on this target");
  return current_cp_abi.typeid_type(arch);
}

type *cxx_abi_type_from_type_info(value *type_info) {
  if (current_cp_abi.type_from_type_info == nullptr)
    raise_error("ZEK cannot find the type from a std::type_info on this target");
  return current_cp_abi.type_from_type_info(type_info);
}

std::string cxx_abi_type_name_from_type_info(value *type_info) {
  if (current_cp_abi.type_name_from_type_info == nullptr)
    raise_error("ZEK cannot find the type name from a std::type_info on this target");
  return current_cp_abi.type_name_from_type_info(type_info);
}

uint64_t cxx_abi_skip_trampoline(frame_info *frame, uint64_t pc) {
  if (current_cp_abi.skip_trampoline_pc == nullptr) return 0;
  return current_cp_abi.skip_trampoline_pc(frame, pc);
}

int cxx_abi_pass_by_reference(type *t) {
  if (current_cp_abi.pass_by_reference == nullptr) return 0;
  return current_cp_abi.pass_by_reference(t);
}

// --- start-up -----------------------------------------------------------------

void reset_cp_abi_registry() {
  registry() = cp_abi_registry();
  current_cp_abi = cxx_abi_ops{};
}

void _initialize_cp_abi() {
  cp_abi_registry &r = registry();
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

namespace {

// The type system asks the language table through these answers.
class language_table_answers : public type_language {
 public:
  bool keeps_declared_record_length() override {
    return current_language()->la_language == language_fortran;
  }
  int method_pointer_size(type *method) override { return cxx_abi_method_pointer_size(method); }
};

const bool type_language_installed = [] {
  static language_table_answers answers;
  install_type_language(answers);
  return true;
}();

}  // namespace
