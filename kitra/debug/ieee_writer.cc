// The IEEE-695 debugging writer: compilation units become BB1/BB3/BB5/BB10
// blocks, functions BB4/BB6 blocks with their parameters and locals, lines
// ATN7 records; the finished lists go into a ".debug" section.  Type records
// are in ieee_writer_types.cc.
#include "kitra/debug/ieee_writer.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kitra/debug/ieee_writer_state.h"
#include "libmoru/strutil.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/section.h"

namespace {

// Turns the walk over a debug model into IEEE-695 bytes. The walk calls the operations in
// ieee_writer_ops with one shared ieee_writer_state; type operations leave their result on its
// type stack, and the function, parameter and variable operations pop it. Each unit fills separate
// lists for types, variables, C++ records and lines, since their records arrive interleaved but
// must come out as separate blocks. ieee_writer_finish_unit closes those lists and appends them to
// the data list in a fixed order. ieee695_debug_bytes then puts the global types in front and adds
// the address ranges no unit claimed, and write_ieee695_debug_info stores the result in a section.
constexpr uint64_t all_ones = ~uint64_t{0};

// The walk passes the state as an untyped handle, so the handle given along with ieee_writer_ops
// must be an ieee_writer_state.
ieee_writer_state *state_of(void *h) { return static_cast<ieee_writer_state *>(h); }

// The name after the last "/", cut at its last ".".
std::string module_name(std::string_view name) {
  size_t slash = name.rfind('/');
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  // The dot is looked for only after the directory is gone, so "lib.d/start" gives "start" and
  // "src/scan.tab.c" gives "scan.tab".
  size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

// Opens a block and leaves it open: the caller must write the matching BE. The list counts as
// started even if this returns false for a name that is too long.
bool block_header(ieee_buflist &list, unsigned kind, std::string_view name) {
  list.byte(IEEE_BB);
  list.byte(kind);
  list.number(0);
  return list.id(name);
}

// NN with an empty name, then the head of an ATN62 C++ record.
void cxx_record_head(ieee_buflist &list, uint64_t indx, uint64_t count) {
  list.byte(IEEE_NN);
  list.number(indx);
  (void)list.id("");
  list.two_bytes(IEEE_ATN);
  list.number(indx);
  list.number(0);
  list.number(62);
  list.number(IEEE_MISC_CXX);
  list.number(count);
}

bool same_file(const std::string &a, const std::string &b) {
  return file_name_compare(a.c_str(), b.c_str()) == 0;
}

// One BB11 block for [low, high) of SECTION.
bool write_bb11(ieee_buflist &list, vof_section *section, uint64_t low, uint64_t high) {
  // CODE is tested first, so a section that is both code and read-only gets kind 1, not 3.
  unsigned kind = (section->flags & CODE) ? 1 : (section->flags & READONLY) ? 3 : 2;
  list.byte(IEEE_BB);
  list.byte(IEEE_BB_SECTION_RANGE);
  list.number(0);
  if (!list.id("")) return false;
  list.number(kind);
  // Section numbers in the records start at 1, while section->index 0 is written as 1.
  list.number(static_cast<uint64_t>(section->index) + 1);
  list.number(low);
  list.byte(IEEE_BE);
  // The size, not the end address, follows BE: [0x1000, 0x1040) is written as 0x1000 before it and
  // 0x40 after it.
  list.number(high - low);
  return true;
}

// The whole range must lie in one section, and HIGH may equal the section's end. A range that
// straddles two sections, or a null OBJECT, gives null.
vof_section *section_holding(vof *object, uint64_t low, uint64_t high) {
  for (vof_section *s = object ? vof_first_section(object) : nullptr; s; s = s->next)
    if (s->vma <= low && high <= s->vma + s->size) return s;
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// State helpers.

void ieee_writer_state::push_type(uint64_t indx, unsigned size, bool unsignedp, bool localp) {
  ieee_write_type t;
  t.indx = indx;
  t.size = size;
  t.unsignedp = unsignedp;
  t.localp = localp;
  type_stack.push_back(std::move(t));
}

// Deferred definition bytes in fndef are written only here, when the type is really used; a
// dropped type leaves none of them in the output. The block is started before the append so that
// its header comes first.
uint64_t ieee_writer_state::pop_type_used(bool used) {
  assert(!type_stack.empty());
  ieee_write_type t = std::move(type_stack.back());
  type_stack.pop_back();
  if (used && t.fndef && !t.fndef->empty()) {
    if (t.localp) {
      start_local_types();
      types.append(*t.fndef);
    } else {
      start_global_types();
      global_types.append(*t.fndef);
    }
  }
  return t.indx;
}

// Writes the header only on first use. This list is not cleared between units, so one global block
// collects the types of them all.
void ieee_writer_state::start_global_types() {
  if (global_types.empty()) (void)block_header(global_types, IEEE_BB_GLOBAL_TYPES, "");
}

// Within a unit the header is normally there already, from op_start_compilation_unit; the check
// keeps a second one from being written.
void ieee_writer_state::start_local_types() {
  if (types.empty()) (void)block_header(types, IEEE_BB_LOCAL_TYPES, modname);
}

bool ieee_writer_state::define_named_type(const char *name, uint64_t indx, unsigned size,
                                          bool unsignedp, bool localp, ieee_buflist *list,
                                          ieee_buflist **out) {
  // all_ones asks for a fresh type index; any other value is used as given, which lets a caller
  // define an index it handed out earlier.
  if (indx == all_ones) indx = type_indx++;
  uint64_t nindx = name_indx++;
  if (!list) {
    if (localp) {
      start_local_types();
      list = &types;
    } else {
      start_global_types();
      list = &global_types;
    }
  }
  // The new entry is on the stack even when the name then fails to encode. With an explicit LIST,
  // localp no longer picks where the record goes, but it still picks the block for fndef at the
  // pop.
  push_type(indx, size, unsignedp, localp);
  // The name record must precede the TY record that refers to it: with name index 40 and type
  // index 256 the order is NN 40, the text, TY 256, CE, 40.
  list->byte(IEEE_NN);
  list->number(nindx);
  if (!list->id(name ? name : "")) return false;
  list->byte(IEEE_TY);
  list->number(indx);
  list->byte(IEEE_CE);
  list->number(nindx);
  *out = list;
  return true;
}

ieee_modified_type *ieee_writer_state::modified_entry(uint64_t indx) {
  if (indx >= modified.size()) {
    // Doubling starts at 16, so index 40 grows an empty table through 32 to 64 slots. The resize
    // can move the slots, so a pointer from an earlier call must not be used after this one.
    size_t size = modified.empty() ? 16 : modified.size();
    while (size <= indx) size *= 2;
    modified.resize(size);
  }
  return &modified[indx];
}

// Keeps the list sorted by address and free of overlapping or touching ranges, which the loops in
// ieee_writer_finish_unit and ieee695_debug_bytes rely on. Empty ranges and ranges with an
// all_ones bound are ignored.
void ieee_writer_state::add_range(bool global, uint64_t low, uint64_t high) {
  if (low == high || low == all_ones || high == all_ones) return;
  std::vector<ieee_range> &list = global ? global_ranges : ranges;
  for (size_t i = 0; i < list.size(); ++i) {
    ieee_range &r = list[i];
    // Touching counts as overlapping. With {0x10, 0x20} and {0x30, 0x40} in the list, adding
    // [0x20, 0x30) first widens the first range to 0x30, then the inner loop absorbs the second,
    // leaving {0x10, 0x40}.
    if (r.low <= high && low <= r.high) {
      r.low = std::min(r.low, low);
      r.high = std::max(r.high, high);
      size_t j = i + 1;
      while (j < list.size() && list[j].low <= r.high) {
        r.high = std::max(r.high, list[j].high);
        ++j;
      }
      list.erase(list.begin() + static_cast<ptrdiff_t>(i) + 1,
                 list.begin() + static_cast<ptrdiff_t>(j));
      return;
    }
    // The first range that begins beyond HIGH marks the insertion point; stopping here is what
    // keeps the order.
    if (r.low > high) {
      list.insert(list.begin() + static_cast<ptrdiff_t>(i), {low, high});
      return;
    }
  }
  list.push_back({low, high});
}

// ---------------------------------------------------------------------------
// Units, functions, blocks, variables and lines.

namespace {

bool write_pending_lineno(ieee_writer_state *s) {
  // The first line of a unit opens the main file's block, whichever file the line itself is in.
  // The empty-named NN record gives the line records a name index to hang on.
  if (s->linenos.empty()) {
    s->lineno_name_indx = s->name_indx++;
    if (!block_header(s->linenos, IEEE_BB_SOURCE_FILE, s->filename)) return false;
    s->linenos.byte(IEEE_NN);
    s->linenos.number(s->lineno_name_indx);
    if (!s->linenos.id("")) return false;
    s->lineno_filename = s->filename;
  }
  const std::string &pending = s->pending_lineno_filename;
  // At most one included file is open inside the main file's block. Lines from a.c, b.h, c.h and
  // a.c again give: open a.c, open b.h, close b.h and open c.h, close c.h and start a new NN for
  // a.c.
  if (!same_file(pending, s->lineno_filename)) {
    if (!same_file(s->filename, s->lineno_filename)) {
      // Close the included file's block.
      s->linenos.byte(IEEE_BE);
      if (same_file(pending, s->filename)) {
        s->lineno_name_indx = s->name_indx++;
        s->linenos.byte(IEEE_NN);
        s->linenos.number(s->lineno_name_indx);
        if (!s->linenos.id("")) return false;
      }
    }
    if (!same_file(s->filename, pending)) {
      s->lineno_name_indx = s->name_indx++;
      if (!block_header(s->linenos, IEEE_BB_SOURCE_FILE, pending)) return false;
      s->linenos.byte(IEEE_NN);
      s->linenos.number(s->lineno_name_indx);
      if (!s->linenos.id("")) return false;
    }
    s->lineno_filename = pending;
  }
  // The line number goes in the ATN record and its address in an ASN record for the same name
  // index, so the two must stay together.
  s->linenos.two_bytes(IEEE_ATN);
  s->linenos.number(s->lineno_name_indx);
  s->linenos.number(0);
  s->linenos.number(7);
  s->linenos.number(s->pending_lineno);
  s->linenos.number(0);
  s->linenos.asn(s->lineno_name_indx, s->pending_lineno_addr);
  return true;
}

bool op_lineno(void *h, const char *filename, uint64_t lineno, uint64_t address) {
  ieee_writer_state *s = state_of(h);
  assert(s->have_unit);
  // Only the last entry for an address is written.
  if (s->have_pending_lineno && address != s->pending_lineno_addr && !write_pending_lineno(s))
    return false;
  s->have_pending_lineno = filename != nullptr;
  if (filename) {
    s->pending_lineno_filename = filename;
    s->pending_lineno = lineno;
    s->pending_lineno_addr = address;
  }
  return true;
}

bool op_start_compilation_unit(void *h, const char *filename) {
  ieee_writer_state *s = state_of(h);
  // The walk has no operation that ends a unit, so the previous unit is finished here and the last
  // one in ieee695_debug_bytes.
  if (s->have_unit && !ieee_writer_finish_unit(s)) return false;
  s->have_unit = true;
  s->filename = filename ? filename : "";
  s->modname = module_name(s->filename);
  // Only per-unit lists are reset. The name and type indices, the global types and the finished
  // data carry on, so that indices stay unique over the whole output.
  s->types.clear();
  s->vars.clear();
  s->cxx.clear();
  s->linenos.clear();
  s->ranges.clear();
  if (!block_header(s->types, IEEE_BB_LOCAL_TYPES, s->modname)) return false;
  ++s->name_indx;
  return block_header(s->vars, IEEE_BB_MODULE, s->modname);
}

// Nothing to record, since each op_lineno call brings its own file name.
bool op_start_source(void *, const char *) { return true; }

bool op_start_function(void *h, const char *name, bool global) {
  ieee_writer_state *s = state_of(h);
  // The return type is on top of the stack. Its reference flag has to be read before the pop,
  // which yields only the index.
  bool referencep = s->top().referencep;
  uint64_t retindx = s->pop_type();
  assert(s->fntype.empty() && s->fnargs.empty());
  s->fnname = name;
  ieee_buflist *list;
  // The function's type is built in fntype rather than in the types list, because types met in the
  // body are written there before this record can be completed: its argument count is known only
  // in op_end_function.
  if (!s->define_named_type(name, all_ones, 0, false, true, &s->fntype, &list)) return false;
  s->fntype.byte('x');
  s->fntype.number(0x40);
  s->fntype.number(0);
  s->fntype.number(0);
  s->fntype.number(retindx);
  uint64_t fnindx = s->pop_type();
  s->fnargs.clear();
  s->fnargcount = 0;
  // The type record cannot say that the result is a reference, so a C++ 'R' record does. Its count
  // of 3 covers the letter, the scope (0 global, 1 static) and the name.
  if (referencep) {
    uint64_t indx = s->name_indx++;
    cxx_record_head(s->cxx, indx, 3);
    s->cxx.asn(indx, 'R');
    s->cxx.asn(indx, global ? 0 : 1);
    if (!s->cxx.atn65(indx, name)) return false;
  }
  assert(!s->vars.empty());
  // This block header is left unfinished: the start address that completes it is written by the
  // first op_begin_block, so nothing else may be added to vars in between.
  s->vars.byte(IEEE_BB);
  s->vars.byte(global ? IEEE_BB_GLOBAL_FUNCTION : IEEE_BB_LOCAL_FUNCTION);
  s->vars.number(0);
  if (!s->vars.id(name)) return false;
  s->vars.number(0);
  s->vars.number(fnindx);
  s->block_depth = 1;
  return true;
}

// Called between op_start_function and the first op_begin_block. The type index goes to the
// argument list at once, but the variable record must wait for the block's address. The name
// pointer is kept as it is, so it has to stay valid until then.
bool op_function_parameter(void *h, const char *name, debug_parm_kind kind, uint64_t value) {
  ieee_writer_state *s = state_of(h);
  assert(s->block_depth == 1);
  bool referencep = s->top().referencep;
  uint64_t indx = s->pop_type();
  s->pending_parms.push_back({name, indx, referencep, kind, value});
  s->fnargs.number(indx);
  ++s->fnargcount;
  return true;
}

// Declared early because op_begin_block writes the parameters through it.
bool op_variable(void *h, const char *name, debug_var_kind kind, uint64_t value);

bool op_begin_block(void *h, uint64_t address) {
  ieee_writer_state *s = state_of(h);
  // Depth 1 means the function's outermost block: the address completes the header from
  // op_start_function, and the parameters can follow it.
  if (s->block_depth == 1) {
    s->vars.number(address);
    unsigned refcount = 0;
    for (const ieee_pending_parm &p : s->pending_parms) {
      // Parameters go through op_variable, which takes its type from the stack, so the saved index
      // and flag are pushed again. Size 0 does no harm, as register and local variables add no
      // address range.
      s->push_type(p.indx, 0, false, false);
      s->top().referencep = p.referencep;
      if (p.referencep) ++refcount;
      debug_var_kind vkind = p.kind == DEBUG_PARM_REG || p.kind == DEBUG_PARM_REF_REG
                                 ? DEBUG_VAR_REGISTER
                                 : DEBUG_VAR_LOCAL;
      if (!op_variable(h, p.name, vkind, p.value)) return false;
    }
    // One 'B' record lists which parameters are references, counting positions from 1. For f(int
    // a, T &b, U &c) refcount is 2, the count is 5 (the letter, the name, a 0 and two positions)
    // and the positions are 2 and 3.
    if (refcount > 0) {
      uint64_t indx = s->name_indx++;
      cxx_record_head(s->vars, indx, refcount + 3);
      s->vars.asn(indx, 'B');
      if (!s->vars.atn65(indx, s->fnname)) return false;
      s->vars.asn(indx, 0);
      uint64_t position = 1;
      for (const ieee_pending_parm &p : s->pending_parms) {
        if (p.referencep) s->vars.asn(indx, position);
        ++position;
      }
    }
    s->pending_parms.clear();
  } else {
    // An inner block is written as a local function with an empty name and type 0, followed by its
    // start address.
    s->vars.byte(IEEE_BB);
    s->vars.byte(IEEE_BB_LOCAL_FUNCTION);
    s->vars.number(0);
    if (!s->vars.id("")) return false;
    s->vars.number(0);
    s->vars.number(0);
    s->vars.number(address);
  }
  // op_end_block pops this start again, so the calls must nest. The depth goes from 1 to 2 for the
  // outermost block and is back at 1 when op_end_function checks it.
  s->pending_ranges.push_back(address);
  ++s->block_depth;
  return true;
}

bool op_end_block(void *h, uint64_t address) {
  ieee_writer_state *s = state_of(h);
  s->vars.byte(IEEE_BE);
  // The block's end is written as its last address, while ADDRESS is one past it: a block from
  // 0x100 to 0x140 ends with 0x13F and adds the range [0x100, 0x140).
  s->vars.number(address - 1);
  assert(!s->pending_ranges.empty());
  uint64_t start = s->pending_ranges.back();
  s->pending_ranges.pop_back();
  s->add_range(false, start, address);
  --s->block_depth;
  // Remembered as the address for the C++ block that ieee_writer_finish_unit writes.
  s->highaddr = std::max(s->highaddr, address);
  return true;
}

bool op_end_function(void *h) {
  ieee_writer_state *s = state_of(h);
  assert(s->block_depth == 1);
  s->block_depth = 0;
  // Only now is the number of arguments known. It ends fntype, and the argument indices with a
  // closing 0 must come right after it, so the two lists are appended in this order.
  s->fntype.number(s->fnargcount);
  s->fnargs.number(0);
  s->start_local_types();
  s->types.append(s->fntype);
  s->types.append(s->fnargs);
  s->fnname.clear();
  s->fntype.clear();
  s->fnargs.clear();
  s->fnargcount = 0;
  return true;
}

bool op_variable(void *h, const char *name, debug_var_kind kind, uint64_t value) {
  ieee_writer_state *s = state_of(h);
  // Size and flag are read before the pop removes the entry.
  unsigned size = s->top().size;
  bool referencep = s->top().referencep;
  uint64_t indx = s->pop_type();
  assert(!s->vars.empty());
  uint64_t nindx = s->name_indx++;
  s->vars.byte(IEEE_NN);
  s->vars.number(nindx);
  if (!s->vars.id(name)) return false;
  s->vars.two_bytes(IEEE_ATN);
  s->vars.number(nindx);
  s->vars.number(indx);
  unsigned refscope = 2;
  switch (kind) {
    case DEBUG_VAR_GLOBAL:
    case DEBUG_VAR_STATIC:
    case DEBUG_VAR_LOCAL_STATIC:
      // Variables with a fixed address give it in a separate ASN record and claim [value, value +
      // size) for the unit. Locals and registers put their offset or number in the ATN record
      // itself.
      s->vars.number(kind == DEBUG_VAR_GLOBAL ? 8 : 3);
      s->add_range(false, value, value + size);
      s->vars.asn(nindx, value);
      refscope = kind == DEBUG_VAR_GLOBAL ? 0 : kind == DEBUG_VAR_STATIC ? 1 : 2;
      break;
    case DEBUG_VAR_LOCAL:
      s->vars.number(1);
      s->vars.number(value);
      break;
    case DEBUG_VAR_REGISTER:
      // Register numbers change only for m68k and i960, which we do not know.
      s->vars.number(2);
      s->vars.number(value);
      break;
    default:
      std::abort();
  }
  if (referencep) {
    // References of global or file scope (0 and 1) go to the unit's C++ block. Those of scope 2
    // stay in vars, inside the function block that is open at this point.
    ieee_buflist &list = refscope < 2 ? s->cxx : s->vars;
    uint64_t rindx = s->name_indx++;
    cxx_record_head(list, rindx, 3);
    list.asn(rindx, 'R');
    list.asn(rindx, refscope);
    if (!list.atn65(rindx, name)) return false;
  }
  return true;
}

// These constants are accepted but leave no record; returning true lets the walk go on.
bool op_integer_constant_decl(void *, const char *, int64_t) { return true; }
bool op_float_constant_decl(void *, const char *, double) { return true; }

}  // namespace

// Needs an open unit, since op_lineno asserts one; have_unit is therefore cleared only at the end.
bool ieee_writer_finish_unit(ieee_writer_state *s) {
  if (!s->types.empty()) s->types.byte(IEEE_BE);
  // The C++ records become a pseudo function inside the module block, so this must come before the
  // BE that closes vars. Start and end are both the last address of the highest block seen.
  if (!s->cxx.empty()) {
    s->vars.byte(IEEE_BB);
    s->vars.byte(IEEE_BB_LOCAL_FUNCTION);
    s->vars.number(0);
    if (!s->vars.id(IEEE_CXX_BLOCK_NAME)) return false;
    s->vars.number(0);
    s->vars.number(0);
    s->vars.number(s->highaddr - 1);
    s->vars.append(s->cxx);
    s->vars.byte(IEEE_BE);
    s->vars.number(s->highaddr - 1);
  }
  if (!s->vars.empty()) s->vars.byte(IEEE_BE);
  // Flushes the line held back by op_lineno. It must precede the test below, because it may be
  // what starts the list.
  if (!op_lineno(s, nullptr, 0, all_ones)) return false;
  if (!s->linenos.empty()) {
    s->linenos.byte(IEEE_BE);
    // If the last line was in an included file, two blocks are open and both need a BE.
    if (!same_file(s->lineno_filename, s->filename)) s->linenos.byte(IEEE_BE);
  }
  s->data.append(s->types);
  s->data.append(s->vars);
  s->data.append(s->linenos);
  if (!block_header(s->data, IEEE_BB_ASM_MODULE, s->modname) || !s->data.id("")) return false;
  s->data.number(0);
  if (!s->data.id("TOLK trasp")) return false;
  const std::vector<ieee_range> &ranges = s->ranges;
  for (size_t i = 0; i < ranges.size();) {
    uint64_t low = ranges[i].low, high = ranges[i].high;
    vof_section *section = section_holding(s->object, low, high);
    ++i;
    // A range that no single section holds is left out, and so is every range when there is no
    // object.
    if (!section) continue;
    uint64_t section_end = section->vma + section->size;
    // Ranges in the same section with a gap of up to 0x1000 share one block. In a section from 0
    // to 0x2000, [0, 0x100) and [0x900, 0xA00) give a single [0, 0xA00).
    while (i < ranges.size() && ranges[i].low <= high + 0x1000 && ranges[i].high <= section_end) {
      high = std::max(high, ranges[i].high);
      ++i;
    }
    if (!write_bb11(s->data, section, low, high)) return false;
    // Recorded after the merge, so the bridged gaps also count as covered when ieee695_debug_bytes
    // looks for uncovered parts.
    s->add_range(true, low, high);
  }
  s->data.byte(IEEE_BE);
  s->have_unit = false;
  s->types.clear();
  s->vars.clear();
  s->cxx.clear();
  s->linenos.clear();
  s->lineno_filename.clear();
  return true;
}

// The entries are matched to the slots by position alone, so their order must follow the fields of
// debug_writer_ops.
const debug_writer_ops ieee_writer_ops = {
    op_start_compilation_unit,
    op_start_source,
    ieee_writer_type_ops::unknown_type,
    ieee_writer_type_ops::void_kind_type,
    ieee_writer_type_ops::int_type,
    ieee_writer_type_ops::floating_type,
    ieee_writer_type_ops::complex_float_type,
    ieee_writer_type_ops::boolean_type,
    ieee_writer_type_ops::enum_type,
    ieee_writer_type_ops::pointer_type,
    ieee_writer_type_ops::function_type,
    ieee_writer_type_ops::reference_type,
    ieee_writer_type_ops::range_type,
    ieee_writer_type_ops::array_of_type,
    ieee_writer_type_ops::set_of_type,
    ieee_writer_type_ops::member_offset_type,
    ieee_writer_type_ops::member_function_type,
    ieee_writer_type_ops::const_qualified_type,
    ieee_writer_type_ops::volatile_qualified_type,
    ieee_writer_type_ops::start_struct_type,
    ieee_writer_type_ops::struct_field,
    ieee_writer_type_ops::end_struct_type,
    ieee_writer_type_ops::start_class_type,
    ieee_writer_type_ops::class_static_member,
    ieee_writer_type_ops::class_baseclass,
    ieee_writer_type_ops::class_start_method,
    ieee_writer_type_ops::class_method_variant,
    ieee_writer_type_ops::class_static_method_variant,
    ieee_writer_type_ops::class_end_method,
    ieee_writer_type_ops::end_class_type,
    ieee_writer_type_ops::typedef_type,
    ieee_writer_type_ops::tagged_type_ref,
    ieee_writer_type_ops::define_typedef,
    ieee_writer_type_ops::define_tag,
    op_integer_constant_decl,
    op_float_constant_decl,
    ieee_writer_type_ops::typed_constant_decl,
    op_variable,
    op_start_function,
    op_function_parameter,
    op_begin_block,
    op_end_block,
    op_end_function,
    op_lineno,
};

bool ieee695_debug_bytes(vof *object, debug_model *model, std::vector<uint8_t> *out) {
  ieee_writer_state s;
  s.object = object;
  // *OUT is filled only on success, so after a failure it is empty.
  out->clear();
  if (!debug_write_all_units(model, &ieee_writer_ops, &s)) return false;
  if (s.have_unit && !ieee_writer_finish_unit(&s)) return false;
  // Done before the global type block is closed and moved, while type records can still be added.
  if (!ieee_writer_undefined_tags(&s) || s.error) return false;
  if (!s.global_types.empty()) {
    // The block ends with one more type, a pointer to built-in 33, itself the pointer to void. It
    // takes the next name and type index without advancing them, as nothing after this allocates
    // any.
    s.global_types.byte(IEEE_NN);
    s.global_types.number(s.name_indx);
    if (!s.global_types.id("")) return false;
    s.global_types.byte(IEEE_TY);
    s.global_types.number(s.type_indx);
    s.global_types.byte(IEEE_CE);
    s.global_types.number(s.name_indx);
    s.global_types.byte('P');
    s.global_types.number(IEEE_BUILTIN_POINTER + 1);
    s.global_types.byte(IEEE_BE);
    // The global types grew while the units were written but must come before them, so the data is
    // appended to this list and the result takes its place.
    s.global_types.append(s.data);
    s.data = std::move(s.global_types);
  }
  // Describe what no unit covered, so that a debugger knows the ranges.
  s.vars.clear();
  // Opens the block on first use only, so an object that is fully covered gets none. The vars list
  // is free to be reused, since the units are finished.
  auto uncovered = [&](vof_section *section, uint64_t low, uint64_t high) {
    if (s.vars.empty()) {
      if (!block_header(s.vars, IEEE_BB_ASM_MODULE, module_name(vof_file_name(object))) ||
          !s.vars.id(""))
        return false;
      s.vars.number(0);
      if (!s.vars.id("TOLK trasp")) return false;
    }
    return write_bb11(s.vars, section, low, high);
  };
  for (vof_section *section = object ? vof_first_section(object) : nullptr; section;
       section = section->next) {
    uint64_t low = section->vma, high = section->vma + section->size;
    // The covered ranges are sorted and disjoint, so one forward pass per section is enough.
    size_t r = 0;
    while (r < s.global_ranges.size() && s.global_ranges[r].high <= low) ++r;
    while (low < high) {
      if (r == s.global_ranges.size() || s.global_ranges[r].low >= high) {
        if (!uncovered(section, low, high)) return false;
        break;
      }
      const ieee_range &covered = s.global_ranges[r];
      // Gaps of up to 0x100 before a covered range are passed over, but a section's tail is
      // written whatever its size. For a section [0, 0x1000) with [0x80, 0x400) covered, only
      // [0x400, 0x1000) is described.
      if (low < covered.low && covered.low - low > 0x100 && !uncovered(section, low, covered.low))
        return false;
      low = std::max(low, covered.high);
      ++r;
    }
  }
  if (!s.vars.empty()) {
    s.vars.byte(IEEE_BE);
    s.data.append(s.vars);
  }
  *out = std::move(s.data.bytes);
  return true;
}

bool write_ieee695_debug_info(vof *object, debug_model *model) {
  std::vector<uint8_t> bytes;
  if (!ieee695_debug_bytes(object, model, &bytes)) return false;
  if (bytes.empty()) return true;
  // STEP is set before each call, so the message names the one that failed. The size has to be set
  // before the contents are stored.
  const char *step = "vof_make_section";
  vof_section *section = vof_new_section_with_flags(object, ".debug", HAS_CONTENTS | DEBUGGING);
  if (section) {
    step = "vof_set_section_size";
    if (vof_set_section_size(section, bytes.size())) {
      step = "vof_set_section_contents";
      if (vof_set_section_contents(object, section, bytes.data(), 0, bytes.size())) return true;
    }
  }
  std::fprintf(stderr, "%s: %s: %s\n", vof_file_name(object), step,
               vof_error_text(vof_last_error()));
  return false;
}
