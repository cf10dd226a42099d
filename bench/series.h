// A figure measured in rounds: its median and its spread (the middle half of the rounds).
#pragma once

#include <algorithm>
#include <vector>

namespace velmo::bench {

class Series {
 public:
  void Add(double value) { values_.push_back(value); }
  bool Empty() const { return values_.empty(); }
  double Median() const { return Quantile(0.5); }
  double Low() const { return Quantile(0.25); }
  double High() const { return Quantile(0.75); }

  // Linear between the two nearest ranks.
  double Quantile(double q) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::sort(sorted.begin(), sorted.end());
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
  }

 private:
  std::vector<double> values_;
};

}  // namespace velmo::bench
