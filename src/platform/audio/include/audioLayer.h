// The game's sound calls: one output device, effect samples with a fixed number of playbacks, looping
// music streams, channel frequency, volume and pan set and slid together, and one-time notifications
// when a slide ends. Everything is mixed in software at the device rate (stereo, 16-bit).
//
// Threads: the calls may come from any thread (the game calls them from its main thread and from its
// sync procedures). Sync procedures run on the layer's own dispatch thread, never inside the mixer, so
// a procedure may call any of these functions except BASS_Free.
#pragma once
#include <cstdint>

// Samples, channels, streams and syncs. 0 = none; every call answers 0 or false on failure.
using audioHandle = std::uint32_t;

// A sync procedure: the sync, the channel whose slide ended, 0, and the user pointer given at arming.
using audioSyncProc = void (*)(audioHandle sync, audioHandle channel, std::uint32_t data, void *user);

// BASS_Init devices.
constexpr int audioDefaultDevice = -1;  // the system's default output (SDL)
constexpr int audioNoSoundDevice = 0;   // no output: channels, slides and syncs still run on a clock
// BASS_Init flag: asks for the device latency to be measured. Accepted; nothing here reads it.
constexpr std::uint32_t BASS_DEVICE_LATENCY = 256;

// BASS_SetConfig options, values 0..100 (larger values count as 100); they persist across BASS_Free.
constexpr std::uint32_t BASS_CONFIG_GVOL_SAMPLE = 4;  // global volume of every sample channel
constexpr std::uint32_t BASS_CONFIG_GVOL_STREAM = 5;  // global volume of every stream

// Sample and stream flags.
constexpr std::uint32_t audioLoop = 4;                  // playback loops seamlessly
constexpr std::uint32_t audioSampleTakeOver = 0x20000;  // a full sample gives its oldest playback to a new one
constexpr std::uint32_t audioUnicodeName = 0x80000000;  // the file name is wide text (no effect on memory)

// BASS_ChannelSetSync types: the end of an attribute slide, optionally once.
constexpr std::uint32_t audioSyncSlideEnd = 5;
constexpr std::uint32_t audioSyncOneTime = 0x80000000;

// BASS_ChannelIsActive answers.
constexpr std::uint32_t audioStopped = 0;
constexpr std::uint32_t audioPlaying = 1;
constexpr std::uint32_t audioPaused = 3;

// Attribute values of BASS_ChannelSetAttributes and BASS_ChannelSlideAttributes. Frequency is the
// playback rate in Hz (100..100000; 0 = the channel's own rate), volume 0..100, pan -100 (left) to
// 100 (right); values beyond a range are clamped to it.
constexpr int audioKeepFrequency = -1;
constexpr int audioKeepVolume = -1;
constexpr int audioSilenceAndStop = -2;  // slides only: slide the volume to 0, then stop the channel
constexpr int audioKeepPan = -101;

// Starts the layer on a device at an output rate in Hz (8000..192000). Fails when already started,
// on an unknown device, or when the default device cannot be opened (the caller then starts the
// no-sound device). window and classId are not used.
bool BASS_Init(int device, std::uint32_t frequency, std::uint32_t flags, void *window, const void *classId);
// Stops the output, drops undelivered syncs, waits for a running sync procedure and frees every
// sample and stream. Harmless when not started. Fails when called from a sync procedure.
bool BASS_Free();
// Sets a global volume (the options above).
bool BASS_SetConfig(std::uint32_t option, std::uint32_t value);

// Decodes a WAV or Ogg Vorbis file from memory (memory must be true; the bytes are copied) into a
// sample with at most maxPlaybacks simultaneous playbacks. Flags: audioLoop, audioSampleTakeOver,
// audioUnicodeName. Bad or empty data gives 0.
audioHandle BASS_SampleLoad(bool memory, const void *file, std::uint64_t offset, std::uint32_t length,
                            std::uint32_t maxPlaybacks, std::uint32_t flags);
// Frees a sample and all its playbacks.
bool BASS_SampleFree(audioHandle sample);
// A new playback channel of a sample (stopped, volume 100, centred, the sample's own rate). When all
// playbacks are in use, the oldest is taken over (its handle becomes invalid) if the sample has
// audioSampleTakeOver and onlyNew is false; otherwise 0.
audioHandle BASS_SampleGetChannel(audioHandle sample, bool onlyNew);
// Stops every playback of a sample.
bool BASS_SampleStop(audioHandle sample);

// A stream over a WAV or Ogg Vorbis file in memory (memory must be true; the bytes are copied). Ogg
// is decoded while it plays, WAV once here. Flags: audioLoop, audioUnicodeName. Bad data gives 0.
audioHandle BASS_StreamCreateFile(bool memory, const void *file, std::uint64_t offset, std::uint64_t length,
                                  std::uint32_t flags);
// Frees a stream. Syncs of it that are not yet delivered are dropped; when called off the dispatch
// thread it waits for a procedure of the stream that is running, so do not hold a lock that such a
// procedure takes.
bool BASS_StreamFree(audioHandle stream);

// Plays a channel (a sample's playback or a stream): from the start when restart is true or the
// channel has played to its end, otherwise from where it stopped or paused.
bool BASS_ChannelPlay(audioHandle channel, bool restart);
// Pauses a playing channel.
bool BASS_ChannelPause(audioHandle channel);
// audioPlaying, audioPaused or audioStopped (also for unknown channels).
std::uint32_t BASS_ChannelIsActive(audioHandle channel);
// Sets frequency, volume and pan (the keep values leave one as it is); a slide of a set attribute ends
// without notification.
bool BASS_ChannelSetAttributes(audioHandle channel, int frequency, int volume, int pan);
// Slides the given attributes from their current values to the targets over the time (0 or less: at
// the next mixing step). A new slide of an attribute replaces its running slide. Slides run whether
// or not the channel plays. Fails when every value is a keep value.
bool BASS_ChannelSlideAttributes(audioHandle channel, int frequency, int volume, int pan, int milliseconds);
// Arms a sync on a channel: type audioSyncSlideEnd, with audioSyncOneTime for a sync that is removed
// once it fires. The procedure runs each time a slide of the channel reaches its target. param is
// not used.
audioHandle BASS_ChannelSetSync(audioHandle channel, std::uint32_t type, std::uint64_t param, audioSyncProc proc,
                                void *user);

// Test support: the game's millisecond clock. When the environment variable ZEB_VIRTUAL_CLOCK is "1"
// at BASS_Init, the layer opens no device (for either device number) and mixes, before each call,
// what this clock says is due, so that sounds, slides and syncs keep the game's time.
void audioUseGameClock(std::uint32_t (*ticks)());
// Test support: the CPU time spent mixing on the game's clock since the last call, in microseconds
// (by the threads that call the layer, the game's main thread nearly always), counted while the
// platform library's frame log is on (ZEB_FRAME_LOG at BASS_Init). The frame log finds it by this
// name in the program and takes it at every flip.
extern "C" std::uint64_t audioTakeCatchUpMicroseconds();
