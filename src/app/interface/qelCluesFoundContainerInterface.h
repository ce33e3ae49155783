// What the application asks of the clue-found panel (kind 219) of the clue dialog, whose class
// lives in the adventure's folder: the panel node also derives from this, and the application
// reaches it with a cast.
#pragma once
#include <string>

class qelCluesFoundContainerInterface {
public:
    virtual ~qelCluesFoundContainerInterface() = default;

    // Prepares the panel hidden for the clue of that name.
    virtual void fillClueDialog(const std::u16string &name) = 0;
    // Shows the panel, which starts the reveal.
    virtual void show() = 0;
};
