// A description written as C source (the builder calls that make it again)
// and the commands that print it and check built-in descriptions against
// XML files.
#pragma once

#include <string>

#include "zeksupport/attributes.h"
#include "zeksupport/tdesc.h"

// The whole description as one initialization function.
class print_c_tdesc : public tdesc_element_visitor {
 public:
  // The path is the description file's name after its last "/features/".
  print_c_tdesc(std::string *out, const std::string &filename_after_features);
  void visit_pre_target(const target_desc &e) override;
  void visit_post_target(const target_desc &e) override;
  void visit_pre_feature(const tdesc_feature &e) override;
  void visit_builtin(const tdesc_type_builtin &t) override;
  void visit_vector(const tdesc_type_vector &t) override;
  void visit_with_fields(const tdesc_type_with_fields &t) override;
  void visit_reg(const tdesc_reg &r) override;

 protected:
  void print(const char *fmt, ...) ZEK_PRINTF(2, 3);
  void print_header();
  // The group, bit size and type of a register line.
  void print_reg_tail(const tdesc_reg &r);

 private:
  void print_field_type(const tdesc_type *type);
  void print_fields(const tdesc_type_with_fields &t);

  std::string *m_out;
  std::string m_filename_after_features;
  std::string m_function;
  bool m_printed_element_type = false;
  bool m_printed_type_with_fields = false;
  bool m_printed_field_type = false;
};

// One function per feature, its registers numbered on from the caller's.
class print_c_feature : public print_c_tdesc {
 public:
  print_c_feature(std::string *out, const std::string &filename_after_features);
  void visit_pre_target(const target_desc &e) override;
  void visit_post_target(const target_desc &e) override;
  void visit_pre_feature(const tdesc_feature &e) override;
  void visit_post_feature(const tdesc_feature &e) override;
  void visit_reg(const tdesc_reg &r) override;

 private:
  std::string m_name;
  int m_next_regnum = 0;
};

void maint_print_c_tdesc_cmd(const char *args, int from_tty);
void maintenance_check_xml_descriptions(const char *dir, int from_tty);
