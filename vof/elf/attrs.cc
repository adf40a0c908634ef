// Object attributes: reading the attributes section into per-file tables,
// setting and querying attributes, sizing and writing the section, copying
// attributes between files and the common compatibility merge.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/link.h"
#include "vof/support/bytes.h"

namespace {

// Keeps attributes by file and vendor: a tag below ATTRIBUTE_FIXED_SLOTS indexes a table, a higher
// one has a node in a list sorted by tag. The parser fills both through the same setters that
// callers use, and the type a setter records decides later which parts of the value are counted
// and written. Sizing and writing must agree to the byte, so no attribute may change between the
// two calls. The merges set an input file's attributes against the output's and answer false when
// the two clash or a backend hook refuses a tag.
vof_elf_attribute *known(vof *file, int vendor) { return elf_data_of(file)->attributes[vendor]; }

// Null when the backend names no vendor; vendor_size then gives 0, and the writer skips that
// vendor before it measures the name.
const char *vendor_name(vof *file, int vendor) {
  return vendor == ATTRIBUTE_VENDOR_PROC ? elf_backend(file)->attributes_vendor : "gnu";
}

// The slot for a tag: the fixed table, or a new list node kept in tag order.
vof_elf_attribute *attribute_slot(vof *file, int vendor, unsigned tag) {
  if (tag < ATTRIBUTE_FIXED_SLOTS) return &known(file, vendor)[tag];
  auto *node =
      static_cast<vof_elf_attribute_node *>(vof_arena_zalloc(file, sizeof(vof_elf_attribute_node)));
  if (node == nullptr) return nullptr;
  node->tag = tag;
  // Walking by the address of the link makes insertion at the head no special case. Because of the
  // <=, a repeated tag lands after the earlier one: adding 200 to a list of 200 and 300 gives 200,
  // 200, 300, and vof_elf_get_int_attribute finds the older node.
  vof_elf_attribute_node **link = &elf_data_of(file)->attribute_lists[vendor];
  while (*link != nullptr && (*link)->tag <= tag) link = &(*link)->next;
  node->next = *link;
  *link = node;
  return &node->attribute;
}

char *copy_string(vof *file, const char *s) {
  size_t len = std::strlen(s) + 1;
  auto *out = static_cast<char *>(vof_arena_alloc(file, len));
  if (out != nullptr) std::memcpy(out, s, len);
  return out;
}

// A default attribute takes no room in the section and is not written. ATTRIBUTE_ERROR decides
// first, whatever the value; ATTRIBUTE_NO_DEFAULT is asked last and keeps an attribute whose value
// is 0 or empty.
bool is_default_attr(const vof_elf_attribute &attr) {
  if (attr.type & ATTRIBUTE_ERROR) return true;
  if ((attr.type & ATTRIBUTE_INT) && attr.int_value != 0) return false;
  if ((attr.type & ATTRIBUTE_STRING) && attr.string_value != nullptr && *attr.string_value != 0)
    return false;
  if (attr.type & ATTRIBUTE_NO_DEFAULT) return false;
  return true;
}

// Must count exactly what write_uleb puts out. The loop runs once even for 0, so 0 to 127 take one
// byte and 128 takes two.
unsigned uleb_size(uint64_t value) {
  unsigned n = 0;
  do {
    ++n;
    value >>= 7;
  } while (value != 0);
  return n;
}

// The low seven bits go first, and the top bit of a byte says that more follow: 300 becomes 0xac,
// 0x02.
void write_uleb(std::vector<uint8_t> &out, uint64_t value) {
  do {
    uint8_t byte = value & 0x7f;
    value >>= 7;
    if (value != 0) byte |= 0x80;
    out.push_back(byte);
  } while (value != 0);
}

// The counterpart of write_attr; a change to one needs the same change in the other. Tag 4 with
// the number 1 takes 2 bytes. A null string that is not left out as a default still counts 1, for
// its terminator.
vof_size_type attr_size(unsigned tag, const vof_elf_attribute &attr) {
  if (is_default_attr(attr)) return 0;
  vof_size_type size = uleb_size(tag);
  if (attr.type & ATTRIBUTE_INT) size += uleb_size(attr.int_value);
  if (attr.type & ATTRIBUTE_STRING)
    size += (attr.string_value != nullptr ? std::strlen(attr.string_value) : 0) + 1;
  return size;
}

vof_size_type vendor_size(vof *file, int vendor) {
  const char *name = vendor_name(file, vendor);
  if (name == nullptr) return 0;
  vof_size_type size = 0;
  vof_elf_attribute *attr = known(file, vendor);
  // Slots 0 and 1 are left out here and in the writer; both loops must keep the same start.
  for (unsigned i = 2; i < ATTRIBUTE_FIXED_SLOTS; ++i) size += attr_size(i, attr[i]);
  for (vof_elf_attribute_node *n = elf_data_of(file)->attribute_lists[vendor]; n != nullptr;
       n = n->next)
    size += attr_size(n->tag, n->attribute);
  // The 10 is 4 bytes of section length, 1 for the zero after the name, 1 for Tag_File and 4 for
  // the sub-section length. Two bytes of "gnu" attributes give 2 + 3 + 10 = 15. With nothing to
  // write the result is 0, so the vendor gets no header either.
  return size != 0 ? size + std::strlen(name) + 10 : 0;
}

void write_attr(std::vector<uint8_t> &out, unsigned tag, const vof_elf_attribute &attr) {
  if (is_default_attr(attr)) return;
  write_uleb(out, tag);
  if (attr.type & ATTRIBUTE_INT) write_uleb(out, attr.int_value);
  if (attr.type & ATTRIBUTE_STRING) {
    const char *s = attr.string_value != nullptr ? attr.string_value : "";
    out.insert(out.end(), s, s + std::strlen(s) + 1);
  }
}

void write_word(vof *file, std::vector<uint8_t> &out, uint64_t value) {
  uint8_t word[4];
  vof_put_bits(value, word, 32, vof_big_endian(file));
  out.insert(out.end(), word, word + 4);
}

}  // namespace

