// The displayer's per-file flow: check the file, map it (or read it when it
// cannot be mapped), and run the reports of each object in a fixed order;
// plus the shared output buffer, messages, the checked file reader and the
// value printer.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "libtools/tool_base.h"
#include "quarn/quarn.h"

// Takes a path from its first check to the finished report: process_file tests and loads the file,
// process_image tells archives from single objects, and process_object decodes the header and runs
// the reports in order. They share opts and fs; fs holds a span into the loaded bytes, so the
// file_image must outlive the display. Report text gathers in out_buffer until it is flushed to
// stdout, while errors and warnings flush it first and then go to stderr. Reads that go through
// read_file_data are checked against the file's size before they yield a span.
quarn_options opts;
file_state fs;
std::vector<uint8_t> dump_sects, cmdline_dump_sects;
std::vector<named_dump_request> named_dump_requests;
bool discard_output = false;

namespace {
std::string out_buffer;
// Errors reported while one object is displayed: a damaged object fails its
// file even when the reports go on past the damage.
unsigned errors_in_object = 0;

// Formats into a 512-byte stack buffer and needs a second pass when the text does not fit. The
// first vsnprintf uses up args, hence the copy taken before it. A text of 511 characters still
// fits beside its terminator; one of 512 takes the longer way. A formatting error appends nothing.
void vappend(std::string &to, const char *format, va_list args) {
  char small[512];
  va_list again;
  va_copy(again, args);
  int n = vsnprintf(small, sizeof small, format, args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (static_cast<size_t>(n) < sizeof small) {
    to.append(small, n);
  } else {
    size_t at = to.size();
    // The extra byte is for the terminator vsnprintf writes; the second resize takes it off again,
    // so the string's length is that of the text.
    to.resize(at + n + 1);
    vsnprintf(to.data() + at, n + 1, format, again);
    to.resize(at + n);
  }
  va_end(again);
}

void vmessage(const char *kind, const char *format, va_list args) {
  // Pending report text goes out first, so a message follows the lines printed before it when both
  // streams end up in the same place.
  flush_output();
  std::string text = std::string(program_name) + kind;
  vappend(text, format, args);
  if (!discard_output) fwrite(text.data(), 1, text.size(), stderr);
}
}  // namespace

void outf(const char *format, ...) {
  va_list args;
  va_start(args, format);
  vappend(out_buffer, format, args);
  va_end(args);
  // Past 1 MiB the text is written out, so a long report is not held in memory whole. out_text has
  // no such test; its text waits for a later outf or flush.
  if (out_buffer.size() > (1u << 20)) flush_output();
}

void out_text(std::string_view text) { out_buffer.append(text); }

// With discard_output set the pending text is dropped unwritten, but the buffer is emptied all the
// same.
void flush_output() {
  if (!discard_output && !out_buffer.empty())
    fwrite(out_buffer.data(), 1, out_buffer.size(), stdout);
  if (!discard_output) fflush(stdout);
  out_buffer.clear();
}

// Adds to errors_in_object, from which process_object takes its result; quarn_warn prints by the
// same route without counting.
void quarn_error(const char *format, ...) {
  ++errors_in_object;
  va_list args;
  va_start(args, format);
  vmessage(": Error: ", format, args);
  va_end(args);
}

void quarn_warn(const char *format, ...) {
  va_list args;
  va_start(args, format);
  vmessage(": Warning: ", format, args);
  va_end(args);
}

// The byte order comes from fs, so the cursor is right once read_header has decoded the ident
// bytes.
vof_cursor cursor_of(std::span<const uint8_t> bytes) { return vof_cursor(bytes, fs.big_endian); }

// The offset counts from the start of the current member. out is emptied first, so a failed read
// leaves no stale span behind. A zero size or count fails without a message, and a null reason
// silences the errors for callers that print their own.
bool read_file_data(uint64_t offset, uint64_t size, uint64_t count, const char *reason,
                    std::span<const uint8_t> &out) {
  out = {};
  if (size == 0 || count == 0) return false;
  // A real overflow test: the product must fit before anything is compared.
  if (size > UINT64_MAX / count) {
    if (reason)
      quarn_error("Size overflow prevents reading 0x%" PRIx64 " elements of size 0x%" PRIx64
                  " for %s\n",
                  count, size, reason);
    return false;
  }
  uint64_t amount = size * count;
  uint64_t start = fs.member_offset + offset;
  // start < offset catches an addition that wrapped, and testing start against the file size first
  // keeps the subtraction from wrapping. In a 100-byte file with start 90 and amount 20, 20 > 10
  // refuses the read.
  if (amount > fs.file_size || start < offset || start > fs.file_size ||
      amount > fs.file_size - start) {
    if (reason)
      quarn_error("Reading 0x%" PRIx64 " bytes extends past end of file for %s\n", amount, reason);
    return false;
  }
  vof_cursor whole(fs.image, fs.big_endian);
  vof_cursor part = whole.window(start, amount);
  if (part.failed()) {
    if (reason) quarn_error("Unable to read in 0x%" PRIx64 " bytes of %s\n", amount, reason);
    return false;
  }
  out = part.view();
  return true;
}

int print_value(uint64_t value, print_mode mode) {
  size_t before = out_buffer.size();
  switch (mode) {
    case value_hex:
      outf("%" PRIx64, value);
      break;
    case value_dec:
      outf("%" PRId64, static_cast<int64_t>(value));
      break;
    case value_dec5:
      // Values past five digits change to hex: 99999 prints as it is, 100000 as 0x186a0.
      if (value <= 99999)
        outf("%5" PRId64, static_cast<int64_t>(value));
      else
        outf("0x%" PRIx64, value);
      break;
    case value_unsigned:
      outf("%" PRIu64, value);
      break;
    case value_prefix_hex:
      outf("0x%" PRIx64, value);
      break;
    case value_full_hex:
      // The digit counts are minimum widths, so a value too large for a 32-bit object is still
      // printed whole.
      if (fs.is_32bit)
        outf("0x%8.8" PRIx64, value);
      else
        outf("0x%016" PRIx64, value);
      break;
    case value_long_hex:
      if (fs.is_32bit)
        outf("%8.8" PRIx64, value);
      else
        outf("%016" PRIx64, value);
      break;
  }
  return static_cast<int>(out_buffer.size() - before);
}

// The magnitude of width is the room in columns, and a negative one also asks for padding: -25
// with a 3-column name adds 22 spaces and returns 25. With opts.wide set the name is not cut,
// though a negative width still pads. The name ends at its first NUL.
int print_symbol(int width, std::string_view name) {
  bool pad = width < 0;
  int room = pad ? -width : width;
  bool unlimited = opts.wide != 0;
  int used = 0;
  std::string text;
  size_t end = name.find('\0');
  if (end != std::string_view::npos) name = name.substr(0, end);
  mbstate_t state{};
  for (size_t i = 0; i < name.size();) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7f) {
      // A control byte takes two columns, such as ^A for 0x01, and is not split: with one column
      // left the name stops here.
      if (!unlimited && room - used < 2) break;
      text += '^';
      text += static_cast<char>(c + 0x40);
      used += 2;
      ++i;
    } else if (c < 0x80) {
      if (!unlimited && room - used < 1) break;
      text += static_cast<char>(c);
      used += 1;
      ++i;
    } else {
      // A multibyte character of the locale takes one column, whatever
      // its length in bytes; a byte that starts none is one on its own.
      if (!unlimited && room - used < 1) break;
      size_t n = mbrlen(name.data() + i, name.size() - i, &state);
      // mbrlen reports an invalid or incomplete sequence as a huge size_t, which the comparison
      // with the remaining bytes catches. The conversion state is of no use after that, so it
      // starts afresh for the next byte.
      if (n == 0 || n > name.size() - i) {
        n = 1;
        state = mbstate_t{};
      }
      text.append(name.data() + i, n);
      used += 1;
      i += n;
    }
  }
  out_text(text);
  if (pad && used < room) {
    out_text(std::string(room - used, ' '));
    return room;
  }
  return used;
}

