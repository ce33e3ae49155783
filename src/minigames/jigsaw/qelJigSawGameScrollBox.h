// The tray of spare jigsaw pieces: a column of up to four of the pieces it holds (its children
// come in pairs, a piece's shadow then the piece), centred in the tray, scrolled a piece at a
// time by an up and a down arrow. A left click on a shown piece's paint takes it out and hands
// it to the game as the held piece; the tray then takes nothing more until a piece snaps home.
#pragma once
#include <cstdint>
#include <vector>

#include "qelJigSawNumbers.h"
#include "xuiContainer.h"

class qelJigSawGame;
class qelJigSawGamePiece;
class xuiButton;

class qelJigSawGameScrollBox : public xuiContainer {
public:
    static constexpr int32_t kKind = kKindJigSawGameScrollBox;
    static constexpr int32_t kPiecesPerPage = 4;

    qelJigSawGameScrollBox() : xuiContainer(kKindJigSawGameScrollBox) {}
    ~qelJigSawGameScrollBox() override;

    bool isKindOf(int32_t kind) const override;
    bool handleEvent(const xuiEvent &event) override;

    void setGame(qelJigSawGame *game) { m_game = game; }
    void setArrows(xuiButton *up, xuiButton *down) {
        m_arrowUp = up;
        m_arrowDown = down;
    }

    // Shows the pieces from the first shown position on, centred, and sets the arrows' states.
    void layout();
    void scrollUp();
    void scrollDown();
    // The piece is taken out (the tray locks); answers its former child position.
    int32_t takePiece(qelJigSawGamePiece *piece);
    // How many pieces from the position on fit in one column.
    int32_t countFitting(int32_t from) const;
    void clearSelection() { m_selection = nullptr; }
    // Every piece out of the tray, every other child removed, nothing shown or taken.
    void reset();

    qelJigSawGamePiece *selection() const { return m_selection; }
    const std::vector<qelJigSawGamePiece *> &shown() const { return m_shown; }
    int32_t firstIndex() const { return m_firstIndex; }

    // The column's measures for a tray of the height holding the children.
    static int32_t perPage(int32_t childCount) { return std::max(1, std::min(childCount / 2, kPiecesPerPage)); }
    static int32_t rowHeight(int32_t height, int32_t childCount) { return (height - 2) / perPage(childCount); }

private:
    qelJigSawGamePiece *pieceAt(int32_t position) const;
    // The shown pieces placed one under another, centred in the tray.
    void placeShown();
    void setArrowStates();
    // The first shown position after the piece at the position has been taken out.
    void scrollAfterTaking(int32_t position);
    qelJigSawGamePiece *hitPiece(int32_t x, int32_t y) const;

    qelJigSawGame *m_game = nullptr;
    qelJigSawGamePiece *m_selection = nullptr;
    xuiButton *m_arrowUp = nullptr;
    xuiButton *m_arrowDown = nullptr;
    std::vector<qelJigSawGamePiece *> m_shown;
    int32_t m_firstIndex = 1;
};
