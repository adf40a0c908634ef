// CTF archives: writing several containers into one file, mapping and
// checking an archive, opening its members by name, and the handle through
// which callers see an archive and a single container alike.  Also opening
// CTF from any file: a raw container, an archive, or an object file's
// ".ctf" section with the object's symbol and string tables.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>

#include "libctf/ctf_impl.h"
#include "libmoru/written_file.h"
#include "vof/elf/elf_vof.h"
#include "vof/errors.h"
#include "vof/file.h"
#include "vof/handle.h"
#include "vof/section.h"

// An archive in memory: its bytes (a private mapping of a file, or a
// caller's buffer) with the header fields already checked.
struct ctf_archive {
  // The offsets in the header count from here.
  const uint8_t *data = nullptr;
  size_t size = 0;
  void *mapping = nullptr;  // to unmap at close, when mapped here
  size_t mapping_len = 0;
  // Copied by check_archive from the header words at bytes 8, 16, 24 and 32. The offsets inside
  // the entries are relative: a name's to names_off, a member's to containers_off.
  uint64_t model = 0, count = 0, names_off = 0, containers_off = 0;
};

// is_archive decides which pointer is in use: arc when true, file when false, the other being
// null. The handle owns the one in use along with the buffers below.
struct ctf_archive_handle {
  bool is_archive = false;
  ctf_file *file = nullptr;
  ctf_archive *arc = nullptr;
  // Their name pointers refer to symname and strname in this same object, so a handle must not be
  // copied or moved. The data pointers are borrowed.
  ctf_section_ref symsect, strsect;
  std::string symname, strname;
  bool has_sym = false, has_str = false;
  void *symtab_copy = nullptr;  // malloc'd
  void *ctf_data = nullptr;     // malloc'd
  // Set only when ctf_open_descriptor opened the object file itself; null tells ctf_arc_release
  // that there is none to close.
  vof *abfd = nullptr;
};

