// The folders the game needs from the system.
#pragma once
#include <string>

// Full path of the running executable (from /proc/self/exe); empty when it cannot be read.
std::string osExecutablePath();
// The user's data folder: $XDG_DATA_HOME when set to an absolute path, else ~/.local/share.
// Returned without a trailing '/'; the folder is not created here.
std::string osUserDataFolder();
// The per-user runtime folder: $XDG_RUNTIME_DIR when set to an absolute path, else empty.
// Returned without a trailing '/'.
std::string osRuntimeFolder();
// The temporary folder all users share: $TMPDIR when set to an absolute path, else /tmp.
// Returned without a trailing '/'.
std::string osTempFolder();
