// The score keeper as the games use it: each event's points with and without its speed bonus on a
// platform clock the test sets, the pop-ups it starts beside their template, the count-up, the
// penalties, the random-clicking penalty and the search bonus with and without the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPlatform.h"
#include "TempDir.h"
#include "osText.h"
#include "qelFloatingPoints.h"
#include "qelFormatNumber.h"
#include "qelScore.h"
#include "qelShell.h"
#include "xuiDocument.h"

namespace {

using Table = qelScoringTable;

// The owner, writing down the achievements it is told of.
class ScoreApplication : public qelShell {
public:
    // Keeps every call in order, repeats included, so a test can check how often the keeper
    // reports as well as what it reports.
    void unlockAchievement(int32_t achievement) override { achievements.push_back(achievement); }
    std::vector<int32_t> achievements;
};

// Members are destroyed in reverse order, so the score goes first, while the document and the
// template it points to still exist, and the platform goes last. Tests that build a keeper of
// their own reuse the scoring file and template made here.
class ScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each key worth its own number, so that a wrong key shows.
        std::string file = "<xui>";
        // Writes one element per key, named as the table names it, so the file always holds the
        // full set of keys. Key 5, unless it is one of the running-bonus keys, is written as 1050.
        for (int key = 0; key < Table::kKeyCount; ++key) {
            const std::string name = osToUtf8(std::u16string(Table::kKeyNames[key]));
            file += "<" + name + ">" + std::to_string(value(Table::Key(key))) + "</" + name + ">";
        }
        // The write returns the file's path. The file stays in the directory, where later keepers
        // load it again by its name.
        score.loadScoring(osToUtf16(dir.write("scoring.xml", file + "</xui>")));
        points = new qelFloatingPoints();
        // The template has to be in the document because the pop-ups are searched for among the
        // document's children. From here on the document owns it.
        document.addChild(points);
        score.setPopupTemplate(points);
        score.setSpeedBonusCaption(u"Speed bonus!");
        score.resetRunningBonuses(true);
    }
    // The worth of a key, used both to write the file and to work out the expected scores, so the
    // two can't drift apart. The running bonuses get small round numbers instead: from 25 in steps
    // of 25, the cap of 100 is reached after three raises.
    static int32_t value(Table::Key key) {
        switch (key) {
            case Table::kStdSpeedBonusIncr:
            case Table::kISpySpeedBonusIncr:
                return 25;
            case Table::kStdSpeedBonusMax:
            case Table::kISpySpeedBonusMax:
                return 100;
            case Table::kStdSpeedBonusMin:
            case Table::kISpySpeedBonusMin:
                return 25;
            default:
                return 1000 + 10 * key;
        }
    }
    // The pop-up copies started so far, oldest first.
    std::vector<qelFloatingPoints *> popups() {
        std::vector<qelFloatingPoints *> found;
        for (int i = 0; i < document.childCount(); ++i) {
            auto *copy = xuiCast<qelFloatingPoints>(document.childAt(i));
            // The template is a child of the document too, but it is not running, so only the
            // started copies are counted.
            if (copy && copy->running()) found.push_back(copy);
        }
        return found;
    }
    // The captions of the newest pop-up, line by line. Older pop-ups stay in the document, so a
    // test that runs many events still reads just the last one.
    std::vector<std::u16string> lastPopupTexts() {
        std::vector<std::u16string> texts;
        const std::vector<qelFloatingPoints *> all = popups();
        // Calling back() on an empty vector is undefined, so no pop-up gives an empty list, which
        // then fails a comparison in the ordinary way.
        if (all.empty()) return texts;
        for (int i = 0; i < all.back()->lineCount(); ++i) texts.push_back(all.back()->line(i).caption());
        return texts;
    }
    void at(uint32_t ticks) { platform.ticks = ticks; }

    RecordingPlatform platform;
    TempDir dir;
    xuiDocument document;
    qelFloatingPoints *points = nullptr;  // owned by the document
    qelScore score;
};

