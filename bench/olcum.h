#pragma once

#include <QElapsedTimer>
#include <algorithm>
#include <ctime>
#include <vector>

// Timing for the benchmarks: each run's wall clock and this process's own
// processor time beside it, since on a busy machine the wall clock also counts
// the time other programs had the processor.
namespace Olcum {

inline double islemciMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// The middle value of the runs (0 over none).
inline double ortanca(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The runs of one measured step: basla() before it, bitir() after.
struct Kosular {
    std::vector<double> duvar, islemci;
    QElapsedTimer t;
    double bas = 0;
    void basla() {
        t.restart();
        bas = islemciMs();
    }
    void bitir() {
        duvar.push_back(double(t.nsecsElapsed()) / 1e6);
        islemci.push_back(islemciMs() - bas);
    }
    double duvarOrtanca() const { return ortanca(duvar); }
    double islemciOrtanca() const { return ortanca(islemci); }
};

}  // namespace Olcum
