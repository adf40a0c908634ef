// "tsave": the target's trace data copied into the debugger's own trace
// file, through a writer that streams the definitions and the raw buffer.
// The file is written under a temporary name beside it and renamed when
// complete, so that a failed save leaves an earlier file as it was.
#include "zek/tracepoint/trace_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "zek/arch/arch.h"
#include "zek/arch/arch_utils.h"
#include "zek/arch/regcache.h"
#include "zek/arch/target_descriptions.h"
#include "zek/cli/cli_decode.h"
#include "zek/cli/cli_utils.h"
#include "zek/remote/remote.h"
#include "zek/support/pager.h"
#include "zek/target/target.h"
#include "zek/target/trace_definitions.h"
#include "zek/target/trace_status.h"
#include "zeksupport/common_exceptions.h"
#include "zeksupport/common_utils.h"
#include "zeksupport/errors.h"

namespace {

constexpr LONGEST max_trace_upload = 2000;

std::string hex_of(const std::string &text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size() * 2);
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string expand_tilde(const char *name) {
  if (name[0] == '~' && (name[1] == '/' || name[1] == '\0')) {
    const char *home = std::getenv("HOME");
    if (home != nullptr) return std::string(home) + (name + 1);
  }
  return name;
}

class tfile_writer final : public trace_file_writer {
 public:
  ~tfile_writer() override { destroy(); }

  void destroy() override {
    if (m_stream != nullptr) std::fclose(m_stream);
    m_stream = nullptr;
    if (!m_temp.empty()) unlink(m_temp.c_str());
    m_temp.clear();
  }

  // The target's own refusal ("Target does not support this command.")
  // is the command's error.
  bool save_on_target(const char *name) override {
    return top_of_target_stack()->save_trace_data(name) >= 0;
  }

