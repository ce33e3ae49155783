// The game's files as the build stages them (content copied, art and tables the generators wrote),
// read back by end-to-end tests so that their scripts click where the data puts things.
#pragma once
#include <map>
#include <string>
#include <vector>

// The stage folder, ending in a slash.
extern const std::string kStage;

// The attributes of one element, by name.
using StageRow = std::map<std::string, std::string>;

// The attributes of every element of that name in a staged file ("art/chalet/objects.xml",
// "object"), in file order. The element may span lines; only empty elements (ending in "/>")
// are rows.
std::vector<StageRow> tableRows(const std::string &file, const std::string &element);
// The same rows among the children of the container with that id (up to its first closing
// "</container>"); none when the file has no such container.
std::vector<StageRow> tableRowsIn(const std::string &file, const std::string &container, const std::string &element);
// The element of any name whose "id" is the id, in a staged file; empty when there is none.
StageRow elementById(const std::string &file, const std::string &id);
// The story's missions of levels1.xui in order, each its levels' attributes in order.
std::vector<std::vector<StageRow>> missionLevels();
// The number (from 1) of the first mission of levels1.xui marked "ismidwayfinal"; 0 when none is.
int midwayFinalMission();
