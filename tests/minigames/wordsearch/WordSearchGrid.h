// Header-only (it needs the engine and the game's element factory): the word search's grid as the
// game generates it for a level under a seed, and the script steps that find its words. The runs
// that fix the game's seed (EndToEndTest::fixRandomSeed) meet the same grid, generated here by
// the game's own node from the game's archive (mount it first, PackedArchiveTest) with the same
// level, texts and seed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "DemoLevelScreen.h"
#include "RouteScript.h"
#include "ScreenRect.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelWordSearchDescriptor.h"
#include "qelWordSearchGame.h"
#include "qelWordSearchGameTile.h"
#include "qelWordSearchGameTiles.h"
#include "qelWordSearchNumbers.h"
#include "xmlStringParser.h"
#include "xuiLabel.h"
#include "xuiRandom.h"

class WordSearchGrid {
public:
    // A word as the game hides it: the centres of its first and last letters, the centres of all
    // its letters, and its label on the list.
    struct Word {
        std::u16string text;
        xuiPoint first, last;
        std::vector<xuiPoint> letters;
        ScreenRect label;
    };

    // From the adventure button to the help dialog standing over the faded-in screen; from its
    // OK to every letter faded in; after the last word, the win's delay and the grid's fade-out,
    // then the next game.
    static constexpr int kHelpFrames = 90;
    static constexpr int kLettersFrames = 45;
    static constexpr int kEndFrames = 150;

    // The grid of a mission's level ("minigame" and "location" of its row in levels1.xui) under
    // the seed; no words when it cannot be generated.
    WordSearchGrid(const StageRow &level, uint32_t seed) {
        xmlStringTable strings;
        if (!xmlStringParser(strings).load(u"wordsearch", u"strings.xml")) return;
        const DemoLevelScreen<qelWordSearchGame, qelWordSearchDescriptor> screen(
            osToUtf16(level.at("minigame")).c_str(), kKindWordSearchGameTiles, &strings);
        qelWordSearchGame *game = screen.game();
        if (!game) return;
        game->setLevelBoard(screen.board());
        xuiRandomSeed(seed);
        game->start(osToUtf16(level.at("location")));
        const qelWordSearchRules &rules = game->rules();
        for (const auto &[text, placement] : rules.placed()) {
            Word word{text,
                      game->centreOf(rules.cellOf(placement.cells.front())),
                      game->centreOf(rules.cellOf(placement.cells.back())),
                      {},
                      {}};
            for (int32_t cell : placement.cells) word.letters.push_back(game->centreOf(rules.cellOf(cell)));
            for (const xuiLabel *label : game->shownLabels())
                if (label->caption() == text)
                    word.label = {label->rect().x, label->rect().y, label->rect().w, label->rect().h};
            m_words.push_back(word);
        }
        if (!game->cells().empty()) {
            const xuiRect first = game->cells().front()->rect(), last = game->cells().back()->rect();
            m_area = {first.x, first.y, last.x + last.w - first.x, last.y + last.h - first.y};
        }
        game->reset();
    }

    const std::vector<Word> &words() const { return m_words; }
    // The rectangle of the grid's cells.
    const ScreenRect &area() const { return m_area; }

    // From the script's last wait on, each word dragged over from its first letter to its last;
    // the last wait is then the frame the grid takes the next drag at.
    static void drag(RouteScript &route, const std::vector<Word> &words) {
        for (const Word &word : words) {
            route.down(word.first.x, word.first.y).after(kDragFrames).move(word.last.x, word.last.y);
            route.after(kDragFrames).up(word.last.x, word.last.y).after(kNextWordFrames);
        }
    }

private:
    // The steps of a drag; from a word to the next.
    static constexpr int kDragFrames = 3;
    static constexpr int kNextWordFrames = 8;

    std::vector<Word> m_words;
    ScreenRect m_area;
};
