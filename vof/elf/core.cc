// Notes and core files: sections made for segments, walking note segments and
// note sections, the build identifier and program-property notes of objects,
// the pseudo-sections made for core notes, and appending notes for writers.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vof/elf/elf_vof.h"
#include "vof/elf/reader.h"

namespace {

char *arena_name(vof *file, const char *text) {
  size_t len = std::strlen(text) + 1;
  auto *out = static_cast<char *>(vof_arena_alloc(file, len));
  if (out != nullptr) std::memcpy(out, text, len);
  return out;
}

bool make_pseudo_section(vof *file, const char *name, vof_size_type size, file_ptr filepos,
                         unsigned align_power) {
  char *copy = arena_name(file, name);
  if (copy == nullptr) return false;
  vof_section *sect = vof_new_section_always_with_flags(file, copy, HAS_CONTENTS);
  if (sect == nullptr) return false;
  sect->size = size;
  sect->file_offset = filepos;
  sect->alignment_power = align_power;
  return true;
}

}  // namespace

char *_vof_elf_core_copy_string(vof *file, const char *start, size_t max) {
  size_t len = strnlen(start, max);
  auto *dups = static_cast<char *>(vof_arena_alloc(file, len + 1));
  if (dups == nullptr) return nullptr;
  std::memcpy(dups, start, len);
  dups[len] = 0;
  return dups;
}

vof_cursor _vof_elf_note_descriptor(vof *file, const elf_note_record *note) {
  return vof_cursor(reinterpret_cast<const uint8_t *>(note->descdata), size_t(note->descsz),
                    vof_header_big_endian(file));
}

char *_vof_elf_note_string(vof *file, const elf_note_record *note, size_t offset, size_t max) {
  vof_cursor text = _vof_elf_note_descriptor(file, note).window(offset, max);
  if (text.failed()) return nullptr;
  std::span<const uint8_t> bytes = text.rest();
  return _vof_elf_core_copy_string(file, reinterpret_cast<const char *>(bytes.data()),
                                   bytes.size());
}

