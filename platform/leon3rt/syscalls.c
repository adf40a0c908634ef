/* The system calls the C library needs, for a program alone on qemu's
   leon3_generic board: output to the APBUART (file descriptors 1 and 2), no
   input, a heap between the end of .bss and the stack (leon3.ld), the
   board's clock at zero, and every other call failing with the errno a
   system without files or processes gives.  Built for each multilib by the
   C library's build and archived as the board support library. */
#include <errno.h>
#include <malloc.h>
#include <reent.h>
#include <signal.h>
#include <stddef.h>
#include <sys/lock.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/times.h>
#include <unistd.h>

#define UART_DATA ((volatile unsigned int *)0x80000100)
#define UART_CTRL ((volatile unsigned int *)0x80000108)

/* From the board's script; a program linked without it has no heap. */
extern char __heap_start[] __attribute__((weak)), __heap_end[] __attribute__((weak));

static int is_console(int fd) { return fd >= 0 && fd <= 2; }

/* Called by the start file before main, with traps still off: enables the
   receiver and the transmitter. */
void __uart_init(void) { *UART_CTRL = 3; }

_ssize_t _write_r(struct _reent *r, int fd, const void *buf, size_t nbytes) {
  if (fd != 1 && fd != 2) {
    r->_errno = EBADF;
    return -1;
  }
  const unsigned char *p = buf;
  for (size_t i = 0; i < nbytes; i++) *UART_DATA = p[i];
  return (_ssize_t)nbytes;
}

_ssize_t _read_r(struct _reent *r, int fd, void *buf, size_t nbytes) {
  (void)buf;
  (void)nbytes;
  if (!is_console(fd)) {
    r->_errno = EBADF;
    return -1;
  }
  return 0;
}

void *_sbrk_r(struct _reent *r, ptrdiff_t increment) {
  static char *brk = __heap_start;
  if (brk == NULL || increment > __heap_end - brk || increment < __heap_start - brk) {
    r->_errno = ENOMEM;
    return (void *)-1;
  }
  char *old = brk;
  brk += increment;
  return old;
}

int _close_r(struct _reent *r, int fd) {
  if (is_console(fd)) return 0;
  r->_errno = EBADF;
  return -1;
}

int _fstat_r(struct _reent *r, int fd, struct stat *st) {
  if (!is_console(fd)) {
    r->_errno = EBADF;
    return -1;
  }
  *st = (struct stat){0};
  st->st_mode = S_IFCHR;
  st->st_blksize = 0;
  return 0;
}

int _isatty_r(struct _reent *r, int fd) {
  if (is_console(fd)) return 1;
  r->_errno = EBADF;
  return 0;
}

_off_t _lseek_r(struct _reent *r, int fd, _off_t offset, int whence) {
  (void)offset;
  (void)whence;
  r->_errno = is_console(fd) ? ESPIPE : EBADF;
  return -1;
}

int _getpid_r(struct _reent *r) {
  (void)r;
  return 1;
}

/* Signals to this program end it, as the default action does; to any
   other process there is none. */
int _kill_r(struct _reent *r, int pid, int sig) {
  if (pid != 1) {
    r->_errno = ESRCH;
    return -1;
  }
  if (sig == 0) return 0;
  _exit(128 + sig);
}

int _gettimeofday_r(struct _reent *r, struct timeval *tv, void *tz) {
  (void)r;
  (void)tz;
  if (tv) {
    tv->tv_sec = 0;
    tv->tv_usec = 0;
  }
  return 0;
}

