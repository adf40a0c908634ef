// Debugging information entries: attributes and their values, the DIE
// tree of a unit read in place from its section, cheap skipping over
// DIEs, attribute lookup through specifications and abstract origins,
// references inside and across units, and the DIE dump of "set debug
// dwarf-die".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "zek/dwarf/abbrev.h"
#include "zek/dwarf/units.h"

class ui_file;

struct attribute_block {
  size_t size;
  const uint8_t *data;  // in the section, never copied
};

struct attribute {
  uint16_t name;
  uint16_t form : 15;
  uint16_t string_is_canonical : 1;
  union {
    const char *str;
    attribute_block *blk;
    uint64_t unsnd;
    int64_t snd;
    uint64_t addr;
    uint64_t signature;
  } u;

  bool form_is_string() const;
  bool form_is_ref() const;
  bool form_is_block() const;
  bool form_is_constant() const;
  // The string of a string form (null for any other).
  const char *as_string() const { return form_is_string() ? u.str : nullptr; }
};

struct die_info {
  uint16_t tag;
  uint16_t num_attrs;
  bool full_name_in_progress;
  bool in_process;
  uint32_t abbrev;
  uint64_t sect_off;
  die_info *child;
  die_info *sibling;
  die_info *parent;
  attribute *attrs;
};

struct die_reader_specs {
  vof *file = nullptr;
  dwarf2_cu *unit = nullptr;
  dwarf2_section_info *section = nullptr;
  // The section's bytes; positions are offsets into them.
  vof_cursor bytes;
  const char *comp_dir = nullptr;
  abbrev_table *abbrevs = nullptr;
  // The split file whose DIEs are read, or none.
  struct dwo_file *dwo_file = nullptr;
};

void init_cu_die_reader(die_reader_specs *reader, dwarf2_cu *cu, dwarf2_section_info *section,
                        abbrev_table *abbrevs);

// The abbreviation of the DIE at pos (null for a 0 number); *length gets
// the number's size.
const abbrev_entry *peek_abbreviation(const die_reader_specs *reader, size_t pos, unsigned *length);
// Reads one DIE (not its children) with room for `extra` more attributes.
size_t read_die(const die_reader_specs *reader, size_t pos, die_info **die, bool *has_children,
                int extra);
size_t read_die_traced(const die_reader_specs *reader, size_t pos, die_info **die,
                       bool *has_children);
// Reads a sibling list with every descendant into the unit's DIE hash.
die_info *read_die_tree(const die_reader_specs *reader, size_t pos, size_t *end, die_info *parent);
// Takes the bases of a DWARF 5 unit's index forms from its unit DIE at
// pos, before the DIE is read: attributes using them may come first.
void read_unit_index_bases(const die_reader_specs *reader, size_t pos);
// Whether an attribute's value is an offset into a list section (range
// or location lists).
bool form_is_list_offset(unsigned form);
size_t decode_attribute(const die_reader_specs *reader, attribute *attr, unsigned form,
                        int64_t implicit_const, size_t pos);
size_t skip_die(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev);
// What a pass over a DIE's attributes for its name found: the name when
// it is a string in place or in .debug_str (name_unread when it is of
// another form), and whether the DIE has a linkage name, a declaration
// link or origin, or says it is the main program.
struct die_name_scan {
  std::string_view name;
  bool has_name = false;
  bool name_unread = false;
  bool has_linkage_name = false;
  bool has_decl_link = false;
  bool has_main_subprogram = false;
  // A value refers outside the unit, or its form says so at reading.
  bool leaves_unit = false;
  // Where a declaration link or origin in the unit leads.
  bool decl_offset_known = false;
  uint64_t decl_offset = 0;
};
// Sizes the reader's abbreviations for its unit: the two calls below
// take them sized.
void size_die_abbrevs(const die_reader_specs *reader);
// Where the DIE's DW_AT_name offset into .debug_str lies and where its
// attributes end, by the abbreviation's plan (never by DW_AT_sibling);
// false where no plan says.
bool locate_die_name(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                     size_t *name_pos, size_t *after);
// Steps over the DIE's attributes (never by DW_AT_sibling) reading only
// its name; the position after them.
size_t scan_die_name(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                     die_name_scan *out);
// Skips the DIE's attributes only; a usable DW_AT_sibling jumps past its
// children (*jumped set).
size_t skip_die_attributes(const die_reader_specs *reader, size_t pos, const abbrev_entry *abbrev,
                           bool *jumped);
// Whether a DW_AT_sibling value decoded just before AFTER can be jumped
// to (*target); absolute, backward and out-of-section ones draw their
// complaints and are not.
bool usable_sibling(const die_reader_specs *reader, const attribute &attr, size_t after,
                    size_t *target);
size_t skip_die_children(const die_reader_specs *reader, size_t pos);

// The attribute of the DIE, or of the DIE its declaration link or
// abstract origin leads to; *cu follows the unit of the DIE found.
attribute *find_die_attr(die_info *die, unsigned name, dwarf2_cu **cu);
const char *string_attr(die_info *die, unsigned name, dwarf2_cu **cu);
// The same when the unit of the DIE found does not matter, and whether a
// flag found that way is set.
attribute *die_attr(die_info *die, unsigned name, dwarf2_cu *cu);
bool attr_flag(die_info *die, unsigned name, dwarf2_cu *cu);
// The DIE's own attribute, not one reached through its links.
attribute *own_attr(die_info *die, unsigned name);
const char *dwo_name_attr(die_info *die, dwarf2_cu **cu);
uint64_t ref_die_offset(const attribute *attr);
int64_t constant_attr_value(const attribute *attr, int64_t default_value);

die_info *follow_die_offset(uint64_t offset, bool in_supplementary, dwarf2_cu **cu);
die_info *follow_die_reference(die_info *src, const attribute *attr, dwarf2_cu **cu);
die_info *follow_reference_attr(die_info *src, const attribute *attr, dwarf2_cu **cu);
die_info *follow_die_sig_1(die_info *src, signatured_type *sig, dwarf2_cu **cu);
signatured_type *find_signatured_type(dwarf2_cu *cu, uint64_t signature);

void dump_die_header(ui_file *stream, int indent, const die_info *die);
void dump_die_1(ui_file *stream, int level, int max_level, const die_info *die);
void dump_die_tree(const die_info *die, int max_level);

// A DW_AT_const_value decoded for a value of type t: a location baton
// (an address), else bytes (blocks and strings, size bytes long), else the
// integer.  name is for the complaints; batons go on the storage.
struct dwarf2_locexpr_baton;
struct dwarf_const_value {
  int64_t value = 0;
  const unsigned char *bytes = nullptr;
  size_t size = 0;
  dwarf2_locexpr_baton *baton = nullptr;
  bool unreadable = false;  // a string form whose string could not be read
};
dwarf_const_value dwarf2_const_value_attr(const attribute *attr, struct type *t, const char *name,
                                          struct obstack *storage, dwarf2_cu *cu);

// Names for messages; unknown values give "DW_FORM_<unknown: N>" and the
// like in a print cell.
const char *form_name(unsigned form);
const char *attr_name(unsigned attr);
const char *tag_name(unsigned tag);