namespace {

bool make_auxv_section(vof *file, elf_note_record *note, size_t skip);
bool win32_pstatus(vof *file, elf_note_record *note);

// The per-thread name and, for the first thread seen, the plain one.
bool core_thread_section(vof *file, const char *name, vof_size_type size, file_ptr filepos) {
  vof_elf_core_record *core = elf_data_of(file)->core;
  int id = core == nullptr ? 0 : (core->lwpid != 0 ? core->lwpid : core->pid);
  char buf[100];
  std::snprintf(buf, sizeof buf, "%s/%d", name, id);
  if (!make_pseudo_section(file, buf, size, filepos, 2)) return false;
  if (vof_section_by_name(file, name) != nullptr) return true;
  return make_pseudo_section(file, name, size, filepos, 2);
}

struct linux_note {
  uint32_t type;
  const char *section;
};

constexpr linux_note linux_notes[] = {
    {0x100, ".reg-ppc-vmx"},     {0x102, ".reg-ppc-vsx"},         {0x103, ".reg-ppc-tar"},
    {0x104, ".reg-ppc-ppr"},     {0x105, ".reg-ppc-dscr"},        {0x106, ".reg-ppc-ebb"},
    {0x107, ".reg-ppc-pmu"},     {0x108, ".reg-ppc-tm-cgpr"},     {0x109, ".reg-ppc-tm-cfpr"},
    {0x10A, ".reg-ppc-tm-cvmx"}, {0x10B, ".reg-ppc-tm-cvsx"},     {0x10C, ".reg-ppc-tm-spr"},
    {0x10D, ".reg-ppc-tm-ctar"}, {0x10E, ".reg-ppc-tm-cppr"},     {0x10F, ".reg-ppc-tm-cdscr"},
    {0x202, ".reg-xstate"},      {0x300, ".reg-s390-high-gprs"},  {0x301, ".reg-s390-timer"},
    {0x302, ".reg-s390-todcmp"}, {0x303, ".reg-s390-todpreg"},    {0x304, ".reg-s390-ctrs"},
    {0x305, ".reg-s390-prefix"}, {0x306, ".reg-s390-last-break"}, {0x307, ".reg-s390-system-call"},
    {0x308, ".reg-s390-tdb"},    {0x309, ".reg-s390-vxrs-low"},   {0x30A, ".reg-s390-vxrs-high"},
    {0x30B, ".reg-s390-gs-cb"},  {0x30C, ".reg-s390-gs-bc"},      {0x400, ".reg-arm-vfp"},
    {0x401, ".reg-aarch-tls"},   {0x402, ".reg-aarch-hw-break"},  {0x403, ".reg-aarch-hw-watch"},
    {0x405, ".reg-aarch-sve"},   {0x406, ".reg-aarch-pauth"},     {0x46E62B7F, ".reg-xfp"},
};

bool core_note_generic(vof *file, elf_note_record *note) {
  const vof_elf_backend *backend = elf_backend(file);
  switch (note->type) {
    case NT_PRSTATUS:
      if (backend->read_prstatus_note != nullptr) backend->read_prstatus_note(file, note);
      return true;
    case NT_FPREGSET:
      return core_thread_section(file, ".reg2", note->descsz, note->descpos);
    case NT_PRPSINFO:
    case NT_PSINFO:
      if (backend->read_psinfo_note != nullptr) backend->read_psinfo_note(file, note);
      return true;
    case NT_AUXV:
      return make_auxv_section(file, note, 0);
    case NT_WIN32PSTATUS:
      return win32_pstatus(file, note);
    case 0x46494C45:
      return core_thread_section(file, ".note.linuxcore.file", note->descsz, note->descpos);
    case 0x53494749:
      return core_thread_section(file, ".note.linuxcore.siginfo", note->descsz, note->descpos);
    default:
      break;
  }
  for (const linux_note &ln : linux_notes) {
    if (ln.type != note->type) continue;
    if (note->namesz != 6 || std::memcmp(note->namedata, "LINUX", 6) != 0) return true;
    return core_thread_section(file, ln.section, note->descsz, note->descpos);
  }
  return true;
}

// Fields of a note's descriptor by offset; callers have checked its size.
uint64_t desc_field(vof *file, const elf_note_record *note, size_t offset, unsigned width) {
  vof_cursor field = _vof_elf_note_descriptor(file, note).window(offset, width);
  return field.uval(width);
}

uint32_t word32(vof *file, const elf_note_record *note, size_t offset) {
  return uint32_t(desc_field(file, note, offset, 4));
}

// The ".auxv" section of a note, skipping the first bytes of its descriptor.
bool make_auxv_section(vof *file, elf_note_record *note, size_t skip) {
  if (note->descsz < skip) return true;
  unsigned power = 1 + unsigned(elf_backend(file)->size_info->arch_size) / 32;
  return make_pseudo_section(file, ".auxv", note->descsz - skip, note->descpos + file_ptr(skip),
                             power);
}

// Adds a second section under the plain name unless one exists already.
bool maybe_alias(vof *file, const char *name, vof_size_type size, file_ptr pos, unsigned power) {
  if (vof_section_by_name(file, name) != nullptr) return true;
  return make_pseudo_section(file, name, size, pos, power);
}

bool win32_pstatus(vof *file, elf_note_record *note) {
  vof_elf_core_record *core = elf_data_of(file)->core;
  if (note->descsz < 728 || note->namesz < 5 || std::memcmp(note->namedata, "win32", 5) != 0)
    return true;
  switch (word32(file, note, 0)) {
    case 1:
      core->pid = int32_t(word32(file, note, 8));
      core->signal = int32_t(word32(file, note, 12));
      return true;
    case 2: {
      uint32_t tid = word32(file, note, 8);
      char buf[32];
      std::snprintf(buf, sizeof buf, ".reg/%ld", long(tid));
      if (!make_pseudo_section(file, buf, 716, note->descpos + 12, 2)) return false;
      if (tid != 0) return maybe_alias(file, ".reg", 716, note->descpos + 12, 2);
      return true;
    }
    case 3: {
      char buf[32];
      std::snprintf(buf, sizeof buf, ".module/%08lx", (unsigned long)word32(file, note, 4));
      return make_pseudo_section(file, buf, note->descsz, note->descpos, 2);
    }
    default:
      return true;
  }
}

bool core_note_freebsd(vof *file, elf_note_record *note) {
  const vof_elf_backend *backend = elf_backend(file);
  vof_elf_core_record *core = elf_data_of(file)->core;
  bool is32 = backend->size_info->elfclass == 1;
  switch (note->type) {
    case NT_PRSTATUS: {
      if (backend->read_freebsd_prstatus_note != nullptr &&
          backend->read_freebsd_prstatus_note(file, note))
        return true;
      size_t min = is32 ? 28 : 48;
      if (note->descsz < min) return false;
      if (word32(file, note, 0) != 1) return false;
      uint64_t regsize;
      size_t o;
      if (is32) {
        regsize = word32(file, note, 8);
        o = 16;
      } else {
        regsize = desc_field(file, note, 16, 8);
        o = 32;
      }
      if (core->signal == 0) core->signal = int32_t(word32(file, note, o + 4));
      core->lwpid = int32_t(word32(file, note, o + 8));
      o += is32 ? 12 : 16;
      if (note->descsz - o < regsize) return false;
      return core_thread_section(file, ".reg", regsize, note->descpos + file_ptr(o));
    }
    case NT_FPREGSET:
      return core_thread_section(file, ".reg2", note->descsz, note->descpos);
    case NT_PRPSINFO: {
      if (note->descsz < (is32 ? 108u : 120u)) return false;
      if (word32(file, note, 0) != 1) return false;
      core->program = _vof_elf_note_string(file, note, is32 ? 8 : 16, 17);
      core->command = _vof_elf_note_string(file, note, is32 ? 25 : 33, 81);
      if (note->descsz >= (is32 ? 112u : 120u))
        core->pid = int32_t(word32(file, note, (is32 ? 108 : 116)));
      return true;
    }
    case 7:
      if (note->namesz == 8)
        return make_pseudo_section(file, ".thrmisc", note->descsz, note->descpos, 2);
      return true;
    case 8:
      return core_thread_section(file, ".note.freebsdcore.proc", note->descsz, note->descpos);
    case 9:
      return core_thread_section(file, ".note.freebsdcore.files", note->descsz, note->descpos);
    case 10:
      return core_thread_section(file, ".note.freebsdcore.vmmap", note->descsz, note->descpos);
    case 16:
      return make_auxv_section(file, note, 4);
    case 17:
      return core_thread_section(file, ".note.freebsdcore.lwpinfo", note->descsz, note->descpos);
    case 0x202:
      if (note->namesz == 8)
        return core_thread_section(file, ".reg-xstate", note->descsz, note->descpos);
      return true;
    case 0x400:
      return core_thread_section(file, ".reg-arm-vfp", note->descsz, note->descpos);
    default:
      return true;
  }
}

bool core_note_netbsd(vof *file, elf_note_record *note) {
  vof_elf_core_record *core = elf_data_of(file)->core;
  std::string_view name(note->namedata, size_t(note->namesz));
  size_t at = name.find('@');
  if (at != std::string_view::npos) {
    long lwp = 0;
    for (size_t i = at + 1; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
      lwp = lwp * 10 + (name[i] - '0');
    core->lwpid = int32_t(lwp);
  }
  if (note->type == 1) {
    if (note->descsz < 156) return false;
    core->signal = int32_t(word32(file, note, 8));
    core->pid = int32_t(word32(file, note, 0x50));
    core->command = _vof_elf_note_string(file, note, 0x7c, 31);
    return core_thread_section(file, ".note.netbsdcore.procinfo", note->descsz, note->descpos);
  }
  if (note->type < 32) return true;
  unsigned reg = 33, fpreg = 35;
  vof_architecture arch = vof_arch_of(file);
  if (arch == vof_arch_sparc || unsigned(arch) == 32) {
    reg = 32;
    fpreg = 34;
  } else if (unsigned(arch) == 31) {
    reg = 35;
    fpreg = 37;
  }
  if (note->type == reg) return core_thread_section(file, ".reg", note->descsz, note->descpos);
  if (note->type == fpreg) return core_thread_section(file, ".reg2", note->descsz, note->descpos);
  return true;
}

bool core_note_openbsd(vof *file, elf_note_record *note) {
  vof_elf_core_record *core = elf_data_of(file)->core;
  switch (note->type) {
    case 10:
      if (note->descsz < 104) return false;
      core->signal = int32_t(word32(file, note, 8));
      core->pid = int32_t(word32(file, note, 32));
      core->command = _vof_elf_note_string(file, note, 72, 31);
      return true;
    case 11:
      return make_auxv_section(file, note, 0);
    case 20:
      return core_thread_section(file, ".reg", note->descsz, note->descpos);
    case 21:
      return core_thread_section(file, ".reg2", note->descsz, note->descpos);
    case 22:
      return core_thread_section(file, ".reg-xfp", note->descsz, note->descpos);
    case 23:
      return make_pseudo_section(file, ".wcookie", note->descsz, note->descpos,
                                 1 + unsigned(elf_backend(file)->size_info->arch_size) / 32);
    default:
      return true;
  }
}

// The QNX thread id outlives files, as the notes of one core refer back to it.
long qnx_tid = 1;

bool qnx_section(vof *file, elf_note_record *note, const char *base, bool alias) {
  char buf[100];
  std::snprintf(buf, sizeof buf, "%s/%ld", base, qnx_tid);
  if (!make_pseudo_section(file, buf, note->descsz, note->descpos, 2)) return false;
  if (!alias) return true;
  return maybe_alias(file, base, note->descsz, note->descpos, 2);
}

bool core_note_qnx(vof *file, elf_note_record *note) {
  vof_elf_core_record *core = elf_data_of(file)->core;
  switch (note->type) {
    case 7:
      return core_thread_section(file, ".qnx_core_info", note->descsz, note->descpos);
    case 8: {
      if (note->descsz < 16) return false;
      core->pid = int32_t(word32(file, note, 0));
      qnx_tid = long(word32(file, note, 4));
      uint32_t flags = word32(file, note, 8);
      auto sig = int16_t(desc_field(file, note, 14, 2));
      if (sig > 0) {
        core->signal = sig;
        core->lwpid = int32_t(qnx_tid);
      }
      if (flags & 0x80) core->lwpid = int32_t(qnx_tid);
      return qnx_section(file, note, ".qnx_core_status", true);
    }
    case 9:
      return qnx_section(file, note, ".reg", qnx_tid == core->lwpid);
    case 10:
      return qnx_section(file, note, ".reg2", qnx_tid == core->lwpid);
    default:
      return true;
  }
}

bool read_spu_note(vof *file, elf_note_record *note) {
  if (note->namesz == 0) return true;
  std::string name(note->namedata, note->namesz - 1);
  return make_pseudo_section(file, name.c_str(), note->descsz, note->descpos, 1);
}

// Core notes by name: the first prefix that the name starts with decides.
bool dispatch_core_note(vof *file, elf_note_record *note) {
  struct prefix {
    const char *text;
    size_t length;
    bool (*handler)(vof *, elf_note_record *);
  };
  static const prefix prefixes[] = {
      {"GNU", 3, _vof_elf_read_gnu_note},
      {"SPU/", 4, read_spu_note},
      {"QNX", 3, core_note_qnx},
      {"OpenBSD", 7, core_note_openbsd},
      {"NetBSD-CORE", 11, core_note_netbsd},
      {"FreeBSD", 7, core_note_freebsd},
      {"", 0, core_note_generic},
  };
  for (const prefix &p : prefixes)
    if (p.length <= note->namesz && std::memcmp(note->namedata, p.text, p.length) == 0)
      return p.handler(file, note);
  return true;
}

}  // namespace

bool _vof_elf_read_gnu_note(vof *file, elf_note_record *note) {
  switch (note->type) {
    case NT_GNU_BUILD_ID: {
      if (note->descsz == 0) return false;
      auto *id =
          static_cast<vof_build_id *>(vof_arena_alloc(file, sizeof(vof_build_id) + note->descsz));
      if (id == nullptr) return false;
      id->size = note->descsz;
      std::memcpy(id->data, note->descdata, note->descsz);
      file->build_id = id;
      return true;
    }
    case NT_GNU_PROPERTY_TYPE_0:
      return _vof_elf_parse_program_properties(file, note);
    default:
      return true;
  }
}

bool _vof_elf_parse_notes(vof *file, char *buf, vof_size_type size, file_ptr offset,
                          vof_size_type align) {
  if (align < 4) align = 4;
  if (align != 4 && align != 8) return false;
  if (size == 0) return true;
  if (size <= 11) return false;
  vof_cursor notes(reinterpret_cast<const uint8_t *>(buf), size_t(size),
                   vof_header_big_endian(file));
  while (true) {
    size_t start = notes.pos();
    vof_size_type left = notes.remaining();
    elf_note_record in{};
    in.namesz = notes.u32();
    in.descsz = notes.u32();
    in.type = notes.u32();
    if (notes.failed() || in.namesz > left - 12) return false;
    in.namedata = reinterpret_cast<char *>(buf) + notes.pos();
    vof_size_type desc_start = (12 + in.namesz + align - 1) & ~(align - 1);
    if (in.descsz != 0 && (desc_start >= left || in.descsz > left - desc_start)) return false;
    // An empty descriptor may sit past the end; only its position is used.
    in.descdata = buf + std::min<vof_size_type>(start + desc_start, size);
    in.descpos = offset + file_ptr(start + desc_start);
    in.alignment = align;

    if (vof_format_of(file) == vof_object) {
      std::string_view name(in.namedata, size_t(in.namesz));
      if (name == std::string_view("GNU", 4)) {
        if (!_vof_elf_read_gnu_note(file, &in)) return false;
      } else if (name == std::string_view("stapsdt", 8) && in.type == 3) {
        auto *n = static_cast<vof_elf_probe_note *>(
            vof_arena_alloc(file, sizeof(vof_elf_probe_note) + in.descsz));
        if (n == nullptr) return false;
        n->size = in.descsz;
        if (in.descsz != 0) std::memcpy(n->data, in.descdata, in.descsz);
        n->next = elf_data_of(file)->probe_notes;
        elf_data_of(file)->probe_notes = n;
      }
    } else if (vof_format_of(file) == vof_core) {
      if (!dispatch_core_note(file, &in)) return false;
    } else {
      return true;
    }
    vof_size_type next = desc_start + ((in.descsz + align - 1) & ~(align - 1));
    if (next >= left) return true;
    notes.seek(start + size_t(next));
    if (notes.remaining() < 12) return false;
  }
}

bool _vof_elf_read_note_segment(vof *file, file_ptr offset, vof_size_type size,
                                vof_size_type align) {
  if (size == 0 || size == ~vof_size_type(0)) return true;
  if (!_vof_elf_size_fits_file(file, uint64_t(offset), size)) return false;
  if (!_vof_elf_within_file_budget(file, &elf_data_of(file)->note_bytes_read, size)) return false;
  std::vector<uint8_t> notes;
  if (!_vof_read_range(file, offset, size, notes)) return false;
  return _vof_elf_parse_notes(file, reinterpret_cast<char *>(notes.data()), size, offset, align);
}

bool _vof_elf_sections_from_segment(vof *file, elf_program_header *hdr, int hdr_index) {
  const vof_elf_backend *backend = elf_backend(file);
  switch (hdr->p_type) {
    case PT_NULL:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "null");
    case PT_LOAD: {
      if (!_vof_elf_make_section_from_segment(file, hdr, hdr_index, "load")) return false;
      if (vof_format_of(file) == vof_core && file->build_id == nullptr &&
          backend->core_find_build_id != nullptr)
        backend->core_find_build_id(file, hdr->p_offset);
      return true;
    }
    case PT_DYNAMIC:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "dynamic");
    case PT_INTERP:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "interp");
    case PT_NOTE:
      if (!_vof_elf_make_section_from_segment(file, hdr, hdr_index, "note")) return false;
      return _vof_elf_read_note_segment(file, file_ptr(hdr->p_offset), hdr->p_filesz, hdr->p_align);
    case PT_SHLIB:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "shlib");
    case PT_PHDR:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "phdr");
    case PT_GNU_EH_FRAME:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "eh_frame_hdr");
    case PT_GNU_STACK:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "stack");
    case PT_GNU_RELRO:
      return _vof_elf_make_section_from_segment(file, hdr, hdr_index, "relro");
    default:
      return backend->section_from_segment(file, hdr, hdr_index, "proc");
  }
}

