// Turned and scaled copies made ahead on a worker thread. The main thread names the copy it
// expects to ask zebTransform for next (an animation knows its next frame) and goes on; when it
// then asks for exactly that copy of the image, its pixels unchanged, the copy made ahead is
// handed over, waited for if it is not finished yet. It is made from a snapshot of the straight
// pixels, premultiplied and sampled as zebTransform makes its copies, so the two are the same to
// the bit; any other request, or a changed image, makes its copy as before. Each image has one
// copy ahead at most, and a few images together: a new one replaces the image's last.
// prepare, take and forget are for the main thread.
#ifndef ZEB_TRANSFORM_AHEAD_H
#define ZEB_TRANSFORM_AHEAD_H

#include "zebPixelBuffer.h"
#include "zebPixelLayout.h"
#include "zebPlatform.h"
#include "zebTransform.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class ZEB_API zebTransformAhead {
public:
    // The images that may have a copy ahead at once: an animated image and the few that turn
    // with it (its shadows and highlights).
    static constexpr size_t mostImages = 6;

    static zebTransformAhead &instance();
    zebTransformAhead() = default;
    ~zebTransformAhead();
    zebTransformAhead(const zebTransformAhead &) = delete;
    zebTransformAhead &operator=(const zebTransformAhead &) = delete;

    // Starts making the image's copy for the request; nothing for an unknown image, one holding
    // a form of its own (drawn into, say) or a request that makes no copy.
    void prepare(zebImage *image, const zebTransform::Request &request);
    // The copy made ahead for exactly this request of the unchanged image, as a new image with
    // reference count 0; null otherwise. The image has no copy ahead afterwards.
    zebImage *take(zebImage *image, const zebTransform::Request &request);
    // The image's copy ahead dropped (the image goes).
    void forget(const zebImage *image);
    // Drops the copies not yet made and joins the worker; no copy is made ahead afterwards.
    void stop();
    // The images that have a copy ahead.
    size_t pending() const { return entries_.size(); }

private:
    struct Job {
        explicit Job(const zebPixelLayout &layout) : layout(layout) {}
        // The source's straight pixels as stored, their layout and size.
        zebPixelBuffer straight;
        zebPixelLayout layout;
        int32_t w = 0;
        int32_t h = 0;
        zebTransform::Plan plan{};
        bool smooth = false;
        // Under lock_: the copy, once the worker is done with the job; a job dropped before it
        // started is not made.
        zebPixelBuffer made;
        bool done = false;
        bool dropped = false;
    };
    struct Entry {
        const zebImage *image;
        zebTransform::Request request;
        std::shared_ptr<Job> job;
    };

    void drop(std::vector<Entry>::iterator entry);
    void work();
    static zebPixelBuffer makeCopy(const Job &job);

    std::vector<Entry> entries_;
    std::mutex lock_;
    std::condition_variable jobReady_;
    std::condition_variable jobDone_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

#endif
