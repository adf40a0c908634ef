// The front ends' handles on architectures, source files and frames: see
// handles.h.
#include "zek/api/handles.h"

#include <cstring>
#include <utility>

#include "zek/api/disassembly.h"
#include "zek/api/symbols.h"
#include "zek/api/value_ref.h"
#include "zek/arch/arch.h"
#include "zek/arch/arch_handles.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/arch_values.h"
#include "zek/arch/blockframe.h"
#include "zek/arch/disasm.h"
#include "zek/arch/frame.h"
#include "zek/arch/regcache.h"
#include "zek/arch/reggroups.h"
#include "zek/commands/stack.h"
#include "zek/support/pager.h"
#include "zek/support/scope_exit.h"
#include "zek/lang/language.h"
#include "zek/support/ui_file.h"
#include "zek/support/utils.h"
#include "zek/symtab/line_table.h"
#include "zek/symtab/listing_hooks.h"
#include "zek/symtab/minsyms.h"
#include "zek/symtab/objfiles.h"
#include "zek/symtab/source.h"
#include "zek/symtab/source_cache.h"
#include "zek/symtab/source_listing.h"
#include "zek/symtab/symtab_handles.h"
#include "zek/symtab/symtab.h"
#include "zek/types/builtin_types.h"
#include "zek/types/integer_bytes.h"
#include "zek/value/frame_print.h"
#include "zek/value/printcmd.h"
#include "zek/value/symbolic_address.h"
#include "zek/value/valprint.h"
#include "zek/value/valprint_options.h"
#include "zek/value/value.h"
#include "zek/value/value_fetch.h"
#include "zek/value/value_ref_record.h"
#include "zek/value_record/value_contents.h"
#include "zek/support/observable.h"
#include "zeksupport/errors.h"
#include "zek/symtab/symbol_address.h"

// The register comparison's checks are the machine interface's.
static const char zek_source_file[] = "zek/mi/mi-main";

// ---- Register groups and architectures ----

namespace {

// ARCH's signed integer type of BYTES bytes (1, 2, 4 or 8; anything else
// gives the byte type).
type *signed_integer_type(zekarch *arch, int bytes) {
  const builtin_types *b = arch_builtin_types(arch);
  switch (bytes) {
    case 2:
      return b->bt_int16;
    case 4:
      return b->bt_int32;
    case 8:
      return b->bt_int64;
    default:
      return b->bt_int8;
  }
}

}  // namespace

register_group handle_of(const reggroup *group) {
  return handle_records::of<register_group>(group);
}
const reggroup *record_of(register_group group) {
  return static_cast<const reggroup *>(handle_records::entry(group));
}
source_file handle_of(symtab *file) { return handle_records::of<source_file>(file); }
symtab *record_of(source_file file) { return static_cast<symtab *>(handle_records::entry(file)); }

register_group register_group::general() { return handle_of(general_reggroup); }

const char *register_group::name() const { return reggroup_get_name(record_of(*this)); }

arch_handle arch_handle::selected() { return handle_of(current_architecture()); }

arch_handle arch_handle::program() { return handle_of(target_zekarch()); }

int arch_handle::address_bits() const { return zekarch_addr_bit(record_of(*this)); }

int arch_handle::memory_unit_size() const {
  return zekarch_addressable_memory_unit_size(record_of(*this));
}

void arch_handle::signed_bytes(int64_t value, zek_byte *bytes, size_t size) const {
  signed_integer_to_bytes(bytes, size, zekarch_byte_order(record_of(*this)), value);
}

std::string arch_handle::word_text(const zek_byte *bytes, size_t size, int format) const {
  char letter = size == 2 ? 'h' : size == 4 ? 'w' : size == 8 ? 'g' : 'b';
  value_print_options opts;
  copy_print_options_with_format(&opts, format);
  string_file text;
  print_scalar_formatted(
      bytes, signed_integer_type(record_of(*this), size <= 8 ? static_cast<int>(size) : 1), &opts,
      letter, &text);
  return text.string();
}

void arch_handle::disassemble(ui_out *out, int mode, int count, uint64_t low, uint64_t high) const {
  static const zek_disassembly_flags flags_of_mode[] = {
      0,          DIS_SOURCE_DEPRECATED,    DIS_RAW_INSN, DIS_SOURCE_DEPRECATED | DIS_RAW_INSN,
      DIS_SOURCE, DIS_SOURCE | DIS_RAW_INSN};
  disassemble_range(record_of(*this), out, flags_of_mode[mode], count, low, high);
}

int arch_handle::register_count() const { return zekarch_num_cooked_regs(record_of(*this)); }

bool arch_handle::has_register(int regnum) const {
  if (regnum < 0 || regnum >= zekarch_num_cooked_regs(record_of(*this))) return false;
  const char *name = zekarch_register_name(record_of(*this), regnum);
  return name != nullptr && *name != '\0';
}

