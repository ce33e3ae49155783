// Reading and changing a save file's text as the game writes it: the player profile's attributes
// and the find records of its lists.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

// The value of the first attribute of that name ("levelscore"), or "(none)".
std::string attribute(const std::string &file, const std::string &name);
// The file with the attribute's value replaced; unchanged when the file has no such attribute.
std::string withAttribute(std::string file, const std::string &name, const std::string &value);
// The file with the attributes' values taken from the other file.
std::string withValuesOf(std::string file, const std::string &other, std::initializer_list<const char *> names);
// The captions of the labels directly in the save's container of that id ("stdsouk": the
// spot-the-difference state of the souk, "obj_lantern:left,0" a line), in order.
std::vector<std::string> containerCaptions(const std::string &file, const std::string &id);
// The find records of a scene in one of the save's lists ("pickedlist" for the story,
// "unlimitedpickedlist" for the unlimited run): the found objects' ids, in order.
std::vector<std::string> findRecords(const std::string &file, const std::string &scene,
                                     const std::string &list = "pickedlist");
