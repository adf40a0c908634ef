// Ada tagged records.  Everything read through a tag comes from target
// memory the program may still be filling, so each step fails soft.
#include "zek/ada/ada_tags.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_lang.h"
#include "zek/ada/ada_names.h"
#include "zek/inferior/inferior.h"
#include "zek/lang/language.h"
#include "zek/target/target.h"
#include "zek/types/types.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/errors.h"
#include "zek/support/observable.h"

namespace {

// False for a null type and for a nameless one, so callers can hand over a target or field type
// without testing it first.
bool named(type *t, const char *name) {
  return t && TYPE_NAME(t) && std::strcmp(TYPE_NAME(t), name) == 0;
}

bool is_record(type *t) { return t && TYPE_CODE(t) == TYPE_CODE_STRUCT; }

// The component NAME of the record of type T at ADDRESS, read from memory.
value *component_at(type *t, uint64_t address, const char *name) {
  type *field_type = nullptr;
  int offset = 0, bit = 0, bits = 0;
  // The read below works on whole bytes, so a component laid out in bits counts as not found, just
  // as a missing name does.
  if (!ada_find_field_layout(name, t, 0, &field_type, &offset, &bit, &bits, nullptr) || bits != 0)
    return nullptr;
  return value_fetch_at(field_type, address + static_cast<uint64_t>(offset));
}

// The target's pointer-sized word at ADDRESS as a value of type T.
value *word_before(type *t, uint64_t address, int words) {
  // A word here is as long as T itself: with an 8-byte T, two words back from 0x1010 is 0x1000.
  uint64_t back = TYPE_LENGTH(check_typedef(t)) * static_cast<uint64_t>(words);
  return value_fetch_at(t, address - back);
}

// One buffer serves every call, so a name returned by ada_tag_type_name lasts only until the next
// one is read. A caller that needs it longer must copy it.
char *tag_name_buffer() {
  static char buffer[1024];
  return buffer;
}

void free_inferior_state(inferior *, void *data) { delete static_cast<ada_inferior_state *>(data); }

registry_data *inferior_state_key() {
  // The initializer of this static runs once, on first use, so the key and its three observers are
  // registered a single time however many inferiors ask for it.
  static registry_data *key = [] {
    registry_data *k = register_inferior_data_key(nullptr, free_inferior_state);
    zek::observers::events.inferior_exit.add_observer(ada_forget_inferior_state);
    // Cached types may go with a freed object file, and a new one may
    // define the type at last.
    auto forget_all = [](objfile *) {
      for (inferior *inf : all_inferiors()) ada_forget_inferior_state(inf);
    };
    zek::observers::events.new_objfile.add_observer(forget_all);
    zek::observers::events.free_objfile.add_observer(forget_all);
    return k;
  }();
  return key;
}

// The run time's type-specific data type, looked up for the current
// inferior the first time it is found.
type *type_specific_data_type() {
  inferior *inf = current_inferior();
  if (!inf) return ada_find_type_by_name("ada__tags__type_specific_data");
  ada_inferior_state *state = ada_get_inferior_state(inf);
  // A failed lookup leaves the field null, so the search is repeated on each call until some
  // object file supplies the type.
  if (!state->tsd_type) state->tsd_type = ada_find_type_by_name("ada__tags__type_specific_data");
  return state->tsd_type;
}

}  // namespace

ada_inferior_state *ada_get_inferior_state(inferior *inf) {
  registry_data *key = inferior_state_key();
  auto *state = static_cast<ada_inferior_state *>(fetch_inferior_data(inf, key));
  if (!state) {
    state = new ada_inferior_state;
    store_inferior_data(inf, key, state);
  }
  return state;
}

void ada_forget_inferior_state(inferior *inf) {
  if (!inf) return;
  registry_data *key = inferior_state_key();
  auto *state = static_cast<ada_inferior_state *>(fetch_inferior_data(inf, key));
  if (!state) return;
  // The slot is emptied before the state is freed, so a later fetch finds null and
  // ada_get_inferior_state makes a fresh one. A state pointer must therefore not be kept across an
  // exit or an object file change.
  store_inferior_data(inf, key, nullptr);
  delete state;
}

bool ada_is_tag_pointer_type(type *t) {
  if (!t) return false;
  t = check_typedef(t);
  if (TYPE_CODE(t) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(t)) return false;
  // Either a typedef or the type beneath it may carry the name, so the target is tested both as
  // declared and resolved.
  return named(TYPE_TARGET_TYPE(t), "ada__tags__dispatch_table") ||
         named(check_typedef(TYPE_TARGET_TYPE(t)), "ada__tags__dispatch_table");
}