// Bits are ORed in, so one section can collect several kinds of dump. process_object replaces
// dump_sects with the command line's table at the start of each object, so a request placed here
// earlier does not reach it.
void request_dump_by_number(uint64_t section, uint8_t bits) {
  if (section >= dump_sects.size()) {
    // A number from a file or a command line is bounded before it sizes a table.
    if (section > 0xffffffu) {
      quarn_error("Out of memory allocating dump request table.\n");
      return;
    }
    dump_sects.resize(section + 1, 0);
  }
  dump_sects[section] |= bits;
}

void request_dump_by_name(const char *name, uint8_t bits) {
  // Inserting at the front leaves the newest request first in the list.
  named_dump_requests.insert(named_dump_requests.begin(), named_dump_request{name, bits});
}

void display_archive_index_refusal(const char *name) {
  quarn_error("File %s is not an archive so its index cannot be displayed.\n", name);
}

namespace {
// Forgets what was decoded from an object but keeps the image and the member's place in it,
// without which read_header could not find the object.
void reset_state() {
  file_state kept;
  kept.image = fs.image;
  kept.file_size = fs.file_size;
  kept.member_offset = fs.member_offset;
  kept.member_size = fs.member_size;
  fs = std::move(kept);
}

bool read_header() {
  vof_cursor c(fs.image, false);
  // The ident is plain bytes, so it can be read before the byte order is known; it then supplies
  // the order and the class that the remaining fields depend on.
  vof_cursor ident = c.window(fs.member_offset, 16);
  if (ident.failed()) return false;
  ident.copy(fs.file_header.e_ident, 16);
  fs.big_endian = fs.file_header.e_ident[5] == 2;
  fs.is_32bit = fs.file_header.e_ident[4] != 2;
  // The fixed-width fields take 24 bytes and the three address-sized ones 4 or 8 each: 24 + 12 =
  // 36, or 24 + 24 = 48.
  size_t rest = fs.is_32bit ? 36 : 48;
  vof_cursor h = c.window(fs.member_offset + 16, rest);
  if (h.failed()) return false;
  h.set_big_endian(fs.big_endian);
  elf_file_header &e = fs.file_header;
  unsigned w = fs.is_32bit ? 4 : 8;
  e.e_type = h.u16();
  e.e_machine = h.u16();
  e.e_version = h.u32();
  e.e_entry = h.uval(w);
  e.e_phoff = h.uval(w);
  e.e_shoff = h.uval(w);
  e.e_flags = h.u32();
  e.e_ehsize = h.u16();
  e.e_phentsize = h.u16();
  e.e_phnum = h.u16();
  e.e_shentsize = h.u16();
  e.e_shnum = h.u16();
  e.e_shstrndx = h.u16();
  return h.ok();
}
}  // namespace

