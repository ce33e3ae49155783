// The application as a game sees it, standing in for the shell: every call a game makes through
// its owner is written down as text ("miniGameCompleted", "openJournal 3 0"), the button values
// handed to the dispatch are kept in order, and the device panel, cursor and profile a test gives
// are the ones the game finds. Header-only.
#pragma once
#include <string>
#include <vector>

#include "osText.h"
#include "qelApplication.h"

// Turns what a game tells its owner into lines of text, kept in call order. The notifying
// overrides build a line from their name, with numbers and flags in decimal after it, and pass it
// to note(), which appends it to calls; buttonClicked and enterScene also keep their argument.
// Nothing is acted on, so a test drives the game and then reads calls or asks count(). The panel,
// cursor and profile getters work the other way: they hand back what the test assigned and leave
// no line.
class RecordingApplication : public qelApplication {
public:
    std::vector<std::string> calls;
    std::vector<std::u16string> clicked;
    // These three are borrowed: the class never deletes them, so the test keeps the objects alive
    // as long as the game may use them. Left unset, the getters answer null.
    qelPdaInterface *panel = nullptr;
    xuiCursor *pointer = nullptr;
    qelQuenthiraPlayerProfile *player = nullptr;

    // The calls whose text begins with a name.
    int count(const std::string &name) const {
        int n = 0;
        // The match is on the start of the text, not on a whole word: count("updateRank") also
        // takes in updateRankAfterJigSaw, and count("openJournal 3") also takes in "openJournal 30
        // 0". An empty name counts each call.
        for (const std::string &call : calls) n += call.compare(0, name.size(), name) == 0;
        return n;
    }
    bool quitRequested() const { return count("requestQuit") > 0; }
    // The scene last entered, empty before one.
    const std::u16string &sceneName() const override { return m_sceneName; }

    void buttonClicked(const std::u16string &id) override {
        clicked.push_back(id);
        note("buttonClicked " + osToUtf8(id));
    }
    void requestQuit() override { note("requestQuit"); }
    void enterScene(const std::u16string &name) override {
        // Set as well as noted, so that sceneName() answers with the new scene from here on.
        m_sceneName = name;
        note("enterScene " + osToUtf8(name));
    }
    void objectPlaced() override { note("objectPlaced"); }
    void spotOrPlaceGameCompleted() override { note("spotOrPlaceGameCompleted"); }
    void miniGameCompleted() override { note("miniGameCompleted"); }
    void bonusGameLevelWon() override { note("bonusGameLevelWon"); }
    void startFinalPuzzle() override { note("startFinalPuzzle"); }
    void restartGame() override { note("restartGame"); }
    void showEndMission() override { note("showEndMission"); }
    void showMidwayFinalPuzzleCompleted() override { note("showMidwayFinalPuzzleCompleted"); }
    void showFinalPuzzleStage1Complete() override { note("showFinalPuzzleStage1Complete"); }
    void showFinalPuzzleStage2Complete() override { note("showFinalPuzzleStage2Complete"); }
    void showFinalPuzzleStage3Complete() override { note("showFinalPuzzleStage3Complete"); }
    void showFinalPuzzleStage4Complete() override { note("showFinalPuzzleStage4Complete"); }
    void openJournal(int32_t entry, bool flag) override {
        note("openJournal " + std::to_string(entry) + " " + std::to_string(int(flag)));
    }
    void showMatchThreeNoMoreMoves() override { note("showMatchThreeNoMoreMoves"); }
    void showMatchThreeHelp(bool show, int32_t x, int32_t y, bool second) override {
        note("showMatchThreeHelp " + std::to_string(int(show)) + " " + std::to_string(x) + " " + std::to_string(y) +
             " " + std::to_string(int(second)));
    }
    void showSimonSaysCorrect() override { note("showSimonSaysCorrect"); }
    void showSimonSaysTryAgain() override { note("showSimonSaysTryAgain"); }
    void updateRank() override { note("updateRank"); }
    void updateRankAfterMatchThree() override { note("updateRankAfterMatchThree"); }
    void updateRankAfterMatchTwo() override { note("updateRankAfterMatchTwo"); }
    void updateRankAfterJigSaw() override { note("updateRankAfterJigSaw"); }
    void mahjongBoardCleared() override { note("mahjongBoardCleared"); }
    void setGameActive(bool active) override { note("setGameActive " + std::to_string(int(active))); }
    // Noted but not passed on to panel, whose button states change only through calls made on the
    // panel itself.
    void setPdaButtonsEnabled(bool enable, bool hint, bool map) override {
        note("setPdaButtonsEnabled " + std::to_string(int(enable)) + " " + std::to_string(int(hint)) + " " +
             std::to_string(int(map)));
    }
    // Only the kind is kept, as its number. The callback is dropped without being run, so whatever
    // a game does in it does not happen here.
    void showDialog(xuiDialog *, qelDialogFadeKind kind, float, qelFadeCallback = nullptr) override {
        note("showDialog " + std::to_string(int32_t(kind)));
    }
    qelPdaInterface *devicePanel() const override { return panel; }
    xuiCursor *cursor() const override { return pointer; }
    qelQuenthiraPlayerProfile *profile() const override { return player; }

private:
    void note(std::string call) { calls.push_back(std::move(call)); }
    std::u16string m_sceneName;
};