namespace {

// Five 64-bit words: magic, model, member count, name table offset, container area offset. The
// 16-byte entries follow directly.
constexpr size_t arc_header_size = 40;

// Codes below 1000 are errno values and need the system's text; the rest are the library's own.
const char *err_text(int code) {
  return code < ECTF_FMT ? ctf_system_error_text(code) : ctf_error_text(code);
}

struct arc_entry {
  uint64_t name_off, member_off;
};

// Reads entry i, which must be below count. Entry 2, for example, starts at byte 40 + 2 * 16 = 72.
// The cursor reads the little-endian words that put_le64 writes, whatever the host's order.
arc_entry entry_at(const ctf_archive *arc, uint64_t i) {
  vof_cursor c(arc->data, arc->size, false);
  c.seek(size_t(arc_header_size + i * 16));
  arc_entry e;
  e.name_off = c.u64();
  e.member_off = c.u64();
  return e;
}

// Returns a pointer into the archive's own bytes. It can be used as a C string because
// check_archive has found a terminator for each name.
const char *entry_name(const ctf_archive *arc, const arc_entry &e) {
  return reinterpret_cast<const char *>(arc->data + arc->names_off + e.name_off);
}

// Every field checked against the bytes: the entry table fits, each name
// lies inside the name table and ends there, each member's size word and
// data lie inside the data area.  1000 for no archive at all, 1007 for one
// whose fields point outside.
int check_archive(ctf_archive *arc) {
  vof_cursor c(arc->data, arc->size, false);
  uint64_t magic = c.u64();
  if (c.failed() || magic != CTF_ARCHIVE_MAGIC) return ECTF_FMT;
  arc->model = c.u64();
  arc->count = c.u64();
  arc->names_off = c.u64();
  arc->containers_off = c.u64();
  // Passing this point proves there are at least 40 bytes, so the subtraction below cannot wrap.
  if (c.failed()) return ECTF_CORRUPT;
  uint64_t room = (arc->size - arc_header_size) / 16;
  // Bounding the count by the room left comes before multiplying it: a huge count could otherwise
  // wrap 16 * count to a value that passes the next test.
  if (arc->count > room) return ECTF_CORRUPT;
  if (arc->containers_off != arc_header_size + 16 * arc->count) return ECTF_CORRUPT;
  // With names_off between the container area and the end of the file, neither of the two lengths
  // below can go negative.
  if (arc->names_off < arc->containers_off || arc->names_off > arc->size) return ECTF_CORRUPT;
  const uint64_t names_len = arc->size - arc->names_off;
  const uint64_t area = arc->names_off - arc->containers_off;
  for (uint64_t i = 0; i < arc->count; ++i) {
    arc_entry e = entry_at(arc, i);
    if (e.name_off >= names_len) return ECTF_CORRUPT;
    // The search stops at the end of the bytes, so an unterminated last name is rejected here and
    // does not make a later strcmp run on.
    if (!std::memchr(arc->data + arc->names_off + e.name_off, 0, size_t(names_len - e.name_off)))
      return ECTF_CORRUPT;
    // Written as a subtraction after the range test, so that a very large member_off cannot
    // overflow an addition.
    if (e.member_off > area || area - e.member_off < 8) return ECTF_CORRUPT;
    vof_cursor m(arc->data, arc->size, false);
    m.seek(size_t(arc->containers_off + e.member_off));
    uint64_t size = m.u64();
    // The size word counts its own 8 bytes. Less than 8 would make the size - 8 in
    // ctf_arc_open_member wrap; exactly 8 means an empty member.
    if (size < 8 || size > area - e.member_off) return ECTF_CORRUPT;
  }
  return 0;
}

// Wraps bytes in an archive after checking them. mapping is null for a caller's buffer, which is
// then never unmapped. On failure the mapping still belongs to the caller, as arc_map_fd relies
// on.
ctf_archive *arc_from_bytes(const void *buf, size_t size, void *mapping, int *errp) {
  auto *arc = new (std::nothrow) ctf_archive;
  if (!arc) {
    if (errp) *errp = ENOMEM;
    return nullptr;
  }
  arc->data = static_cast<const uint8_t *>(buf);
  arc->size = size;
  if (int err = check_archive(arc); err != 0) {
    delete arc;
    if (errp) *errp = err;
    return nullptr;
  }
  arc->mapping = mapping;
  arc->mapping_len = size;
  return arc;
}

ctf_archive *arc_map_fd(int fd, const char *path, int *errp) {
  struct stat st;
  if (fstat(fd, &st) < 0) {
    ctf_debug_printf("ctf_arc_open(): cannot stat %s: %s\n", path, ctf_system_error_text(errno));
    if (errp) *errp = errno;
    return nullptr;
  }
  // A file shorter than the header cannot be an archive. Testing first also keeps an empty file
  // away from mmap, which refuses a zero length.
  if (st.st_size < off_t(arc_header_size)) {
    ctf_debug_printf("ctf_arc_open(): Invalid magic number");
    if (errp) *errp = ECTF_FMT;
    return nullptr;
  }
  size_t size = size_t(st.st_size);
  void *map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (map == MAP_FAILED) {
    ctf_debug_printf("ctf_arc_open(): Cannot read in %s: %s\n", path, ctf_system_error_text(errno));
    if (errp) *errp = errno;
    return nullptr;
  }
  int err = 0;
  ctf_archive *arc = arc_from_bytes(map, size, map, &err);
  if (!arc) {
    if (err == ECTF_FMT) ctf_debug_printf("ctf_arc_open(): Invalid magic number");
    // arc_from_bytes has not taken the mapping when it fails, so it is released here.
    munmap(map, size);
    if (errp) *errp = err;
  }
  return arc;
}

// Takes over arc or fp even when it fails: running out of memory closes whichever was passed, so
// callers return the result directly and must not close it again.
ctf_archive_handle *new_archive_handle(bool is_archive, ctf_archive *arc, ctf_file *fp,
                                       const ctf_section_ref *symsect,
                                       const ctf_section_ref *strsect, int *errp) {
  auto *h = new (std::nothrow) ctf_archive_handle;
  if (!h) {
    if (is_archive)
      ctf_arc_close(arc);
    else
      ctf_file_close(fp);
    if (errp) *errp = ENOMEM;
    return nullptr;
  }
  h->is_archive = is_archive;
  h->arc = arc;
  h->file = fp;
  if (symsect && symsect->name) {
    h->symsect = *symsect;
    h->symname = symsect->name;
    // The copied record still points at the caller's name, so it is turned to the handle's own
    // copy, which lives as long as the handle.
    h->symsect.name = h->symname.c_str();
    h->has_sym = true;
  }
  if (strsect && strsect->name) {
    h->strsect = *strsect;
    h->strname = strsect->name;
    h->strsect.name = h->strname.c_str();
    h->has_str = true;
  }
  return h;
}

// Writes all of data at pos, going on after short writes and interruptions. pwrite leaves the
// descriptor's position alone, which the archive writer needs between its seeks. Returns 0 or an
// errno.
int write_at(int fd, const void *data, size_t len, off_t pos) {
  const auto *p = static_cast<const uint8_t *>(data);
  while (len > 0) {
    ssize_t n = pwrite(fd, p, len, pos);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    len -= size_t(n);
    pos += n;
  }
  return 0;
}

// Stores the low byte first on any host: 0x0102 becomes 02 01 followed by six zero bytes.
void put_le64(uint8_t *p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i));
}

}  // namespace

