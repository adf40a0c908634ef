// Compressed debug sections: the older "ZLIB" header, transparent
// decompression on whole-section reads and compression on output.  A format
// with a compression header of its own (ELF's) reads, writes and converts it
// through its hooks; the zlib work and the bookkeeping are here.
#include <cstdlib>
#include <cstring>
#include <zlib.h>

#include "vof/alloc.h"
#include "vof/byteorder.h"
#include "vof/coff_symbols.h"
#include "vof/core/libvof.h"
#include "vof/handle.h"
#include "vof/hash.h"

namespace {

// Four magic bytes "ZLIB" followed by the uncompressed size as an 8-byte big-endian integer, with
// the deflate data right after. It applies wherever the format's hooks report a header size of 0.
constexpr int zlib_header_size = 12;

// A deflate stream expands at most about 1032 times; a header that claims
// more than this for its data is lying, and its size is never allocated.
bool plausible_size(vof_size_type compressed, vof_size_type uncompressed) {
  // Twice the deflate ratio, rounded up to 2048, plus 4096 so that tiny streams pass: 1000
  // compressed bytes may claim up to 2048000 + 4096 = 2052096 bytes. A product too large for the
  // type means no claim can exceed it.
  vof_size_type limit;
  if (__builtin_mul_overflow(compressed, vof_size_type{2048}, &limit)) return true;
  return uncompressed <= limit + 4096;
}

// Succeeds only when the output is filled exactly. The input may be several zlib streams back to
// back: after each end of stream the state is reset and the next one continues where the output
// stopped. Input left over once the output is full is not an error.
bool inflate_all(const uint8_t *input, vof_size_type input_size, uint8_t *output,
                 vof_size_type output_size) {
  z_stream stream{};
  stream.next_in = const_cast<Bytef *>(input);
  stream.avail_in = static_cast<uInt>(input_size);
  stream.next_out = output;
  stream.avail_out = static_cast<uInt>(output_size);
  // zlib counts in 32 bits, so larger sizes were cut by the casts above. Returning here comes
  // before inflateInit, so there is no zlib state to release.
  if (input_size > 0xffffffffu || output_size > 0xffffffffu) return false;
  int rc = inflateInit(&stream);
  while (stream.avail_in > 0 && stream.avail_out > 0 && rc == Z_OK) {
    stream.next_out = output + (output_size - stream.avail_out);
    rc = inflate(&stream, Z_FINISH);
    if (rc != Z_STREAM_END) break;
    rc = inflateReset(&stream);
  }
  int end = inflateEnd(&stream);
  // The last reset leaves rc at Z_OK; a damaged or cut stream leaves the loop with another code. A
  // stream that ends early with no more input shows only in avail_out.
  return rc == Z_OK && end == Z_OK && stream.avail_out == 0;
}

// May be null for a format without hooks, and single hooks may be null too, so callers test both.
const vof_format_hooks *hooks_of(const vof *file) { return _vof_format_hooks_of(file->vector); }

// Runs `read` with the section temporarily showing its raw, compressed state.
template <typename F>
bool read_raw(vof_section *section, F &&read) {
  // The status is put back whether or not the read succeeds, so a probe leaves the section as it
  // found it.
  unsigned saved_status = section->compress_status;
  section->compress_status = COMPRESS_NONE;
  bool ok = read();
  section->compress_status = saved_status;
  return ok;
}

}  // namespace

// 0 means the format has no header of its own here, and callers fall back to the 12-byte "ZLIB"
// one. The section may be null, as when the output's header size is asked for.
int vof_compression_header_size(vof *file, vof_section *section) {
  const vof_format_hooks *hooks = hooks_of(file);
  if (!hooks || !hooks->compression_header_size) return 0;
  return hooks->compression_header_size(file, section);
}

