// Reading the notes (.tlnt) and counts (.tlct) files: words in either byte
// order, records of a declared length, the flow graph of each function
// from the notes and the measured arc counts from the counts file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "libtools/demangle_any.h"
#include "libmoru/demangle.h"
#include "libdiag/diagnostic.h"
#include "ocra/tallo/tallo.h"

namespace tallo {

namespace {

// Reverses the four bytes: 0x11223344 gives 0x11, 0x2200, 0x330000 and 0x44000000, which combine
// to 0x44332211.
uint32_t swap32(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

// A shared lock on the whole file, waited for at most this long: a writer
// that never lets go makes the file count as not openable.
constexpr int kLockWaitMillis = 5000;

// Line numbers size the per-line tables and the reports: a larger one is
// taken for a corrupted file rather than a reason to allocate gigabytes.
constexpr unsigned kMaxLine = 1u << 20;

// A device or pipe has no size to trust and may never end (/dev/zero):
// what is read from one stops here.
constexpr size_t kMaxUnsizedInput = size_t(1) << 26;

// Polls instead of blocking, since a blocking lock request has no time limit. The limit counts
// pauses of 10 ms, not clock time: 500 pauses are made before giving up. The lock is not released
// here; closing the descriptor drops it.
bool lock_for_reading(int fd) {
  // Zeroed start and length mean from the first byte to the end of the file, however far it grows.
  struct flock lock {};
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  for (int waited = 0;; waited += 10) {
    if (fcntl(fd, F_SETLK, &lock) == 0) return true;
    // EACCES and EAGAIN say that another process holds a conflicting lock, and EINTR that a signal
    // came in between; waiting may help with these. Other errors fail at once.
    if (errno != EINTR && errno != EACCES && errno != EAGAIN) return false;
    if (waited >= kLockWaitMillis) return false;
    struct timespec pause {
      0, 10 * 1000 * 1000
    };
    nanosleep(&pause, nullptr);
  }
}

}  // namespace

// Reads the whole file into memory, so the descriptor and its lock are held just during this call
// and later reads work on data_. The reader must be closed before it is opened again; a failed
// open leaves it closed.
bool word_reader::open(const char *name) {
  if (open_) internal_abort(__FILE__, __LINE__, "tallo_open");
  int fd = ::open(name, O_RDONLY);
  if (fd < 0) return false;
  struct stat st;
  if (fstat(fd, &st) != 0 || !lock_for_reading(fd)) {
    ::close(fd);
    return false;
  }
  mtime_ = (long long)st.st_mtime;
  data_.clear();
  uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    data_.insert(data_.end(), buf, buf + n);
    // Checked after each block, so an endless device is cut off soon after the limit. Exactly
    // 67108864 bytes still pass, and regular files are not limited.
    if (!S_ISREG(st.st_mode) && data_.size() > kMaxUnsizedInput) {
      ::close(fd);
      data_.clear();
      print_notice(stderr, "%s:too large (more than %zu bytes from a device or pipe)\n", name,
                   kMaxUnsizedInput);
      return false;
    }
  }
  ::close(fd);
  // Sizes and positions count words of four bytes, not bytes. A file of 11 bytes has 2 words, and
  // its last 3 bytes are ignored.
  total_ = data_.size() / 4;
  pos_ = 0;
  error_ = 0;
  // The byte order is a property of each file, so it starts unswapped and check_magic decides
  // anew.
  swap_ = false;
  open_ = true;
  return true;
}

// Gives the same starting state as open, from a copy of the caller's bytes; with no file behind
// them, the modification time is 0.
bool word_reader::open_bytes(const std::vector<uint8_t> &bytes) {
  if (open_) internal_abort(__FILE__, __LINE__, "tallo_open");
  data_ = bytes;
  total_ = data_.size() / 4;
  pos_ = 0;
  error_ = 0;
  swap_ = false;
  open_ = true;
  mtime_ = 0;
  return true;
}

// Returns a pointer into data_, valid until the reader is closed. A request for more than is left
// yields null, sets the error and moves to the end, so that loops on remaining() stop.
const uint8_t *word_reader::words(size_t n) {
  if (!open_) internal_abort(__FILE__, __LINE__, "tallo_read_words");
  if (n > remaining()) {
    error_ = 1;
    pos_ = total_;
    return nullptr;
  }
  const uint8_t *p = data_.data() + 4 * pos_;
  pos_ += n;
  return p;
}

// A failed read returns 0, which looks the same as a stored zero; callers that care must ask
// error().
uint32_t word_reader::word() {
  const uint8_t *p = words(1);
  if (p == nullptr) return 0;
  uint32_t v;
  std::memcpy(&v, p, 4);
  return swap_ ? swap32(v) : v;
}

uint64_t word_reader::counter() {
  // The low word comes first in either byte order, as swapping works within a word: words 1 and 2
  // give 0x200000001. Two statements fix the order of the reads, which the operands of a single
  // expression would leave open.
  uint64_t low = word();
  uint64_t high = word();
  return low | high << 32;
}

// The length is in words and the text is padded with zero bytes: length 2 with "main.c" and two
// zeros gives main.c. Length 0 yields no value, which read_lines takes as its end mark; a cut-off
// text yields an empty string with the error set.
std::optional<std::string> word_reader::string() {
  uint32_t length = word();
  if (length == 0) return std::nullopt;
  const uint8_t *p = words(length);
  if (p == nullptr) return std::string();
  std::string text(reinterpret_cast<const char *>(p), size_t(length) * 4);
  text.resize(std::strlen(text.c_str()));
  return text;
}

// Moves to the end of a record however much of it was read, which is how unknown records are
// skipped.
void word_reader::sync(size_t base, size_t length) {
  // Written without base + length, which could wrap. With 10 words, base 6 and length 5, 6 is
  // greater than 10 - 5 and the record is refused.
  if (length > total_ || base > total_ - length) {
    error_ = 1;
    pos_ = total_;
    return;
  }
  pos_ = base + length;
}

// Frees the data, so pointers from words() end here; the error state is kept and returned.
int word_reader::close() {
  open_ = false;
  data_.clear();
  data_.shrink_to_fit();
  return error_;
}

namespace {

// Must be the first read after opening, while swapping is still off. A match with the bytes
// reversed turns swapping on for the rest of the file.
bool check_magic(word_reader &r, uint32_t magic) {
  uint32_t w = r.word();
  if (w == magic) return true;
  if (w == swap32(magic)) {
    r.set_swap(true);
    return true;
  }
  return false;
}

// Takes the high byte as the first character: 0x41424344 gives ABCD.
std::string version_text(uint32_t v) {
  char t[5] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v), 0};
  return std::string(t, 4);
}

