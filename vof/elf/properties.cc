// Program properties carried in ".note.gnu.property": the per-file sorted
// property list, parsing a property note, merging two properties and writing
// a property note.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

namespace {

// ELF class 2 is the 64-bit class, so properties are padded to 8 bytes there and to 4 bytes in
// 32-bit files.
unsigned property_align(vof *file) { return elf_backend(file)->size_info->elfclass == 2 ? 8 : 4; }

}  // namespace

// Finds the node for type or inserts one, keeping the list in ascending type order. The walk holds
// the address of the link rather than the node, so insertion needs no special case for the head:
// asking for 3 in a list of 1 and 5 stops at 5 with link inside node 1.
vof_elf_property *_vof_elf_get_property(vof *file, uint32_t type, uint32_t datasz) {
  if (!vof_is_elf(file)) VOF_ABORT("_vof_elf_get_property");
  vof_elf_property_node **link = &elf_data_of(file)->properties;
  for (; *link != nullptr; link = &(*link)->next) {
    vof_elf_property_node *p = *link;
    if (p->property.type == type) {
      // An existing size only grows, so a smaller later request leaves it alone.
      if (datasz > p->property.data_size) p->property.data_size = datasz;
      return &p->property;
    }
    if (p->property.type > type) break;
  }
  // A new node is zeroed, so the caller has to set kind: the writer aborts on a kind other than
  // property_number or property_remove.
  auto *p =
      static_cast<vof_elf_property_node *>(vof_arena_zalloc(file, sizeof(vof_elf_property_node)));
  if (p == nullptr) {
    _vof_report_error("%pB: out of memory in _vof_elf_get_property", file);
    // Running out of memory ends the process, so callers use the result without a null test.
    _exit(1);
  }
  p->property.type = type;
  p->property.data_size = datasz;
  p->next = *link;
  *link = p;
  return &p->property;
}

bool _vof_elf_parse_program_properties(vof *file, elf_note_record *note) {
  unsigned align = property_align(file);
  // Even one property needs its 8 bytes of type and size, so an empty descriptor is rejected here
  // as well.
  if (note->descsz < 8 || note->descsz % align != 0) {
    _vof_report_error("warning: %pB: corrupt GNU_PROPERTY_TYPE (%ld) size: %#lx", file,
                      long(note->type), (unsigned long)note->descsz);
    return false;
  }
  const vof_elf_backend *backend = elf_backend(file);
  vof_cursor desc = _vof_elf_note_descriptor(file, note);
  while (!desc.at_end()) {
    if (desc.remaining() < 8) {
      _vof_report_error("warning: %pB: corrupt GNU_PROPERTY_TYPE (%ld) size: %#lx", file,
                        long(note->type), (unsigned long)note->descsz);
      return false;
    }
    uint32_t type = desc.u32();
    uint32_t datasz = desc.u32();
    // The size is checked before the window over the data is made. A failure here drops the file's
    // whole property list, not just this entry; the nodes are arena memory, so clearing the head
    // is enough.
    if (datasz > desc.remaining()) {
      _vof_report_error("warning: %pB: corrupt GNU_PROPERTY_TYPE (%ld) type (0x%x) datasz: 0x%x",
                        file, long(note->type), type, datasz);
      elf_data_of(file)->properties = nullptr;
      return false;
    }
    vof_cursor data = desc.window(desc.pos(), datasz);
    // Processor-specific types are skipped, with a warning unless the back end is the EM_NONE one,
    // and parsing goes on with the next property.
    if (type >= GNU_PROPERTY_LOPROC) {
      // No back end here parses processor-specific properties.
      if (backend->machine_code != int(EM_NONE))
        _vof_report_error("warning: %pB: unsupported GNU_PROPERTY_TYPE (%ld) type: 0x%x", file,
                          long(note->type), type);
    } else if (type == GNU_PROPERTY_STACK_SIZE) {
      // The stack size is one address-sized number: 8 bytes in a 64-bit file, 4 in a 32-bit one.
      if (datasz != align) {
        _vof_report_error("warning: %pB: corrupt stack size: 0x%x", file, datasz);
        elf_data_of(file)->properties = nullptr;
        return false;
      }
      vof_elf_property *prop = _vof_elf_get_property(file, type, datasz);
      prop->number = data.uval(datasz);
      prop->kind = property_number;
    } else if (type == GNU_PROPERTY_NO_COPY_ON_PROTECTED) {
      // This property is a bare marker whose presence is the information, so it may carry no data.
      if (datasz != 0) {
        _vof_report_error("warning: %pB: corrupt no copy on protected size: 0x%x", file, datasz);
        elf_data_of(file)->properties = nullptr;
        return false;
      }
      vof_elf_property *prop = _vof_elf_get_property(file, type, datasz);
      prop->kind = property_number;
      elf_data_of(file)->no_copy_on_protected = 1;
    } else {
      _vof_report_error("warning: %pB: unsupported GNU_PROPERTY_TYPE (%ld) type: 0x%x", file,
                        long(note->type), type);
    }
    // Data is padded to the alignment: with align 8, a datasz of 4 steps 8 bytes and a datasz of 0
    // steps none. The sum is made in 64 bits so that a datasz near the 32-bit limit cannot wrap.
    uint64_t step = (uint64_t(datasz) + align - 1) & ~uint64_t(align - 1);
    if (step > desc.remaining()) {
      _vof_report_error("warning: %pB: corrupt GNU_PROPERTY_TYPE (%ld) size: %#lx", file,
                        long(note->type), (unsigned long)note->descsz);
      return false;
    }
    desc.skip(size_t(step));
  }
  return true;
}