// False without the hook, in which case the size and alignment are left unset.
bool vof_check_compression_header(vof *file, const uint8_t *header, vof_section *section,
                                  vof_size_type *uncompressed_size, unsigned *alignment_power) {
  const vof_format_hooks *hooks = hooks_of(file);
  if (!hooks || !hooks->read_compression_header) return false;
  return hooks->read_compression_header(file, header, section, uncompressed_size, alignment_power);
}

// Calling this for a file without the COMPRESS flag aborts. Without a hook nothing is written to
// the header.
void vof_update_compression_header(vof *file, uint8_t *header, vof_section *section) {
  if (!(file->flags & COMPRESS)) VOF_ABORT("vof_update_compression_header");
  const vof_format_hooks *hooks = hooks_of(file);
  if (hooks && hooks->write_compression_header)
    hooks->write_compression_header(file, header, section);
}

// Three outcomes matter to callers: false for plain contents, with the size set to the section's
// own; true with a header size of 0 or more; and true with -1, when the format expects a header
// but its hook rejects this one. A failed read counts as plain.
bool vof_is_section_compressed_with_header(vof *file, vof_section *section, int *header_size,
                                           vof_size_type *uncompressed_size,
                                           unsigned *alignment_power) {
  *alignment_power = 0;
  int h = vof_compression_header_size(file, section);
  // The header is read into a 24-byte stack array, so a format with a longer one must enlarge it
  // here and in vof_init_section_decompress_status.
  if (h > 24) VOF_ABORT("vof_is_section_compressed_with_header");
  uint8_t header[24];
  bool compressed = false;
  *uncompressed_size = section->size;
  if (h > 0) {
    bool read =
        read_raw(section, [&] { return vof_get_section_contents(file, section, header, 0, h); });
    if (read) {
      compressed = true;
      if (!vof_check_compression_header(file, header, section, uncompressed_size, alignment_power))
        h = -1;
    }
  } else {
    bool read = read_raw(section, [&] {
      return vof_get_section_contents(file, section, header, 0, zlib_header_size);
    });
    if (read && memcmp(header, "ZLIB", 4) == 0) {
      // Byte 4 is the top byte of the big-endian size. Text such as "ZLIBfoo" has 0x66 there,
      // which would mean a size of at least 0x66 << 56, so a printable byte marks a string rather
      // than a size.
      compressed = true;
      // A string table that merely starts with the text ZLIB.
      if (section->name && strcmp(section->name, ".debug_str") == 0 && header[4] >= 0x20 &&
          header[4] < 0x7f)
        compressed = false;
      else
        *uncompressed_size = vof_get_be64(header + 4);
    }
  }
  *header_size = h;
  return compressed;
}

// Stricter than the call it wraps: a rejected header or a claimed size of zero also gives false.
bool vof_is_section_compressed(vof *file, vof_section *section) {
  int header_size;
  vof_size_type size;
  unsigned align;
  return vof_is_section_compressed_with_header(file, section, &header_size, &size, &align) &&
         header_size != -1 && size != 0;
}

// Switches an untouched section to its uncompressed view from the header alone; inflating waits
// until vof_get_full_section_contents. On failure the section's fields are left unchanged.
bool vof_init_section_decompress_status(vof *file, vof_section *section) {
  int h = vof_compression_header_size(file, section);
  if (h > 24) VOF_ABORT("vof_init_section_decompress_status");
  if (section->raw_size != 0 || section->contents || section->compress_status != COMPRESS_NONE) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  uint8_t header[24];
  int want = h ? h : zlib_header_size;
  if (!vof_get_section_contents(file, section, header, 0, want)) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  vof_size_type size;
  unsigned align;
  if (h == 0) {
    if (memcmp(header, "ZLIB", 4) != 0) {
      vof_set_error(vof_error_wrong_format);
      return false;
    }
    // This header records no alignment, so the section gets power 0, that is, 1 byte.
    size = vof_get_be64(header + 4);
    align = 0;
  } else if (!vof_check_compression_header(file, header, section, &size, &align)) {
    vof_set_error(vof_error_wrong_format);
    return false;
  }
  if (!plausible_size(section->size, size)) {
    vof_set_error(vof_error_bad_value);
    return false;
  }
  // The size in the file must be saved before it is overwritten. From here on size is the
  // uncompressed length and compressed_size the stored one, header included; the pending read
  // relies on both.
  section->compressed_size = section->size;
  section->size = size;
  section->alignment_power = align;
  section->compress_status = COMPRESS_PENDING;
  return true;
}

