// The pointer over the game's buttons: the hand while the button takes clicks.
#pragma once

class xuiCursor;

// Sets the "hand" shape when enabled and answers whether it did.
bool qelHandCursor(xuiCursor *cursor, bool enabled);
