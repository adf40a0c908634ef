// Object attributes: reading the attributes section into per-file tables,
// setting and querying attributes, sizing and writing the section, copying
// attributes between files and the common compatibility merge.
#include <cstdlib>
#include <cstring>

#include "vof/elf_vof.h"

namespace {

// The table is indexed by tag with no bounds check, so callers keep the tag below
// NUM_KNOWN_OBJ_ATTRIBUTES. The file must have ELF data attached, which is why the copier tests
// vof_is_elf before it comes here.
vof_elf_attribute *known(vof *abfd, int vendor) {
  return elf_tdata(abfd)->known_obj_attributes[vendor];
}

// Null when the back end names no processor vendor. vendor_size then answers 0, so the writer
// skips that vendor before it takes the length of the name.
const char *vendor_name(vof *abfd, int vendor) {
  return vendor == OBJ_ATTR_PROC ? elf_backend(abfd)->attributes_vendor : "gnu";
}

// The slot for a tag: the fixed table, or a new list node kept in tag order.
vof_elf_attribute *attribute_slot(vof *abfd, int vendor, unsigned tag) {
  if (tag < NUM_KNOWN_OBJ_ATTRIBUTES) return &known(abfd, vendor)[tag];
  // A fresh node is made even when the list already holds the tag, whereas a tag in the fixed
  // table reuses its one slot and the later value replaces the earlier.
  auto *node = static_cast<vof_elf_attribute_node *>(
      vof_arena_zalloc(abfd, sizeof(vof_elf_attribute_node)));
  if (node == nullptr) return nullptr;
  node->tag = tag;
  // Walking the address of each link lets an insertion at the head and one in the middle share the
  // same code. Stepping past equal tags puts a duplicate after the earlier ones, so a lookup finds
  // the first one added. The list merge relies on this ascending order.
  vof_elf_attribute_node **link = &elf_tdata(abfd)->other_obj_attributes[vendor];
  while (*link != nullptr && (*link)->tag <= tag) link = &(*link)->next;
  node->next = *link;
  *link = node;
  return &node->attribute;
}

// The copy lives in the arena of abfd, so it does not depend on the caller's buffer and nobody
// frees it singly. Null means the allocation failed.
char *copy_string(vof *abfd, const char *s) {
  size_t len = std::strlen(s) + 1;
  auto *out = static_cast<char *>(vof_arena_alloc(abfd, len));
  if (out != nullptr) std::memcpy(out, s, len);
  return out;
}

// Decides whether an attribute is left out of the section. A zero integer and an empty or null
// string count as default, unless the NO_DEFAULT flag forces them out; the ERROR flag drops the
// attribute whatever it holds. A slot never set has type 0 and is therefore default.
bool is_default_attr(const vof_elf_attribute &attr) {
  if (attr.type & ATTR_TYPE_FLAG_ERROR) return true;
  if ((attr.type & ATTR_TYPE_FLAG_INT_VAL) && attr.int_value != 0) return false;
  if ((attr.type & ATTR_TYPE_FLAG_STR_VAL) && attr.string_value != nullptr &&
      *attr.string_value != 0)
    return false;
  if (attr.type & ATTR_TYPE_FLAG_NO_DEFAULT) return false;
  return true;
}

unsigned uleb_size(uint64_t value) {
  unsigned n = 0;
  // Testing after the shift gives zero its one byte. 127 takes one byte and 128 takes two.
  do {
    ++n;
    value >>= 7;
  } while (value != 0);
  return n;
}

uint8_t *write_uleb(uint8_t *p, uint64_t value) {
  // Seven bits go out per byte, lowest first, with the top bit set while more follow: 300 becomes
  // 0xac 0x02. The length has to agree with uleb_size.
  do {
    uint8_t byte = value & 0x7f;
    value >>= 7;
    if (value != 0) byte |= 0x80;
    *p++ = byte;
  } while (value != 0);
  return p;
}

// Must count exactly the bytes write_attr emits, since the section is sized before it is written.
// A null string still costs one byte, for its terminator.
vof_size_type attr_size(unsigned tag, const vof_elf_attribute &attr) {
  if (is_default_attr(attr)) return 0;
  vof_size_type size = uleb_size(tag);
  if (attr.type & ATTR_TYPE_FLAG_INT_VAL) size += uleb_size(attr.int_value);
  if (attr.type & ATTR_TYPE_FLAG_STR_VAL)
    size += (attr.string_value != nullptr ? std::strlen(attr.string_value) : 0) + 1;
  return size;
}

vof_size_type vendor_size(vof *abfd, int vendor) {
  const char *name = vendor_name(abfd, vendor);
  if (name == nullptr) return 0;
  vof_size_type size = 0;
  vof_elf_attribute *attr = known(abfd, vendor);
  // Slots 0 and 1 are passed over here and in the writer; both loops must cover the same slots or
  // the totals part.
  for (unsigned i = 2; i < NUM_KNOWN_OBJ_ATTRIBUTES; ++i) size += attr_size(i, attr[i]);
  for (vof_elf_attribute_node *n = elf_tdata(abfd)->other_obj_attributes[vendor]; n != nullptr;
       n = n->next)
    size += attr_size(n->tag, n->attribute);
  // The 10 is a four-byte length, the name's terminator, the one-byte Tag_File and a second
  // four-byte length. For "gnu" with tag 4 set to 1 the attribute takes 2 bytes, so the result is
  // 2 + 3 + 10 = 15. A vendor with nothing but defaults takes no room at all.
  return size != 0 ? size + std::strlen(name) + 10 : 0;
}

uint8_t *write_attr(uint8_t *p, unsigned tag, const vof_elf_attribute &attr) {
  if (is_default_attr(attr)) return p;
  p = write_uleb(p, tag);
  if (attr.type & ATTR_TYPE_FLAG_INT_VAL) p = write_uleb(p, attr.int_value);
  if (attr.type & ATTR_TYPE_FLAG_STR_VAL) {
    const char *s = attr.string_value != nullptr ? attr.string_value : "";
    size_t len = std::strlen(s) + 1;
    std::memcpy(p, s, len);
    p += len;
  }
  return p;
}

}  // namespace