// The type bits tell the parser how to step over a value. A backend without the hook gives 0, on
// which the parser gives up the sub-section.
int _vof_elf_obj_attrs_arg_type(vof *file, int vendor, unsigned tag) {
  if (vendor == ATTRIBUTE_VENDOR_PROC) {
    auto hook = elf_backend(file)->attribute_arg_type;
    return hook != nullptr ? hook(tag) : 0;
  }
  if (vendor == ATTRIBUTE_VENDOR_GNU) {
    // Tested before the odd/even rule, which would grant only one of the two parts. By that rule
    // tag 4 holds a number and tag 5 a string.
    if (tag == Tag_compatibility) return ATTRIBUTE_INT | ATTRIBUTE_STRING;
    return (tag & 1) != 0 ? ATTRIBUTE_STRING : ATTRIBUTE_INT;
  }
  VOF_ABORT("_vof_elf_obj_attrs_arg_type");
}

void vof_elf_add_int_attribute(vof *file, int vendor, unsigned tag, unsigned value) {
  vof_elf_attribute *attr = attribute_slot(file, vendor, tag);
  if (attr == nullptr) return;
  // The type follows from the tag, not from the setter called: a number under a tag whose type
  // lacks ATTRIBUTE_INT is neither sized nor written.
  attr->type = _vof_elf_obj_attrs_arg_type(file, vendor, tag);
  attr->int_value = value;
}

void vof_elf_add_string_attribute(vof *file, int vendor, unsigned tag, const char *s) {
  vof_elf_attribute *attr = attribute_slot(file, vendor, tag);
  if (attr == nullptr) return;
  attr->type = _vof_elf_obj_attrs_arg_type(file, vendor, tag);
  // The attribute keeps its own copy, so the caller's buffer may go away afterwards, as the
  // parser's does.
  attr->string_value = copy_string(file, s);
}

void vof_elf_add_int_string_attribute(vof *file, int vendor, unsigned tag, unsigned value,
                                      const char *s) {
  vof_elf_attribute *attr = attribute_slot(file, vendor, tag);
  if (attr == nullptr) return;
  attr->type = _vof_elf_obj_attrs_arg_type(file, vendor, tag);
  attr->int_value = value;
  attr->string_value = copy_string(file, s);
}

