// The list of saved players in the player-selection dialog: one row per player (a gender icon and
// the name), one row selected and highlighted, a fixed number of rows visible in a window that
// scrolls with the selection, Up and Down keys and clicks to select, and a delete button that
// stands beside the selected row. The box does not know what a player is: the application adds
// and removes rows and is told after every change of the selection.
//
// The rules (where a move or a click puts the selection and the window, where the delete button
// goes, which state an arrow takes) are the plain functions at the end, tested without a window;
// the box keeps the rows and draws them.
#pragma once
#include <string>
#include <vector>

#include "qelKind.h"
#include "qelListBoxInterface.h"
#include "qelListBoxRow.h"
#include "qelOwned.h"
#include "xuiButton.h"
#include "xuiControl.h"

class qelAllButton;
class xuiFont;
class xuiTexture;

class qelListBox : public xuiControl, public qelListBoxInterface, public qelOwned {
public:
    static constexpr int32_t kKind = kKindListBox;
    static constexpr int32_t kDefaultVisibleRows = 6;
    static constexpr int32_t kIconCount = 3;
    // The pending move of the selection (the numbers the dispatch's arrows pass).
    static constexpr int32_t kMoveNone = 0;
    static constexpr int32_t kMoveUp = 2;
    static constexpr int32_t kMoveDown = 3;
    // Key symbols.
    static constexpr int32_t kKeyUp = 273;
    static constexpr int32_t kKeyDown = 274;
    // The gap between the band's left edge, or the icon, and the text.
    static constexpr int32_t kTextGap = 2;

    // The selected row and the first visible one; -1: nothing selected.
    struct Selection {
        int32_t selected = -1;
        int32_t top = 0;
        bool operator==(const Selection &) const = default;
    };

    qelListBox() : xuiControl(kKindListBox) {}

    // ---- The application's operations.
    void addRow(const std::u16string &text, int32_t value, int32_t gender) override;
    int32_t removeRow(int32_t index) override;
    void select(int32_t index) override;
    void scroll(Direction direction) override;
    // The same with a pending move's number.
    void scrollBy(int32_t move);
    int32_t indexOf(const std::u16string &text) const override;
    std::u16string selectedText() const override;
    int32_t selectedIndex() const override;
    int32_t rowCount() const override { return int32_t(m_rows.size()); }
    // The value given with the row; 0 for an index that names no row.
    int32_t rowValue(int32_t index) const;
    void updateArrowButtons(bool applyEnds) override;
    void setRowHighlighted(int32_t index, bool on);

    // ---- Setters and what the element sets.
    void setFont(xuiFont *font);
    xuiFont *font() const { return m_font; }
    void setHighlight(xuiTexture *texture) { m_highlight = texture; }
    // Index 0 generic, 1 male, 2 female; other indices are ignored.
    void setGenderIcon(int index, xuiTexture *texture);
    xuiTexture *genderIcon(int index) const;
    void setArrows(qelAllButton *down, qelAllButton *up) {
        m_downArrow = down;
        m_upArrow = up;
    }
    void setDeleteButton(qelAllButton *button) { m_deleteButton = button; }
    // Where the rows start (relative to the box), how wide their text is, the band in which
    // icon, text and delete button are centred, the step between rows, how many are shown.
    void setListOffset(int32_t x, int32_t y) {
        m_listX = x;
        m_listY = y;
    }
    void setRowWidth(int32_t width) { m_rowWidth = width; }
    void setRowBandHeight(int32_t height) { m_bandHeight = height; }
    void setLineHeight(int32_t height) { m_lineHeight = height; }
    void setVisibleRows(int32_t rows) { m_visibleRows = rows; }

    const std::vector<qelListBoxRow> &rows() const { return m_rows; }
    Selection selection() const { return m_selection; }
    int32_t pendingMove() const { return m_pendingMove; }
    bool hasFocus() const { return m_focus; }

    // ---- The node.
    bool isKindOf(int32_t kind) const override;
    void render(xuiDrawContext &context) override;
    bool handleEvent(const xuiEvent &event) override;

    // ---- The rules, on plain values.
    // One move of the selection (kMoveUp, kMoveDown, kMoveNone) in a list of `rows` rows of
    // which `visible` are shown.
    static Selection applyMove(Selection selection, int32_t move, int32_t rows, int32_t visible);
    // The row whose band holds the point (y relative to the first row's top, x relative to the
    // band's left edge, which runs to `bandWidth`), counting the visible rows from `top`; both
    // band edges belong to the band, so a shared edge gives the lower row. -1: none.
    static int32_t rowAt(int32_t x, int32_t y, int32_t bandWidth, int32_t lineHeight, Selection selection, int32_t rows,
                         int32_t visible);
    // The delete button's offset below the first row's top: centred in the band, one line
    // height per row between the top and the selection (negative above the window).
    static int32_t deleteButtonOffset(int32_t bandHeight, int32_t buttonHeight, int32_t lineHeight,
                                      Selection selection);
    // An arrow's next state: disabled at its end when ends apply, else a disabled arrow comes
    // back to normal and any other state stays.
    static xuiButton::State arrowState(xuiButton::State current, bool atEnd, bool applyEnds);

private:
    // The pending move applied, the highlight following the selection, the owner told.
    void updateSelection();
    void highlightSelected();
    void tellOwner();
    void clickAt(int32_t x, int32_t y);
    bool inside(int32_t x, int32_t y) const;
    void placeDeleteButton();
    void showDeleteButton(bool shown);

    xuiFont *m_font = nullptr;               // not owned
    xuiTexture *m_highlight = nullptr;       // not owned
    xuiTexture *m_icons[kIconCount] = {};    // not owned
    qelAllButton *m_downArrow = nullptr;     // not owned
    qelAllButton *m_upArrow = nullptr;       // not owned
    qelAllButton *m_deleteButton = nullptr;  // not owned
    Selection m_selection;
    int32_t m_visibleRows = kDefaultVisibleRows;
    int32_t m_lineHeight = 0;
    int32_t m_listX = 0;
    int32_t m_listY = 0;
    int32_t m_rowWidth = 0;
    int32_t m_bandHeight = 0;
    std::vector<qelListBoxRow> m_rows;
    int32_t m_pendingMove = kMoveNone;
    bool m_focus = true;
};
