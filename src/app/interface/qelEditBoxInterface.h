// What the application asks of the name entry box, whose class lives in the adventure folder:
// the box node (kind 104) also derives from this, and the application reaches it with a cast.
#pragma once
#include <string>

#include "qelCursorChoiceInterface.h"

// The pointer over the box sets its shape itself and answers true.
class qelEditBoxInterface : public qelCursorChoiceInterface {
public:
    virtual const std::u16string &text() const = 0;
    // Replaces the text (the application empties it when it opens the new-player dialog).
    virtual void setText(const std::u16string &text) = 0;
};
