// What the block puzzles' tests share: a document read with the vocabularies of the given game
// folders, the player's pointer events with the left button, and frames of the game's clock.
#pragma once
#include <cstdint>
#include <memory>

#include "FolderElements.h"
#include "RecordingApplication.h"
#include "qelApplication.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

template <class... Descriptors>
std::unique_ptr<xuiDocument> loadDocument(const char16_t *file) {
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(FolderElements<Descriptors...>::make());
    return std::unique_ptr<xuiDocument>(parser.load(file));
}

// A pointer event at (x, y) handed to the game; presses and releases are of the left button.
template <class Game>
void sendPointer(Game &game, xuiEventType type, int32_t x, int32_t y) {
    xuiEvent event;
    event.type = type;
    event.button = type == xuiEventMouseMotion ? 0 : 1;
    event.x = x;
    event.y = y;
    game.handleEvent(event);
}

// Frames of 0.05 s over the node and everything under it, for the seconds.
inline void runFrames(xuiNode &node, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.05f) xuiUpdateTraversal(0.05f).apply(&node);
}