  void open_output(const char *name) override {
    m_path = expand_tilde(name);
    struct stat st;
    bool in_place = stat(m_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    int fd = -1;
    if (in_place) {
      fd = open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
    } else {
      std::string temp = m_path + ".XXXXXX";
      fd = mkostemp(temp.data(), O_CLOEXEC);
      if (fd >= 0) {
        m_temp = temp;
        // The mode a plain create would give, or the replaced file's.
        mode_t mask = umask(0);
        umask(mask);
        bool replacing = stat(m_path.c_str(), &st) == 0;
        fchmod(fd, replacing ? (st.st_mode & 07777) : (0666 & ~mask));
      }
    }
    if (fd < 0 || (m_stream = fdopen(fd, "wb")) == nullptr) {
      int err = errno;
      if (fd >= 0) close(fd);
      if (!m_temp.empty()) unlink(m_temp.c_str());
      m_temp.clear();
      raise_error("Unable to open file '%s' for saving trace data (%s)", m_path.c_str(),
                  std::strerror(err));
    }
  }

  void write_header() override { write("\x7fTRACE0\n", 8); }

  void write_register_block_size(int size) override { printf_line("R %x\n", size); }

  void write_status(const trace_status &ts) override {
    std::string line = "status ";
    line += ts.running ? '1' : '0';
    line += ';';
    int reason = ts.stop_reason >= 0 && ts.stop_reason < 7 ? ts.stop_reason : 0;
    line += stop_reason_names[reason];
    if (reason == trace_stop_command || reason == trace_stop_error)
      line += ":" + hex_of(ts.stop_description);
    line += printf_to_string(":%x", static_cast<unsigned>(ts.stopping_tracepoint));
    auto count = [&line](const char *key, int v) {
      if (v >= 0) line += printf_to_string(";%s:%x", key, static_cast<unsigned>(v));
    };
    count("tframes", ts.traceframe_count);
    count("tcreated", ts.traceframes_created);
    count("tfree", ts.buffer_free);
    count("tsize", ts.buffer_size);
    if (ts.disconnected_tracing != 0)
      line += printf_to_string(";disconn:%x", static_cast<unsigned>(ts.disconnected_tracing));
    if (ts.circular_buffer != 0)
      line += printf_to_string(";circular:%x", static_cast<unsigned>(ts.circular_buffer));
    if (ts.start_time != 0)
      line += printf_to_string(";starttime:%" PRIx64, static_cast<uint64_t>(ts.start_time));
    if (ts.stop_time != 0)
      line += printf_to_string(";stoptime:%" PRIx64, static_cast<uint64_t>(ts.stop_time));
    if (ts.has_notes) line += ";notes:" + hex_of(ts.notes);
    if (ts.has_user_name) line += ";username:" + hex_of(ts.user_name);
    line += "\n";
    write(line.data(), line.size());
  }

  void write_state_variable(const uploaded_tsv &v) override {
    std::string line =
        printf_to_string("tsv %x:%" PRIx64 ":%x:%s\n", static_cast<unsigned>(v.number),
                         static_cast<uint64_t>(v.initial_value), static_cast<unsigned>(v.builtin),
                         hex_of(v.name).c_str());
    write(line.data(), line.size());
  }

  void write_tracepoint(const uploaded_tp &tp) override {
    std::string addr = printf_to_string("%" PRIx64, static_cast<uint64_t>(tp.addr));
    std::string line = printf_to_string(
        "tp T%x:%s:%c:%x:%x", static_cast<unsigned>(tp.number), addr.c_str(),
        tp.enabled ? 'E' : 'D', static_cast<unsigned>(tp.step), static_cast<unsigned>(tp.pass));
    if (tp.type == uploaded_fast_tracepoint)
      line += printf_to_string(":F%x", static_cast<unsigned>(tp.fast_insn_length));
    else if (tp.type == uploaded_static_tracepoint)
      line += ":S";
    if (tp.cond != nullptr)
      line +=
          printf_to_string(":X%x,%s", static_cast<unsigned>(tp.cond->size() / 2), tp.cond->c_str());
    line += "\n";
    for (const std::string &a : tp.actions)
      line += printf_to_string("tp A%x:%s:%s\n", static_cast<unsigned>(tp.number), addr.c_str(),
                               a.c_str());
    for (const std::string &a : tp.step_actions)
      line += printf_to_string("tp S%x:%s:%s\n", static_cast<unsigned>(tp.number), addr.c_str(),
                               a.c_str());
    char buf[2000];
    auto source = [&](const char *kind, const std::string &text) {
      encode_source_text(tp.number, tp.addr, kind, text.c_str(), buf, sizeof buf);
      line += std::string("tp Z") + buf + "\n";
    };
    if (tp.at_string != nullptr) source("at", *tp.at_string);
    if (tp.cond_string != nullptr) source("cond", *tp.cond_string);
    for (const std::string &c : tp.cmd_strings) source("cmd", c);
    line += printf_to_string("tp V%x:%s:%x:%" PRIx64 "\n", static_cast<unsigned>(tp.number),
                             addr.c_str(), static_cast<unsigned>(tp.hit_count),
                             static_cast<uint64_t>(tp.traceframe_usage));
    write(line.data(), line.size());
  }

  // The target's description, one line of the document per line.
  void write_target_description() override {
    const target_desc *desc = zekarch_target_desc(target_zekarch());
    if (desc == nullptr) return;
    const char *xml = tdesc_features_xml_text(desc);
    if (xml == nullptr) return;
    // The cached text starts with "@" before the document.
    if (*xml == '@') ++xml;
    const char *p = xml;
    while (*p != '\0') {
      const char *nl = std::strchr(p, '\n');
      size_t n = nl != nullptr ? static_cast<size_t>(nl - p) : std::strlen(p);
      if (nl != nullptr || n != 0) {
        std::string line = "tdesc " + std::string(p, n) + "\n";
        write(line.data(), line.size());
      }
      p += n;
      if (*p == '\n') ++p;
    }
  }

  void end_definitions() override { write("\n", 1); }

  bool has_raw_buffer() const override { return true; }
  void copy_raw_buffer(const zek_byte *bytes, size_t length) override { write(bytes, length); }

  void finish() override {
    static const char zeros[4] = {0, 0, 0, 0};
    write(zeros, 4);
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream)) fail();
    if (std::fclose(m_stream) != 0) {
      m_stream = nullptr;
      fail();
    }
    m_stream = nullptr;
    if (!m_temp.empty()) {
      if (rename(m_temp.c_str(), m_path.c_str()) != 0) fail();
      m_temp.clear();
    }
  }

 private:
  [[noreturn]] void fail() { raise_error("%s: %s", m_path.c_str(), std::strerror(errno)); }
  void write(const void *data, size_t length) {
    if (length > 0 && std::fwrite(data, 1, length, m_stream) != length) fail();
  }
  void printf_line(const char *fmt, int value) {
    std::string line = printf_to_string(fmt, value);
    write(line.data(), line.size());
  }

  FILE *m_stream = nullptr;
  std::string m_path;
  std::string m_temp;
};

// Bytes of the register block a frame's "R" holds: every register the
// remote protocol places, up to the last one's end.
int register_block_size() {
  zekarch *arch = target_zekarch();
  if (arch == nullptr) return 0;
  int size = 0;
  for (int r = 0; r < zekarch_num_regs(arch); ++r) {
    int number = 0;
    long long offset = 0;
    if (!remote_register_number_and_offset(arch, r, &number, &offset)) continue;
    size = std::max(size, static_cast<int>(offset) + register_size(arch, r));
  }
  return size;
}

void tsave_command(const char *args, int from_tty) {
  if (args == nullptr || *args == '\0') error_argument_required("file in which to save trace data");
  bool target_saves = false, ctf = false;
  std::string file;
  const char *p = args;
  for (;;) {
    while (*p == ' ' || *p == '\t') ++p;
    if (*p == '\0') break;
    const char *start = p;
    while (*p != '\0' && *p != ' ' && *p != '\t') ++p;
    std::string word(start, static_cast<size_t>(p - start));
    if (word == "-r")
      target_saves = true;
    else if (word == "-ctf")
      ctf = true;
    else if (word[0] == '-')
      raise_error("unknown option `%s'", word.c_str());
    else
      file = word;
  }
  if (file.empty()) error_argument_required("file in which to save trace data");
  if (ctf)
    save_ctf(file.c_str(), target_saves);
  else
    save_tfile(file.c_str(), target_saves);
  if (from_tty)
    stdout_printf_paged("Trace data saved to %s '%s'.\n", ctf ? "directory" : "file", file.c_str());
}

}  // namespace

