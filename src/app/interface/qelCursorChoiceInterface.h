// A game node that chooses the pointer's shape while it lies under the pointer (the name entry
// box, the final puzzles' objects, the block puzzle's blocks, the jigsaw's pieces), whose classes
// live in their own folders: the application's cursor choice reaches them with a cast.
#pragma once

class xuiCursor;

class qelCursorChoiceInterface {
public:
    virtual ~qelCursorChoiceInterface() = default;

    // Sets the shape and answers true, or answers false and the application shows the arrow.
    virtual bool updateCursor(xuiCursor *cursor) = 0;
};
