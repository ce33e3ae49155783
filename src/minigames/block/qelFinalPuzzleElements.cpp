#include "qelFinalPuzzleElements.h"

#include "qelBlockPuzzleElements.h"
#include "qelFinalBlockPuzzleGame.h"
#include "qelFinalPuzzle.h"
#include "xmlAttributes.h"
#include "xuiSFX.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

std::span<const qelFinalPuzzleElements::Row> qelFinalPuzzleElements::rows() {
    using E = qelFinalPuzzleElements;
    static constexpr Row kRows[] = {
        {u"finalpuzzle", kKindFinalPuzzle, xuiCreateNode<qelFinalPuzzle>, kPhase, &E::parseFinalPuzzle, false},
        {u"finalblockpuzzlegame", kKindFinalBlockPuzzleGame, xuiCreateNode<qelFinalBlockPuzzleGame>, kPhase,
         &E::parseFinalBlockPuzzleGame, false},
    };
    static_assert(xuiElementTable<E>(kRows).namesUnique());
    return kRows;
}

const xuiElementTable<qelFinalPuzzleElements> &qelFinalPuzzleElements::elements() {
    static const xuiElementTable<qelFinalPuzzleElements> table{rows()};
    return table;
}

void qelFinalPuzzleElements::parseFinalPuzzle(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                              const xuiXMLNodeCache &cache) {
    static constexpr std::u16string_view kSounds[qelFinalPuzzle::kSoundCount] = {
        u"objectpickedsfx",  u"objectmissplacedsfx", u"dooropenclosesfx", u"dooropenrevealsfx",
        u"revealknightssfx", u"knightinslotsfx",     u"doorlightssfx",    u"completedsfx"};
    auto *puzzle = xuiCast<qelFinalPuzzle>(node);
    for (int32_t sound = 0; sound < qelFinalPuzzle::kSoundCount; ++sound)
        puzzle->setSound(sound, xuicmnXMLExtension::readReferenceAs<xuiSFX>(attributes, kSounds[sound], cache));
}

void qelFinalPuzzleElements::parseFinalBlockPuzzleGame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                                       const xuiXMLNodeCache &cache) {
    qelBlockPuzzleElements::readGame(*xuiCast<qelFinalBlockPuzzleGame>(node), attributes, cache);
}