std::string arch_handle::address_text(uint64_t addr) const {
  return target_address_string(zekarch_addr_bit(record_of(*this)), addr);
}

std::string arch_handle::code_address_text(uint64_t addr) const {
  string_file text;
  print_address_with_symbol(record_of(*this), addr, &text);
  return text.string();
}

std::string arch_handle::symbol_text(uint64_t addr) const {
  string_file text;
  print_address_symbolic_part(record_of(*this), addr, &text, print_demangled_names(), "");
  return text.string();
}

int arch_handle::print_instruction(uint64_t addr, ui_file *stream) const {
  return ::print_instruction(*this, addr, stream);
}

std::vector<int> arch_handle::registers_in(register_group group) const {
  std::vector<int> regs;
  for (int r = 0; r < zekarch_num_cooked_regs(record_of(*this)); ++r) {
    if (!zekarch_register_reggroup_p(record_of(*this), r, record_of(group))) continue;
    const char *name = zekarch_register_name(record_of(*this), r);
    if (name && *name) regs.push_back(r);
  }
  return regs;
}

const char *arch_handle::register_name(int regnum) const {
  return zekarch_register_name(record_of(*this), regnum);
}

register_group arch_handle::group_after(register_group after) const {
  return handle_of(reggroup_next(record_of(*this), record_of(after)));
}

register_group arch_handle::group_before(register_group before) const {
  return handle_of(reggroup_prev(record_of(*this), record_of(before)));
}

std::vector<const char *> arch_handle::group_names() const {
  return zekarch_reggroup_names(record_of(*this));
}

// ---- Source files ----

const char *source_file::full_path() const { return symtab_full_path(record_of(*this)); }

const char *source_file::display_name() const { return symtab_display_file_name(record_of(*this)); }

arch_handle source_file::arch() const {
  symtab *file = record_of(*this);
  if (!file->compunit || !file->compunit->objfile_owner) return arch_handle();
  return handle_of(objfile_architecture(file->compunit->objfile_owner));
}

bool source_file::line_start(int line, uint64_t *pc) const {
  return line_start_pc(record_of(*this), line, pc);
}

bool source_file::line_count(size_t *count) const {
  const std::vector<int64_t> *offsets = nullptr;
  if (!g_source_cache.get_line_charpos(record_of(*this), &offsets) || !offsets) return false;
  *count = offsets->size();
  return true;
}

bool source_file::read_lines(int first, int last, std::string *text) const {
  return g_source_cache.get_lines(record_of(*this), first, last, text);
}

void source_file::print_lines(int first, int stop) const {
  print_source_line_range(record_of(*this), first, stop, 0);
}

code_line code_line_of(const symtab_and_line &sal) {
  code_line line;
  line.file = handle_of(sal.st);
  line.line = sal.line;
  line.pc = sal.pc;
  line.end = sal.end;
  return line;
}

code_line listing_position() { return code_line_of(current_source_position()); }

void set_listing_position(source_line position) {
  set_current_source_position(record_of(position.file), position.line);
}

code_line line_of_pc(uint64_t pc) { return code_line_of(source_line_at_pc(pc, 0)); }

code_line code_line_at(uint64_t pc) {
  return code_line_of(find_line_at_pc_in_section(pc, nullptr, 0));
}

bool function_range_of(uint64_t pc, uint64_t *low, uint64_t *high) {
  CORE_ADDR start = 0, end = 0;
  if (!find_pc_partial_function(pc, nullptr, &start, &end, nullptr)) return false;
  *low = start;
  *high = end;
  return true;
}

bool function_start_of(uint64_t pc, uint64_t *start) {
  CORE_ADDR low = 0;
  if (!find_pc_partial_function(pc, nullptr, &low, nullptr, nullptr)) return false;
  *start = low;
  return true;
}

bool code_symbol_at_or_before(uint64_t pc, uint64_t *addr) {
  bound_minimal_symbol sym = minimal_symbol_at_pc_in_section(pc, nullptr);
  if (!sym.minsym) return false;
  *addr = get_msymbol_address(sym.of, sym.minsym);
  return true;
}

bool code_symbol_address(const char *name, uint64_t *addr) {
  bound_minimal_symbol sym = lookup_minimal_symbol(name, nullptr, nullptr);
  if (!sym.minsym) return false;
  *addr = get_msymbol_address(sym.of, sym.minsym);
  return true;
}

// ---- Frames ----

static_assert(sizeof(frame_id) == 32 && alignof(frame_id) <= 8);

frame_key::frame_key() : frame_key(null_frame_id) {}

frame_key::frame_key(const frame_id &id) { std::memcpy(bytes_, &id, sizeof id); }

frame_id frame_key::id() const {
  frame_id id;
  std::memcpy(&id, bytes_, sizeof id);
  return id;
}

