// The CTF trace writer: "tsave -ctf DIR" stores a run as a directory with
// a "metadata" text and a "datastream" of packets (host byte order).  Both
// files are written under temporary names and renamed at the end, so that
// a failed save leaves an earlier trace as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "zek/target/trace_definitions.h"
#include "zek/target/trace_status.h"
#include "zek/tracepoint/trace_save.h"
#include "zeksupport/errors.h"

// Turns one trace run into a CTF metadata text and a binary datastream. save_ctf hands a
// ctf_writer to write_trace_file, and the writer expects its calls in this order: open_output,
// write_header, which also opens a first packet for the status, variable and tracepoint
// definitions, end_definitions, a begin_frame and end_frame pair for each trace frame, and finish.
// Every event put in the datastream has a matching layout text in the metadata, so the two must
// change together. m_packet_start and m_content_size track the write position throughout, and
// after an error the writer's destructor clears away the temporary files.
static const char zek_source_file[] = "zek/tracectf";

namespace {

const char ctf_open_head[] = "/* CTF %d.%d */\n";
const char *const ctf_type_aliases[] = {
    "typealias integer { size = 8; align = 8; signed = false; encoding = ascii;} := ascii;\n",
    "typealias integer { size = 8; align = 8; signed = false; } := uint8_t;\n",
    "typealias integer { size = 16; align = 16;signed = false; } := uint16_t;\n",
    "typealias integer { size = 32; align = 32;signed = false; } := uint32_t;\n",
    "typealias integer { size = 64; align = 64;signed = false; base = hex;} := uint64_t;\n",
    "typealias integer { size = 32; align = 32;signed = true; } := int32_t;\n",
    "typealias integer { size = 64; align = 64;signed = true; } := int64_t;\n",
    "typealias string { encoding = ascii; } := chars;\n",
};
// Describes what begin_frame lays down: a 4-byte magic, two 4-byte sizes and the 2-byte tpnum,
// then a 4-byte id ahead of each event. Changing the struct means changing begin_frame and
// end_frame too.
const char ctf_trace_and_stream[] =
    "\ntrace {\n\tmajor = %u;\n\tminor = %u;\n\tbyte_order = %s;\n\tpacket.header := struct "
    "{\n\t\tuint32_t magic;\n\t};\n};\n\nstream {\n\tpacket.context := struct {\n\t\tuint32_t "
    "content_size;\n\t\tuint32_t packet_size;\n\t\tuint16_t tpnum;\n\t};\n\tevent.header := struct "
    "{\n\t\tuint32_t id;\n\t};\n};\n";
const char ctf_event_memory[] =
    "event {\n\tname = \"memory\";\n\tid = %u;\n\tfields := struct { \n\t\tuint64_t "
    "address;\n\t\tuint16_t length;\n\t\tuint8_t contents[length];\n\t};\n};\n";
const char ctf_event_tsv[] =
    "event {\n\tname = \"tsv\";\n\tid = %u;\n\tfields := struct { \n\t\tuint64_t "
    "val;\n\t\tuint32_t num;\n\t};\n};\n";
const char ctf_event_frame[] =
    "event {\n\tname = \"frame\";\n\tid = %u;\n\tfields := struct { \n\t};\n};\n";
const char ctf_event_tsv_def[] =
    "event {\n\tname = \"tsv_def\";\n\tid = %u;\n\tfields := struct { \n\t\tint64_t "
    "initial_value;\n\t\tint32_t number;\n\t\tint32_t builtin;\n\t\tchars name;\n\t};\n};\n";
// Each array is preceded by its own count, and the fields stand in the order write_tracepoint
// emits them; a field moved on one side alone shifts everything after it.
const char ctf_event_tp_def[] =
    "event {\n\tname = \"tp_def\";\n\tid = %u;\n\tfields := struct { \n\t\tuint64_t "
    "addr;\n\t\tuint64_t traceframe_usage;\n\t\tint32_t number;\n\t\tint32_t enabled;\n\t\tint32_t "
    "step;\n\t\tint32_t pass;\n\t\tint32_t hit_count;\n\t\tint32_t type;\n\t\tchars "
    "cond;\n\t\tuint32_t action_num;\n\t\tchars actions[action_num];\n\t\tuint32_t "
    "step_action_num;\n\t\tchars step_actions[step_action_num];\n\t\tchars at_string;\n\t\tchars "
    "cond_string;\n\t\tuint32_t cmd_num;\n\t\tchars cmd_strings[cmd_num];\n\t};\n};\n";
const char ctf_event_register[] =
    "event {\n\tname = \"register\";\n\tid = %u;\n\tfields := struct { \n\t\tascii "
    "contents[%d];\n\t};\n};\n";
const char ctf_event_status[] =
    "event {\n\tname = \"status\";\n\tid = %u;\n\tfields := struct { \n\t\tint32_t "
    "stop_reason;\n\t\tint32_t stopping_tracepoint;\n\t\tint32_t traceframe_count;\n\t\tint32_t "
    "traceframes_created;\n\t\tint32_t buffer_free;\n\t\tint32_t buffer_size;\n\t\tint32_t "
    "disconnected_tracing;\n\t\tint32_t circular_buffer;\n\t};\n};\n";

constexpr uint32_t ctf_magic = 0xC1FC1FC1;
// These ids go into the metadata, through each event's %u, and into the datastream ahead of each
// event, which is how a reader picks the layout.
enum ctf_event_id : uint32_t {
  ctf_register = 0,
  ctf_tsv = 1,
  ctf_memory = 2,
  ctf_frame = 3,
  ctf_status = 4,
  ctf_tsv_def = 5,
  ctf_tp_def = 6,
};

// Owns both streams and both temporary files until finish renames them. Between calls the
// datastream's file position equals m_packet_start + m_content_size.
class ctf_writer final : public trace_file_writer {
 public:
  ~ctf_writer() override { destroy(); }