int process_object(const char *name) {
  errors_in_object = 0;
  reset_state();
  if (!read_header()) {
    quarn_error("%s: Failed to read file header\n", name);
    return 1;
  }
  if (fs.file_header.e_shoff != 0) read_section_headers(true);
  if (opts.show_file_names) outf("\nFile: %s\n", name);

  // Every object starts from the command line's requests.
  dump_sects = cmdline_dump_sects;

  if (!display_file_header()) {
    flush_output();
    return 1;
  }
  // Taken before the switches below can be cleared; the returns above leave before there is
  // anything to restore.
  quarn_options saved = opts;
  start_dwarf_display();
  if (!display_section_headers()) {
    opts.show_unwind = opts.show_version_info = opts.dump_request_count = 0;
    opts.show_arch_specific = 0;
    // Symbols and relocations stay on under use_dynamic even though the section headers could not
    // be shown.
    if (!opts.use_dynamic) opts.show_syms = opts.show_dyn_syms = opts.show_relocs = 0;
  }
  if (!display_section_groups()) opts.show_unwind = 0;
  if (display_program_headers()) display_dynamic_section();
  if (opts.show_relocs) report_relocations();
  if (opts.show_unwind) display_unwind();
  process_symbol_tables();
  display_syminfo();
  if (opts.show_version_info) display_version_sections();
  if (opts.dump_request_count) process_section_dumps();
  if (opts.show_notes) display_notes();
  if (opts.show_arch_specific) display_arch_specific();
  // Switches dropped for a damaged object come back for the next one.
  opts = saved;
  flush_output();
  end_dwarf_display();
  reset_state();
  // The count lives outside fs, so reset_state leaves it intact for the result.
  return errors_in_object != 0 ? 1 : 0;
}