char *vof_elf_core_note_append(vof *file, char *buf, int *bufsiz, const char *name, int type,
                               const void *input, int size) {
  size_t namesz = name != nullptr ? std::strlen(name) + 1 : 0;
  size_t padded_name = (namesz + 3) & ~size_t(3);
  size_t padded_data = (size_t(size) + 3) & ~size_t(3);
  size_t newspace = 12 + padded_name + padded_data;
  auto *grown = static_cast<char *>(vof_reallocate(buf, size_t(*bufsiz) + newspace));
  if (grown == nullptr) return nullptr;
  char *dest = grown + *bufsiz;
  *bufsiz += int(newspace);
  const bool big = vof_header_big_endian(file);
  vof_put_bits(namesz, dest, 32, big);
  vof_put_bits(uint64_t(size), dest + 4, 32, big);
  vof_put_bits(uint64_t(type), dest + 8, 32, big);
  std::memset(dest + 12, 0, padded_name + padded_data);
  if (name != nullptr) std::memcpy(dest + 12, name, namesz);
  if (size > 0) std::memcpy(dest + 12 + padded_name, input, size_t(size));
  return grown;
}

char *vof_elf_core_note_psinfo(vof *file, char *buf, int *bufsiz, const char *fname,
                               const char *psargs) {
  const vof_elf_backend *backend = elf_backend(file);
  if (backend->write_core_note != nullptr) {
    char *ret = backend->write_core_note(file, buf, bufsiz, int(NT_PRPSINFO), fname, psargs);
    if (ret != nullptr) return ret;
  }
  std::free(buf);
  return nullptr;
}

