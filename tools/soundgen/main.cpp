// soundgen <sounds folder> <music folder>
//
// Synthesises the interface sounds as WAV into the first folder and the
// music loops as Ogg Vorbis into the second.
#include "makeFolder.h"
#include "musicLoops.h"
#include "oggEncoder.h"
#include "soundEffects.h"
#include "waveFile.h"
#include "writeWholeFile.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Low quality keeps the archive small; the themes are simple tones.
constexpr float kMusicQuality = 0.0f;

// The encoder fetches samples through the callback. The buffer keeps its channels interleaved, so
// in stereo frame 3, channel 1 is sample 7. The callback refers to the sound's own samples, which
// must stay alive until encode() returns.
bool saveOgg(const std::string &path, const SoundBuffer &sound, int serial) {
    const std::vector<float> &samples = sound.samples();
    const int channels = sound.channels();
    const auto sample = [&](std::int64_t frame, int channel) {
        return samples[static_cast<std::size_t>(frame * channels + channel)];
    };
    std::string bytes;
    // The file is written only after encoding succeeds, so a failed encode leaves nothing new on
    // disk.
    return OggEncoder::encode(SoundBuffer::kRate, channels, sound.frames(), sample, kMusicQuality, serial, bytes) &&
           writeWholeFile(path, bytes);
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when a folder or file cannot be made and 0 when
// everything is written. The first failure ends the run, and files written before it remain.
int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <sounds folder> <music folder>\n");
        return 2;
    }
    const std::filesystem::path sounds(argv[1]);
    const std::filesystem::path music(argv[2]);
    // Both folders are made first, so a bad music path shows up before any sound is synthesised.
    if (!makeFolder(sounds) || !makeFolder(music)) return 1;

    struct Effect {
        const char *name;
        std::function<SoundBuffer()> make;
    };
    // The table holds functions, not sounds: each is synthesised when the loop reaches it and
    // dropped once saved. A new effect needs just a row here.
    const Effect effects[] = {{"click.wav", SoundEffects::click},
                              {"hover.wav", SoundEffects::hover},
                              {"chime.wav", SoundEffects::chime},
                              {"found.wav", SoundEffects::found},
                              {"miss.wav", SoundEffects::miss},
                              {"pickup.wav", SoundEffects::pickup},
                              {"listfill.wav", SoundEffects::listFill},
                              {"hintready.wav", SoundEffects::hintReady},
                              {"clockwarning.wav", SoundEffects::clockWarning},
                              {"clockalarm.wav", SoundEffects::clockAlarm},
                              {"amulet.wav", SoundEffects::amulet},
                              {"simonlight.wav", SoundEffects::simonLight}};
    for (const Effect &effect : effects)
        if (!WaveFile::save((sounds / effect.name).string(), effect.make())) return 1;
    constexpr int kSimonPads = 6;
    // Pads count from 0 in the code and from 1 in the file names, so pad 0 becomes simonpad1.wav
    // and pad 5 simonpad6.wav.
    for (int pad = 0; pad < kSimonPads; ++pad)
        if (!WaveFile::save((sounds / ("simonpad" + std::to_string(pad + 1) + ".wav")).string(),
                            SoundEffects::simonPad(pad)))
            return 1;

    struct Theme {
        const char *name;
        std::function<SoundBuffer()> make;
        // The Ogg stream's serial number. It is fixed per theme and differs between them, so it
        // does not change from one run to the next.
        int serial;
    };
    const Theme themes[] = {{"theme_calm.ogg", MusicLoops::calm, 0x51a0c41},
                            {"theme_lively.ogg", MusicLoops::lively, 0x51a0c42},
                            {"theme_morocco.ogg", MusicLoops::morocco, 0x51a0c43},
                            {"theme_switzerland.ogg", MusicLoops::switzerland, 0x51a0c44},
                            {"theme_bonusgame.ogg", MusicLoops::bonus, 0x51a0c45}};
    for (const Theme &theme : themes)
        if (!saveOgg((music / theme.name).string(), theme.make(), theme.serial)) return 1;
    return 0;
}