  // Can be called repeatedly, since each handle and name is reset once dealt with. After a
  // successful finish the names are empty and nothing is removed; after a failure the leftover
  // temporary files are deleted.
  void destroy() override {
    for (FILE **f : {&m_metadata, &m_datastream})
      if (*f != nullptr) {
        std::fclose(*f);
        *f = nullptr;
      }
    for (std::string *t : {&m_metadata_temp, &m_datastream_temp})
      if (!t->empty()) {
        unlink(t->c_str());
        t->clear();
      }
  }

  bool save_on_target(const char *) override { return false; }

  void open_output(const char *dirname) override {
    m_dir = dirname;
    if (mkdir(dirname, 0754) != 0 && errno != EEXIST)
      raise_error("Unable to open directory '%s' for saving trace data (%s)", dirname,
                  std::strerror(errno));
    m_content_size = 0;
    m_packet_start = 0;
    m_metadata = open_temp("metadata", &m_metadata_temp);
    m_datastream = open_temp("datastream", &m_datastream_temp);
    meta(ctf_open_head, 1, 8);
    for (const char *alias : ctf_type_aliases) meta("%s", alias);
    meta("\n");
    meta(ctf_trace_and_stream, 1u, 8u, "le");
    meta("\n");
  }

  void write_header() override {
    meta("\n");
    meta(ctf_event_memory, ctf_memory);
    meta("\n");
    meta(ctf_event_tsv, ctf_tsv);
    meta("\n");
    meta(ctf_event_frame, ctf_frame);
    meta("\n");
    meta(ctf_event_tsv_def, ctf_tsv_def);
    meta("\n");
    meta(ctf_event_tp_def, ctf_tp_def);
    zek_assert_as(m_content_size == 0, "writer->tcs.content_size == 0");
    zek_assert_as(m_packet_start == 0, "writer->tcs.packet_start == 0");
    begin_frame(0);
  }

  void write_register_block_size(int size) override {
    meta("\n");
    meta(ctf_event_register, ctf_register, size);
  }

