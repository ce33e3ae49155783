/*
 * Events from post wait in a queue that a single thread empties from the front, with mutex_
 * guarding the state both sides use. The lock is released while a procedure runs, and delivering_
 * holds its channel meanwhile. That lets channelFreed first remove what is queued for a channel
 * and then wait on idle_ until its running procedure has returned.
 */
#include "audioSyncDispatcher.h"
#include <algorithm>

audioSyncDispatcher::~audioSyncDispatcher() { stop(); }

void audioSyncDispatcher::start() {
    std::lock_guard lock(mutex_);
    if (running_) return;
    running_ = true;
    stopping_ = false;
    thread_ = std::thread(&audioSyncDispatcher::run, this);
    threadId_ = thread_.get_id();
}

void audioSyncDispatcher::stop() {
    {
        std::lock_guard lock(mutex_);
        if (!running_) return;
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined without the mutex, which run needs to come out of its wait and see stopping_.
    thread_.join();
    std::lock_guard lock(mutex_);
    running_ = false;
    threadId_ = {};
}

bool audioSyncDispatcher::onDispatchThread() const {
    std::lock_guard lock(mutex_);
    return running_ && threadId_ == std::this_thread::get_id();
}

void audioSyncDispatcher::post(const audioSyncEvent &event) {
    {
        std::lock_guard lock(mutex_);
        if (!running_ || stopping_) return;
        queue_.push_back(event);
    }
    wake_.notify_one();
}

void audioSyncDispatcher::channelFreed(audioHandle channel) {
    std::unique_lock lock(mutex_);
    std::erase_if(queue_, [channel](const audioSyncEvent &event) { return event.channel == channel; });
    // A procedure that frees its own channel would otherwise wait here for its own return.
    if (threadId_ == std::this_thread::get_id()) return;
    idle_.wait(lock, [&] { return delivering_ != channel; });
}

void audioSyncDispatcher::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const audioSyncEvent event = queue_.front();
        queue_.pop_front();
        delivering_ = event.channel;
        lock.unlock();
        event.proc(event.sync, event.channel, 0, event.user);
        lock.lock();
        delivering_ = 0;
        idle_.notify_all();
    }
}
