// Sound files decoded from memory: WAV and Ogg Vorbis into whole effects and into streams, and bad
// data refused without a crash.
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "AudioFixtures.h"
#include "audioDecoder.h"

namespace {

// The largest level of the left channel over a range of frames.
float peak(const std::vector<float> &frames, std::size_t from, std::size_t to) {
    // Frames hold left and right samples in turn, so index 2 * frame is the left one. The absolute
    // value lets troughs count as well as crests, and an empty range gives 0.
    float most = 0;
    for (std::size_t frame = from; frame < to; ++frame) most = std::max(most, std::fabs(frames[2 * frame]));
    return most;
}

// The root mean square of one channel (0 left, 1 right) over a range of frames.
double rms(const std::vector<float> &frames, int channel, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t frame = from; frame < to; ++frame)
        sum += double(frames[2 * frame + channel]) * frames[2 * frame + channel];
    // The range must not be empty, or this divides zero by zero. A sine of amplitude 0.5 comes out
    // near 0.354, the figure behind the bounds the tests set.
    return std::sqrt(sum / double(to - from));
}

// The frequency of the left channel over a range of frames at rate, from its rising zero crossings.
double frequency(const std::vector<float> &frames, int rate, std::size_t from, std::size_t to) {
    int rises = 0;
    // Starts one frame in because each step looks back at the previous sample. A sample of exactly
    // 0 counts as risen, so a crossing that lands on zero is counted once, not twice.
    for (std::size_t frame = from + 1; frame < to; ++frame)
        rises += frames[2 * (frame - 1)] < 0 && frames[2 * frame] >= 0;
    // Rises per frame times frames per second. For 441 Hz at 44100 over 12700 frames that is 127
    // rises, and one rise more or less moves the result by about 3.5 Hz, which sets how tight a
    // tolerance can be.
    return rises * double(rate) / double(to - from);
}

// Drains the stream in pieces of up to 1000 frames until a read returns 0. It leaves the stream at
// its end, so a caller must rewind before reading it again.
std::vector<float> readAll(audioSource &source) {
    std::vector<float> out;
    std::vector<float> piece(2 * 1000);
    // The count read is in frames while the buffer holds floats, hence the doubling when the piece
    // is appended. Only the part just filled is copied, as a read may return fewer frames than
    // asked for.
    while (const std::size_t got = source.read(piece.data(), 1000))
        out.insert(out.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got * 2));
    return out;
}

TEST(AudioDecoderTest, WavBecomesStereoFloatAtItsOwnRate) {
    struct wavCase {
        int rate;
        int channels;
        int bits;
        double left;
        double right;
        double tolerance;
    };
    // The tolerances follow the sample size: one step of 16 bits is about 0.00003 of full scale,
    // one step of 8 bits about 0.008. The differing left and right values would show swapped
    // channels.
    const wavCase cases[] = {{44100, 1, 16, 0.5, 0.5, 1e-4},
                             {22050, 2, 16, -0.25, 0.75, 1e-4},
                             {11025, 1, 8, 0.5, 0.5, 1e-2},
                             {48000, 2, 8, 0.25, -0.5, 1e-2}};
    for (const wavCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rate << " Hz, " << c.channels << " channels, " << c.bits << " bits");
        const auto wav = audioFixtureWav(c.rate, c.channels, c.bits, 777,
                                         [&](std::size_t, int channel) { return channel == 0 ? c.left : c.right; });
        const auto pcm = audioDecodeAll(wav.data(), wav.size());
        ASSERT_TRUE(pcm);
        EXPECT_EQ(pcm->rate, c.rate);
        ASSERT_EQ(pcm->frameCount(), 777u);
        EXPECT_NEAR(pcm->frames[2 * 500], c.left, c.tolerance);
        // A mono file has no right channel, so its one channel is expected on both sides and
        // c.right goes unused.
        EXPECT_NEAR(pcm->frames[2 * 500 + 1], c.channels == 1 ? c.left : c.right, c.tolerance);
    }
}