// Each kind of event is sent twice to a fresh keeper, with a gap just under, at and just over the
// limit. The first must earn its base alone, the second its base and, when quick, its bonus.
TEST_F(ScoreTest, SpeedEventsEarnTheirBonusWithin3000MillisecondsOfTheirGroup) {
    using Event = void (qelScore::*)(int32_t, int32_t);
    struct Case {
        const char *what;
        // A pointer to the member function lets one loop drive all the events, as they share the
        // same two click coordinates.
        Event event;
        Table::Key base, bonus;
    };
    const Case cases[] = {
        {"tile swap", &qelScore::addTileGameTileSwap, Table::kTileGameTileSwap, Table::kTileGameSpeedBonus},
        {"tile rotation", &qelScore::addTileRotationInPlace, Table::kTileRotationInPlace,
         Table::kTileRotationSpeedBonus},
        {"word search", &qelScore::addWordSearchWordFound, Table::kWordSearchWordFound, Table::kWordSearchSpeedBonus},
        {"match one", &qelScore::addMatchOneMatchItem, Table::kMatchOneMatchItem, Table::kMatchOneSpeedBonus},
        {"match two", &qelScore::addMatchTwoMatchItem, Table::kMatchTwoMatchItem, Table::kMatchTwoSpeedBonus},
        {"mahjong", &qelScore::addMahjongTileMatch, Table::kMahjongGameTileMatch,
         Table::kMahjongGameTileMatchSpeedBonus},
        {"jigsaw", &qelScore::addJigsawPieceInPlace, Table::kJigsawPieceInPlace, Table::kJigsawSpeedBonus},
    };
    for (const Case &c : cases) {
        for (uint32_t gap : {2999u, 3000u, 3001u}) {
            // A new keeper for each gap starts at zero with no earlier event, so the pair sent
            // below is all it has to time and add up.
            qelScore keeper;
            keeper.loadScoring(osToUtf16(dir.file("scoring.xml")));
            keeper.setPopupTemplate(points);
            keeper.setSpeedBonusCaption(u"Speed bonus!");
            // The first event of a level, long after the last: no bonus.
            at(50000);
            (keeper.*c.event)(10, 20);
            EXPECT_EQ(keeper.score(), value(c.base)) << c.what;
            EXPECT_EQ(lastPopupTexts(), std::vector<std::u16string>{u"+ " + qelFormatNumber(value(c.base))}) << c.what;
            at(50000 + gap);
            (keeper.*c.event)(10, 20);
            // The limit is inclusive: a gap of 3000 still earns the bonus, 3001 does not.
            const bool quick = gap <= 3000;
            EXPECT_EQ(keeper.score(), 2 * value(c.base) + (quick ? value(c.bonus) : 0)) << c.what << " " << gap;
            if (quick) {
                EXPECT_EQ(lastPopupTexts(),
                          (std::vector<std::u16string>{u"+ " + qelFormatNumber(value(c.base)), u"Speed bonus!",
                                                       u"++ " + qelFormatNumber(value(c.bonus))}))
                    << c.what;
            }
        }
    }
}

TEST_F(ScoreTest, TheGroupsAreTimedApart) {
    at(10000);
    score.addTileGameTileSwap(0, 0);
    at(11000);
    // Jigsaw shares the tile game's group; word search has its own, never used before.
    score.addJigsawPieceInPlace(0, 0);
    // The bonus is the jigsaw's own, even though a tile swap started the group's clock: the group
    // decides whether an event is quick, the event decides what that is worth.
    const int32_t afterJigsaw =
        value(Table::kTileGameTileSwap) + value(Table::kJigsawPieceInPlace) + value(Table::kJigsawSpeedBonus);
    EXPECT_EQ(score.score(), afterJigsaw);
    at(12000);
    score.addWordSearchWordFound(0, 0);
    // Only 1000 milliseconds have passed since the jigsaw piece, yet no bonus is added, because
    // that piece did not start the word search's clock.
    EXPECT_EQ(score.score(), afterJigsaw + value(Table::kWordSearchWordFound));
}

TEST_F(ScoreTest, TheSpeedBonusPopupHasThreeLinesBelowAndRightOfTheClick) {
    at(10000);
    score.addWordSearchWordFound(100, 200);
    at(11000);
    score.addWordSearchWordFound(100, 200);
    const qelFloatingPoints *popup = popups().back();
    ASSERT_EQ(popup->lineCount(), 3);
    // The first line starts at the click itself, and each further line moves 10 right and 25 down:
    // 100, 110, 120 across and 200, 225, 250 down.
    EXPECT_EQ(popup->line(0).rect(), xuiRect(100, 200, 200, 0));
    EXPECT_EQ(popup->line(1).rect(), xuiRect(110, 225, 200, 0));
    EXPECT_EQ(popup->line(2).rect(), xuiRect(120, 250, 200, 0));
    EXPECT_FLOAT_EQ(popup->remaining(), 3.0f);
}