// Tells the parser how to step over a value and the adders which fields count. Without a processor
// hook the answer is 0, which makes the parser stop at the first such tag.
int _vof_elf_obj_attrs_arg_type(vof *abfd, int vendor, unsigned tag) {
  if (vendor == OBJ_ATTR_PROC) {
    auto hook = elf_backend(abfd)->attribute_arg_type;
    return hook != nullptr ? hook(tag) : 0;
  }
  if (vendor == OBJ_ATTR_GNU) {
    if (tag == Tag_compatibility) return ATTR_TYPE_FLAG_INT_VAL | ATTR_TYPE_FLAG_STR_VAL;
    // For "gnu" the parity of the tag decides: tag 4 holds an integer, tag 5 a string. The
    // compatibility tag carries both, so it is tested first.
    return (tag & 1) != 0 ? ATTR_TYPE_FLAG_STR_VAL : ATTR_TYPE_FLAG_INT_VAL;
  }
  VOF_ABORT("_vof_elf_obj_attrs_arg_type");
}

// The type comes from the tag and not from the adder chosen, so an integer stored under a string
// tag is kept but not written. When no node can be allocated the value is dropped without a
// report.
void vof_elf_add_int_attribute(vof *abfd, int vendor, unsigned tag, unsigned value) {
  vof_elf_attribute *attr = attribute_slot(abfd, vendor, tag);
  if (attr == nullptr) return;
  attr->type = _vof_elf_obj_attrs_arg_type(abfd, vendor, tag);
  attr->int_value = value;
}

