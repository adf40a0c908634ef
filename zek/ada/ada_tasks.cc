// Ada tasks.  The run time registers every task control block in an array
// (or a list linked through the blocks); each block is read through the
// run time's own debug types.  The registry is read in bounded chunks and a
// list stops at a block already seen, so that a damaged or hostile
// registry neither allocates in proportion to its claimed size nor loops.
#include "zek/ada/ada_tasks.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "zek/ada/ada_arrays.h"
#include "zek/ada/ada_components.h"
#include "zek/ada/ada_fix.h"
#include "zek/ada/ada_exceptions.h"
#include "zek/arch/frame.h"
#include "zek/value/frame_print.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_style.h"
#include "zek/inferior/inferior.h"
#include "zek/inferior/zekthread.h"
#include "zek/lang/ada_tasks_hooks.h"
#include "zek/support/observable.h"
#include "zek/support/pager.h"
#include "zek/support/session_flags.h"
#include "zek/support/session_reset.h"
#include "zek/support/warnings.h"
#include "zek/support/ui.h"
#include "zek/support/ui_file.h"
#include "zek/support/ui_out.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/symtab.h"
#include "zek/target/target.h"
#include "zek/types/types.h"
#include "zek/value/eval.h"
#include "zek/value/value_arith.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ops.h"
#include "zek/value/value_scalar.h"
#include "zek/value/parse_eval.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symtab_lookup.h"

