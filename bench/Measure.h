#pragma once
// What every benchmark of the program reports: medians of microseconds.
#include <algorithm>
#include <chrono>
#include <vector>

namespace ket::bench {

using Clock = std::chrono::steady_clock;

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

inline double microseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
}

} // namespace ket::bench