// With *buffer null, a buffer is allocated and passes to the caller; otherwise the caller's must
// hold the whole uncompressed size. On failure *buffer keeps its value. An empty section sets it
// to null and succeeds, even if a buffer was given.
bool vof_get_full_section_contents(vof *file, vof_section *section, uint8_t **buffer) {
  vof_size_type size =
      (section->raw_size && file->direction != write_direction) ? section->raw_size : section->size;
  if (size == 0) {
    *buffer = nullptr;
    return true;
  }
  switch (section->compress_status) {
    case COMPRESS_NONE:
      break;
    case COMPRESS_DONE: {
      if (!section->contents) return false;
      uint8_t *out = *buffer;
      if (!out) {
        out = static_cast<uint8_t *>(vof_allocate(size));
        if (!out) return false;
      }
      // A caller may pass the section's own contents as the buffer, and then there is nothing to
      // copy.
      if (out != section->contents) memcpy(out, section->contents, size);
      *buffer = out;
      return true;
    }
    case COMPRESS_PENDING: {
      vof_size_type compressed = section->compressed_size;
      int h = vof_compression_header_size(file, section);
      vof_size_type header = h ? static_cast<vof_size_type>(h) : zlib_header_size;
      vof_size_type file_size = vof_effective_file_size(file);
      // The header test must come first, since compressed - header would wrap around below zero. A
      // file size of 0 is taken as unknown and skips the second test.
      if (compressed < header || (file_size && compressed > file_size) ||
          !plausible_size(compressed - header, size)) {
        vof_set_error(vof_error_bad_value);
        return false;
      }
      vof_heap_ptr<uint8_t> raw(static_cast<uint8_t *>(vof_allocate(compressed)));
      if (!raw) return false;
      // For the raw read the section has to describe its stored bytes, so both sizes are swapped
      // for the call. They are restored before the result is tested, so that a failed read does
      // not leave the compressed size behind.
      vof_size_type saved_raw_size = section->raw_size;
      section->raw_size = 0;
      section->size = compressed;
      bool read = read_raw(section, [&] {
        return vof_get_section_contents(file, section, raw.get(), 0, compressed);
      });
      section->size = size;
      section->raw_size = saved_raw_size;
      if (!read) return false;
      vof_heap_ptr<uint8_t> allocated;
      uint8_t *out = *buffer;
      if (!out) {
        allocated.reset(static_cast<uint8_t *>(vof_allocate(size)));
        if (!allocated) return false;
        out = allocated.get();
      }
      if (!inflate_all(raw.get() + header, compressed - header, out, size)) {
        vof_set_error(vof_error_bad_value);
        return false;
      }
      *buffer = allocated ? allocated.release() : out;
      return true;
    }
    default:
      VOF_ABORT("vof_get_full_section_contents");
  }

  vof_heap_ptr<uint8_t> allocated;
  uint8_t *out = *buffer;
  if (!out) {
    // Checked only when memory is about to be allocated, so that a damaged size does not cause a
    // huge request. Linker-created sections and the MMO flavour are exempt from the comparison.
    vof_size_type file_size = vof_effective_file_size(file);
    if (file_size != 0 && file_size < size && !(section->flags & CREATED_BY_LINKER) &&
        vof_flavour_of(file) != FLAVOUR_MMO) {
      // The file is short, whatever memory there is.
      vof_set_error(vof_error_file_truncated);
      _vof_report_error(
          "error: %pB(%pA) section size (%#lx bytes) is larger than file size "
          "(%#lx bytes)",
          file, section, static_cast<long>(size), static_cast<long>(file_size));
      return false;
    }
    allocated.reset(static_cast<uint8_t *>(vof_allocate(size)));
    if (!allocated) {
      if (vof_last_error() == vof_error_no_memory)
        _vof_report_error("error: %pB(%pA) is too large (%#lx bytes)", file, section,
                          static_cast<long>(size));
      return false;
    }
    out = allocated.get();
  }
  if (!vof_get_section_contents(file, section, out, 0, size)) return false;
  *buffer = allocated ? allocated.release() : out;
  return true;
}

