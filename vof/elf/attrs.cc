// Object attributes: reading the attributes section into per-file tables,
// setting and querying attributes, sizing and writing the section, copying
// attributes between files and the common compatibility merge.
#include <cstdlib>
#include <cstring>

#include "vof/elf/elf_vof.h"

namespace {

vof_elf_attribute *known(vof *file, int vendor) {
  return elf_data_of(file)->attributes[vendor];
}

const char *vendor_name(vof *file, int vendor) {
  return vendor == ATTRIBUTE_VENDOR_PROC ? elf_backend(file)->attributes_vendor : "gnu";
}

// The slot for a tag: the fixed table, or a new list node kept in tag order.
vof_elf_attribute *attribute_slot(vof *file, int vendor, unsigned tag) {
  if (tag < ATTRIBUTE_FIXED_SLOTS) return &known(file, vendor)[tag];
  auto *node = static_cast<vof_elf_attribute_node *>(
      vof_arena_zalloc(file, sizeof(vof_elf_attribute_node)));
  if (node == nullptr) return nullptr;
  node->tag = tag;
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

bool is_default_attr(const vof_elf_attribute &attr) {
  if (attr.type & ATTRIBUTE_ERROR) return true;
  if ((attr.type & ATTRIBUTE_INT) && attr.int_value != 0) return false;
  if ((attr.type & ATTRIBUTE_STRING) && attr.string_value != nullptr &&
      *attr.string_value != 0)
    return false;
  if (attr.type & ATTRIBUTE_NO_DEFAULT) return false;
  return true;
}

unsigned uleb_size(uint64_t value) {
  unsigned n = 0;
  do {
    ++n;
    value >>= 7;
  } while (value != 0);
  return n;
}

uint8_t *write_uleb(uint8_t *p, uint64_t value) {
  do {
    uint8_t byte = value & 0x7f;
    value >>= 7;
    if (value != 0) byte |= 0x80;
    *p++ = byte;
  } while (value != 0);
  return p;
}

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
  for (unsigned i = 2; i < ATTRIBUTE_FIXED_SLOTS; ++i) size += attr_size(i, attr[i]);
  for (vof_elf_attribute_node *n = elf_data_of(file)->attribute_lists[vendor]; n != nullptr;
       n = n->next)
    size += attr_size(n->tag, n->attribute);
  return size != 0 ? size + std::strlen(name) + 10 : 0;
}

uint8_t *write_attr(uint8_t *p, unsigned tag, const vof_elf_attribute &attr) {
  if (is_default_attr(attr)) return p;
  p = write_uleb(p, tag);
  if (attr.type & ATTRIBUTE_INT) p = write_uleb(p, attr.int_value);
  if (attr.type & ATTRIBUTE_STRING) {
    const char *s = attr.string_value != nullptr ? attr.string_value : "";
    size_t len = std::strlen(s) + 1;
    std::memcpy(p, s, len);
    p += len;
  }
  return p;
}

}  // namespace

int _vof_elf_obj_attrs_arg_type(vof *file, int vendor, unsigned tag) {
  if (vendor == ATTRIBUTE_VENDOR_PROC) {
    auto hook = elf_backend(file)->attribute_arg_type;
    return hook != nullptr ? hook(tag) : 0;
  }
  if (vendor == ATTRIBUTE_VENDOR_GNU) {
    if (tag == Tag_compatibility) return ATTRIBUTE_INT | ATTRIBUTE_STRING;
    return (tag & 1) != 0 ? ATTRIBUTE_STRING : ATTRIBUTE_INT;
  }
  VOF_ABORT("_vof_elf_obj_attrs_arg_type");
}

void vof_elf_add_int_attribute(vof *file, int vendor, unsigned tag, unsigned value) {
  vof_elf_attribute *attr = attribute_slot(file, vendor, tag);
  if (attr == nullptr) return;
  attr->type = _vof_elf_obj_attrs_arg_type(file, vendor, tag);
  attr->int_value = value;
}