// A tag that is absent and one stored as 0 give the same answer.
unsigned vof_elf_get_int_attribute(vof *file, int vendor, unsigned tag) {
  if (tag < ATTRIBUTE_FIXED_SLOTS) return known(file, vendor)[tag].int_value;
  for (vof_elf_attribute_node *n = elf_data_of(file)->attribute_lists[vendor]; n != nullptr;
       n = n->next)
    if (n->tag == tag) return n->attribute.int_value;
  return 0;
}

namespace {

// ULEB128 by the library's bounded reader: an encoding cut off by the end of
// the view gives the bits read so far and stops there.
uint64_t bounded_uleb(vof *file, vof_cursor &c) {
  std::span<const uint8_t> rest = c.rest();
  unsigned n = 0;
  uint64_t value = vof_safe_read_leb128(file, rest.data(), &n, false, rest.data() + rest.size());
  c.skip(n);
  return value;
}

// A string attribute: up to its terminator, or the rest of the sub-section
// when the terminator is missing.
std::string_view attribute_string(vof_cursor &c) {
  std::span<const uint8_t> rest = c.rest();
  const void *nul = rest.empty() ? nullptr : std::memchr(rest.data(), 0, rest.size());
  size_t len =
      nul != nullptr ? size_t(static_cast<const uint8_t *>(nul) - rest.data()) : rest.size();
  c.skip(nul != nullptr ? len + 1 : len);
  // The view points into the section's bytes and need not have a zero behind it, which is why the
  // parser makes a std::string of it before passing on a C string.
  return {reinterpret_cast<const char *>(rest.data()), len};
}

// The attributes of one file sub-section.
void parse_file_attributes(vof *file, int vendor, vof_cursor attrs) {
  // The cursor is a copy, so giving up on a tag here does not disturb the caller, which goes on
  // with the next sub-section.
  while (!attrs.at_end()) {
    unsigned tag = unsigned(bounded_uleb(file, attrs));
    int type = _vof_elf_obj_attrs_arg_type(file, vendor, tag);
    switch (type & (ATTRIBUTE_INT | ATTRIBUTE_STRING)) {
      case ATTRIBUTE_INT | ATTRIBUTE_STRING: {
        // The number precedes the string in the bytes, the order write_attr uses.
        unsigned value = unsigned(bounded_uleb(file, attrs));
        std::string text(attribute_string(attrs));
        vof_elf_add_int_string_attribute(file, vendor, tag, value, text.c_str());
        break;
      }
      case ATTRIBUTE_STRING: {
        std::string text(attribute_string(attrs));
        vof_elf_add_string_attribute(file, vendor, tag, text.c_str());
        break;
      }
      case ATTRIBUTE_INT:
        vof_elf_add_int_attribute(file, vendor, tag, unsigned(bounded_uleb(file, attrs)));
        break;
      default:
        // A tag of unknown kind cannot be stepped over; the rest of the
        // sub-section is skipped.
        vof_set_error(vof_error_bad_value);
        return;
    }
  }
}

enum class vendor_end { next, stop };

// The sub-sections of one vendor section, the cursor standing after its name.
// A zero sub-section length ends the vendor section and `resume` is then
// where the next one is read (right after the zero); a malformed sub-section
// stops the whole parse.
vendor_end parse_subsections(vof *file, int vendor, vof_cursor &section, size_t *resume) {
  while (!section.at_end()) {
    size_t start = section.pos();
    unsigned tag = unsigned(bounded_uleb(file, section));
    if (section.remaining() < 4) return vendor_end::stop;
    uint64_t length = section.u32();
    if (length == 0) {
      *resume = section.pos();
      return vendor_end::next;
    }
    // The length counts from the tag, not from behind the length field. One that runs past the
    // vendor section is cut to what is left of it.
    length = std::min<uint64_t>(length, section.size() - start);
    size_t header = section.pos() - start;
    // With a one-byte tag the header is 5 bytes, so a length of 7 leaves 2 bytes of attributes,
    // and a length below 5 is malformed.
    if (length < header) return vendor_end::stop;
    vof_cursor body = section.sub(size_t(length) - header);
    if (tag == Tag_File) parse_file_attributes(file, vendor, body);
  }
  *resume = section.pos();
  return vendor_end::next;
}

}  // namespace

