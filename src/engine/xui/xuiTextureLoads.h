// The textures of one document load. Each file is read through the virtual file system on the
// main thread when its element is read, as a single load would read it; its bytes are unpacked
// and decoded on worker threads while the document goes on being read, the largest files first.
// When the document closes, its textures are given their images when first asked for, so that
// the second pass of the document runs while the later files still decode: a texture asked for
// is given its image, and every texture read before it is given its own first, once each is
// decoded (on the main thread, if no worker has taken it yet). finish() decodes on the main
// thread what waits beyond the workers free to take it, then gives the rest their images, in the
// order the textures were read. A texture has its image once it is asked for after its document
// closed, and gets exactly the image (or the failure) a single load would have given it.
//
// While a load is open on the main thread it is the current one: xuiTexture::load queues its
// file there instead of loading it at once. A load opened inside another (a document read while
// one is read) is current until it closes.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "zebPlatform.h"
#include "zebvfsFileBytes.h"

class wynWorkerPool;
class xuiTexture;

class xuiTextureLoads {
public:
    xuiTextureLoads();
    // Finishes what is still queued, then makes the enclosing load current again.
    ~xuiTextureLoads();
    xuiTextureLoads(const xuiTextureLoads &) = delete;
    xuiTextureLoads &operator=(const xuiTextureLoads &) = delete;

    // The load open on this thread, or null.
    static xuiTextureLoads *current();

    // Reads the file now and queues its decoding; the texture shows no image until it is given.
    void queue(xuiTexture &texture, const std::u16string &path);
    // The textures queued so far are given their images when first asked for (the document they
    // belong to has closed); those queued later wait for the next call or for finish().
    void giveWhenAsked();
    // Decodes what waits beyond the free workers, waits for the rest and gives each texture not
    // yet given its image, in order.
    void finish();

private:
    friend class xuiTexture;
    struct Pending {
        xuiTexture *texture;
        zebvfsFileBytes file;
        bool read = false;  // false: the file could not be read, the texture gets no image
        uint64_t job = 0;   // its decoding's number in the pool
        zebDecodedTexture *decoded = nullptr;
    };

    static void decode(Pending &pending);
    // Gives the textures queued up to `place` their images, once each is decoded, when
    // giveWhenAsked() has opened that place.
    void giveUpTo(size_t place);
    void give(size_t place);

    xuiTextureLoads *m_enclosing;
    std::unique_ptr<wynWorkerPool> m_workers;  // started with the first file queued
    std::vector<std::unique_ptr<Pending>> m_pending;
    size_t m_given = 0;  // the textures given their images, the first of m_pending
    size_t m_asked = 0;  // those that giveWhenAsked() opened
};
