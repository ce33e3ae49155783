// The level files of the mini-games and the names of the files they come from.
#include "qelLevelFiles.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "qelMiniGameDescriptor.h"

namespace {

// The board rows of the installed mini-games, made again when another list is installed.
struct Boards {
    std::span<const qelMiniGameDescriptor> source;
    std::vector<qelLevelBoard> rows;
};

const std::vector<qelLevelBoard> &boards() {
    static Boards boards;
    const std::span<const qelMiniGameDescriptor> games = qelMiniGames();
    if (boards.source.data() != games.data() || boards.source.size() != games.size()) {
        boards.source = games;
        boards.rows.clear();
        for (const qelMiniGameDescriptor &game : games)
            if (game.board.kind != 0)
                boards.rows.push_back({game.mode, game.screen, game.board.kind, game.board.id, game.board.strings});
    }
    return boards.rows;
}

// The board of a mode's level files, merged into the main board or not.
const qelLevelBoard *boardOf(int32_t mode) {
    for (const qelLevelBoard &board : boards())
        if (board.mode == mode) return &board;
    return nullptr;
}

}  // namespace

const qelLevelBoard *qelBoardForMode(int32_t mode) {
    const qelMiniGameDescriptor *game = qelMiniGameOf(mode);
    if (!game || game->board.merged) return nullptr;
    return boardOf(mode);
}

const qelLevelBoard *qelBoardForFile(const std::u16string &fileName) {
    const size_t dot = fileName.rfind(u'.');
    if (dot == std::u16string::npos) return nullptr;
    const std::u16string_view extension = std::u16string_view(fileName).substr(dot + 1);
    for (const qelMiniGameDescriptor &game : qelMiniGames())
        if (!game.extension.empty() && game.extension == extension) return boardOf(game.mode);
    return nullptr;
}

std::u16string qelNamedFile(std::u16string_view prefix, const std::u16string &name, std::u16string_view suffix) {
    if (name.empty() || name.find_first_of(u"/\\:") != std::u16string::npos) return {};
    std::u16string file(prefix);
    file += name;
    file += suffix;
    return file;
}

std::u16string qelNumberedFile(std::u16string_view prefix, int32_t number, std::u16string_view suffix) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) digits.insert(digits.begin(), '0');
    std::u16string file(prefix);
    file.append(digits.begin(), digits.end());
    file += suffix;
    return file;
}