// The buffer must hold uncompressed bytes, size of them: a pending section becomes done, and later
// full reads copy from it instead of inflating again.
void vof_keep_section_contents(vof_section *section, uint8_t *buffer) {
  section->contents = buffer;
  section->flags |= CONTENTS_IN_MEMORY;
  if (section->compress_status == COMPRESS_PENDING) section->compress_status = COMPRESS_DONE;
}

// Returns 0 on failure, when the buffer still belongs to the caller. On success the buffer has
// been freed or has become section->contents, so the caller must not free it. The nonzero result
// is an uncompressed or input length, not the stored size, which is in section->size.
vof_size_type vof_compress_section_contents(vof *file, vof_section *section, uint8_t *buffer,
                                            vof_size_type uncompressed_size) {
  // H is the output header's length and h below the input's; d is the deflate data without a
  // header and U its inflated size.
  int out_header = vof_compression_header_size(file, nullptr);
  vof_size_type H = out_header ? static_cast<vof_size_type>(out_header) : zlib_header_size;
  int in_header;
  vof_size_type U;
  unsigned align;
  if (vof_is_section_compressed_with_header(file, section, &in_header, &U, &align)) {
    // A header of an unknown kind comes from the file, not from us.
    if (in_header == -1) {
      vof_set_error(vof_error_bad_value);
      return 0;
    }
    vof_size_type h = in_header ? static_cast<vof_size_type>(in_header) : zlib_header_size;
    if (uncompressed_size < h) {
      vof_set_error(vof_error_bad_value);
      return 0;
    }
    vof_size_type d = uncompressed_size - h;
    // Already compressed, but larger than its plain form once it has the output's header: with H =
    // 24, d = 100 and U = 110, 124 bytes would be stored for 110, so it is inflated instead.
    if (U < H + d) {
      if (!plausible_size(d, U)) {
        vof_set_error(vof_error_bad_value);
        return 0;
      }
      auto *block = static_cast<uint8_t *>(vof_arena_alloc(file, U));
      if (!block) return 0;
      section->size = U;
      if (!inflate_all(buffer + h, d, block, U)) {
        vof_set_error(vof_error_bad_value);
        vof_arena_release(file, block);
        return 0;
      }
      free(buffer);
      section->contents = block;
      section->alignment_power = align;
      section->compress_status = COMPRESS_DONE;
      return U;
    }
    // Only the header changes kind; the deflate data is copied as it is, without compressing
    // again.
    auto *block = static_cast<uint8_t *>(vof_arena_alloc(file, H + d));
    if (!block) return 0;
    // The header hook is handed the section while its size is the uncompressed one; the stored
    // size replaces it only after the header is written.
    section->size = U;
    vof_update_compression_header(file, block, section);
    memmove(block + H, buffer + h, d);
    free(buffer);
    section->contents = block;
    section->size = H + d;
    section->compress_status = COMPRESS_DONE;
    return uncompressed_size;
  }

  // compressBound gives the worst case, so even data that does not compress fits behind the
  // header.
  uLong bound = compressBound(static_cast<uLong>(uncompressed_size));
  auto *block = static_cast<uint8_t *>(vof_arena_alloc(file, H + bound));
  if (!block) return 0;
  uLongf compressed = bound;
  if (compress(block + H, &compressed, buffer, static_cast<uLong>(uncompressed_size)) != Z_OK) {
    vof_arena_release(file, block);
    vof_set_error(vof_error_bad_value);
    return 0;
  }
  // A tie is no gain either: 100 bytes packed into 88 plus a 12-byte header stay uncompressed. The
  // section then takes over the caller's buffer itself, with its size unchanged.
  if (H + compressed >= uncompressed_size) {
    vof_arena_release(file, block);
    section->contents = buffer;
    section->compress_status = COMPRESS_NONE;
    return uncompressed_size;
  }
  vof_update_compression_header(file, block, section);
  free(buffer);
  section->contents = block;
  section->size = H + compressed;
  section->compress_status = COMPRESS_DONE;
  return uncompressed_size;
}