namespace {

constexpr size_t name_limit = 256;
// With 8-byte elements a chunk is 512 bytes, whatever count the registry claims.
constexpr uint64_t registry_chunk = 64;  // elements read at a time

const char *const short_states[] = {"Unactivated",
                                    "Runnable",
                                    "Terminated",
                                    "Child Activation Wait",
                                    "Accept or Select Term",
                                    "Waiting on entry call",
                                    "Async Select Wait",
                                    "Delay Sleep",
                                    "Child Termination Wait",
                                    "Wait Child in Term Alt",
                                    "",
                                    "",
                                    "",
                                    "",
                                    "Asynchronous Hold",
                                    "",
                                    "Activating",
                                    "Selective Wait"};
const char *const long_states[] = {"Unactivated",
                                   "Runnable",
                                   "Terminated",
                                   "Waiting for child activation",
                                   "Blocked in accept or select with terminate",
                                   "Waiting on entry call",
                                   "Asynchronous Selective Wait",
                                   "Delay Sleep",
                                   "Waiting for children termination",
                                   "Waiting for children in terminate alternative",
                                   "",
                                   "",
                                   "",
                                   "",
                                   "Asynchronous Hold",
                                   "",
                                   "Activating",
                                   "Blocked in selective wait statement"};

// Both tables have 18 entries indexed by the state number. A number outside 0 to 17, as a damaged
// block may hold, gives an empty text, as do the unused slots.
const char *state_text(const char *const *table, int state) {
  return state >= 0 && state < 18 ? table[state] : "";
}

// The types that describe a control block and the field numbers found in them, shared by all
// inferiors. An index of -1 means the field was not found, and code reading an optional field
// tests for that first.
struct tcb_types {
  bool initialized = false;
  type *atcb = nullptr, *common = nullptr, *private_data = nullptr, *entry_call = nullptr;
  int common_field = -1, entry_calls = -1, atc_nesting_level = -1;
  int state = -1, parent = -1, priority = -1, image = -1, image_len = -1, activation_link = -1,
      call = -1, ll = -1, base_cpu = -1;
  int thread = -1, lwp = -1;
  int self = -1;
};

enum known_tasks_kind {
  ADA_TASKS_UNKNOWN,
  ADA_TASKS_ABSENT,
  ADA_TASKS_AS_ARRAY,
  ADA_TASKS_AS_LIST
};

// One inferior's registry and the tasks last read from it. A task's number is its position in
// TASKS plus 1, so the order of this vector is what users see.
struct inferior_tasks {
  int inferior = 0;
  known_tasks_kind kind = ADA_TASKS_UNKNOWN;
  uint64_t address = 0;
  uint64_t element_size = 4;
  uint64_t count = 0;
  // False makes the next ada_tasks_build_list read the tasks again; KIND and the address are kept
  // apart from it, so a new stop does not repeat the symbol lookup.
  bool valid = false;
  std::vector<ada_task_entry> tasks;
};

struct task_state {
  tcb_types types;
  std::vector<inferior_tasks> inferiors;
};

task_state &state() {
  static task_state s;
  return s;
}

inferior_tasks &current_data() {
  int number = current_inferior()->number;
  for (inferior_tasks &d : state().inferiors)
    if (d.inferior == number) return d;
  // Appending may move the vector's elements, so a reference returned earlier for another inferior
  // must not be used after a new one is added.
  state().inferiors.push_back({});
  state().inferiors.back().inferior = number;
  return state().inferiors.back();
}

type *struct_type(const char *name) {
  type *t = ada_find_type_by_name(name);
  return t ? check_typedef(t) : nullptr;
}

bool zek_read(uint64_t address, zek_byte *buffer, size_t length) {
  return target_read_memory_exact(address, buffer, length) == 0;
}

// Raises an error for a length outside 1 to 8 and for unreadable memory, so callers need no
// failure value. The first byte is the most significant: 00 00 01 02 reads as 258.
uint64_t read_unsigned(uint64_t address, uint64_t length) {
  if (length == 0 || length > 8)
    raise_error("Cannot access memory at address %s", std::to_string(address).c_str());
  zek_byte bytes[8];
  if (!zek_read(address, bytes, length))
    raise_error("Cannot access memory at address 0x%llx", static_cast<unsigned long long>(address));
  uint64_t v = 0;
  for (uint64_t i = 0; i < length; i++) v = (v << 8) | bytes[i];
  return v;
}

int64_t read_signed(uint64_t address, uint64_t length) {
  uint64_t v = read_unsigned(address, length);
  // Copies the sign bit into the upper bits: two bytes ff fe give 0xfffe, whose bit 15 is set, so
  // the result is -2. Eight bytes need no extension, and a shift by 64 would be undefined.
  if (length < 8 && (v >> (8 * length - 1)) & 1) v |= ~uint64_t{0} << (8 * length);
  return static_cast<int64_t>(v);
}

uint64_t field_address(uint64_t base, type *t, int field) {
  // Field positions are in bits: bit position 96 is 12 bytes past BASE.
  return base + static_cast<uint64_t>(TYPE_FIELD_BITPOS(t, field) / 8);
}
uint64_t field_length(type *t, int field) {
  return TYPE_LENGTH(check_typedef(TYPE_FIELD_TYPE(t, field)));
}
int64_t read_field(uint64_t base, type *t, int field) {
  return read_signed(field_address(base, t, field), field_length(t, field));
}

// Returns null on success, else the reason. Everything is gathered in a local copy and stored only
// at the end, so a failed lookup never leaves half-filled types marked as initialized.
const char *read_types() {
  tcb_types t;
  {
    // A control block of variable size is described by its template.
    if (type *templ = struct_type("system__tasking__ada_task_control_block___XVE"))
      t.atcb = ada_fix_record_template(templ, nullptr, 0, false);
    else
      t.atcb = struct_type("system__tasking__ada_task_control_block");
    if (!t.atcb) return "Cannot find Ada_Task_Control_Block type";
    t.common = struct_type("system__tasking__common_atcb");
    if (!t.common) return "Cannot find Common_ATCB type";
    t.private_data = struct_type("system__task_primitives__private_data");
    if (!t.private_data) return "Cannot find Private_Data type";
    t.entry_call = struct_type("system__tasking__entry_call_record");
    if (!t.entry_call) return "Cannot find Entry_Call_Record type";
    t.common_field = ada_field_index_by_name(t.atcb, "common", false);
    // Fields looked up with true as the last argument may be missing in some run times; their
    // readers test the index before using it.
    t.entry_calls = ada_field_index_by_name(t.atcb, "entry_calls", true);
    t.atc_nesting_level = ada_field_index_by_name(t.atcb, "atc_nesting_level", true);
    t.state = ada_field_index_by_name(t.common, "state", false);
    t.parent = ada_field_index_by_name(t.common, "parent", true);
    t.priority = ada_field_index_by_name(t.common, "base_priority", false);
    t.image = ada_field_index_by_name(t.common, "task_image", true);
    t.image_len = ada_field_index_by_name(t.common, "task_image_len", true);
    t.activation_link = ada_field_index_by_name(t.common, "activation_link", true);
    t.call = ada_field_index_by_name(t.common, "call", true);
    t.ll = ada_field_index_by_name(t.common, "ll", false);
    t.base_cpu = ada_field_index_by_name(t.common, "base_cpu", false);
    t.thread = ada_field_index_by_name(t.private_data, "thread", false);
    t.lwp = ada_field_index_by_name(t.private_data, "lwp", true);
    // The second-level thread identifier goes by one of two names, and "thread_id" is tried only
    // when "lwp" is not there.
    if (t.lwp < 0) t.lwp = ada_field_index_by_name(t.private_data, "thread_id", true);
    t.self = ada_field_index_by_name(t.entry_call, "self", false);
  }
  t.initialized = true;
  state().types = t;
  return nullptr;
}

// The common part is embedded in the control block, so its address is the task's own plus a field
// offset. The types must have been read before this is called.
uint64_t common_address(uint64_t task_id) {
  const tcb_types &t = state().types;
  return field_address(task_id, t.atcb, t.common_field);
}

// The field numbers of a fat string, found on its first read.
struct fat_string_fields {
  bool known = false;
  int bounds = -1, array = -1, upper = -1;
};
fat_string_fields &fat_fields() {
  static fat_string_fields f;
  return f;
}

// A name kept as a fat string at ADDRESS: its length is the upper bound of
// its bounds record, its characters where its data pointer points.
std::string read_fat_string_name(uint64_t address, type *fat) {
  fat_string_fields &f = fat_fields();
  type *bounds_type = nullptr;
  if (TYPE_CODE(fat) == TYPE_CODE_STRUCT) {
    // The type is accepted as a fat string only if its P_BOUNDS field is a pointer to a record;
    // otherwise bounds_type stays null and the check below raises an error.
    int b = ada_field_index_by_name(fat, "P_BOUNDS", true);
    type *p = b >= 0 ? check_typedef(TYPE_FIELD_TYPE(fat, b)) : nullptr;
    if (p && TYPE_CODE(p) == TYPE_CODE_PTR && TYPE_TARGET_TYPE(p) &&
        TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(p))) == TYPE_CODE_STRUCT)
      bounds_type = check_typedef(TYPE_TARGET_TYPE(p));
    if (bounds_type && !f.known) {
      f.bounds = b;
      f.array = ada_field_index_by_name(fat, "P_ARRAY", true);
      f.upper = ada_field_index_by_name(bounds_type, "UB0", true);
      f.known = true;
    }
  }
  // The field numbers may come from an earlier read of another type, so they are checked against
  // the field counts of the types at hand before they are used as indexes.
  if (!bounds_type || f.bounds < 0 || f.array < 0 || f.upper < 0 || f.bounds >= TYPE_NFIELDS(fat) ||
      f.array >= TYPE_NFIELDS(fat) || f.upper >= TYPE_NFIELDS(bounds_type))
    raise_error("Unknown task name format. Aborting");
  uint64_t bounds =
      read_unsigned(field_address(address, fat, f.bounds), field_length(fat, f.bounds));
  int64_t length = read_field(bounds, bounds_type, f.upper);
  // The length comes from target memory: zero or less gives an empty name, and 5000 is cut to 256
  // before anything is allocated.
  uint64_t keep = length <= 0 ? 0 : std::min<uint64_t>(static_cast<uint64_t>(length), name_limit);
  uint64_t data = read_unsigned(field_address(address, fat, f.array), field_length(fat, f.array));
  std::vector<zek_byte> bytes(keep);
  if (keep && !zek_read(data, bytes.data(), keep))
    raise_error("Cannot access memory at address 0x%llx", static_cast<unsigned long long>(data));
  return std::string(bytes.begin(), bytes.end());
}

