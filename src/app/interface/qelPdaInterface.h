// What the application and the games ask of the device panel (kind 207, "pda"), whose class lives
// in the hidden-object folder: the heads-up panel of every level with its buttons by position,
// its progress labels by index, its text pages (one shown at a time), its three sliding bars, the
// score keeper and the level clock. The panel node also derives from this; the application finds
// it by its kind and hands it to the games.
#pragma once
#include <cstdint>
#include <string>

class qelClockInterface;
class qelPlayerProfile;
class qelScoreInterface;
class xuiControl;
class xuiLabel;
class xuiNode;

class qelPdaInterface {
public:
    // Button positions. No button stands at positions 2 (the solve button's place, which the
    // document leaves empty) and 5.
    static constexpr int32_t kHintButton = 0;
    static constexpr int32_t kMenuButton = 1;
    static constexpr int32_t kSolveButton = 2;
    static constexpr int32_t kJournalButton = 3;
    static constexpr int32_t kShuffleButton = 4;
    static constexpr int32_t kSpareButton = 5;
    static constexpr int32_t kMapButton = 6;
    static constexpr int32_t kSkipButton = 7;
    static constexpr int32_t kPauseButton = 8;
    static constexpr int32_t kButtonCount = 9;

    // Pages by index (those without a node only hide the page shown).
    static constexpr int32_t kMapPage = 0;
    static constexpr int32_t kMapSolvePage = 1;
    static constexpr int32_t kMapUnlimitedPage = 2;
    static constexpr int32_t kMapUnlimitedStdPage = 3;
    static constexpr int32_t kMapUnlimitedSceneNamePage = 4;
    static constexpr int32_t kEyeSpyPage = 9;
    static constexpr int32_t kEyeSpyUnlimitedPage = 10;
    static constexpr int32_t kNoPage = 17;
    static constexpr int32_t kPageCount = 18;

    // Labels by index; refreshing kAllLabels refreshes every one.
    static constexpr int32_t kLevelLabel = 0;
    static constexpr int32_t kUnlimitedLevelLabel = 1;
    static constexpr int32_t kSpecialItemsLabel = 2;
    static constexpr int32_t kSpecialItemsDataLabel = 3;
    static constexpr int32_t kSceneItemsLabel = 6;
    static constexpr int32_t kItemsData = 7;
    static constexpr int32_t kTotalItemsLabel = 8;
    static constexpr int32_t kTotalItems = 9;
    static constexpr int32_t kItemsLeftLabel = 10;
    static constexpr int32_t kMatchesLeftLabel = 12;
    static constexpr int32_t kFinalPuzzleLabel = 17;
    static constexpr int32_t kMidwayPuzzleLabel = 18;
    static constexpr int32_t kBonusGameLabel = 19;
    static constexpr int32_t kTimeLabel = 20;
    static constexpr int32_t kRelaxedLabel = 21;
    static constexpr int32_t kLabelCount = 22;
    static constexpr int32_t kAllLabels = 22;

    // The sliding bars.
    static constexpr int32_t kBarCount = 3;

    virtual ~qelPdaInterface() = default;

    // ---- What the panel holds.

    // The current player's profile (null: none); the labels read their numbers from it.
    virtual void setProfile(qelPlayerProfile *profile) = 0;
    // The score keeper named by the panel's "score" attribute; null when it names none.
    virtual qelScoreInterface *scoreKeeper() const = 0;
    // The level clock named by its "clock" attribute; null when it names none.
    virtual qelClockInterface *clock() const = 0;
    // A label by index, a page by index; null when the document has none there.
    virtual xuiLabel *label(int32_t index) const = 0;
    virtual xuiNode *page(int32_t index) const = 0;

    // ---- Buttons.

    // Enabled (state 0) or disabled (state 4), remembering whether the button was enabled
    // before; nothing where no button stands.
    virtual void setButtonEnabled(int32_t position, bool enabled) = 0;
    // Whether the button was enabled before the last setButtonEnabled.
    virtual bool wasEnabled(int32_t position) const = 0;
    // Shown (update, render and events) or hidden.
    virtual void setButtonVisible(int32_t position, bool visible) = 0;
    // The journal button at 1 - alpha at once, fading to alpha over 0.2 s.
    virtual void fadeJournalButton(float alpha) = 0;
    // The hint, shuffle and skip buttons' places become the score keeper's penalty pop-up places.
    virtual void placePenaltyPopups() = 0;

    // ---- The clock.

    // Relaxed: the clock neither warns nor ends the level and is not drawn, the relaxed label
    // stands in the time label's place. Nothing without a clock.
    virtual void setRelaxedMode(bool relaxed) = 0;
    virtual void reapplyRelaxedMode() = 0;
    // Paused: the clock stops and ignores input but stays drawn; not paused: it runs again,
    // drawn unless relaxed.
    virtual void setClockPaused(bool paused) = 0;

    // ---- Labels and the panel's look per screen.

    virtual void setItemShown(int32_t index, bool shown) = 0;
    // The label's text from its text as loaded and the profile's numbers.
    virtual void refreshLabel(int32_t index) = 0;
    // Keeps the labels' texts as loaded, the formats of every later refresh.
    virtual void snapshotLabels() = 0;
    // The labels of a screen: the map, inside a level (or on the map), an unlimited run.
    virtual void setMode(bool map, bool inLevel, bool unlimited) = 0;
    // The two collected special-item icons on their last frames, shown or hidden.
    virtual void showSpecialItemIcons(bool shown, bool spare) = 0;
    // The icons by the items the profile holds for a scene; with an amount above 0 the icon of
    // the newest item plays its frames and the panel's sound plays.
    virtual void updateSpecialItemIcons(const std::u16string &scene, int32_t amount, bool shown) = 0;
    // The images toward which a collected special item flies; null when absent.
    virtual xuiNode *findSpecialItem1Icon() = 0;
    virtual xuiNode *findSpecialItem2Icon() = 0;

    // ---- Pages.

    // The page becomes the one shown; a page without a node only hides the one shown.
    virtual void showPage(int32_t index) = 0;
    // Shows the page with its labels hidden, slides bar 2 up to the map's height and fades the
    // labels in once it arrives.
    virtual void openPage(int32_t index) = 0;
    // The unlimited map page of the profile's unlimited mode.
    virtual void showModePage() = 0;
    // The unlimited map page naming a scene.
    virtual void showUnlimitedMapPage(const std::u16string &text) = 0;

    // ---- Bars.

    // Slides a bar down to the lowered height over the seconds, unless it already stands there
    // or lower.
    virtual void lowerPanel(float seconds, int32_t bar) = 0;
    // Shows a bar and slides it up to its raised height over the seconds, unless it already
    // stands there or higher.
    virtual void raisePanel(int32_t bar, float seconds) = 0;
    // Whether bar 0 stands exactly at its raised height (the scene waits for it).
    virtual bool barRaised() const = 0;
    // A bar by index; null when the document has none there.
    virtual xuiControl *bar(int32_t index) const = 0;
};
