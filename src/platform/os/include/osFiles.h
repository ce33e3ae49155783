// File and folder calls for the files the game writes in the user's folder.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Creates one folder (mode 0700 before the umask, the user's data stays the user's). Answers 0
// when it was made, else the error number (EEXIST for a folder or file already there).
int osMakeFolder(const std::string &path);
// Creates the folder and every missing parent. Answers 0 when the folder exists afterwards, else
// the error number of the step that failed (ENOTDIR when the path names a file).
int osMakeFolders(const std::string &path);
// Replaces the file with the bytes so that a reader sees either the old file whole or the new one
// whole, also after a crash or a power cut: the bytes go to a temporary file in the same folder,
// which is flushed to the disk and renamed over the file, and the folder is then flushed so that
// the rename itself is on the disk. Answers 0, or the error number of the failed step; on a
// failure before the rename the old file is untouched and no temporary file stays behind. A
// failure to flush the folder is answered too, with the new file already in place.
int osReplaceFile(const std::string &path, std::string_view bytes);

// The name of the file whose replacement the folder entry `name` is the temporary file of (its
// name without the "." and six letters or digits osReplaceFile adds), or empty when it is none.
std::string_view osReplacedFileOf(std::string_view name);

// Makes a write past the process's file size limit fail with EFBIG, as a full disk does, so that
// the save fails and is said instead of the system ending the game by its signal.
void osFailWritesPastTheSizeLimit();

// The steps of osReplaceFile, for tests that make one of them fail.
enum class osReplaceStep { Create, Write, Sync, Rename, SyncFolder };
// From now on the step fails with the error number (0 lets it run again).
void osFailReplaceStep(osReplaceStep step, int error);
// The count-th time from now on that the step is reached, the process is killed there (SIGKILL),
// as a crash or a power cut would stop it; 0 takes the kill point away.
void osKillAtReplaceStep(osReplaceStep step, int count);

// Renames a file to path + ".damaged", or ".damaged2", ".damaged3" ... when that name is taken,
// never replacing an existing file. Answers 0 and the new path, or the error number.
int osKeepAside(const std::string &path, std::string &keptPath);
// Deletes a file; answers 0 or the error number (ENOENT when there is no such file).
int osRemoveFile(const std::string &path);
// Whether a regular file stands at the path (a link is followed).
bool osIsFile(const std::string &path);
// 0 when a regular file stands at the path and opens for reading, else why not: the error number
// of the look or the opening (ENOENT when nothing is there), EISDIR for a folder, EINVAL for any
// other kind of file.
int osFileReadError(const std::string &path);
// The names in a folder, without "." and ".."; empty when it cannot be read.
std::vector<std::string> osFolderNames(const std::string &folder);