// The task whose entry the task at TASK_ID waits on: the called task of
// its entry call at the current nesting level; 0 when there is none.
uint64_t called_task_of(uint64_t task_id) {
  const tcb_types &t = state().types;
  value *block = value_lazy_at(t.atcb, task_id);
  // The nesting level selects the entry call, because a task can have one for each level of nested
  // asynchronous select.
  int64_t level = value_to_longest(value_primitive_field(block, 0, t.atc_nesting_level, t.atcb));
  value *calls = value_primitive_field(block, 0, t.entry_calls, t.atcb);
  // The calls may be held behind an array descriptor, which has to be turned into a plain array
  // before its bounds and elements can be read.
  if (ada_is_array_descriptor(value_type(calls))) {
    value *p = ada_array_to_simple_pointer(calls);
    if (!p) return 0;
    calls = value_dereference(p);
  }
  // The level is read from the program, so it is compared with the array's own bounds; one outside
  // them means no called task rather than an error.
  if (TYPE_CODE(check_typedef(value_type(calls))) != TYPE_CODE_ARRAY ||
      level < ada_array_bound_of_value(calls, 1, 0) ||
      level > ada_array_bound_of_value(calls, 1, 1))
    return 0;
  value *index = value_from_integer(TYPE_INDEX_TYPE(check_typedef(value_type(calls))), level);
  value *call = ada_subscript_value(calls, 1, &index);
  value *called = ada_find_field_value("called_task", call, 0, value_type(call));
  return called ? static_cast<uint64_t>(value_to_longest(called)) & 0xffffffffu : 0;
}

