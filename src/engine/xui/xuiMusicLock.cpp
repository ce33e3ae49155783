/*
 * Defines the one recursive mutex that the music player's operations lock.
 */
#include "xuiMusicLock.h"

std::recursive_mutex theMusicLock;
