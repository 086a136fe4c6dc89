// A progress that keeps every step it is told and cancels at a chosen one, as a user who
// presses Cancel after a while.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/base/progress.h"

class CountingProgress : public Progress {
public:
    // Cancels at step `cancelAt` (from 1) and every step after it; 0 never cancels.
    explicit CountingProgress(int cancelAt = 0) : m_cancelAt(cancelAt) {}

    bool Advance(int64_t done, int64_t total) override {
        steps.emplace_back(done, total);
        return m_cancelAt == 0 || int(steps.size()) < m_cancelAt;
    }

    // (done, total) of every step, in order.
    std::vector<std::pair<int64_t, int64_t>> steps;

    // The steps went forward only, within their total, and ended at it.
    bool RanToTheEnd() const {
        if (steps.empty()) return false;
        for (size_t i = 0; i < steps.size(); ++i) {
            const auto [done, total] = steps[i];
            if (done < 0 || done > total || total != steps.front().second) return false;
            if (i > 0 && done < steps[i - 1].first) return false;
        }
        return steps.back().first == steps.back().second;
    }

private:
    int m_cancelAt;
};
