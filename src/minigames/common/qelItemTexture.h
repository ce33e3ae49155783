// A texture of an item's own over the pixels of its type's picture (so that fading one item
// leaves the others alone), made the first time it is asked for: a deal makes a hundred items,
// and most of them never show their glow or their bomb picture.
#pragma once
#include <memory>

#include "xuiTexture.h"

class qelItemTexture {
public:
    // The picture the texture is made over; none gives no texture.
    void setPicture(const xuiTexture *picture) {
        m_picture = picture;
        m_own.reset();
    }
    // The item's texture, made now when it does not exist yet.
    xuiTexture *get();
    // The texture when it has been made, or null.
    xuiTexture *made() const { return m_own.get(); }

private:
    const xuiTexture *m_picture = nullptr;
    std::unique_ptr<xuiTexture> m_own;
};