void _vof_elf_parse_attributes(vof *file, elf_section_header *hdr) {
  if (hdr->sh_size == 0) return;
  uint64_t filesize = vof_effective_file_size(file);
  // A file size of 0 switches this test off; otherwise a section larger than the file is refused
  // before its contents are read.
  if (filesize != 0 && hdr->sh_size > filesize) {
    _vof_report_error("%pB: error: attribute section '%pA' too big: %#llx", file, hdr->section,
                      (unsigned long long)hdr->sh_size);
    vof_set_error(vof_error_invalid_operation);
    return;
  }
  std::vector<uint8_t> contents;
  if (!_vof_read_range(file, hdr->sh_offset, hdr->sh_size, contents)) return;
  vof_cursor all(contents.data(), contents.size(), vof_big_endian(file));
  // The leading 'A' must be there with something behind it; otherwise the file keeps its
  // attributes as they are.
  if (all.u8() != 'A' || contents.size() <= 1) return;
  // Each vendor section is read through a window of its own, so nothing in
  // it can move the reading of the next one past the end.
  while (all.remaining() > 4) {
    size_t start = all.pos();
    uint64_t length = all.u32();
    if (length == 0) break;
    // The length includes its own 4 bytes, which the cursor has already passed, hence the + 4. An
    // overlong one is cut to the end of the contents.
    length = std::min<uint64_t>(length, all.remaining() + 4);
    // Past this test the window holds at least one byte, so the search for the name's end has
    // something to look at.
    if (length <= 4) {
      _vof_report_error("%pB: error: attribute section length too small: %ld", file, long(length));
      break;
    }
    size_t base = start + 4;
    vof_cursor section = all.window(base, size_t(length) - 4);
    // Moves past the vendor section at once, so that the `continue` for a foreign vendor goes on
    // with the next one. For a known vendor the seek at the foot of the loop replaces this
    // position.
    all.seek(start + size_t(length));
    // The name ends, with its zero, before the last byte of the contents.
    std::span<const uint8_t> rest = section.rest();
    const void *nul = std::memchr(rest.data(), 0, rest.size());
    if (nul == nullptr) break;
    size_t namelen = size_t(static_cast<const uint8_t *>(nul) - rest.data());
    if (namelen + 1 >= contents.size() - base) break;
    // Reading the name takes the cursor past its zero, where parse_subsections expects it.
    std::string_view name = section.cstr();
    const char *proc = elf_backend(file)->attributes_vendor;
    int vendor;
    if (proc != nullptr && name == proc)
      vendor = ATTRIBUTE_VENDOR_PROC;
    else if (name == "gnu")
      vendor = ATTRIBUTE_VENDOR_GNU;
    else
      continue;
    size_t resume = 0;
    // Attributes stored before the malformed sub-section stay in the tables.
    if (parse_subsections(file, vendor, section, &resume) == vendor_end::stop) break;
    // `resume` counts from the start of the window, which lies at `base`. After a zero sub-section
    // length this may be short of the end the vendor section announced.
    all.seek(base + resume);
  }
}

vof_size_type vof_elf_attributes_section_size(vof *file) {
  vof_size_type size =
      vendor_size(file, ATTRIBUTE_VENDOR_PROC) + vendor_size(file, ATTRIBUTE_VENDOR_GNU);
  // The 1 is the leading 'A': a "gnu" part of 15 bytes alone makes a section of 16.
  return size != 0 ? size + 1 : 0;
}

