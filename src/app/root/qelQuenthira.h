// The product's application: the Quenthira game on top of the common application.
#pragma once
#include "qelApplication.h"

class qelQuenthira : public qelApplication {
public:
    qelQuenthira();
    ~qelQuenthira() override;

    // The base dispatch first, then the journal's buttons.
    void buttonClicked(const std::u16string &id) override;
    // Fills the dialog registry from the main document and gives the mission dialogs their owner.
    void findDialogs() override;
    // Keeps the journal node "journal" of the main document and owns it.
    void findJournal() override;
    // Loads "splashscreens.xui" and keeps its distributor, publisher and title pictures; throws
    // when it is missing or broken.
    void loadSplashScreens() override;
    // The whole high-score file: the declaration, the comment with the file version, and one
    // row line per row of the high-score table in the table's order (no rows without a table).
    void writeHighScoreRows(std::u16string &text) override;

    xuiNode *journal() const { return m_journal; }

private:
    xuiNode *m_journal = nullptr;  // not owned
};
