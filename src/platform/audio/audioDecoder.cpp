#include "audioDecoder.h"
#include <SDL.h>
#include <climits>
#include <cstring>
#include "audioPcmSource.h"
#include "audioVorbisSource.h"

namespace {

// A sound decoded whole (an Ogg or WAV effect, a WAV stream) has at most this many frames (about six
// minutes at 44100 Hz, 128 MiB as stereo float), so that a file cannot ask for gigabytes.
constexpr std::size_t maxDecodedFrames = std::size_t{1} << 24;

bool startsWith(const std::uint8_t *data, std::size_t size, const char *magic) {
    const std::size_t length = std::strlen(magic);
    return size >= length && std::memcmp(data, magic, length) == 0;
}

bool isOgg(const std::uint8_t *data, std::size_t size) { return startsWith(data, size, "OggS"); }

std::uint32_t little32(const std::uint8_t *at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

void putLittle32(std::uint8_t *at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The file as SDL is to read it, or null when it is no WAV or a chunk before the audio runs past the end
// (SDL would first allocate what a chunk claims, so a few bytes could ask for gigabytes). A data chunk
// that claims more than the file holds (a file written to a pipe claims 0xFFFFFFFF, a file cut short what
// it meant to hold) is shown to SDL in a copy that claims only the bytes present.
const std::uint8_t *wavWithinFile(const std::uint8_t *data, std::size_t size, std::vector<std::uint8_t> &copy) {
    if (!startsWith(data, size, "RIFF") || size < 12 || std::memcmp(data + 8, "WAVE", 4) != 0) return nullptr;
    for (std::size_t at = 12; at + 8 <= size;) {
        const std::size_t length = little32(data + at + 4);
        const std::size_t present = size - at - 8;
        const bool audio = std::memcmp(data + at, "data", 4) == 0;
        if (length > present) {
            if (!audio) return nullptr;
            copy.assign(data, data + size);
            putLittle32(copy.data() + 4, static_cast<std::uint32_t>(size - 8));
            putLittle32(copy.data() + at + 4, static_cast<std::uint32_t>(present));
            return copy.data();
        }
        if (audio) return data;
        at += 8 + length + (length & 1);
    }
    return nullptr;
}

// Whether the audio SDL read stays within the cap, checked before the conversion multiplies it.
bool withinDecodedCap(const SDL_AudioSpec &format, Uint32 length) {
    const auto frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
    return frameBytes > 0 && length / frameBytes <= maxDecodedFrames;
}

// The audio of a WAV file as stereo float at its own rate (SDL reads the container and the codecs).
std::shared_ptr<const audioPcm> decodeWav(const std::uint8_t *data, std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) return nullptr;
    std::vector<std::uint8_t> copy;
    const std::uint8_t *file = wavWithinFile(data, size, copy);
    if (!file) return nullptr;
    SDL_RWops *reader = SDL_RWFromConstMem(file, static_cast<int>(size));
    if (!reader) return nullptr;
    SDL_AudioSpec wavFormat{};
    Uint8 *wav = nullptr;
    Uint32 wavLength = 0;
    if (!SDL_LoadWAV_RW(reader, 1, &wavFormat, &wav, &wavLength)) return nullptr;

    std::shared_ptr<audioPcm> pcm;
    SDL_AudioCVT convert{};
    if (wavLength > 0 && withinDecodedCap(wavFormat, wavLength) &&
        SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 2,
                          wavFormat.freq) >= 0 &&
        convert.len_mult > 0 && wavLength <= static_cast<Uint32>(INT_MAX / convert.len_mult)) {
        std::vector<Uint8> work(static_cast<std::size_t>(wavLength) * convert.len_mult);
        std::memcpy(work.data(), wav, wavLength);
        convert.buf = work.data();
        convert.len = static_cast<int>(wavLength);
        if (convert.needed == 0 || SDL_ConvertAudio(&convert) == 0) {
            const std::size_t bytes = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : wavLength;
            const std::size_t frames = bytes / (2 * sizeof(float));
            if (frames > 0) {
                pcm = std::make_shared<audioPcm>();
                pcm->rate = wavFormat.freq;
                pcm->frames.resize(frames * 2);
                std::memcpy(pcm->frames.data(), work.data(), frames * 2 * sizeof(float));
            }
        }
    }
    SDL_FreeWAV(wav);
    return pcm;
}

std::shared_ptr<const audioPcm> decodeOgg(const std::uint8_t *data, std::size_t size) {
    auto source = audioVorbisSource::open(std::vector<std::uint8_t>(data, data + size));
    if (!source) return nullptr;
    auto pcm = std::make_shared<audioPcm>();
    pcm->rate = source->rate();
    constexpr std::size_t piece = 4096;
    for (;;) {
        const std::size_t have = pcm->frameCount();
        if (have > maxDecodedFrames) return nullptr;
        pcm->frames.resize((have + piece) * 2);
        const std::size_t got = source->read(pcm->frames.data() + have * 2, piece);
        pcm->frames.resize((have + got) * 2);
        if (got < piece) break;
    }
    if (pcm->frameCount() == 0 || pcm->frameCount() > maxDecodedFrames) return nullptr;
    pcm->frames.shrink_to_fit();
    return pcm;
}

}  // namespace

std::shared_ptr<const audioPcm> audioDecodeAll(const std::uint8_t *data, std::size_t size) {
    if (!data || size == 0) return nullptr;
    return isOgg(data, size) ? decodeOgg(data, size) : decodeWav(data, size);
}

std::unique_ptr<audioSource> audioOpenStream(std::vector<std::uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    if (isOgg(bytes.data(), bytes.size())) return audioVorbisSource::open(std::move(bytes));
    auto pcm = decodeWav(bytes.data(), bytes.size());
    if (!pcm) return nullptr;
    return std::make_unique<audioPcmSource>(std::move(pcm));
}
