/*
 * The flat BASS-style entry points, which hand their arguments to the mixer, the game clock or the
 * system object behind audioSystem::instance(). Sounds are taken from memory only: the two loading
 * calls first turn pointer, offset and length into a byte address, and return handle 0 when that
 * fails. The remaining calls pass the mixer's or the system's result straight back.
 */
#include "audioLayer.h"
#include <limits>
#include "audioSystem.h"

namespace {

audioMixer &mixer() { return audioSystem::instance().mixer(); }

// The bytes a memory call names, or null when they cannot be addressed.
const std::uint8_t *memoryBytes(bool memory, const void *file, std::uint64_t offset, std::uint64_t length) {
    // The length is subtracted from the limit, not added to the offset, because that sum could
    // wrap. With a 32-bit size_t and a length of 16, offsets up to 4294967279 pass.
    if (!memory || !file || length == 0 || offset > std::numeric_limits<std::size_t>::max() - length) return nullptr;
    return static_cast<const std::uint8_t *>(file) + offset;
}

}  // namespace

bool BASS_Init(int device, std::uint32_t frequency, std::uint32_t, void *, const void *) {
    return audioSystem::instance().init(device, frequency);
}

bool BASS_Free() { return audioSystem::instance().free(); }

bool BASS_SetConfig(std::uint32_t option, std::uint32_t value) { return mixer().setGlobalVolume(option, value); }

audioHandle BASS_SampleLoad(bool memory, const void *file, std::uint64_t offset, std::uint32_t length,
                            std::uint32_t maxPlaybacks, std::uint32_t flags) {
    const std::uint8_t *data = memoryBytes(memory, file, offset, length);
    return data ? mixer().loadSample(data, length, maxPlaybacks, flags) : 0;
}

bool BASS_SampleFree(audioHandle sample) { return mixer().freeSample(sample); }

audioHandle BASS_SampleGetChannel(audioHandle sample, bool onlyNew) { return mixer().sampleChannel(sample, onlyNew); }

bool BASS_SampleStop(audioHandle sample) { return mixer().stopSample(sample); }

audioHandle BASS_StreamCreateFile(bool memory, const void *file, std::uint64_t offset, std::uint64_t length,
                                  std::uint32_t flags) {
    const std::uint8_t *data = memoryBytes(memory, file, offset, length);
    // Where size_t is narrower than 64 bits, a longer length makes the subtraction in memoryBytes
    // wrap, so this test is what keeps the cast below from cutting the length short.
    if (!data || length > std::numeric_limits<std::size_t>::max()) return 0;
    return mixer().createStream(data, static_cast<std::size_t>(length), flags);
}

bool BASS_StreamFree(audioHandle stream) { return mixer().freeStream(stream); }

bool BASS_ChannelPlay(audioHandle channel, bool restart) { return mixer().play(channel, restart); }

bool BASS_ChannelPause(audioHandle channel) { return mixer().pause(channel); }

std::uint32_t BASS_ChannelIsActive(audioHandle channel) { return mixer().activity(channel); }

bool BASS_ChannelSetAttributes(audioHandle channel, int frequency, int volume, int pan) {
    return mixer().setAttributes(channel, frequency, volume, pan);
}

bool BASS_ChannelSlideAttributes(audioHandle channel, int frequency, int volume, int pan, int milliseconds) {
    return mixer().slideAttributes(channel, frequency, volume, pan, milliseconds);
}

audioHandle BASS_ChannelSetSync(audioHandle channel, std::uint32_t type, std::uint64_t, audioSyncProc proc,
                                void *user) {
    return mixer().setSync(channel, type, proc, user);
}

// Has to come before BASS_Init, since the game clock refuses to start while it has no counter.
void audioUseGameClock(std::uint32_t (*ticks)()) { audioSystem::instance().gameClock().setTicks(ticks); }

// Taking the total also resets it to zero, so two readers would split the time between them.
std::uint64_t audioTakeCatchUpMicroseconds() { return audioSystem::instance().gameClock().takeCatchUpMicroseconds(); }