// At most one of aprop and bprop may be null, as the type is taken from whichever exists. True
// means the merge changes the first side: either aprop was updated in place or it is missing and
// bprop supplies the property.
bool elf_merge_gnu_properties(vof_link_info *, vof *file, vof *, vof_elf_property *aprop,
                              vof_elf_property *bprop) {
  uint32_t pr_type = aprop != nullptr ? aprop->type : bprop->type;
  if (pr_type >= GNU_PROPERTY_LOPROC && pr_type < GNU_PROPERTY_LOUSER) {
    // No back end here merges processor-specific properties.
    (void)file;
    return false;
  }
  switch (pr_type) {
    case GNU_PROPERTY_STACK_SIZE:
      if (aprop != nullptr && bprop != nullptr) {
        // The larger stack size wins: 0x1000 merged with 0x4000 stores 0x4000 in aprop and returns
        // true, while the reverse order changes nothing.
        if (bprop->number > aprop->number) {
          aprop->number = bprop->number;
          return true;
        }
        return false;
      }
      return aprop == nullptr;
    case GNU_PROPERTY_NO_COPY_ON_PROTECTED:
      return aprop == nullptr;
    default:
      VOF_ABORT("elf_merge_gnu_properties");
  }
}

// Must step through the list exactly as elf_write_gnu_properties does, since the writer relies on
// this size. The 16 bytes are the note header and its name. With align 8, a stack size takes 16
// and a no-copy marker 8, giving 40 in all.
vof_size_type elf_gnu_properties_size(vof_elf_property_node *list, unsigned align) {
  vof_size_type size = 16;
  for (vof_elf_property_node *p = list; p != nullptr; p = p->next) {
    if (p->property.kind == property_remove) continue;
    uint32_t datasz = p->property.type == GNU_PROPERTY_STACK_SIZE ? align : p->property.data_size;
    size += (8 + uint64_t(datasz) + align - 1) & ~uint64_t(align - 1);
  }
  return size;
}

void elf_write_gnu_properties(vof *file, uint8_t *contents, vof_elf_property_node *list,
                              vof_size_type size, unsigned align) {
  const bool big = vof_header_big_endian(file);
  vof_put_bits(4, contents, 32, big);
  // The descriptor size leaves out the 16 bytes before it, so a 40-byte note records 24.
  vof_put_bits(size - 16, contents + 4, 32, big);
  vof_put_bits(NT_GNU_PROPERTY_TYPE_0, contents + 8, 32, big);
  // Four bytes are copied to include the terminating null, matching the name size of 4 written
  // first.
  std::memcpy(contents + 12, "GNU", 4);
  vof_size_type size_offset = 16;
  for (vof_elf_property_node *p = list; p != nullptr; p = p->next) {
    if (p->property.kind == property_remove) continue;
    // The stack size is written at the output's width whatever width it was read with, which is
    // how a note changes between 32-bit and 64-bit files.
    uint32_t datasz = p->property.type == GNU_PROPERTY_STACK_SIZE ? align : p->property.data_size;
    vof_put_bits(p->property.type, contents + size_offset, 32, big);
    vof_put_bits(datasz, contents + size_offset + 4, 32, big);
    size_offset += 8;
    if (p->property.kind != property_number) VOF_ABORT("elf_write_gnu_properties");
    switch (datasz) {
      case 0:
        break;
      case 4:
        vof_put_bits(p->property.number, contents + size_offset, 32, big);
        break;
      case 8:
        vof_put_bits(p->property.number, contents + size_offset, 64, big);
        break;
      default:
        VOF_ABORT("elf_write_gnu_properties");
    }
    size_offset += (uint64_t(datasz) + align - 1) & ~uint64_t(align - 1);
  }
}

// The alignment comes from the output and the properties from the input, so the result is the size
// after conversion.
vof_size_type vof_elf_convert_property_size(vof *input, vof *output) {
  return elf_gnu_properties_size(elf_data_of(input)->properties, property_align(output));
}

bool vof_elf_convert_properties(vof *input, vof_section *isec, vof *output, uint8_t **ptr,
                                vof_size_type *ptr_size) {
  unsigned align = property_align(output);
  vof_section *osec = isec->output_section;
  osec->alignment_power = align == 8 ? 3 : 2;
  vof_size_type size = osec->size;
  uint8_t *contents = *ptr;
  // The old buffer is reused when the output size does not exceed the input section's. Otherwise
  // it is replaced and released with free, so it must come from the malloc family; if allocation
  // fails, the caller's pointer is left untouched.
  if (size > isec->size) {
    contents = static_cast<uint8_t *>(vof_allocate(size));
    if (contents == nullptr) return false;
    std::free(*ptr);
    *ptr = contents;
  }
  *ptr_size = size;
  elf_write_gnu_properties(output, contents, elf_data_of(input)->properties, size, align);
  return true;
}
