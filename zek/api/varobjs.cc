// Variable objects as the front ends hold them: see varobjs.h.
#include "zek/api/varobjs.h"

#include "zek/api/types.h"
#include "zek/lang/language.h"
#include "zek/value/varobj.h"
#include "zek/types/type_handles.h"

namespace {

static_assert(static_cast<int>(varobj_format::zero_hexadecimal) == FORMAT_ZHEXADECIMAL);

varobj_display_formats display_format(varobj_format format) {
  return static_cast<varobj_display_formats>(format);
}

varobj_frame_choice frame_choice(varobj_frame choice) {
  switch (choice) {
    case varobj_frame::current:
      return in_current_frame;
    case varobj_frame::floating:
      return floating_frame;
    case varobj_frame::at_address:
      break;
  }
  return at_frame_address;
}

varobj_scope scope_of(varobj_scope_status status) {
  switch (status) {
    case VAROBJ_NOT_IN_SCOPE:
      return varobj_scope::not_in_scope;
    case VAROBJ_INVALID:
      return varobj_scope::invalid;
    case VAROBJ_IN_SCOPE:
      break;
  }
  return varobj_scope::in_scope;
}

std::vector<varobj_handle> handles_of(const std::vector<varobj *> &vars) {
  std::vector<varobj_handle> handles;
  handles.reserve(vars.size());
  for (varobj *var : vars) handles.emplace_back(var);
  return handles;
}

}  // namespace

const char *varobj_format_name(varobj_format format) {
  return varobj_format_string[static_cast<int>(format)];
}

varobj_handle varobj_handle::create(const char *name, const char *expression,
                                    uint64_t frame_address, varobj_frame choice) {
  return varobj_handle(create_varobj(name, expression, frame_address, frame_choice(choice)));
}

varobj_handle varobj_handle::find(const char *name) { return varobj_handle(find_varobj(name)); }

std::string varobj_handle::generate_name() { return generate_varobj_name(); }

std::vector<varobj_handle> varobj_handle::roots() {
  std::vector<varobj_handle> roots;
  for_each_root_varobj(
      [](varobj *var, void *data) {
        static_cast<std::vector<varobj_handle> *>(data)->emplace_back(var);
      },
      &roots);
  return roots;
}

void varobj_handle::enable_pretty_printing() {
  // Printers come from the interpreter: bring it up now, as front ends expect.
  zek_python_start();
  enable_varobj_pretty_printing();
}

bool varobj_handle::debugging() { return varobjdebug() != 0; }

int varobj_handle::remove(bool only_children) const { return delete_varobj(var_, only_children); }

const std::string &varobj_handle::name() const { return varobj_object_name(var_); }

std::string varobj_handle::expression() const { return varobj_expression(var_); }

const std::string &varobj_handle::path_expression() const { return varobj_get_path_expr(var_); }

const char *varobj_handle::language_name() const {
  const language_defn *lang = varobj_root_language(var_);
  return lang ? lang->la_display_name : "";
}

std::string varobj_handle::type_text() const { return varobj_type_text(var_); }

bool varobj_handle::simple_value() const {
  if (varobj_is_dynamic(var_)) return true;
  type *t = varobj_value_type(var_);
  return t == nullptr || handle_of(t).simple_listed();
}

int varobj_handle::child_count() const { return varobj_child_count(var_); }

std::vector<varobj_handle> varobj_handle::children(int *from, int *to) const {
  return handles_of(list_varobj_children(var_, from, to));
}

bool varobj_handle::has_more_children(int to) const { return varobj_has_more_children(var_, to); }

int varobj_handle::thread_id() const { return varobj_thread_id(var_); }

bool varobj_handle::floating() const { return varobj_is_floating(var_); }

bool varobj_handle::frozen() const { return varobj_is_frozen(var_); }

void varobj_handle::set_frozen(bool frozen) const { set_varobj_frozen(var_, frozen); }

bool varobj_handle::dynamic() const { return varobj_is_dynamic(var_); }

std::string varobj_handle::display_hint() const { return varobj_display_hint(var_); }

bool varobj_handle::editable_attribute() const { return (varobj_attributes(var_) & 1) != 0; }

bool varobj_handle::editable() const { return varobj_editable_p(var_); }

varobj_format varobj_handle::format() const {
  return static_cast<varobj_format>(varobj_display_format(var_));
}

void varobj_handle::set_format(varobj_format format) const {
  set_varobj_display_format(var_, display_format(format));
}

std::string varobj_handle::value_text() const { return varobj_current_value_text(var_); }

std::string varobj_handle::value_text(varobj_format format) const {
  return varobj_formatted_value(var_, display_format(format));
}

bool varobj_handle::assign(const char *expression) const {
  return varobj_set_value(var_, expression);
}

void varobj_handle::set_visualizer(const char *visualizer) const {
  set_varobj_visualizer(var_, visualizer);
}

void varobj_handle::set_update_range(int from, int to) const {
  var_->from = from;
  var_->to = to;
}

int varobj_handle::update_range_end() const { return var_->to; }

std::vector<varobj_update_entry> varobj_handle::update(bool is_explicit) {
  std::vector<varobj_update_entry> changes;
  for (const varobj_change &c : update_varobj(&var_, is_explicit)) {
    varobj_update_entry &change = changes.emplace_back();
    change.var = varobj_handle(c.var);
    change.type_changed = c.type_changed;
    change.children_changed = c.children_changed;
    change.status = scope_of(c.status);
    change.new_children = handles_of(c.new_children);
  }
  return changes;
}
