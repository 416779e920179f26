// Counts the allocations of a process: loaded before the C library
// (LD_PRELOAD), it takes every call to malloc, calloc, realloc and the
// aligned ones (operator new calls malloc), passes it on to the C library's
// own and, at the end, writes the count to standard error:
//
//   cc -O2 -shared -fPIC -o count_allocations.so bench/count_allocations.c
//   LD_PRELOAD=$PWD/count_allocations.so build/radix solve ... > /dev/null
//   allocations: 2468013
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

extern void* __libc_malloc(size_t size);
extern void* __libc_calloc(size_t count, size_t size);
extern void* __libc_realloc(void* pointer, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

static atomic_ulong allocations;

void* malloc(size_t size) {
  atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
  return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) {
  atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
  return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size) {
  atomic_fetch_add_explicit(&allocations, 1, memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** pointer, size_t alignment, size_t size) {
  *pointer = memalign(alignment, size);
  return *pointer == NULL && size != 0 ? 12 /* ENOMEM */ : 0;
}

__attribute__((destructor)) static void WriteCount(void) {
  char line[64];
  const int length = snprintf(line, sizeof line, "allocations: %lu\n", atomic_load(&allocations));
  if (length > 0) (void)!write(2, line, (size_t)length);
}