void vof_elf_add_string_attribute(vof *abfd, int vendor, unsigned tag, const char *s) {
  vof_elf_attribute *attr = attribute_slot(abfd, vendor, tag);
  if (attr == nullptr) return;
  attr->type = _vof_elf_obj_attrs_arg_type(abfd, vendor, tag);
  // The parser passes pointers into a buffer it frees at the end, so the text has to be copied. If
  // the copy fails the string stays null, which the other routines treat as empty.
  attr->string_value = copy_string(abfd, s);
}

void vof_elf_add_int_string_attribute(vof *abfd, int vendor, unsigned tag, unsigned value,
                                      const char *s) {
  vof_elf_attribute *attr = attribute_slot(abfd, vendor, tag);
  if (attr == nullptr) return;
  attr->type = _vof_elf_obj_attrs_arg_type(abfd, vendor, tag);
  attr->int_value = value;
  attr->string_value = copy_string(abfd, s);
}

// An absent tag and a stored zero both give 0, so a caller cannot tell them apart.
unsigned vof_elf_get_int_attribute(vof *abfd, int vendor, unsigned tag) {
  if (tag < NUM_KNOWN_OBJ_ATTRIBUTES) return known(abfd, vendor)[tag].int_value;
  for (vof_elf_attribute_node *n = elf_tdata(abfd)->other_obj_attributes[vendor]; n != nullptr;
       n = n->next)
    if (n->tag == tag) return n->attribute.int_value;
  return 0;
}

