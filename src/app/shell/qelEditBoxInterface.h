// What the application asks of the name entry box, whose class lives in the adventure folder:
// the box node (kind 104) also derives from this, and the application reaches it with a cast.
#pragma once
#include <string>

class xuiCursor;

class qelEditBoxInterface {
public:
    virtual ~qelEditBoxInterface() = default;

    virtual const std::u16string &text() const = 0;
    // Replaces the text (the application empties it when it opens the new-player dialog).
    virtual void setText(const std::u16string &text) = 0;
    // The pointer over the box: sets its shape and answers true.
    virtual bool updateCursor(xuiCursor *cursor) = 0;
};