TEST(AudioDecoderTest, OggDecodesWholeAndAsAStreamThatRewinds) {
    const int rate = 22050;
    const std::size_t frames = rate;  // one second
    const auto ogg = audioFixtureOgg(rate, 2, frames, audioFixtureSine(440, 0.5, rate));
    const auto pcm = audioDecodeAll(ogg.data(), ogg.size());
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->rate, rate);
    EXPECT_EQ(pcm->frameCount(), frames);
    // Vorbis is lossy, so the level is only compared within a tolerance, and the first and last
    // 1000 frames are left out to keep the sound's abrupt start and end from affecting the peak.
    EXPECT_NEAR(peak(pcm->frames, 1000, frames - 1000), 0.5f, 0.05f);

    const auto stream = audioOpenStream(ogg);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->rate(), rate);
    const auto first = readAll(*stream);
    // Exact equality of floats and of length: reading in pieces must give the very samples that
    // decoding in one go gives.
    EXPECT_EQ(first, pcm->frames);
    // The stream is at its end here. The second pass must match the first to the last sample, so
    // nothing of the decoder's state may carry over a rewind.
    stream->rewind();
    const auto second = readAll(*stream);
    EXPECT_EQ(second, first);
}

TEST(AudioDecoderTest, MonoOggFillsBothSides) {
    const auto ogg = audioFixtureOgg(44100, 1, 4410, audioFixtureSine(1000, 0.4, 44100));
    const auto pcm = audioDecodeAll(ogg.data(), ogg.size());
    ASSERT_TRUE(pcm);
    for (std::size_t frame : {100u, 2000u, 4000u}) EXPECT_EQ(pcm->frames[2 * frame], pcm->frames[2 * frame + 1]);
}

TEST(AudioDecoderTest, OggWithMoreChannelsMixesDownByTheFormatsChannelOrder) {
    // Where a file channel should be heard in the stereo result; the switch below turns each place
    // into bounds on the two sides.
    enum place { left, right, both, nowhere };
    struct layoutCase {
        int channels;
        std::vector<place> places;  // each channel's place in the file, in the order the format defines
    };
    const layoutCase cases[] = {
        {3, {left, both, right}},                              // left, centre, right
        {4, {left, right, left, right}},                       // front left and right, rear left and right
        {5, {left, both, right, left, right}},                 // front left, centre, front right, rear left and right
        {6, {left, both, right, left, right, nowhere}},        // and the low-frequency channel
        {7, {left, both, right, left, right, both, nowhere}},  // side left and right, rear centre, LFE
        {8, {left, both, right, left, right, left, right, nowhere}},  // sides, rears, LFE
    };
    const int rate = 22050;
    const std::size_t frames = rate / 4;
    const auto sine = audioFixtureSine(440, 0.5, rate);
    for (const layoutCase &c : cases) {
        // Only one channel sounds in each file, so whatever is heard left or right can only have
        // come from that channel. A six-channel layout thus makes six files.
        for (int sounding = 0; sounding < c.channels; ++sounding) {
            SCOPED_TRACE(::testing::Message() << c.channels << " channels, sound in channel " << sounding);
            const auto ogg = audioFixtureOgg(rate, c.channels, frames, [&](std::size_t frame, int channel) {
                return channel == sounding ? sine(frame, 0) : 0.0;
            });
            const auto pcm = audioDecodeAll(ogg.data(), ogg.size());
            ASSERT_TRUE(pcm);
            ASSERT_EQ(pcm->frameCount(), frames);
            // Of the 5512 frames, 1000 to 4511 are measured, clear of both ends.
            const double l = rms(pcm->frames, 0, 1000, frames - 1000);
            const double r = rms(pcm->frames, 1, 1000, frames - 1000);
            // The source sine has an RMS of about 0.354, so 0.05 accepts any mixing gain above
            // roughly 0.14. The quiet side is bounded relative to the loud one; for a channel that
            // goes nowhere there is no loud side, so the bound is absolute.
            switch (c.places[sounding]) {
                case left:
                    EXPECT_GT(l, 0.05);
                    EXPECT_LT(r, 0.1 * l);
                    break;
                case right:
                    EXPECT_GT(r, 0.05);
                    EXPECT_LT(l, 0.1 * r);
                    break;
                case both:
                    EXPECT_GT(l, 0.05);
                    EXPECT_NEAR(r, l, 0.1 * l);
                    break;
                case nowhere:
                    EXPECT_LT(l, 0.005);
                    EXPECT_LT(r, 0.005);
                    break;
            }
        }
    }
}

