// A few threads that run jobs the main thread hands them, for work that touches nothing but its
// own data (decoding bytes already read). Jobs start several at once, the largest waiting job
// first (jobs of one size in the order given), so that the longest ones are not left to run
// alone at the end; the main thread reads what a job wrote only after wait(), helpAndWait() or
// that job's finish(), which order its writes before it. The threads start with the pool and are joined when
// it goes.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

class wynWorkerPool {
public:
    // The number of threads a pool is given by default: one fewer than the processors the process
    // may use, at least 1, at most kMaxThreads. The main thread hands the jobs over for the first
    // part of its work, on a processor of its own, and then runs what waits beyond the free ones
    // beside them (helpAndWait).
    static constexpr unsigned kMaxThreads = 8;
    static unsigned defaultThreads();

    explicit wynWorkerPool(unsigned threads = defaultThreads());
    // Waits for the jobs handed so far, then joins the threads.
    ~wynWorkerPool();
    wynWorkerPool(const wynWorkerPool &) = delete;
    wynWorkerPool &operator=(const wynWorkerPool &) = delete;

    // Queues a job of the given size (a measure of its work, such as the bytes it decodes); runs
    // it at once on the calling thread when the system gave the pool no thread. A job must not
    // throw (one that does ends the program). Returns the job's number, for finish().
    uint64_t run(std::function<void()> job, uint64_t size = 0);
    // Returns once the job numbered `job` has finished: runs it on the calling thread if no
    // thread has taken it yet, or waits for the thread that has.
    void finish(uint64_t job);
    // Returns once every job handed so far has finished.
    void wait();
    // Runs waiting jobs on the calling thread too, in the order the threads take them, while more
    // wait than the pool has free threads: each free thread is left one of the largest, the caller
    // takes the next, so a thread that has not run yet (on a busy or single processor) still gets
    // the job it will take. Then returns once every job handed so far has finished.
    void helpAndWait();

private:
    // Waiting jobs sort the largest first, then by the order they were given.
    struct Place {
        uint64_t size;
        uint64_t given;
        bool operator<(const Place &other) const {
            return size != other.size ? size > other.size : given < other.given;
        }
    };

    void work();
    // The threads not running a job.
    size_t freeThreads() const { return m_threads.size() - m_running; }
    // Runs the waiting job at the place given (0 the first) with the lock let go; holds it again
    // on return. A job that throws ends the program on the caller's thread as on a worker's.
    void runWaiting(std::unique_lock<std::mutex> &hold, size_t place) noexcept;

    std::mutex m_lock;
    std::condition_variable m_jobReady;
    std::condition_variable m_jobDone;
    std::map<Place, std::function<void()>> m_jobs;
    std::set<uint64_t> m_taken;  // the numbers of the jobs running now
    uint64_t m_given = 0;
    size_t m_unfinished = 0;
    size_t m_running = 0;  // the jobs the threads run now
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};