bool frame_key::operator==(const frame_key &other) const { return frame_id_eq(id(), other.id()); }

frame_key frame_key::of_code(uint64_t stack, uint64_t code) {
  return frame_key(make_frame_id(stack, code));
}

frame_key frame_key::of_special(uint64_t stack, uint64_t code, uint64_t special) {
  return frame_key(make_frame_id_special(stack, code, special));
}

frame_key frame_key::of_stack(uint64_t stack) { return frame_key(make_frame_id_stack_only(stack)); }

std::string frame_key::text() const { return frame_id_to_string(id()); }

struct frame_records {
  static frame_handle of(frame_info *frame);
  static frame_info *entry(const frame_handle &handle, bool or_raise) {
    return static_cast<frame_info *>(handle.entry(or_raise));
  }
};

frame_handle handle_of(frame_info *frame) { return frame_records::of(frame); }

void observe_register_writes(std::function<void(frame_handle, int)> f,
                             const zek::observers::token *token) {
  zek::observers::events.register_changed.add_observer(
      [f = std::move(f)](frame_info *frame, int regnum) { f(handle_of(frame), regnum); }, token);
}
frame_info *record_of(frame_handle frame) { return frame_records::entry(frame, false); }
frame_info *record_or_raise(frame_handle frame) { return frame_records::entry(frame, true); }

frame_handle frame_records::of(frame_info *frame) {
  frame_handle handle;
  handle.frame_ = frame;
  if (!frame) return handle;
  handle.generation_ = frame_cache_generation();
  handle.level_ = get_frame_level(frame);
  frame_id id;
  handle.keyed_ = frame_id_if_computed(frame, &id);
  if (handle.keyed_) handle.key_ = frame_key(id);
  return handle;
}

void *frame_handle::entry(bool or_raise) const {
  if (level_ < 0) return nullptr;
  unsigned long now = frame_cache_generation();
  if (generation_ == now) {
    // An innermost frame's id comes when first asked for: keep it then.
    if (frame_ && !keyed_) {
      frame_id id;
      keyed_ = frame_id_if_computed(static_cast<frame_info *>(frame_), &id);
      if (keyed_) key_ = frame_key(id);
    }
  } else {
    // The cache was rebuilt: find the frame again.  An innermost frame whose
    // id nobody asked for is the thread's innermost frame still, as its
    // registers define it.
    frame_info *found = nullptr;
    if (frames_available()) {
      if (keyed_)
        found = find_frame_by_id(key_.id());
      else if (level_ == 0)
        found = get_current_frame();
    }
    frame_ = found;
    generation_ = now;
  }
  if (!frame_ && or_raise) raise_error("Frame is invalid.");
  return frame_;
}

frame_handle frame_handle::selected() { return handle_of(selected_frame_if_frames()); }

frame_handle frame_handle::selected_or_raise(const char *message) {
  return handle_of(get_selected_frame(message));
}

frame_handle frame_handle::innermost() { return handle_of(get_current_frame()); }

frame_handle frame_handle::made_up(uint64_t stack, uint64_t pc) {
  return handle_of(create_new_frame(stack, pc));
}

bool frame_handle::any() { return frames_available(); }

frame_handle frame_handle::of_key(const frame_key &key) {
  // Without registers (the program killed or gone) no frame has the key:
  // none, not the error of asking for the innermost frame.
  if (!frames_available()) return frame_handle();
  return handle_of(find_frame_by_id(key.id()));
}

frame_key frame_handle::key() const {
  frame_key key(get_frame_id(record_or_raise(*this)));
  if (!keyed_ && level_ >= 0) {
    key_ = key;
    keyed_ = true;
  }
  return key;
}

frame_handle frame_handle::caller() const {
  return handle_of(get_prev_frame(record_or_raise(*this)));
}

int frame_handle::level() const { return get_frame_level(record_or_raise(*this)); }

frame_kind frame_handle::kind() const {
  return static_cast<frame_kind>(get_frame_type(record_or_raise(*this)));
}

frame_stop frame_handle::stop_reason() const {
  return static_cast<frame_stop>(get_frame_unwind_stop_reason(record_or_raise(*this)));
}

uint64_t frame_handle::pc() const { return get_frame_pc(record_or_raise(*this)); }

bool frame_handle::pc_is_masked() const { return get_frame_pc_masked(record_or_raise(*this)); }

uint64_t frame_handle::stack_pointer() const { return frame_stack_pointer(record_or_raise(*this)); }

frame_handle frame_handle::callee() const {
  return handle_of(get_next_frame(record_or_raise(*this)));
}

arch_handle frame_handle::arch() const { return handle_of(get_frame_arch(record_or_raise(*this))); }