// The record is a source block followed by pairs of destination and flags, so a length of 7 means
// 3 arcs. Each arc is linked into the lists of both its blocks.
bool read_arcs(tallo_run &run, cov_function *fn, uint32_t length) {
  word_reader &r = run.reader;
  // A length of 0 would wrap in the count below and ask for over two billion arcs.
  if (length < 1) return false;
  unsigned src = r.word();
  size_t nblocks = fn->blocks.size();
  // A block that already has outgoing arcs is refused, so a block's arcs must come in one record.
  // Without a blocks record before it, nblocks is 0 and any source fails.
  if (src >= nblocks || fn->blocks[src].succ != nullptr) return false;
  cov_block *src_blk = &fn->blocks[src];
  unsigned count = (length - 1) / 2;
  bool mark_catches = false;
  for (unsigned i = 0; i < count; ++i) {
    unsigned dest = r.word();
    unsigned flags = r.word();
    if (r.error() != 0) return false;
    if (dest >= nblocks) return false;
    run.arc_store.emplace_back();
    // Blocks and arcs refer to each other by plain pointer, so arc_store must keep its elements in
    // place as it grows.
    cov_arc *arc = &run.arc_store.back();
    arc->dst = &fn->blocks[dest];
    arc->src = src_blk;
    arc->on_tree = (flags & ARC_ON_TREE) != 0;
    arc->fake = (flags & ARC_FAKE) != 0;
    arc->fall_through = (flags & ARC_FALLTHROUGH) != 0;
    // New arcs go to the front, so both lists run in the reverse of the file's order.
    arc->succ_next = src_blk->succ;
    src_blk->succ = arc;
    src_blk->num_succ++;
    arc->pred_next = arc->dst->pred;
    arc->dst->pred = arc;
    arc->dst->num_pred++;
    // A fake arc out of block 0 marks its destination as reached by a nonlocal return; out of
    // another block it marks a call that may not come back.
    if (arc->fake) {
      if (src != 0) {
        src_blk->is_call_site = true;
        arc->is_call_non_return = true;
        mark_catches = true;
      } else {
        arc->is_nonlocal_return = true;
        arc->dst->is_nonlocal_return = true;
      }
    }
    // Arcs off the tree are those with a stored counter; load_coverage_counts checks the counts
    // record against this total.
    if (!arc->on_tree) fn->num_counts++;
  }
  // Needs a second pass, because the fake arc that makes the block a call site may come after the
  // arcs to be marked as throws.
  if (mark_catches) {
    for (cov_arc *a = src_blk->succ; a != nullptr; a = a->succ_next)
      if (!a->fake && !a->fall_through) {
        a->is_throw = true;
        fn->has_catch = true;
      }
  }
  return true;
}