void _vof_elf_parse_attributes(vof *abfd, elf_section_header *hdr) {
  if (hdr->sh_size == 0) return;
  uint64_t filesize = vof_effective_file_size(abfd);
  // Checked before allocating, so that a corrupt size does not ask for a huge buffer. A file size
  // of 0 gives nothing to compare with, and the check is passed over.
  if (filesize != 0 && hdr->sh_size > filesize) {
    _vof_report_error("%pB: error: attribute section '%pA' too big: %#llx", abfd, hdr->section,
                      (unsigned long long)hdr->sh_size);
    vof_set_error(vof_error_invalid_operation);
    return;
  }
  // The extra byte becomes a terminator, so that a string running to the end of the section still
  // stops inside the buffer when the adders measure it.
  auto *contents = static_cast<uint8_t *>(vof_allocate(hdr->sh_size + 1));
  if (contents == nullptr) return;
  if (vof_set_file_position(abfd, hdr->sh_offset, SEEK_SET) != 0 ||
      vof_read_bytes(contents, int64_t(hdr->sh_size), abfd) != int64_t(hdr->sh_size)) {
    std::free(contents);
    return;
  }
  contents[hdr->sh_size] = 0;
  const uint8_t *p = contents;
  const uint8_t *p_end = contents + hdr->sh_size;
  // The first byte is the format version; with anything but 'A' no attribute is read.
  if (*p++ == 'A' && hdr->sh_size > 1) {
    auto get32 = [abfd](const uint8_t *q) { return abfd->vector->data_get32(q); };
    uint64_t len = hdr->sh_size - 1;
    while (len > 4) {
      uint64_t section_len = get32(p);
      p += 4;
      if (section_len == 0) break;
      // A length reaching past the section is cut to what is left. The length counts its own four
      // bytes, so 4 or less leaves no room for a vendor name.
      if (section_len > len) section_len = len;
      if (section_len <= 4) {
        _vof_report_error("%pB: error: attribute section length too small: %ld", abfd,
                          long(section_len));
        break;
      }
      len -= section_len;
      section_len -= 4;
      size_t namelen = strnlen(reinterpret_cast<const char *>(p), size_t(section_len));
      // Gives up when the name has no terminator inside its section or when nothing follows it, so
      // the strcmp calls below see a terminated name.
      if (namelen == section_len || namelen + 1 >= uint64_t(p_end - p)) break;
      int vendor;
      const char *proc = elf_backend(abfd)->attributes_vendor;
      if (proc != nullptr && std::strcmp(reinterpret_cast<const char *>(p), proc) == 0)
        vendor = OBJ_ATTR_PROC;
      else if (std::strcmp(reinterpret_cast<const char *>(p), "gnu") == 0)
        vendor = OBJ_ATTR_GNU;
      else {
        // Contents of a vendor known to neither side are skipped whole by length, and reading goes
        // on with the next vendor.
        p += section_len;
        continue;
      }
      p += namelen + 1;
      section_len -= namelen + 1;
      while (section_len > 0 && p < p_end) {
        unsigned n;
        unsigned tag = unsigned(vof_safe_read_leb128(abfd, p, &n, false, p_end));
        p += n;
        if (p_end - p < 4) {
          p = p_end;
          break;
        }
        uint64_t subsection_len = get32(p);
        p += 4;
        if (subsection_len == 0) break;
        if (subsection_len > section_len) subsection_len = section_len;
        section_len -= subsection_len;
        // The subsection length counts from its tag, so the n tag bytes and the four length bytes
        // already read are taken off. With a length of 7 and a one-byte tag, 2 bytes of attributes
        // remain.
        const uint8_t *end = p + subsection_len - n - 4;
        if (subsection_len < uint64_t(n) + 4 || end > p_end) end = p_end;
        // Only attributes for the whole file are kept; subsections with another tag are stepped
        // over.
        if (tag == Tag_File) {
          while (p < end) {
            unsigned attr_tag = unsigned(vof_safe_read_leb128(abfd, p, &n, false, end));
            p += n;
            int type = _vof_elf_obj_attrs_arg_type(abfd, vendor, attr_tag);
            switch (type & (ATTR_TYPE_FLAG_INT_VAL | ATTR_TYPE_FLAG_STR_VAL)) {
              case ATTR_TYPE_FLAG_INT_VAL | ATTR_TYPE_FLAG_STR_VAL: {
                unsigned val = unsigned(vof_safe_read_leb128(abfd, p, &n, false, end));
                p += n;
                const char *s = reinterpret_cast<const char *>(p);
                vof_elf_add_int_string_attribute(abfd, vendor, attr_tag, val, s);
                // The search is bounded by the subsection, and the 1 steps over the terminator. An
                // unterminated string leaves p one past end, which the loop tests with < still
                // catch.
                p += strnlen(s, size_t(end - p)) + 1;
                break;
              }
              case ATTR_TYPE_FLAG_STR_VAL: {
                const char *s = reinterpret_cast<const char *>(p);
                vof_elf_add_string_attribute(abfd, vendor, attr_tag, s);
                p += strnlen(s, size_t(end - p)) + 1;
                break;
              }
              case ATTR_TYPE_FLAG_INT_VAL: {
                unsigned val = unsigned(vof_safe_read_leb128(abfd, p, &n, false, end));
                p += n;
                vof_elf_add_int_attribute(abfd, vendor, attr_tag, val);
                break;
              }
              default:
                // A tag of unknown kind cannot be stepped over; stop reading here.
                vof_set_error(vof_error_bad_value);
                p = end;
                break;
            }
          }
        } else {
          p = end;
        }
      }
      if (p >= p_end) break;
    }
  }
  std::free(contents);
}

vof_size_type vof_elf_attributes_section_size(vof *abfd) {
  vof_size_type size = vendor_size(abfd, OBJ_ATTR_PROC) + vendor_size(abfd, OBJ_ATTR_GNU);
  // The extra byte is the leading 'A'. With no attributes the size is 0, which means no section is
  // needed.
  return size != 0 ? size + 1 : 0;
}

