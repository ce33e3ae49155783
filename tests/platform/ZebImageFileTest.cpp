// Loading images through the registered file callbacks (served from memory
// here) and saving them as PNG files.
#include "ZebImageTestKit.h"

#include "TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zebTestKit;

namespace {

// The files the callbacks serve, and what the library asked for.
std::map<std::u16string, std::vector<uint8_t>> files;
std::vector<std::u16string> openedNames, openedModes;
int openHandles = 0;

struct MemoryFile {
    const std::vector<uint8_t> *bytes;
    size_t position;
};

void *openFile(const char16_t *name, const char16_t *mode)
{
    openedNames.push_back(name);
    openedModes.push_back(mode);
    if (std::u16string(name) == u"throws")
        throw std::runtime_error("missing");
    auto found = files.find(name);
    if (found == files.end())
        return nullptr;
    ++openHandles;
    return new MemoryFile{&found->second, 0};
}

int32_t readFile(void *buffer, int32_t size, int32_t count, void *handle)
{
    auto *file = static_cast<MemoryFile *>(handle);
    size_t want = size_t(size) * size_t(count);
    size_t left = file->bytes->size() - file->position;
    size_t n = std::min(want, left) / size_t(size);
    if (n)
        std::memcpy(buffer, file->bytes->data() + file->position, n * size);
    file->position += n * size;
    return int32_t(n);
}

int32_t seekFile(void *, int32_t, int32_t)
{
    return -1;
}

int32_t writeFile(const void *, int32_t, int32_t, void *)
{
    return 0;
}

int32_t closeFile(void *handle)
{
    --openHandles;
    delete static_cast<MemoryFile *>(handle);
    return 0;
}

enum class Encoding { png, jpeg };

// The file bytes of a w x h ARGB picture whose pixel i is pixel(i).
template <typename Pixel> std::vector<uint8_t> encoded(int w, int h, Pixel pixel, Encoding encoding = Encoding::png)
{
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(surface->pixels) + y * surface->pitch)[x] =
                pixel(y * w + x);
    std::vector<uint8_t> buffer(size_t(w) * h * 5 + 4096);
    SDL_RWops *out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    if (encoding == Encoding::png)
        EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0);
    else
        EXPECT_EQ(IMG_SaveJPG_RW(surface, out, 0, 95), 0);
    buffer.resize(size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

// Noise that does not compress, so the file spans several reads.
uint32_t noise(int i)
{
    uint32_t v = uint32_t(i) * 2654435761u;
    return v ^ (v >> 13) ^ (v << 7);
}

class ZebImageFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        files.clear();
        openedNames.clear();
        openedModes.clear();
        zebSDLSetCallBacksForRWOps(openFile, seekFile, readFile, writeFile, closeFile);
    }
    void TearDown() override
    {
        EXPECT_EQ(openHandles, 0) << "every opened file is closed";
        zebSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(ZebImageFile, LoadsAPngWithItsAlphaThroughTheCallbacks)
{
    const uint32_t pixels[] = {0xffff0000, 0x8000ff00, 0x00000000, 0x400000ff};
    files[u"archive:tex/four.png"] = encoded(2, 2, [&](int i) { return pixels[i]; });
    zebImage *image = zebSDLLoadTexture(u"archive:tex/four.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(openedNames, std::vector<std::u16string>{u"archive:tex/four.png"});
    EXPECT_EQ(openedModes, std::vector<std::u16string>{u"rb"});
    EXPECT_EQ(image->refcount, 1);
    EXPECT_EQ((std::pair{image->w, image->h}), (std::pair{2, 2}));
    EXPECT_EQ(image->format.bitsPerPixel, 32);
    EXPECT_EQ(image->format.amask, 0xff000000u);
    EXPECT_EQ(image->format.ashift, 24);
    EXPECT_EQ(image->alpha, 255);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at(image, i % 2, i / 2), pixels[i]) << i;

    // What was loaded is what is drawn.
    zebImage *target = filled(2, 2, 0);
    zebSDLSetRenderTarget(target);
    zebGeometry g = zebQuad(0, 0, 2, 2, 0xff, 0, 0, 2, 2);
    zebSDLEnable(zebOptTexture | zebOptBlend);
    zebSDLBindTexture(image);
    zebSDLDrawGeometry(&g);
    EXPECT_EQ(read(target, 1, 0), 0x8000ff00u);
    zebRendererShutdown();
    release({image, target});
}

TEST_F(ZebImageFile, LoadsFilesLongerThanOneRead)
{
    files[u"big.png"] = encoded(256, 256, noise);
    ASSERT_GT(files[u"big.png"].size(), size_t(3 * 64 * 1024));
    zebImage *image = zebSDLLoadTexture(u"big.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(at(image, 255, 255), noise(256 * 256 - 1));
    EXPECT_EQ(at(image, 17, 3), noise(3 * 256 + 17));
    release({image});
}

TEST_F(ZebImageFile, LoadsAJpegAsOpaquePixels)
{
    files[u"grey.jpg"] = encoded(16, 8, [](int) { return 0xff808080u; }, Encoding::jpeg);
    zebImage *image = zebSDLLoadTexture(u"grey.jpg");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ((std::pair{image->w, image->h}), (std::pair{16, 8}));
    uint32_t p = at(image, 9, 5);
    EXPECT_EQ(p >> 24, 0xffu);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(int(p >> shift & 255), 0x80, 4);
    release({image});
}

TEST_F(ZebImageFile, UnreadableFilesGiveNull)
{
    files[u"corrupt.png"] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    files[u"empty.png"] = {};
    std::vector<uint8_t> cut = encoded(8, 8, noise);
    cut.resize(cut.size() / 2);
    files[u"cut.png"] = cut;
    for (const char16_t *name : {u"missing.png", u"corrupt.png", u"empty.png", u"cut.png", u"throws"})
        EXPECT_EQ(zebSDLLoadTexture(name), nullptr);
    EXPECT_EQ(zebSDLLoadTexture(nullptr), nullptr);
    zebSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
    files[u"four.png"] = encoded(2, 2, noise);
    EXPECT_EQ(zebSDLLoadTexture(u"four.png"), nullptr);
}

TEST_F(ZebImageFile, SavedPngReadsBackWithTheSamePixels)
{
    TempDir dir;
    zebImage *image = zebImageCreate(3, 2);
    const uint32_t pixels[] = {0xffff0000, 0x80123456, 0, 0xff00ff00, 0x01ffffff, 0xff000000};
    zebSDLLockTexture(image);
    for (int i = 0; i < 6; ++i)
        at(image, i % 3, i / 3) = pixels[i];
    zebSDLUnlockTexture(image);
    std::string path = dir.file("frame \xc3\xa9.png");
    std::u16string widePath(path.begin(), path.end() - 6);
    widePath += u"\u00e9.png";
    ASSERT_EQ(zebSDLSaveTexture(image, widePath.c_str()), 1);

    SDL_Surface *loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface *argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int i = 0; i < 6; ++i) {
        uint32_t got = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(argb->pixels) +
                                                    (i / 3) * argb->pitch)[i % 3];
        EXPECT_EQ(got, pixels[i]) << i;
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);

    EXPECT_EQ(zebSDLSaveTexture(image, u"/no/such/folder/x.png"), 0);
    EXPECT_EQ(zebSDLSaveTexture(nullptr, widePath.c_str()), 0);
    EXPECT_EQ(zebSDLSaveTexture(image, nullptr), 0);
    EXPECT_FALSE(zebImageSavePng(nullptr, path.c_str()));
    release({image});
}

TEST_F(ZebImageFile, SavingATargetWritesWhatWasDrawn)
{
    TempDir dir;
    zebImage *image = filled(2, 2, 0xff0000ff);
    zebSDLSetRenderTarget(image);
    drawFill(0, 0, 0, 0, 0xff000080);
    std::string path = dir.file("target.png");
    ASSERT_TRUE(zebImageSavePng(image, path.c_str()));
    SDL_Surface *loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface *argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(static_cast<uint32_t *>(argb->pixels)[0], 0xff80007fu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    zebRendererShutdown();
    release({image});
}

} // namespace
