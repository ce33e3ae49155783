// The generated sounds: the effects are WAV files the audio layer's loader accepts, begin and
// end in silence (no click) and do not clip; the music themes decode as stereo Ogg Vorbis of an
// exact loop length whose end runs into its start without a jump.
#include <gtest/gtest.h>

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GeneratorRun.h"
#include "TempDir.h"

namespace {

// Builds the value byte by byte, lowest first, so it works at unaligned offsets and on a host of
// either byte order. The casts through uint8_t keep a negative char from filling the upper bits
// with ones, and the top byte is widened to 32 bits before its shift. The bytes 44 AC 00 00 give
// 0xAC44, which is 44100. The caller must make sure that at + 3 lies inside the string.
std::uint32_t le32(const std::string &b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
std::uint16_t le16(const std::string &b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Interleaved float samples of a whole Ogg Vorbis file.
struct Decoded {
    int channels = 0;
    long rate = 0;
    long long declaredFrames = 0;
    std::vector<float> samples;
    // A default-constructed value has no channels, so the check avoids a division by zero. 8
    // samples in 2 channels are 4 frames.
    long long frames() const { return channels ? static_cast<long long>(samples.size()) / channels : 0; }
};

bool decodeOgg(const std::string &path, Decoded &out) {
    OggVorbis_File file;
    // After a failed open there is no decoder to clear. Past this point each exit has to run
    // ov_clear, which also closes the file.
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    const vorbis_info *info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    // The length the stream claims, kept apart from the number of samples really decoded so that
    // the test can check both.
    out.declaredFrames = ov_pcm_total(&file, -1);
    int section = 0;
    for (;;) {
        float **pcm = nullptr;
        // Returns the frames per channel, at most 4096, with 0 at the end and a negative number on
        // an error. The buffers behind pcm belong to the decoder and last only until the next
        // call, so the samples are copied out at once.
        const long got = ov_read_float(&file, &pcm, 4096, &section);
        if (got < 0) {
            ov_clear(&file);
            return false;
        }
        if (got == 0) break;
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
    }
    ov_clear(&file);
    return true;
}

class SoundgenTest : public ::testing::Test {
protected:
    // The generator runs once for the suite, and the tests share its two folders, so none of them
    // may change the files there.
    static void SetUpTestSuite() {
        dir = new TempDir();
        const TestProcessResult run = runGenerator("soundgen", {dir->file("sounds"), dir->file("music")});
        ASSERT_TRUE(run.exitedWith(0)) << run.err;
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    static TempDir *dir;
};

TempDir *SoundgenTest::dir = nullptr;

TEST_F(SoundgenTest, EffectsAreCleanPcmWaves) {
    struct Effect {
        const char *name;
        double minSeconds, maxSeconds;
    };
    for (const Effect &effect :
         {Effect{"click.wav", 0.05, 0.3}, Effect{"hover.wav", 0.05, 0.3}, Effect{"chime.wav", 0.5, 3.0}}) {
        SCOPED_TRACE(effect.name);
        const std::string path = dir->file(std::string("sounds/") + effect.name);
        const std::string bytes = readWholeFile(path);
        // The header checks read up to byte 43, so a shorter file has to stop the test here.
        ASSERT_GE(bytes.size(), 44u);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(le32(bytes, 4), bytes.size() - 8);
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(le32(bytes, 16), 16u);
        EXPECT_EQ(le16(bytes, 20), 1);  // PCM
        const int channels = le16(bytes, 22);
        EXPECT_EQ(channels, 1);
        EXPECT_EQ(le32(bytes, 24), 44100u);
        // Rate times channels times 2 bytes a sample: 88200 for mono.
        EXPECT_EQ(le32(bytes, 28), 44100u * channels * 2);
        EXPECT_EQ(le16(bytes, 32), channels * 2);
        EXPECT_EQ(le16(bytes, 34), 16);
        EXPECT_EQ(bytes.substr(36, 4), "data");
        // The samples must fill the rest of the file exactly, so no other chunk may follow the 44
        // header bytes.
        ASSERT_EQ(le32(bytes, 40), bytes.size() - 44);

        std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(le16(bytes, 44 + 2 * i));
        const double seconds = static_cast<double>(samples.size()) / 44100.0;
        EXPECT_GE(seconds, effect.minSeconds);
        EXPECT_LE(seconds, effect.maxSeconds);
        EXPECT_LE(std::abs(samples.front()), 328);  // 1 % of full scale
        EXPECT_LE(std::abs(samples.back()), 328);
        int peak = 0;
        // Widened to int first, so that -32768 becomes 32768 and fails the upper limit below just
        // as 32767 does.
        for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3277);
        EXPECT_LT(peak, 32767);

        SDL_AudioSpec wavFormat;
        Uint8 *data = nullptr;
        Uint32 length = 0;
        // Checking the fields is not enough: SDL itself must load the file. It reports the length
        // in bytes, hence twice the sample count.
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &wavFormat, &data, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(wavFormat.freq, 44100);
        EXPECT_EQ(length, samples.size() * 2);
        SDL_FreeWAV(data);
    }
}

TEST_F(SoundgenTest, ThemesAreSeamlessStereoLoops) {
    struct Theme {
        const char *name;
        double seconds;
    };
    const Theme themes[] = {{"theme_calm.ogg", 12.0},
                            {"theme_lively.ogg", 8.0},
                            {"theme_morocco.ogg", 10.0},
                            {"theme_switzerland.ogg", 9.6},
                            {"theme_bonusgame.ogg", 16 * 60.0 / 132}};
    for (const Theme &theme : themes) {
        SCOPED_TRACE(theme.name);
        Decoded sound;
        ASSERT_TRUE(decodeOgg(dir->file(std::string("music/") + theme.name), sound));
        EXPECT_EQ(sound.channels, 2);
        EXPECT_EQ(sound.rate, 44100);
        // Rounded because a length need not be a whole number of frames: 16 * 60 / 132 seconds are
        // 320727.27 frames, so 320727 are expected.
        const long long frames = std::llround(theme.seconds * 44100);
        EXPECT_EQ(sound.declaredFrames, frames);
        // The seam check indexes the samples by this count, so a shorter decode must not reach it.
        ASSERT_EQ(sound.frames(), frames);

        double energy = 0;
        float peak = 0;
        for (float s : sound.samples) {
            energy += s * s;
            peak = std::max(peak, std::abs(s));
        }
        // The root mean square over both channels, which rules out a theme that is nearly silent.
        EXPECT_GT(std::sqrt(energy / sound.samples.size()), 0.02);
        EXPECT_LT(peak, 1.0f);

        // The step from the last frame to the first must look like any other step of the
        // music: no larger than all but the largest thousandth of them. A note cut off at the
        // loop point shows as a jump above that.
        for (int c = 0; c < 2; ++c) {
            std::vector<float> steps;
            for (long long i = 1; i < frames; ++i)
                steps.push_back(std::abs(sound.samples[i * 2 + c] - sound.samples[(i - 1) * 2 + c]));
            std::sort(steps.begin(), steps.end());
            // Multiplied before dividing to keep the integer index exact. A 12 second theme has
            // 529199 steps, so the index is 528669 and 529 steps sort after it.
            const float typicalLarge = steps[steps.size() * 999 / 1000];
            const float seam = std::abs(sound.samples[c] - sound.samples[(frames - 1) * 2 + c]);
            EXPECT_LE(seam, typicalLarge) << "channel " << c;
        }
    }
}

TEST_F(SoundgenTest, SameRunGivesTheSameBytes) {
    TempDir again;
    // Writes to a folder of its own and compares with the suite's run. An Ogg stream carries a
    // serial number, so choosing that at random would already make the files differ.
    const TestProcessResult run = runGenerator("soundgen", {again.file("sounds"), again.file("music")});
    ASSERT_TRUE(run.exitedWith(0)) << run.err;
    for (const char *name :
         {"sounds/click.wav", "sounds/hover.wav", "sounds/chime.wav", "music/theme_calm.ogg", "music/theme_lively.ogg",
          "music/theme_morocco.ogg", "music/theme_switzerland.ogg", "music/theme_bonusgame.ogg"})
        EXPECT_EQ(readWholeFile(again.file(name)), readWholeFile(dir->file(name))) << name;
}

TEST(SoundgenArguments, UnwritableFolderFails) {
    TempDir dir;
    // A plain file stands where the sounds folder should go, which must give exit code 1. A
    // missing argument gives 2.
    const std::string file = dir.write("taken", "a file, not a folder");
    EXPECT_TRUE(runGenerator("soundgen", {file, dir.file("music")}).exitedWith(1));
    EXPECT_TRUE(runGenerator("soundgen", {dir.file("sounds")}).exitedWith(2));
}

}  // namespace
