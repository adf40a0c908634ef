// Look-ups on the signal table and the mapping to this host's signals.
#include "zeksupport/signals.h"

#include <csignal>
#include <cstring>

#include "zeksupport/errors.h"
#include "zeksupport/signals_table.h"

namespace {

constexpr char zek_source_file[] = "zeksupport/signals";

bool in_table(int sig) { return sig >= ZEK_SIGNAL_FIRST && sig <= ZEK_SIGNAL_LAST; }

// Signals with a host signal of the same name.
struct host_pair {
  zek_signal ours;
  int host;
};
constexpr host_pair host_pairs[] = {
    {ZEK_SIGNAL_HUP, SIGHUP},       {ZEK_SIGNAL_INT, SIGINT},   {ZEK_SIGNAL_QUIT, SIGQUIT},
    {ZEK_SIGNAL_ILL, SIGILL},       {ZEK_SIGNAL_TRAP, SIGTRAP}, {ZEK_SIGNAL_ABRT, SIGABRT},
    {ZEK_SIGNAL_FPE, SIGFPE},       {ZEK_SIGNAL_KILL, SIGKILL}, {ZEK_SIGNAL_BUS, SIGBUS},
    {ZEK_SIGNAL_SEGV, SIGSEGV},     {ZEK_SIGNAL_SYS, SIGSYS},   {ZEK_SIGNAL_PIPE, SIGPIPE},
    {ZEK_SIGNAL_ALRM, SIGALRM},     {ZEK_SIGNAL_TERM, SIGTERM}, {ZEK_SIGNAL_URG, SIGURG},
    {ZEK_SIGNAL_STOP, SIGSTOP},     {ZEK_SIGNAL_TSTP, SIGTSTP}, {ZEK_SIGNAL_CONT, SIGCONT},
    {ZEK_SIGNAL_CHLD, SIGCHLD},     {ZEK_SIGNAL_TTIN, SIGTTIN}, {ZEK_SIGNAL_TTOU, SIGTTOU},
    {ZEK_SIGNAL_IO, SIGIO},         {ZEK_SIGNAL_XCPU, SIGXCPU}, {ZEK_SIGNAL_XFSZ, SIGXFSZ},
    {ZEK_SIGNAL_VTALRM, SIGVTALRM}, {ZEK_SIGNAL_PROF, SIGPROF}, {ZEK_SIGNAL_WINCH, SIGWINCH},
    {ZEK_SIGNAL_USR1, SIGUSR1},     {ZEK_SIGNAL_USR2, SIGUSR2}, {ZEK_SIGNAL_PWR, SIGPWR},
};

}  // namespace

const char *zek_signal_to_symbol_string(zek_signal sig) {
  if (!in_table(sig))
    raise_internal_error(zek_source_file, __LINE__, ZEK_ASSERTION_FORMAT,
                         "const char* zek_signal_to_symbol_string(zek_signal)",
                         "(int) sig >= ZEK_SIGNAL_FIRST && (int) sig <= ZEK_SIGNAL_LAST");
  return zek_signal_table[sig].symbol;
}

const char *zek_signal_description(zek_signal sig) {
  return in_table(sig) ? zek_signal_table[sig].description : "Unknown signal";
}

const char *zek_signal_name(zek_signal sig) {
  if (!in_table(sig) || !zek_signal_table[sig].name) return "?";
  return zek_signal_table[sig].name;
}

zek_signal zek_signal_by_name(const char *name) {
  for (int sig = 1; sig <= 151; ++sig) {
    const char *n = zek_signal_table[sig].name;
    if (n && std::strcmp(n, name) == 0) return static_cast<zek_signal>(sig);
  }
  return ZEK_SIGNAL_UNKNOWN;
}

zek_signal zek_signal_from_host(int hostsig) {
  if (hostsig == 0) return ZEK_SIGNAL_0;
  for (const host_pair &p : host_pairs)
    if (p.host == hostsig) return p.ours;
  if (hostsig == 32) return ZEK_SIGNAL_REALTIME_32;
  if (hostsig >= 33 && hostsig <= 63) return static_cast<zek_signal>(hostsig + 12);
  if (hostsig == 64) return ZEK_SIGNAL_REALTIME_64;
  return ZEK_SIGNAL_UNKNOWN;
}

int zek_signal_to_host_number(zek_signal sig, int *ok) {
  *ok = 1;
  if (sig == ZEK_SIGNAL_0) return 0;
  if (sig == ZEK_SIGNAL_POLL) return SIGIO;
  for (const host_pair &p : host_pairs)
    if (p.ours == sig) return p.host;
  if (sig == ZEK_SIGNAL_REALTIME_32) return 32;
  if (sig >= ZEK_SIGNAL_REALTIME_33 && sig <= ZEK_SIGNAL_REALTIME_63) return sig - 12;
  if (sig == ZEK_SIGNAL_REALTIME_64) return 64;
  *ok = 0;
  return 0;
}

bool zek_signal_has_host_equivalent(zek_signal sig) {
  int ok;
  zek_signal_to_host_number(sig, &ok);
  return ok != 0;
}

int zek_signal_to_host(zek_signal sig) {
  int ok;
  int host = zek_signal_to_host_number(sig, &ok);
  if (!ok) {
    report_warning("Signal %s does not exist on this system.", zek_signal_name(sig));
    return 0;
  }
  return host;
}
