// The textures of one document load. Each file is read through the virtual file system on the
// main thread when its element is read, as a single load would read it; its bytes are unpacked
// and decoded on worker threads while the document goes on being read, the largest files first;
// finish() decodes on the main thread what waits beyond the workers free to take it, then makes
// the images on the main thread in the order the textures were read and hands them over. A
// texture has its image once finish() returns, and gets exactly the image (or the failure) a
// single load would have given it.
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

    // Reads the file now and queues its decoding; the texture keeps no image until finish().
    void queue(xuiTexture &texture, const std::u16string &path);
    // Decodes what waits beyond the free workers, waits for the rest and gives each texture its
    // image, in order.
    void finish();

private:
    struct Pending {
        xuiTexture *texture;
        zebvfsFileBytes file;
        bool read = false;  // false: the file could not be read, the texture gets no image
        zebDecodedTexture *decoded = nullptr;
    };

    static void decode(Pending &pending);

    xuiTextureLoads *m_enclosing;
    std::unique_ptr<wynWorkerPool> m_workers;  // started with the first file queued
    std::vector<std::unique_ptr<Pending>> m_pending;
};
