// The benchmarks' shares of a time (the game's tick, a budget): the CPU time an iteration takes
// as a plain percentage, with the clock they measure it by.
#pragma once
#include <benchmark/benchmark.h>

#include <time.h>

// The CPU time of the calling thread so far, in seconds: the clock of the benchmarks' CPU column.
inline double benchCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The counter of an iteration's share of a time, in percent: `seconds` spent over all the
// iterations, per iteration, over the time `of`, in seconds.
inline void benchPercentOf(benchmark::State &state, const char *name, double seconds, double of) {
    state.counters[name] = 100 * seconds / double(state.iterations()) / of;
}
