#pragma once
// The one random generator of a run: uniform numbers in [0, 1).

#include <cstdint>
#include <random>

namespace tavik {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double NextUniform() = 0;  // in [0, 1)
};

class MtRandom final : public RandomSource {
 public:
  explicit MtRandom(uint32_t seed) : engine_(seed) {}
  double NextUniform() override { return dist_(engine_); }

 private:
  std::mt19937 engine_;
  std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// The program seeds its generator from the seconds since midnight.
uint32_t SecondsSinceMidnight();

}  // namespace tavik