char *vof_elf_core_note_status(vof *file, char *buf, int *bufsiz, long pid, int cursig,
                               const void *gregs) {
  const vof_elf_backend *backend = elf_backend(file);
  if (backend->write_core_note != nullptr) {
    char *ret = backend->write_core_note(file, buf, bufsiz, int(NT_PRSTATUS), pid, cursig, gregs);
    if (ret != nullptr) return ret;
  }
  std::free(buf);
  return nullptr;
}

namespace {

void put_data(vof *file, uint64_t value, uint8_t *p, int bytes) {
  vof_put_bits(value, p, bytes == 2 || bytes == 4 ? bytes * 8 : 64, vof_big_endian(file));
}

// The Linux process-information descriptor: class-specific widths, with
// 16-bit user and group ids where the back end asks for them.
char *linux_psinfo(vof *file, char *buf, int *bufsiz, const elf_linux_psinfo_record *info,
                   bool is64, bool ugid16) {
  uint8_t data[136] = {};
  size_t o = 0;
  data[o++] = uint8_t(info->pr_state);
  data[o++] = uint8_t(info->pr_sname);
  data[o++] = uint8_t(info->pr_zomb);
  data[o++] = uint8_t(info->pr_nice);
  if (is64) o += 4;
  put_data(file, info->pr_flag, data + o, is64 ? 8 : 4);
  o += is64 ? 8 : 4;
  int idw = ugid16 ? 2 : 4;
  put_data(file, info->pr_uid, data + o, idw);
  o += idw;
  put_data(file, info->pr_gid, data + o, idw);
  o += idw;
  for (uint32_t v : {info->pr_pid, info->pr_ppid, info->pr_pgrp, info->pr_sid}) {
    put_data(file, v, data + o, 4);
    o += 4;
  }
  std::memcpy(data + o, info->pr_fname, 16);
  o += 16;
  std::memcpy(data + o, info->pr_psargs, 80);
  o += 80;
  return vof_elf_core_note_append(file, buf, bufsiz, "CORE", int(NT_PRPSINFO), data, int(o));
}

struct register_note {
  const char *section;
  const char *note_name;
  uint32_t type;
};

constexpr register_note register_notes[] = {
    {".reg2", "CORE", NT_FPREGSET},           {".reg-xfp", "LINUX", 0x46E62B7F},
    {".reg-xstate", nullptr, 0x202},          {".reg-ppc-vmx", "LINUX", 0x100},
    {".reg-ppc-vsx", "LINUX", 0x102},         {".reg-ppc-tar", "LINUX", 0x103},
    {".reg-ppc-ppr", "LINUX", 0x104},         {".reg-ppc-dscr", "LINUX", 0x105},
    {".reg-ppc-ebb", "LINUX", 0x106},         {".reg-ppc-pmu", "LINUX", 0x107},
    {".reg-ppc-tm-cgpr", "LINUX", 0x108},     {".reg-ppc-tm-cfpr", "LINUX", 0x109},
    {".reg-ppc-tm-cvmx", "LINUX", 0x10A},     {".reg-ppc-tm-cvsx", "LINUX", 0x10B},
    {".reg-ppc-tm-spr", "LINUX", 0x10C},      {".reg-ppc-tm-ctar", "LINUX", 0x10D},
    {".reg-ppc-tm-cppr", "LINUX", 0x10E},     {".reg-ppc-tm-cdscr", "LINUX", 0x10F},
    {".reg-s390-high-gprs", "LINUX", 0x300},  {".reg-s390-timer", "LINUX", 0x301},
    {".reg-s390-todcmp", "LINUX", 0x302},     {".reg-s390-todpreg", "LINUX", 0x303},
    {".reg-s390-ctrs", "LINUX", 0x304},       {".reg-s390-prefix", "LINUX", 0x305},
    {".reg-s390-last-break", "LINUX", 0x306}, {".reg-s390-system-call", "LINUX", 0x307},
    {".reg-s390-tdb", "LINUX", 0x308},        {".reg-s390-vxrs-low", "LINUX", 0x309},
    {".reg-s390-vxrs-high", "LINUX", 0x30A},  {".reg-s390-gs-cb", "LINUX", 0x30B},
    {".reg-s390-gs-bc", "LINUX", 0x30C},      {".reg-arm-vfp", "LINUX", 0x400},
    {".reg-aarch-tls", "LINUX", 0x401},       {".reg-aarch-hw-break", "LINUX", 0x402},
    {".reg-aarch-hw-watch", "LINUX", 0x403},  {".reg-aarch-sve", "LINUX", 0x405},
    {".reg-aarch-pauth", "LINUX", 0x406},
};

}  // namespace