  void write_status(const trace_status &ts) override {
    meta("\n");
    meta(ctf_event_status, ctf_status);
    write_u32_aligned(ctf_status);
    for (int32_t v :
         {ts.stop_reason, ts.stopping_tracepoint, ts.traceframe_count, ts.traceframes_created,
          ts.buffer_free, ts.buffer_size, ts.disconnected_tracing, ts.circular_buffer})
      write_value(v);
  }

  void write_state_variable(const uploaded_tsv &v) override {
    write_u32_aligned(ctf_tsv_def);
    write_aligned(static_cast<int64_t>(v.initial_value), 8);
    write_value(static_cast<int32_t>(v.number));
    write_value(static_cast<int32_t>(v.builtin));
    write_text(v.name);
  }

  void write_tracepoint(const uploaded_tp &tp) override {
    write_u32_aligned(ctf_tp_def);
    write_aligned(static_cast<uint64_t>(tp.addr), 8);
    write_aligned(static_cast<uint64_t>(tp.traceframe_usage), 8);
    for (int32_t v : {tp.number, tp.enabled, tp.step, tp.pass, tp.hit_count, tp.type})
      write_value(v);
    // A missing condition is written as an empty string, a single zero byte, because the layout
    // has no way to leave a field out.
    write_text(tp.cond != nullptr ? *tp.cond : std::string());
    write_u32_aligned(static_cast<uint32_t>(tp.actions.size()));
    for (const std::string &a : tp.actions) write_text(a);
    write_u32_aligned(static_cast<uint32_t>(tp.step_actions.size()));
    for (const std::string &a : tp.step_actions) write_text(a);
    write_text(tp.at_string != nullptr ? *tp.at_string : std::string());
    write_text(tp.cond_string != nullptr ? *tp.cond_string : std::string());
    write_u32_aligned(static_cast<uint32_t>(tp.cmd_strings.size()));
    for (const std::string &c : tp.cmd_strings) write_text(c);
  }

  void write_target_description() override {}
  void end_definitions() override { end_frame(); }

  void begin_frame(uint16_t tpnum) override {
    write_bytes(&ctf_magic, 4);
    // Leaves room for content_size and packet_size, which are known only when end_frame goes back
    // to fill them in.
    seek_relative(8);
    write_bytes(&tpnum, 2);
    // tpnum ends at offset 14, so two padding bytes put this id at 16, and the packet is 20 bytes
    // long before anything is collected.
    write_u32_aligned(ctf_frame);
  }

  void write_registers(const zek_byte *bytes, size_t size) override {
    write_u32_aligned(ctf_register);
    write_bytes(bytes, size);
  }

  void write_memory_header(uint64_t address, uint16_t length) override {
    write_u32_aligned(ctf_memory);
    write_aligned(address, 8);
    write_aligned(length, 2);
  }

  void write_memory_bytes(const zek_byte *bytes, size_t length) override {
    write_bytes(bytes, static_cast<uint16_t>(length));
  }

  void write_variable(int32_t number, int64_t value) override {
    write_u32_aligned(ctf_tsv);
    write_aligned(value, 8);
    write_aligned(number, 4);
  }

  void end_frame() override {
    // Kept because write_bytes below adds the 8 size bytes to m_content_size although begin_frame
    // has already counted them.
    uint32_t t = m_content_size;
    seek_absolute(m_packet_start + 4);
    // CTF counts these sizes in bits, and the packet is 4 bytes longer than its content. A frame
    // with nothing collected has t = 20, giving 160 and 192.
    uint32_t sizes[2] = {t * 8, t * 8 + 32};
    write_bytes(sizes, 8);
    m_content_size = t;
    seek_absolute(m_packet_start + t);
    uint32_t zero = 0;
    write_bytes(&zero, 4);
    m_packet_start += t + 4;
    m_content_size = 0;
    seek_absolute(m_packet_start);
  }

  void finish() override {
    zek_assert_as(m_content_size == 0, "writer->tcs.content_size == 0");
    close_and_rename(&m_metadata, &m_metadata_temp, "metadata");
    close_and_rename(&m_datastream, &m_datastream_temp, "datastream");
  }

