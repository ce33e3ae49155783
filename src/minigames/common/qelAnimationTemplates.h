// The frame animations of the two-picture games: three templates of the screen document
// ("eyespyanimhint", "eyespyanimsucess", "eyespyanimwrong"), each played once. A success or a
// wrong click plays a live copy of its template beside the templates; the hint plays the hint
// template itself. The game waits for the live copies to end before it reports its end.
#pragma once
#include <cstdint>
#include <vector>

#include "xuiPoint.h"
#include "xuiRect.h"

class qelEyeSpyAnimationInterface;
class xuiImage;
class xuiNode;

class qelAnimationTemplates {
public:
    static constexpr float kHintFrameTime = 0.14f;
    static constexpr float kFrameTime = 0.09f;

    // Finds the three templates under the root and sets their frame times and a single play;
    // answers whether all three are there.
    bool bind(xuiNode *root);

    // A live copy of the success template centred on the rectangle; needs the success and the
    // wrong template, the latter in a container. Answers whether one plays.
    bool playSuccess(const xuiRect &rect);
    // A live copy of the wrong template centred on the point. Answers whether one plays.
    bool playWrong(int32_t x, int32_t y);
    // The hint template itself, from its first frame, centred on the rectangle. Answers whether
    // there is one.
    bool showHint(const xuiRect &rect);
    bool hintEnded() const;

    // Deletes the live copies that have ended (at the end of the frame); answers whether none
    // is left playing.
    bool collectEnded();
    // Deletes every live copy.
    void clear();
    size_t liveCount() const { return m_live.size(); }

    // The top-left corner that centres a w x h box on the rectangle, with integer halves.
    static xuiPoint centredOn(const xuiRect &rect, int32_t w, int32_t h);

private:
    struct Template {
        xuiImage *image = nullptr;
        qelEyeSpyAnimationInterface *animation = nullptr;
    };
    static Template find(xuiNode *root, const char16_t *id, float frameTime);
    bool playCopy(const Template &from, xuiPoint at);

    Template m_hint, m_success, m_wrong;
    // Copies playing under the wrong template's container, which owns them.
    std::vector<xuiImage *> m_live;
};
