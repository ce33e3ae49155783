// An object of the final puzzles: an image that can lie in a tray, be carried and be put in its
// place (the image that marks where it belongs). It has six looks: in a tray, carried, and
// normal, hovered, pressed and the button's hit mask. Its behaviour is read as clickable,
// draggable, button or joystick; only carrying has handling here, which a final puzzle's own
// objects fill in.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "qelFinalPuzzleObjectInterface.h"
#include "qelKind.h"
#include "xuiImage.h"
#include "xuiPoint.h"

class qelFinalPuzzle;
class xuiContainer;
class xuiSFX;
class xuiTexture;

class qelFinalPuzzleObject : public xuiImage, public qelFinalPuzzleObjectInterface {
public:
    static constexpr int32_t kKind = kKindFinalPuzzleObject;
    // Looks.
    static constexpr int32_t kItemLook = 0;
    static constexpr int32_t kDragLook = 1;
    static constexpr int32_t kNormalLook = 2;
    static constexpr int32_t kOverLook = 3;
    static constexpr int32_t kDownLook = 4;
    static constexpr int32_t kAlphaLook = 5;
    static constexpr int32_t kNoLook = 7;
    static constexpr int32_t kLookCount = 6;
    // Behaviours and phases.
    enum class State : int32_t {
        kIdle = 0,
        kStowed = 1,
        kClickable = 2,
        kDraggable = 3,
        kButton = 4,
        kJoystick = 5,
        kCarried = 6,
        kMissed = 7,
        kPlaced = 9
    };
    using enum State;

    qelFinalPuzzleObject() : qelFinalPuzzleObject(kKindFinalPuzzleObject) {}

    bool isKindOf(int32_t kind) const override;
    // Carried: handleCarriedEvent; nothing is consumed in any other state.
    bool handleEvent(const xuiEvent &event) override;

    // The hand while the object is enabled and both it and its puzzle take events.
    bool updateCursor(xuiCursor *cursor) override;
    // An item, a clickable object and one without a hit rectangle are tested on their own
    // rectangle, the others on the hit rectangle; a button on its hit mask, the others on their
    // texture.
    xuiRect pickArea() const override;
    const xuiTexture *pickTexture() const override;

    // Called by a tray right after the object was taken out of it.
    virtual void onTaken() {}
    // Shown in its carried look, opaque, and carried.
    virtual void activate();
    // Centred on the point by its frame size.
    virtual void centreOn(int32_t x, int32_t y);
    virtual bool handleCarriedEvent(const xuiEvent &) { return false; }

    void setImage(int32_t look);
    int32_t shownImage() const { return m_shown; }
    void setLook(int32_t look, xuiTexture *texture) { m_looks[size_t(look)] = texture; }
    void playPlacedSound() const;

    qelFinalPuzzle *ownerPuzzle() const { return m_ownerPuzzle; }
    void setOwnerPuzzle(qelFinalPuzzle *puzzle) { m_ownerPuzzle = puzzle; }
    xuiImage *placeImage() const { return m_placeImage; }
    void setPlaceImage(xuiImage *image) { m_placeImage = image; }
    void setPlacedSound(xuiSFX *sound) { m_placedSound = sound; }

    State state() const { return m_state; }
    void setState(State state) { m_state = state; }
    bool isDraggable() const { return m_draggable; }
    void setDraggable(bool draggable) { m_draggable = draggable; }
    bool isItem() const { return m_item; }
    void setItem(bool item) { m_item = item; }
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled) { m_disabled = disabled; }
    bool isPlaced() const { return m_placed; }
    void setPlaced(bool placed) { m_placed = placed; }
    const xuiRect &hitRect() const { return m_hitRect; }
    void setHitRect(const xuiRect &rect) { m_hitRect = rect; }

    // What the element gives that no behaviour reads.
    struct Authored {
        xuiSFX *selectedSound = nullptr;
        float value = 0.0f;
        std::u16string valueText;
        xuiPoint position;
        xuiRect dropRect;
        xuiPoint sizeValues;
        bool animatedDrag = false;
        bool jigsaw = false;
        bool placeable = false;
    };
    Authored &authored() { return m_authored; }

    // Where a tray keeps the object: its home before the tray adopted it, its slot (in the
    // tray's parent space), its place among the tray's children when it was taken out.
    struct TrayPlace {
        xuiContainer *homeParent = nullptr;
        int homeIndex = -1;
        xuiRect slot;
        int index = -1;
        float scale = 1.0f;
    };
    TrayPlace &trayPlace() { return m_trayPlace; }
    // The size of what is drawn: the scaled copy's, else the texture's.
    xuiPoint displayedSize() const;

protected:
    explicit qelFinalPuzzleObject(int32_t kind) : xuiImage(kind) {}

private:
    std::array<xuiTexture *, kLookCount> m_looks{};
    qelFinalPuzzle *m_ownerPuzzle = nullptr;
    xuiImage *m_placeImage = nullptr;
    xuiSFX *m_placedSound = nullptr;
    TrayPlace m_trayPlace;
    xuiRect m_hitRect;
    Authored m_authored;
    State m_state = kIdle;
    int32_t m_shown = kNormalLook;
    bool m_draggable = false;
    bool m_item = false;
    bool m_disabled = false;
    bool m_placed = false;
};
