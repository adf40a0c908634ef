// The IEEE-695 writer's state, shared by its unit and function operations
// (ieee_writer.cc) and its type operations (ieee_writer_types.cc).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "kitra/debug/ieee_records.h"
#include "kitra/debug/model.h"
#include "vof/types.h"

// A list of output bytes.  A list is "empty" until something (even a
// header of nothing) has been started in it.
struct ieee_buflist {
  std::vector<uint8_t> bytes;
  bool started = false;
  bool empty() const { return !started; }
  void clear() {
    bytes.clear();
    started = false;
  }
  // Appending a list that was never started leaves this one unstarted as well, so a later empty()
  // test still sees that no block was begun.
  void append(const ieee_buflist &other) {
    if (other.empty()) return;
    started = true;
    bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
  }
  // Keeps only the low eight bits of B; larger values need number() or two_bytes().
  void byte(unsigned b) {
    started = true;
    bytes.push_back(static_cast<uint8_t>(b));
  }
  // The high byte goes first, so IEEE_ATN comes out as 0xF1 0xCE.
  void two_bytes(unsigned code) {
    byte(code >> 8);
    byte(code & 0xFF);
  }
  void number(uint64_t value) {
    started = true;
    ieee_encode_number(bytes, value);
  }
  // The list is marked started before the name is encoded, so it stays started even when this
  // returns false.
  [[nodiscard]] bool id(std::string_view name) {
    started = true;
    return ieee_encode_name(bytes, name);
  }
  // Gives a value to a name index that an NN record introduced. For index 40 and value 256 the
  // bytes are E2 CE 28 82 01 00: 40 fits in one byte, 256 needs a length byte and two more.
  void asn(uint64_t index, uint64_t value) {
    two_bytes(IEEE_ASN);
    number(index);
    number(value);
  }
  // The form in which C++ records carry their strings. False means that the text was too long,
  // with the head of the record already written.
  [[nodiscard]] bool atn65(uint64_t index, std::string_view name) {
    two_bytes(IEEE_ATN);
    number(index);
    number(0);
    number(65);
    return id(name);
  }
};

// C++ records of a class under construction.
struct ieee_classdef {
  uint64_t indx = 0;
  ieee_buflist records;
  uint64_t count = 3;
  std::string vclass;
  bool has_vclass = false;
  bool ownvptr = false;
  uint64_t voffset = 0;
  std::string method;
  bool has_method = false;
  ieee_buflist refs;
};

// One entry of the type stack. Copies share the buffers behind the three pointers, so bytes added
// through one copy show up in the others. fndef holds a definition that pop_type_used writes out
// on use; size lets op_variable work out an address range.
struct ieee_write_type {
  uint64_t indx = 0;
  unsigned size = 0;
  const char *name = nullptr;
  // Null or empty when the type's record needs no deferred part; the pop then writes nothing.
  std::shared_ptr<ieee_buflist> fndef;
  std::shared_ptr<ieee_buflist> strdef;
  std::shared_ptr<ieee_classdef> classdef;
  // referencep makes the function, parameter and variable operations add C++ records, and localp
  // selects the block that receives fndef.
  bool unsignedp = false, referencep = false, localp = false, ignorep = false;
};

struct ieee_name_type {
  uint64_t id = 0;  // class id of a tag; type index of a typedef
  ieee_write_type type;
  const char *name = nullptr;
  debug_type_kind kind = DEBUG_KIND_ILLEGAL;  // ILLEGAL once defined
};

// The names and values are plain pointers that this struct does not free.
struct ieee_defined_enum {
  uint64_t indx = 0;
  bool defined = false;
  bool has_tag = false;
  std::string tag;
  const char **names = nullptr;
  int64_t *values = nullptr;
};

struct ieee_modified_array {
  uint64_t indx;
  int64_t low, high;
};
// Indices of the types derived from one base type, whose own index is the slot number in the
// modified table. An untouched slot holds 0, which cannot clash with an allocated index, as those
// start at 256.
struct ieee_modified_type {
  uint64_t pointer = 0, function = 0, const_qualified = 0, volatile_qualified = 0;
  std::vector<ieee_modified_array> arrays;
};

// Half open: HIGH is one past the last address.
struct ieee_range {
  uint64_t low, high;
};

// A parameter waiting for op_begin_block, because its record may only follow the function's start
// address. The name is borrowed, not copied.
struct ieee_pending_parm {
  const char *name;
  uint64_t indx;
  bool referencep;
  debug_parm_kind kind;
  uint64_t value;
};

// Name to list of entries, newest first, in order of first insertion.
struct ieee_name_table {
  std::vector<std::string> order;
  std::unordered_map<std::string, std::vector<ieee_name_type>> entries;
  // Never reports a missing name: it adds an empty list for it and notes the name in order just
  // once. The returned reference survives later lookups, since an unordered_map does not move its
  // elements when it grows; pointers into the list itself do not survive an insertion there.
  std::vector<ieee_name_type> &lookup(const std::string &name) {
    auto it = entries.find(name);
    if (it == entries.end()) {
      order.push_back(name);
      it = entries.emplace(name, std::vector<ieee_name_type>{}).first;
    }
    return it->second;
  }
};