bool read_lines(tallo_run &run, cov_function *fn, unsigned *current_src) {
  word_reader &r = run.reader;
  unsigned index = r.word();
  if (index >= fn->blocks.size() || !fn->blocks[index].encoding.empty()) return false;
  cov_block &blk = fn->blocks[index];
  std::vector<unsigned> enc;
  bool started = false;
  for (;;) {
    if (r.error() != 0) return false;
    unsigned line = r.word();
    if (line > kMaxLine) return false;
    if (line != 0) {
      // Lines ahead of a file name belong to the source last named in the function, so that source
      // is written out first.
      if (!started) {
        enc.push_back(0);
        enc.push_back(*current_src);
        started = true;
      }
      enc.push_back(line);
      continue;
    }
    std::optional<std::string> file = r.string();
    if (!file) break;
    *current_src = find_source_entry(run, file->c_str());
    enc.push_back(0);
    enc.push_back(*current_src);
    started = true;
  }
  // Past the end of the data the reads give zeros, which look like the end mark; just the error
  // tells a cut-off record from a finished one.
  if (r.error() != 0) return false;
  blk.encoding = std::move(enc);
  return true;
}

}  // namespace

// Walks the records, each a tag, a length and a body, with the sub-records applying to the latest
// function. On corruption it stops but still returns the functions read so far. The pointers are
// into run.function_store, which owns them.
std::vector<cov_function *> read_notes_file(tallo_run &run) {
  std::vector<cov_function *> list;
  word_reader &r = run.reader;
  const char *name = run.notes_name.c_str();
  if (!(run.notes_bytes != nullptr ? r.open_bytes(*run.notes_bytes) : r.open(name))) {
    print_notice(stderr, "%s:cannot open notes file\n", name);
    return list;
  }
  run.notes_time = r.mtime();
  if (!check_magic(r, kNotesMagic)) {
    print_notice(stderr, "%s:not a tallo notes file\n", name);
    (void)r.close();
    return list;
  }
  uint32_t version = r.word();
  // Another version is reported, but reading goes on.
  if (version != kVersion)
    print_notice(stderr, "%s:version '%.4s', prefer '%.4s'\n", name, version_text(version).c_str(),
                 version_text(kVersion).c_str());
  run.notes_stamp = r.word();
  cov_function *current = nullptr;
  unsigned current_src = 0;
  bool corrupted = false;
  while (r.remaining() > 0) {
    uint32_t tag = r.word();
    if (tag == 0) break;
    uint32_t length = r.word();
    size_t base = r.position();
    bool ok = true;
    if (tag == TAG_FUNCTION) {
      run.function_store.emplace_back();
      cov_function *fn = &run.function_store.back();
      fn->ident = r.word();
      fn->lineno_checksum = r.word();
      fn->cfg_checksum = r.word();
      std::string fname = r.string().value_or("");
      std::string source = r.string().value_or("");
      fn->line = r.word();
      if (fn->line > kMaxLine) {
        ok = false;
        fn->line = 0;
      }
      fn->name = fname;
      fn->demangled = fname;
      if (run.demangled_names) {
        char *d = demangle_any_style(fname.c_str(), DEMANGLE_PARAMS);
        if (d != nullptr) {
          fn->demangled = d;
          // The demangled name was allocated for the caller and must be freed; with a null result
          // the name stays as stored.
          std::free(d);
        }
      }
      fn->src = find_source_entry(run, source.empty() ? "<unknown>" : source.c_str());
      current_src = fn->src;
      list.push_back(fn);
      current = fn;
    } else if (current != nullptr && tag == TAG_BLOCKS) {
      if (!current->blocks.empty()) {
        print_notice(stderr, "%s:already seen blocks for '%s'\n", name, current->name.c_str());
      } else {
        // Checks that the declared number of words is there before the table is sized by it, so a
        // false length cannot cause a huge allocation. The sync then goes back to read them one by
        // one.
        const uint8_t *p = r.words(length);
        if (p == nullptr) {
          ok = false;
        } else {
          r.sync(base, 0);
          current->blocks.resize(length);
          for (uint32_t i = 0; i < length; ++i) {
            current->blocks[i].flags = r.word() & 0xfff;
            current->blocks[i].id = i;
          }
        }
      }
    } else if (current != nullptr && tag == TAG_ARCS) {
      ok = read_arcs(run, current, length);
    } else if (current != nullptr && tag == TAG_LINES) {
      ok = read_lines(run, current, &current_src);
    } else if (current != nullptr) {
      // Sub-records share the function tag's high bits.
      constexpr uint32_t kSubMask = (TAG_FUNCTION & (~TAG_FUNCTION + 1)) - 1;
      // The mask covers the bits below the tag's lowest set bit: a tag of 0x300 would give 0xff. A
      // foreign tag ends the function, so blocks, arcs and lines after it are skipped until the
      // next function record.
      if ((tag & ~kSubMask) != TAG_FUNCTION || (tag & kSubMask) == 0) current = nullptr;
    }
    if (!ok) {
      corrupted = true;
      break;
    }
    r.sync(base, length);
    if (r.error() != 0) {
      corrupted = true;
      break;
    }
  }
  if (corrupted) print_notice(stderr, "%s:corrupted\n", name);
  (void)r.close();
  if (list.empty()) print_notice(stderr, "%s:no functions found\n", name);
  return list;
}

