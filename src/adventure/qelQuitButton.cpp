#include "qelQuitButton.h"

#include "qelApplication.h"
#include "xuiCursor.h"

bool qelQuitButton::isKindOf(int32_t kind) const
{
    return answersKinds(kind, {kKindQuitButton, kKindButton, kKindControl});
}

bool qelQuitButton::updateCursor(xuiCursor *cursor)
{
    if (cursor)
        cursor->setShape(u"hand");
    return true;
}

void qelQuitButton::click()
{
    if (owner())
        owner()->requestQuit();
}
