// Sound effects: loading from the archive, playing with restart, stopping, and
// staying silent when the file is missing.
#include <gtest/gtest.h>

#include "ArchiveFixture.h"
#include "RecordingAudio.h"
#include "xuiSFX.h"

namespace {

using Calls = std::vector<std::string>;

// Each effect is driven against a recorder that logs the audio calls, and the tests compare that
// log with exact text. Taking the calls also empties the log, so each check sees only what
// happened since the last one. The effect gets its sample from load, a channel from each play, and
// gives the sample back when it is destroyed.
TEST(SoundEffectTest, LoadsFromMemoryAndEachPlayRestartsAFreshChannel) {
    RecordingAudio audio;
    ArchiveFixture archive({{u"click.wav", "12345"}});
    {
        xuiSFX effect;
        effect.load(u"click.wav");
        xuiSFX looping;
        // Set before load, since looping travels in the load flags: 80020004 here against 80020000
        // for the plain effect.
        looping.setLoop(true);
        looping.load(u"click.wav");
        EXPECT_EQ(audio.takeCalls(), (Calls{"SampleLoad 5 1 80020000", "SampleLoad 5 1 80020004"}));
        const std::string s = std::to_string(effect.sample());

        effect.play();
        effect.play();
        const audioHandle second = effect.channel();
        EXPECT_EQ(audio.takeCalls(), (Calls{"SampleGetChannel " + s + " any", "Play 3 restart",
                                            "SampleGetChannel " + s + " any", "Play 4 restart"}));
        // The answer is set for the second channel only, so isPlaying must ask about the latest
        // play.
        audio.activeAnswer[second] = audioPlaying;
        EXPECT_TRUE(effect.isPlaying());
        audio.activeAnswer[second] = audioPaused;
        EXPECT_FALSE(effect.isPlaying());
        effect.stop();
        EXPECT_EQ(audio.takeCalls(), Calls{"SampleStop " + s});
    }
    EXPECT_EQ(audio.takeCalls().size(), 2u);  // both samples freed
}

TEST(SoundEffectTest, AMissingFileStaysSilent) {
    RecordingAudio audio;
    ArchiveFixture archive({{u"empty.wav", ""}});
    for (const char16_t *path : {u"missing.wav", u"empty.wav", u""}) {
        xuiSFX effect;
        effect.load(path);
        effect.play();
        effect.stop();
        EXPECT_EQ(effect.sample(), 0u);
        EXPECT_FALSE(effect.isPlaying());
    }
    // Also covers the destructors: with no sample held, nothing is freed.
    EXPECT_TRUE(audio.takeCalls().empty());
}

}  // namespace
