// The file positions of an a.out file's symbol and string tables, for
// readers of the stabs they hold: checked against the file's end, so that
// a hostile header is an error rather than a read past it.
#include "vof/aout/aout.h"
#include "vof/byteorder.h"

bool vof_aout_symbol_tables(vof *file, vof_aout_tables *out) {
  if (!aout_is_aout(file)) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  const aout_private_data *d = aout_data(file);
  const uint64_t file_size = vof_effective_file_size(file);
  const uint64_t sym_offset = uint64_t(d->sym_offset);
  const uint64_t sym_size = d->header.a_syms;
  const uint64_t str_offset = uint64_t(d->str_offset);
  if (d->sym_offset < 0 || d->str_offset < 0 || sym_offset > file_size ||
      sym_size > file_size - sym_offset || str_offset > file_size) {
    vof_set_error(vof_error_file_truncated);
    return false;
  }
  uint64_t str_size = 0;
  // No string table at all: the file ends where it would start.
  if (file_size - str_offset >= 4) {
    std::vector<uint8_t> word;
    if (!_vof_read_range(file, d->str_offset, 4, word)) return false;
    str_size = vof_get_be32(word.data());
    if (str_size > file_size - str_offset) {
      vof_set_error(vof_error_file_truncated);
      return false;
    }
  }
  *out = {sym_offset, sym_size, str_offset, str_size, d->symbol_entry_size};
  return true;
}
