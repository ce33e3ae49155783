// The thread that delivers fired syncs: order, exactly once, off the caller's thread, and freeing a
// channel while its syncs wait or run.
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>
#include "audioSyncDispatcher.h"

namespace {

using namespace std::chrono_literals;

// The record procedure fills this on the dispatcher's thread, so the mutex guards all of it while
// the dispatcher runs. The tests read the vectors without the lock only after stop() has returned.
// Each test declares it before the dispatcher, so it is destroyed after the dispatcher whose
// events point to it.
struct deliveries {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<audioHandle> syncs;
    std::vector<std::thread::id> threads;
    bool holdFirst = false;  // the first procedure waits until released
    bool released = false;

    // Counts every delivery since the test began, not new ones. Gives false after five seconds, so
    // a lost sync fails the test instead of hanging it.
    bool waitFor(std::size_t count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 5s, [&] { return syncs.size() >= count; });
    }
};

// The sync is noted before the hold, so waitFor(1) succeeds while this procedure is still running.
// Waiting on the condition lets go of the mutex, which lets the test set released. Only the first
// delivery holds; later ones find a larger size and pass.
void record(audioHandle sync, audioHandle, std::uint32_t, void *user) {
    auto *seen = static_cast<deliveries *>(user);
    std::unique_lock lock(seen->mutex);
    seen->syncs.push_back(sync);
    seen->threads.push_back(std::this_thread::get_id());
    seen->changed.notify_all();
    if (seen->holdFirst && seen->syncs.size() == 1) seen->changed.wait(lock, [&] { return seen->released; });
}

audioSyncEvent event(audioHandle sync, audioHandle channel, deliveries &seen) { return {record, sync, channel, &seen}; }

TEST(AudioSyncDispatcherTest, DeliversEachSyncOnceInOrderOnItsOwnThread) {
    deliveries seen;
    audioSyncDispatcher dispatcher;
    dispatcher.start();
    EXPECT_FALSE(dispatcher.onDispatchThread());
    for (audioHandle sync = 1; sync <= 5; ++sync) dispatcher.post(event(sync, 100, seen));
    ASSERT_TRUE(seen.waitFor(5));
    // waitFor only proves that at least five came; this pause gives a second delivery of the same
    // sync time to show up.
    std::this_thread::sleep_for(20ms);
    dispatcher.stop();
    EXPECT_EQ(seen.syncs, (std::vector<audioHandle>{1, 2, 3, 4, 5}));
    for (const auto &thread : seen.threads) {
        EXPECT_NE(thread, std::this_thread::get_id());
        EXPECT_EQ(thread, seen.threads[0]);
    }
}

TEST(AudioSyncDispatcherTest, FreeingAChannelDropsItsWaitingSyncsAndWaitsForTheRunningOne) {
    deliveries seen;
    seen.holdFirst = true;
    audioSyncDispatcher dispatcher;
    dispatcher.start();
    dispatcher.post(event(1, 7, seen));
    ASSERT_TRUE(seen.waitFor(1));  // sync 1 of channel 7 now runs and holds
    dispatcher.post(event(2, 7, seen));
    dispatcher.post(event(3, 8, seen));
    // Runs on a thread of its own because the call has to block until sync 1 ends. Sync 2 of
    // channel 7 is dropped and sync 3 of channel 8 stays, hence 1 and 3 at the end.
    auto freeing = std::async(std::launch::async, [&] { dispatcher.channelFreed(7); });
    EXPECT_EQ(freeing.wait_for(100ms), std::future_status::timeout) << "returned while channel 7's procedure ran";
    {
        std::lock_guard lock(seen.mutex);
        seen.released = true;
    }
    seen.changed.notify_all();
    ASSERT_EQ(freeing.wait_for(5s), std::future_status::ready);
    ASSERT_TRUE(seen.waitFor(2));
    std::this_thread::sleep_for(20ms);
    dispatcher.stop();
    EXPECT_EQ(seen.syncs, (std::vector<audioHandle>{1, 3}));
}

TEST(AudioSyncDispatcherTest, NothingIsDeliveredWhileStoppedAndStopDropsTheQueue) {
    deliveries seen;
    seen.holdFirst = true;
    audioSyncDispatcher dispatcher;
    // Posted before start(), so it must not turn up later: the first delivery is sync 2.
    dispatcher.post(event(1, 1, seen));
    dispatcher.start();
    dispatcher.post(event(2, 1, seen));
    ASSERT_TRUE(seen.waitFor(1));
    dispatcher.post(event(3, 1, seen));
    auto stopping = std::async(std::launch::async, [&] { dispatcher.stop(); });
    // Gives stop() time to begin while sync 2 still holds the thread. Released too early, sync 3
    // could be delivered before the stop.
    std::this_thread::sleep_for(50ms);
    {
        std::lock_guard lock(seen.mutex);
        seen.released = true;
    }
    seen.changed.notify_all();
    ASSERT_EQ(stopping.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(seen.syncs, std::vector<audioHandle>{2});

    dispatcher.start();  // and again
    dispatcher.post(event(4, 1, seen));
    // The count includes sync 2 from the first run, so two means that sync 4 has arrived.
    ASSERT_TRUE(seen.waitFor(2));
    dispatcher.stop();
    EXPECT_EQ(seen.syncs, (std::vector<audioHandle>{2, 4}));
}

}  // namespace