// Reads until size bytes are in or the file ends, so a short count means end of file: asking for 8
// bytes of a 6-byte file gives 6. Returns -1 with errno set on failure.
ssize_t ctf_read_at(int fd, void *buf, size_t size, off_t offset) {
  if (size < 1) return 0;
  size_t done = 0;
  while (done < size) {
    ssize_t n = pread(fd, static_cast<uint8_t *>(buf) + done, size - done, offset + off_t(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += size_t(n);
  }
  return ssize_t(done);
}

// Turns mmap's MAP_FAILED into null so that callers can test the pointer; errno still holds the
// reason. The offset must be a multiple of the page size.
void *ctf_map_region(size_t length, off_t offset, int fd) {
  void *p = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, offset);
  return p == MAP_FAILED ? nullptr : p;
}

void ctf_unmap_region(void *addr, size_t length) {
  if (addr) munmap(addr, length);
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

int ctf_arc_write_to_descriptor(int fd, ctf_file **files, size_t count, const char **names,
                                size_t threshold) {
  // Lays out the header, the entry table, the members each on an 8-byte boundary, and the name
  // table last. Failures come back as the code itself, positive, for ctf_arc_write to pass on.
  const size_t headersz = arc_header_size + 16 * count;
  ctf_debug_printf("Writing CTF archive with %lu files\n", static_cast<unsigned long>(count));
  ctf_debug_printf("headersz is %lu\n", static_cast<unsigned long>(headersz));
  std::vector<uint8_t> header(headersz, 0);
  put_le64(&header[0], CTF_ARCHIVE_MAGIC);
  put_le64(&header[16], count);
  put_le64(&header[32], headersz);
  // An empty archive has no first container to take the model from, so the word stays 0 and
  // opening ignores it.
  if (count > 0) put_le64(&header[8], uint64_t(files[0]->model));
  // The header is written last; reserve its room first.
  if (int err = write_at(fd, header.data(), headersz, 0); err != 0) {
    ctf_debug_printf("ctf_arc_write(): cannot extend file while writing: %s\n",
                     ctf_system_error_text(err));
    return err;
  }
  std::string nametab;
  std::vector<arc_entry> entries(count);
  off_t pos = off_t(headersz);
  for (size_t i = 0; i < count; ++i) {
    // Taken before the append, so it is where this name begins: for "a" and then "bc" the offsets
    // are 0 and 2.
    entries[i].name_off = nametab.size();
    nametab.append(names[i]);
    nametab.push_back('\0');
    // A writable container may have definitions not yet serialised. Updating comes first because
    // both buf_size and the write below work from the serialised form.
    if ((files[i]->flags & LCTF_RDWR) && ctf_update(files[i]) < 0) {
      int err = ctf_last_error(files[i]);
      ctf_debug_printf("ctf_arc_write(): Cannot write CTF file to archive: %s\n", err_text(err));
      return err;
    }
    // Leaves 8 bytes at pos for the size word, which is known only once the container is written.
    if (lseek(fd, pos + 8, SEEK_SET) < 0) {
      int err = errno;
      ctf_debug_printf(
          "ctf_arc_write(): Cannot determine file position while writing to archive: %s",
          ctf_system_error_text(err));
      return err;
    }
    int rc = files[i]->buf_size > threshold ? ctf_write_compressed(files[i], fd)
                                            : ctf_write(files[i], fd);
    if (rc < 0) {
      int err = ctf_last_error(files[i]);
      ctf_debug_printf("ctf_arc_write(): Cannot write CTF file to archive: %s\n", err_text(err));
      return err;
    }
    // The container went out through the descriptor's own position, so that position is now the
    // member's end, also when compression changed its length.
    off_t end = lseek(fd, 0, SEEK_CUR);
    if (end < 0) {
      int err = errno;
      ctf_debug_printf(
          "ctf_arc_write(): Cannot determine file position while writing to archive: %s",
          ctf_system_error_text(err));
      return err;
    }
    uint8_t word[8];
    // Measured from pos, so the size word is included: a member at 72 whose data ends at 173 gets
    // 101.
    put_le64(word, uint64_t(end - pos));
    if (int err = write_at(fd, word, 8, pos); err != 0) {
      ctf_debug_printf(
          "ctf_arc_write(): Cannot determine file position while writing to archive: %s",
          ctf_system_error_text(err));
      return err;
    }
    // Stored relative to the end of the entry table, the value put in the header as the container
    // area offset.
    entries[i].member_off = uint64_t(pos) - headersz;
    // Rounds up to a multiple of 8 so that the next size word is aligned: 173 becomes 176, and 176
    // stays.
    pos = (end + 7) & ~off_t(7);
  }
  const char *ntab = nametab.data();
  // Lookup is a binary search, so the entries must be in strcmp order. Only the entries move;
  // names and members stay where they are because each entry carries both offsets.
  std::sort(entries.begin(), entries.end(), [ntab](const arc_entry &a, const arc_entry &b) {
    return std::strcmp(ntab + a.name_off, ntab + b.name_off) < 0;
  });
  // pos is now the aligned end of the last member, which is where the name table goes.
  put_le64(&header[24], uint64_t(pos));
  for (size_t i = 0; i < count; ++i) {
    put_le64(&header[arc_header_size + 16 * i], entries[i].name_off);
    put_le64(&header[arc_header_size + 16 * i + 8], entries[i].member_off);
  }
  if (int err = write_at(fd, nametab.data(), nametab.size(), pos); err != 0) {
    ctf_debug_printf("ctf_arc_write(): Cannot write name table to archive: %s\n",
                     ctf_system_error_text(err));
    return err;
  }
  // Until this write the entry table is all zeros and the name offset is unset, so it has to come
  // after the members and the names.
  if (int err = write_at(fd, header.data(), headersz, 0); err != 0) {
    ctf_debug_printf("ctf_arc_write(): Cannot write name table to archive: %s\n",
                     ctf_system_error_text(err));
    return err;
  }
  // Cuts off what a longer earlier file left beyond the archive; the reader takes the name table
  // to run to the end of the file.
  if (ftruncate(fd, off_t(pos + off_t(nametab.size()))) < 0) return errno;
  return 0;
}

// Copies the file FROM into TO opened as it is; 0 or an error number.
static int copy_into(const char *from, const char *to) {
  int in = open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  int out = open(to, O_WRONLY | O_CLOEXEC);
  if (out < 0) {
    int err = errno;
    close(in);
    return err;
  }
  int err = 0;
  char buffer[8192];
  for (;;) {
    ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) err = errno;
      break;
    }
    // write may accept only part of the buffer, so the rest is offered again from done.
    for (ssize_t done = 0; done < n && err == 0;) {
      ssize_t w = write(out, buffer + done, size_t(n - done));
      if (w < 0 && errno == EINTR) continue;
      // A write that accepts nothing without an error is turned into EIO, as retrying it could
      // loop for ever.
      if (w <= 0)
        err = w < 0 ? errno : EIO;
      else
        done += w;
    }
    if (err != 0) break;
  }
  close(in);
  // Some errors show up only at close, so its result counts, but it does not replace an earlier
  // error.
  if (close(out) < 0 && err == 0) err = errno;
  return err;
}

