// The target-description model: descriptions made of named features that
// hold registers and register types, the builders, the predefined types,
// structural equality, a visitor over a description and the XML writer.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct vof_arch_info;
struct tdesc_element_visitor;

struct tdesc_element {
  virtual ~tdesc_element() = default;
  virtual void accept(tdesc_element_visitor &v) const = 0;
};

enum tdesc_type_kind {
  TDESC_TYPE_BOOL,
  TDESC_TYPE_INT8,
  TDESC_TYPE_INT16,
  TDESC_TYPE_INT32,
  TDESC_TYPE_INT64,
  TDESC_TYPE_INT128,
  TDESC_TYPE_UINT8,
  TDESC_TYPE_UINT16,
  TDESC_TYPE_UINT32,
  TDESC_TYPE_UINT64,
  TDESC_TYPE_UINT128,
  TDESC_TYPE_CODE_PTR,
  TDESC_TYPE_DATA_PTR,
  TDESC_TYPE_IEEE_HALF,
  TDESC_TYPE_IEEE_SINGLE,
  TDESC_TYPE_IEEE_DOUBLE,
  TDESC_TYPE_ARM_FPA_EXT,
  TDESC_TYPE_I387_EXT,
  TDESC_TYPE_VECTOR,
  TDESC_TYPE_STRUCT,
  TDESC_TYPE_UNION,
  TDESC_TYPE_FLAGS,
  TDESC_TYPE_ENUM,
};

struct tdesc_type : tdesc_element {
  tdesc_type(std::string name_, tdesc_type_kind kind_) : name(std::move(name_)), kind(kind_) {}
  bool operator==(const tdesc_type &o) const { return name == o.name && kind == o.kind; }
  std::string name;
  tdesc_type_kind kind;
};

struct tdesc_type_builtin : tdesc_type {
  using tdesc_type::tdesc_type;
  void accept(tdesc_element_visitor &v) const override;
};

struct tdesc_type_vector : tdesc_type {
  tdesc_type_vector(std::string name_, tdesc_type *element, int count_)
      : tdesc_type(std::move(name_), TDESC_TYPE_VECTOR), element_type(element), count(count_) {}
  void accept(tdesc_element_visitor &v) const override;
  tdesc_type *element_type;
  int count;
};

struct tdesc_type_field {
  std::string name;
  tdesc_type *type;
  int start, end;
};

struct tdesc_type_with_fields : tdesc_type {
  tdesc_type_with_fields(std::string name_, tdesc_type_kind kind_, int size_ = 0)
      : tdesc_type(std::move(name_), kind_), size(size_) {}
  void accept(tdesc_element_visitor &v) const override;
  std::vector<tdesc_type_field> fields;
  int size;
};

struct tdesc_reg : tdesc_element {
  void accept(tdesc_element_visitor &v) const override;
  bool operator==(const tdesc_reg &o) const;
  std::string name;
  long target_regnum = 0;
  int save_restore = 1;
  std::string group;
  int bitsize = 0;
  std::string type;
  tdesc_type *tdesc_type_of = nullptr;
};

struct tdesc_feature : tdesc_element {
  explicit tdesc_feature(std::string name_) : name(std::move(name_)) {}
  void accept(tdesc_element_visitor &v) const override;
  std::string name;
  std::vector<std::unique_ptr<tdesc_reg>> registers;
  std::vector<std::unique_ptr<tdesc_type>> types;
};

// A whole description: processor, OS ABI (0 none), the processors it is
// also compatible with, properties and features.  The names of the
// processor and OS ABI are kept for the writer.
struct target_desc : tdesc_element {
  void accept(tdesc_element_visitor &v) const override;
  const vof_arch_info *arch = nullptr;
  std::string arch_name;
  int osabi = 0;
  std::string osabi_name;
  std::vector<const vof_arch_info *> compatible;
  std::vector<std::pair<std::string, std::string>> properties;
  std::vector<std::unique_ptr<tdesc_feature>> features;
  std::string xmltarget;  // the written form, made on first request
};

struct tdesc_element_visitor {
  virtual ~tdesc_element_visitor() = default;
  virtual void visit_pre_target(const target_desc &) {}
  virtual void visit_post_target(const target_desc &) {}
  virtual void visit_pre_feature(const tdesc_feature &) {}
  virtual void visit_post_feature(const tdesc_feature &) {}
  virtual void visit_builtin(const tdesc_type_builtin &) {}
  virtual void visit_vector(const tdesc_type_vector &) {}
  virtual void visit_with_fields(const tdesc_type_with_fields &) {}
  virtual void visit_reg(const tdesc_reg &) {}
};

// Appends a description's XML form to a string.
struct print_xml_feature : tdesc_element_visitor {
  explicit print_xml_feature(std::string *buffer) : m_buffer(buffer) {}
  void visit_pre_target(const target_desc &e) override;
  void visit_post_target(const target_desc &e) override;
  void visit_pre_feature(const tdesc_feature &e) override;
  void visit_post_feature(const tdesc_feature &e) override;
  void visit_builtin(const tdesc_type_builtin &t) override;
  void visit_vector(const tdesc_type_vector &t) override;
  void visit_with_fields(const tdesc_type_with_fields &t) override;
  void visit_reg(const tdesc_reg &r) override;

 private:
  std::string *m_buffer;
};

tdesc_reg *tdesc_create_reg(tdesc_feature *feature, const char *name, long regnum, int save_restore,
                            const char *group, int bitsize, const char *type);
tdesc_type *tdesc_create_vector(tdesc_feature *feature, const char *name, tdesc_type *element_type,
                                int count);
tdesc_type_with_fields *tdesc_create_struct(tdesc_feature *feature, const char *name);
tdesc_type_with_fields *tdesc_create_union(tdesc_feature *feature, const char *name);
tdesc_type_with_fields *tdesc_create_flags(tdesc_feature *feature, const char *name, int size);
tdesc_type_with_fields *tdesc_create_enum(tdesc_feature *feature, const char *name, int size);
void tdesc_set_struct_size(tdesc_type_with_fields *type, int size);
void tdesc_add_field(tdesc_type_with_fields *type, const char *name, tdesc_type *field_type);
void tdesc_add_typed_bitfield(tdesc_type_with_fields *type, const char *name, int start, int end,
                              tdesc_type *field_type);
void tdesc_add_bitfield(tdesc_type_with_fields *type, const char *name, int start, int end);
void tdesc_add_flag(tdesc_type_with_fields *type, int start, const char *flag_name);
void tdesc_add_enum_value(tdesc_type_with_fields *type, int value, const char *name);
tdesc_type *tdesc_predefined_type(tdesc_type_kind kind);
tdesc_type *tdesc_named_type(const tdesc_feature *feature, const char *id);
bool tdesc_feature_equal(const tdesc_feature &a, const tdesc_feature &b);
// Equal processors, OS ABIs, compatible lists and features, in order.
bool tdesc_equal(const target_desc &a, const target_desc &b);