TEST_F(ScoreTest, QuickSceneFindsEarnTheRunningBonusUpToItsCap) {
    ScoreApplication owner;
    // The running bonus needs an owner without unlimited hints. Without this call every find would
    // earn its base only.
    score.setOwner(&owner);
    struct Find {
        uint32_t at;
        int32_t bonus;  // 0: a slow find
    };
    // Min 25, incr 25, max 100; the bonus shown is the one before the raise.
    const Find finds[] = {{10000, 0},   {12999, 25},  {15999, 50}, {17000, 75},
                          {18000, 100}, {19000, 100}, {22001, 0},  {23000, 25}};
    int32_t expected = 0;
    int quick = 0;
    for (const Find &f : finds) {
        at(f.at);
        score.addObjectPicked(5, 5);
        expected += value(Table::kISpyObjectPicked) + f.bonus;
        quick += f.bonus ? 1 : 0;
        EXPECT_EQ(score.score(), expected) << "find at " << f.at;
        EXPECT_EQ(popups().back()->lineCount(), f.bonus ? 3 : 1) << "find at " << f.at;
    }
    // Six of the eight finds are quick, so six reports are expected. The keeper passes on each one
    // and leaves repeats to the owner.
    EXPECT_EQ(owner.achievements, std::vector<int32_t>(quick, qelScore::kQuickFindAchievement));
}

TEST_F(ScoreTest, UnlimitedHintsOrNoOwnerTakeTheSceneBonusButNotTheStandardOne) {
    ScoreApplication owner;
    owner.options().unlimitedHints = true;
    // The casts give both list entries the same pointer type, without which the loop's list has no
    // type to deduce.
    for (qelShell *app : {static_cast<qelShell *>(&owner), static_cast<qelShell *>(nullptr)}) {
        qelScore keeper;
        keeper.loadScoring(osToUtf16(dir.file("scoring.xml")));
        keeper.resetRunningBonuses(true);
        keeper.setOwner(app);
        // The second and third finds come 1000 milliseconds after the one before, quick enough for
        // a bonus, so the plain total below shows that it was withheld.
        for (uint32_t t : {10000u, 11000u, 12000u}) {
            at(t);
            keeper.addObjectPicked(0, 0);
        }
        EXPECT_EQ(keeper.score(), 3 * value(Table::kISpyObjectPicked));
        // Well after the scene's finds (they share the group), then a quick one.
        for (uint32_t t : {20000u, 21000u}) {
            at(t);
            keeper.addStdObjectFound(0, 0);
        }
        // The find at 20000 comes 8000 milliseconds after the last scene find and is slow. The one
        // at 21000 is quick and earns the standard minimum, 25.
        EXPECT_EQ(keeper.score(), 3 * value(Table::kISpyObjectPicked) + 2 * value(Table::kStdObjectFound) + 25);
    }
    // The quick standard finds were not reported as achievements either, although the owner was
    // attached in the first pass.
    EXPECT_TRUE(owner.achievements.empty());
}

