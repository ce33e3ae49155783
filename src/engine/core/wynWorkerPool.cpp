/*
 * Queues jobs in a sorted map that worker threads and helping callers empty through the same
 * routine, runWaiting. One mutex guards the queue, the set of running jobs and the counters, and
 * is let go only while a job runs. One condition wakes workers for new jobs, the other wakes
 * callers when a job ends.
 */
#include "wynWorkerPool.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>

#include "osProcessors.h"

// 1 or 2 processors give 1 thread, 4 give 3, and 9 or more give 8.
unsigned wynWorkerPool::defaultThreads() { return std::clamp(osUsableProcessors(), 2u, kMaxThreads + 1) - 1; }

wynWorkerPool::wynWorkerPool(unsigned threads) {
    m_threads.reserve(std::max(threads, 1u));
    try {
        for (unsigned i = 0; i < std::max(threads, 1u); ++i) m_threads.emplace_back(&wynWorkerPool::work, this);
    } catch (const std::system_error &) {
        // The system refused a thread: the pool works with those it has, or on the caller's.
    }
}

wynWorkerPool::~wynWorkerPool() {
    wait();
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // Set under the lock, so a worker cannot miss it between testing its condition and going
        // to sleep.
        m_stopping = true;
    }
    m_jobReady.notify_all();
    for (std::thread &thread : m_threads) thread.join();
}

uint64_t wynWorkerPool::run(std::function<void()> job, uint64_t size) {
    if (m_threads.empty()) {
        job();
        return m_given++;
    }
    uint64_t given;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        given = m_given++;
        m_jobs.emplace(Place{size, given}, std::move(job));
        ++m_unfinished;
    }
    m_jobReady.notify_one();
    return given;
}

void wynWorkerPool::finish(uint64_t job) {
    std::unique_lock<std::mutex> hold(m_lock);
    const auto waiting =
        std::find_if(m_jobs.begin(), m_jobs.end(), [job](const auto &entry) { return entry.first.given == job; });
    if (waiting != m_jobs.end()) {
        runWaiting(hold, size_t(std::distance(m_jobs.begin(), waiting)));
        return;
    }
    // A number in neither m_jobs nor m_taken belongs to a finished job, so this returns at once.
    m_jobDone.wait(hold, [this, job] { return m_taken.count(job) == 0; });
}

void wynWorkerPool::wait() {
    std::unique_lock<std::mutex> hold(m_lock);
    m_jobDone.wait(hold, [this] { return m_unfinished == 0; });
}

void wynWorkerPool::helpAndWait() {
    // With 3 idle threads and 5 waiting jobs the caller runs the fourth in order, leaving the
    // first three.
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_jobs.size() > freeThreads()) runWaiting(hold, freeThreads());
    m_jobDone.wait(hold, [this] { return m_unfinished == 0; });
}

void wynWorkerPool::work() {
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_jobReady.wait(hold, [this] { return m_stopping || !m_jobs.empty(); });
        // An empty queue here means the pool is stopping; queued jobs are run before a thread
        // ends.
        if (m_jobs.empty()) return;
        ++m_running;
        runWaiting(hold, 0);
        --m_running;
    }
}

void wynWorkerPool::runWaiting(std::unique_lock<std::mutex> &hold, size_t place) noexcept {
    auto taken = m_jobs.extract(std::next(m_jobs.begin(), ptrdiff_t(place)));
    const uint64_t given = taken.key().given;
    std::function<void()> job = std::move(taken.mapped());
    // Entered before the lock is let go, so finish() finds an unfinished job either waiting or
    // taken.
    m_taken.insert(given);
    hold.unlock();
    job();
    hold.lock();
    m_taken.erase(given);
    --m_unfinished;
    // Each job's end, for a caller waiting on that job or on all of them.
    m_jobDone.notify_all();
}
