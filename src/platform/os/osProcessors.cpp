/*
 * Counts the affinity mask, and falls back to the hardware's count when the mask cannot be read.
 */
#include "osProcessors.h"

#include <sched.h>

#include <thread>

unsigned osUsableProcessors() noexcept {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return unsigned(CPU_COUNT(&set));
    const unsigned all = std::thread::hardware_concurrency();
    return all > 0 ? all : 1;
}
