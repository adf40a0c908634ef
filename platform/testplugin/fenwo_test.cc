// libfenwo.so: our stand-in for a compiler's link-time-optimisation plug-in,
// which this machine lacks.  It claims "FENWO-IR" files, a text format of
// our own, and reports the symbols they list, so that the plug-in target of
// the object-file library can be tested end to end.
//
// The format: the first line is "FENWO-IR"; each further line is a letter,
// a blank and an argument:
//   D name   defined            W name   weak defined
//   U name   undefined          w name   weak undefined
//   C name   common
// A symbol's name may be followed by blank-separated attributes:
//   v:N      its visibility as the host numbers it (0 default, 1 protected,
//            2 internal, 3 hidden; other numbers to try the host's check)
//   s:N      its size (a common symbol's size)
//   @VER     its version
//   c:KEY    the comdat key of the group that defines it
//   M text   send text through the host's message function
//   A path   once all symbols are read, hand PATH (a real object) to a
//            linker that offers to take added input files
// and, to show how the host copes with a faulty plug-in:
//   X name   a symbol of an unknown kind
//   N        a symbol without a name
//   Z count  report this count instead of the number of symbols
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The records of the host interface (64-bit layout).
struct transfer_entry {
  int tag;
  union {
    long value;
    void (*function)();
  } u;
};

struct input_file {
  const char *name;
  int descriptor;
  int64_t offset;
  int64_t size;
  void *handle;
};

struct reported_symbol {
  const char *name;
  const char *version;
  int kind;
  int visibility;
  uint64_t size;
  const char *group_key;
  int resolution;
};
static_assert(sizeof(reported_symbol) == 48);
static_assert(offsetof(reported_symbol, kind) == 16);
static_assert(offsetof(input_file, handle) == 32);

enum : int {
  TAG_NULL = 0,
  TAG_REGISTER_CLAIM = 5,
  TAG_REGISTER_ALL_SYMBOLS_READ = 6,
  TAG_ADD_SYMBOLS = 8,
  TAG_ADD_INPUT_FILE = 10,
  TAG_MESSAGE = 11,
  TAG_GET_SYMBOLS_V2 = 25,
};

using claim_fn = int (*)(const input_file *, int *);
using register_claim_fn = int (*)(claim_fn);
using add_symbols_fn = int (*)(void *, int, const reported_symbol *);
using message_fn = int (*)(int, const char *, ...);
using all_symbols_read_fn = int (*)();
using register_all_symbols_read_fn = int (*)(all_symbols_read_fn);
using add_input_file_fn = int (*)(const char *);
using get_symbols_fn = int (*)(const void *, int, reported_symbol *);

register_claim_fn register_claim = nullptr;
add_symbols_fn add_symbols = nullptr;
message_fn message = nullptr;
register_all_symbols_read_fn register_all_symbols_read = nullptr;
add_input_file_fn add_input_file = nullptr;
get_symbols_fn get_symbols = nullptr;

// Real objects to add once the host has read every symbol.
std::vector<std::string> objects_to_add;

// The host keeps pointers to what was reported, so every claimed file's
// records stay for the life of the process.
struct claimed_file {
  std::vector<std::string> names;
  std::vector<std::string> versions;  // empty: none
  std::vector<std::string> keys;      // empty: none
  std::vector<int> visibilities;
  std::vector<uint64_t> sizes;
  std::vector<reported_symbol> symbols;
  void *handle = nullptr;
};
std::deque<claimed_file> claimed_files;

constexpr std::string_view marker = "FENWO-IR";
constexpr int64_t largest_input = 1 << 20;

