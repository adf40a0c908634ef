// DWARF address-to-line lookup for the backtrace: per module, a sorted map
// from address ranges to compilation units (DWARF 2 to 5); a unit's line
// table and function tree (with inlined calls) are read the first time a pc
// falls into it.  Every byte goes through a bounded cursor; the first
// overrun of a buffer is reported once and reads then give 0.
#include <cstdio>

#include "libbacktrace/internal.h"
#include "libmoru/dwarf_constants.h"
#include "vof/dwarf/form_value.h"
#include "vof/support/bytes.h"

// Indexed by dwarf_section_index, so the order here must match that enum. section_buf() takes the
// name for error messages from this table.
const char *const dwarf_section_names[DEBUG_MAX] = {
    ".debug_info", ".debug_line",        ".debug_abbrev",   ".debug_ranges",   ".debug_str",
    ".debug_addr", ".debug_str_offsets", ".debug_line_str", ".debug_rnglists",
};

namespace {

// The range-list entry kinds (the other DWARF numbers are the shared ones).
enum : uint64_t {
  DW_RLE_end_of_list = 0,
  DW_RLE_base_addressx = 1,
  DW_RLE_startx_endx = 2,
  DW_RLE_startx_length = 3,
  DW_RLE_offset_pair = 4,
  DW_RLE_base_address = 5,
  DW_RLE_start_end = 6,
  DW_RLE_start_length = 7,
};

// Hostile DWARF may nest entries without end; the walks over them recurse,
// so their depth is bounded.
constexpr int max_die_depth = 512;

// A section buffer: a bounded cursor, the section's name and where the
// buffer starts in it, for messages.
class dwarf_buf {
 public:
  // `start` is the section's first byte and `data` the buffer's, so positions in messages are
  // section offsets: a buffer 64 bytes into .debug_info that fails at its byte 5 reports 69. With
  // a null pointer the base is 0.
  dwarf_buf(const char *name, const unsigned char *start, const unsigned char *data, size_t size,
            bool big, bt_error_callback ecb, void *cbdata)
      : name_(name),
        base_(data && start ? size_t(data - start) : 0),
        cur_(data, size, big),
        ecb_(ecb),
        data_(cbdata) {}

  // Reports only; the cursor is not failed, so a caller that has to stop must return false or call
  // fail() itself. snprintf cuts a message that does not fit the buffer, and errnum 0 marks a
  // format problem.
  void error(const char *msg) {
    char b[200];
    std::snprintf(b, sizeof b, "%s in %s at %d", msg, name_, int(base_ + cur_.pos()));
    ecb_(data_, b, 0);
  }
  // Turns the cursor's failed state into a single message. The failure stays, and reported_ keeps
  // later calls quiet while they still return false.
  bool check() {
    if (cur_.failed()) {
      if (!reported_) error("DWARF underflow");
      reported_ = true;
      return false;
    }
    return true;
  }
  bool ok() const { return !cur_.failed(); }
  size_t left() const { return cur_.remaining(); }
  size_t pos() const { return cur_.pos(); }
  const unsigned char *here() const { return cur_.here(); }

  uint8_t u8() { return check_val(cur_.u8()); }
  uint16_t u16() { return check_val(cur_.u16()); }
  uint32_t u24() { return check_val(cur_.u24()); }
  uint32_t u32() { return check_val(cur_.u32()); }
  uint64_t u64() { return check_val(cur_.u64()); }
  uint64_t offset(bool is_dwarf64) { return is_dwarf64 ? u64() : u32(); }
  // The size comes from the input, so it is checked on each read. A bad one gives its own message;
  // setting reported_ then stops check() from adding an underflow message for the same problem.
  uint64_t address(int addrsize) {
    if (addrsize != 1 && addrsize != 2 && addrsize != 4 && addrsize != 8) {
      error("unrecognized address size");
      cur_.fail();
      reported_ = true;
      return 0;
    }
    return check_val(cur_.uval(unsigned(addrsize)));
  }
  uint64_t uleb() {
    vof_leb128 r = cur_.leb128(false);
    return leb_result(r, "LEB128 overflows uint64_t");
  }
  int64_t sleb() {
    vof_leb128 r = cur_.leb128(true);
    return int64_t(leb_result(r, "signed LEB128 overflows uint64_t"));
  }
  // Returns a pointer into the section, not a copy, so the string lives as long as the section
  // data does. Null means no complete string could be read.
  const char *str() {
    std::string_view s = cur_.cstr();
    if (!check()) return nullptr;
    return s.data();
  }
  // The comparison is done in 64 bits before the cast to size_t; casting first could cut a huge
  // length down to a small, valid-looking one where size_t is 32 bits.
  bool skip(uint64_t n) {
    if (n > cur_.remaining()) {
      cur_.fail();
      return check();
    }
    cur_.skip(size_t(n));
    return true;
  }
  // For callers that print a more exact message themselves: the cursor stops, and reported_
  // suppresses the generic underflow message.
  void fail() {
    cur_.fail();
    reported_ = true;
  }
  // The cursor itself, for the shared readers; check() reports their
  // failure.
  vof_cursor &cursor() { return cur_; }

 private:
  // Hands the value back even when the read failed, so a run of fields can be read in a row and
  // ok() tested once afterwards, before the values are used.
  template <typename T>
  T check_val(T v) {
    check();
    return v;
  }
  // Three outcomes: a failed cursor or an unfinished number gives 0 and stops the buffer, while a
  // number too large for 64 bits is reported but its value is still returned and reading goes on.
  uint64_t leb_result(const vof_leb128 &r, const char *overflow) {
    if (cur_.failed()) {
      check();
      return 0;
    }
    if (!r.complete) {
      cur_.fail();
      check();
      return 0;
    }
    // Overflow leaves the cursor in step with the input, so it is not treated as a failure.
    if (r.overflow) error(overflow);
    return r.value;
  }

  const char *name_;
  size_t base_;  // of the buffer within its section
  vof_cursor cur_;
  bt_error_callback ecb_;
  void *data_;
  bool reported_ = false;
};

// Says how to interpret a value, whatever form it was stored in. Code that uses attributes tests
// this rather than the form, so several forms share one encoding.
enum attr_val_encoding {
  ATTR_VAL_NONE,
  ATTR_VAL_ADDRESS,
  ATTR_VAL_ADDRESS_INDEX,
  ATTR_VAL_UINT,
  ATTR_VAL_SINT,
  ATTR_VAL_STRING,
  ATTR_VAL_STRING_INDEX,
  ATTR_VAL_REF_UNIT,
  ATTR_VAL_REF_INFO,
  ATTR_VAL_REF_ALT_INFO,
  ATTR_VAL_REF_SECTION,
  ATTR_VAL_REF_TYPE,
  ATTR_VAL_RNGLISTS_INDEX,
  ATTR_VAL_BLOCK,
  ATTR_VAL_EXPR,
};

// `encoding` decides which member counts: `string` for ATTR_VAL_STRING, `sint` for ATTR_VAL_SINT,
// `uint` for addresses, indexes, references and unsigned numbers. Blocks and expressions are read
// past and leave the members zero.
struct attr_val {
  attr_val_encoding encoding;
  uint64_t uint;
  int64_t sint;
  const char *string;
};

// implicit_const is set only for DW_FORM_implicit_const, whose value sits in the abbreviation
// table and takes no bytes in the entry itself.
struct attr {
  uint64_t name;
  uint64_t form;
  int64_t implicit_const;
};

struct abbrev {
  uint64_t code;
  uint64_t tag;
  int has_children;
  size_t num_attrs;
  attr *attrs;
};

// Sorted by code once read_abbrevs() has finished; lookup_abbrev() depends on that order.
struct abbrevs {
  size_t num_abbrevs;
  abbrev *abbrevs;
};

// idx is the row's position in the line program. It breaks ties between rows with the same pc when
// they are sorted.
struct line_entry {
  uintptr_t pc;
  const char *filename;
  int lineno;
  int idx;
};

struct function;

// Half-open, low included and high not, with the module's base already added. A function with
// several separate ranges has several of these pointing at the same `function`.
struct function_addrs {
  uint64_t low;
  uint64_t high;
  function *func;
};

// caller_filename and caller_lineno give the place of the call when this is an inlined copy.
// `inlined` holds the ranges nested directly in this function, sorted by function_addrs_order so
// that innermost() can search them.
struct function {
  const char *name;
  const char *caller_filename;
  int caller_lineno;
  function_addrs *inlined;
  size_t inlined_count;
};

// Offsets here have two origins: low_offset is the unit header, from which references inside the
// unit are counted, and unit_data_offset is the first entry after the header. referenced_name()
// converts between them. The struct is zeroed when created, so a base that the unit does not give
// stays 0.
struct dwarf_unit {
  const unsigned char *unit_data;
  size_t unit_data_len;
  size_t unit_data_offset;  // of unit_data within .debug_info
  size_t low_offset;        // of the unit header within .debug_info
  size_t high_offset;
  int version;
  int is_dwarf64;
  int addrsize;
  abbrevs abbrev_table;
  const char *filename;
  const char *comp_dir;
  const char *abs_filename;
  uint64_t lineoff;
  // Needed because 0 is a valid offset into .debug_line and cannot mean "absent".
  bool has_lineoff;
  uint64_t str_offsets_base;
  uint64_t addr_base;
  uint64_t rnglists_base;
  uint64_t low_pc;    // base of the unit's range lists
  line_entry *lines;  // null: not read; all ones: useless
  size_t lines_count;
  function_addrs *functions;
  size_t functions_count;
};

// Addresses include the module's base, so a pc is compared with them directly. A unit can own many
// ranges.
struct unit_range {
  uint64_t low;
  uint64_t high;
  dwarf_unit *u;
};

// One loaded object. Modules form a list that starts at state->fileline_data and is searched in
// order. `sections` holds pointers to the section bytes; names handed to callbacks can point
// straight into them, so the bytes must outlive the module.
struct dwarf_module {
  dwarf_module *next;
  uintptr_t base_address;
  unit_range *addrs;
  size_t addrs_count;
  dwarf_sections sections;
  int is_bigendian;
};

// Distinct from null, so a unit whose line table could not be read is not tried again at each
// lookup. It is only compared against, never dereferenced.
line_entry *const useless_lines = reinterpret_cast<line_entry *>(~uintptr_t(0));

// A line-table header's directories and file names.
struct line_header {
  int version;
  int addrsize;
  unsigned min_insn_len;
  unsigned max_ops_per_insn;
  int line_base;
  unsigned line_range;
  unsigned opcode_base;
  const unsigned char *opcode_lengths;
  bt_array<const char *> dirs;
  bt_array<const char *> filenames;
};

// Everything a read needs: the state, the module, the callbacks.
struct reader {
  bt_state *state;
  const dwarf_module *module;
  bt_error_callback ecb;
  void *data;

