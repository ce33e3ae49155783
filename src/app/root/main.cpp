// The program's entry point. The command line is not used.
#include "osMessageBox.h"
#include "qelExceptionCodeName.h"
#include "qelStartup.h"

#include <malloc.h>

int main() {
    // Blocks from this size on come from the system and go back to it whole when freed. Left to
    // itself the allocator raises the size past every large block freed, and the documents'
    // large blocks, loaded and unloaded in turn, then leave holes in the heap that stay resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    int status = kFailedRun;
    try {
        status = qelRun();
    } catch (...) {
        // Anything other than the game's own Exception, which qelRun shows itself.
        osMessageBox(u"Exception", qelExceptionCodeName(0));
    }
    // qelRun put qelShutdown first on the exit list, but the statics that the platform library and
    // the audio layer build on first use come later and would be destroyed before it runs. So it
    // runs here, while they still stand; on the exit list it then finds nothing left to do.
    qelShutdown();
    return status;
}
