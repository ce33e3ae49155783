/* The system mouse pointer: cursors made from two bit planes (data and mask,
   most significant bit first; data and mask set is black, mask only is white,
   neither is transparent), the current cursor and its visibility.

   Valid planes always give a handle, also under a video driver that shows
   no cursors. Handles given out stay valid until zebSDLFreeCursor, also across
   SDLTerminate (which releases the SDL cursor behind each one); unknown
   handles are ignored. Main thread only. */
#ifndef ZEB_CURSOR_H
#define ZEB_CURSOR_H

#include "zebPlatform.h"

#include <SDL.h>
#include <cstdint>
#include <set>

struct ZEB_API zebCursor {
    static zebCursor *create(const uint8_t *data, const uint8_t *mask, int32_t w, int32_t h, int32_t hotX,
                             int32_t hotY);
    static void destroy(zebCursor *cursor);
    static void select(zebCursor *cursor);
    static zebCursor *current();
    /* show > 0 shows, 0 hides, < 0 only asks; answers the visibility before. */
    static int32_t show(int32_t show);
    static bool visible();
    /* Puts the current cursor and visibility on a freshly started SDL. */
    static void applyAll();
    /* Before SDL stops: SDL cursors go, the handles stay. */
    static void releaseAll();

private:
    static bool known(zebCursor *cursor);
    static std::set<zebCursor *> &live();

    SDL_Cursor *sdl = nullptr;
};

#endif