  // Does not check offset and size against the section; callers do that first. The section start
  // is passed along so that messages show section offsets.
  dwarf_buf section_buf(dwarf_section_index which, size_t offset, size_t size) const {
    const dwarf_sections &s = module->sections;
    return dwarf_buf(dwarf_section_names[which], s.data[which], s.data[which] + offset, size,
                     module->is_bigendian, ecb, data);
  }
  void *alloc(size_t n) const { return bt_alloc(state, n, ecb, data); }

  // dir + "/" + name, in the reader's own memory.
  const char *join(const char *dir, const char *name) const {
    size_t dl = std::strlen(dir), nl = std::strlen(name);
    // The 2 extra bytes hold the slash and the terminator: "/src" and "a.c" need 4 + 3 + 2 = 9.
    // The last memcpy takes nl + 1 bytes to bring the terminator along.
    char *s = static_cast<char *>(alloc(dl + nl + 2));
    if (!s) return nullptr;
    std::memcpy(s, dir, dl);
    s[dl] = '/';
    std::memcpy(s + dl + 1, name, nl + 1);
    return s;
  }
};

// A string from an offset into a string section; null (and a message) when
// it is out of range or has no terminator.
const char *section_string(const reader &r, dwarf_buf &buf, dwarf_section_index which,
                           uint64_t offset, const char *msg) {
  const dwarf_sections &s = r.module->sections;
  // The offset test comes first because the subtraction after it would wrap for an offset past the
  // end. Finding the zero inside the section lets callers use the result as an ordinary C string.
  if (offset >= s.size[which] ||
      !std::memchr(s.data[which] + offset, 0, size_t(s.size[which] - offset))) {
    buf.error(msg);
    return nullptr;
  }
  return reinterpret_cast<const char *>(s.data[which] + offset);
}

bool read_attribute(const reader &r, uint64_t form, int64_t implicit_val, dwarf_buf &buf,
                    bool is_dwarf64, int version, int addrsize, attr_val *val) {
  *val = attr_val{ATTR_VAL_NONE, 0, 0, nullptr};
  // Address size, offset size and version together set the widths of forms whose size is not
  // fixed. The offset size is 8 in 64-bit DWARF and 4 otherwise.
  const dwarf_form_unit widths{unsigned(addrsize), is_dwarf64 ? 8u : 4u, unsigned(version)};
  dwarf_form_value v;
  // A chain of DW_FORM_indirect is followed this far.
  constexpr unsigned max_indirect = 9;
  dwarf_form_status status = dwarf_read_form_value(buf.cursor(), form, implicit_val, widths,
                                                   dwarf_reading::strict, &v, max_indirect);
  // An overflowing number is reported, but the entry is still usable because its bytes were
  // consumed; only the status below decides whether reading stops.
  if (v.overflow)
    buf.error(v.form == DW_FORM_sdata ? "signed LEB128 overflows uint64_t"
                                      : "LEB128 overflows uint64_t");
  switch (status) {
    case dwarf_form_status::ok:
      break;
    case dwarf_form_status::truncated:
      return buf.check();
    case dwarf_form_status::bad_address_size:
      buf.error("unrecognized address size");
      buf.fail();
      return false;
    // With an unknown form the length of the value is unknown too, so the following attributes
    // cannot be located and the caller has to give up.
    default:
      buf.error("unrecognized DWARF form");
      return false;
  }
  switch (v.form) {
    case DW_FORM_addr:
      val->encoding = ATTR_VAL_ADDRESS;
      val->uint = v.u;
      break;
    case DW_FORM_block2:
    case DW_FORM_block4:
    case DW_FORM_block:
    case DW_FORM_block1:
    case DW_FORM_data16:
      // The bytes have been stepped over by the form reader; no lookup needs the contents, so only
      // the kind is recorded.
      val->encoding = ATTR_VAL_BLOCK;
      break;
    case DW_FORM_exprloc:
      val->encoding = ATTR_VAL_EXPR;
      break;
    case DW_FORM_data1:
    case DW_FORM_flag:
    case DW_FORM_data2:
    case DW_FORM_data4:
    case DW_FORM_data8:
    case DW_FORM_udata:
    case DW_FORM_flag_present:
    case DW_FORM_loclistx:
      val->encoding = ATTR_VAL_UINT;
      val->uint = v.u;
      break;
    case DW_FORM_string:
      val->encoding = ATTR_VAL_STRING;
      val->string = reinterpret_cast<const char *>(v.bytes.data());
      break;
    case DW_FORM_strp:
      val->encoding = ATTR_VAL_STRING;
      val->string = section_string(r, buf, DEBUG_STR, v.u, "DW_FORM_strp out of range");
      return val->string != nullptr;
    case DW_FORM_line_strp:
      val->encoding = ATTR_VAL_STRING;
      val->string = section_string(r, buf, DEBUG_LINE_STR, v.u, "DW_FORM_line_strp out of range");
      return val->string != nullptr;
    // These two are signed. Where an unsigned number is expected, unsigned_value() converts one
    // that is not negative.
    case DW_FORM_sdata:
    case DW_FORM_implicit_const:
      val->encoding = ATTR_VAL_SINT;
      val->sint = v.s;
      break;
    case DW_FORM_ref_addr:
      val->encoding = ATTR_VAL_REF_INFO;
      val->uint = v.u;
      break;
    case DW_FORM_ref1:
    case DW_FORM_ref2:
    case DW_FORM_ref4:
    case DW_FORM_ref8:
    case DW_FORM_ref_udata:
      val->encoding = ATTR_VAL_REF_UNIT;
      val->uint = v.u;
      break;
    case DW_FORM_sec_offset:
      val->encoding = ATTR_VAL_REF_SECTION;
      val->uint = v.u;
      break;
    case DW_FORM_ref_sig8:
      val->encoding = ATTR_VAL_REF_TYPE;
      val->uint = v.u;
      break;
    // Kept as an index. The unit's str_offsets_base may be given by a later attribute of the same
    // entry, so resolve_string() turns it into text afterwards.
    case DW_FORM_strx:
    case DW_FORM_GNU_str_index:
    case DW_FORM_strx1:
    case DW_FORM_strx2:
    case DW_FORM_strx3:
    case DW_FORM_strx4:
      val->encoding = ATTR_VAL_STRING_INDEX;
      val->uint = v.u;
      break;
    // Kept as an index for the same reason: addr_base may not have been read yet.
    // resolve_address() does the lookup later.
    case DW_FORM_addrx:
    case DW_FORM_GNU_addr_index:
    case DW_FORM_addrx1:
    case DW_FORM_addrx2:
    case DW_FORM_addrx3:
    case DW_FORM_addrx4:
      val->encoding = ATTR_VAL_ADDRESS_INDEX;
      val->uint = v.u;
      break;
    case DW_FORM_rnglistx:
      val->encoding = ATTR_VAL_RNGLISTS_INDEX;
      val->uint = v.u;
      break;
    default:
      // The supplementary-file forms: read past, not used.
      break;
  }
  return buf.ok();
}

// Resolves a string index through .debug_str_offsets.
bool resolve_string(const reader &r, const dwarf_unit *u, dwarf_buf &buf, const attr_val &val,
                    const char **string) {
  if (val.encoding == ATTR_VAL_STRING) {
    *string = val.string;
    return true;
  }
  // An absent attribute or one that is not a string is no error: *string keeps what the caller put
  // there.
  if (val.encoding != ATTR_VAL_STRING_INDEX) return true;
  uint64_t width = u->is_dwarf64 ? 8 : 4;
  uint64_t size = r.module->sections.size[DEBUG_STR_OFFSETS];
  // The tests are ordered so that nothing wraps: the index is bounded before it is multiplied, and
  // the base is compared before it is subtracted. With size 40, width 4 and base 8, index 7 leaves
  // 40 - 28 - 8 = 4 bytes and fits; index 8 leaves 0 and is rejected.
  if (val.uint > (size / width) || u->str_offsets_base > size - val.uint * width ||
      size - val.uint * width - u->str_offsets_base < width) {
    buf.error("DW_FORM_strx value out of range");
    return false;
  }
  // A buffer of exactly one table slot, so the read cannot run into the next one.
  dwarf_buf offsets = r.section_buf(DEBUG_STR_OFFSETS,
                                    size_t(u->str_offsets_base + val.uint * width), size_t(width));
  uint64_t off = offsets.offset(u->is_dwarf64);
  if (!offsets.ok()) return false;
  *string = section_string(r, buf, DEBUG_STR, off, "DW_FORM_strx offset out of range");
  return *string != nullptr;
}

// Resolves an address index through .debug_addr.
bool resolve_address(const reader &r, const dwarf_unit *u, dwarf_buf &buf, uint64_t index,
                     uint64_t *address) {
  uint64_t size = r.module->sections.size[DEBUG_ADDR];
  uint64_t width = uint64_t(u->addrsize);
  // Same order of tests as in resolve_string(). A zero width is refused first because the division
  // would otherwise trap.
  if (width == 0 || index > size / width || u->addr_base > size - index * width ||
      size - index * width - u->addr_base < width) {
    buf.error("DW_FORM_addrx value out of range");
    return false;
  }
  dwarf_buf addrs = r.section_buf(DEBUG_ADDR, size_t(u->addr_base + index * width), size_t(width));
  *address = addrs.address(u->addrsize);
  return addrs.ok();
}

// Compares instead of subtracting, since the difference of two 64-bit codes does not fit in an
// int.
int abbrev_order(const void *a, const void *b) {
  uint64_t x = static_cast<const abbrev *>(a)->code, y = static_cast<const abbrev *>(b)->code;
  return x < y ? -1 : x > y ? 1 : 0;
}

bool read_abbrevs(const reader &r, uint64_t offset, abbrevs *out) {
  *out = {0, nullptr};
  size_t size = r.module->sections.size[DEBUG_ABBREV];
  if (offset >= size) {
    dwarf_buf b = r.section_buf(DEBUG_ABBREV, 0, size);
    b.error("abbrev offset out of range");
    return false;
  }
  // Count first, then read.
  dwarf_buf count_buf = r.section_buf(DEBUG_ABBREV, size_t(offset), size - size_t(offset));
  // This pass finds the number of abbreviations so that the list can be one allocation. Both
  // passes must consume exactly the same fields, or the second would go out of step with the
  // count.
  size_t n = 0;
  for (;;) {
    uint64_t code = count_buf.uleb();
    if (!count_buf.ok()) return false;
    if (code == 0) break;
    n++;
    count_buf.uleb();
    count_buf.u8();
    for (;;) {
      uint64_t name = count_buf.uleb(), form = count_buf.uleb();
      // This form carries an extra signed operand in the table. Leaving it unread would make its
      // bytes look like the next name and form.
      if (form == DW_FORM_implicit_const) count_buf.sleb();
      if (!count_buf.ok()) return false;
      // A pair of zeros ends the attribute list. Both must be 0, so a zero name with a real form
      // does not end it.
      if (name == 0 && form == 0) break;
    }
  }
  // An empty table is valid here; an entry that then refers to a code gets an error from
  // lookup_abbrev().
  if (n == 0) return true;
  auto *list = static_cast<abbrev *>(r.alloc(n * sizeof(abbrev)));
  if (!list) return false;
  dwarf_buf b = r.section_buf(DEBUG_ABBREV, size_t(offset), size - size_t(offset));
  for (size_t i = 0; i < n; i++) {
    abbrev &a = list[i];
    a.code = b.uleb();
    a.tag = b.uleb();
    a.has_children = b.u8();
    bt_array<attr> attrs;
    for (;;) {
      uint64_t name = b.uleb(), form = b.uleb();
      int64_t implicit = form == DW_FORM_implicit_const ? b.sleb() : 0;
      if (!b.ok()) return false;
      if (name == 0 && form == 0) break;
      attr *at = attrs.push(r.state, r.ecb, r.data);
      if (!at) return false;
      *at = {name, form, implicit};
    }
    // The vector itself is passed to the release, so items() is read only afterwards. The other
    // places that keep a vector's array follow the same order.
    bt_vector_release(r.state, &attrs.vec, r.ecb, r.data);
    a.num_attrs = attrs.count();
    a.attrs = attrs.items();
  }
  // Codes may appear in any order in the input, and the binary search needs them ascending.
  bt_sort(list, n, sizeof(abbrev), abbrev_order);
  *out = {n, list};
  return true;
}

const abbrev *lookup_abbrev(const abbrevs &table, uint64_t code, dwarf_buf &buf) {
  // Fast path for tables numbered 1, 2, 3 and so on, where code 5 sits at index 4. The stored code
  // is compared as well, so a table with gaps falls through to the binary search. Code 0 would
  // wrap to a huge index and fail the bound.
  if (code - 1 < table.num_abbrevs && table.abbrevs[code - 1].code == code)
    return &table.abbrevs[code - 1];
  size_t lo = 0, hi = table.num_abbrevs;
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    if (table.abbrevs[mid].code < code)
      lo = mid + 1;
    else if (table.abbrevs[mid].code > code)
      hi = mid;
    else
      return &table.abbrevs[mid];
  }
  buf.error("invalid abbreviation code");
  return nullptr;
}

