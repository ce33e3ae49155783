/*
 * Loads the platform library at run time, fills the table that every wrapper calls through, and
 * hands the library file operations that lead to the virtual file system. Binding comes first,
 * then zebStart, then the tick timer, whose callback pushes a copy of one shared event. Unbinding
 * terminates the library before unloading it and leaves the wrappers answering zero.
 */
#include "zeb.h"

#include <dlfcn.h>

#include "Exception.h"
#include "osPaths.h"
#include "zebvfs.h"

zebFunctionTable *theZebFunctionTable = nullptr;
zebEvent theTickEvent = [] {
    zebEvent event{};
    event.user = zebUserEvent{zebEventUser, 1, 0, 0};
    return event;
}();

namespace {

zebFunctionTable theTable;
void *theModule = nullptr;
int32_t theTickTimerId = 0;

// The file operations handed to the library. They are called from C code, so nothing may be
// thrown through them: a name the virtual file system cannot open is a null handle.
void *vfsOpen(const char16_t *name, const char16_t *mode) {
    try {
        return zebvfsOpen(name ? name : u"", mode ? mode : u"rb");
    } catch (...) {
        return nullptr;
    }
}
int32_t vfsSeek(void *handle, int32_t offset, int32_t whence) {
    return zebvfsSeek(static_cast<zebvfsHandle *>(handle), offset, whence);
}
int32_t vfsRead(void *buffer, int32_t size, int32_t count, void *handle) {
    return zebvfsRead(buffer, size, count, static_cast<zebvfsHandle *>(handle));
}
int32_t vfsWrite(const void *buffer, int32_t size, int32_t count, void *handle) {
    return zebvfsWrite(buffer, size, count, static_cast<zebvfsHandle *>(handle));
}
int32_t vfsClose(void *handle) { return zebvfsClose(static_cast<zebvfsHandle *>(handle)); }

std::string libraryBesideExecutable() {
    const std::string executable = osExecutablePath();
    // For "/opt/game/app" this gives "/opt/game/libzeb.so". Without a slash, rfind gives npos, and
    // npos + 1 wraps to 0, which leaves the bare library name.
    return executable.substr(0, executable.rfind('/') + 1) + "libzeb.so";
}

template <typename Fn>
bool bindSlot(const char *exportName, Fn &slot) {
    slot = reinterpret_cast<Fn>(dlsym(theModule, exportName));
    return slot != nullptr;
}

}  // namespace

void zebBind() { zebBindLibrary(libraryBesideExecutable()); }

void zebBindLibrary(const std::string &libraryPath) {
    // Binding again after an unbind re-arms the table.
    theZebFunctionTable = &theTable;
    // Cleared before the old module is closed, so that no slot keeps an address inside it.
    theTable = zebFunctionTable{};
    if (theModule) dlclose(theModule);
    theModule = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!theModule) throw Exception(u"zeb", __LINE__, u"unable to load library");
// The first missing export throws with the table pointer and module still set, so zebUnbind can
// still release the library.
#define ZEB_BIND_SLOT(name)              \
    if (!bindSlot(#name, theTable.name)) \
        throw Exception(u"zeb", __LINE__, u"unable to obtain function pointer address");
    ZEB_SLOTS(ZEB_BIND_SLOT)
#undef ZEB_BIND_SLOT
    theTable.zebSDLSetCallBacksForRWOps(vfsOpen, vfsSeek, vfsRead, vfsWrite, vfsClose);
}

int32_t zebStart() {
    zebGetTicks();
    return zebCall<&zebFunctionTable::SDLInitialize>("");
}

void zebUnbind() {
    if (theZebFunctionTable) {
        // Must run while the module is loaded; zebCall skips it if the slot was never bound.
        zebCall<&zebFunctionTable::SDLTerminate>();
        if (theModule) dlclose(theModule);
        theModule = nullptr;
        theTable = zebFunctionTable{};
    }
    theZebFunctionTable = nullptr;
}

uint32_t xuiTickCallback(void *, uint32_t interval) {
    const zebEvent tick = theTickEvent;
    zebPushEvent(&tick);
    return interval;
}

int32_t zebStartTickTimer() {
    theTickTimerId = zebSetTimer(33, xuiTickCallback, nullptr, zebTimerPeriodic);
    return theTickTimerId;
}

void zebStopTickTimer() {
    // Id 0 stands for no timer, so stopping twice or without a start does nothing.
    if (theTickTimerId) zebRemoveTimer(theTickTimerId);
    theTickTimerId = 0;
}
