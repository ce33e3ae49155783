// File and folder calls for the files the game writes in the user's folder.
#pragma once
#include <string>
#include <string_view>

// Creates one folder (mode 0700 before the umask, the user's data stays the user's). Answers 0
// when it was made, else the error number (EEXIST for a folder or file already there).
int osMakeFolder(const std::string &path);
// Creates the folder and every missing parent. Answers 0 when the folder exists afterwards, else
// the error number of the step that failed (ENOTDIR when the path names a file).
int osMakeFolders(const std::string &path);
// Replaces the file with the bytes so that a reader sees either the old file whole or the new one
// whole: the bytes go to a temporary file in the same folder, which is flushed to the disk and
// renamed over the file. Answers 0, or the error number of the failed step; on a failure the old
// file is untouched and no temporary file stays behind.
int osReplaceFile(const std::string &path, std::string_view bytes);