// The attributes of one entry that the lookups care about.
struct pc_range {
  uint64_t lowpc = 0, highpc = 0, ranges = 0;
  bool have_lowpc = false, lowpc_is_index = false;
  bool have_highpc = false, highpc_is_index = false, highpc_is_relative = false;
  bool have_ranges = false, ranges_is_index = false;
};

// Stores raw values and notes what kind they are. Nothing is resolved here because the bases that
// indexes need may appear later in the same entry.
void update_pcrange(uint64_t name, const attr_val &val, pc_range *p) {
  switch (name) {
    case DW_AT_low_pc:
      if (val.encoding == ATTR_VAL_ADDRESS || val.encoding == ATTR_VAL_ADDRESS_INDEX) {
        p->lowpc = val.uint;
        p->have_lowpc = true;
        p->lowpc_is_index = val.encoding == ATTR_VAL_ADDRESS_INDEX;
      }
      break;
    case DW_AT_high_pc:
      if (val.encoding == ATTR_VAL_ADDRESS || val.encoding == ATTR_VAL_ADDRESS_INDEX) {
        p->highpc = val.uint;
        p->have_highpc = true;
        p->highpc_is_index = val.encoding == ATTR_VAL_ADDRESS_INDEX;
      } else if (val.encoding == ATTR_VAL_UINT) {
        // A high_pc given as a constant is a length from low_pc, not an address; for_each_range()
        // adds low_pc once that is resolved.
        p->highpc = val.uint;
        p->have_highpc = true;
        p->highpc_is_relative = true;
      }
      break;
    case DW_AT_ranges:
      if (val.encoding == ATTR_VAL_UINT || val.encoding == ATTR_VAL_REF_SECTION ||
          val.encoding == ATTR_VAL_RNGLISTS_INDEX) {
        p->ranges = val.uint;
        p->have_ranges = true;
        p->ranges_is_index = val.encoding == ATTR_VAL_RNGLISTS_INDEX;
      }
      break;
    default:
      break;
  }
}

