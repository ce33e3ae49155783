#pragma once
#include <mutex>

// The one lock that serialises the music player's main-thread operations with
// the end-of-slide handlers the audio layer runs on its own thread. Recursive,
// because a handler may start a fade that arms the next handler while held.
// It is built before main runs and outlives the audio layer's shutdown.
extern std::recursive_mutex theMusicLock;