// `size` must be what vof_elf_attributes_section_size gives for the attributes as they now stand.
// A file with nothing to write has size 0 and must not come here: the 'A' alone makes one byte,
// and the mismatch aborts.
void vof_elf_set_obj_attr_contents(vof *file, uint8_t *contents, vof_size_type size) {
  // Built apart and checked against the size first, so that a size worked
  // out differently never writes past the caller's buffer.
  std::vector<uint8_t> out{'A'};
  for (int vendor = ATTRIBUTE_VENDOR_FIRST; vendor <= ATTRIBUTE_VENDOR_LAST; ++vendor) {
    vof_size_type vsize = vendor_size(file, vendor);
    if (vsize == 0) continue;
    const char *name = vendor_name(file, vendor);
    size_t name_len = std::strlen(name) + 1;
    write_word(file, out, vsize);
    out.insert(out.end(), name, name + name_len);
    out.push_back(Tag_File);
    // The sub-section length is the vendor's without the first word and the name. For "gnu" with 2
    // bytes of attributes, 15 - 4 - 4 = 7 covers Tag_File, this word and the attributes.
    write_word(file, out, vsize - 4 - name_len);
    vof_elf_attribute *attr = known(file, vendor);
    auto order = elf_backend(file)->attribute_order;
    for (unsigned i = 2; i < ATTRIBUTE_FIXED_SLOTS; ++i) {
      // A backend may choose its own order, but the hook has to yield each slot from 2 up once, or
      // the total can differ from vendor_size.
      unsigned tag = order != nullptr ? order(i) : i;
      write_attr(out, tag, attr[tag]);
    }
    for (vof_elf_attribute_node *n = elf_data_of(file)->attribute_lists[vendor]; n != nullptr;
         n = n->next)
      write_attr(out, n->tag, n->attribute);
  }
  if (vof_size_type(out.size()) != size) VOF_ABORT("vof_elf_set_obj_attr_contents");
  std::memcpy(contents, out.data(), out.size());
}

void _vof_elf_copy_obj_attributes(vof *input, vof *output) {
  if (!vof_is_elf(input) || !vof_is_elf(output)) return;
  for (int vendor = ATTRIBUTE_VENDOR_FIRST; vendor <= ATTRIBUTE_VENDOR_LAST; ++vendor) {
    vof_elf_attribute *in = known(input, vendor);
    vof_elf_attribute *out = known(output, vendor);
    for (unsigned i = 2; i < ATTRIBUTE_FIXED_SLOTS; ++i) {
      // The type is copied whole, flags included, whereas the list nodes below get theirs anew
      // from the output's backend.
      out[i].type = in[i].type;
      out[i].int_value = in[i].int_value;
      // An empty input string leaves the output's string as it was. The copy is allocated from the
      // output, so it does not hang on the input's memory.
      if (in[i].string_value != nullptr && *in[i].string_value != 0)
        out[i].string_value = copy_string(output, in[i].string_value);
    }
    // The setters insert and do not replace, so a list tag the output has already gets a second
    // node.
    for (vof_elf_attribute_node *n = elf_data_of(input)->attribute_lists[vendor]; n != nullptr;
         n = n->next) {
      const vof_elf_attribute &a = n->attribute;
      int kind = a.type & (ATTRIBUTE_INT | ATTRIBUTE_STRING);
      if (kind == ATTRIBUTE_INT)
        vof_elf_add_int_attribute(output, vendor, n->tag, a.int_value);
      else if (kind == ATTRIBUTE_STRING)
        vof_elf_add_string_attribute(output, vendor, n->tag, a.string_value ? a.string_value : "");
      else if (kind != 0)
        vof_elf_add_int_string_attribute(output, vendor, n->tag, a.int_value,
                                         a.string_value ? a.string_value : "");
      else
        VOF_ABORT("_vof_elf_copy_obj_attributes");
    }
  }
}