TEST(AudioDecoderTest, ChainedOggPlaysEveryLinkAtItsOwnPitch) {
    // Three links of a third of a second each, all sounding 441 Hz: at 44100 Hz, 22050 Hz (mono) and
    // 44100 Hz again. The whole comes out at the first link's rate.
    struct link {
        int rate;
        int channels;
    };
    const link links[] = {{44100, 2}, {22050, 1}, {44100, 2}};
    std::vector<std::uint8_t> chained;
    int serial = 1;
    for (const link &l : links) {
        // Each link gets its own serial number, because Ogg tells the logical streams of a chain
        // apart by it.
        const auto ogg =
            audioFixtureOgg(l.rate, l.channels, std::size_t(l.rate / 3), audioFixtureSine(441, 0.5, l.rate), serial++);
        chained.insert(chained.end(), ogg.begin(), ogg.end());
    }
    const auto pcm = audioDecodeAll(chained.data(), chained.size());
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->rate, 44100);
    const std::size_t third = 44100 / 3;
    // The links hold 14700, 7350 and 14700 frames. The middle one doubles to 14700 when brought to
    // 44100 Hz, and the slack of 50 allows for rounding in that conversion.
    EXPECT_NEAR(double(pcm->frameCount()), 3.0 * third, 50);
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(::testing::Message() << "link " << part);
        const std::size_t from = part * third + 1000, to = (part + 1) * third - 1000;
        // Without resampling, the middle link would sound an octave high, at 882 Hz, far outside
        // the 3 percent allowed. The 1000 frames next to each join are left out.
        EXPECT_NEAR(frequency(pcm->frames, pcm->rate, from, to), 441, 441 * 0.03);
        EXPECT_NEAR(rms(pcm->frames, 0, from, to), 0.5 / std::sqrt(2), 0.05);
        // The right side is measured too because the middle link is mono and has to fill both
        // sides.
        EXPECT_NEAR(rms(pcm->frames, 1, from, to), 0.5 / std::sqrt(2), 0.05);
    }

    const auto stream = audioOpenStream(chained);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->rate(), 44100);
    // Pieces of 1000 frames do not line up with links of 14700, so this also covers reads around a
    // change of rate and channel count.
    EXPECT_EQ(readAll(*stream), pcm->frames);
    stream->rewind();
    EXPECT_EQ(readAll(*stream), pcm->frames);
}

TEST(AudioDecoderTest, WavStreamReadsTheWholeFile) {
    const auto wav = audioFixtureWav(44100, 1, 16, 1234, [](std::size_t, int) { return 0.25; });
    const auto stream = audioOpenStream(wav);
    ASSERT_TRUE(stream);
    EXPECT_EQ(readAll(*stream).size(), 2u * 1234);
}

TEST(AudioDecoderTest, BadDataGivesNothing) {
    const auto wav = audioFixtureWav(44100, 1, 16, 1000, [](std::size_t, int) { return 0.1; });
    const auto ogg = audioFixtureOgg(44100, 1, 44100, audioFixtureSine(440, 0.5, 44100));
    auto cut = [](const std::vector<std::uint8_t> &file, std::size_t size) {
        return std::vector<std::uint8_t>(file.begin(), file.begin() + std::min(size, file.size()));
    };
    // Takes the file by value, so the original stays intact for the other cases. The overwriting
    // bytes depend only on their position, which makes each run meet the same damage.
    auto corrupt = [](std::vector<std::uint8_t> file, std::size_t from) {
        for (std::size_t i = from; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 131 + 7);
        return file;
    };
    // The Ogg's header pages alone (identification, comment and codebooks, before any audio).
    const auto oggHeaders = audioFixtureOgg(44100, 1, 0, audioFixtureSine(440, 0.5, 44100));
    struct badCase {
        const char *what;
        std::vector<std::uint8_t> bytes;
    };
    // In a WAV file, byte 8 is where the WAVE tag starts, just after the RIFF tag and size; byte
    // 20 is the first field inside the format chunk, and a cut at 30 ends within that chunk. The
    // length of oggHeaders serves as the offset at which the audio of ogg begins.
    const badCase cases[] = {
        {"empty", {}},
        {"noise", corrupt(std::vector<std::uint8_t>(4000), 0)},
        {"WAV header cut", cut(wav, 30)},
        {"RIFF but not WAVE", corrupt(wav, 8)},
        {"WAV without frames", audioFixtureWav(44100, 1, 16, 0, [](std::size_t, int) { return 0.0; })},
        {"WAV with a broken format", corrupt(wav, 20)},
        {"Ogg magic only", cut(ogg, 4)},
        {"Ogg headers cut", cut(ogg, 200)},
        {"Ogg without audio", oggHeaders},
        {"Ogg audio destroyed", corrupt(ogg, oggHeaders.size())},
    };
    for (const badCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(audioDecodeAll(c.bytes.data(), c.bytes.size()));
        EXPECT_FALSE(audioOpenStream(c.bytes));
    }
}