// Written to a temporary file beside the target and renamed over it on
// success: a failure at any step leaves no half-written archive and the
// old file, if any, as it was.
int ctf_arc_write(const char *path, ctf_file **files, size_t count, const char **names,
                  size_t threshold) {
  // Adding the suffix to the full path keeps the temporary in the target's directory and so on the
  // same file system, which rename requires.
  std::string tmp = std::string(path) + ".XXXXXX";
  int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    ctf_debug_printf("ctf_arc_write(): cannot create %s: %s\n", path, ctf_system_error_text(err));
    return err;
  }
  // The umask can be read only by setting it, so it is changed and put straight back.
  mode_t mask = umask(0);
  umask(mask);
  // mkostemp creates the file readable by its owner alone; this gives it the mode of an ordinary
  // new file. With a umask of 022 that is 0644.
  fchmod(fd, 0666 & ~mask);
  int err = ctf_arc_write_to_descriptor(fd, files, count, names, threshold);
  if (err != 0) {
    close(fd);
    unlink(tmp.c_str());
    return err;
  }
  if (close(fd) < 0) {
    ctf_debug_printf("ctf_arc_write(): Cannot close after writing to archive: %s\n",
                     ctf_system_error_text(errno));
    unlink(tmp.c_str());
    return -1;
  }
  // A device or FIFO keeps its node: the finished archive is copied into it
  // (the writer seeks, so it is always made in a regular file first).
  if (written_in_place(path)) {
    err = copy_into(tmp.c_str(), path);
    unlink(tmp.c_str());
    if (err != 0)
      ctf_debug_printf("ctf_arc_write(): cannot write %s: %s\n", path, ctf_system_error_text(err));
    return err;
  }
  if (rename(tmp.c_str(), path) < 0) {
    err = errno;
    ctf_debug_printf("ctf_arc_write(): cannot create %s: %s\n", path, ctf_system_error_text(err));
    unlink(tmp.c_str());
    return err;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

ctf_archive *ctf_arc_open(const char *path, int *errp) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ctf_debug_printf("ctf_arc_open(): cannot open %s: %s\n", path, ctf_system_error_text(errno));
    if (errp) *errp = errno;
    return nullptr;
  }
  ctf_archive *arc = arc_map_fd(fd, path, errp);
  // The mapping outlives the descriptor, so it can be closed whether or not the open succeeded.
  close(fd);
  return arc;
}

