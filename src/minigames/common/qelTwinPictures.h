// The two pictures of a two-picture level (spot the difference, the place game): the containers
// "leftside" and "rightside" of the level's board, each holding its pieces and, when the level
// has them, a background and a foreground image. The games take pieces out of one picture or
// the other and slide both apart when their doors open.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class xuiContainer;
class xuiImage;
class xuiNode;

class qelTwinPictures {
public:
    // Finds both pictures under the board; answers whether both are there.
    bool find(xuiNode *board);
    void clear() { m_left = m_right = nullptr; }
    xuiContainer *left() const { return m_left; }
    xuiContainer *right() const { return m_right; }

    // Why the pictures cannot be played, none when they can: the right picture holds at every
    // child index of a left piece (a node of the piece kind) a piece of the same id; every left
    // piece is on side 0 and every right one on side 1 (as sideOf answers); there is at least
    // one piece; each piece shows a loaded picture no smaller than its frame.
    std::optional<std::string> pairingProblem(int32_t pieceKind, int32_t (*sideOf)(const xuiNode *)) const;

    // Shows "foregroundleft" and "backgroundleft" of the left picture and "foregroundright" and
    // "backgroundright" of the right one, those that exist.
    void showBackdrops() const;
    xuiImage *leftForeground() const;
    xuiImage *rightForeground() const;
    // Moves every image of the left picture left by step pixels and of the right one right.
    void slideApart(int32_t step) const;
    // Hides every image of both pictures.
    void hideImages() const;

    // Shows a node (update, render and events on) or hides it (all three off).
    static void show(xuiNode *node, bool shown);

private:
    xuiContainer *m_left = nullptr;
    xuiContainer *m_right = nullptr;
};
