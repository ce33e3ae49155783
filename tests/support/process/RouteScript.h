// The input script of one end-to-end run, written step by step: each wait names the frame after
// which the steps that follow it happen (frame numbers only go forward), and the routes a person
// takes through the game's screens are steps of their own.
//
//     RouteScript route;
//     route.toMap().capture(capture("map.png")).click(sceneButton("chalet")).after(150).hint();
//     route.after(60).quit();
//     play("scene", route);
#pragma once
#include <string>

#include "ScreenRect.h"

class RouteScript {
public:
    // The main menu is up at this frame, after the splash screens and the title; the map stands
    // and takes clicks this many frames after the adventure button (from about 95 frames on).
    static constexpr int kMenuFrame = 700;
    static constexpr int kMapFrames = 120;

    // The steps that follow wait for frame n (or stay at the last wait when n is before it).
    RouteScript &at(int n);
    // ... for the frame n frames after the last wait.
    RouteScript &after(int n) { return at(m_frame + n); }
    // The frame of the last wait.
    int frame() const { return m_frame; }

    // The pointer moved to the point; a click that brings the pointer there as a hand does; the
    // left button pressed or released there, for drags that move between the two.
    RouteScript &move(int x, int y);
    RouteScript &click(int x, int y);
    // A click at the centre; an empty rectangle (a button the data does not have) is an error.
    RouteScript &click(const ScreenRect &place);
    RouteScript &down(int x, int y);
    RouteScript &up(int x, int y);
    // A click of the right button there.
    RouteScript &rightClick(int x, int y);
    // One step of the mouse wheel up at the pointer (button 4, which turns a held jigsaw piece),
    // or down (button 5).
    RouteScript &wheelUp();
    RouteScript &wheelDown();
    // Characters typed, one key each; a key by its number (13 Enter, 27 Escape).
    RouteScript &type(const std::string &text);
    RouteScript &key(int sym);
    // The screen saved as a PNG file at the path.
    RouteScript &capture(const std::string &path);
    // The window closed: the game saves and ends.
    RouteScript &quit();
    // The window losing (false) or regaining (true) the focus.
    RouteScript &focus(bool active);

    // From the launch: the main menu's adventure button at the menu frame (a new player's name
    // dialog follows, or the adventure of the chosen player); toMap then waits until the map (or
    // wherever the player's save resumes) stands.
    RouteScript &adventure();
    RouteScript &toMap() { return adventure().after(kMapFrames); }
    // The main menu's free-play buttons at the menu frame: seek and find over the free-play map,
    // and the bonus game (each takes the click once the player has unlocked both modes).
    RouteScript &seekAndFind();
    RouteScript &bonusGame();
    // The OK button of the 520 x 300 dialogs.
    RouteScript &dialogOk() { return click(kDialogOk); }
    // The OK button of the next mission's dialog, which stands clear of the map's places.
    RouteScript &beginMissionOk() { return click(panelPlaceButton("beginmissiondlgpanel", "beginmissiondlgok")); }
    // The device panel's buttons.
    RouteScript &hint() { return click(panelButton("hintbutton")); }
    RouteScript &skip() { return click(panelButton("skipbutton")); }
    RouteScript &menu() { return click(panelButton("menubutton")); }
    RouteScript &pause() { return click(panelButton("pausebutton")); }

    const std::string &text() const { return m_text; }

private:
    std::string m_text;
    int m_frame = 0;
};
