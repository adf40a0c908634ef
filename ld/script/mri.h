// MRI-compatible command files (-c): the commands collect section
// information in lists, turned into output section statements at the end of
// the file.
#pragma once

#include "ld/script/expressions.h"

struct mri_section_entry {
  mri_section_entry *next = nullptr;
  const char *name = nullptr;
  const char *alias = nullptr;
  expression_tree *vma = nullptr;
  expression_tree *align = nullptr;
  expression_tree *subalign = nullptr;
  bool ok_to_load = false;
};

mri_section_entry *mri_section_slot(const char *name, mri_section_entry **list);
void mri_set_section_address(const char *name, expression_tree *address);
void mri_add_only_load(const char *name);
void mri_add_order(const char *name);
void mri_add_alias(const char *wanted, const char *existing, int number);
void mri_set_alignment(const char *name, expression_tree *alignment);
void mri_set_subalignment(const char *name, expression_tree *alignment);
void mri_set_base(expression_tree *base);
void mri_load_file(const char *name);
void mri_set_output_name(const char *name);
void mri_set_format(const char *name);
void mri_define_public(const char *name, expression_tree *value);
void mri_ignore_truncate(int number);
void mri_build_statements();

// The MRI commands' state in a link.
struct mri_state {
  mri_section_entry *address_list = nullptr;
  mri_section_entry *only_load_list = nullptr;
  mri_section_entry *order_list = nullptr;
  mri_section_entry *alias_list = nullptr;
  mri_section_entry *alignment_list = nullptr;
  mri_section_entry *subalignment_list = nullptr;
  expression_tree *base = nullptr;
  bool built = false;
};
