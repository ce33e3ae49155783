/*
 * Turns the text of a frame log into values: readFile hands each line to parse and leaves out the
 * lines it rejects, so a file that cannot be opened gives an empty list.
 */
#include "FrameLogLine.h"

#include <fstream>
#include <sstream>

std::optional<FrameLogLine> FrameLogLine::parse(const std::string &line) {
    std::istringstream in(line);
    std::string flipWord, ticksWord;
    FrameLogLine parsed;
    if (!(in >> flipWord >> parsed.flip >> ticksWord >> parsed.ticks) || flipWord != "flip" || ticksWord != "ticks")
        return std::nullopt;
    for (std::string name; in >> name;) {
        std::uint64_t value = 0;
        // A value that is not a number ends the reading, so "cpu 5 wall x rss 9" keeps cpu at 5
        // and leaves wall and rss at 0.
        if (!(in >> value)) break;
        if (name == "cpu") parsed.cpuMicroseconds = value;
        if (name == "wall") parsed.wallMicroseconds = value;
        if (name == "audio") parsed.audioMicroseconds = value;
        if (name == "rss") parsed.residentKilobytes = value;
        if (name == "peak") parsed.peakKilobytes = value;
    }
    return parsed;
}

std::vector<FrameLogLine> FrameLogLine::readFile(const std::string &path) {
    std::vector<FrameLogLine> lines;
    std::ifstream in(path);
    for (std::string text; std::getline(in, text);)
        if (const std::optional<FrameLogLine> line = parse(text)) lines.push_back(*line);
    return lines;
}
