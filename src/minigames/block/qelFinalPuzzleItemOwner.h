// The puzzle a final puzzle's tray hands its objects to: told when an object is taken out,
// placed, or missed its place and goes back.
#pragma once

class qelFinalPuzzleObject;

class qelFinalPuzzleItemOwner {
public:
    virtual ~qelFinalPuzzleItemOwner() = default;
    virtual void itemTaken(qelFinalPuzzleObject *object) = 0;
    virtual void itemPlaced(qelFinalPuzzleObject *object) = 0;
    virtual void itemReturned(qelFinalPuzzleObject *object) = 0;
};
