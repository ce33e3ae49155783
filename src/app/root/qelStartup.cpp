/*
 * Brings the game up in a fixed order, runs its loop and takes everything down again at process
 * exit. qelRun registers the shutdown, takes the instance lock, then sets up paths, options,
 * display and audio before the application starts. Each stage uses what the previous ones left in
 * theApplication: folders lead to the options, and the options to the screen mode and the volumes.
 * A stage fails by answering false or by throwing Exception, and both end in kFailedRun.
 * qelShutdown has to cope with a start that stopped at any point.
 */
#include "qelStartup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "Exception.h"
#include "audioLayer.h"
#include "osCrashReport.h"
#include "osFiles.h"
#include "osMessageBox.h"
#include "osPaths.h"
#include "osQuitSignal.h"
#include "osText.h"
#include "osVersion.h"
#include "qelExceptionCodeName.h"
#include "qelGlobals.h"
#include "qelMainLoop.h"
#include "wynPath.h"
#include "zeb.h"
#include "zebvfs.h"

namespace {

constexpr int32_t kIconResource = 102;
// Output rate in hertz, used for the real device and for the silent one.
constexpr int32_t kOutputFrequency = 44100;

// Runs one shutdown step; a failure in it must not keep the later steps from running.
template <typename Step>
void shutdownStep(Step step) noexcept {
    try {
        step();
    } catch (...) {}
}

// Gives std::atexit a plain function to call; it runs after main returns and on std::exit.
void atExitShutdown() { qelShutdown(); }

// The game goes on with an empty table, so nothing would show why the screen stays blank.
void reportUnreadableArchive(const std::u16string &path) {
    // Must run after the archive has been mounted, because the mount found by name is dereferenced
    // here.
    const std::string &problem = zebvfsFindMount(u"archive")->problem();
    if (!problem.empty())
        std::fprintf(stderr, "Quenthira: cannot read the resource archive %s: %s\n", osToUtf8(path).c_str(),
                     problem.c_str());
}

// Clamps before the cast to unsigned: -5 becomes 0 instead of a huge number, and 150 becomes 100.
uint32_t volumeSetting(int32_t volume) { return static_cast<uint32_t>(std::clamp(volume, 0, 100)); }

}  // namespace

int qelRun() {
    // Registered before anything can fail, so every return below passes through qelShutdown.
    std::atexit(atExitShutdown);
    const osInstanceLock::State lock = theInstanceLock.acquire(osToUtf8(theProductTitle));
    if (lock == osInstanceLock::State::HeldElsewhere) return 0;
    // A lock that cannot be made is only reported. The game still starts, since refusing would
    // lock the player out over a missing folder.
    if (lock == osInstanceLock::State::Unavailable)
        std::fprintf(
            stderr,
            "Quenthira: no private folder for the instance lock (%s); running without the single-instance guard\n",
            theInstanceLock.problem().c_str());
    theApplication.options().productTitle = theProductTitle;
    osInstallQuitSignals();
    osFailWritesPastTheSizeLimit();
    try {
        // Installed ahead of the other steps in this block, so that it is already in place when
        // they run.
        osInstallCrashReport(qelExceptionCodeName);
        zebBind();
        if (!qelInitPaths()) return kFailedRun;
        // Needs the executable folder from qelInitPaths. Both reads come before display and audio,
        // which take the fullscreen choice and the volumes from the options.
        theApplication.readConfig();
        theApplication.readOptions();
        if (!qelInitDisplay()) return kFailedRun;
        if (!qelInitAudio()) return kFailedRun;
        if (!theApplication.start()) return kFailedRun;
        // The timer's id is kept so that qelShutdown can remove it; it starts only once the
        // application is ready.
        theTickTimer = zebStartTickTimer();
        qelMainLoop(theApplication);
    } catch (const Exception &exception) {
        osMessageBox(u"Exception", exception.toString());
        return kFailedRun;
    }
    return 0;
}

bool qelInitPaths() {
    const std::string executable = osExecutablePath();
    if (executable.empty()) return false;
    const std::u16string executableFolder = wynDirectory(osToUtf16(executable));
    const std::u16string dataFolder = wynJoin(executableFolder, u"data");
    theApplication.setFolders(executableFolder, dataFolder);
    // The archive is mounted by its bare file name, so the current directory has to be the data
    // folder before the mounts are made.
    wynSetCurrentDirectory(dataFolder);
    zebvfsAddMount(zebvfsCreateDirectoryMount(u"std"));
    zebvfsMountArchive(u"archive", qelShell::kArchiveFile);
    // Makes the archive the source for names without a mount, such as those dataFilePath returns
    // unchanged.
    zebvfsSetDefaultMount(u"archive");
    reportUnreadableArchive(wynJoin(dataFolder, qelShell::kArchiveFile));
    // The build's version stands for both the file and the product version.
    const std::u16string version = osVersionText(osProgramVersion());
    theApplication.setFileVersion(version);
    theApplication.options().versionText = version;
    return true;
}