// Calls add(low, high) for every address range of an entry, with the
// module's base added.  `ranges_msg` names a range offset out of range.
template <typename Add>
bool for_each_range(const reader &r, const dwarf_unit *u, const pc_range &p, uint64_t base,
                    const char *ranges_msg, dwarf_buf &info, Add add) {
  // Added just before add() is called. Until then addresses are those of the object file, which is
  // also what the range-list bases are expressed in.
  uint64_t bias = r.module->base_address;
  if (p.have_lowpc && p.have_highpc) {
    uint64_t low = p.lowpc, high = p.highpc;
    if (p.lowpc_is_index && !resolve_address(r, u, info, low, &low)) return false;
    if (p.highpc_is_index && !resolve_address(r, u, info, high, &high)) return false;
    // Has to follow the lookup of an indexed low, otherwise the length would be added to an index.
    // For low 0x1000 and a length of 0x40, high becomes 0x1040.
    if (p.highpc_is_relative) high += low;
    // The pc pair takes precedence over a range list. An empty or inverted pair yields no range
    // and is not an error.
    if (high > low) return add(low + bias, high + bias);
    return true;
  }
  if (!p.have_ranges) return true;
  if (u->version < 5) {
    size_t size = r.module->sections.size[DEBUG_RANGES];
    if (p.ranges >= size) {
      info.error(ranges_msg);
      return false;
    }
    dwarf_buf b = r.section_buf(DEBUG_RANGES, size_t(p.ranges), size - size_t(p.ranges));
    // The largest address for this size, 0xffffffff for 4 bytes. Size 8 is handled apart because
    // shifting a 64-bit value by 64 is undefined.
    uint64_t all_ones = u->addrsize >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * u->addrsize)) - 1;
    for (;;) {
      uint64_t low = b.address(u->addrsize), high = b.address(u->addrsize);
      if (!b.ok()) return false;
      if (low == 0 && high == 0) return true;
      // Not a range but a base selection: the second word replaces the base for the pairs that
      // follow, until another selection.
      if (low == all_ones) {
        base = high;
        continue;
      }
      // Empty pairs are passed over without ending the list; only a pair of zeros does that, and
      // it is tested before the base is added. A false result from add() ends the walk as a
      // failure.
      if (high > low && !add(low + base + bias, high + base + bias)) return false;
    }
  }
  size_t size = r.module->sections.size[DEBUG_RNGLISTS];
  uint64_t offset = p.ranges;
  if (p.ranges_is_index) {
    uint64_t width = u->is_dwarf64 ? 8 : 4;
    // The same wrap-proof order of tests as in resolve_string(), applied to the offset table that
    // starts at rnglists_base.
    if (p.ranges > size / width || u->rnglists_base > size - p.ranges * width ||
        size - p.ranges * width - u->rnglists_base < width) {
      info.error(ranges_msg);
      return false;
    }
    dwarf_buf t =
        r.section_buf(DEBUG_RNGLISTS, size_t(u->rnglists_base + p.ranges * width), size_t(width));
    // The table holds offsets relative to rnglists_base. In 32-bit DWARF with base 0xc and index
    // 2, the slot is at 0xc + 8 = 0x14; if it holds 0x20, the list starts at 0x2c.
    offset = t.offset(u->is_dwarf64) + u->rnglists_base;
    if (!t.ok()) return false;
  }
  if (offset >= size) {
    info.error(ranges_msg);
    return false;
  }
  dwarf_buf b = r.section_buf(DEBUG_RNGLISTS, size_t(offset), size - size_t(offset));
  for (;;) {
    uint8_t kind = b.u8();
    if (!b.ok()) return false;
    uint64_t low = 0, high = 0;
    switch (kind) {
      case DW_RLE_end_of_list:
        return true;
      case DW_RLE_base_addressx:
        if (!resolve_address(r, u, b, b.uleb(), &base)) return false;
        // Base entries describe no range, so they go straight to the next entry and skip the add()
        // below.
        continue;
      case DW_RLE_startx_endx:
        if (!resolve_address(r, u, b, b.uleb(), &low)) return false;
        if (!resolve_address(r, u, b, b.uleb(), &high)) return false;
        break;
      case DW_RLE_startx_length:
        if (!resolve_address(r, u, b, b.uleb(), &low)) return false;
        high = low + b.uleb();
        break;
      case DW_RLE_offset_pair:
        // Only this kind is relative to the current base. The others give full addresses, directly
        // or through .debug_addr, and would come out wrong if the base were added.
        low = base + b.uleb();
        high = base + b.uleb();
        break;
      case DW_RLE_base_address:
        base = b.address(u->addrsize);
        continue;
      case DW_RLE_start_end:
        low = b.address(u->addrsize);
        high = b.address(u->addrsize);
        break;
      case DW_RLE_start_length:
        low = b.address(u->addrsize);
        high = low + b.uleb();
        break;
      default:
        b.error("unrecognized DW_RLE value");
        return false;
    }
    // Tested after the operands are read and before they are used, so a list cut off in mid-entry
    // adds no range.
    if (!b.ok()) return false;
    if (high > low && !add(low + bias, high + bias)) return false;
  }
}

// Reads the attributes of the entry at the buffer's position, calling
// each(name, value) for every one.
template <typename Each>
bool read_entry_attributes(const reader &r, const dwarf_unit *u, const abbrev *a, dwarf_buf &buf,
                           Each each) {
  // Attributes are read even when nobody wants them: an entry has no length field, so the next one
  // is found only by consuming this one completely.
  for (size_t i = 0; i < a->num_attrs; i++) {
    attr_val val;
    if (!read_attribute(r, a->attrs[i].form, a->attrs[i].implicit_const, buf, u->is_dwarf64,
                        u->version, u->addrsize, &val))
      return false;
    if (!each(a->attrs[i].name, val)) return false;
  }
  return true;
}

// Extends the previous range when the new one begins at its end or one past it and belongs to the
// same unit, which keeps the map short. With 0x10-0x20 last, adding 0x20-0x30 leaves one range,
// 0x10-0x30. Only the last range is looked at.
bool add_unit_range(const reader &r, bt_array<unit_range> *vec, dwarf_unit *u, uint64_t low,
                    uint64_t high) {
  if (vec->count() > 0) {
    unit_range &last = vec->items()[vec->count() - 1];
    if (last.u == u && (low == last.high || low == last.high + 1)) {
      if (high > last.high) last.high = high;
      return true;
    }
  }
  unit_range *p = vec->push(r.state, r.ecb, r.data);
  if (!p) return false;
  *p = {low, high, u};
  return true;
}

// Walks a unit's entries for the address ranges of the unit or its
// subprograms.
bool find_unit_ranges(const reader &r, dwarf_unit *u, dwarf_buf &buf, bt_array<unit_range> *vec,
                      int depth) {
  if (depth > max_die_depth) {
    buf.error("DWARF entries nested too deeply");
    return false;
  }
  // Each call handles one list of siblings. Code 0 closes the list; at the top level the end of
  // the buffer may do so as well.
  while (buf.left() > 0) {
    uint64_t code = buf.uleb();
    if (!buf.ok()) return false;
    if (code == 0) return true;
    const abbrev *a = lookup_abbrev(u->abbrev_table, code, buf);
    if (!a) return false;
    bool is_unit = a->tag == DW_TAG_compile_unit || a->tag == DW_TAG_partial_unit ||
                   a->tag == DW_TAG_skeleton_unit;
    pc_range p;
    // Held unresolved until all attributes are read, because an indexed name needs
    // str_offsets_base, which may come after it.
    attr_val name_val{ATTR_VAL_NONE, 0, 0, nullptr}, dir_val = name_val;
    bool ok = read_entry_attributes(r, u, a, buf, [&](uint64_t name, const attr_val &val) {
      if (is_unit || a->tag == DW_TAG_subprogram) update_pcrange(name, val, &p);
      if (!is_unit) return true;
      switch (name) {
        case DW_AT_name:
          name_val = val;
          break;
        case DW_AT_comp_dir:
          dir_val = val;
          break;
        case DW_AT_stmt_list:
          if (val.encoding == ATTR_VAL_UINT || val.encoding == ATTR_VAL_REF_SECTION) {
            u->lineoff = val.uint;
            u->has_lineoff = true;
          }
          break;
        case DW_AT_str_offsets_base:
          if (val.encoding == ATTR_VAL_REF_SECTION) u->str_offsets_base = val.uint;
          break;
        case DW_AT_addr_base:
        case DW_AT_GNU_addr_base:
          if (val.encoding == ATTR_VAL_REF_SECTION) u->addr_base = val.uint;
          break;
        case DW_AT_rnglists_base:
          if (val.encoding == ATTR_VAL_REF_SECTION) u->rnglists_base = val.uint;
          break;
        default:
          break;
      }
      return true;
    });
    if (!ok) return false;
    if (is_unit) {
      if (!resolve_string(r, u, buf, name_val, &u->filename)) return false;
      if (!resolve_string(r, u, buf, dir_val, &u->comp_dir)) return false;
      // Must be set before the ranges are walked below: it is the starting base for range lists,
      // both the unit's own and those of its subprograms.
      if (p.have_lowpc && !p.lowpc_is_index) u->low_pc = p.lowpc;
      if (p.have_lowpc && p.lowpc_is_index && !resolve_address(r, u, buf, p.lowpc, &u->low_pc))
        return false;
    }
    if (is_unit || a->tag == DW_TAG_subprogram) {
      bool any = false;
      if (!for_each_range(r, u, p, u->low_pc, "ranges offset out of range", buf,
                          [&](uint64_t low, uint64_t high) {
                            any = true;
                            return add_unit_range(r, vec, u, low, high);
                          }))
        return false;
      // If the unit describes its own addresses, that is enough and its children are not visited,
      // even when the ranges turned out empty. Stopping in mid-buffer does no harm, since this
      // buffer covers one unit and the caller has already moved past it.
      if (is_unit && (any || (p.have_lowpc && p.have_highpc) || p.have_ranges)) return true;
    }
    // Reached for a unit without address attributes, whose map has to be collected from its
    // subprograms, and for other entries, which may contain subprograms.
    if (a->has_children && !find_unit_ranges(r, u, buf, vec, depth + 1)) return false;
  }
  return true;
}