 private:
  // Creates the file inside m_dir, so the later rename stays within one directory. On failure the
  // name is emptied so that destroy has nothing to remove.
  FILE *open_temp(const char *base, std::string *temp) {
    std::string path = m_dir + "/" + base;
    *temp = path + ".XXXXXX";
    int fd = mkostemp(temp->data(), O_CLOEXEC);
    FILE *f = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (f == nullptr) {
      int err = errno;
      if (fd >= 0) close(fd);
      if (fd >= 0) unlink(temp->c_str());
      temp->clear();
      raise_error("Unable to open file '%s' for saving trace data (%s)", path.c_str(),
                  std::strerror(err));
    }
    // umask can only be read by setting it, so it is put back at once. mkostemp creates files
    // private to the owner; with a mask of 022 the fchmod widens that to 0644.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    return f;
  }

  void close_and_rename(FILE **f, std::string *temp, const char *base) {
    std::string path = m_dir + "/" + base;
    // fclose flushes the last buffered data, so a full disk may show up only here. The handle is
    // gone even when it fails, so it is cleared before the check to keep destroy from closing it
    // twice.
    int rc = std::fclose(*f);
    *f = nullptr;
    if (rc != 0)
      raise_error("Unable to write file for saving trace data (%s)", std::strerror(errno));
    if (rename(temp->c_str(), path.c_str()) != 0)
      raise_error("Unable to write file for saving trace data (%s)", std::strerror(errno));
    // Cleared only after the rename, so a failed one leaves the name for destroy to unlink.
    temp->clear();
  }

  void meta(const char *fmt, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, fmt);
    int rc = std::vfprintf(m_metadata, fmt, args);
    va_end(args);
    if (rc < 0) raise_error("Unable to write metadata file (%s)", std::strerror(errno));
  }

  void write_bytes(const void *data, size_t n) {
    if (n > 0 && std::fwrite(data, 1, n, m_datastream) != n)
      raise_error("Unable to write file for saving trace data (%s)", std::strerror(errno));
    m_content_size += static_cast<uint32_t>(n);
  }

  void seek_relative(long n) {
    if (std::fseek(m_datastream, n, SEEK_CUR) != 0)
      raise_error("Unable to seek file for saving trace data (%s)", std::strerror(errno));
    m_content_size += static_cast<uint32_t>(n);
  }

  void seek_absolute(uint64_t where) {
    zek_assert_as(where <= m_content_size + m_packet_start,
                  "whence != SEEK_SET || offset <= handler->content_size + handler->packet_start");
    if (std::fseek(m_datastream, static_cast<long>(where), SEEK_SET) != 0)
      raise_error("Unable to seek file for saving trace data (%s)", std::strerror(errno));
  }

  template <typename T>
  void write_aligned(T value, uint32_t align) {
    // Rounds up to a multiple of align, which must be a power of two: 14 with align 4 gives (14 +
    // 3) & ~3 = 16. Offsets are measured from the packet start, not the file start.
    uint32_t rounded = (m_content_size + align - 1) & ~(align - 1);
    if (rounded != m_content_size) seek_relative(static_cast<long>(rounded - m_content_size));
    write_bytes(&value, sizeof value);
  }
  void write_u32_aligned(uint32_t v) { write_aligned(v, 4); }
  // Adds no padding, so the caller must already be at a multiple of the value's size.
  template <typename T>
  void write_value(T v) {
    write_bytes(&v, sizeof v);
  }
  // The + 1 writes the terminating zero, which is what ends a CTF string.
  void write_text(const std::string &s) { write_bytes(s.c_str(), s.size() + 1); }

  std::string m_dir;
  FILE *m_metadata = nullptr;
  FILE *m_datastream = nullptr;
  std::string m_metadata_temp, m_datastream_temp;
  // Bytes in the open packet, padding included; 0 means no packet is open.
  uint32_t m_content_size = 0;
  uint64_t m_packet_start = 0;
};

}  // namespace

void save_ctf(const char *dirname, bool target_saves) {
  ctf_writer writer;
  write_trace_file(dirname, &writer, target_saves);
}