// Reads one control block into an entry. The types are loaded on the first call, and an unreadable
// field raises an error, which abandons the whole list being built.
ada_task_entry read_tcb(uint64_t task_id) {
  if (!state().types.initialized)
    if (const char *why = read_types()) raise_error("%s. Aborting", why);
  const tcb_types &t = state().types;
  ada_task_entry e;
  e.task_id = task_id;
  uint64_t common = common_address(task_id);
  // The name is stored in one of three ways, told apart by the fields present: an image without a
  // length is a fat string, an image with a length is a character array in the block, and without
  // an image the name comes from a symbol.
  if (t.image_len < 0 && t.image >= 0) {
    e.name = read_fat_string_name(field_address(common, t.common, t.image),
                                  check_typedef(TYPE_FIELD_TYPE(t.common, t.image)));
  } else if (t.image_len >= 0 && t.image >= 0) {
    int64_t length = read_field(common, t.common, t.image_len);
    uint64_t keep = length <= 0 ? 0 : std::min<uint64_t>(static_cast<uint64_t>(length), name_limit);
    // The stored length may not run past the array itself: a length of 40 with a 32-byte image
    // field keeps 32 characters.
    keep = std::min<uint64_t>(keep, field_length(t.common, t.image));
    std::vector<zek_byte> bytes(keep);
    if (keep && !zek_read(field_address(common, t.common, t.image), bytes.data(), keep))
      raise_error("Cannot access memory at address 0x%llx",
                  static_cast<unsigned long long>(field_address(common, t.common, t.image)));
    e.name.assign(bytes.begin(), bytes.end());
  } else {
    bound_minimal_symbol msym = minimal_symbol_at_pc(task_id);
    if (msym.minsym) {
      std::string n = msym.minsym->linkage_name;
      // Only the part after the last double underscore is shown: "pkg__worker" has it at position
      // 3, so the name is "worker". A symbol without one is used whole.
      size_t cut = n.rfind("__");
      e.name = cut == std::string::npos ? n : n.substr(cut + 2);
    } else {
      e.name = "Ravenscar task";
    }
  }
  e.state = static_cast<int>(read_field(common, t.common, t.state));
  e.priority = static_cast<int>(read_field(common, t.common, t.priority));
  if (t.parent >= 0)
    e.parent = static_cast<uint64_t>(read_field(common, t.common, t.parent)) & 0xffffffffu;
  // State 5 is a wait on an entry call, the one state in which the called task is looked up.
  if (e.state == 5 && t.atc_nesting_level > 0 && t.entry_calls > 0)
    e.called_task = called_task_of(task_id);
  if (t.call >= 0) {
    uint64_t call = static_cast<uint64_t>(read_field(common, t.common, t.call)) & 0xffffffffu;
    // A call record here means this task is accepting a rendezvous, and the record's "self" is the
    // task that made the call.
    if (call)
      e.caller_task = read_unsigned(field_address(call, t.entry_call, t.self),
                                    field_length(t.entry_call, t.self));
  }
  e.base_cpu = static_cast<int>(read_field(common, t.common, t.base_cpu));
  // A terminated task (state 2) has no thread to look for, so its ptid keeps the default value.
  // For the others the target turns the two stored identifiers into a ptid.
  if (e.state != 2) {
    uint64_t ll = field_address(common, t.common, t.ll);
    long lwp = t.lwp >= 0 ? static_cast<long>(read_field(ll, t.private_data, t.lwp)) : 0;
    long thread = static_cast<long>(read_field(ll, t.private_data, t.thread));
    e.ptid = top_of_target_stack()->get_ada_task_ptid(lwp, thread);
  }
  return e;
}