// SIZE must be what vof_elf_attributes_section_size gave, with no attribute changed since. It is
// compared only after the bytes are written, so it does not limit the writing.
void vof_elf_set_obj_attr_contents(vof *abfd, uint8_t *contents, vof_size_type size) {
  uint8_t *p = contents;
  *p++ = 'A';
  for (int vendor = OBJ_ATTR_FIRST; vendor <= OBJ_ATTR_LAST; ++vendor) {
    vof_size_type vsize = vendor_size(abfd, vendor);
    if (vsize == 0) continue;
    const char *name = vendor_name(abfd, vendor);
    size_t name_len = std::strlen(name) + 1;
    abfd->vector->data_put32(vsize, p);
    p += 4;
    std::memcpy(p, name, name_len);
    p += name_len;
    *p++ = Tag_File;
    // The inner length leaves out the outer length field and the name. In the 15-byte "gnu" case
    // it is 15 - 4 - 4 = 7: tag 1, length 4, attribute 2.
    abfd->vector->data_put32(vsize - 4 - name_len, p);
    p += 4;
    vof_elf_attribute *attr = known(abfd, vendor);
    auto order = elf_backend(abfd)->attribute_order;
    for (unsigned i = 2; i < NUM_KNOWN_OBJ_ATTRIBUTES; ++i) {
      // A back end may ask for another order of the fixed tags. Its mapping has to visit each slot
      // from 2 up once, or the final size check aborts.
      unsigned tag = order != nullptr ? order(i) : i;
      p = write_attr(p, tag, attr[tag]);
    }
    for (vof_elf_attribute_node *n = elf_tdata(abfd)->other_obj_attributes[vendor];
         n != nullptr; n = n->next)
      p = write_attr(p, n->tag, n->attribute);
  }
  if (vof_size_type(p - contents) != size) VOF_ABORT("vof_elf_set_obj_attr_contents");
}

void _vof_elf_copy_obj_attributes(vof *ibfd, vof *obfd) {
  if (!vof_is_elf(ibfd) || !vof_is_elf(obfd)) return;
  for (int vendor = OBJ_ATTR_FIRST; vendor <= OBJ_ATTR_LAST; ++vendor) {
    vof_elf_attribute *in = known(ibfd, vendor);
    vof_elf_attribute *out = known(obfd, vendor);
    for (unsigned i = 2; i < NUM_KNOWN_OBJ_ATTRIBUTES; ++i) {
      out[i].type = in[i].type;
      out[i].int_value = in[i].int_value;
      // Strings are copied into the output's arena so that they do not depend on the input file. A
      // null or empty one leaves the output's string as it was.
      if (in[i].string_value != nullptr && *in[i].string_value != 0)
        out[i].string_value = copy_string(obfd, in[i].string_value);
    }
    for (vof_elf_attribute_node *n = elf_tdata(ibfd)->other_obj_attributes[vendor];
         n != nullptr; n = n->next) {
      const vof_elf_attribute &a = n->attribute;
      // The adders work out the type again from the output's back end, so flags on the input node
      // are not carried over. Each call adds nodes, and copying twice would list the tags twice.
      int kind = a.type & (ATTR_TYPE_FLAG_INT_VAL | ATTR_TYPE_FLAG_STR_VAL);
      if (kind == ATTR_TYPE_FLAG_INT_VAL)
        vof_elf_add_int_attribute(obfd, vendor, n->tag, a.int_value);
      else if (kind == ATTR_TYPE_FLAG_STR_VAL)
        vof_elf_add_string_attribute(obfd, vendor, n->tag, a.string_value ? a.string_value : "");
      else if (kind != 0)
        vof_elf_add_int_string_attribute(obfd, vendor, n->tag, a.int_value,
                                         a.string_value ? a.string_value : "");
      else
        VOF_ABORT("_vof_elf_copy_obj_attributes");
    }
  }
}