// For equal starts the longer range comes first. module_lookup() scans backwards from the pc, so
// it meets the shorter, more specific range before the one enclosing it. The line offset only
// makes the order of equal ranges repeatable.
int unit_range_order(const void *a, const void *b) {
  auto *x = static_cast<const unit_range *>(a);
  auto *y = static_cast<const unit_range *>(b);
  if (x->low != y->low) return x->low < y->low ? -1 : 1;
  if (x->high != y->high) return x->high > y->high ? -1 : 1;
  if (x->u->lineoff != y->u->lineoff) return x->u->lineoff < y->u->lineoff ? -1 : 1;
  return 0;
}

// Reads unit headers one after another and collects ranges. A malformed unit fails the whole
// module, whereas units that merely have no code add nothing.
bool build_address_map(const reader &r, bt_array<unit_range> *vec) {
  size_t info_size = r.module->sections.size[DEBUG_INFO];
  dwarf_buf info = r.section_buf(DEBUG_INFO, 0, info_size);
  while (info.left() > 0) {
    size_t unit_start = info.pos();
    uint64_t len = info.u32();
    bool is_dwarf64 = false;
    // This value announces 64-bit DWARF: the real length follows in 8 bytes, and section offsets
    // in the unit are 8 bytes wide too.
    if (len == 0xffffffff) {
      len = info.u64();
      is_dwarf64 = true;
    }
    if (!info.ok()) return false;
    // The length must be known to fit before it is used to make the unit's buffer, as
    // section_buf() does not check it.
    if (len > info.left()) {
      info.fail();
      info.error("DWARF underflow");
      return false;
    }
    size_t body = info.pos();
    // The unit gets its own buffer so that a damaged entry cannot read into the next unit. The
    // outer cursor moves on by the stated length, however much of the unit is read.
    dwarf_buf unit_buf = r.section_buf(DEBUG_INFO, body, size_t(len));
    info.skip(len);
    int version = unit_buf.u16();
    if (!unit_buf.ok()) return false;
    if (version < 2 || version > 5) {
      unit_buf.error("unrecognized DWARF version");
      return false;
    }
    uint64_t unit_type = DW_UT_compile, abbrev_offset;
    int addrsize;
    // Version 5 added a unit type and moved the address size in front of the abbreviation offset;
    // earlier versions have them the other way round.
    if (version >= 5) {
      unit_type = unit_buf.u8();
      addrsize = unit_buf.u8();
      abbrev_offset = unit_buf.offset(is_dwarf64);
    } else {
      abbrev_offset = unit_buf.offset(is_dwarf64);
      addrsize = unit_buf.u8();
    }
    // These unit types have an 8-byte id before their first entry. It is not used, but must be
    // passed over.
    if (unit_type == DW_UT_skeleton || unit_type == DW_UT_split_compile) unit_buf.u64();
    if (!unit_buf.ok()) return false;
    // Type units carry no code.
    if (unit_type == DW_UT_type || unit_type == DW_UT_split_type) continue;
    auto *u = static_cast<dwarf_unit *>(r.alloc(sizeof(dwarf_unit)));
    if (!u) return false;
    // Zero is the "not yet" state of the lazily filled fields: null `lines` means the tables are
    // unread.
    std::memset(u, 0, sizeof *u);
    if (!read_abbrevs(r, abbrev_offset, &u->abbrev_table)) return false;
    size_t die_start = unit_buf.pos();
    // Remembers where the entries start so that read_unit_tables() can walk them again later; the
    // walk below uses its own cursor.
    u->unit_data = r.module->sections.data[DEBUG_INFO] + body + die_start;
    u->unit_data_len = size_t(len) - die_start;
    u->unit_data_offset = body + die_start;
    u->low_offset = unit_start;
    u->high_offset = body + size_t(len);
    u->version = version;
    u->is_dwarf64 = is_dwarf64;
    u->addrsize = addrsize;
    if (!find_unit_ranges(r, u, unit_buf, vec, 0)) return false;
  }
  return true;
}

// Line tables.

bool read_line_entries_v5(const reader &r, dwarf_unit *u, dwarf_buf &hdr, line_header *lh,
                          bool dirs) {
  uint8_t format_count = hdr.u8();
  // The count is a single byte, so at most 255 descriptions arrive and these arrays cannot
  // overflow.
  uint64_t types[256], forms[256];
  for (unsigned i = 0; i < format_count; i++) {
    types[i] = hdr.uleb();
    forms[i] = hdr.uleb();
  }
  uint64_t count = hdr.uleb();
  if (!hdr.ok()) return false;
  // Every entry takes at least a byte: a count beyond the bytes left (or
  // entries with no fields) cannot be read.
  if (count > 0 && (format_count == 0 || count > hdr.left())) {
    hdr.error("DWARF underflow");
    return false;
  }
  // Fields come in the order of the descriptions just read. Kinds other than path and directory
  // index, such as sizes or checksums, are decoded only to get past them.
  for (uint64_t n = 0; n < count; n++) {
    const char *path = nullptr;
    uint64_t dir_index = 0;
    for (unsigned i = 0; i < format_count; i++) {
      attr_val val;
      if (!read_attribute(r, forms[i], 0, hdr, u->is_dwarf64, 5, lh->addrsize, &val)) return false;
      if (types[i] == DW_LNCT_path) {
        if (!resolve_string(r, u, hdr, val, &path)) return false;
      } else if (types[i] == DW_LNCT_directory_index && val.encoding == ATTR_VAL_UINT) {
        dir_index = val.uint;
      }
    }
    if (!path) path = "";
    // Entry 0 is the compilation directory and is stored as it is; later relative ones are put
    // under it. "/src" as entry 0 and "lib" as entry 1 give "/src/lib".
    if (dirs && n > 0 && path[0] != '/' && lh->dirs.count() > 0 && lh->dirs.items()[0][0]) {
      path = r.join(lh->dirs.items()[0], path);  // relative to the compilation directory
      if (!path) return false;
    }
    // The directories must already have been read for this, which is why read_line_header() calls
    // this function for them first.
    if (!dirs && path[0] != '/') {
      if (dir_index >= lh->dirs.count()) {
        hdr.error("invalid directory index in line number program header");
        return false;
      }
      const char *dir = lh->dirs.items()[dir_index];
      if (dir && dir[0]) {
        path = r.join(dir, path);
        if (!path) return false;
      }
    }
    const char **slot =
        dirs ? lh->dirs.push(r.state, r.ecb, r.data) : lh->filenames.push(r.state, r.ecb, r.data);
    if (!slot) return false;
    *slot = path;
  }
  return true;
}

// A file name of the older headers, joined with its directory.
const char *joined_file(const reader &r, const line_header *lh, dwarf_buf &buf, const char *name,
                        uint64_t dir_index, const char *msg) {
  // An absolute name needs no directory, so its index is not even checked.
  if (name[0] == '/') return name;
  const char *dir;
  if (dir_index == 0) {
    dir = nullptr;  // the compilation directory: index 0 of dirs
  } else if (dir_index < lh->dirs.count()) {
    dir = lh->dirs.items()[dir_index];
  } else {
    buf.error(msg);
    return nullptr;
  }
  if (dir_index == 0) dir = lh->dirs.items()[0];
  // Without a known directory the name is returned as given and stays relative.
  if (!dir || !dir[0]) return name;
  return r.join(dir, name);
}

