// The audio calls the sound and music nodes make, as one table of entry points. It
// holds the audio layer's own functions; a test may install a recording stand-in.
#pragma once
#include "audioLayer.h"

struct xuiAudioLayer {
    decltype(&BASS_SampleLoad) sampleLoad = &BASS_SampleLoad;
    decltype(&BASS_SampleFree) sampleFree = &BASS_SampleFree;
    decltype(&BASS_SampleGetChannel) sampleGetChannel = &BASS_SampleGetChannel;
    decltype(&BASS_SampleStop) sampleStop = &BASS_SampleStop;
    decltype(&BASS_StreamCreateFile) streamCreateFile = &BASS_StreamCreateFile;
    decltype(&BASS_StreamFree) streamFree = &BASS_StreamFree;
    decltype(&BASS_ChannelPlay) channelPlay = &BASS_ChannelPlay;
    decltype(&BASS_ChannelPause) channelPause = &BASS_ChannelPause;
    decltype(&BASS_ChannelIsActive) channelIsActive = &BASS_ChannelIsActive;
    decltype(&BASS_ChannelSetAttributes) channelSetAttributes = &BASS_ChannelSetAttributes;
    decltype(&BASS_ChannelSlideAttributes) channelSlideAttributes = &BASS_ChannelSlideAttributes;
    decltype(&BASS_ChannelSetSync) channelSetSync = &BASS_ChannelSetSync;
    decltype(&BASS_SetConfig) setConfig = &BASS_SetConfig;

    // The table in use. Replace it only while no sound or music node exists.
    static const xuiAudioLayer &current();
    static void install(const xuiAudioLayer &layer);
};