void find_registry(inferior_tasks &d) {
  // The search runs once and its outcome, absence included, is kept until a new object file sets
  // the kind back to unknown.
  if (d.kind != ADA_TASKS_UNKNOWN) return;
  bound_minimal_symbol array = lookup_minimal_symbol_by_name("system__tasking__debug__known_tasks");
  if (array.minsym) {
    d.kind = ADA_TASKS_AS_ARRAY;
    d.address = get_msymbol_address(array.of, array.minsym);
    // These values serve when there is only a minimal symbol. With debug information for an array
    // of pointers, its element size and bounds replace them: bounds 0 to 999 give 1000 elements.
    d.element_size = 4;
    d.count = 1000;
    symbol *sym =
        lookup_symbol_in_scope("system__tasking__debug__known_tasks", nullptr, VAR_DOMAIN).sym;
    type *t = sym ? check_typedef(sym->sym_type) : nullptr;
    int64_t low, high;
    if (t && TYPE_CODE(t) == TYPE_CODE_ARRAY &&
        TYPE_CODE(check_typedef(TYPE_TARGET_TYPE(t))) == TYPE_CODE_PTR &&
        array_type_bounds(t, &low, &high)) {
      d.element_size = TYPE_LENGTH(check_typedef(TYPE_TARGET_TYPE(t)));
      d.count = high < low ? 0 : static_cast<uint64_t>(high - low) + 1;
    }
    return;
  }
  // The list form is tried only when there is no array; its symbol holds the address of the first
  // block.
  bound_minimal_symbol list = lookup_minimal_symbol_by_name("system__tasking__debug__first_task");
  if (list.minsym) {
    d.kind = ADA_TASKS_AS_LIST;
    d.address = get_msymbol_address(list.of, list.minsym);
    d.count = 1;
    return;
  }
  d.kind = ADA_TASKS_ABSENT;
  d.address = 0;
}

bool read_registry(inferior_tasks &d) {
  if (d.kind == ADA_TASKS_AS_ARRAY) {
    // An element must fit in the 64-bit id assembled below, and a size of zero would make every
    // address the same.
    if (d.element_size == 0 || d.element_size > 8) return false;
    // Read in chunks, stopping at the first unreadable one: the claimed
    // count is only an upper bound.
    std::vector<zek_byte> chunk(registry_chunk * d.element_size);
    for (uint64_t done = 0; done < d.count; done += registry_chunk) {
      uint64_t n = std::min(registry_chunk, d.count - done);
      // An unreadable chunk ends the walk but keeps the tasks found so far, and the list still
      // counts as read. For 1000 elements there are 15 chunks of 64 and a last one of 40.
      if (!zek_read(d.address + done * d.element_size, chunk.data(), n * d.element_size)) break;
      for (uint64_t i = 0; i < n; i++) {
        uint64_t id = 0;
        for (uint64_t b = 0; b < d.element_size; b++)
          id = (id << 8) | chunk[i * d.element_size + b];
        // Empty slots are skipped, so task numbers count the registered tasks and do not follow
        // slot positions.
        if (id) d.tasks.push_back(read_tcb(id));
      }
      check_quit();
    }
    return true;
  }
  if (d.kind == ADA_TASKS_AS_LIST) {
    // The types are needed before the first block is read here, since the link field decides
    // whether the list can be followed at all.
    if (!state().types.initialized)
      if (const char *why = read_types()) raise_error("%s. Aborting", why);
    const tcb_types &t = state().types;
    if (t.activation_link < 0) return false;
    std::set<uint64_t> seen;
    uint64_t id = read_unsigned(d.address, 4);
    // The insertion fails for an id already in the set, so a list that links back to an earlier
    // block ends there and no task is listed twice.
    while (id != 0 && seen.insert(id).second) {
      check_quit();
      d.tasks.push_back(read_tcb(id));
      id = static_cast<uint64_t>(read_field(common_address(id), t.common, t.activation_link)) &
           0xffffffffu;
    }
    return true;
  }
  return false;
}

// Brings the list up to date before returning it. The reference is to cached entries, which the
// next rebuild clears.
std::vector<ada_task_entry> &task_list() {
  ada_tasks_build_list();
  return current_data().tasks;
}

std::string task_label(int number, const ada_task_entry &e) {
  return e.name.empty() ? std::to_string(number) : std::to_string(number) + " \"" + e.name + "\"";
}

// Gives 0 when the id is not listed. It searches the cached list without rebuilding it, so it must
// follow a call that built the list.
int task_number_of_id(uint64_t id) {
  std::vector<ada_task_entry> &tasks = current_data().tasks;
  for (size_t i = 0; i < tasks.size(); i++)
    if (tasks[i].task_id == id) return static_cast<int>(i) + 1;
  return 0;
}