// Adds the measured counts to functions from read_notes_file, which must have run first as the
// stamp and checksums are compared with the notes. Counts added before an early return stay in
// place.
void load_coverage_counts(tallo_run &run, std::vector<cov_function *> &functions) {
  word_reader &r = run.reader;
  const char *name = run.counts_name.c_str();
  if (!(run.counts_bytes != nullptr ? r.open_bytes(*run.counts_bytes) : r.open(name))) {
    print_notice(stderr, "%s:cannot open data file, assuming not executed\n", name);
    // Just a file that cannot be opened counts as not executed; a bad magic number or stamp leaves
    // this flag alone.
    run.no_data_file = true;
    return;
  }
  if (!check_magic(r, kCountsMagic)) {
    print_notice(stderr, "%s:not a tallo data file\n", name);
    (void)r.close();
    return;
  }
  uint32_t version = r.word();
  if (version != kVersion)
    print_notice(stderr, "%s:version '%.4s', prefer version '%.4s'\n", name,
                 version_text(version).c_str(), version_text(kVersion).c_str());
  if (r.word() != run.notes_stamp) {
    print_notice(stderr, "%s:stamp mismatch with notes file\n", name);
    (void)r.close();
    return;
  }
  cov_function *fn = nullptr;
  size_t last = 0;
  while (r.remaining() > 0) {
    uint32_t tag = r.word();
    if (tag == 0) break;
    uint32_t length = r.word();
    size_t base = r.position();
    if (tag == TAG_PROGRAM_SUMMARY) {
      r.word();  // checksum
      r.word();  // number of counters
      run.object_runs += r.word();
      run.program_count++;
      r.counter();
      r.counter();
      r.counter();
      uint32_t bits[8];
      for (uint32_t &b : bits) b = r.word();
      for (int w = 0; w < 8; ++w)
        for (int b = 0; b < 32; ++b) {
          if ((bits[w] & (1u << b)) == 0) continue;
          // 32 * 7 + 28 is 252, so a set bit from bit 28 of the last word on is refused. Each
          // accepted bit stands for five more words, which are read and dropped.
          if (32 * w + b >= 252) {
            print_notice(stderr, "%s:corrupted\n", name);
            (void)r.close();
            return;
          }
          r.word();
          r.counter();
          r.counter();
        }
    } else if (tag == TAG_FUNCTION && length == 3) {
      unsigned ident = r.word();
      unsigned lineno = r.word();
      unsigned cfg = r.word();
      fn = nullptr;
      for (size_t k = 0; k < functions.size() && fn == nullptr; ++k) {
        // Starts after the last match and wraps around, so counts in the order of the notes are
        // found quickly: with 3 functions and last at 0, it tries 1, 2, 0.
        size_t at = (last + 1 + k) % functions.size();
        if (functions[at]->ident == ident) {
          fn = functions[at];
          last = at;
        }
      }
      if (fn == nullptr) {
        print_notice(stderr, "%s:unknown function '%u'\n", name, ident);
      } else if (fn->lineno_checksum != lineno || fn->cfg_checksum != cfg) {
        print_notice(stderr, "%s:profile mismatch for '%s'\n", name, fn->name.c_str());
        (void)r.close();
        return;
      }
    } else if (tag == TAG_COUNTER_ARCS && fn != nullptr) {
      // A counter takes two words, so 3 counted arcs need a length of 6. The 64-bit product cannot
      // wrap into a false match.
      if (length != 2 * uint64_t(fn->num_counts)) {
        print_notice(stderr, "%s:profile mismatch for '%s'\n", name, fn->name.c_str());
        (void)r.close();
        return;
      }
      // The table is zeroed once; further records for the same function add to it.
      if (!fn->has_counts) {
        fn->counts.assign(fn->num_counts, 0);
        fn->has_counts = true;
      }
      for (unsigned i = 0; i < fn->num_counts; ++i)
        fn->counts[i] = count_add(fn->counts[i], int64_t(r.counter()));
    }
    r.sync(base, length);
    if (r.error() != 0) {
      print_notice(stderr, r.error() < 0 ? "%s:overflowed\n" : "%s:corrupted\n", name);
      (void)r.close();
      return;
    }
  }
  (void)r.close();
}

}  // namespace tallo
