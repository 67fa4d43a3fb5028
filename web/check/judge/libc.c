// Linked with every C and C++ solution: what the judge's C library (glibc,
// on Linux) does that this one (wasi-libc, musl's) does otherwise or lacks,
// so that a solution behaves here as it does on a judge.
//
//   system  there is no shell here: it fails as a judge's shell fails on a
//           command that it has not (system("pause") on Linux): dash's words
//           on standard error, "sh: 1: pause: not found", and the status 127
//   gets    glibc still has it for C (gcc warns of it); wasi-libc has none
//   FILE *  a null stream (fopen of a file that is not there) crashes a call
//           of glibc's stdio with SIGSEGV; musl reads and writes address 0,
//           which WebAssembly's memory has, and goes on
//   %I64d   the I of Windows' printf and scanf is a flag to glibc (its
//           locale's digits: none in the C locale), unknown to musl, which
//           then prints or reads nothing
//
// The stdio calls are wrapped at the link (wasm-ld --wrap=NAME, toolchain.js:
// WRAPPED): every call of NAME, the library's own too, comes to __wrap_NAME,
// which calls the library's as __real_NAME.
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// A fault as a null pointer's is on Linux: a load past the end of the memory,
// which the engine stops as "memory access out of bounds" (SIGSEGV in
// web/check/browser.py's TRAPS). abort() after it, never reached, and not
// __builtin_unreachable(), which would let the compiler drop the load and the
// test that leads to it.
__attribute__((noreturn)) static void segv(void) {
  (void)*(volatile char *)(uintptr_t)0xffffffffu;
  abort();
}
#define STREAM(f) \
  if (!(f)) segv()

int system(const char *command) {
  if (!command) return 1;  // "is there a shell?": glibc's answer where /bin/sh is there
  while (*command == ' ' || *command == '\t') ++command;
  size_t n = strcspn(command, " \t\n;&|<>");
  if (!n) return 0;
  fprintf(stderr, "sh: 1: %.*s: not found\n", (int)n, command);
  return 127 << 8;  // as wait() gives it: WEXITSTATUS is 127
}

char *gets(char *s) {
  char *p = s;
  int c;
  while ((c = getchar()) != EOF && c != '\n') *p++ = (char)c;
  if (c == EOF && p == s) return NULL;
  *p = 0;
  return s;
}

// A format with glibc's I flag left out (%I64d is %64d: a width of 64), in
// `buf` where it has one, else the format itself.
static const char *plain(const char *fmt, char *buf, size_t size) {
  if (!fmt || !strstr(fmt, "%")) return fmt;
  const char *p = fmt;
  int has = 0;
  while ((p = strchr(p, '%'))) {
    ++p;
    while (*p && strchr("-+ #0'*", *p)) ++p;
    if (*p == 'I') {
      has = 1;
      break;
    }
    if (*p) ++p;
  }
  if (!has || strlen(fmt) >= size) return fmt;
  char *o = buf;
  for (p = fmt; *p;) {
    if (*p != '%') {
      *o++ = *p++;
      continue;
    }
    *o++ = *p++;
    if (*p == '%') {
      *o++ = *p++;
      continue;
    }
    while (*p && (strchr("-+ #0'*", *p) || *p == 'I')) {
      if (*p != 'I') *o++ = *p;
      ++p;
    }
  }
  *o = 0;
  return buf;
}
#define FMT(fmt)  \
  char buf[512]; \
  fmt = plain(fmt, buf, sizeof buf)

int __real_vfprintf(FILE *, const char *, va_list);
int __real_vfscanf(FILE *, const char *, va_list);
int __real_vsnprintf(char *, size_t, const char *, va_list);
int __real_vsprintf(char *, const char *, va_list);
int __real_vsscanf(const char *, const char *, va_list);

int __wrap_vfprintf(FILE *f, const char *fmt, va_list ap) {
  STREAM(f);
  FMT(fmt);
  return __real_vfprintf(f, fmt, ap);
}
int __wrap_vfscanf(FILE *f, const char *fmt, va_list ap) {
  STREAM(f);
  FMT(fmt);
  return __real_vfscanf(f, fmt, ap);
}
int __wrap_vprintf(const char *fmt, va_list ap) { return __wrap_vfprintf(stdout, fmt, ap); }
int __wrap_vscanf(const char *fmt, va_list ap) { return __wrap_vfscanf(stdin, fmt, ap); }
int __wrap_vsnprintf(char *s, size_t n, const char *fmt, va_list ap) {
  FMT(fmt);
  return __real_vsnprintf(s, n, fmt, ap);
}
int __wrap_vsprintf(char *s, const char *fmt, va_list ap) {
  FMT(fmt);
  return __real_vsprintf(s, fmt, ap);
}
int __wrap_vsscanf(const char *s, const char *fmt, va_list ap) {
  FMT(fmt);
  return __real_vsscanf(s, fmt, ap);
}
#define VARIADIC(name, call, ...)  \
  int __wrap_##name(__VA_ARGS__, ...) { \
    va_list ap;                     \
    va_start(ap, fmt);              \
    int r = call;                   \
    va_end(ap);                     \
    return r;                       \
  }
VARIADIC(fprintf, __wrap_vfprintf(f, fmt, ap), FILE *f, const char *fmt)
VARIADIC(fscanf, __wrap_vfscanf(f, fmt, ap), FILE *f, const char *fmt)
VARIADIC(printf, __wrap_vfprintf(stdout, fmt, ap), const char *fmt)
VARIADIC(scanf, __wrap_vfscanf(stdin, fmt, ap), const char *fmt)
VARIADIC(snprintf, __wrap_vsnprintf(s, n, fmt, ap), char *s, size_t n, const char *fmt)
VARIADIC(sprintf, __wrap_vsprintf(s, fmt, ap), char *s, const char *fmt)
VARIADIC(sscanf, __wrap_vsscanf(s, fmt, ap), const char *s, const char *fmt)

// The calls of a stream, each crashing on a null one as glibc's do.
#define CHECKED(type, name, params, args, f) \
  type __real_##name params;                 \
  type __wrap_##name params {                \
    STREAM(f);                               \
    return __real_##name args;               \
  }
CHECKED(char *, fgets, (char *s, int n, FILE *f), (s, n, f), f)
CHECKED(int, fgetc, (FILE *f), (f), f)
CHECKED(int, getc, (FILE *f), (f), f)
CHECKED(int, ungetc, (int c, FILE *f), (c, f), f)
CHECKED(size_t, fread, (void *p, size_t size, size_t n, FILE *f), (p, size, n, f), f)
CHECKED(int, fputs, (const char *s, FILE *f), (s, f), f)
CHECKED(int, fputc, (int c, FILE *f), (c, f), f)
CHECKED(int, putc, (int c, FILE *f), (c, f), f)
CHECKED(size_t, fwrite, (const void *p, size_t size, size_t n, FILE *f), (p, size, n, f), f)
CHECKED(int, fclose, (FILE *f), (f), f)
CHECKED(int, feof, (FILE *f), (f), f)
CHECKED(int, ferror, (FILE *f), (f), f)
CHECKED(int, fseek, (FILE *f, long o, int w), (f, o, w), f)
CHECKED(long, ftell, (FILE *f), (f), f)