// Up to `limit` bytes of the object; fewer when the file ends sooner.
std::string read_input(const input_file *file, int64_t limit) {
  std::string text;
  if (file->size < 0 || file->offset < 0) return text;
  text.resize(static_cast<size_t>(file->size < limit ? file->size : limit));
  size_t done = 0;
  while (done < text.size()) {
    ssize_t got = pread(file->descriptor, text.data() + done, text.size() - done,
                        static_cast<off_t>(file->offset + static_cast<int64_t>(done)));
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  text.resize(done);
  return text;
}

int kind_of(char letter) {
  switch (letter) {
    case 'D':
      return 0;
    case 'W':
      return 1;
    case 'U':
      return 2;
    case 'w':
      return 3;
    case 'C':
      return 4;
    case 'X':
      return 9;
    default:
      return -1;
  }
}

int claim(const input_file *file, int *claimed) {
  // Most files the host asks about are not ours: look at the marker first.
  std::string head = read_input(file, marker.size() + 1);
  if (head.substr(0, marker.size()) != marker ||
      (head.size() > marker.size() && head[marker.size()] != '\n'))
    return 0;
  std::string text = read_input(file, largest_input);
  std::string_view rest(text);
  size_t end = rest.find('\n');
  if (rest.substr(0, end) != marker) return 0;
  *claimed = 1;

  claimed_file &entry = claimed_files.emplace_back();
  entry.handle = file->handle;
  std::vector<int> kinds;
  std::vector<bool> unnamed;
  long forced_count = -1;
  bool force_count = false;
  while (end != std::string_view::npos) {
    rest.remove_prefix(end + 1);
    end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.empty()) continue;
    std::string argument(line.size() > 2 ? line.substr(2) : std::string_view());
    if (line[0] == 'M') {
      message(0, "%s", argument.c_str());
    } else if (line[0] == 'A') {
      objects_to_add.push_back(argument);
    } else if (line[0] == 'Z') {
      forced_count = std::strtol(argument.c_str(), nullptr, 10);
      force_count = true;
    } else if (line[0] == 'N') {
      entry.names.emplace_back();
      entry.versions.emplace_back();
      entry.keys.emplace_back();
      entry.visibilities.push_back(0);
      entry.sizes.push_back(0);
      kinds.push_back(0);
      unnamed.push_back(true);
    } else if (int kind = kind_of(line[0]); kind >= 0) {
      std::string_view words(argument);
      size_t blank = words.find(' ');
      entry.names.emplace_back(words.substr(0, blank));
      entry.versions.emplace_back();
      entry.keys.emplace_back();
      entry.visibilities.push_back(0);
      entry.sizes.push_back(0);
      while (blank != std::string_view::npos) {
        words.remove_prefix(blank + 1);
        blank = words.find(' ');
        std::string word(words.substr(0, blank));
        if (word.rfind("v:", 0) == 0)
          entry.visibilities.back() = static_cast<int>(std::strtol(word.c_str() + 2, nullptr, 10));
        else if (word.rfind("s:", 0) == 0)
          entry.sizes.back() = std::strtoull(word.c_str() + 2, nullptr, 10);
        else if (word.rfind("c:", 0) == 0)
          entry.keys.back() = word.substr(2);
        else if (!word.empty() && word[0] == '@')
          entry.versions.back() = word.substr(1);
      }
      kinds.push_back(kind);
      unnamed.push_back(false);
    }
  }
  // Names are final now; the records may point into them.
  for (size_t i = 0; i < entry.names.size(); ++i) {
    reported_symbol symbol{};
    symbol.name = unnamed[i] ? nullptr : entry.names[i].c_str();
    symbol.version = entry.versions[i].empty() ? nullptr : entry.versions[i].c_str();
    symbol.group_key = entry.keys[i].empty() ? nullptr : entry.keys[i].c_str();
    symbol.visibility = entry.visibilities[i];
    symbol.size = entry.sizes[i];
    symbol.kind = kinds[i];
    entry.symbols.push_back(symbol);
  }
  int count = force_count ? static_cast<int>(forced_count) : static_cast<int>(entry.symbols.size());
  add_symbols(file->handle, count, entry.symbols.empty() ? nullptr : entry.symbols.data());
  return 0;
}

int all_symbols_read() {
  // Asking for the resolutions lets a host that reports them show them.
  if (get_symbols != nullptr)
    for (claimed_file &file : claimed_files)
      if (!file.symbols.empty() &&
          get_symbols(file.handle, static_cast<int>(file.symbols.size()), file.symbols.data()) != 0)
        return 1;
  for (const std::string &path : objects_to_add)
    if (add_input_file(path.c_str()) != 0) return 1;
  return 0;
}

}  // namespace

// The entry point the library looks up by name when it loads the plug-in.
extern "C" int onload(transfer_entry *transfer);

extern "C" int onload(transfer_entry *transfer) {
  for (; transfer->tag != TAG_NULL; ++transfer) {
    switch (transfer->tag) {
      case TAG_REGISTER_CLAIM:
        register_claim = reinterpret_cast<register_claim_fn>(transfer->u.function);
        break;
      case TAG_ADD_SYMBOLS:
        add_symbols = reinterpret_cast<add_symbols_fn>(transfer->u.function);
        break;
      case TAG_MESSAGE:
        message = reinterpret_cast<message_fn>(transfer->u.function);
        break;
      case TAG_REGISTER_ALL_SYMBOLS_READ:
        register_all_symbols_read =
            reinterpret_cast<register_all_symbols_read_fn>(transfer->u.function);
        break;
      case TAG_ADD_INPUT_FILE:
        add_input_file = reinterpret_cast<add_input_file_fn>(transfer->u.function);
        break;
      case TAG_GET_SYMBOLS_V2:
        get_symbols = reinterpret_cast<get_symbols_fn>(transfer->u.function);
        break;
      default:
        break;
    }
  }
  if (!register_claim || !add_symbols || !message) return 1;
  if (register_all_symbols_read && add_input_file &&
      register_all_symbols_read(all_symbols_read) != 0)
    return 1;
  return register_claim(claim);
}
