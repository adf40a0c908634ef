// Target-independent signal numbers: the table of symbols, short names and
// descriptions, look-ups on it and conversion to and from host signals.
#pragma once

enum zek_signal {
  ZEK_SIGNAL_FIRST = 0,
  ZEK_SIGNAL_0 = 0,
  ZEK_SIGNAL_HUP = 1,
  ZEK_SIGNAL_INT = 2,
  ZEK_SIGNAL_QUIT = 3,
  ZEK_SIGNAL_ILL = 4,
  ZEK_SIGNAL_TRAP = 5,
  ZEK_SIGNAL_ABRT = 6,
  ZEK_SIGNAL_EMT = 7,
  ZEK_SIGNAL_FPE = 8,
  ZEK_SIGNAL_KILL = 9,
  ZEK_SIGNAL_BUS = 10,
  ZEK_SIGNAL_SEGV = 11,
  ZEK_SIGNAL_SYS = 12,
  ZEK_SIGNAL_PIPE = 13,
  ZEK_SIGNAL_ALRM = 14,
  ZEK_SIGNAL_TERM = 15,
  ZEK_SIGNAL_URG = 16,
  ZEK_SIGNAL_STOP = 17,
  ZEK_SIGNAL_TSTP = 18,
  ZEK_SIGNAL_CONT = 19,
  ZEK_SIGNAL_CHLD = 20,
  ZEK_SIGNAL_TTIN = 21,
  ZEK_SIGNAL_TTOU = 22,
  ZEK_SIGNAL_IO = 23,
  ZEK_SIGNAL_XCPU = 24,
  ZEK_SIGNAL_XFSZ = 25,
  ZEK_SIGNAL_VTALRM = 26,
  ZEK_SIGNAL_PROF = 27,
  ZEK_SIGNAL_WINCH = 28,
  ZEK_SIGNAL_LOST = 29,
  ZEK_SIGNAL_USR1 = 30,
  ZEK_SIGNAL_USR2 = 31,
  ZEK_SIGNAL_PWR = 32,
  ZEK_SIGNAL_POLL = 33,
  ZEK_SIGNAL_WIND = 34,
  ZEK_SIGNAL_PHONE = 35,
  ZEK_SIGNAL_WAITING = 36,
  ZEK_SIGNAL_LWP = 37,
  ZEK_SIGNAL_DANGER = 38,
  ZEK_SIGNAL_GRANT = 39,
  ZEK_SIGNAL_RETRACT = 40,
  ZEK_SIGNAL_MSG = 41,
  ZEK_SIGNAL_SOUND = 42,
  ZEK_SIGNAL_SAK = 43,
  ZEK_SIGNAL_PRIO = 44,
  ZEK_SIGNAL_REALTIME_33 = 45,  // through ZEK_SIGNAL_REALTIME_63 = 75
  ZEK_SIGNAL_REALTIME_63 = 75,
  ZEK_SIGNAL_CANCEL = 76,
  ZEK_SIGNAL_REALTIME_32 = 77,
  ZEK_SIGNAL_REALTIME_64 = 78,  // through ZEK_SIGNAL_REALTIME_127 = 141
  ZEK_SIGNAL_REALTIME_127 = 141,
  ZEK_SIGNAL_INFO = 142,
  ZEK_SIGNAL_UNKNOWN = 143,
  ZEK_SIGNAL_DEFAULT = 144,
  ZEK_EXC_BAD_ACCESS = 145,
  ZEK_EXC_BAD_INSTRUCTION = 146,
  ZEK_EXC_ARITHMETIC = 147,
  ZEK_EXC_EMULATION = 148,
  ZEK_EXC_SOFTWARE = 149,
  ZEK_EXC_BREAKPOINT = 150,
  ZEK_SIGNAL_LIBRT = 151,
  ZEK_SIGNAL_LAST = 152,
};

const char *zek_signal_to_symbol_string(zek_signal sig);
const char *zek_signal_description(zek_signal sig);
const char *zek_signal_name(zek_signal sig);
zek_signal zek_signal_by_name(const char *name);
zek_signal zek_signal_from_host(int hostsig);
int zek_signal_to_host_number(zek_signal sig, int *ok);
bool zek_signal_has_host_equivalent(zek_signal sig);
int zek_signal_to_host(zek_signal sig);
