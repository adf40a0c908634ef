// SunOS core dumps: the SPARC, Sun-3 and Solaris-compatibility header
// layouts, presented as the stack, data, register and floating-point
// sections with the command name and signal of the dead process.
#include <cstring>

#include "vof/aout/aout.h"
#include "vof/support/bytes.h"

namespace {

// Recognizes a core dump by a fixed magic number and one of three exact header lengths, and turns
// that header into a record plus four sections that point back into the file. The length alone
// picks the layout, so all later offsets follow from it. The record becomes the file's format
// data, and the command, signal and executable-match queries read it, so they need a successful
// recognition first.
constexpr uint32_t kCoreMagic = 0x080456;
constexpr uint32_t kMaxHeader = 20000;
constexpr uint32_t kSparcLength = 432;
constexpr uint32_t kSun3Length = 826;
constexpr uint32_t kSolarisLength = 456;

// The mask works for powers of two only: round_up(0x2001, 0x2000) is 0x4000, and 0 stays 0.
vof_vma round_up(vof_vma value, vof_vma align) { return (value + align - 1) & ~(align - 1); }

// The data address the a.out layout gives the program's exec header.
vof_vma data_address_of(const aout_exec_header &h) {
  aout_layout layout;
  if (aout_compute_layout(h, &layout)) return layout.data_vma;
  // A text said to hold the header yet shorter than it: taken as empty.
  vof_vma segment = aout_machine(h) == 2 ? 0x20000 : AOUT_PAGE_SIZE;
  return round_up(0, segment);
}

bool make_section(vof *file, const char *name, uint32_t flags, vof_size_type size, vof_vma vma,
                  file_ptr offset) {
  vof_section *s = vof_new_section_with_flags(file, name, flags);
  if (!s) return false;
  s->size = size;
  s->vma = s->lma = vma;
  s->file_offset = offset;
  s->alignment_power = 2;
  return true;
}

}  // namespace

const vof_format_vector *sunos_core_file_p(vof *file) {
  std::vector<uint8_t> start;
  if (!_vof_read_range(file, 0, 8, start)) {
    vof_set_error(vof_error_wrong_format);
    return nullptr;
  }
  vof_cursor head(start, true);
  if (head.u32() != kCoreMagic) return nullptr;
  uint32_t length = head.u32();
  if (length > kMaxHeader) return nullptr;
  if (length != kSparcLength && length != kSun3Length && length != kSolarisLength) {
    vof_set_error(vof_error_system_call);
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  if (!_vof_read_range(file, 0, length, bytes)) return nullptr;
  // The record comes from the file's arena, so the failure returns below need not free it.
  auto *core = static_cast<sunos_core_record *>(vof_arena_zalloc(file, sizeof(sunos_core_record)));
  if (!core) return nullptr;
  vof_cursor c(bytes, true);
  core->magic = kCoreMagic;
  core->length = length;
  core->reg_pos = 8;
  auto exec_at = [&](size_t offset) {
    aout_32_swap_exec_header_in(
        std::span<const uint8_t, AOUT_HEADER_SIZE>(bytes.data() + offset, AOUT_HEADER_SIZE),
        &core->exec);
  };
  auto word_at = [&](size_t offset) {
    c.seek(offset);
    return c.u32();
  };
  // The raw copy has no bounds check of its own. It relies on the accepted lengths, the smallest
  // being 432, while the furthest command field ends at 152 + 16 = 168.
  auto command_at = [&](size_t offset) {
    // At most 16 characters, always terminated.
    memcpy(core->command, bytes.data() + offset, 16);
    core->command[16] = 0;
  };
  size_t fp_offset = 152, fp_trailer = 156;
  if (length == kSparcLength || length == kSun3Length) {
    bool sparc = length == kSparcLength;
    core->reg_size = sparc ? 76 : 72;
    // The registers start at 8, so the program header follows them at 8 + 76 = 84 or 8 + 72 = 80,
    // and the words after it are found relative to that base.
    size_t base = sparc ? 84 : 80;
    exec_at(base);
    core->signal = int32_t(word_at(base + 32));
    core->text_size = word_at(base + 36);
    core->data_size = word_at(base + 40);
    core->stack_size = word_at(base + 44);
    command_at(base + 48);
    core->data_address = data_address_of(core->exec);
  } else {
    core->reg_size = 76;
    core->data_address = word_at(128);
    core->signal = int32_t(word_at(136));
    core->text_size = word_at(140);
    core->data_size = word_at(144);
    core->stack_size = word_at(148);
    command_at(152);
    fp_offset = 176;
    fp_trailer = 180;
  }
  core->fp_pos = file_ptr(fp_offset);
  // The floating-point block ends where the last word, the exception code, begins. For length 432
  // it runs from 152 for 432 - 156 = 276 bytes, up to 428.
  core->fp_size = unsigned(length - fp_trailer);
  core->exception_code = word_at(length - 4);
  if (length == kSun3Length) {
    core->stack_top = 0x0e000000;
  } else {
    // The stack top is not stored, so it is chosen by the saved stack pointer: 0xf7fff000 gives
    // 0xf8000000, and 0xefffe000 gives 0xf0000000.
    uint32_t sp = word_at(8 + 17 * 4);
    core->stack_top = sp > 0xefffffffu ? 0xf8000000 : 0xf0000000;
  }
  // Reads through the cursor are not tested one by one; this test covers them before the record is
  // attached to the file.
  if (c.failed()) {
    vof_set_error(vof_error_file_truncated);
    return nullptr;
  }

  // The earlier format data is put back if a section cannot be made.
  void *saved = file->format_data;
  file->format_data = core;
  // Data follows the header directly and the stack follows the data, while the stack's address is
  // counted down from its top.
  file_ptr data_offset = file_ptr(length);
  if (!make_section(file, ".stack", ALLOC | LOAD | HAS_CONTENTS, core->stack_size,
                    core->stack_top - core->stack_size, data_offset + file_ptr(core->data_size)) ||
      !make_section(file, ".data", ALLOC | LOAD | HAS_CONTENTS, core->data_size, core->data_address,
                    data_offset) ||
      !make_section(file, ".reg", HAS_CONTENTS, core->reg_size, 0, core->reg_pos) ||
      !make_section(file, ".reg2", HAS_CONTENTS, core->fp_size, 0, core->fp_pos)) {
    file->format_data = saved;
    return nullptr;
  }
  return file->vector;
}

// The pointer leads into the core's own record, so it must not be freed or used after that record
// is gone.
char *sunos_core_failing_command(vof *file) { return sunos_core_of(file)->command; }

int sunos_core_failing_signal(vof *file) { return sunos_core_of(file)->signal; }

bool sunos_core_file_matches_executable_p(vof *core, vof *exec) {
  if (core->vector != exec->vector) {
    vof_set_error(vof_error_system_call);
    return false;
  }
  const sunos_core_record *record = sunos_core_of(core);
  // This layout fills in no program header, so there is nothing to compare and a matching format
  // vector is enough.
  if (record->length == kSolarisLength) return true;
  if (!aout_is_aout(exec)) return false;
  return memcmp(&record->exec, &aout_data(exec)->header, sizeof(aout_exec_header)) == 0;
}
