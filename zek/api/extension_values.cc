// The value layer's questions to an extension language, handed on to the
// installed value_extension: see extension_values.h.
#include "zek/api/extension_values.h"

#include "zek/value/extension.h"
#include "zek/value/value_ref_record.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_string.h"
#include "zek/value/varobj.h"
#include "zek/value_record/value_record.h"
#include "zek/arch/arch_handles.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/types/type_handles.h"

namespace {

std::vector<value_ref> refs_of(const std::vector<value *> &values) {
  std::vector<value_ref> refs;
  refs.reserve(values.size());
  for (value *v : values) refs.push_back(ref_of(v));
  return refs;
}

class method_worker final : public xmethod_worker {
 public:
  explicit method_worker(std::unique_ptr<script_method> method) : m_method(std::move(method)) {}
  type *get_result_type(value *object, const std::vector<value *> &args) override {
    return record_of(m_method->result_type(ref_of(object), refs_of(args)));
  }
  // The result is a temporary of the command, which the chain keeps once
  // the reference goes.
  value *invoke(value *object, const std::vector<value *> &args) override {
    return record_of(m_method->invoke(ref_of(object), refs_of(args)));
  }
  std::vector<type *> argument_types() override {
    std::vector<type *> types;
    for (type_ref t : m_method->argument_types()) types.push_back(record_of(t));
    return types;
  }

 private:
  std::unique_ptr<script_method> m_method;
};

class children_iterator final : public ext_child_iterator {
 public:
  explicit children_iterator(std::unique_ptr<script_children> children)
      : m_children(std::move(children)) {}
  std::unique_ptr<varobj_child_item> next() override {
    std::string name;
    value_ref child;
    if (!m_children->next(&name, &child)) return nullptr;
    auto item = std::make_unique<varobj_child_item>();
    item->name = std::move(name);
    item->value = value_counted_ref::new_reference(record_of(child));
    return item;
  }

 private:
  std::unique_ptr<script_children> m_children;
};

class extension_adapter final : public extension_language_interface {
 public:
  void hand_to(value_extension *ext) { m_ext = ext; }
  bool initialized() override { return m_ext->initialized(); }
  bool start() override { return m_ext->start(); }
  ext_object *none() override { return m_ext->none(); }
  ext_object *evaluate_in_main(const char *text) override { return m_ext->evaluate_in_main(text); }
  ext_object *call_constructor(ext_object *constructor, value *v) override {
    return m_ext->call_constructor(constructor, ref_of(v));
  }
  ext_object *default_varobj_printer(value *v) override {
    return m_ext->default_varobj_printer(ref_of(v));
  }
  bool has_method(ext_object *printer, const char *name) override {
    return m_ext->has_method(printer, name);
  }
  bool apply_varobj_printer(ext_object *printer, std::string *text, bool *has_text,
                            value_counted_ref *replacement) override {
    value_ref replaced;
    bool ok = m_ext->apply_varobj_printer(printer, text, has_text, &replaced);
    if (replaced) *replacement = value_counted_ref::new_reference(record_of(replaced));
    return ok;
  }
  std::string printer_display_hint(ext_object *printer) override {
    return m_ext->printer_display_hint(printer);
  }
  std::unique_ptr<ext_child_iterator> child_iterator(varobj *var, ext_object *printer) override {
    std::unique_ptr<script_children> children = m_ext->children(var, printer);
    if (!children) return nullptr;
    return std::make_unique<children_iterator>(std::move(children));
  }
  void incref(ext_object *object) override { m_ext->incref(object); }
  void decref(ext_object *object) override { m_ext->decref(object); }
  void print_error() override { m_ext->print_error(); }
  bool apply_val_pretty_printer(type *t, long embedded_offset, uint64_t address, ui_file *stream,
                                int recurse, value *val, const value_print_options *options,
                                const language_defn *language) override {
    return m_ext->apply_val_pretty_printer(handle_of(t), embedded_offset, address, stream, recurse,
                                           ref_of(val), print_settings(*options), language);
  }
  void preserve_values(objfile *of, htab *copied_types) override {
    m_ext->preserve_values(handle_of(of), copied_types);
  }
  void matching_xmethod_workers(type *obj_type, const char *name,
                                std::vector<std::unique_ptr<xmethod_worker>> *workers) override {
    std::vector<std::unique_ptr<script_method>> methods;
    m_ext->matching_methods(handle_of(obj_type), name, &methods);
    for (auto &method : methods)
      workers->push_back(std::make_unique<method_worker>(std::move(method)));
  }

 private:
  value_extension *m_ext = nullptr;
};

}  // namespace

void install_value_extension(value_extension *extension) {
  static extension_adapter adapter;
  adapter.hand_to(extension);
  install_extension_language_api(&adapter);
}

const language_defn *variable_object_language(const varobj *var) {
  return varobj_root_language(var);
}

arch_handle variable_object_arch(const varobj *var) {
  return handle_of(var->value ? value_architecture(var->value.get()) : nullptr);
}

bool print_depth_exceeded(ui_file *stream, int recurse, const print_settings &settings,
                          const language_defn *language) {
  return val_print_check_max_depth(stream, recurse, &settings.get(), language);
}

void print_target_string(type_ref element, const char *encoding, uint64_t address, int length,
                         ui_file *stream, const print_settings &settings) {
  print_inferior_string(record_of(element), encoding, address, length, stream, &settings.get());
}