// Both callbacks are set before the calls that need their records: the window class first, the
// display settings before zebOpenDisplay. A failure throws and reaches the message box in qelRun,
// so false is never returned.
bool qelInitDisplay() {
    zebWINSetWindowClassCallback(qelWindowClassCallback, nullptr);
    if (zebStart() == 0) throw Exception(u"main", 206, u"unable to initialize display driver");
    zebEnable(zebOptStartup);
    zebShowCursor(1);
    zebWINSetOpenDisplayCallback(qelOpenDisplayCallback, &theApplication);
    zebDisplay *const display = zebOpenDisplay();
    if (!display) throw Exception(u"qelApplication", 505, u"unable to initialize display");
    theApplication.setDisplay(display);
    // Wraps the render target current after the display has opened, so it has to come before the
    // target is reset.
    theApplication.takeScreenTexture();
    zebSetRenderTarget(nullptr);
    zebShowDisplay(display);
    zebSetRenderTarget(nullptr);
    // The display always opens windowed, as qelOpenDisplayCallback asks; the player's choice is
    // applied once it exists.
    theApplication.setFullscreen(theApplication.options().fullscreen);
    return true;
}

bool qelInitAudio() {
    void *const window = zebWINGetDisplayHWND(zebGetActiveDisplay());
    // Sounds keep the game's time when the platform library runs on its test clock.
    audioUseGameClock(&zebGetTicks);
    // Without a usable sound device the silent one takes its place, so later sound calls still
    // have a device. The second result is not tested, and missing sound does not stop the start.
    if (!BASS_Init(audioDefaultDevice, kOutputFrequency, BASS_DEVICE_LATENCY, window, nullptr))
        BASS_Init(audioNoSoundDevice, kOutputFrequency, 0, window, nullptr);
    // Music volume governs streams and effect volume governs samples, so the two options stay
    // independent.
    BASS_SetConfig(BASS_CONFIG_GVOL_STREAM, volumeSetting(theApplication.options().soundMusic));
    BASS_SetConfig(BASS_CONFIG_GVOL_SAMPLE, volumeSetting(theApplication.options().soundVolume));
    return true;
}

// Takes things down roughly in reverse order of the start, each step shielded from failures in the
// others. The platform library is unbound after the steps that call it.
void qelShutdown() noexcept {
    shutdownStep([] {
        // An id of 0 means that no timer was started. It is reset afterwards so that a second call
        // does not remove the timer twice.
        if (theTickTimer != 0) zebRemoveTimer(theTickTimer);
        theTickTimer = 0;
    });
    shutdownStep([] { theApplication.closeJournal(); });
    // The qualified name calls qelShell's own unloadDocuments directly and bypasses any override.
    shutdownStep([] { theApplication.qelShell::unloadDocuments(); });
    shutdownStep([] { zebShowCursor(0); });
    // Sound stops before the mounts go: no sync procedure may run against freed data.
    shutdownStep([] { BASS_Free(); });
    shutdownStep([] {
        zebvfsUnmount(u"res");
        zebvfsUnmount(u"std");
        zebvfsUnmount(u"archive");
    });
    shutdownStep([] { zebUnbind(); });
    // Released last, so that another copy can start only after this one has let go of display,
    // sound and files.
    theInstanceLock.release();
}

void qelWindowClassCallback(void *, zebWindowClass *record) {
    record->icon = kIconResource;
    record->style = 0;
}

void qelOpenDisplayCallback(void *, zebDisplaySettings *record) {
    record->width = 1024;
    record->height = 768;
    record->bitsPerPixel = 32;
    record->flags = zebDisplayWindowed;
    std::fill(std::begin(record->reserved), std::end(record->reserved), 0);
    const std::string title = osToUtf8(theProductTitle);
    // strncpy writes no terminator when the title fills the buffer, so one byte is held back and
    // the next line ends the text there.
    std::strncpy(record->title, title.c_str(), sizeof record->title - 1);
    record->title[sizeof record->title - 1] = '\0';
    record->reserved2 = 0;
}