// fs begins and ends empty, so no span into the image stays behind once the caller releases the
// bytes. The length test comes first because both memcmp calls read 8 bytes.
int process_image(const char *name, std::span<const uint8_t> image) {
  fs = file_state{};
  fs.image = image;
  fs.file_size = image.size();
  int result;
  if (image.size() < 8) {
    quarn_error("%s: Failed to read file's magic number\n", name);
    result = 1;
  } else if (memcmp(image.data(), "!<arch>\n", 8) == 0) {
    result = display_archive_members(name, false);
  } else if (memcmp(image.data(), "!<thin>\n", 8) == 0) {
    result = display_archive_members(name, true);
  } else {
    if (opts.show_archive_index) display_archive_index_refusal(name);
    result = process_object(name);
  }
  fs = file_state{};
  return result;
}

file_image::~file_image() {
  if (mapped_ != nullptr) munmap(mapped_, mapped_size_);
}

bool file_image::load(const char *path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  opened_ = true;
  struct stat st;
  // A mapping costs only the pages the reports touch: a listing of the
  // section headers of a large object reads a few pages of it.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    void *at = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at != MAP_FAILED) {
      mapped_ = at;
      mapped_size_ = static_cast<size_t>(st.st_size);
      // A mapping stays valid after its descriptor is closed.
      close(fd);
      return true;
    }
  }
  // Files that cannot be mapped (those of /proc report size 0) are read
  // to their end; an I/O error keeps what came before it.
  bool ok = true;
  size_t used = 0;
  read_.resize(64 * 1024);
  for (;;) {
    // Growing before the read keeps the requested length above zero; a zero-length read would
    // return 0 and pass for the end of the file.
    if (used == read_.size()) read_.resize(read_.size() * 2);
    ssize_t n = read(fd, read_.data() + used, read_.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = errno;
      ok = false;
      break;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  read_.resize(used);
  close(fd);
  return ok;
}

std::span<const uint8_t> file_image::bytes() const {
  if (mapped_ != nullptr) return {static_cast<const uint8_t *>(mapped_), mapped_size_};
  return read_;
}

int process_file(const char *name) {
  struct stat st;
  if (stat(name, &st) < 0) {
    if (errno == ENOENT)
      quarn_error("'%s': No such file\n", name);
    else
      quarn_error("Could not locate '%s'.  System error message: %s\n", name, strerror(errno));
    return 1;
  }
  // Tested before the open, since opening a FIFO for reading would wait for a writer.
  if (!S_ISREG(st.st_mode)) {
    quarn_error("'%s' is not an ordinary file\n", name);
    return 1;
  }
  file_image image;
  if (!image.load(name)) {
    // opened() tells a refused open from a read that broke off; in the second case bytes() holds
    // what arrived before the error.
    if (!image.opened())
      quarn_error("Input file '%s' is not readable.\n", name);
    else if (image.bytes().size() < 8)
      quarn_error("%s: Failed to read file's magic number\n", name);
    else
      quarn_error("%s: Failed to read file: %s\n", name, strerror(image.error()));
    return 1;
  }
  return process_image(name, image.bytes());
}
