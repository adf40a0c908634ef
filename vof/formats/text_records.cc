// Shared machinery of the text formats: the block reader, the buffered
// record writer, the sorted chunk list and the common vector slots.
#include "vof/formats/text_records.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t read_block = 64 * 1024;

}  // namespace

bool vof_text_reader::start(file_ptr position) {
  block_.clear();
  cursor_ = vof_cursor();
  block_start_ = position;
  at_end_ = false;
  failed_ = false;
  limit_ = vof_effective_file_size(file_);
  if (vof_set_file_position(file_, position, SEEK_SET) != 0) {
    failed_ = true;
    return false;
  }
  return true;
}

bool vof_text_reader::refill() {
  if (at_end_ || failed_) return false;
  block_start_ += static_cast<file_ptr>(cursor_.pos());
  size_t want = read_block;
  // A member ends before its archive does, and reading at its very end is
  // refused rather than answered with nothing: stop at a known size.
  if (limit_ != 0) {
    uint64_t start = static_cast<uint64_t>(block_start_);
    if (start >= limit_) {
      at_end_ = true;
      cursor_ = vof_cursor();
      return false;
    }
    if (limit_ - start < want) want = static_cast<size_t>(limit_ - start);
  }
  block_.resize(want);
  vof_error_code before = vof_last_error();
  int64_t n = vof_read_bytes(block_.data(), static_cast<int64_t>(want), file_);
  if (n < 0) {
    failed_ = true;
    cursor_ = vof_cursor();
    return false;
  }
  if (static_cast<size_t>(n) < want) {
    at_end_ = true;
    if (vof_last_error() == vof_error_system_call && before != vof_error_system_call) {
      failed_ = true;
      cursor_ = vof_cursor();
      return false;
    }
  }
  cursor_ = vof_cursor(block_.data(), static_cast<size_t>(n), true);
  return n > 0;
}

bool vof_text_writer::flush() {
  if (failed_) return false;
  if (text_.empty()) return true;
  int64_t n = vof_write_bytes(text_.data(), static_cast<int64_t>(text_.size()), file_);
  failed_ = n != static_cast<int64_t>(text_.size());
  text_.clear();
  return !failed_;
}

bool _vof_record_chunk(vof *file, vof_chunk_list *list, vof_vma address, const void *data,
                       vof_size_type count) {
  auto *chunk = static_cast<vof_data_chunk *>(vof_arena_zalloc(file, sizeof(vof_data_chunk)));
  if (!chunk) return false;
  const auto *bytes = static_cast<const uint8_t *>(data);
  chunk->uniform = count > 1 && memcmp(bytes, bytes + 1, count - 1) == 0;
  vof_size_type kept = chunk->uniform ? 1 : count;
  auto *copy = static_cast<uint8_t *>(vof_arena_alloc(file, kept));
  if (!copy) return false;
  memcpy(copy, bytes, kept);
  chunk->data = copy;
  chunk->address = address;
  chunk->size = count;
  if (!list->tail || address >= list->tail->address) {
    if (list->tail)
      list->tail->next = chunk;
    else
      list->head = chunk;
    list->tail = chunk;
    return true;
  }
  vof_data_chunk **link = &list->head;
  while ((*link)->address < address) link = &(*link)->next;
  chunk->next = *link;
  *link = chunk;
  return true;
}

bool _vof_decode_hex(std::string_view text, uint8_t *out) {
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int high = _vof_hex_digit_value(static_cast<unsigned char>(text[i]));
    int low = _vof_hex_digit_value(static_cast<unsigned char>(text[i + 1]));
    if (high < 0 || low < 0) return false;
    out[i / 2] = static_cast<uint8_t>(high << 4 | low);
  }
  return true;
}

std::string _vof_printable_char(int c) {
  if (c >= 0x20 && c < 0x7f) return std::string(1, static_cast<char>(c));
  char text[8];
  snprintf(text, sizeof text, "\\%03o", static_cast<unsigned>(c) & 0xff);
  return text;
}

bool _vof_text_set_arch_mach(vof *file, vof_architecture arch, unsigned long mach) {
  if (arch == vof_arch_unknown) {
    file->architecture = &vof_default_arch_struct;
    return true;
  }
  return vof_default_set_arch_and_mach(file, arch, mach);
}

bool _vof_text_no_long_names(vof *, char **table, vof_size_type *length, const char **) {
  *table = nullptr;
  *length = 0;
  return true;
}

bool _vof_text_no_armap(vof *, unsigned, vof_map_symbol *, unsigned, int) { return true; }
