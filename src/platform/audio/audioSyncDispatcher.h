// The layer's own thread that delivers fired syncs to their procedures, one at a time and in the
// order they fired, away from the mixer so that a procedure may call back into the layer.
#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include "audioSyncSink.h"

class audioSyncDispatcher final : public audioSyncSink {
public:
    audioSyncDispatcher() = default;
    ~audioSyncDispatcher() override;
    audioSyncDispatcher(const audioSyncDispatcher &) = delete;
    audioSyncDispatcher &operator=(const audioSyncDispatcher &) = delete;

    void start();
    // Drops undelivered syncs, waits for a procedure that runs and ends the thread. Not from a procedure.
    void stop();
    bool onDispatchThread() const;

    // Queues a sync for delivery (dropped while the thread does not run).
    void post(const audioSyncEvent &event) override;
    // Drops the channel's undelivered syncs and, off the dispatch thread, waits while one of its
    // procedures runs.
    void channelFreed(audioHandle channel) override;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // a sync was queued, or stop was asked
    std::condition_variable idle_;  // a procedure returned
    std::deque<audioSyncEvent> queue_;
    audioHandle delivering_ = 0;  // the channel whose procedure runs, 0 when none
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id threadId_;
};