bool _vof_elf_merge_object_attributes(vof *input, vof_link_info *info) {
  vof *output = info->output_file;
  for (int vendor = ATTRIBUTE_VENDOR_FIRST; vendor <= ATTRIBUTE_VENDOR_LAST; ++vendor) {
    const vof_elf_attribute &in = known(input, vendor)[Tag_compatibility];
    const vof_elf_attribute &out = known(output, vendor)[Tag_compatibility];
    const char *in_s = in.string_value != nullptr ? in.string_value : "";
    const char *out_s = out.string_value != nullptr ? out.string_value : "";
    if (in.int_value != 0 && std::strcmp(in_s, "gnu") != 0) {
      _vof_report_error(
          "error: %pB: object has vendor-specific contents that must be processed "
          "by the '%s' toolchain",
          input, in_s);
      return false;
    }
    // Strings count only beside a nonzero number: (0, "a") and (0, "b") agree, while (1, "gnu")
    // clashes with (0, "").
    if (in.int_value != out.int_value || (in.int_value != 0 && std::strcmp(in_s, out_s) != 0)) {
      _vof_report_error("error: %pB: object tag '%d, %s' is incompatible with tag '%d, %s'", input,
                        int(in.int_value), in_s, int(out.int_value), out_s);
      return false;
    }
  }
  return true;
}

// `tag` indexes the fixed tables directly and must be below ATTRIBUTE_FIXED_SLOTS. The hook is
// asked about the output if that has a value, else about the input.
bool _vof_elf_merge_unknown_low_attribute(vof *input, vof *output, unsigned tag) {
  vof_elf_attribute &in = known(input, ATTRIBUTE_VENDOR_PROC)[tag];
  vof_elf_attribute &out = known(output, ATTRIBUTE_VENDOR_PROC)[tag];
  auto hook = elf_backend(output)->attribute_handle_unknown;
  bool result = true;
  auto has_value = [](const vof_elf_attribute &a) {
    return a.int_value != 0 || a.string_value != nullptr;
  };
  if (has_value(out)) {
    if (hook != nullptr) result = hook(output, tag);
  } else if (has_value(in)) {
    if (hook != nullptr) result = hook(input, tag);
  } else {
    return true;
  }
  bool same_string = (in.string_value == nullptr && out.string_value == nullptr) ||
                     (in.string_value != nullptr && out.string_value != nullptr &&
                      std::strcmp(in.string_value, out.string_value) == 0);
  // Done whatever the hook answered. A value survives only where both files have the same one: 2
  // against 3 leaves 0, and an input value the output lacks is not taken over.
  if (!(in.int_value == out.int_value && same_string)) {
    out.int_value = 0;
    out.string_value = nullptr;
  }
  return result;
}

// Walks both sorted lists in step and leaves in the output only nodes that match in tag and value.
// With input tags 200 and 300, output tags 200 and 400 and equal values at 200, 400 is dropped and
// 300 is not added.
bool _vof_elf_merge_unknown_attribute_lists(vof *input, vof *output) {
  auto hook = elf_backend(output)->attribute_handle_unknown;
  bool result = true;
  auto call = [&](vof *f, unsigned tag) {
    // The first refusal sticks: later tags no longer reach the hook, yet the walk still prunes the
    // output's list to the end.
    if (result && hook != nullptr) result = hook(f, tag);
  };
  vof_elf_attribute_node *in = elf_data_of(input)->attribute_lists[ATTRIBUTE_VENDOR_PROC];
  // Holds the address of the link, so dropping a node rewrites that link and stays put, and only a
  // kept node moves it on.
  vof_elf_attribute_node **outp = &elf_data_of(output)->attribute_lists[ATTRIBUTE_VENDOR_PROC];
  while (in != nullptr || *outp != nullptr) {
    vof_elf_attribute_node *out = *outp;
    if (out != nullptr && (in == nullptr || out->tag < in->tag)) {
      call(output, out->tag);
      *outp = out->next;
    } else if (out == nullptr || in->tag < out->tag) {
      call(input, in->tag);
      in = in->next;
    } else {
      call(output, out->tag);
      bool same =
          in->attribute.int_value == out->attribute.int_value &&
          ((in->attribute.string_value == nullptr && out->attribute.string_value == nullptr) ||
           (in->attribute.string_value != nullptr && out->attribute.string_value != nullptr &&
            std::strcmp(in->attribute.string_value, out->attribute.string_value) == 0));
      if (same)
        outp = &out->next;
      else
        *outp = out->next;
      in = in->next;
    }
  }
  return result;
}
