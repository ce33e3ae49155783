// Arbitrary bytes read as a player's save file of the user's folder, with the game's element
// factory. Whatever profile and find records the file gives are saved again, and that save must always read back
// with its profile: no text of a name or a list may break the file.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "Exception.h"
#include "osText.h"
#include "qelPlayerFile.h"
#include "qelPlayerProfile.h"
#include "qelSaveFile.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xuiDeleteLater.h"
#include "xuiDocument.h"

namespace {

const std::string &scratchFolder() {
    static const std::string folder = [] {
        std::string path = "/tmp/quenthira-playerfile-fuzz-" + std::to_string(getpid());
        mkdir(path.c_str(), 0700);
        return path + "/";
    }();
    return folder;
}

// The file's document and the profile in it; null when it gives no profile.
qelPlayerProfile *load(qelShell &app, const std::u16string &path, std::unique_ptr<xuiDocument> &document) {
    document.reset(app.loadUserDocument(path));
    auto *profile = xuiCast<qelPlayerProfile>(qelFindFirstNode(kKindPlayerProfile, document.get()));
    if (!profile) return nullptr;
    qelPlayerFile::readStdLists(*profile, document.get(), false);
    qelPlayerFile::readStdLists(*profile, document.get(), true);
    return profile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::u16string path = osToUtf16(scratchFolder() + "save0.kqe");
    FILE *file = std::fopen(osToUtf8(path).c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    try {
        qelShell::setGameExtensionFactory(&qelXMLExtension::make);
        qelShell app;
        std::unique_ptr<xuiDocument> document;
        qelPlayerProfile *profile = load(app, path, document);
        if (profile) {
            // The find records the file gives are saved with it again.
            qelPlayerFile::FindRecords records;
            for (bool unlimited : {false, true})
                if (auto list = qelPlayerFile::readPickedList(document.get(), unlimited))
                    records[unlimited] = std::move(*list);
            if (qelSaveFile::write(path, qelPlayerFile::text(u"V1, V2", *profile, records)) &&
                !load(app, path, document))
                __builtin_trap();
        }
    } catch (const Exception &) {
        // Reported errors are fine; crashes and leaks are not.
    }
    xuiDeleteDeferred();
    return 0;
}
