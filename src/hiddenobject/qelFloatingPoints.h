// The points a score event won or lost, as up to three short lines that rise and fade out near
// the place of the click. The node in the document is a template that is never drawn: the score
// keeper writes its lines and starts it, and every start makes an independent copy beside the
// template that animates for its time, then removes and deletes itself, so several pop-ups can
// be on screen at once.
//
// The lines are labels held by value, not children: the pop-up updates and draws them itself,
// their rectangles in the coordinates of the pop-up's parent. A copy rises 2 pixels a frame, so
// its speed follows the frame rate.
#pragma once
#include <array>

#include "qelFloatingPointsInterface.h"
#include "qelKind.h"
#include "xuiControl.h"
#include "xuiCountdown.h"
#include "xuiLabel.h"

class xuiFont;

class qelFloatingPoints : public xuiControl, public qelFloatingPointsInterface {
public:
    static constexpr int32_t kKind = kKindFloatingPoints;
    static constexpr int kLineCount = 3;
    // Pixels a running copy rises each frame.
    static constexpr int32_t kRisePerFrame = 2;
    // Extra pixels below each line that are redrawn as it rises, so its old place is cleared.
    static constexpr int32_t kTrail = 10;

    qelFloatingPoints();
    qelFloatingPoints(const qelFloatingPoints &other) = default;

    bool isKindOf(int32_t kind) const override;
    // A running copy: rises once laid out, redraws its lines, fades them out over the time
    // left, and removes and deletes itself when that time is over.
    void update(float dt) override;
    // A running copy: holds its lines inside its rectangle on the first frame, then draws those
    // that meet the context's clip.
    void render(xuiDrawContext &context) override;

    void setLineText(int index, const std::u16string &text);
    // The line's rectangle: x, y, the width and one line of the first line's font high.
    void placeLine(int index, int32_t x, int32_t y, int32_t width);
    // The first line's horizontal alignment, with the vertical alignment middle.
    void setFirstLineAlignment(int32_t horizontal);
    // The font of all three lines.
    void setFont(xuiFont *font);
    // Starts a copy beside the template that runs for the time with `count` lines (at most 3).
    // Nothing starts while the template has no container or group parent: the copy could not
    // be attached and would never run.
    void start(float seconds, int32_t count);
    // which true: the update bit, false: the render bit, of the node and its lines. Hiding clears
    // it on all lines; showing sets it on the lines in use, and only on a running copy.
    void setLinesHidden(bool hide, bool which) override;
    // A change of the traverse or render bit redraws only what the pop-up draws (drawnArea),
    // not the whole screen it stands over; any other change refreshes its rect.
    void flagsChanged(int32_t flags) override;
    // What a running copy draws: its lines in use, each cut to its rectangle, where its drawing
    // places them. The template draws nothing.
    xuiRect drawnArea() const;

    const xuiLabel &line(int index) const { return m_lines[index]; }
    int32_t lineCount() const { return m_lineCount; }
    bool running() const { return m_running; }
    float remaining() const { return m_remaining.left(); }

    // How far a block of lines moves to stand inside the area: left when it passes the right
    // edge, else right when it starts left of it; down when it starts above, else up when it
    // passes the bottom.
    static xuiPoint shiftInside(const xuiRect &block, const xuiRect &area);
    // A line's alpha after a frame of dt with `remaining` seconds still to go: a straight fade
    // that reaches 0 at the end; 0 once no time is left.
    static float fadeStep(float alpha, float dt, float remaining);

private:
    // The rectangle around the lines in use, as their texts measure with their fonts.
    xuiRect measureBlock(xuiDrawContext &context) const;
    // How far the first frame moves the lines to hold them inside the copy's rectangle.
    xuiPoint placementShift(xuiDrawContext &context) const;
    void layOut(xuiDrawContext &context);
    void finish();

    xuiCountdown m_remaining;
    bool m_running = false;
    int32_t m_lineCount = 1;
    bool m_laidOut = false;
    // The traverse and render bits as the last flag change left them.
    int32_t m_drawnFlags = kNodeFlagTraverse | kNodeFlagRender;
    std::array<xuiLabel, kLineCount> m_lines;
};
