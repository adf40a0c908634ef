// MRI-compatible command files: SECT, ORDER, ALIGN, ALIAS and the other
// commands only collect per-section entries; at the end of the file the
// entries become output section statements in the order the commands give.
#include "ld/script/mri.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ld/lang/mapping.h"
#include "ld/lang/regions.h"
#include "ld/lang/statements.h"
#include "ld/link_run.h"
#include "ld/messages.h"
#include "ld/script/tokens.h"
#include "libmoru/owned_state_make.h"

namespace {

// Names match by exact, case-sensitive text. An empty list or an unknown name gives null, which
// mri_build_statements takes to mean that no such command named the section.
mri_section_entry *find(mri_section_entry *list, const char *name) {
  for (; list != nullptr; list = list->next)
    if (std::strcmp(list->name, name) == 0) return list;
  return nullptr;
}

}  // namespace

// Returns a fresh entry at the tail of the list, so naming a section again discards its old value
// and also moves it to the end: A, B, A leaves B, A. For the order list that position is the
// output order.
mri_section_entry *mri_section_slot(const char *name, mri_section_entry **list) {
  // Only the last entry of a name counts: drop the earlier ones.
  mri_section_entry **slot = list;
  // After an unlink the slot stays put, so the entry that moved up is tested too. The loop ends on
  // the null tail link, which makes the append work for an empty list as well.
  while (*slot != nullptr) {
    if (std::strcmp((*slot)->name, name) == 0)
      *slot = (*slot)->next;
    else
      slot = &(*slot)->next;
  }
  auto *entry = statement_alloc<mri_section_entry>();
  // The name is copied because callers may pass a temporary, as mri_add_alias does with its local
  // string.
  entry->name = statement_strdup(name);
  *slot = entry;
  return entry;
}

void mri_set_section_address(const char *name, expression_tree *address) {
  mri_section_slot(name, &the_link().mri->address_list)->vma = address;
}

void mri_add_only_load(const char *name) {
  mri_section_slot(name, &the_link().mri->only_load_list);
}

void mri_add_order(const char *name) { mri_section_slot(name, &the_link().mri->order_list); }

// The entry is keyed by the existing section and carries the wanted output name. A second alias
// for the same existing section therefore replaces the first, while several existing sections may
// share one wanted name.
void mri_add_alias(const char *wanted, const char *existing, int number) {
  std::string name;
  if (existing != nullptr) {
    name = existing;
  } else {
    // A section given by number is named by its decimal text, so 5 becomes "5"; the longest 32-bit
    // value, "-2147483648", needs 12 bytes with its terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", number);
    name = buffer;
  }
  mri_section_slot(name.c_str(), &the_link().mri->alias_list)->alias = statement_strdup(wanted);
}

void mri_set_alignment(const char *name, expression_tree *alignment) {
  mri_section_slot(name, &the_link().mri->alignment_list)->align = alignment;
}

void mri_set_subalignment(const char *name, expression_tree *alignment) {
  mri_section_slot(name, &the_link().mri->subalignment_list)->subalign = alignment;
}

void mri_set_base(expression_tree *expression) { the_link().mri->base = expression; }

// Loading a file drops a base set earlier; only one set after the last load reaches
// mri_build_statements.
void mri_load_file(const char *name) {
  the_link().mri->base = nullptr;
  lang_new_input(name, input_kind_file, nullptr);
}

void mri_set_output_name(const char *name) { set_output_filename(name, true); }

void mri_set_format(const char *name) {
  if (std::strcmp(name, "S") == 0)
    set_output_format("srec", nullptr, nullptr, true);
  else if (std::strcmp(name, "IEEE") == 0)
    set_output_format("ieee", nullptr, nullptr, true);
  else if (std::strcmp(name, "COFF") == 0)
    set_output_format("coff-m68k", nullptr, nullptr, true);
  else
    ld_report("%P%F: unknown format type %s\n", name);
}

void mri_define_public(const char *name, expression_tree *value) {
  add_assignment_statement(new_assignment_node(name, value, false));
}

void mri_ignore_truncate(int number) { (void)number; }

// Merges the address and only-load lists into the order list, then emits one output section per
// entry. The built flag makes later calls do nothing.
void mri_build_statements() {
  mri_state &mri = *the_link().mri;
  if (mri.built) return;
  if (mri.address_list != nullptr) {
    // With no explicit order, both heads share the same entries, so each lookup below finds the
    // entry itself and nothing is appended while the list is walked.
    if (mri.order_list == nullptr) mri.order_list = mri.address_list;
    for (mri_section_entry *a = mri.address_list; a != nullptr; a = a->next) {
      if (mri_section_entry *o = find(mri.order_list, a->name))
        o->vma = a->vma;
      else
        mri_section_slot(a->name, &mri.order_list)->vma = a->vma;
    }
  }
  if (mri.only_load_list != nullptr) {
    if (mri.order_list == nullptr) mri.order_list = mri.only_load_list;
    for (mri_section_entry *o = mri.order_list; o != nullptr; o = o->next)
      if (find(mri.only_load_list, o->name) != nullptr) o->ok_to_load = true;
  } else {
    // Without an only-load list every section is loaded; with one, unlisted sections become
    // noload.
    for (mri_section_entry *o = mri.order_list; o != nullptr; o = o->next) o->ok_to_load = true;
    if (mri.order_list == nullptr) {
      mri.built = true;
      return;
    }
  }
  for (mri_section_entry *o = mri.order_list; o != nullptr; o = o->next) {
    mri_section_entry *align = find(mri.alignment_list, o->name);
    mri_section_entry *subalign = find(mri.subalignment_list, o->name);
    // A pending base overrides the first section's own address. It is cleared after use, so later
    // sections take their own address, or "." when they have none.
    if (mri.base == nullptr) mri.base = o->vma != nullptr ? o->vma : new_named_node(tok::NAME, ".");
    lang_begin_output_section(o->name, mri.base,
                              o->ok_to_load ? section_type_normal : section_type_noload,
                              align != nullptr ? align->align : nullptr,
                              subalign != nullptr ? subalign->subalign : nullptr, nullptr, 0, 0);
    mri.base = nullptr;
    auto add_wild = [](const char *name) {
      auto *pattern = statement_alloc<section_pattern>();
      pattern->spec.name = name;
      lang_new_wild(nullptr, pattern, false);
    };
    add_wild(o->name);
    // Input sections aliased to this name join it: with wanted "text" and existing "code", output
    // section "text" takes patterns "text" and then "code".
    for (mri_section_entry *a = mri.alias_list; a != nullptr; a = a->next)
      if (a->alias != nullptr && std::strcmp(a->alias, o->name) == 0) add_wild(a->name);
    lang_end_output_section(nullptr, "*default*", nullptr, nullptr);
  }
  mri.built = true;
}

template struct state_deleter<mri_state>;
template owned_state<mri_state> make_state<mri_state>();
