// The IEEE-695 debugging reader: turns the records of an object's ".debug"
// section into the generic model.  The reader state is declared here so
// that the C++ information reader (ieee_cxx_reader.cc) can work on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kitra/debug/ieee_records.h"
#include "kitra/debug/model.h"
#include "vof/support/bytes.h"
#include "vof/types.h"

// Reads LENGTH bytes of records at DATA into MODEL; OBJECT (may be null)
// names the file in messages and supplies section addresses.  False after
// a message on standard error.
[[nodiscard]] bool parse_ieee695_debug_info(debug_model *model, vof *object, const uint8_t *data,
                                            size_t length);

enum class ieee_var_kind { unset, external, global, statik, local, function };

struct ieee_var {
  bool named = false;
  std::string_view name;  // into the caller's data
  debug_type *type = nullptr;
  debug_type **pslot = nullptr;  // reference slot, or null
  ieee_var_kind kind = ieee_var_kind::unset;
};

struct ieee_type_entry {
  debug_type *type = nullptr;
  debug_type **pslot = nullptr;  // forward slot
  std::vector<debug_type **> *arg_slots = nullptr;
  uint32_t bitsize = 0;
};

struct ieee_tag {
  const char *name = nullptr;
  debug_type *type = nullptr;
  debug_type **slot = nullptr;
  debug_type ***fslots = nullptr;  // per struct field, made on demand
  size_t fslot_count = 0;
};

struct ieee_block {
  unsigned kind = 0;
  const char *filename = nullptr;
  uint64_t fnindx = ~uint64_t{0};
  bool skip = false;
};

inline constexpr size_t IEEE_BLOCK_STACK_SIZE = 16;
inline constexpr size_t ieee_no_position = ~size_t{0};

struct ieee_reader_state {
  debug_model *model = nullptr;
  vof *object = nullptr;
  vof_cursor in;
  bool saw_filename = false;
  std::vector<ieee_var> vars;
  std::vector<ieee_type_entry> types;
  debug_type *builtins[BUILTIN_TYPE_COUNT] = {};
  std::vector<ieee_tag *> tags;  // oldest first; searched from the back
  ieee_block blocks[IEEE_BLOCK_STACK_SIZE];
  size_t block_count = 0;
  bool have_globals = false;
  std::vector<ieee_var> global_vars;
  std::vector<ieee_type_entry> global_types;

  // Messages: with a position, the offset and value of the offending byte.
  void report(size_t pos, const char *message) const;
  void report_eof() const;

  // Primitives; each reports and returns false on error.
  bool get_number(uint64_t *value);
  bool get_optional_number(uint64_t *value, bool *present);
  bool get_name(std::string_view *name);
  bool get_optional_name(std::string_view *name, bool *present);
  bool eval_expression(uint64_t *value);
  bool expect_asn(uint64_t *value);
  bool expect_atn65(std::string_view *name);
  bool get_type_index(debug_type **type, uint64_t *index = nullptr);
  debug_type *builtin_type(size_t pos, uint64_t index);
  // The type entry for INDEX - 256, made to exist; with MAKE_FORWARD an
  // entry without a type gets a forward slot and an indirect type over it.
  ieee_type_entry *type_slot(uint64_t index, bool make_forward);
  ieee_var *var_at(uint64_t name_index);
  const char *save(std::string_view text) const;
  debug_type **new_slot(debug_type *value) const;
};

// Reads COUNT items of a C++ miscellaneous record (the category included).
[[nodiscard]] bool ieee_read_cxx_info(ieee_reader_state &state, size_t pos, uint64_t count);
