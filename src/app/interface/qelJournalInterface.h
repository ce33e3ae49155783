// What the mini-games ask of the journal (kind 186), whose class lives in the adventure folder:
// the journal node also derives from this. The two-picture games show the journal inside their
// own screen when their doors open.
#pragma once

class qelJournalInterface {
public:
    virtual ~qelJournalInterface() = default;

    // Remembers the journal's parent and its index there and takes it out; with no parent
    // nothing happens. Closing the journal puts it back.
    virtual void detachFromParent() = 0;
};