struct ieee_writer_state {
  vof *object = nullptr;
  bool error = false;
  bool have_unit = false;
  std::string filename;
  std::string modname;
  // Collected over all units and put in front of data at the very end.
  ieee_buflist global_types;
  ieee_buflist data;
  ieee_buflist types;
  ieee_buflist vars;
  ieee_buflist cxx;
  ieee_buflist linenos;
  // Addresses claimed by the current unit. Once merged and matched to sections, they move on to
  // global_ranges.
  std::vector<ieee_range> ranges;
  std::vector<ieee_range> global_ranges;
  // Start addresses of the open blocks, innermost last.
  std::vector<uint64_t> pending_ranges;
  // A deque, so a reference from top() stays valid when another type is pushed; popping that entry
  // ends it.
  std::deque<ieee_write_type> type_stack;
  // Neither index is ever reset, so a number identifies one type or name throughout the output.
  uint64_t type_indx = IEEE_FIRST_TYPE_INDEX;
  uint64_t name_indx = IEEE_FIRST_NAME_INDEX;
  ieee_name_table typedefs;
  ieee_name_table tags;
  std::vector<ieee_defined_enum> enums;  // oldest first
  std::vector<ieee_modified_type> modified;
  uint64_t complex_float_index = 0, complex_double_index = 0;
  // 0 outside functions, 1 inside a function but outside its blocks, and one more for each open
  // block.
  unsigned block_depth = 0;
  std::string fnname;
  // The two halves of the current function's type record, joined by op_end_function. Both must be
  // empty when a function starts.
  ieee_buflist fntype, fnargs;
  uint64_t fnargcount = 0;
  std::vector<ieee_pending_parm> pending_parms;
  // The file whose block currently receives line records; it differs from filename while an
  // included file's block is open.
  std::string lineno_filename;
  uint64_t lineno_name_indx = 0;
  bool have_pending_lineno = false;
  std::string pending_lineno_filename;
  uint64_t pending_lineno = 0, pending_lineno_addr = 0;
  uint64_t highaddr = 0;
  // A vector would move its strings when it grows and break the pointers that keep() has returned;
  // adding to a deque's end does not.
  std::deque<std::string> kept_names;  // anonymous tags' names, stable

  // The returned pointer is valid for as long as the state exists.
  const char *keep(std::string name) {
    kept_names.push_back(std::move(name));
    return kept_names.back().c_str();
  }

  // Type stack.
  void push_type(uint64_t indx, unsigned size, bool unsignedp, bool localp);
  uint64_t pop_type_used(bool used);
  uint64_t pop_type() { return pop_type_used(true); }
  // For a type that nothing refers to: its deferred definition is thrown away.
  void drop_type() { pop_type_used(false); }
  // The stack must not be empty.
  ieee_write_type &top() { return type_stack.back(); }
  // Pushes the new type and writes NN and the head of its TY record to
  // LIST (or the local or global type block); the caller adds the code.
  [[nodiscard]] bool define_named_type(const char *name, uint64_t indx, unsigned size,
                                       bool unsignedp, bool localp, ieee_buflist *list,
                                       ieee_buflist **out);
  // An unnamed type with a fresh index, written to the local or global block as localp says. An NN
  // record with an empty name is still written for it.
  [[nodiscard]] bool define_type(unsigned size, bool unsignedp, bool localp, ieee_buflist **out) {
    return define_named_type(nullptr, ~uint64_t{0}, size, unsignedp, localp, nullptr, out);
  }
  void start_global_types();
  void start_local_types();
  ieee_modified_type *modified_entry(uint64_t indx);
  // GLOBAL selects global_ranges instead of the current unit's list.
  void add_range(bool global, uint64_t low, uint64_t high);
};

bool ieee_writer_finish_unit(ieee_writer_state *s);
bool ieee_writer_undefined_tags(ieee_writer_state *s);

// Type operations (ieee_writer_types.cc), in slot order.
namespace ieee_writer_type_ops {
bool unknown_type(void *h);
bool void_kind_type(void *h);
bool int_type(void *h, unsigned size, bool is_unsigned);
bool floating_type(void *h, unsigned size);
bool complex_float_type(void *h, unsigned size);
bool boolean_type(void *h, unsigned size);
bool enum_type(void *h, const char *tag, const char **names, int64_t *values);
bool pointer_type(void *h);
bool function_type(void *h, int argcount, bool varargs);
bool reference_type(void *h);
bool range_type(void *h, int64_t lower, int64_t upper);
bool array_of_type(void *h, int64_t lower, int64_t upper, bool stringp);
bool set_of_type(void *h, bool bitstringp);
bool member_offset_type(void *h);
bool member_function_type(void *h, bool domainp, int argcount, bool varargs);
bool const_qualified_type(void *h);
bool volatile_qualified_type(void *h);
bool start_struct_type(void *h, const char *tag, unsigned id, bool structp, unsigned size);
bool struct_field(void *h, const char *name, uint64_t bitpos, uint64_t bitsize,
                  debug_visibility visibility);
bool end_struct_type(void *h);
bool start_class_type(void *h, const char *tag, unsigned id, bool structp, unsigned size, bool vptr,
                      bool ownvptr);
bool class_static_member(void *h, const char *name, const char *physname,
                         debug_visibility visibility);
bool class_baseclass(void *h, uint64_t bitpos, bool is_virtual, debug_visibility visibility);
bool class_start_method(void *h, const char *name);
bool class_method_variant(void *h, const char *physname, debug_visibility visibility, bool constp,
                          bool volatilep, uint64_t voffset, bool context);
bool class_static_method_variant(void *h, const char *physname, debug_visibility visibility,
                                 bool constp, bool volatilep);
bool class_end_method(void *h);
bool end_class_type(void *h);
bool typedef_type(void *h, const char *name);
bool tagged_type_ref(void *h, const char *tag, unsigned id, debug_type_kind kind);
bool define_typedef(void *h, const char *name);
bool define_tag(void *h, const char *name);
bool typed_constant_decl(void *h, const char *name, int64_t value);
}  // namespace ieee_writer_type_ops