// The cap of 2^24 frames holds for WAV as for Ogg: one frame more is refused before it is converted
// (8-bit mono would grow eightfold as stereo float).
TEST(AudioDecoderTest, WavLongerThanTheDecodedCapGivesNothing) {
    // That is 16,777,217 one-byte samples, which would take 128 MiB as stereo floats.
    const auto wav = audioFixtureWav(8000, 1, 8, (std::size_t{1} << 24) + 1, [](std::size_t, int) { return 0.0; });
    EXPECT_FALSE(audioDecodeAll(wav.data(), wav.size()));
    EXPECT_FALSE(audioOpenStream(wav));
}

TEST(AudioDecoderTest, WavDataChunkClaimingMoreThanTheFilePlaysTheBytesPresent) {
    // Stereo 16-bit: four bytes a frame, a ramp that tells the frames apart.
    const auto ramp = [](std::size_t frame, int channel) { return (channel ? -1.0 : 1.0) * double(frame % 100) / 200; };
    const auto whole = audioFixtureWav(22050, 2, 16, 1000, ramp);
    constexpr std::size_t header = 44;
    // Copies the first bytes of the whole file, then overwrites its two size fields, at offsets 4
    // and 40, in the little-endian order WAV uses. The byte count must not exceed the whole file's
    // size.
    auto claiming = [&](std::uint32_t riff, std::uint32_t data, std::size_t bytes) {
        std::vector<std::uint8_t> file(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(bytes));
        for (int i = 0; i < 4; ++i) {
            file[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
            file[40 + i] = static_cast<std::uint8_t>(data >> (8 * i));
        }
        return file;
    };
    struct claimCase {
        const char *what;
        std::vector<std::uint8_t> bytes;
        std::size_t frames;
    };
    // The RIFF size leaves out its own first 8 bytes, hence 36 of header plus 4000 of data. The
    // second case keeps 2403 data bytes: 600 full frames, with the 3 bytes left over dropped.
    const claimCase cases[] = {
        {"written to a pipe", claiming(0xffffffff, 0xffffffff, whole.size()), 1000},
        {"cut inside a frame", claiming(36 + 4000, 4000, header + 4 * 600 + 3), 600},
        {"cut after the header", claiming(36 + 4000, 4000, header), 0},
    };
    for (const claimCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto pcm = audioDecodeAll(c.bytes.data(), c.bytes.size());
        const auto stream = audioOpenStream(c.bytes);
        if (c.frames == 0) {
            EXPECT_FALSE(pcm);
            EXPECT_FALSE(stream);
            // There is nothing to dereference in this case, and c.frames - 1 below would wrap
            // around at zero.
            continue;
        }
        ASSERT_TRUE(pcm);
        ASSERT_TRUE(stream);
        EXPECT_EQ(pcm->rate, 22050);
        ASSERT_EQ(pcm->frameCount(), c.frames);
        EXPECT_EQ(readAll(*stream), pcm->frames);
        for (std::size_t frame : {std::size_t{0}, std::size_t{57}, c.frames - 1}) {
            EXPECT_NEAR(pcm->frames[2 * frame], ramp(frame, 0), 1e-4) << frame;
            EXPECT_NEAR(pcm->frames[2 * frame + 1], ramp(frame, 1), 1e-4) << frame;
        }
    }
}

TEST(AudioDecoderTest, OggCutInTheAudioPlaysWhatIsThere) {
    // Ten seconds span several pages; the cut leaves the first ones whole.
    const auto ogg = audioFixtureOgg(44100, 1, 441000, audioFixtureSine(440, 0.5, 44100));
    const auto headers = audioFixtureOgg(44100, 1, 0, audioFixtureSine(440, 0.5, 44100)).size();
    // The cut falls halfway between the end of the headers and the end of the file, so the headers
    // stay complete and about half the audio bytes remain.
    const std::vector<std::uint8_t> half(ogg.begin(), ogg.begin() + (headers + ogg.size()) / 2);
    const auto pcm = audioDecodeAll(half.data(), half.size());
    ASSERT_TRUE(pcm);
    // Only bounds are checked, since how many frames survive depends on where the encoder ended
    // its pages.
    EXPECT_GT(pcm->frameCount(), 0u);
    EXPECT_LT(pcm->frameCount(), 441000u);
}

}  // namespace
