// The tile sets of mahjong: which two tiles match. A tile refers to one set object of its
// board, and two tiles match only when they refer to the same object; the suits (and the
// honours, winds and dragons among them) then ask for equal values, compared as whole texts,
// while any flower matches any flower and any season any season. The classes carry no data and
// differ only in their rule, so the family stands together here.
#pragma once
#include <string>

struct qelMahjongTile;

class qelMahjongTileSet {
public:
    virtual ~qelMahjongTileSet() = default;
    // Both tiles refer to this very set.
    virtual bool match(const qelMahjongTile *a, const qelMahjongTile *b) const;
};

class SuitTileSet : public qelMahjongTileSet {
public:
    // Same set and equal values, code unit by code unit.
    bool match(const qelMahjongTile *a, const qelMahjongTile *b) const override;
};

class HonorTileSet : public SuitTileSet {};
class WindTileSet : public HonorTileSet {};
class DragonTileSet : public HonorTileSet {};
class BambooTileSet : public SuitTileSet {};
class CircleTileSet : public SuitTileSet {};
class NumberTileSet : public SuitTileSet {};

class FlowerAndSeasonTileSet : public SuitTileSet {
public:
    // Same set, whatever the values.
    bool match(const qelMahjongTile *a, const qelMahjongTile *b) const override;
};

class FlowerTileSet : public FlowerAndSeasonTileSet {};
class SeasonTileSet : public FlowerAndSeasonTileSet {};