void ctf_arc_close(ctf_archive *arc) {
  if (!arc) return;
  if (arc->mapping) munmap(arc->mapping, arc->mapping_len);
  delete arc;
}

const void *ctf_arc_check_buffer(const void *buf, size_t size, int *errp) {
  vof_cursor c(static_cast<const uint8_t *>(buf), size, false);
  // The cursor reports reading past the end, so a buffer of fewer than 8 bytes is refused along
  // with a wrong magic.
  if (c.u64() != CTF_ARCHIVE_MAGIC || c.failed()) {
    if (errp) *errp = ECTF_FMT;
    return nullptr;
  }
  return buf;
}

ctf_file *ctf_arc_open_member(const ctf_archive *arc, const ctf_section_ref *symsect,
                              const ctf_section_ref *strsect, const char *name, int *errp) {
  if (!name) name = _CTF_SECTION;
  ctf_debug_printf("ctf_arc_open_by_name(%s): opening\n", name);
  // Searches the half-open range [lo, hi) in strcmp order, the order the writer sorts in. An empty
  // archive skips the loop and ends in ECTF_ARNNAME.
  uint64_t lo = 0, hi = arc->count;
  while (lo < hi) {
    uint64_t mid = lo + (hi - lo) / 2;
    arc_entry e = entry_at(arc, mid);
    int cmp = std::strcmp(name, entry_name(arc, e));
    if (cmp == 0) {
      ctf_debug_printf("ctf_arc_open_by_offset(%lu): opening\n",
                       static_cast<unsigned long>(e.member_off));
      const uint8_t *at = arc->data + arc->containers_off + e.member_off;
      vof_cursor c(at, 8, false);
      uint64_t size = c.u64();
      // The container begins after the size word, which counted itself, hence the 8 in both the
      // address and the length. check_archive ensured that size is at least 8.
      ctf_section_ref sect{_CTF_SECTION, at + 8, size - 8, 1};
      ctf_file *fp = ctf_bufopen(&sect, symsect, strsect, errp);
      // Any other model value in the header, such as the 0 of an unset one, leaves the model the
      // opener chose.
      if (fp && (arc->model == CTF_MODEL_ILP32 || arc->model == CTF_MODEL_LP64))
        fp->model = int(arc->model);
      return fp;
    }
    if (cmp < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return ctf_record_open_error(errp, ECTF_ARNNAME);
}

ctf_file *ctf_arc_open_by_name(ctf_archive_handle *h, const char *name, int *errp) {
  if (h->is_archive) {
    ctf_file *fp = ctf_arc_open_member(h->arc, h->has_sym ? &h->symsect : nullptr,
                                       h->has_str ? &h->strsect : nullptr, name, errp);
    if (fp) fp->arc = h;
    return fp;
  }
  if (name && std::strcmp(name, _CTF_SECTION) != 0)
    return ctf_record_open_error(errp, ECTF_ARNNAME);
  // The caller and the handle now hold the same container. The extra reference lets the caller
  // close it without taking it from the handle.
  h->file->refcnt++;
  h->file->arc = h;
  return h->file;
}

int ctf_archive_each(ctf_archive_handle *h, ctf_archive_member_fn fn, void *arg) {
  // The handle lends its own container for the call: the count is not raised, so fn must not close
  // it.
  if (!h->is_archive) return fn(h->file, _CTF_SECTION, arg);
  for (uint64_t i = 0; i < h->arc->count; ++i) {
    const char *name = entry_name(h->arc, entry_at(h->arc, i));
    int err = 0;
    // A member that cannot be opened ends the walk with its error code, and the members after it
    // are not visited.
    ctf_file *fp = ctf_arc_open_by_name(h, name, &err);
    if (!fp) return err;
    int rc = fn(fp, name, arg);
    ctf_file_close(fp);
    if (rc) return rc;
  }
  return 0;
}

int ctf_archive_each_raw(ctf_archive_handle *h, ctf_archive_raw_member_fn fn, void *arg) {
  if (!h->is_archive) return -EINVAL;
  for (uint64_t i = 0; i < h->arc->count; ++i) {
    arc_entry e = entry_at(h->arc, i);
    const uint8_t *at = h->arc->data + h->arc->containers_off + e.member_off;
    vof_cursor c(at, 8, false);
    uint64_t size = c.u64();
    if (int rc = fn(entry_name(h->arc, e), at + 8, size_t(size), arg)) return rc;
  }
  return 0;
}

// Releases in order of dependence: first the container or archive, then the symbol and CTF buffers
// that its sections point into, and the object file last.
void ctf_arc_release(ctf_archive_handle *h) {
  if (!h) return;
  if (h->is_archive)
    ctf_arc_close(h->arc);
  else
    ctf_file_close(h->file);
  std::free(h->symtab_copy);
  std::free(h->ctf_data);
  if (h->abfd && !vof_close_without_writing(h->abfd))
    ctf_debug_printf("Cannot close VOF: %s\n", vof_error_text(vof_last_error()));
  delete h;
}

ctf_archive_handle *ctf_new_archive_handle(bool is_archive, ctf_archive *arc, ctf_file *fp,
                                           const ctf_section_ref *symsect,
                                           const ctf_section_ref *strsect, int *errp) {
  return new_archive_handle(is_archive, arc, fp, symsect, strsect, errp);
}

bool ctf_archive_is_archive(const ctf_archive_handle *h) { return h->is_archive; }
size_t ctf_archive_count(const ctf_archive_handle *h) {
  // A single container counts as one member, in step with the one call ctf_archive_each makes for
  // it.
  return h->is_archive ? size_t(h->arc->count) : 1;
}

ctf_archive_handle *ctf_open_memory(const void *buf, size_t size, int *errp) {
  ctf_debug_init();
  // errp is left out on purpose, since bytes that are no archive are not yet an error: they are
  // tried as a raw container next.
  if (ctf_arc_check_buffer(buf, size, nullptr)) {
    ctf_archive *arc = arc_from_bytes(buf, size, nullptr, errp);
    if (!arc) return nullptr;
    return new_archive_handle(true, arc, nullptr, nullptr, nullptr, errp);
  }
  ctf_section_ref sect{_CTF_SECTION, buf, size, 1};
  ctf_file *fp = ctf_bufopen(&sect, nullptr, nullptr, errp);
  if (!fp) return nullptr;
  return new_archive_handle(false, nullptr, fp, nullptr, nullptr, errp);
}

// ---------------------------------------------------------------------------
// Opening from object files and paths
// ---------------------------------------------------------------------------

ctf_archive_handle *ctf_vofopen_ctfsect(vof *abfd, const ctf_section_ref *ctfsect, int *errp) {
  ctf_section_ref symsect, strsect;
  bool have_syms = false;
  void *symcopy = nullptr;
  if (vof_is_elf(abfd)) {
    vof_elf_file_data *t = elf_data_of(abfd);
    elf_section_header *hdr = &t->symtab_header;
    size_t entsize = size_t(hdr->sh_entsize);
    // 16 and 24 are the sizes of 32-bit and 64-bit ELF symbols. sh_link names the string table, so
    // it must be a valid section index before it is used below.
    if (hdr->sh_size != 0 && (entsize == 16 || entsize == 24) && hdr->sh_link < t->section_count &&
        t->section_headers != nullptr) {
      size_t count = size_t(hdr->sh_size / entsize);
      std::vector<uint8_t> raw(size_t(hdr->sh_size));
      elf_symbol_record *recs =
          vof_elf_get_elf_syms(abfd, hdr, count, 0, nullptr, raw.data(), nullptr);
      if (!recs) {
        ctf_debug_printf("ctf_vofopen(): %s: %s\n", "Cannot read symbol table",
                         vof_error_text(vof_last_error()));
        ctf_record_open_error(errp, ECTF_FMT);
        return nullptr;
      }
      // The opener reads symbols in host order: rewrite them so.
      symcopy = std::malloc(count * entsize + 1);
      if (!symcopy) {
        std::free(recs);
        ctf_debug_printf("ctf_vofopen(): %s: %s\n", "Cannot malloc symbol table",
                         ctf_system_error_text(ENOMEM));
        ctf_record_open_error(errp, ECTF_FMT);
        return nullptr;
      }
      auto *out = static_cast<uint8_t *>(symcopy);
      for (size_t i = 0; i < count; ++i) {
        const elf_symbol_record &r = recs[i];
        uint32_t name = uint32_t(r.st_name);
        // The field has 16 bits, so a larger section index is stored as 0xffff and not cut to its
        // low bits, where 0x10001 would pass for section 1.
        uint16_t shndx = uint16_t(r.st_shndx > 0xffff ? 0xffff : r.st_shndx);
        uint8_t *o = out + i * entsize;
        // The two ELF layouts order their fields differently: the 32-bit form puts value and size
        // before info, the 64-bit form puts them last. memcpy writes each in host order whatever
        // the alignment.
        if (entsize == 16) {
          uint32_t value = uint32_t(r.st_value), size = uint32_t(r.st_size);
          std::memcpy(o, &name, 4);
          std::memcpy(o + 4, &value, 4);
          std::memcpy(o + 8, &size, 4);
          o[12] = r.st_info;
          o[13] = r.st_other;
          std::memcpy(o + 14, &shndx, 2);
        } else {
          std::memcpy(o, &name, 4);
          o[4] = r.st_info;
          o[5] = r.st_other;
          std::memcpy(o + 6, &shndx, 2);
          std::memcpy(o + 8, &r.st_value, 8);
          std::memcpy(o + 16, &r.st_size, 8);
        }
      }
      std::free(recs);
      unsigned char *strs = vof_elf_string_section_contents(abfd, hdr->sh_link);
      if (!strs) {
        std::free(symcopy);
        ctf_debug_printf("ctf_vofopen(): %s: %s\n", "Cannot read string table",
                         vof_error_text(vof_last_error()));
        ctf_record_open_error(errp, ECTF_FMT);
        return nullptr;
      }
      // The size is that of the whole symbols copied, which leaves out a partial one at the end of
      // the section.
      symsect = {".symtab", symcopy, count * entsize, entsize};
      strsect = {".strtab", strs, t->section_headers[hdr->sh_link]->sh_size, 1};
      have_syms = true;
    }
  }
  ctf_archive_handle *h = nullptr;
  if (ctfsect->size > 8 && ctf_arc_check_buffer(ctfsect->data, size_t(ctfsect->size), nullptr)) {
    ctf_archive *arc = arc_from_bytes(ctfsect->data, size_t(ctfsect->size), nullptr, errp);
    if (arc)
      h = new_archive_handle(true, arc, nullptr, have_syms ? &symsect : nullptr,
                             have_syms ? &strsect : nullptr, errp);
  } else {
    ctf_file *fp =
        ctf_bufopen(ctfsect, have_syms ? &symsect : nullptr, have_syms ? &strsect : nullptr, errp);
    if (!fp) {
      ctf_debug_printf("ctf_internal_open(): cannot open CTF: %s\n",
                       err_text(errp ? *errp : ECTF_FMT));
    } else {
      h = new_archive_handle(false, nullptr, fp, have_syms ? &symsect : nullptr,
                             have_syms ? &strsect : nullptr, errp);
    }
  }
  // Reached when any of the opens above failed. With no handle to own it, the symbol copy is freed
  // here; otherwise the handle takes it and frees it at release.
  if (!h) {
    std::free(symcopy);
    return nullptr;
  }
  h->symtab_copy = symcopy;
  return h;
}

ctf_archive_handle *ctf_vofopen(vof *abfd, int *errp) {
  ctf_debug_init();
  vof_section *sect = vof_section_by_name(abfd, _CTF_SECTION);
  if (!sect) {
    if (errp) *errp = ECTF_NOCTFDATA;
    return nullptr;
  }
  uint8_t *data = nullptr;
  if (!vof_read_section_into_new_buffer(abfd, sect, &data)) {
    ctf_debug_printf("ctf_vofopen(): cannot malloc CTF section: %s\n",
                     vof_error_text(vof_last_error()));
    if (errp) *errp = ECTF_FMT;
    return nullptr;
  }
  ctf_section_ref ctfsect{_CTF_SECTION, data, sect->size, 1};
  // The new handle's sections point into data, so the buffer goes to the handle on success and is
  // freed here on failure.
  ctf_archive_handle *h = ctf_vofopen_ctfsect(abfd, &ctfsect, errp);
  if (!h) {
    std::free(data);
    return nullptr;
  }
  h->ctf_data = data;
  return h;
}

ctf_archive_handle *ctf_open_descriptor(int fd, const char *filename, const char *target,
                                        int *errp) {
  ctf_debug_init();
  struct stat st;
  if (fstat(fd, &st) < 0) {
    if (errp) *errp = errno;
    return nullptr;
  }
  uint8_t head[8];
  ssize_t n = ctf_read_at(fd, head, 4, 0);
  if (n < 0) {
    if (errp) *errp = errno;
    return nullptr;
  }
  // Decides by content, not by file name: a raw container first, then an archive, and an object
  // file when neither magic matches.
  if (n == 4) {
    uint16_t magic;
    std::memcpy(&magic, head, 2);
    // The second value is the same magic seen from the other byte order.
    if (magic == CTF_MAGIC || magic == 0xf2df) {
      size_t size = size_t(st.st_size);
      void *map = ctf_map_region(size, 0, fd);
      if (!map) {
        if (errp) *errp = errno;
        return nullptr;
      }
      ctf_file *fp = ctf_open_buffers(map, size, nullptr, 0, 0, nullptr, 0, errp);
      if (!fp) {
        ctf_unmap_region(map, size);
        return nullptr;
      }
      // Ties the mapping to the container that reads from it. Before this point a failure has to
      // unmap it here.
      fp->mapping = map;
      fp->mapping_len = size;
      return new_archive_handle(false, nullptr, fp, nullptr, nullptr, errp);
    }
  }
  n = ctf_read_at(fd, head, 8, 0);
  if (n < 0) {
    if (errp) *errp = errno;
    return nullptr;
  }
  if (n == 8) {
    uint64_t magic = 0;
    // Builds the word from the last byte down, so head[0] ends up lowest, matching the
    // little-endian form on disk on any host.
    for (int i = 7; i >= 0; --i) magic = (magic << 8) | head[i];
    if (magic == CTF_ARCHIVE_MAGIC) {
      ctf_archive *arc = arc_map_fd(fd, filename ? filename : "(unknown file)", errp);
      if (!arc) return nullptr;
      return new_archive_handle(true, arc, nullptr, nullptr, nullptr, errp);
    }
  }
  if (n < 4) {
    if (errp) *errp = ECTF_FMT;
    return nullptr;
  }
  // The object reader keeps its descriptor open as long as it needs it, while the caller may close
  // fd at once, as ctf_open_path does, so it gets a duplicate.
  int nfd = dup(fd);
  if (nfd < 0) {
    if (errp) *errp = errno;
    return nullptr;
  }
  // dup does not carry the close-on-exec flag over, so it is set again.
  fcntl(nfd, F_SETFD, FD_CLOEXEC);
  vof *abfd = vof_fdopenr(filename ? filename : "(unknown file)", target, nfd);
  if (!abfd) {
    ctf_debug_printf("Cannot open VOF from %s: %s\n", filename ? filename : "(unknown file)",
                     vof_error_text(vof_last_error()));
    if (errp) *errp = ECTF_FMT;
    return nullptr;
  }
  abfd->cache_managed = 1;
  if (!vof_test_format(abfd, vof_object)) {
    vof_error_code verr = vof_last_error();
    ctf_debug_printf("VOF format problem in %s: %s\n", filename ? filename : "(unknown file)",
                     vof_error_text(verr));
    if (errp) *errp = verr == vof_error_file_ambiguously_recognized ? ECTF_VOFAMBIG : ECTF_FMT;
    (void)vof_close_without_writing(abfd);
    return nullptr;
  }
  ctf_archive_handle *h = ctf_vofopen(abfd, errp);
  if (!h) {
    (void)vof_close_without_writing(abfd);
    return nullptr;
  }
  // Given to the handle only after success, so that release closes the object file; until then
  // each failure path closes it here.
  h->abfd = abfd;
  return h;
}

ctf_archive_handle *ctf_open_path(const char *filename, const char *target, int *errp) {
  int fd = open(filename, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errp) *errp = errno;
    return nullptr;
  }
  ctf_archive_handle *h = ctf_open_descriptor(fd, filename, target, errp);
  // The handle no longer needs this descriptor, so it is closed on success and failure alike.
  close(fd);
  return h;
}

ctf_archive_handle *ctf_arc_map_file(const char *filename, int *errp) {
  return ctf_open_path(filename, nullptr, errp);
}
