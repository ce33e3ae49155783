// The files of the user's folder as the game writes them, for end-to-end tests that compare them
// byte for byte.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// The user's folder below the test's data home, and the first bytes of every file written there.
extern const std::string kUserFolder;
extern const std::string kHeader;

struct ListedPlayer {
    const char *file;
    const char *name;
    bool isDefault;
};

// The player list with its players, all of generic gender.
std::string playersFile(std::initializer_list<ListedPlayer> players);
// A new player's save file: every field at its start value.
std::string newPlayerFile(const std::string &name, const std::string &file);
// Whether the file holds exactly the bytes; else where it first differs, briefly.
::testing::AssertionResult holds(const std::string &path, const std::string &expected);
