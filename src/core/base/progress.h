// Long work (printing thousands of rows, reading a large listing page) tells how far it has
// come and learns whether the user wants it to go on. The editor answers with a progress
// dialog that has a Cancel button; the command-line tool passes none; tests pass their own.
#pragma once

#include <cstdint>

class Progress {
public:
    virtual ~Progress() = default;
    // `done` of `total` steps are done (0 <= done <= total, done never going back). False when
    // the user cancelled: the work stops and leaves everything as it was before it began.
    virtual bool Advance(int64_t done, int64_t total) = 0;
};

// Reports to `progress` when there is one; false when the work is to stop.
inline bool KeepGoing(Progress* progress, int64_t done, int64_t total) {
    return progress == nullptr || progress->Advance(done, total);
}
