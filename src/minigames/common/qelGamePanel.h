// What the falling-tile games switch on the device panel: its clock, stopped while a help page
// or the end of a level shows and started again after, and the play buttons. Nothing happens
// without an application or a panel.
#pragma once

class qelApplication;

namespace qelGamePanel {

// The panel's clock stops (update and events off) when it runs, and starts again.
void stopClock(qelApplication *app);
void startClock(qelApplication *app);
// With a player: skip, hint and shuffle disabled.
void disablePlayButtons(qelApplication *app);

}  // namespace qelGamePanel
