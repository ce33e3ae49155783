/*
 * Runs one worker thread that composes image copies before they are asked for. prepare snapshots
 * the pixels into a job, records it in entries_ and queues it; the worker makes the copy; take
 * waits for the result and turns it into an image if the source is unchanged. The worker never
 * touches entries_, while lock_ guards the queue and each job's made, done and dropped.
 */
#include "zebTransformAhead.h"

#include "zebImageData.h"
#include "zebRenderer.h"

#include <algorithm>
#include <new>

namespace {
// The worker goes before the library does: unloaded, or the program ending after every exit
// handler has run (images may be freed in those).
__attribute__((destructor)) void stopCopiesAhead() { zebTransformAhead::instance().stop(); }
}  // namespace

zebTransformAhead &zebTransformAhead::instance() {
    // Never destroyed, as images may be freed while the program exits.
    static auto *ahead = new zebTransformAhead;
    return *ahead;
}

zebTransformAhead::~zebTransformAhead() { stop(); }

void zebTransformAhead::stop() {
    {
        std::lock_guard guard(lock_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep, which would leave the join below waiting forever.
        stopping_ = true;
        for (Entry &entry : entries_) entry.job->dropped = true;
    }
    entries_.clear();
    jobReady_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void zebTransformAhead::prepare(zebImage *image, const zebTransform::Request &request) {
    forget(image);
    if (stopping_) return;
    const zebImageData *source = zebImageData::of(image);
    zebTransform::Plan plan;
    if (!source || source->derived() || !zebTransform::plan(image->w, image->h, request, plan)) return;
    auto job = std::make_shared<Job>(source->layout());
    job->plan = plan;
    try {
        job->straight = source->straightRows();
        // The first job that gets this far starts the worker. If the snapshot or the thread fails,
        // nothing has been recorded yet and the copy is simply made when asked for.
        if (!worker_.joinable()) worker_ = std::thread(&zebTransformAhead::work, this);
    } catch (const std::exception &) {
        return;
    }
    job->w = image->w;
    job->h = image->h;
    job->smooth = request.smooth;
    // The front entry was prepared longest ago: with six images recorded, a seventh pushes out the
    // first.
    if (entries_.size() == mostImages) drop(entries_.begin());
    entries_.push_back({image, request, job});
    {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(job));
    }
    jobReady_.notify_one();
}

zebImage *zebTransformAhead::take(zebImage *image, const zebTransform::Request &request) {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [image](const Entry &e) { return e.image == image; });
    if (entry == entries_.end()) return nullptr;
    if (!(entry->request == request)) {
        drop(entry);
        return nullptr;
    }
    const std::shared_ptr<Job> job = entry->job;
    entries_.erase(entry);
    zebPixelBuffer made;
    {
        std::unique_lock guard(lock_);
        // This ends for a failed copy too, as the worker sets done even when made is empty; the
        // caller then gets null and composes the copy itself.
        jobDone_.wait(guard, [&job] { return job->done; });
        made = std::move(job->made);
    }
    // Drawn into or written since, the image would not give the same copy.
    const zebImageData *source = zebImageData::of(image);
    if (!made.size() || source->derived() || !source->straightRowsAre(job->straight)) return nullptr;
    return zebImageAdopt(job->plan.w, job->plan.h, std::move(made));
}

// Entries are matched by address alone, so an image must be forgotten before it is freed; a new
// image at the same address would find the old entry.
void zebTransformAhead::forget(const zebImage *image) {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [image](const Entry &e) { return e.image == image; });
    if (entry != entries_.end()) drop(entry);
}

void zebTransformAhead::drop(std::vector<Entry>::iterator entry) {
    {
        std::lock_guard guard(lock_);
        // A queued job stays in the queue and is skipped at its turn; one already started is
        // finished, and its result goes with the last reference.
        entry->job->dropped = true;
    }
    entries_.erase(entry);
}

void zebTransformAhead::work() {
    std::unique_lock guard(lock_);
    for (;;) {
        jobReady_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        if (job->dropped) continue;
        // Composing runs unlocked, so the main thread can queue and drop meanwhile. The job's
        // inputs are not written once it is queued, so reading them needs no lock.
        guard.unlock();
        zebPixelBuffer made = makeCopy(*job);
        guard.lock();
        job->made = std::move(made);
        job->done = true;
        jobDone_.notify_all();
    }
}

zebPixelBuffer zebTransformAhead::makeCopy(const Job &job) {
    // The form zebImageData::source() derives from the same straight pixels, row by row as it does.
    zebPixelBuffer premultiplied;
    try {
        premultiplied = zebPixelBuffer(size_t(job.w) * size_t(job.h) * 4);
    } catch (const std::bad_alloc &) {
        return {};
    }
    auto *pixels = reinterpret_cast<uint32_t *>(premultiplied.data());
    // Snapshot rows have no padding: 10 pixels of 3 bytes make 30-byte rows, so row 2 starts at
    // byte 60.
    const size_t rowBytes = size_t(job.w) * size_t(job.layout.bytesPerPixel());
    bool opaque = true;
    for (int32_t y = 0; y < job.h; ++y)
        job.layout.unpackPremultipliedRow(job.straight.data() + size_t(y) * rowBytes,
                                          pixels + size_t(y) * size_t(job.w), job.w, opaque);
    pixman_image_t *source =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, job.w, job.h, pixels, job.w * int32_t(sizeof(uint32_t)));
    if (!source) return {};
    zebPixelBuffer made = zebTransform::compose(source, job.plan, job.smooth);
    pixman_image_unref(source);
    return made;
}
