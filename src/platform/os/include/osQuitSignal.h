// SIGINT and SIGTERM ask the game to quit. The handler only records the request; the main loop,
// which wakes at least once per tick, reads it and quits the normal way.
#pragma once

void osInstallQuitSignals();
bool osQuitRequested() noexcept;