void vof_elf_add_string_attribute(vof *file, int vendor, unsigned tag, const char *s) {
  vof_elf_attribute *attr = attribute_slot(file, vendor, tag);
  if (attr == nullptr) return;
  attr->type = _vof_elf_obj_attrs_arg_type(file, vendor, tag);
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

unsigned vof_elf_get_int_attribute(vof *file, int vendor, unsigned tag) {
  if (tag < ATTRIBUTE_FIXED_SLOTS) return known(file, vendor)[tag].int_value;
  for (vof_elf_attribute_node *n = elf_data_of(file)->attribute_lists[vendor]; n != nullptr;
       n = n->next)
    if (n->tag == tag) return n->attribute.int_value;
  return 0;
}

void _vof_elf_parse_attributes(vof *file, elf_section_header *hdr) {
  if (hdr->sh_size == 0) return;
  uint64_t filesize = vof_effective_file_size(file);
  if (filesize != 0 && hdr->sh_size > filesize) {
    _vof_report_error("%pB: error: attribute section '%pA' too big: %#llx", file, hdr->section,
                      (unsigned long long)hdr->sh_size);
    vof_set_error(vof_error_invalid_operation);
    return;
  }
  auto *contents = static_cast<uint8_t *>(vof_allocate(hdr->sh_size + 1));
  if (contents == nullptr) return;
  if (vof_set_file_position(file, hdr->sh_offset, SEEK_SET) != 0 ||
      vof_read_bytes(contents, int64_t(hdr->sh_size), file) != int64_t(hdr->sh_size)) {
    std::free(contents);
    return;
  }
  contents[hdr->sh_size] = 0;
  const uint8_t *p = contents;
  const uint8_t *p_end = contents + hdr->sh_size;
  if (*p++ == 'A' && hdr->sh_size > 1) {
    auto get32 = [file](const uint8_t *q) { return file->vector->data_get32(q); };
    uint64_t len = hdr->sh_size - 1;
    while (len > 4) {
      uint64_t section_len = get32(p);
      p += 4;
      if (section_len == 0) break;
      if (section_len > len) section_len = len;
      if (section_len <= 4) {
        _vof_report_error("%pB: error: attribute section length too small: %ld", file,
                          long(section_len));
        break;
      }
      len -= section_len;
      section_len -= 4;
      size_t namelen = strnlen(reinterpret_cast<const char *>(p), size_t(section_len));
      if (namelen == section_len || namelen + 1 >= uint64_t(p_end - p)) break;
      int vendor;
      const char *proc = elf_backend(file)->attributes_vendor;
      if (proc != nullptr && std::strcmp(reinterpret_cast<const char *>(p), proc) == 0)
        vendor = ATTRIBUTE_VENDOR_PROC;
      else if (std::strcmp(reinterpret_cast<const char *>(p), "gnu") == 0)
        vendor = ATTRIBUTE_VENDOR_GNU;
      else {
        p += section_len;
        continue;
      }
      p += namelen + 1;
      section_len -= namelen + 1;
      while (section_len > 0 && p < p_end) {
        unsigned n;
        unsigned tag = unsigned(vof_safe_read_leb128(file, p, &n, false, p_end));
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
        const uint8_t *end = p + subsection_len - n - 4;
        if (subsection_len < uint64_t(n) + 4 || end > p_end) end = p_end;
        if (tag == Tag_File) {
          while (p < end) {
            unsigned attr_tag = unsigned(vof_safe_read_leb128(file, p, &n, false, end));
            p += n;
            int type = _vof_elf_obj_attrs_arg_type(file, vendor, attr_tag);
            switch (type & (ATTRIBUTE_INT | ATTRIBUTE_STRING)) {
              case ATTRIBUTE_INT | ATTRIBUTE_STRING: {
                unsigned val = unsigned(vof_safe_read_leb128(file, p, &n, false, end));
                p += n;
                const char *s = reinterpret_cast<const char *>(p);
                vof_elf_add_int_string_attribute(file, vendor, attr_tag, val, s);
                p += strnlen(s, size_t(end - p)) + 1;
                break;
              }
              case ATTRIBUTE_STRING: {
                const char *s = reinterpret_cast<const char *>(p);
                vof_elf_add_string_attribute(file, vendor, attr_tag, s);
                p += strnlen(s, size_t(end - p)) + 1;
                break;
              }
              case ATTRIBUTE_INT: {
                unsigned val = unsigned(vof_safe_read_leb128(file, p, &n, false, end));
                p += n;
                vof_elf_add_int_attribute(file, vendor, attr_tag, val);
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

vof_size_type vof_elf_attributes_section_size(vof *file) {
  vof_size_type size = vendor_size(file, ATTRIBUTE_VENDOR_PROC) + vendor_size(file, ATTRIBUTE_VENDOR_GNU);
  return size != 0 ? size + 1 : 0;
}

void vof_elf_set_obj_attr_contents(vof *file, uint8_t *contents, vof_size_type size) {
  uint8_t *p = contents;
  *p++ = 'A';
  for (int vendor = ATTRIBUTE_VENDOR_FIRST; vendor <= ATTRIBUTE_VENDOR_LAST; ++vendor) {
    vof_size_type vsize = vendor_size(file, vendor);
    if (vsize == 0) continue;
    const char *name = vendor_name(file, vendor);
    size_t name_len = std::strlen(name) + 1;
    file->vector->data_put32(vsize, p);
    p += 4;
    std::memcpy(p, name, name_len);
    p += name_len;
    *p++ = Tag_File;
    file->vector->data_put32(vsize - 4 - name_len, p);
    p += 4;
    vof_elf_attribute *attr = known(file, vendor);
    auto order = elf_backend(file)->attribute_order;
    for (unsigned i = 2; i < ATTRIBUTE_FIXED_SLOTS; ++i) {
      unsigned tag = order != nullptr ? order(i) : i;
      p = write_attr(p, tag, attr[tag]);
    }
    for (vof_elf_attribute_node *n = elf_data_of(file)->attribute_lists[vendor];
         n != nullptr; n = n->next)
      p = write_attr(p, n->tag, n->attribute);
  }
  if (vof_size_type(p - contents) != size) VOF_ABORT("vof_elf_set_obj_attr_contents");
}

void _vof_elf_copy_obj_attributes(vof *input, vof *output) {
  if (!vof_is_elf(input) || !vof_is_elf(output)) return;
  for (int vendor = ATTRIBUTE_VENDOR_FIRST; vendor <= ATTRIBUTE_VENDOR_LAST; ++vendor) {
    vof_elf_attribute *in = known(input, vendor);
    vof_elf_attribute *out = known(output, vendor);
    for (unsigned i = 2; i < ATTRIBUTE_FIXED_SLOTS; ++i) {
      out[i].type = in[i].type;
      out[i].int_value = in[i].int_value;
      if (in[i].string_value != nullptr && *in[i].string_value != 0)
        out[i].string_value = copy_string(output, in[i].string_value);
    }
    for (vof_elf_attribute_node *n = elf_data_of(input)->attribute_lists[vendor];
         n != nullptr; n = n->next) {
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
      _vof_report_error("error: %pB: object has vendor-specific contents that must be processed "
                        "by the '%s' toolchain",
                        input, in_s);
      return false;
    }
    if (in.int_value != out.int_value || (in.int_value != 0 && std::strcmp(in_s, out_s) != 0)) {
      _vof_report_error("error: %pB: object tag '%d, %s' is incompatible with tag '%d, %s'",
                        input, int(in.int_value), in_s, int(out.int_value), out_s);
      return false;
    }
  }
  return true;
}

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
  if (!(in.int_value == out.int_value && same_string)) {
    out.int_value = 0;
    out.string_value = nullptr;
  }
  return result;
}

bool _vof_elf_merge_unknown_attribute_lists(vof *input, vof *output) {
  auto hook = elf_backend(output)->attribute_handle_unknown;
  bool result = true;
  auto call = [&](vof *f, unsigned tag) {
    if (result && hook != nullptr) result = hook(f, tag);
  };
  vof_elf_attribute_node *in = elf_data_of(input)->attribute_lists[ATTRIBUTE_VENDOR_PROC];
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
      bool same = in->attribute.int_value == out->attribute.int_value &&
                  ((in->attribute.string_value == nullptr &&
                    out->attribute.string_value == nullptr) ||
                   (in->attribute.string_value != nullptr &&
                    out->attribute.string_value != nullptr &&
                    std::strcmp(in->attribute.string_value, out->attribute.string_value) == 0));
      if (same) outp = &out->next;
      else *outp = out->next;
      in = in->next;
    }
  }
  return result;
}
