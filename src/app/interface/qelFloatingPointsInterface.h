// What the application asks of the score pop-ups (kind 174), whose class lives in the
// hidden-object folder: the pop-up nodes also derive from this, and the application reaches the
// ones under the main document with a cast.
#pragma once

class qelFloatingPointsInterface {
public:
    virtual ~qelFloatingPointsInterface() = default;

    // which true: the update bit, false: the render bit, of the pop-up and its lines.
    virtual void setLinesHidden(bool hide, bool which) = 0;
};