TEST_F(ScoreTest, PenaltiesStopAtZeroAndShowTheWholePenaltyCentredOnTheirButton) {
    using Penalty = void (qelScore::*)();
    struct Case {
        const char *what;
        Penalty penalty;
        Table::Key key;
        int place;
    };
    const Case cases[] = {
        {"hint", &qelScore::subtractHintPenalty, Table::kHintPenalty, qelScore::kHintPenaltyPlace},
        {"shuffle", &qelScore::subtractShufflePenalty, Table::kMatchThreeShufflePenalty,
         qelScore::kShufflePenaltyPlace},
        {"skip", &qelScore::subtractSkipPuzzlePenalty, Table::kSkipPuzzlePenalty, qelScore::kSkipPenaltyPlace},
    };
    for (const Case &c : cases) {
        // Adding the place to the left edge ties each rectangle to its button, so a pop-up put at
        // another button's place is noticed.
        score.setPenaltyRect(c.place, xuiRect(300 + c.place, 700, 64, 40));
        // With 30 more than the penalty, the first call leaves 30 and the second can take only
        // those 30 before it stops at zero.
        score.setScore(value(c.key) + 30, false);
        (score.*c.penalty)();
        EXPECT_EQ(score.score(), 30) << c.what;
        (score.*c.penalty)();
        EXPECT_EQ(score.score(), 0) << c.what;
        const qelFloatingPoints *popup = popups().back();
        // This pop-up belongs to the second call, which took just 30, yet it names the full
        // penalty.
        EXPECT_EQ(popup->line(0).caption(), u"- " + qelFormatNumber(value(c.key))) << c.what;
        // Left edge, top and width come from the button, while the height is 0 as in the other
        // pop-up lines.
        EXPECT_EQ(popup->line(0).rect(), xuiRect(300 + c.place, 700, 64, 0)) << c.what;
        EXPECT_EQ(popup->line(0).hAlign(), xuiDrawContext::kAlignCenter) << c.what;
        // Only that pop-up: the template's line is left-aligned again.
        EXPECT_EQ(points->line(0).hAlign(), xuiDrawContext::kAlignLeft) << c.what;
    }
}

TEST_F(ScoreTest, ABurstOfWrongClicksIsChargedOnceAndStartsAgain) {
    for (qelShell *owner : {static_cast<qelShell *>(nullptr), new qelShell()}) {
        qelScore keeper;
        keeper.loadScoring(osToUtf16(dir.file("scoring.xml")));
        keeper.setOwner(owner);
        keeper.setScore(10000, false);
        uint32_t t = 1000;
        // Five clicks 100 milliseconds apart, at 1100 to 1500, stay free. The sixth, at 1600, is
        // charged.
        for (int click = 1; click <= 5; ++click) {
            at(t += 100);
            EXPECT_FALSE(keeper.registerMissClick(0, 0)) << click;
        }
        at(t += 100);
        // Without a player the application lets it be charged at once.
        EXPECT_TRUE(keeper.registerMissClick(0, 0));
        EXPECT_EQ(keeper.score(), 10000 - value(Table::kISpyObjectRandomClickPenalty));
        // The charge empties the history, so the click at 1700 counts as the first of a new burst.
        EXPECT_EQ(keeper.missCount(), 0);
        at(t += 100);
        EXPECT_FALSE(keeper.registerMissClick(0, 0));
        // Deleting a null pointer does nothing, so the pass without an owner needs no case of its
        // own.
        delete owner;
    }
}

TEST_F(ScoreTest, ASceneFindClearsTheMissHistory) {
    uint32_t t = 1000;
    for (int click = 1; click <= 5; ++click) {
        at(t += 100);
        score.registerMissClick(0, 0);
    }
    score.addObjectPicked(0, 0);
    // Five misses are already behind, so if the find had not cleared them, the first click here
    // would be the sixth and be charged.
    for (int click = 1; click <= 5; ++click) {
        at(t += 100);
        EXPECT_FALSE(score.registerMissClick(0, 0)) << click;
    }
}

TEST_F(ScoreTest, TheSearchBonusComesAtTheTenthSetWithoutAHint) {
    qelShell owner;
    score.setOwner(&owner);
    for (int set = 1; set <= 9; ++set) score.countSearchBonus(false);
    EXPECT_EQ(score.score(), 0);
    score.countSearchBonus(false);
    EXPECT_EQ(score.score(), value(Table::kISpySearchBonus));
    // A set found with a hint puts the count back to zero, so the next set without one is the
    // first of a new ten and adds nothing.
    score.countSearchBonus(true);
    EXPECT_EQ(score.searchCount(), 0);
    score.countSearchBonus(false);
    EXPECT_EQ(score.score(), value(Table::kISpySearchBonus));
}

