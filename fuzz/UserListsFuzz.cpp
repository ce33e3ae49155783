// Arbitrary bytes read as the player list and as the high-score file of the user's folder.
// Whatever either reader took is written again and must read back as the same number of entries
// or rows, every row's time within the range that converts to whole seconds.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "Exception.h"
#include "osText.h"
#include "qelHighScoreFile.h"
#include "qelPlayerList.h"
#include "qelSaveFile.h"

namespace {

const std::string &scratchFolder() {
    static const std::string folder = [] {
        std::string path = "/tmp/quenthira-userlists-fuzz-" + std::to_string(getpid());
        mkdir(path.c_str(), 0700);
        return path + "/";
    }();
    return folder;
}

bool timesFit(const std::vector<qelHighScoreRecord> &rows) {
    for (const qelHighScoreRecord &row : rows)
        if (!(row.time >= 0.0f && row.time <= qelHighScoreRecord::kMaxTime)) return false;
    return true;
}
bool timesFit(const std::vector<qelPlayerEntry> &) { return true; }

// Reads the file, writes what was read and reads it again.
template <typename Record, typename Read, typename Text>
void roundTrip(const std::u16string &path, Read read, Text text) {
    std::vector<Record> records;
    if (read(path, u"qz", records) != qelUserFileReader::Result::Read) return;
    if (!timesFit(records)) __builtin_trap();
    const size_t count = records.size();
    if (!qelSaveFile::write(path, text(records))) return;
    if (read(path, u"qz", records) != qelUserFileReader::Result::Read) __builtin_trap();
    if (records.size() != count || !timesFit(records)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::u16string players = osToUtf16(scratchFolder() + "players.kqe");
    const std::u16string scores = osToUtf16(scratchFolder() + "highscore.kqe");
    for (const std::u16string &path : {players, scores}) {
        FILE *file = std::fopen(osToUtf8(path).c_str(), "wb");
        if (!file) return 0;
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    try {
        roundTrip<qelPlayerEntry>(players, &qelPlayerList::read, [](const std::vector<qelPlayerEntry> &entries) {
            return qelPlayerList::fileText(entries, u"qz", u"V1", u"V2");
        });
        roundTrip<qelHighScoreRecord>(scores, &qelHighScoreFile::read, [](const std::vector<qelHighScoreRecord> &rows) {
            return qelHighScoreFile::fileText(rows, u"qz", u"V1");
        });
    } catch (const Exception &) {
        // Reported errors are fine; crashes and leaks are not.
    }
    return 0;
}