bool read_line_header(const reader &r, dwarf_unit *u, bool is_dwarf64, dwarf_buf &buf,
                      line_header *lh) {
  lh->version = buf.u16();
  if (!buf.ok()) return false;
  // The line table has its own version, which may differ from that of the unit; the header layout
  // follows this one.
  if (lh->version < 2 || lh->version > 5) {
    buf.error("unsupported line number version");
    return false;
  }
  lh->addrsize = u->addrsize;
  if (lh->version >= 5) {
    lh->addrsize = buf.u8();
    buf.u8();  // segment selector size
  }
  uint64_t hdrlen = buf.offset(is_dwarf64);
  if (!buf.ok()) return false;
  if (hdrlen > buf.left()) {
    buf.fail();
    buf.error("DWARF underflow");
    return false;
  }
  lh->min_insn_len = buf.u8();
  // The field exists only from version 4 on; 1 means an ordinary machine with one operation per
  // instruction.
  lh->max_ops_per_insn = lh->version >= 4 ? buf.u8() : 1;
  buf.u8();  // default is_stmt
  // The cast restores the sign: the byte 0xfb means -5, which lets a special opcode step back to
  // an earlier line.
  lh->line_base = int8_t(buf.u8());
  lh->line_range = buf.u8();
  lh->opcode_base = buf.u8();
  lh->opcode_lengths = buf.here();
  // There is one length byte for each standard opcode, so opcode_base 13 means 12 bytes. The test
  // for 0 prevents the subtraction from wrapping to a huge skip.
  if (lh->opcode_base > 0 && !buf.skip(lh->opcode_base - 1)) return false;
  if (!buf.ok()) return false;
  // Zero would become a divisor in the address arithmetic of read_line_program().
  if (lh->max_ops_per_insn == 0) lh->max_ops_per_insn = 1;

  if (lh->version >= 5) {
    if (!read_line_entries_v5(r, u, buf, lh, true)) return false;
    return read_line_entries_v5(r, u, buf, lh, false);
  }
  // Index 0 is the compilation directory, then the listed directories.
  const char **d0 = lh->dirs.push(r.state, r.ecb, r.data);
  if (!d0) return false;
  *d0 = u->comp_dir;
  for (;;) {
    const char *dir = buf.str();
    if (!dir) return false;
    if (!dir[0]) break;
    // comp_dir can be null when the unit names none; the directory is then kept relative.
    if (dir[0] != '/' && u->comp_dir) {
      dir = r.join(u->comp_dir, dir);
      if (!dir) return false;
    }
    const char **slot = lh->dirs.push(r.state, r.ecb, r.data);
    if (!slot) return false;
    *slot = dir;
  }
  // File 0 is the empty name, then the listed files from 1.
  const char **f0 = lh->filenames.push(r.state, r.ecb, r.data);
  if (!f0) return false;
  *f0 = "";
  for (;;) {
    const char *name = buf.str();
    if (!name) return false;
    if (!name[0]) break;
    uint64_t dir_index = buf.uleb();
    buf.uleb();
    buf.uleb();
    if (!buf.ok()) return false;
    // Joined once here so that line rows can share the pointer to the finished path.
    const char *path = joined_file(r, lh, buf, name, dir_index,
                                   "invalid directory index in line number program header");
    if (!path) return false;
    const char **slot = lh->filenames.push(r.state, r.ecb, r.data);
    if (!slot) return false;
    *slot = path;
  }
  return true;
}

bool add_line(const reader &r, bt_array<line_entry> *vec, uintptr_t pc, const char *filename,
              int lineno) {
  // A row equal to the one before it is dropped. File names are compared by pointer, which is
  // enough for rows that took the same table entry; equal text at another address just costs one
  // more row.
  if (vec->count() > 0) {
    const line_entry &last = vec->items()[vec->count() - 1];
    if (last.pc == pc && last.filename == filename && last.lineno == lineno) return true;
  }
  line_entry *e = vec->push(r.state, r.ecb, r.data);
  if (!e) return false;
  *e = {pc, filename, lineno, int(vec->count() - 1)};
  return true;
}

bool read_line_program(const reader &r, const line_header *lh, dwarf_buf &buf,
                       bt_array<line_entry> *vec) {
  const char *const *files = lh->filenames.items();
  size_t nfiles = lh->filenames.count();
  // The line program starts at file 1. With a single entry in the table there is no file 1, so
  // entry 0 is used.
  size_t first_file = nfiles > 1 ? 1 : 0;
  uint64_t address = 0;
  unsigned op_index = 0;
  const char *filename = nfiles ? files[first_file] : "";
  int64_t lineno = 1;
  uintptr_t bias = r.module->base_address;
  // With one operation per instruction the advance counts instructions. Otherwise it counts
  // operations, and op_index keeps the place within the instruction: with 3 per instruction,
  // op_index 2 and an advance of 2 make 4, so the address moves one instruction and op_index
  // becomes 1.
  auto advance = [&](uint64_t adv) {
    if (lh->max_ops_per_insn == 1) {
      address += uint64_t(lh->min_insn_len) * adv;
    } else {
      uint64_t ops = op_index + adv;
      address += uint64_t(lh->min_insn_len) * (ops / lh->max_ops_per_insn);
      op_index = unsigned(ops % lh->max_ops_per_insn);
    }
  };
  while (buf.left() > 0) {
    unsigned op = buf.u8();
    if (!buf.ok()) return false;
    // Tested against the header's opcode_base before the switch: in a table with a smaller base,
    // numbers that name standard opcodes below are special opcodes and must not reach their cases.
    if (op >= lh->opcode_base) {
      // Checked where it is used, so a table with a zero range is still accepted if it holds no
      // opcode that divides by it.
      if (lh->line_range == 0) {
        buf.error("invalid line range in line number program header");
        return false;
      }
      // One opcode moves both address and line. With opcode_base 13, line_base -5 and line_range
      // 14, opcode 75 gives 62: the address advances 62 / 14 = 4 and the line changes by -5 + 62 %
      // 14 = 1.
      unsigned adjusted = op - lh->opcode_base;
      advance(adjusted / lh->line_range);
      lineno += lh->line_base + int(adjusted % lh->line_range);
      if (!add_line(r, vec, uintptr_t(address + bias), filename, int(lineno))) return false;
      continue;
    }
    switch (op) {
      case 0: {
        uint64_t len = buf.uleb();
        if (!buf.ok()) return false;
        // The length includes the opcode byte itself, so 0 is impossible.
        if (len == 0 || len > buf.left()) {
          buf.fail();
          buf.error("DWARF underflow");
          return false;
        }
        // Measured from here so that the stated length, not the operands decoded, fixes where the
        // next opcode starts. This is how unknown extended opcodes are passed over.
        size_t start = buf.pos();
        unsigned eop = buf.u8();
        switch (eop) {
          // Resets the registers for the next sequence, which may lie at a lower address; the rows
          // are therefore sorted later.
          case DW_LNE_end_sequence:
            address = 0;
            op_index = 0;
            filename = nfiles ? files[first_file] : "";
            lineno = 1;
            break;
          case DW_LNE_set_address:
            address = buf.address(lh->addrsize);
            break;
          case DW_LNE_define_file: {
            const char *name = buf.str();
            if (!name) return false;
            uint64_t dir_index = buf.uleb();
            buf.uleb();
            buf.uleb();
            if (!buf.ok()) return false;
            const char *path = joined_file(r, lh, buf, name, dir_index,
                                           "invalid directory index in line number program");
            if (!path) return false;
            filename = path;
            break;
          }
          default:
            break;
        }
        size_t used = buf.pos() - start;
        if (used > len) {
          buf.error("DWARF underflow");
          return false;
        }
        if (!buf.skip(len - used)) return false;
        break;
      }
      case DW_LNS_copy:
        if (!add_line(r, vec, uintptr_t(address + bias), filename, int(lineno))) return false;
        break;
      case DW_LNS_advance_pc:
        advance(buf.uleb());
        break;
      case DW_LNS_advance_line:
        lineno += buf.sleb();
        break;
      case DW_LNS_set_file: {
        uint64_t fileno = buf.uleb();
        if (!buf.ok()) return false;
        if (fileno >= nfiles) {
          buf.error("invalid file number in line number program");
          return false;
        }
        filename = files[fileno];
        break;
      }
      case DW_LNS_set_column:
        buf.uleb();
        break;
      case DW_LNS_negate_stmt:
      case DW_LNS_set_basic_block:
      case DW_LNS_set_prologue_end:
      case DW_LNS_set_epilogue_begin:
        break;
      case DW_LNS_const_add_pc:
        if (lh->line_range == 0) {
          buf.error("invalid line range in line number program header");
          return false;
        }
        // The address step of special opcode 255 without adding a row. With the base 13 and range
        // 14 from above, that is 242 / 14 = 17.
        advance((255 - lh->opcode_base) / lh->line_range);
        break;
      case DW_LNS_fixed_advance_pc:
        // The operand is a plain 2-byte number and, unlike the other advances, is not multiplied
        // by min_insn_len.
        address += buf.u16();
        op_index = 0;
        break;
      case DW_LNS_set_isa:
        buf.uleb();
        break;
      default:
        // An opcode without a case here is passed over using the header's count of its operands.
        // op is at least 1 and below opcode_base, so the index stays within the length bytes.
        for (unsigned i = lh->opcode_lengths[op - 1]; i > 0; --i) buf.uleb();
        break;
    }
    if (!buf.ok()) return false;
  }
  return true;
}

// Rows at one pc keep their program order. The lookup takes the last row at or below a pc, so the
// row the program produced last for an address wins.
int line_order(const void *a, const void *b) {
  auto *x = static_cast<const line_entry *>(a);
  auto *y = static_cast<const line_entry *>(b);
  if (x->pc != y->pc) return x->pc < y->pc ? -1 : 1;
  return x->idx < y->idx ? -1 : x->idx > y->idx ? 1 : 0;
}

// Functions.

