// Header-only test stand-in for the audio layer: installs an xuiAudioLayer whose
// calls are logged as text, hands out handles, and keeps the slide-end syncs the
// nodes arm so that the test decides when a slide ends (fireSlideEnd).
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>
#include "xuiAudioLayer.h"

// Replaces the audio layer for the object's lifetime with functions that log their call and answer
// at once, without playing anything. The layer's functions capture nothing, so they reach the
// recorder through the static active pointer. Samples, channels, streams and syncs draw their
// handles from one counter. The log, the counter and the armed syncs share m_mutex, which is not
// recursive. Recorders may be nested if they are destroyed in reverse order, since each puts back
// the layer and the pointer it found.
class RecordingAudio {
public:
    struct Sync {
        audioHandle channel;
        audioSyncProc proc;
        void *user;
    };

    RecordingAudio() : m_previous(xuiAudioLayer::current()), m_previousActive(active) {
        // Set before the layer is installed, because its functions dereference active as soon as
        // they are called.
        active = this;
        xuiAudioLayer layer;
        // The comma operator logs first and then returns the handle. The handle is not part of the
        // text; on a new recorder a sample loaded first gets 1 and a channel then taken from it
        // gets 2.
        layer.sampleLoad = [](bool, const void *, uint64_t, uint32_t length, uint32_t max, uint32_t flags) {
            return a().log("SampleLoad " + std::to_string(length) + " " + std::to_string(max) + " " + hex(flags)),
                   a().nextHandle();
        };
        layer.sampleFree = [](audioHandle s) { return a().log("SampleFree " + std::to_string(s)), true; };
        layer.sampleGetChannel = [](audioHandle s, bool onlyNew) {
            return a().log("SampleGetChannel " + std::to_string(s) + (onlyNew ? " new" : " any")), a().nextHandle();
        };
        layer.sampleStop = [](audioHandle s) { return a().log("SampleStop " + std::to_string(s)), true; };
        layer.streamCreateFile = [](bool, const void *, uint64_t, uint64_t length, uint32_t flags) {
            return a().log("StreamCreateFile " + std::to_string(length) + " " + hex(flags)), a().nextHandle();
        };
        layer.streamFree = [](audioHandle c) { return a().log("StreamFree " + std::to_string(c)), true; };
        layer.channelPlay = [](audioHandle c, bool restart) {
            return a().log("Play " + std::to_string(c) + (restart ? " restart" : " resume")), true;
        };
        layer.channelPause = [](audioHandle c) { return a().log("Pause " + std::to_string(c)), true; };
        // Not logged. A channel the test gave no answer for reads as 0, and the count() check
        // keeps the query from adding an entry to the map.
        layer.channelIsActive = [](audioHandle c) { return a().activeAnswer.count(c) ? a().activeAnswer[c] : 0u; };
        layer.channelSetAttributes = [](audioHandle c, int f, int v, int p) {
            return a().log("Set " + std::to_string(c) + " " + std::to_string(f) + " " + std::to_string(v) + " " +
                           std::to_string(p)),
                   true;
        };
        layer.channelSlideAttributes = [](audioHandle c, int f, int v, int p, int ms) {
            return a().log("Slide " + std::to_string(c) + " " + std::to_string(f) + " " + std::to_string(v) + " " +
                           std::to_string(p) + " " + std::to_string(ms)),
                   true;
        };
        layer.channelSetSync = [](audioHandle c, uint32_t type, uint64_t, audioSyncProc proc, void *user) {
            // log() and nextHandle() lock the mutex themselves, so both must run before the lock
            // below is taken, or this thread would deadlock. The type goes into the log alone;
            // fireSlideEnd later picks syncs by channel.
            a().log("SetSync " + std::to_string(c) + " " + hex(type));
            const audioHandle sync = a().nextHandle();
            std::lock_guard lock(a().m_mutex);
            a().m_syncs.push_back({c, proc, user});
            return sync;
        };
        layer.setConfig = [](uint32_t option, uint32_t value) {
            return a().log("SetConfig " + std::to_string(option) + " " + std::to_string(value)), true;
        };
        xuiAudioLayer::install(layer);
    }
    ~RecordingAudio() {
        // The layer goes back before active does, so this recorder's functions are no longer the
        // installed ones when the pointer changes.
        xuiAudioLayer::install(m_previous);
        active = m_previousActive;
    }
    RecordingAudio(const RecordingAudio &) = delete;

    // The slide of the channel reached its target: its one-time syncs fire (on the caller's thread).
    void fireSlideEnd(audioHandle channel) {
        // The due syncs are moved out under the lock and run after it is released. A callback can
        // therefore make audio calls, which lock the mutex again, and a sync it arms on the same
        // channel waits for the next fireSlideEnd.
        std::vector<Sync> due;
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_syncs.begin(); it != m_syncs.end();) {
                if (it->channel == channel) {
                    due.push_back(*it);
                    it = m_syncs.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (const Sync &sync : due) sync.proc(1, sync.channel, 0, sync.user);
    }
    // Counts syncs armed and not yet fired; freeing the channel does not lower the number.
    size_t pendingSyncs(audioHandle channel) {
        std::lock_guard lock(m_mutex);
        size_t n = 0;
        for (const Sync &sync : m_syncs) n += sync.channel == channel;
        return n;
    }
    std::vector<std::string> takeCalls() {
        std::lock_guard lock(m_mutex);
        std::vector<std::string> calls;
        // The swap leaves the log empty, so each call returns what was logged since the one
        // before.
        calls.swap(m_calls);
        return calls;
    }

    std::map<audioHandle, uint32_t> activeAnswer;
    static inline RecordingAudio *active = nullptr;

private:
    static RecordingAudio &a() { return *active; }
    static std::string hex(uint32_t value) {
        char text[16];
        std::snprintf(text, sizeof text, "%x", value);
        return text;
    }
    void log(const std::string &call) {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(call);
    }
    audioHandle nextHandle() {
        std::lock_guard lock(m_mutex);
        // Incremented before it is returned, so the first handle is 1 and 0 stays free.
        return ++m_handles;
    }

    xuiAudioLayer m_previous;
    RecordingAudio *m_previousActive;
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
    std::vector<Sync> m_syncs;
    audioHandle m_handles = 0;
};
