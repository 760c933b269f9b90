#pragma once
// A RandomSource for tests: hands out the given values in order and starts
// again from the first when they run out; counts what it handed out.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/random.h"

namespace tavik::testing {

class SequenceRandom final : public RandomSource {
 public:
  explicit SequenceRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) {
    if (values_.empty()) {
      ADD_FAILURE() << "SequenceRandom needs at least one value";
      values_ = {0.0};
    }
  }

  double NextUniform() override {
    const double value = values_[next_];
    next_ = (next_ + 1) % values_.size();
    ++drawn;
    return value;
  }

  int drawn = 0;

 private:
  std::vector<double> values_;
  size_t next_ = 0;
};

}  // namespace tavik::testing