bool ada_has_tag_field(type *t, bool follow_references) {
  if (!t) return false;
  t = check_typedef(t);
  // The walk ends after eight levels, so a pointer type that leads back to itself cannot keep it
  // going.
  for (int guard = 0;
       follow_references && guard < 8 &&
       (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF) && TYPE_TARGET_TYPE(t);
       guard++)
    t = check_typedef(TYPE_TARGET_TYPE(t));
  return is_record(t) &&
         ada_find_field_layout("_tag", t, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
}

value *ada_tag_value_at(type *t, const zek_byte *contents, uint64_t length, uint64_t address) {
  type *field_type = nullptr;
  int offset = 0, bit = 0, bits = 0;
  t = check_typedef(t);
  if (!is_record(t) ||
      !ada_find_field_layout("_tag", t, 0, &field_type, &offset, &bit, &bits, nullptr) || bits)
    return nullptr;
  uint64_t size = TYPE_LENGTH(check_typedef(field_type));
  // The bytes are used only when they hold the whole tag: an 8-byte tag at offset 0 with LENGTH 4
  // is taken from memory instead, and with no address either the result is null.
  if (contents && offset >= 0 && static_cast<uint64_t>(offset) + size <= length)
    return value_from_bytes_at_address(field_type, contents + offset,
                                       address ? address + static_cast<uint64_t>(offset) : 0);
  if (address == 0) return nullptr;
  return value_lazy_at(field_type, address + static_cast<uint64_t>(offset));
}

const char *ada_tag_type_name(value *tag) {
  if (!tag || !ada_is_tag_pointer_type(value_type(tag))) return nullptr;
  try {
    // The route is tag, dispatch table, type-specific data, then the string that "expanded_name"
    // points at. A null pointer or a read error on the way gives null.
    uint64_t table = value_to_address(tag);
    type *table_type = check_typedef(TYPE_TARGET_TYPE(check_typedef(value_type(tag))));
    value *tsd = nullptr;
    // The shape of the debug type decides the layout: a table record with its own "tsd" component
    // is read through it, any other needs the run time's type by name.
    if (is_record(table_type) &&
        ada_find_field_layout("tsd", table_type, 0, nullptr, nullptr, nullptr, nullptr, nullptr)) {
      tsd = component_at(table_type, table, "tsd");
    } else {
      type *tsd_type = type_specific_data_type();
      if (!tsd_type) return nullptr;
      // The word before the dispatch table points at the type-specific data.
      tsd = word_before(pointer_type_of(tsd_type), table, 1);
    }
    if (!tsd) return nullptr;
    type *tsd_type = check_typedef(value_type(tsd));
    if (TYPE_CODE(tsd_type) != TYPE_CODE_PTR || !TYPE_TARGET_TYPE(tsd_type)) return nullptr;
    uint64_t tsd_address = value_to_address(tsd);
    if (tsd_address == 0) return nullptr;
    value *name =
        component_at(check_typedef(TYPE_TARGET_TYPE(tsd_type)), tsd_address, "expanded_name");
    if (!name) return nullptr;
    uint64_t name_address = value_to_address(name);
    if (name_address == 0) return nullptr;
    std::unique_ptr<char[]> text;
    int err = 0;
    target_read_string(name_address, &text, 1023, &err);
    if (err != 0 || !text) return nullptr;
    char *buffer = tag_name_buffer();
    size_t n = 0;
    // At most 1023 characters are copied, which leaves the last byte of the 1024 for the
    // terminator. An empty name is reported as null.
    for (; n < 1023 && text[n]; n++)
      buffer[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[n])));
    buffer[n] = '\0';
    return n ? buffer : nullptr;
  } catch (const zek_exception_error &) {
    return nullptr;
  }
}

type *ada_type_from_tag(value *tag) {
  const char *name = ada_tag_type_name(tag);
  if (!name) return nullptr;
  const char *encoded = ada_encode_name(name, false);
  if (!encoded) return nullptr;
  return ada_find_type_by_name(encoded);
}

