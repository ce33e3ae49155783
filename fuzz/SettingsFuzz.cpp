// Arbitrary bytes read as the options file of the user's folder and as the configuration file
// beside the executable, each into a fresh record.
#include <cstdint>
#include <cstdio>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "Exception.h"
#include "osText.h"
#include "qelOptions.h"
#include "qelShell.h"

namespace {
const std::string &scratchFolder() {
    static const std::string folder = [] {
        std::string path = "/tmp/quenthira-settings-fuzz-" + std::to_string(getpid());
        mkdir(path.c_str(), 0700);
        return path + "/";
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string input = scratchFolder() + "config.xml";
    FILE *file = std::fopen(input.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    try {
        qelOptions options;
        options.read(osToUtf16(input));
        options.fileText();

        qelShell application;
        application.setFolders(osToUtf16(scratchFolder()), osToUtf16(scratchFolder()));
        application.readConfig();
    } catch (const Exception &) {
        // Reported errors are fine; crashes and leaks are not.
    }
    return 0;
}