[[noreturn]] void unknown_task(int number) {
  raise_error(
      "Task ID %d not known.  Use the \"info tasks\" command to\nsee the IDs of currently known "
      "tasks",
      number);
}

}  // namespace

void print_ada_task_info(ui_out *uiout, const char *arg, inferior *) {
  std::vector<ada_task_entry> &tasks = task_list();
  if (tasks.empty()) {
    uiout->print_message("Your application does not use any Ada tasks.\n");
    return;
  }
  // The value -1 stands for all tasks, while any other number outside the list gives a table with
  // no rows rather than an error.
  int only = -1;
  if (arg && *arg) only = static_cast<int>(value_to_longest(parse_eval_expression(arg)));
  bool mi = uiout->is_mi_like_p();
  if (mi) top_target_update_thread_list();
  bool given_valid = only >= 1 && only <= static_cast<int>(tasks.size());
  int rows = only == -1 ? static_cast<int>(tasks.size()) : given_valid ? 1 : 0;
  // The column is at least 9 wide and otherwise one more than the longest id: the 12 hex digits of
  // 7ffff7a01000 need 13. Machine-readable output skips the measuring.
  size_t widest = 9;
  for (const ada_task_entry &e : tasks) {
    if (mi) break;
    char text[32];
    snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(e.task_id));
    widest = std::max(widest, strlen(text) + 1);
  }
  // The column count has to match the headers that follow: seven, plus "thread-id" in
  // machine-readable output.
  ui_out_emit_table table(uiout, mi ? 8 : 7, rows, "tasks");
  uiout->table_header(1, align_left, "current", "");
  uiout->table_header(3, align_right, "id", "ID");
  uiout->table_header(static_cast<int>(widest), align_right, "task-id", "TID");
  if (mi) uiout->table_header(4, align_right, "thread-id", "");
  uiout->table_header(4, align_right, "parent-id", "P-ID");
  uiout->table_header(3, align_right, "priority", "Pri");
  uiout->table_header(22, align_left, "state", "State");
  uiout->table_header(1, align_none, "name", "Name");
  uiout->table_body();
  for (size_t i = 0; i < tasks.size(); i++) {
    int number = static_cast<int>(i) + 1;
    if (only != -1 && number != only) continue;
    const ada_task_entry &e = tasks[i];
    ui_out_emit_tuple tuple(uiout, nullptr);
    if (e.ptid == inferior_ptid)
      uiout->string_field("current", "*");
    else
      uiout->skipped_field("current");
    uiout->signed_field("id", number);
    char id[32];
    snprintf(id, sizeof id, "%llx", static_cast<unsigned long long>(e.task_id));
    uiout->string_field("task-id", id);
    if (mi) {
      // Terminated tasks have no ptid worth looking up, so their thread field is left out.
      thread_info *thread = e.state != 2 ? thread_by_ptid(e.ptid) : nullptr;
      if (thread)
        uiout->signed_field("thread-id", thread->global_num);
      else
        uiout->skipped_field("thread-id");
    }
    // A parent that is not in the list itself, like a missing one, leaves the field empty.
    int parent = e.parent ? task_number_of_id(e.parent) : 0;
    if (parent)
      uiout->signed_field("parent-id", parent);
    else
      uiout->skipped_field("parent-id");
    uiout->signed_field("priority", e.priority);
    char state_buf[64];
    // A rendezvous says more than the plain state, so an accepted caller is shown first, then a
    // called task, and the state's own text only when there is neither.
    if (e.caller_task)
      snprintf(state_buf, sizeof state_buf, "Accepting RV with %-4d",
               task_number_of_id(e.caller_task));
    else if (e.called_task)
      snprintf(state_buf, sizeof state_buf, "Waiting on RV with %-3d",
               task_number_of_id(e.called_task));
    else
      snprintf(state_buf, sizeof state_buf, "%s", state_text(short_states, e.state));
    uiout->string_field("state", state_buf);
    if (e.name.empty())
      uiout->string_field("name", "<no name>", metadata_style().style());
    else
      uiout->string_field("name", e.name.c_str());
    uiout->output_text("\n");
  }
}