value *ada_value_at_base_address(value *object) {
  type *t = check_typedef(value_type(object));
  if (TYPE_CODE(t) == TYPE_CODE_PTR || TYPE_CODE(t) == TYPE_CODE_REF) return object;
  if (!is_record(t)) raise_error("Attempt to extract a component of a value that is not a record.");
  // Only an object in target memory has an address to move back from; others are returned as they
  // are.
  if (value_lval_const(object) != lval_memory) return object;
  uint64_t address = value_address(object);
  value *tag = ada_tag_value_at(t, nullptr, 0, address);
  if (!tag) return object;
  try {
    type *table_type = check_typedef(TYPE_TARGET_TYPE(check_typedef(value_type(tag))));
    if (is_record(table_type) &&
        ada_find_field_layout("tsd", table_type, 0, nullptr, nullptr, nullptr, nullptr, nullptr))
      return object;
    type *offset_type =
        language_primitive_type_by_name(&ada_language_record, get_type_arch(t), "storage_offset");
    if (!offset_type) return object;
    // The distance to the start of the whole object is kept two words before the dispatch table.
    // The values 0 and -1 leave the object where it is.
    int64_t offset = value_to_longest(word_before(offset_type, value_to_address(tag), 2));
    if (offset == 0 || offset == -1) return object;
    // Older run times store it positive, newer ones negative.
    uint64_t distance =
        offset < 0 ? static_cast<uint64_t>(-(offset + 1)) + 1 : static_cast<uint64_t>(offset);
    uint64_t base = address - distance;
    value *base_tag = ada_tag_value_at(t, nullptr, 0, base);
    if (!base_tag) return object;
    // The tag at the base, not the one the object was seen with, names the type of the whole
    // object.
    type *actual = ada_type_from_tag(base_tag);
    if (!actual) return object;
    return value_lazy_at(actual, base);
  } catch (const zek_exception_error &) {
    return object;
  }
}

type *ada_parent_type_of(type *t) {
  type *record = t ? check_typedef(t) : nullptr;
  if (!record || TYPE_CODE(record) != TYPE_CODE_STRUCT) return nullptr;
  for (int i = 0; i < TYPE_NFIELDS(record); i++) {
    if (!ada_field_is_parent(record, i) || !TYPE_FIELD_TYPE(record, i)) continue;
    type *parent = check_typedef(TYPE_FIELD_TYPE(record, i));
    if (TYPE_CODE(parent) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(parent))
      parent = check_typedef(TYPE_TARGET_TYPE(parent));
    return ada_resolved_type(ada_base_type_via_xvs(parent));
  }
  return nullptr;
}

bool ada_field_is_hidden(type *t, int n) {
  t = check_typedef(t);
  if (n < 0 || n >= TYPE_NFIELDS(t)) return true;
  const char *name = TYPE_FIELD_NAME(t, n);
  if (!name || !*name) return true;
  // Names starting with "_parent" pass this test, so inherited components stay reachable while
  // other names with a leading underscore are hidden.
  if (name[0] == '_' && std::strncmp(name, "_parent", 7) != 0) return true;
  if (ada_has_tag_field(t, true)) {
    type *ft = TYPE_FIELD_TYPE(t, n);
    if (ada_is_tag_pointer_type(ft) || named(ft, "ada__tags__interface_tag")) return true;
  }
  return false;
}

value *ada_tagged_value_of(value *object) {
  type *t = check_typedef(value_type(object));
  if (!is_record(t) || value_lval_const(object) != lval_memory || !ada_has_tag_field(t, false))
    return object;
  try {
    value *tag = ada_tag_value_at(t, nullptr, 0, value_address(object));
    // A null tag is accepted here: it yields no name, hence no type, and the object is returned
    // unchanged.
    type *actual = ada_type_from_tag(tag);
    if (!actual) return object;
    value *whole = ada_value_at_base_address(object);
    uint64_t base = value_address(whole);
    // With the same main type at the same address nothing would change, so the original value is
    // kept rather than replaced by a lazy copy.
    if (check_typedef(actual)->main_type == t->main_type && base == value_address(object))
      return object;
    // The size is checked before the value is made, because the type came from a tag in target
    // memory; an error raised here also falls back to the object.
    ada_check_varsize_limit(actual);
    return value_lazy_at(actual, base);
  } catch (const zek_exception_error &) {
    return object;
  }
}

namespace {

value *designated_object(value *object) {
  // The move to the base must come before the fixing, since the fixed type depends on the contents
  // found at the object's real start.
  if (ada_has_tag_field(value_type(object), false)) object = ada_value_at_base_address(object);
  return ada_fixed_value_of(object);
}

}  // namespace

value *ada_dereference_pointer(value *pointer) {
  return designated_object(value_dereference(pointer));
}

value *ada_dereference_reference(value *v) {
  if (TYPE_CODE(check_typedef(value_type(v))) != TYPE_CODE_REF) return v;
  return designated_object(value_strip_reference(v));
}