// For a section being read that nothing has loaded or marked yet. Its stored bytes are fetched as
// they are, so a section already compressed in the input reaches the header conversion rather than
// being compressed twice.
bool vof_prepare_section_compression(vof *file, vof_section *section) {
  if (file->direction != read_direction || section->size == 0 || section->raw_size != 0 ||
      section->contents || section->compress_status != COMPRESS_NONE) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  uint8_t *buffer = nullptr;
  if (!vof_get_full_section_contents(file, section, &buffer)) return false;
  if (vof_compress_section_contents(file, section, buffer, section->size) == 0) {
    // A failed compression has not taken the buffer, so it is freed here unless the section holds
    // it.
    if (section->contents != buffer) free(buffer);
    return false;
  }
  // Contents not worth compressing stay as they are; an input keeps them in
  // its arena, so that closing it releases them.
  if (section->contents == buffer) {
    auto *kept = static_cast<uint8_t *>(vof_arena_alloc(file, section->size));
    if (!kept) return false;
    memcpy(kept, buffer, section->size);
    free(buffer);
    section->contents = kept;
  }
  return true;
}

// The counterpart for output, with the data supplied by the caller. The buffer must hold
// section->size bytes and come from malloc, because success may free it; when false is returned it
// is still the caller's.
bool vof_compress_section(vof *file, vof_section *section, uint8_t *buffer) {
  if (file->direction != write_direction || section->size == 0 || section->contents ||
      section->compressed_size != 0 || section->compress_status != COMPRESS_NONE || !buffer) {
    vof_set_error(vof_error_invalid_operation);
    return false;
  }
  return vof_compress_section_contents(file, section, buffer, section->size) != 0;
}

namespace {

// The hooks that convert a section between two files, when both files are of
// one family that has them.
const vof_format_hooks *conversion_hooks(vof *input, vof *output) {
  // Sharing one hook table, compared by address, is what makes two files one family.
  const vof_format_hooks *hooks = hooks_of(input);
  return hooks && hooks_of(output) == hooks ? hooks : nullptr;
}

}  // namespace

// The size is returned unchanged when the files' hooks differ or have no conversion, which matches
// vof_reencode_section_contents leaving the data alone in those cases.
vof_size_type vof_converted_section_size(vof *input, vof_section *section, vof *output,
                                         vof_size_type size) {
  const vof_format_hooks *hooks = conversion_hooks(input, output);
  if (!hooks || !hooks->converted_section_size) return size;
  return hooks->converted_section_size(input, section, output, size);
}

// Having nothing to convert is success, with buffer and size untouched. Both are passed by pointer
// so that the hook can replace them, and the caller should reread them afterwards.
bool vof_reencode_section_contents(vof *input, vof_section *section, vof *output, uint8_t **buffer,
                                   vof_size_type *size) {
  const vof_format_hooks *hooks = conversion_hooks(input, output);
  if (!hooks || !hooks->reencode_section_contents) return true;
  return hooks->reencode_section_contents(input, section, output, buffer, size);
}
