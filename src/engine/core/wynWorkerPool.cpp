#include "wynWorkerPool.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>

#include "osProcessors.h"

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
        m_stopping = true;
    }
    m_jobReady.notify_all();
    for (std::thread &thread : m_threads) thread.join();
}

void wynWorkerPool::run(std::function<void()> job, uint64_t size) {
    if (m_threads.empty()) {
        job();
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_jobs.emplace(Place{size, m_given++}, std::move(job));
        ++m_unfinished;
    }
    m_jobReady.notify_one();
}

void wynWorkerPool::wait() {
    std::unique_lock<std::mutex> hold(m_lock);
    m_allDone.wait(hold, [this] { return m_unfinished == 0; });
}

void wynWorkerPool::helpAndWait() {
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_jobs.size() > freeThreads()) runWaiting(hold, freeThreads());
    m_allDone.wait(hold, [this] { return m_unfinished == 0; });
}

void wynWorkerPool::work() {
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_jobReady.wait(hold, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty()) return;
        ++m_running;
        runWaiting(hold, 0);
        --m_running;
    }
}

void wynWorkerPool::runWaiting(std::unique_lock<std::mutex> &hold, size_t place) noexcept {
    std::function<void()> job = std::move(m_jobs.extract(std::next(m_jobs.begin(), ptrdiff_t(place))).mapped());
    hold.unlock();
    job();
    hold.lock();
    if (--m_unfinished == 0) m_allDone.notify_all();
}
