/*
 * Reduces the local clock time to a number that restarts at midnight.
 */
#include "engine/random.h"

#include <ctime>

namespace tavik {

uint32_t SecondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // 23:59:59 gives 82800 + 3540 + 59 = 86399.
  return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace tavik