TEST_F(ScoreTest, AMatchThreeRunAddsItsClearedTilesWithTheirOwnLine) {
    score.addMatchThreeRun(40, 50, 5, 0, 0);
    // A run of five earns the base twice, the run of three further down earns it once.
    EXPECT_EQ(score.score(), 2 * value(Table::kMatchThree));
    EXPECT_EQ(popups().back()->lineCount(), 1);
    EXPECT_FLOAT_EQ(popups().back()->remaining(), 0.75f);
    score.addMatchThreeRun(40, 50, 3, 2, 1);
    // The two cleared tiles are paid apart from the run and its one cascade, and get the second
    // line of the pop-up to themselves.
    const int32_t extra = 2 * value(Table::kMatchThreeClearTile);
    EXPECT_EQ(score.score(), 3 * value(Table::kMatchThree) + value(Table::kMatchThreePerCascade) + extra);
    EXPECT_EQ(lastPopupTexts(),
              (std::vector<std::u16string>{
                  u"+ " + qelFormatNumber(value(Table::kMatchThree) + value(Table::kMatchThreePerCascade)),
                  u"++ " + qelFormatNumber(extra)}));
    // The second line is again 10 to the right of the click at 40.
    EXPECT_EQ(popups().back()->line(1).rect().x, 50);
}

TEST_F(ScoreTest, TheShownNumberCountsUpToTheTotal) {
    score.setCountUpTime(0.5f);
    score.setScore(1000, false);
    score.setScore(2000, true);
    EXPECT_EQ(score.shownScore(), 1000);
    EXPECT_TRUE(score.counting());
    // Half of the count-up time has passed, so the number stands halfway between 1000 and 2000.
    score.update(0.25f);
    EXPECT_EQ(score.shownScore(), 1500);
    // A change during a count-up starts again from the old total, not from the shown number.
    score.setScore(3000, true);
    EXPECT_EQ(score.shownScore(), 2000);
    score.update(0.5f);
    EXPECT_EQ(score.shownScore(), 3000);
    EXPECT_FALSE(score.counting());

    // Without a count-up time the new total shows at the next frame, even one of no time.
    score.setCountUpTime(0.0f);
    score.setScore(4000, true);
    // Time passed over time needed would be 0 / 0 here, so this pair checks that the total still
    // comes out.
    score.update(0.0f);
    EXPECT_EQ(score.shownScore(), 4000);
    EXPECT_FALSE(score.counting());
}

TEST_F(ScoreTest, TheTextIsTheCaptionAndTheGroupedNumber) {
    score.setCaption(u"Score: ");
    score.setScore(1234567, false);
    score.setRect(0, 0, 200, 30, false);
    xuiDrawContext context(nullptr);
    // The label is read only after drawing, in both halves of the test, so that it reflects the
    // caption and number just set.
    score.render(context);
    EXPECT_EQ(score.label().caption(), u"Score: 1,234,567");
    // The text stops at 31 characters, as long captions do.
    score.setCaption(std::u16string(40, u'x'));
    score.render(context);
    // The limit covers caption and number together: a caption of 40 leaves no room for any digit.
    EXPECT_EQ(score.label().caption(), std::u16string(31, u'x'));
}

TEST_F(ScoreTest, WithoutATemplateNothingPopsUpAndClearedTilesEarnNothing) {
    score.setPopupTemplate(nullptr);
    at(10000);
    score.addJigsawPieceInPlace(0, 0);
    // Four cleared tiles are passed, but their points go with the pop-up line that can't be shown.
    // The run itself still scores.
    score.addMatchThreeRun(0, 0, 3, 4, 0);
    EXPECT_EQ(score.score(), value(Table::kJigsawPieceInPlace) + value(Table::kMatchThree));
    // A penalty, unlike the cleared tiles, is charged whether or not there is a template to show
    // it.
    score.subtractHintPenalty();
    EXPECT_EQ(score.score(),
              value(Table::kJigsawPieceInPlace) + value(Table::kMatchThree) - value(Table::kHintPenalty));
    EXPECT_TRUE(popups().empty());
}

TEST_F(ScoreTest, ANewPlayerStartsFromNothing) {
    at(10000);
    score.addTileGameTileSwap(0, 0);
    score.countSearchBonus(false);
    score.resetHistory();
    EXPECT_EQ(score.score(), 0);
    EXPECT_EQ(score.shownScore(), 0);
    EXPECT_EQ(score.searchCount(), 0);
    // The last event's time is forgotten: one second after it, no bonus.
    at(11000);
    score.addTileGameTileSwap(0, 0);
    // The swap still earns the file's points, so the reset clears the player's history but keeps
    // the loaded scoring.
    EXPECT_EQ(score.score(), value(Table::kTileGameTileSwap));
}

}  // namespace
