// Variable objects as the front ends hold them: a handle on one object of
// the table by name, with what the -var-* commands ask of it.  A handle is
// good until its object is deleted (or replaced by an update).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct varobj;

// The display formats, in the order the protocol numbers them.
enum class varobj_format { natural, binary, decimal, hexadecimal, octal, zero_hexadecimal };
// The protocol's name of FORMAT.
const char *varobj_format_name(varobj_format format);

// The frame a new root object is evaluated in.
enum class varobj_frame { at_address, current, floating };
enum class varobj_scope { in_scope, not_in_scope, invalid };

struct varobj_update_entry;

class varobj_handle {
 public:
  varobj_handle() = default;
  explicit varobj_handle(varobj *var) : var_(var) {}

  // A new root object NAME for EXPRESSION in the frame CHOICE (at
  // FRAME_ADDRESS for at_address); none when the expression fails.
  static varobj_handle create(const char *name, const char *expression, uint64_t frame_address,
                              varobj_frame choice);
  // The object NAME; raises when there is none.
  static varobj_handle find(const char *name);
  // A fresh name for an object the front end leaves unnamed.
  static std::string generate_name();
  // The root objects, in the order of the table.
  static std::vector<varobj_handle> roots();
  // Turns on the extension languages' printers for new objects.
  static void enable_pretty_printing();
  // Whether "set debug varobj" is on.
  static bool debugging();

  explicit operator bool() const { return var_ != nullptr; }
  bool operator==(const varobj_handle &) const = default;

  // Deletes the object (only its children with ONLY_CHILDREN) and gives
  // how many objects went; the handle is dead unless only children went.
  int remove(bool only_children) const;

  const std::string &name() const;
  std::string expression() const;
  const std::string &path_expression() const;
  // The display name of the root's language; empty without one.
  const char *language_name() const;
  std::string type_text() const;
  // Whether a listing of simple values shows the value: the object is
  // dynamic, its type is unknown, or it is no aggregate.
  bool simple_value() const;
  int child_count() const;
  // The children FROM .. TO (both -1: all), clamped to what exists.
  std::vector<varobj_handle> children(int *from, int *to) const;
  bool has_more_children(int to) const;
  int thread_id() const;
  bool floating() const;
  bool frozen() const;
  void set_frozen(bool frozen) const;
  bool dynamic() const;
  std::string display_hint() const;
  // Whether the attributes say the value can be edited.
  bool editable_attribute() const;
  // Whether an assignment may change the value.
  bool editable() const;

  varobj_format format() const;
  void set_format(varobj_format format) const;
  // The value in the object's own format, and in FORMAT.
  std::string value_text() const;
  std::string value_text(varobj_format format) const;
  // Assigns EXPRESSION's value; false when that fails.
  bool assign(const char *expression) const;
  void set_visualizer(const char *visualizer) const;
  // The children updates list from FROM to TO.
  void set_update_range(int from, int to) const;
  int update_range_end() const;
  // The objects that changed since the last update, this one and its
  // children; a root replaced for a new type moves the handle to it.
  std::vector<varobj_update_entry> update(bool is_explicit);

 private:
  varobj *var_ = nullptr;
};

struct varobj_update_entry {
  varobj_handle var;
  bool type_changed = false;
  bool children_changed = false;
  varobj_scope status = varobj_scope::in_scope;
  std::vector<varobj_handle> new_children;
};