void write_trace_file(const char *name, trace_file_writer *writer, bool target_saves) {
  int regblock = register_block_size();
  std::vector<zek_byte> staging(static_cast<size_t>(std::max<LONGEST>(max_trace_upload, regblock)));
  if (target_saves) {
    if (!writer->save_on_target(name))
      raise_error("Target failed to save trace data to '%s'.", name);
    return;
  }
  target_ops *top = top_of_target_stack();
  trace_status *ts = trace_status_record();
  top->get_trace_status(ts);
  writer->open_output(name);
  writer->write_header();
  writer->write_register_block_size(regblock);
  writer->write_target_description();
  writer->write_status(*ts);

  uploaded_tsv *variables = nullptr;
  try {
    top->upload_trace_state_variables(&variables);
    for (uploaded_tsv *v = variables; v != nullptr; v = v->next) writer->write_state_variable(*v);
  } catch (...) {
    free_uploaded_state_variable_list(&variables);
    throw;
  }
  free_uploaded_state_variable_list(&variables);

  uploaded_tp *tracepoints = nullptr;
  try {
    top->upload_tracepoints(&tracepoints);
    for (uploaded_tp *t = tracepoints; t != nullptr; t = t->next)
      top->get_tracepoint_status(nullptr, t);
    for (uploaded_tp *t = tracepoints; t != nullptr; t = t->next) writer->write_tracepoint(*t);
  } catch (...) {
    free_uploaded_tp_list(&tracepoints);
    throw;
  }
  free_uploaded_tp_list(&tracepoints);
  writer->end_definitions();

  ULONGEST offset = 0;
  if (writer->has_raw_buffer()) {
    for (;;) {
      LONGEST got = top->get_raw_trace_data(staging.data(), offset, max_trace_upload);
      if (got < 0) raise_error("Failure to get requested trace buffer data");
      if (got == 0) break;
      writer->copy_raw_buffer(staging.data(), static_cast<size_t>(got));
      offset += static_cast<ULONGEST>(got);
    }
  } else {
    bool big = target_zekarch() == nullptr || zekarch_byte_order(target_zekarch()) == ZEKARCH_BIG;
    auto number = [big](const zek_byte *p, int n) {
      uint64_t v = 0;
      for (int i = 0; i < n; ++i) v = (v << 8) | p[big ? i : n - 1 - i];
      return v;
    };
    auto read_exact = [&](LONGEST n) {
      LONGEST got = top->get_raw_trace_data(staging.data(), offset, n);
      if (got < n) raise_error("Failure to get requested trace buffer data");
      offset += static_cast<ULONGEST>(n);
    };
    for (;;) {
      LONGEST got = top->get_raw_trace_data(staging.data(), offset, 6);
      if (got == 0) break;
      if (got < 6) raise_error("Failure to get requested trace buffer data");
      uint16_t tpnum = static_cast<uint16_t>(number(staging.data(), 2));
      uint64_t size = number(staging.data() + 2, 4);
      writer->begin_frame(tpnum);
      offset += 6;
      uint64_t used = 0;
      while (used < size) {
        ULONGEST block_start = offset;
        read_exact(1);
        char type = static_cast<char>(staging[0]);
        if (type == 'R') {
          read_exact(regblock);
          writer->write_registers(staging.data(), static_cast<size_t>(regblock));
        } else if (type == 'M') {
          read_exact(10);
          uint64_t addr = number(staging.data(), 8);
          uint16_t length = static_cast<uint16_t>(number(staging.data() + 8, 2));
          writer->write_memory_header(addr, length);
          for (uint16_t left = length; left > 0;) {
            LONGEST piece = std::min<LONGEST>(left, max_trace_upload);
            read_exact(piece);
            writer->write_memory_bytes(staging.data(), static_cast<size_t>(piece));
            left = static_cast<uint16_t>(left - piece);
          }
        } else if (type == 'V') {
          read_exact(12);
          writer->write_variable(static_cast<int32_t>(number(staging.data(), 4)),
                                 static_cast<int64_t>(number(staging.data() + 4, 8)));
        } else {
          raise_error("Unknown block type '%c' (0x%x) in trace frame", type,
                      static_cast<unsigned char>(type));
        }
        used += offset - block_start;
      }
      writer->end_frame();
    }
  }
  writer->finish();
}

void save_tfile(const char *name, bool target_saves) {
  tfile_writer writer;
  write_trace_file(name, &writer, target_saves);
}

void register_tsave_command() {
  add_top_command("tsave", class_tracepoints, tsave_command,
                  "Save the trace data to a file.\n"
                  "Use the '-ctf' option to save the data to CTF format.\n"
                  "Use the '-r' option to direct the target to save directly to the file,\n"
                  "using its own filesystem.");
}