// The name of the entry at a unit offset: its linkage name, else its name,
// following a further specification.
const char *referenced_name(const reader &r, dwarf_unit *u, uint64_t offset, dwarf_buf &from,
                            int depth) {
  // A specification may point back at itself in damaged input; the limit ends such a loop, and the
  // function simply gets no name from here.
  if (depth > 16) return nullptr;
  // Offsets count from the unit header, so they must lie behind the header and before the unit's
  // end. Anything lower would decode header bytes as an entry.
  if (offset < u->unit_data_offset - u->low_offset || offset >= u->high_offset - u->low_offset) {
    from.error("abstract origin or specification out of range");
    return nullptr;
  }
  // Converts to an offset within the entries. With the header at 0x100 and entries from 0x10b,
  // reference 0x2d becomes 0x2d - 0xb = 0x22, which is 0x12d in the section.
  size_t at = size_t(offset) - (u->unit_data_offset - u->low_offset);
  dwarf_buf buf = r.section_buf(DEBUG_INFO, u->unit_data_offset + at, u->unit_data_len - at);
  uint64_t code = buf.uleb();
  if (!buf.ok()) return nullptr;
  if (code == 0) {
    buf.error("invalid abstract origin or specification");
    return nullptr;
  }
  const abbrev *a = lookup_abbrev(u->abbrev_table, code, buf);
  if (!a) return nullptr;
  const char *name = nullptr, *linkage = nullptr;
  uint64_t spec = 0;
  bool have_spec = false;
  bool ok = read_entry_attributes(r, u, a, buf, [&](uint64_t attr_name, const attr_val &val) {
    switch (attr_name) {
      case DW_AT_name:
        return resolve_string(r, u, buf, val, &name);
      case DW_AT_linkage_name:
      case DW_AT_MIPS_linkage_name:
        return resolve_string(r, u, buf, val, &linkage);
      case DW_AT_specification:
        if (val.encoding == ATTR_VAL_REF_UNIT) {
          spec = val.uint;
          have_spec = true;
        }
        return true;
      default:
        return true;
    }
  });
  if (!ok) return nullptr;
  // The linkage name is preferred because it is the complete symbol name. Choosing after the loop
  // makes the result independent of attribute order.
  if (linkage) return linkage;
  if (name) return name;
  if (have_spec) return referenced_name(r, u, spec, buf, depth + 1);
  return nullptr;
}

// The same idea as unit_range_order(): enclosing ranges come before those inside them, as
// innermost() requires. Names settle the order of identical ranges.
int function_addrs_order(const void *a, const void *b) {
  auto *x = static_cast<const function_addrs *>(a);
  auto *y = static_cast<const function_addrs *>(b);
  if (x->low != y->low) return x->low < y->low ? -1 : 1;
  if (x->high != y->high) return x->high > y->high ? -1 : 1;
  const char *m = x->func->name ? x->func->name : "";
  const char *n = y->func->name ? y->func->name : "";
  return std::strcmp(m, n);
}

// Joins adjoining ranges as add_unit_range() does, but only for the same function object. A new
// function's first range is thus always a new element, which read_function_entries() uses to see
// whether it got any.
bool add_function_range(const reader &r, bt_array<function_addrs> *vec, function *f, uint64_t low,
                        uint64_t high) {
  if (vec->count() > 0) {
    function_addrs &last = vec->items()[vec->count() - 1];
    if (last.func == f && (low == last.high || low == last.high + 1)) {
      if (high > last.high) last.high = high;
      return true;
    }
  }
  function_addrs *p = vec->push(r.state, r.ecb, r.data);
  if (!p) return false;
  *p = {low, high, f};
  return true;
}

// A constant attribute as an unsigned number; DWARF 5 writers give shared
// values as implicit constants, which decode as signed.
bool unsigned_value(const attr_val &val, uint64_t *out) {
  if (val.encoding == ATTR_VAL_UINT) {
    *out = val.uint;
    return true;
  }
  if (val.encoding == ATTR_VAL_SINT && val.sint >= 0) {
    *out = uint64_t(val.sint);
    return true;
  }
  return false;
}

// Builds the function tree. Ranges go to `vec`, which is the unit's list at the top and, below a
// function that was kept, that function's own list of nested ranges.
bool read_function_entries(const reader &r, dwarf_unit *u, const line_header *lh, dwarf_buf &buf,
                           bt_array<function_addrs> *vec, int depth) {
  if (depth > max_die_depth) {
    buf.error("DWARF entries nested too deeply");
    return false;
  }
  while (buf.left() > 0) {
    uint64_t code = buf.uleb();
    if (!buf.ok()) return false;
    if (code == 0) return true;
    const abbrev *a = lookup_abbrev(u->abbrev_table, code, buf);
    if (!a) return false;
    bool is_function = a->tag == DW_TAG_subprogram || a->tag == DW_TAG_entry_point ||
                       a->tag == DW_TAG_inlined_subroutine;
    function fn{};
    pc_range p;
    bool have_linkage = false;
    bool ok = read_entry_attributes(r, u, a, buf, [&](uint64_t name, const attr_val &val) {
      if (!is_function) return true;
      update_pcrange(name, val, &p);
      switch (name) {
        case DW_AT_call_file: {
          uint64_t file;
          if (unsigned_value(val, &file)) {
            // Indexes the file table of the unit's line header, so the header must have been read
            // first and its arrays must still exist.
            if (file >= lh->filenames.count()) {
              buf.error("invalid file number in DW_AT_call_file attribute");
              return false;
            }
            fn.caller_filename = lh->filenames.items()[file];
          }
          return true;
        }
        case DW_AT_call_line: {
          uint64_t line;
          if (unsigned_value(val, &line)) fn.caller_lineno = int(line);
          return true;
        }
        case DW_AT_abstract_origin:
        case DW_AT_specification:
          // The referenced name replaces a plain DW_AT_name but not a linkage name, whichever came
          // first. If none can be found, the function keeps the name it has.
          if (val.encoding == ATTR_VAL_REF_UNIT && !have_linkage) {
            const char *n = referenced_name(r, u, val.uint, buf, 0);
            if (n) fn.name = n;
          }
          return true;
        case DW_AT_name:
          // Weakest source: used only while no other attribute has supplied a name.
          if (!fn.name) return resolve_string(r, u, buf, val, &fn.name);
          return true;
        case DW_AT_linkage_name:
        case DW_AT_MIPS_linkage_name: {
          const char *s = nullptr;
          if (!resolve_string(r, u, buf, val, &s)) return false;
          if (s) {
            fn.name = s;
            have_linkage = true;
          }
          return true;
        }
        default:
          return true;
      }
    });
    if (!ok) return false;
    function *kept = nullptr;
    if (is_function && fn.name) {
      // The ranges store this pointer, so the function needs a lasting address; the local fn is
      // gone after this iteration.
      auto *f = static_cast<function *>(r.alloc(sizeof(function)));
      if (!f) return false;
      *f = fn;
      size_t before = vec->count();
      if (!for_each_range(r, u, p, u->low_pc, "function ranges offset out of range", buf,
                          [&](uint64_t low, uint64_t high) {
                            return add_function_range(r, vec, f, low, high);
                          }))
        return false;
      if (vec->count() > before) kept = f;
      // Without ranges it is dropped; its memory stays with the state.
    }
    if (!a->has_children) continue;
    // Lexical blocks, namespaces and functions without a name or code add no level: their
    // children's ranges go into the list of the nearest kept function.
    if (!kept) {
      if (!read_function_entries(r, u, lh, buf, vec, depth + 1)) return false;
      continue;
    }
    bt_array<function_addrs> inner;
    if (!read_function_entries(r, u, lh, buf, &inner, depth + 1)) return false;
    if (inner.count() > 0) {
      // Sorted here because report_inlined_calls() searches this list on its own, separately from
      // the unit's list.
      bt_sort(inner.items(), inner.count(), sizeof(function_addrs), function_addrs_order);
      bt_vector_release(r.state, &inner.vec, r.ecb, r.data);
      kept->inlined = inner.items();
      kept->inlined_count = inner.count();
    }
  }
  return true;
}

