// What the application asks of the level result panels ("wincontainer" in the level summary,
// "wincontainer2" in the mission summary), whose class lives in the adventure folder: the panel
// node (kind 218) also derives from this, and the application reaches it with a cast.
#pragma once

class qelMapInterface;
class qelPlayerProfile;
class qelScoreInterface;
class xuiLabel;

class qelWinContainerInterface {
public:
    virtual ~qelWinContainerInterface() = default;

    // The current player and the map whose rank labels name the ranks (not owned); without
    // either the panel writes nothing.
    virtual void setPlayerProfile(qelPlayerProfile *profile, qelMapInterface *map) = 0;
    // What the device panel gives the panel: its score keeper and its relaxed-mode label (not
    // owned); without the score keeper the panel writes nothing.
    virtual void setDevicePanel(qelScoreInterface *scoreKeeper, const xuiLabel *relaxedLabel) = 0;
    // Adds up the level: the level's points fold into the profile's total (and the score
    // keeper's), the per-level values start again from zero, and every line is written. Before
    // it, the application stores the level time, adds it to the total time and sets the time
    // bonus (0 in relaxed mode).
    virtual void fillResults(bool relaxed) = 0;
};