bool frame_handle::pc_if_known(uint64_t *pc) const {
  CORE_ADDR at = 0;
  if (!get_frame_pc_if_available(record_or_raise(*this), &at)) return false;
  *pc = at;
  return true;
}

code_line frame_handle::position() const {
  return code_line_of(find_frame_sal(record_or_raise(*this)));
}

bool frame_handle::shows_address(const code_line &line) const {
  symtab_and_line sal;
  sal.st = record_of(line.file);
  sal.line = line.line;
  sal.pc = line.pc;
  sal.end = line.end;
  return frame_show_address(record_or_raise(*this), sal);
}

void frame_handle::print_register(int regnum, ui_file *stream) const {
  bool saved = pager_config.pagination_enabled;
  pager_config.pagination_enabled = false;
  scope_exit restore([saved] { pager_config.pagination_enabled = saved; });
  zekarch_print_registers_info(get_frame_arch(record_or_raise(*this)), stream,
                               record_or_raise(*this), regnum, 1);
}

value_ref frame_handle::register_value(int regnum) const {
  return ref_of(register_value_in_frame(regnum, record_or_raise(*this)));
}

bool frame_handle::register_text(int regnum, char format, bool skip_unavailable,
                                 std::string *text) const {
  value *val = register_value_in_frame(regnum, record_or_raise(*this));
  if (skip_unavailable && !value_fully_available(val)) return false;
  value_print_options opts;
  copy_print_options_with_format(&opts, format);
  opts.deref_refs = true;
  string_file shown;
  print_value_of_type(value_type(val), value_get_embedded_offset(val), value_address(val), &shown,
                      0, val, &opts, current_language());
  *text = shown.release();
  return true;
}

frame_handle frame_handle::levels_away(int *levels) const {
  return handle_of(frame_at_relative_level(record_or_raise(*this), levels));
}

uint64_t frame_handle::stack_address() const {
  return get_frame_id(record_or_raise(*this)).stack_addr;
}

void frame_handle::select() const { make_frame_selected(record_or_raise(*this)); }

void frame_handle::select_and_report() const { select_frame_and_notify(record_or_raise(*this)); }

namespace {

print_what what_of(frame_line_parts parts) {
  switch (parts) {
    case frame_line_parts::source_line:
      return SRC_LINE;
    case frame_line_parts::source_and_location:
      return SRC_AND_LOC;
    case frame_line_parts::location_and_address:
      return LOC_AND_ADDRESS;
    case frame_line_parts::short_location:
      return SHORT_LOCATION;
    case frame_line_parts::location:
      break;
  }
  return LOCATION;
}

}  // namespace

void frame_handle::print_listing_line(bool set_source_line) const {
  print_frame_and_source(user_frame_print_options, record_or_raise(*this), true, LOC_AND_ADDRESS,
                         false, set_source_line);
}

void frame_handle::print_line(frame_line_parts parts) const {
  print_stack_frame_safe(record_or_raise(*this), true, what_of(parts), true);
}

void frame_handle::print_line_to(ui_out *out, frame_line_parts parts) const {
  print_stack_frame_to_output(out, record_or_raise(*this), true, what_of(parts), true);
}

// ---- Registers ----

register_snapshot::register_snapshot() {}

register_snapshot::~register_snapshot() {}

register_snapshot::register_snapshot(register_snapshot &&other) noexcept
    : regs_(std::move(other.regs_)) {}

register_snapshot &register_snapshot::operator=(register_snapshot &&other) noexcept {
  regs_ = std::move(other.regs_);
  return *this;
}

register_snapshot register_snapshot::of(frame_handle frame) {
  register_snapshot snapshot;
  snapshot.regs_ = save_frame_registers(record_or_raise(frame));
  return snapshot;
}

arch_handle register_snapshot::arch() const { return handle_of(regs_->arch()); }

bool register_snapshot::changed_since(const register_snapshot &previous, int regnum) const {
  zekarch *arch = regs_->arch();
  if (!previous || previous.regs_->arch() != arch) return true;
  value *prev_value = previous.regs_->cooked_read_value(regnum);
  value *this_value = regs_->cooked_read_value(regnum);
  zek_assert_as(prev_value != nullptr, "prev_value != NULL");
  zek_assert_as(this_value != nullptr, "this_value != NULL");
  return !value_byte_ranges_equal(prev_value, 0, this_value, 0, register_size(arch, regnum));
}

namespace {

regcache *cache_of(const thread_registers &regs) {
  return static_cast<regcache *>(handle_records::entry(regs));
}

}  // namespace

thread_registers thread_registers::selected() {
  return handle_records::of<thread_registers>(current_thread_regcache());
}

arch_handle thread_registers::arch() const { return handle_of(cache_of(*this)->arch()); }

void thread_registers::write(int regnum, int64_t value) const {
  regcache_cooked_write_signed(cache_of(*this), regnum, value);
}
