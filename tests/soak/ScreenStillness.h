// The screens of a soak run, captured every so many frames while random input arrives, and the
// longest stretch in which not one pixel changed: a game that stops answering its input (a soft
// lock) shows the same picture capture after capture.
#pragma once
#include <string>
#include <vector>

class ScreenStillness {
public:
    // The captures in a row that show one picture, from which on a stretch counts as still.
    static constexpr int kStillCaptures = 6;

    struct Stretch {
        int firstFrame = 0, lastFrame = 0;
        int captures = 0;
    };

    // The next capture, in frame order: the frame and the picture's bytes (identical pixels give
    // identical files, as the game writes them); an empty picture (none saved) ends a stretch.
    void add(int frame, const std::string &picture);
    // The longest run of captures showing one picture (the earliest of equal ones).
    const Stretch &longest() const { return m_longest; }
    bool possiblySoftLocked() const { return m_longest.captures >= kStillCaptures; }

private:
    std::string m_picture;
    Stretch m_current, m_longest;
};