/* Files and processes do not exist here. */
int _open_r(struct _reent *r, const char *path, int flags, int mode) {
  (void)path, (void)flags, (void)mode;
  r->_errno = ENOENT;
  return -1;
}
int _stat_r(struct _reent *r, const char *path, struct stat *st) {
  (void)path, (void)st;
  r->_errno = ENOENT;
  return -1;
}
int _unlink_r(struct _reent *r, const char *path) {
  (void)path;
  r->_errno = ENOENT;
  return -1;
}
int _rename_r(struct _reent *r, const char *from, const char *to) {
  (void)from, (void)to;
  r->_errno = ENOENT;
  return -1;
}
int _link_r(struct _reent *r, const char *from, const char *to) {
  (void)from, (void)to;
  r->_errno = EMLINK;
  return -1;
}
int _mkdir_r(struct _reent *r, const char *path, int mode) {
  (void)path, (void)mode;
  r->_errno = ENOSYS;
  return -1;
}
int _fcntl_r(struct _reent *r, int fd, int cmd, int arg) {
  (void)cmd, (void)arg;
  r->_errno = is_console(fd) ? ENOSYS : EBADF;
  return -1;
}
clock_t _times_r(struct _reent *r, struct tms *t) {
  (void)r;
  if (t) *t = (struct tms){0};
  return 0;
}
int _execve(const char *path, char *const argv[], char *const envp[]) {
  (void)path, (void)argv, (void)envp;
  errno = ENOSYS;
  return -1;
}
int _fork_r(struct _reent *r) {
  r->_errno = ENOSYS;
  return -1;
}
int _wait_r(struct _reent *r, int *status) {
  (void)status;
  r->_errno = ECHILD;
  return -1;
}

/* The same calls by their plain names, for the library's POSIX parts. */
int close(int fd) { return _close_r(_REENT, fd); }
int open(const char *path, int flags, ...) { return _open_r(_REENT, path, flags, 0); }
_ssize_t read(int fd, void *buf, size_t n) { return _read_r(_REENT, fd, buf, n); }
_ssize_t write(int fd, const void *buf, size_t n) { return _write_r(_REENT, fd, buf, n); }
off_t lseek(int fd, off_t offset, int whence) { return _lseek_r(_REENT, fd, offset, whence); }
int fstat(int fd, struct stat *st) { return _fstat_r(_REENT, fd, st); }
int stat(const char *path, struct stat *st) { return _stat_r(_REENT, path, st); }
int lstat(const char *path, struct stat *st) { return _stat_r(_REENT, path, st); }
int unlink(const char *path) { return _unlink_r(_REENT, path); }
int fcntl(int fd, int cmd, ...) { return _fcntl_r(_REENT, fd, cmd, 0); }
int getdents(int fd, void *buf, int n) {
  (void)buf, (void)n;
  errno = is_console(fd) ? ENOTDIR : EBADF;
  return -1;
}
int nanosleep(const struct timespec *want, struct timespec *left) {
  (void)want;
  if (left) *left = (struct timespec){0};
  return 0;
}
int sigprocmask(int how, const sigset_t *set, sigset_t *old) {
  (void)how, (void)set;
  if (old) *old = 0;
  return 0;
}
int sigfillset(sigset_t *set) {
  *set = ~(sigset_t)0;
  return 0;
}
uid_t getuid(void) { return 0; }
char *getlogin(void) { return NULL; }
struct passwd *getpwnam(const char *name) {
  (void)name;
  return NULL;
}
struct passwd *getpwuid(uid_t uid) {
  (void)uid;
  return NULL;
}
int issetugid(void) { return 0; }
int getentropy(void *buf, size_t n) {
  (void)buf, (void)n;
  errno = ENOSYS;
  return -1;
}
void _arc4random_getentropy_fail(void) { _exit(134); }

/* Aligned blocks come from the library's allocator. */
int posix_memalign(void **block, size_t alignment, size_t size) {
  void *p = memalign(alignment, size);
  if (p == NULL) return ENOMEM;
  *block = p;
  return 0;
}

/* One thread: the library's locks have nothing to wait for. */
void _Mutex_Acquire(struct _Mutex_Control *m) { (void)m; }
void _Mutex_Release(struct _Mutex_Control *m) { (void)m; }
void _Mutex_recursive_Acquire(struct _Mutex_recursive_Control *m) { (void)m; }
void _Mutex_recursive_Release(struct _Mutex_recursive_Control *m) { (void)m; }

/* No constructors run outside the init arrays. */
void _init(void) {}
void _fini(void) {}

/* The library is built without multibyte character sets: a wide
   character is its own code point. */
typedef struct __locale_t *locale_handle;
unsigned int _jp2uc_l(unsigned int c, locale_handle l) {
  (void)l;
  return c;
}
unsigned int _uc2jp_l(unsigned int c, locale_handle l) {
  (void)l;
  return c;
}