char *vof_elf_core_note_linux_psinfo32(vof *file, char *buf, int *bufsiz,
                                       const elf_linux_psinfo_record *info) {
  return linux_psinfo(file, buf, bufsiz, info, false, elf_backend(file)->linux_prpsinfo32_ugid16);
}

char *vof_elf_core_note_linux_psinfo64(vof *file, char *buf, int *bufsiz,
                                       const elf_linux_psinfo_record *info) {
  return linux_psinfo(file, buf, bufsiz, info, true, elf_backend(file)->linux_prpsinfo64_ugid16);
}

char *vof_elf_core_note_fpregs(vof *file, char *buf, int *bufsiz, const void *data, int size) {
  return vof_elf_core_note_append(file, buf, bufsiz, "CORE", int(NT_FPREGSET), data, size);
}

char *vof_elf_core_note_register(vof *file, char *buf, int *bufsiz, const char *section,
                                 const void *data, int size) {
  for (const register_note &r : register_notes) {
    if (std::strcmp(r.section, section) != 0) continue;
    const char *name = r.note_name;
    if (name == nullptr) name = elf_backend(file)->os_abi == 9 ? "FreeBSD" : "LINUX";
    return vof_elf_core_note_append(file, buf, bufsiz, name, int(r.type), data, size);
  }
  return nullptr;
}

#define VOF_ELF_DEFINE_REGISTER_NOTE(id, section)                                               \
  char *vof_elf_core_note_##id(vof *file, char *buf, int *bufsiz, const void *data, int size) { \
    return vof_elf_core_note_register(file, buf, bufsiz, section, data, size);                  \
  }
VOF_ELF_REGISTER_NOTE_WRITERS(VOF_ELF_DEFINE_REGISTER_NOTE)
#undef VOF_ELF_DEFINE_REGISTER_NOTE