// Reads a unit's line table and functions on its first lookup.
void read_unit_tables(const reader &r, dwarf_unit *u) {
  line_header lh{};
  bt_array<line_entry> lines;
  bool ok = false;
  size_t line_size = r.module->sections.size[DEBUG_LINE];
  // Leaves by `break` at the first problem, and all those exits share the cleanup below. An empty
  // table counts as a failure, because the lookup has nothing to find in it.
  do {
    if (!u->has_lineoff) break;
    if (u->lineoff >= line_size) {
      dwarf_buf b = r.section_buf(DEBUG_LINE, 0, line_size);
      b.error("unit line offset out of range");
      break;
    }
    dwarf_buf b = r.section_buf(DEBUG_LINE, size_t(u->lineoff), line_size - size_t(u->lineoff));
    uint64_t len = b.u32();
    bool is_dwarf64 = false;
    if (len == 0xffffffff) {
      len = b.u64();
      is_dwarf64 = true;
    }
    if (!b.ok()) break;
    if (len > b.left()) {
      b.fail();
      b.error("DWARF underflow");
      break;
    }
    dwarf_buf program = r.section_buf(DEBUG_LINE, size_t(u->lineoff) + b.pos(), size_t(len));
    if (!read_line_header(r, u, is_dwarf64, program, &lh)) break;
    if (!read_line_program(r, &lh, program, &lines)) break;
    if (lines.count() == 0) break;
    ok = true;
  } while (false);
  if (!ok) {
    lines.release(r.state, r.ecb, r.data);
    // Remembered for good, so later lookups do not repeat the work or the error messages.
    u->lines = useless_lines;
    return;
  }
  line_entry *sentinel = lines.push(r.state, r.ecb, r.data);
  if (!sentinel) {
    u->lines = useless_lines;
    return;
  }
  *sentinel = {~uintptr_t(0), nullptr, 0, int(lines.count())};
  // Leaves out the closing entry. Its pc is the highest possible and its idx the largest, so
  // sorting keeps it last, and the searches over lines_count entries do not return it.
  size_t count = lines.count() - 1;
  bt_sort(lines.items(), lines.count(), sizeof(line_entry), line_order);
  bt_vector_release(r.state, &lines.vec, r.ecb, r.data);

  bt_array<function_addrs> funcs;
  // The entries are walked a second time: the first walk only collected ranges. A failure here is
  // not fatal; the unit keeps its lines and simply reports no function names.
  dwarf_buf info = r.section_buf(DEBUG_INFO, u->unit_data_offset, u->unit_data_len);
  if (read_function_entries(r, u, &lh, info, &funcs, 0) && funcs.count() > 0) {
    bt_sort(funcs.items(), funcs.count(), sizeof(function_addrs), function_addrs_order);
    bt_vector_release(r.state, &funcs.vec, r.ecb, r.data);
    u->functions = funcs.items();
    u->functions_count = funcs.count();
  } else {
    funcs.release(r.state, r.ecb, r.data);
  }
  // Frees only the arrays of pointers. Line entries and functions hold copies of the pointers, and
  // the strings themselves are in the sections or in memory from join().
  lh.dirs.release(r.state, r.ecb, r.data);
  lh.filenames.release(r.state, r.ecb, r.data);
  u->lines_count = count;
  // Set last, as a non-null value is what tells module_lookup() that the unit has been read.
  u->lines = lines.items();
}

// The innermost range containing pc: the last of the sorted ranges whose
// low is not above it and whose high is.
template <typename T>
T *innermost(T *ranges, size_t count, uint64_t pc) {
  size_t lo = 0, hi = count;
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    if (ranges[mid].low <= pc)
      lo = mid + 1;
    else
      hi = mid;
  }
  // Going backwards is needed because a nearby range may have ended already. For 0x10-0x50 and
  // 0x20-0x30 with pc 0x32, the search stops after the second; that one ends too early, so the
  // first is returned. A pc outside all ranges can make this scan the whole front of the list.
  for (size_t i = lo; i-- > 0;)
    if (pc < ranges[i].high) return &ranges[i];
  return nullptr;
}

// Reports the inlined calls around pc from the innermost outwards. On return, *filename and
// *lineno hold the position to report for `f` itself.
int report_inlined_calls(uintptr_t pc, function *f, bt_full_callback callback, void *data,
                         const char **filename, int *lineno, int depth) {
  if (f->inlined_count == 0 || depth > max_die_depth) return 0;
  function_addrs *p = innermost(f->inlined, f->inlined_count, pc);
  if (!p) return 0;
  function *inlined = p->func;
  // Deeper calls first: this changes the position to where the next deeper function was called
  // from, which is the current place within `inlined`.
  int ret = report_inlined_calls(pc, inlined, callback, data, filename, lineno, depth + 1);
  if (ret != 0) return ret;
  // Say the line table gives b.h:5 for code of g, inlined into f at a.c:20. This reports g at
  // b.h:5, then the position becomes a.c:20, which the caller reports for f.
  ret = callback(data, pc, *filename, *lineno, inlined->name);
  if (ret != 0) return ret;
  *filename = inlined->caller_filename;
  *lineno = inlined->caller_lineno;
  return 0;
}

int module_lookup(bt_state *state, dwarf_module *m, uintptr_t pc, bt_full_callback callback,
                  bt_error_callback ecb, void *data, bool *found) {
  *found = false;
  reader r{state, m, ecb, data};
  // The first attempt may discover that the chosen unit has no usable line table. The second then
  // searches again and can choose another unit that covers the pc.
  for (int attempt = 0; attempt < 2; attempt++) {
    unit_range *range = nullptr;
    size_t lo = 0, hi = m->addrs_count;
    while (lo < hi) {
      size_t mid = lo + (hi - lo) / 2;
      if (m->addrs[mid].low <= pc)
        lo = mid + 1;
      else
        hi = mid;
    }
    // Prefers the innermost unit not known to be useless. If there is none, the innermost useless
    // one is kept, so that the pc still counts as found in this module.
    for (size_t i = lo; i-- > 0;) {
      if (pc < m->addrs[i].high && m->addrs[i].u->lines != useless_lines) {
        range = &m->addrs[i];
        break;
      }
      if (pc < m->addrs[i].high && !range) range = &m->addrs[i];
    }
    if (!range) return 0;
    *found = true;
    dwarf_unit *u = range->u;
    if (!u->lines) {
      read_unit_tables(r, u);
      if (u->lines == useless_lines) continue;
    }
    if (u->lines == useless_lines) return callback(data, pc, nullptr, 0, nullptr);
    // The last line entry at or below pc.
    size_t l = 0, h = u->lines_count;
    while (l < h) {
      size_t mid = l + (h - l) / 2;
      if (u->lines[mid].pc <= pc)
        l = mid + 1;
      else
        h = mid;
    }
    if (l == 0) {
      // Built at the first need and kept in the unit; joining each time would take new memory from
      // the state at each lookup.
      if (!u->abs_filename) {
        const char *name = u->filename ? u->filename : "";
        u->abs_filename =
            name[0] != '/' && u->comp_dir && u->comp_dir[0] ? r.join(u->comp_dir, name) : name;
      }
      return callback(data, pc, u->abs_filename, 0, nullptr);
    }
    const line_entry &ln = u->lines[l - 1];
    function_addrs *fp = innermost(u->functions, u->functions_count, pc);
    if (!fp) return callback(data, pc, ln.filename, ln.lineno, nullptr);
    const char *filename = ln.filename;
    int lineno = ln.lineno;
    int ret = report_inlined_calls(pc, fp->func, callback, data, &filename, &lineno, 0);
    if (ret != 0) return ret;
    // The outermost function comes last, at the position the inlined calls left behind; without
    // any, that is the line table's own.
    return callback(data, pc, filename, lineno, fp->func->name);
  }
  // Reached when the second attempt also ended at a unit that proved useless.
  return callback(data, pc, nullptr, 0, nullptr);
}

// Asks the modules in the order they were added and stops at the first that covers the pc. If none
// does, the callback still runs once with no file or function, so the frame is not lost.
int dwarf_fileline_lookup(bt_state *state, uintptr_t pc, bt_full_callback callback,
                          bt_error_callback ecb, void *data) {
  for (auto *m = static_cast<dwarf_module *>(state->fileline_data); m; m = m->next) {
    bool found;
    int ret = module_lookup(state, m, pc, callback, ecb, data, &found);
    if (found) return ret;
  }
  return callback(data, pc, nullptr, 0, nullptr);
}

}  // namespace

// Only the address map is built here; line tables and functions wait for a lookup. Returns 1 on
// success and 0 on failure, in which case the module is not linked in and *fileline_fn is left
// alone.
int dwarf_add_module(bt_state *state, uintptr_t base_address, const dwarf_sections *sections,
                     int is_bigendian, bt_error_callback error_callback, void *data,
                     bt_fileline_fn *fileline_fn) {
  auto *m =
      static_cast<dwarf_module *>(bt_alloc(state, sizeof(dwarf_module), error_callback, data));
  if (!m) return 0;
  *m = {nullptr, base_address, nullptr, 0, *sections, is_bigendian};
  reader r{state, m, error_callback, data};
  bt_array<unit_range> ranges;
  // The module is linked into the list only after this has succeeded, so lookups do not see one
  // without its map.
  if (!build_address_map(r, &ranges)) {
    ranges.release(state, error_callback, data);
    bt_free(state, m, sizeof *m, error_callback, data);
    return 0;
  }
  // Units come in file order and may overlap, while module_lookup() needs them by start address.
  bt_sort(ranges.items(), ranges.count(), sizeof(unit_range), unit_range_order);
  bt_vector_release(state, &ranges.vec, error_callback, data);
  m->addrs = ranges.items();
  m->addrs_count = ranges.count();
  // Walks the links rather than the modules, so an empty list needs no special case: the new
  // module goes wherever the first null link is, at the end.
  auto **pp = reinterpret_cast<dwarf_module **>(&state->fileline_data);
  while (*pp) pp = &(*pp)->next;
  *pp = m;
  *fileline_fn = dwarf_fileline_lookup;
  return 1;
}