// Checks the compatibility tag alone and changes nothing in the output. A nonzero value is
// accepted only with the string "gnu", and then the output must hold the same pair: 1, "gnu"
// against an output still at 0 is an error.
bool _vof_elf_merge_object_attributes(vof *ibfd, vof_link_info *info) {
  vof *obfd = info->output_file;
  for (int vendor = OBJ_ATTR_FIRST; vendor <= OBJ_ATTR_LAST; ++vendor) {
    const vof_elf_attribute &in = known(ibfd, vendor)[Tag_compatibility];
    const vof_elf_attribute &out = known(obfd, vendor)[Tag_compatibility];
    const char *in_s = in.string_value != nullptr ? in.string_value : "";
    const char *out_s = out.string_value != nullptr ? out.string_value : "";
    if (in.int_value != 0 && std::strcmp(in_s, "gnu") != 0) {
      _vof_report_error("error: %pB: object has vendor-specific contents that must be processed "
                        "by the '%s' toolchain",
                        ibfd, in_s);
      return false;
    }
    if (in.int_value != out.int_value || (in.int_value != 0 && std::strcmp(in_s, out_s) != 0)) {
      _vof_report_error("error: %pB: object tag '%d, %s' is incompatible with tag '%d, %s'",
                        ibfd, int(in.int_value), in_s, int(out.int_value), out_s);
      return false;
    }
  }
  return true;
}

// TAG must lie in the fixed table. The hook is asked about the output's value if there is one,
// else the input's, and its answer becomes the result without stopping the merge.
bool _vof_elf_merge_unknown_low_attribute(vof *ibfd, vof *obfd, unsigned tag) {
  vof_elf_attribute &in = known(ibfd, OBJ_ATTR_PROC)[tag];
  vof_elf_attribute &out = known(obfd, OBJ_ATTR_PROC)[tag];
  auto hook = elf_backend(obfd)->attribute_handle_unknown;
  bool result = true;
  auto has_value = [](const vof_elf_attribute &a) {
    return a.int_value != 0 || a.string_value != nullptr;
  };
  if (has_value(out)) {
    if (hook != nullptr) result = hook(obfd, tag);
  } else if (has_value(in)) {
    if (hook != nullptr) result = hook(ibfd, tag);
  } else {
    return true;
  }
  bool same_string = (in.string_value == nullptr && out.string_value == nullptr) ||
                     (in.string_value != nullptr && out.string_value != nullptr &&
                      std::strcmp(in.string_value, out.string_value) == 0);
  if (!(in.int_value == out.int_value && same_string)) {
    // A value the two files do not share is cleared. Input 3 against output 3 stays; input 3
    // against output 0 leaves 0.
    out.int_value = 0;
    out.string_value = nullptr;
  }
  return result;
}

// Walks two lists sorted by tag in step and keeps an output node only if the input has the same
// tag with the same value. Input tags 200 and 210 against output 200 and 220, with 200 equal,
// leave just 200.
bool _vof_elf_merge_unknown_attribute_lists(vof *ibfd, vof *obfd) {
  auto hook = elf_backend(obfd)->attribute_handle_unknown;
  bool result = true;
  auto call = [&](vof *f, unsigned tag) {
    // After the first refusal the hook is not called again, but the walk goes on, so the output
    // list is pruned to its end either way.
    if (result && hook != nullptr) result = hook(f, tag);
  };
  vof_elf_attribute_node *in = elf_tdata(ibfd)->other_obj_attributes[OBJ_ATTR_PROC];
  vof_elf_attribute_node **outp = &elf_tdata(obfd)->other_obj_attributes[OBJ_ATTR_PROC];
  while (in != nullptr || *outp != nullptr) {
    vof_elf_attribute_node *out = *outp;
    if (out != nullptr && (in == nullptr || out->tag < in->tag)) {
      call(obfd, out->tag);
      *outp = out->next;
    } else if (out == nullptr || in->tag < out->tag) {
      call(ibfd, in->tag);
      in = in->next;
    } else {
      call(obfd, out->tag);
      bool same = in->attribute.int_value == out->attribute.int_value &&
                  ((in->attribute.string_value == nullptr &&
                    out->attribute.string_value == nullptr) ||
                   (in->attribute.string_value != nullptr &&
                    out->attribute.string_value != nullptr &&
                    std::strcmp(in->attribute.string_value, out->attribute.string_value) == 0));
      // Dropping a node rewrites the link that led to it, so outp stays put and then sees the next
      // node. Dropped nodes belong to the arena and are not freed here.
      if (same) outp = &out->next;
      else *outp = out->next;
      in = in->next;
    }
  }
  return result;
}
