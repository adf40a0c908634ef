// The copier's stabs writer: walks the debugging model and builds the bytes
// of a ".stab" section (12-byte symbols in the output's byte order) and of
// its ".stabstr" string table.  Type descriptions are built on a stack of
// their own (stabs_type_desc.cc).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "kitra/debug/model.h"
#include "kitra/debug/write_walk.h"
#include "vof/types.h"

// One type description under construction. The entries form a stack in which each owns the one
// below it, so releasing the top releases the rest.
struct stab_type_entry {
  std::unique_ptr<stab_type_entry> next;
  std::string text;
  long index = 0;  // number defined or named; 0 none; negative predefined
  unsigned size = 0;
  bool definition = false;
  // Kept apart from the text, so that a list begun but still empty can be told from no list.
  bool has_fields = false;
  std::string fields;
  std::vector<std::string> baseclasses;
  bool has_methods = false;
  std::string methods;
  bool has_vtable = false;
  std::string vtable;
};

// The defaults describe an empty slot: number 0, no tag and an illegal kind.
struct stab_struct_cache_entry {
  long index = 0;
  const char *tag = nullptr;
  debug_type_kind kind = DEBUG_KIND_ILLEGAL;
  unsigned size = 0;
};

// What stab_define_typedef stores under a typedef's name: the number that stands for the type, and
// its size.
struct stab_typedef_entry {
  long index = 0;
  unsigned size = 0;
};

// Everything one run of the writer remembers between callbacks. It lives for a single walk, so
// type numbers and string offsets start afresh in every output.
struct stab_writer_state {
  vof *output = nullptr;
  std::vector<uint8_t> symbols;
  // Points at the keys of string_hash in offset order; the map must therefore keep its entries
  // until the strings are copied out.
  std::vector<const std::string *> string_list;
  // Starts at 1 because byte 0 of the table is the empty string.
  size_t strings_size = 1;
  std::unordered_map<std::string, long> string_hash;
  std::unique_ptr<stab_type_entry> type_stack;
  // The next free number. It starts at 1, which leaves 0 to mean no number.
  long type_index = 1;
  long void_type = 0;
  std::vector<long> signed_types, unsigned_types, float_types;
  std::vector<long> pointer_types, function_types, reference_types;
  std::vector<stab_struct_cache_entry> struct_types;
  std::unordered_map<std::string, stab_typedef_entry> typedef_hash;
  std::unordered_map<std::string, long> enum_tags;
  // This and fun_offset are byte offsets into symbols of a symbol still waiting for its address,
  // or -1 when none is.
  long so_offset = -1;
  long fun_offset = -1;
  uint64_t last_text_address = 0;
  int nesting = 0;
  uint64_t fnaddr = 0;
  // A separate flag is needed because a pending value of 0 is possible, for a block that starts at
  // the function's own address.
  bool pending_lbrac_set = false;
  uint64_t pending_lbrac = 0;
  // Borrowed from the model, not owned.
  const char *lineno_filename = nullptr;
};

// The extern matters: a const object at namespace scope would otherwise be private to its own
// source file.
extern const debug_writer_ops stabs_writer_ops;

// Builds the stab symbols and string table of MODEL for OUTPUT; false
// (after a message) when the walk fails.
[[nodiscard]] bool write_stabs_in_sections_debugging_info(vof *output, debug_model *model,
                                                          std::vector<uint8_t> &symbols,
                                                          std::vector<uint8_t> &strings);

// Shared between the two halves of the writer.
[[nodiscard]] bool stab_emit_symbol(stab_writer_state *s, int type, int desc, uint64_t value,
                                    const char *string);
bool stab_push_type_text(stab_writer_state *s, std::string text, long index, bool definition,
                         unsigned size);
bool stab_push_type_number(stab_writer_state *s, long index, unsigned size);
// Hands back the text alone, so a caller that needs the index or size must read them from the top
// entry first.
std::string stab_pop_type(stab_writer_state *s);
bool stab_internal_error(const char *condition, int line);
// Returns from the enclosing function, so it fits just those that return bool or something false
// converts to. The do/while makes it a single statement after an if.
#define STAB_CHECK(cond)                                      \
  do {                                                        \
    if (!(cond)) return stab_internal_error(#cond, __LINE__); \
  } while (0)

// The type callbacks (stabs_type_desc.cc).
bool stab_unknown_type(void *);
bool stab_void_kind_type(void *);
bool stab_int_type(void *, unsigned size, bool is_unsigned);
bool stab_floating_type(void *, unsigned size);
bool stab_complex_float_type(void *, unsigned size);
bool stab_boolean_type(void *, unsigned size);
// The walk passes null for both names and values when the enum has no value list.
bool stab_enum_type(void *, const char *tag, const char **names, int64_t *values);
bool stab_pointer_to_type(void *);
// The walk has written the return type and then the arguments in order. An argcount of -1 means
// the arguments are unknown, 0 that there are none.
bool stab_function_of_type(void *, int argcount, bool varargs);
bool stab_reference_to_type(void *);
bool stab_subrange_type(void *, int64_t lower, int64_t upper);
// The element type is written first and the range type last.
bool stab_array_of_type(void *, int64_t lower, int64_t upper, bool stringp);
bool stab_set_of_type(void *, bool bitstringp);
bool stab_member_offset_type(void *);
// The order is return type, arguments, then the domain type if domainp is set.
bool stab_member_function_type(void *, bool domainp, int argcount, bool varargs);
bool stab_const_qualified_type(void *);
bool stab_volatile_qualified_type(void *);
bool stab_begin_struct_type(void *, const char *tag, unsigned id, bool structp, unsigned size);
bool stab_struct_field(void *, const char *name, uint64_t bitpos, uint64_t bitsize,
                       debug_visibility visibility);
bool stab_end_struct_type(void *);
// With vptr set and ownvptr clear, the walk has written the class holding the pointer just before
// this call.
bool stab_start_class_type(void *, const char *tag, unsigned id, bool structp, unsigned size,
                           bool vptr, bool ownvptr);
bool stab_class_static_member(void *, const char *name, const char *physname,
                              debug_visibility visibility);
bool stab_class_baseclass(void *, uint64_t bitpos, bool is_virtual, debug_visibility visibility);
bool stab_class_start_method(void *, const char *name);
// The walk writes the context type, if there is one, before the method's type.
bool stab_class_method_entry(void *, const char *physname, debug_visibility visibility, bool constp,
                             bool volatilep, uint64_t voffset, bool context);
bool stab_class_static_method_entry(void *, const char *physname, debug_visibility visibility,
                                    bool constp, bool volatilep);
bool stab_class_end_method(void *);
bool stab_end_class_type(void *);
bool stab_typedef_type(void *, const char *name);
bool stab_tagged_type_ref(void *, const char *tag, unsigned id, debug_type_kind kind);
