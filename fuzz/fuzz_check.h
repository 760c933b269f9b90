#pragma once
// What every fuzz target shares: a check that stops the run, so that the
// fuzzer reports the input.

#include <cstdio>
#include <cstdlib>

namespace tavik::fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
  std::abort();
}

}  // namespace tavik::fuzz

// Unlike assert, never compiled out.
#define FUZZ_CHECK(condition) \
  ((condition) ? void(0) : ::tavik::fuzz::Fail(#condition, __FILE__, __LINE__))
