// The terminal-line back end "hardwire": raw mode, line speed from a fixed
// table, parity, stop bits, flow control, flushing, draining and breaks
// over termios.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "zek/support/pager.h"
#include "zek/support/serial.h"
#include "zek/support/ui.h"
#include "zeksupport/errors.h"
#include "zeksupport/host.h"

namespace {

constexpr char zek_source_file[] = "zek/ser-unix";

// Pairs a speed in bits per second with its termios constant. The two are kept apart because the B
// constants are codes that need not equal the speed they stand for.
struct baud_entry {
  int rate;
  speed_t code;
};

// Rates must stay in ascending order, because hardwire_set_baud_rate takes the neighbours of an
// unknown rate from adjacent entries. The closing entry with rate -1 ends both of its loops and
// must remain last.
constexpr baud_entry baud_table[] = {
    {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},     {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {-1, 0},
};

// "remoteflow": takes effect at the next raw-mode switch.
bool &hardware_flow() {
  static bool serial_hardware_flow = false;
  return serial_hardware_flow;
}

int hardwire_open_device(serial *record, const char *name) {
  record->fd = open_close_on_exec(name, O_RDWR);
  return record->fd < 0 ? -1 : 0;
}

// Setting fd to -1 makes a second call do nothing, so a descriptor number since reused by another
// open is not closed by mistake.
void hardwire_close_device(serial *record) {
  if (record->fd < 0) return;
  close(record->fd);
  record->fd = -1;
}

int hardwire_discard_output(serial *record) { return tcflush(record->fd, TCOFLUSH); }

// Input can wait in two places. TCIFLUSH drops what the kernel has received and nobody has read,
// which lies beyond the reach of the shared helper's work on the record. Only the result of
// tcflush is returned.
int hardwire_discard_input(serial *record) {
  ser_base_discard_input(record);
  return tcflush(record->fd, TCIFLUSH);
}

// A duration of 0 asks for the standard break of a quarter to half a second.
int hardwire_send_break_signal(serial *record) { return tcsendbreak(record->fd, 0); }

// With job control, tcdrain from a background process group raises SIGTTOU, which by default would
// stop the whole process. The signal is ignored just for the call and the former action is put
// back afterwards.
int hardwire_wait_output_drained(serial *record) {
  if (!job_control) return tcdrain(record->fd);
  struct sigaction ignore = {}, old = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGTTOU, &ignore, &old);
  int result = tcdrain(record->fd);
  sigaction(SIGTTOU, &old, nullptr);
  return result;
}

// The state handed out is a termios block from malloc that now belongs to the caller; null means
// the line could not be read.
serial_tty_state *hardwire_get_tty_state(serial *record) {
  auto *state = static_cast<termios *>(malloc(sizeof(termios)));
  if (tcgetattr(record->fd, state) != 0) {
    free(state);
    return nullptr;
  }
  return state;
}

serial_tty_state *hardwire_duplicate_tty_state(serial *, serial_tty_state *state) {
  auto *copy = static_cast<termios *>(malloc(sizeof(termios)));
  std::memcpy(copy, state, sizeof(termios));
  return copy;
}

// TCSANOW applies the state at once, without waiting for pending output. The state is only read
// here and stays the caller's.
int hardwire_set_tty_state(serial *record, serial_tty_state *state) {
  return tcsetattr(record->fd, TCSANOW, static_cast<termios *>(state)) == 0 ? 0 : -1;
}

void hardwire_describe_tty_state(serial *, serial_tty_state *state, ui_file *stream) {
  auto *t = static_cast<termios *>(state);
  printf_paged(stream, "c_iflag = 0x%x, c_oflag = 0x%x,\n", static_cast<unsigned>(t->c_iflag),
               static_cast<unsigned>(t->c_oflag));
  printf_paged(stream, "c_cflag = 0x%x, c_lflag = 0x%x\n", static_cast<unsigned>(t->c_cflag),
               static_cast<unsigned>(t->c_lflag));
  puts_paged("c_cc: ", stream);
  // NCCS differs between platforms, so both bounds are needed to stay inside the array.
  for (int i = 0; i < 32 && i < NCCS; ++i) printf_paged(stream, "0x%x ", t->c_cc[i]);
  puts_paged("\n", stream);
}

void hardwire_enter_raw_mode(serial *record) {
  termios t = {};
  if (tcgetattr(record->fd, &t) != 0)
    printf_unpaged(zek_stderr, "get_tty_state failed: %s\n", safe_errno_text(errno));
  // Clearing these three words turns off newline translation, XON/XOFF, output processing, echo,
  // line editing and signal characters, so binary data passes unchanged.
  t.c_iflag = 0;
  t.c_oflag = 0;
  t.c_lflag = 0;
  // The character size is a multi-bit field, so it is cleared before CS8 is put in. CLOCAL ignores
  // the modem control lines. Speed, parity and stop bits keep their present values.
  t.c_cflag &= ~CSIZE;
  t.c_cflag |= CLOCAL | CS8;
  if (hardware_flow())
    t.c_cflag |= CRTSCTS;
  else
    t.c_cflag &= ~CRTSCTS;
  // With both values 0, a read returns at once with whatever has arrived, possibly 0 bytes.
  // Waiting for input must therefore happen before the read.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (tcsetattr(record->fd, TCSANOW, &t) != 0)
    printf_unpaged(zek_stderr, "set_tty_state failed: %s\n", safe_errno_text(errno));
}

int hardwire_set_baud_rate(serial *record, int rate) {
  const baud_entry *entry = nullptr;
  for (const baud_entry *e = baud_table; e->rate != -1; ++e)
    if (e->rate == rate) entry = e;
  if (!entry) {
    if (rate < baud_table[0].rate) {
      report_warning("Invalid baud rate %d.  Minimum value is %d.", rate, baud_table[0].rate);
    } else {
      // The rate is above the first entry and not in the table, so this stops at the second entry
      // or later and above[-1] is valid. For 10000 it stops at 19200 and names 9600 and 19200; for
      // 500000 it reaches the end entry and names 460800 as the maximum.
      const baud_entry *above = baud_table;
      while (above->rate != -1 && above->rate < rate) ++above;
      if (above->rate == -1)
        report_warning("Invalid baud rate %d.  Maximum value is %d.", rate, above[-1].rate);
      else
        report_warning("Invalid baud rate %d.  Closest values are %d and %d.", rate, above[-1].rate,
                       above->rate);
    }
    // Set after the warning, whose output could change errno.
    errno = EINVAL;
    return -1;
  }
  termios t;
  if (tcgetattr(record->fd, &t) != 0) return -1;
  // These calls only edit the local copy; the line changes speed at tcsetattr.
  cfsetospeed(&t, entry->code);
  cfsetispeed(&t, entry->code);
  return tcsetattr(record->fd, TCSANOW, &t) == 0 ? 0 : -1;
}

// Code 1 gives one stop bit, and 2 and 3 both give two. Another code returns 1, distinct from the
// -1 of a failed termios call, and leaves the line as it was.
int hardwire_set_stop_bits(serial *record, int code) {
  termios t;
  if (tcgetattr(record->fd, &t) != 0) return -1;
  if (code == 1)
    t.c_cflag &= ~CSTOPB;
  else if (code == 2 || code == 3)
    t.c_cflag |= CSTOPB;
  else
    return 1;
  return tcsetattr(record->fd, TCSANOW, &t) == 0 ? 0 : -1;
}

// The numbers are those update_serial_parity produces: 0 none, 1 odd, 2 even. PARODD has a meaning
// only with PARENB, so even parity must clear it explicitly in case odd was set before.
int hardwire_set_parity(serial *record, int parity) {
  termios t;
  if (tcgetattr(record->fd, &t) != 0) return -1;
  switch (parity) {
    case 0:
      t.c_cflag &= ~(PARENB | PARODD);
      break;
    case 1:
      t.c_cflag |= PARENB | PARODD;
      break;
    case 2:
      t.c_cflag |= PARENB;
      t.c_cflag &= ~PARODD;
      break;
    default:
      report_internal_warning(zek_source_file, __LINE__, "Incorrect parity value: %d", parity);
      return -1;
  }
  return tcsetattr(record->fd, TCSANOW, &t) == 0 ? 0 : -1;
}

// Entries are matched by position to serial_backend_ops, so the order must follow that struct. The
// null adopt_fd makes allocate_serial_record store the descriptor itself, and using
// ser_base_read_char is what permits serial_buffered_input and serial_unread_char.
constexpr serial_backend_ops hardwire_ops = {
    "hardwire",
    hardwire_open_device,
    hardwire_close_device,
    nullptr,
    ser_base_read_char,
    ser_base_write_bytes,
    hardwire_discard_output,
    hardwire_discard_input,
    hardwire_send_break_signal,
    hardwire_enter_raw_mode,
    hardwire_get_tty_state,
    hardwire_duplicate_tty_state,
    hardwire_set_tty_state,
    hardwire_describe_tty_state,
    hardwire_set_baud_rate,
    hardwire_set_stop_bits,
    hardwire_set_parity,
    hardwire_wait_output_drained,
    ser_base_set_async,
    hardwire_read_raw,
    hardwire_write_raw,
    nullptr,
};

}  // namespace

// Fills the record's buffer from its start, over anything still there, and leaves bufp and bufcnt
// to the caller. The count must not exceed SERIAL_BUFFER_SIZE.
int hardwire_read_raw(serial *record, size_t count) {
  return static_cast<int>(read(record->fd, record->buf, count));
}

// May write fewer bytes than asked; the caller must compare the result with count.
int hardwire_write_raw(serial *record, const void *bytes, size_t count) {
  return static_cast<int>(write(record->fd, bytes, count));
}

bool serial_hardware_flow_setting() { return hardware_flow(); }
void set_serial_hardware_flow(bool on) { hardware_flow() = on; }

void init_hardwire_backend() { register_serial_backend(&hardwire_ops); }
