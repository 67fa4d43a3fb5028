// Linked with every C++ solution: where memory runs out, operator new ends
// the program as the judge's does, with std::bad_alloc's words and SIGABRT.
// This libc++, built without exceptions, would return a null pointer, and
// the solution would then write through it.
#include <cstdio>
#include <cstdlib>
#include <new>

void *operator new(std::size_t n) {
  if (void *p = std::malloc(n ? n : 1)) return p;
  std::fputs("terminate called after throwing an instance of 'std::bad_alloc'\n  what():  std::bad_alloc\n", stderr);
  std::abort();
}

void *operator new[](std::size_t n) { return ::operator new(n); }
void *operator new(std::size_t n, const std::nothrow_t &) noexcept { return std::malloc(n ? n : 1); }
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept { return std::malloc(n ? n : 1); }