namespace {

void print_task_detail(int number) {
  std::vector<ada_task_entry> &tasks = task_list();
  if (tasks.empty()) {
    printf_paged(zek_stdout, "Your application does not use any Ada tasks.\n");
    return;
  }
  // Unlike the table, which comes out empty, the detailed view raises an error for a number out of
  // range.
  if (number < 1 || number > static_cast<int>(tasks.size())) unknown_task(number);
  const ada_task_entry &e = tasks[static_cast<size_t>(number) - 1];
  printf_paged(zek_stdout, "Ada Task: 0x%llx\n", static_cast<unsigned long long>(e.task_id));
  if (e.name.empty())
    printf_paged(zek_stdout, "<no name>\n");
  else
    printf_paged(zek_stdout, "Name: %s\n", e.name.c_str());
  printf_paged(zek_stdout, "Thread: %#lx\n", static_cast<unsigned long>(e.ptid.tid));
  printf_paged(zek_stdout, "LWP: %#lx\n", static_cast<unsigned long>(e.ptid.lwp));
  if (e.base_cpu) printf_paged(zek_stdout, "Base CPU: %d\n", e.base_cpu);
  int parent = e.parent ? task_number_of_id(e.parent) : 0;
  if (parent) {
    const ada_task_entry &p = tasks[static_cast<size_t>(parent) - 1];
    printf_paged(zek_stdout, "Parent: %d", parent);
    if (!p.name.empty()) printf_paged(zek_stdout, " (%s)", p.name.c_str());
    printf_paged(zek_stdout, "\n");
  } else {
    printf_paged(zek_stdout, "No parent\n");
  }
  printf_paged(zek_stdout, "Base Priority: %d\n", e.priority);
  int other = 0;
  if (e.caller_task) {
    other = task_number_of_id(e.caller_task);
    printf_paged(zek_stdout, "State: Accepting rendezvous with %d", other);
  } else if (e.called_task) {
    other = task_number_of_id(e.called_task);
    printf_paged(zek_stdout, "State: Waiting on task %d's entry", other);
  } else {
    printf_paged(zek_stdout, "State: %s", state_text(long_states, e.state));
  }
  // The name is added only when the other task was found in the list, since 0 is not a valid
  // number and 0 - 1 would index outside the vector.
  if (other && !tasks[static_cast<size_t>(other) - 1].name.empty())
    printf_paged(zek_stdout, " (%s)", tasks[static_cast<size_t>(other) - 1].name.c_str());
  printf_paged(zek_stdout, "\n");
}

void info_tasks_command(const char *arg, int) {
  if (!arg || !*arg) {
    print_ada_task_info(current_uiout, nullptr, current_inferior());
    return;
  }
  int number = static_cast<int>(value_to_longest(parse_eval_expression(arg)));
  print_task_detail(number);
}

// Without an argument it reports the task of the current thread; with one it switches to the
// thread that runs the given task.
void task_command(const char *arg, int) {
  std::vector<ada_task_entry> &tasks = task_list();
  if (tasks.empty()) {
    printf_paged(zek_stdout, "Your application does not use any Ada tasks.\n");
    return;
  }
  if (!arg || !*arg) {
    ada_task_entry *e = ada_task_by_ptid(inferior_ptid);
    if (e)
      printf_paged(zek_stdout, "[Current task is %s]\n",
                   task_label(task_number_of_id(e->task_id), *e).c_str());
    else
      printf_paged(zek_stdout, "[Current task is unknown]\n");
    return;
  }
  int number = static_cast<int>(value_to_longest(parse_eval_expression(arg)));
  if (number < 1 || number > static_cast<int>(tasks.size())) unknown_task(number);
  // This is a copy and not a reference, so the label and ptid stay usable below even if the cached
  // list is rebuilt during the switch.
  ada_task_entry e = tasks[static_cast<size_t>(number) - 1];
  if (e.state == 2)
    raise_error("Cannot switch to task %s: Task is no longer running",
                task_label(number, e).c_str());
  // The thread list is refreshed before the lookup, because a task's thread may have started since
  // the debugger last asked the target.
  top_target_update_thread_list();
  thread_info *thread = thread_by_ptid(e.ptid);
  if (!thread)
    raise_error("Unable to compute thread ID for task %s.\nCannot switch to this task.",
                task_label(number, e).c_str());
  switch_to_thread(thread);
  // The innermost frame is often inside the run time, so a user frame is chosen before the
  // location is printed.
  ada_select_user_frame(get_selected_frame());
  printf_paged(zek_stdout, "[Switching to task %s]\n", task_label(number, e).c_str());
  print_stack_frame_safe(get_selected_frame(), true, SRC_AND_LOC, true);
}

// The task list as the Ravenscar layer sees it.
std::vector<ada_task_info> &hooked_task_list() {
  static std::vector<ada_task_info> list;
  return list;
}

}  // namespace

