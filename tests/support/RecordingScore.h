// A score keeper that writes down each score event as text ("addTileGameTileSwap 60 40",
// "subtractHintPenalty"), for tests of the games that call it. Header-only.
#pragma once
#include <string>
#include <vector>

#include "qelScoreInterface.h"

// Logs score events without doing any scoring: the events leave score() alone, and it changes
// through setScore() only. The overrides for finds, matches and penalties go through the two
// note() helpers, one for a bare name and one that adds a position. The scoring table starts as
// qelScoringTable makes it and takes the values a test sets, which code under test then reads
// through scoringTable().
class RecordingScore : public qelScoreInterface {
public:
    std::vector<std::string> events;

    // The events whose text begins with a name.
    int count(const std::string &name) const {
        int n = 0;
        // Compares the start of the text, so count("addMatch") adds up the match-one, match-two
        // and match-three events, while a full name with its position counts that spot.
        for (const std::string &event : events) n += event.compare(0, name.size(), name) == 0;
        return n;
    }

    // A value of the scoring table, as scoring.xml would set it.
    void setScoring(qelScoringTable::Key key, int32_t value) { m_table.set(key, value); }

    // Does nothing, so a load by the code under test cannot overwrite values given to
    // setScoring().
    void loadScoring(const std::u16string &) override {}
    const qelScoringTable &scoringTable() const override { return m_table; }
    void setScore(int32_t value, bool) override { m_score = value; }
    int32_t score() const override { return m_score; }
    // Leaves a line like the others; neither the events nor the score are cleared.
    void resetHistory() override { note("resetHistory"); }
    void resetRunningBonuses(bool) override { note("resetRunningBonuses"); }
    int32_t searchCount() const override { return 0; }
    void setSearchCount(int32_t) override {}
    void setSearchBonusLimit(int32_t) override {}

    void addObjectPicked(int32_t x, int32_t y) override { note("addObjectPicked", x, y); }
    void addStdObjectFound(int32_t x, int32_t y) override { note("addStdObjectFound", x, y); }
    void addTileGameTileSwap(int32_t x, int32_t y) override { note("addTileGameTileSwap", x, y); }
    void addTileRotationInPlace(int32_t x, int32_t y) override { note("addTileRotationInPlace", x, y); }
    void addWordSearchWordFound(int32_t x, int32_t y) override { note("addWordSearchWordFound", x, y); }
    void addMatchOneMatchItem(int32_t x, int32_t y) override { note("addMatchOneMatchItem", x, y); }
    void subtractMatchOneNoMatch(int32_t x, int32_t y) override { note("subtractMatchOneNoMatch", x, y); }
    void addMatchTwoMatchItem(int32_t x, int32_t y) override { note("addMatchTwoMatchItem", x, y); }
    void addMatchThreeRun(int32_t x, int32_t y, int32_t length, int32_t cleared, int32_t cascade) override {
        // note() must come first, as the line below extends the event it has just added. A run at
        // 60, 40 of length 4 with 5 cleared and cascade 2 reads "addMatchThreeRun 60 40 4 5 2".
        note("addMatchThreeRun", x, y);
        events.back() += " " + std::to_string(length) + " " + std::to_string(cleared) + " " + std::to_string(cascade);
    }
    void addMahjongTileMatch(int32_t x, int32_t y) override { note("addMahjongTileMatch", x, y); }
    void addJigsawPieceInPlace(int32_t x, int32_t y) override { note("addJigsawPieceInPlace", x, y); }
    void addSpecialItem1Found(int32_t x, int32_t y) override { note("addSpecialItem1Found", x, y); }
    void subtractHintPenalty() override { note("subtractHintPenalty"); }
    void subtractShufflePenalty() override { note("subtractShufflePenalty"); }
    void subtractSkipPuzzlePenalty() override { note("subtractSkipPuzzlePenalty"); }
    bool registerMissClick(int32_t x, int32_t y) override {
        note("registerMissClick", x, y);
        // The same answer for each miss, however many have been noted.
        return false;
    }
    void countSearchBonus(bool) override { note("countSearchBonus"); }

private:
    void note(const std::string &name) { events.push_back(name); }
    void note(const std::string &name, int32_t x, int32_t y) {
        events.push_back(name + " " + std::to_string(x) + " " + std::to_string(y));
    }

    qelScoringTable m_table;
    int32_t m_score = 0;
};