int ada_tasks_build_list() {
  if (!target_supplies_stack()) raise_error("Cannot inspect Ada tasks when program is not running");
  inferior_tasks &d = current_data();
  if (!d.valid) {
    d.tasks.clear();
    find_registry(d);
    // VALID is set only after a complete read. If reading raises an error it stays false, and the
    // next call clears the partial list and starts again.
    d.valid = read_registry(d);
  }
  return static_cast<int>(d.tasks.size());
}

// Looks only at lists already read, in every inferior, and reads nothing from the target. The
// number is the position within the inferior that has the thread; 0 means no task was found.
int ada_get_task_number(thread_info *thread) {
  if (!thread) return 0;
  for (inferior_tasks &d : state().inferiors)
    for (size_t i = 0; i < d.tasks.size(); i++)
      if (d.tasks[i].ptid == thread->ptid) return static_cast<int>(i) + 1;
  return 0;
}

bool ada_task_number_valid(int number) {
  int count = ada_tasks_build_list();
  return number >= 1 && number <= count;
}

// The pointer leads into the cached list and is good only until that list is rebuilt.
ada_task_entry *ada_task_by_ptid(ptid_t ptid) {
  for (ada_task_entry &e : task_list())
    if (e.ptid == ptid) return &e;
  return nullptr;
}

void ada_tasks_for_each_live(const std::function<void(ada_task_entry *)> &callback) {
  for (ada_task_entry &e : task_list())
    if (e.state != 2) callback(&e);
}

const char *ada_tasks_read_tcb_types() {
  if (state().types.initialized) return nullptr;
  // Lookup errors are turned into a message, so callers have one kind of failure to handle; null
  // means the types are ready.
  try {
    return read_types();
  } catch (const zek_exception_error &) {
    return "Cannot find Ada_Task_Control_Block type";
  }
}

void _initialize_ada_tasks() {
  add_info_command("tasks", info_tasks_command, "Provide information about all known Ada tasks.");
  add_top_command("task", class_running, task_command,
                  "Use this command to switch between Ada tasks.\nWithout argument, this command "
                  "simply prints the current task ID.");
  namespace obs = zek::observers;
  obs::events.normal_stop.add_observer([](bpstat *, int) {
    // The program has run, so every inferior's tasks may have changed; the types and registry
    // addresses are still good and are kept.
    for (inferior_tasks &d : state().inferiors) d.valid = false;
  });
  obs::events.new_objfile.add_observer([](objfile *) {
    // A new object file may bring the run time's debug types or its registry symbols, so both are
    // looked up again, even where they were absent before.
    state().types.initialized = false;
    for (inferior_tasks &d : state().inferiors) {
      d.kind = ADA_TASKS_UNKNOWN;
      d.valid = false;
    }
  });
  ada_tasks_install_hooks();
}

namespace {
class ada_task_answers final : public ada_tasks_interface {
  const char *control_block_check() override { return ada_tasks_read_tcb_types(); }
  bool task_number_valid(int number) override { return ada_task_number_valid(number); }
  int task_number_of_ptid(ptid_t ptid) override {
    thread_info *thread = thread_by_ptid(ptid);
    return thread ? ada_get_task_number(thread) : 0;
  }
  std::vector<ada_task_info> *task_list() override {
    std::vector<ada_task_info> &list = hooked_task_list();
    list.clear();
    // An error while building the list, such as a program that is not running, gives an empty list
    // instead of reaching the caller. The list is static, so each call overwrites the previous
    // answer.
    try {
      for (ada_task_entry &e : ::task_list()) list.push_back({e.ptid, e.state, e.base_cpu});
    } catch (const zek_exception_error &) {
    }
    return &list;
  }
};
}  // namespace

void ada_tasks_install_hooks() {
  // The object is static because the installed hooks go on referring to it after this function
  // returns.
  static ada_task_answers answers;
  install_hooks<ada_tasks_interface>(answers);
}

void _install_ada_tasks() {
  register_session_reset([] {
    // A session reset replaces the types, all inferiors' lists and the remembered fat string
    // fields, so nothing found in one session is used in the next.
    state() = task_state();
    fat_fields() = fat_string_fields();
  });
}
