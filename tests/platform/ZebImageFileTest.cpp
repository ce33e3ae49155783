// Loading images through the registered file callbacks (served from memory
// here) and saving them as PNG files.
#include "ZebImageTestKit.h"

#include "ImageRows.h"
#include "TempDir.h"
#include "zebDecodedTexture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>
#include <cstdio>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace zebTestKit;

namespace {

// The files the callbacks serve, and what the library asked for.
std::map<std::u16string, std::vector<uint8_t>> files;
// Names and modes grow in step, one entry for each call to openFile, whether or not the open
// succeeds, so a test can check exactly what was asked for and how often.
std::vector<std::u16string> openedNames, openedModes;
// Raised by a successful openFile and lowered by closeFile. SetUp does not reset it, so a handle
// left open in one test would fail the check in TearDown for later tests in the same run as well.
int openHandles = 0;

// The handle given to the library. It borrows its bytes from the entry in `files`, so that entry
// must not be replaced or erased while the handle is open. `position` never passes the end of the
// bytes, because readFile advances it only by what it copied.
struct MemoryFile {
    const std::vector<uint8_t> *bytes;
    size_t position;
};

// Has three outcomes: a handle for a name in `files`, null for an unknown name, and an exception
// for the name "throws", which lets a test see how a load copes with a callback that throws. The
// request is recorded first, so failed opens are in the lists too.
void *openFile(const char16_t *name, const char16_t *mode) {
    openedNames.push_back(name);
    openedModes.push_back(mode);
    if (std::u16string(name) == u"throws") throw std::runtime_error("missing");
    auto found = files.find(name);
    if (found == files.end()) return nullptr;
    ++openHandles;
    // Pointing into the map is sound because std::map keeps its entries in place when others are
    // added. The object lives until closeFile deletes it.
    return new MemoryFile{&found->second, 0};
}

// Works like fread: it returns the number of whole items, not bytes, and leaves a partial item
// unread. With size 4, count 10 and 18 bytes left, n is 4, 16 bytes are copied and 2 remain. The
// size must not be 0, since it is a divisor.
int32_t readFile(void *buffer, int32_t size, int32_t count, void *handle) {
    auto *file = static_cast<MemoryFile *>(handle);
    size_t want = size_t(size) * size_t(count);
    size_t left = file->bytes->size() - file->position;
    size_t n = std::min(want, left) / size_t(size);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (n) std::memcpy(buffer, file->bytes->data() + file->position, n * size);
    file->position += n * size;
    return int32_t(n);
}

// Always fails, so a load that succeeds in these tests got its picture without a successful seek.
int32_t seekFile(void *, int32_t, int32_t) { return -1; }

// Reports that no items were written. The saving tests write real files in a TempDir and do not go
// through this callback.
int32_t writeFile(const void *, int32_t, int32_t, void *) { return 0; }

int32_t closeFile(void *handle) {
    --openHandles;
    delete static_cast<MemoryFile *>(handle);
    return 0;
}

enum class Encoding { png, jpeg };

// The file bytes of a w x h ARGB picture whose pixel i is pixel(i).
template <typename Pixel>
std::vector<uint8_t> encoded(int w, int h, Pixel pixel, Encoding encoding = Encoding::png) {
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // Rows are found through the surface's pitch, since SDL may pad them. The picture function
    // gets the row-major index: in a picture 16 wide, pixel (9, 5) is number 89.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(surface->pixels) + y * surface->pitch)[x] =
                pixel(y * w + x);
    // Memory given to SDL_RWFromMem cannot grow, so it must hold the whole file from the start: 5
    // bytes a pixel leave room for 4-byte pixels that do not compress, and 4096 more cover the
    // headers of small pictures.
    std::vector<uint8_t> buffer(size_t(w) * h * 5 + 4096);
    SDL_RWops *out = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // These are EXPECTs because a fatal ASSERT returns without a value, which a function returning
    // a vector cannot do. The 0 after `out` keeps the stream open, so its position can still be
    // read below.
    if (encoding == Encoding::png)
        EXPECT_EQ(IMG_SavePNG_RW(surface, out, 0), 0);
    else
        EXPECT_EQ(IMG_SaveJPG_RW(surface, out, 0, 95), 0);
    // The stream's position after saving is the file's length. It has to be taken before the
    // stream is closed, and it cuts off the unused end of the buffer.
    buffer.resize(size_t(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return buffer;
}

// The PNG file of a w x h picture given as samples (channels per pixel in the
// colour type's order, at the bit depth); key: the tRNS chunk's grey level or
// colour, or a palette's alpha values.
struct PngPicture {
    int w, h, colourType, depth;
    // Given row by row. The count must be a multiple of h, since pngFile divides by h to get the
    // samples in a row.
    std::vector<uint16_t> samples;
    // One value for grey, three for RGB, and for a palette one alpha for each entry from the first
    // on; entries past the end of the list are opaque. Empty means that no tRNS chunk is written.
    std::vector<uint16_t> key = {};
    std::vector<png_color> palette = {};
    bool interlaced = false;
};

// libpng hands over the file in pieces, so each is appended. The vector is the pointer that
// pngFile registered with png_set_write_fn.
void appendToVector(png_structp png, png_bytep data, size_t count) {
    auto *out = static_cast<std::vector<uint8_t> *>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

std::vector<uint8_t> pngFile(const PngPicture &p) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, with setjmp then returning non-zero. The
    // picture counts as a test failure and the caller gets an empty file.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "libpng refused the picture";
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendToVector, nullptr);
    png_set_IHDR(png, info, p.w, p.h, p.depth, p.colourType, p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette and the transparency must both be set before png_write_info, which writes their
    // chunks ahead of the image data.
    if (!p.palette.empty()) png_set_PLTE(png, info, p.palette.data(), int(p.palette.size()));
    // Only a palette uses these bytes. For grey and RGB, libpng takes the key from `colour`, which
    // keeps all 16 bits, so it does not matter that a key of 0x8001 is cut to 1 here.
    std::vector<png_byte> alphas(p.key.begin(), p.key.end());
    png_color_16 colour{};
    if (p.colourType == PNG_COLOR_TYPE_GRAY && !p.key.empty()) colour.gray = p.key[0];
    if (p.colourType == PNG_COLOR_TYPE_RGB && !p.key.empty()) colour = {0, p.key[0], p.key[1], p.key[2], 0};
    if (!p.key.empty()) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), &colour);
    png_write_info(png, info);
    // Samples packed as the depth stores them: big-endian pairs at 16 bits,
    // several to a byte from the high bits down below 8.
    const size_t perRow = p.samples.size() / size_t(p.h);
    // Rounded up to whole bytes: 3 samples of 4 bits are 12 bits, and (12 + 7) / 8 gives 2 bytes.
    const size_t rowBytes = (perRow * size_t(p.depth) + 7) / 8;
    std::vector<std::vector<png_byte>> rows(p.h, std::vector<png_byte>(rowBytes));
    for (int y = 0; y < p.h; ++y)
        for (size_t i = 0; i < perRow; ++i) {
            const uint16_t v = p.samples[y * perRow + i];
            if (p.depth == 16) {
                rows[y][2 * i] = png_byte(v >> 8);
                rows[y][2 * i + 1] = png_byte(v);
            } else {
                const size_t bit = i * size_t(p.depth);
                // The shift puts the first sample in the highest bits. At depth 4, sample 0 is
                // shifted by 4 and sample 1 by 0, both in byte 0; at depth 8 the shift is always
                // 0. The samples are or-ed in, which relies on the rows starting as zeros and on
                // each sample fitting the depth.
                rows[y][bit / 8] |= png_byte(v << (8 - p.depth - bit % 8));
            }
        }
    std::vector<png_bytep> pointers;
    // libpng gets the whole picture as row pointers, because an interlaced file is written in
    // several passes over the rows. png_write_image runs those passes itself.
    for (auto &row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// The JPEG file (best quality) of a w x h picture of `components` samples a
// pixel in the given colour space, stored as `stored`.
std::vector<uint8_t> jpegFile(int w, int h, J_COLOR_SPACE input, int components, J_COLOR_SPACE stored, bool adobe,
                              const std::vector<uint8_t> &samples) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so a bad combination of
    // settings stops the whole test program.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and replaces it as the file grows. The pointer and the size are
    // final only after jpeg_finish_compress, and the caller must free the buffer.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = components;
    info.in_color_space = input;
    // The defaults depend on in_color_space, so that is set first. The order of the next calls
    // matters as well: jpeg_set_colorspace chooses the Adobe marker by itself, so the wanted value
    // has to be assigned after it, or the case of CMYK without a marker would get one.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, stored);
    info.write_Adobe_marker = adobe;
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // jpeg_write_scanlines advances next_scanline, which drives the loop. Rows are packed
        // without padding, so row 2 of a picture 40 wide with 4 components starts at byte 320. The
        // cast is needed only because the library's row type is not const; it reads the samples.
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + size_t(info.next_scanline) * w * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// Noise that does not compress, so the file spans several reads.
uint32_t noise(int i) {
    // The value depends only on i, so a test can work out the expected pixel again instead of
    // storing the picture. The multiplication wraps, which is well defined for unsigned numbers.
    // The alpha bits vary too, and noise(0) is 0, a transparent black pixel.
    uint32_t v = uint32_t(i) * 2654435761u;
    return v ^ (v >> 13) ^ (v << 7);
}

// The whole image drawn blending at the origin of a new target of its size filled with `under`:
// the target's pixel (x, y).
uint32_t drawnOver(zebImage *image, uint32_t under, int x, int y) {
    zebImage *target = filled(image->w, image->h, under);
    zebSDLSetRenderTarget(target);
    const auto w = float(image->w), h = float(image->h);
    zebGeometry g = zebQuad(0, 0, w, h, 0xff, 0, 0, w, h);
    // The target, the options and the texture are set anew in each call, so a caller need not
    // prepare any of them.
    zebSDLEnable(zebOptTexture | zebOptBlend);
    zebSDLBindTexture(image);
    zebSDLDrawGeometry(&g);
    // Read before the target is released below. The image itself stays with the caller, who must
    // still release it.
    const uint32_t pixel = read(target, x, y);
    zebRendererShutdown();
    release({target});
    return pixel;
}

class ZebImageFile : public ::testing::Test {
protected:
    void SetUp() override {
        files.clear();
        openedNames.clear();
        openedModes.clear();
        // The order is open, seek, read, write, close. The functions are registered again for each
        // test, because TearDown takes them away.
        zebSDLSetCallBacksForRWOps(openFile, seekFile, readFile, writeFile, closeFile);
    }
    // Runs after failed assertions too, so it also catches a load that gives up on a bad file
    // without closing it.
    void TearDown() override {
        EXPECT_EQ(openHandles, 0) << "every opened file is closed";
        zebSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
    }
};

TEST_F(ZebImageFile, LoadsAPngWithItsAlphaThroughTheCallbacks) {
    // The half-transparent green keeps its full 0xff: the loaded pixels are compared as plain
    // colours, not multiplied by their alpha.
    const uint32_t pixels[] = {0xffff0000, 0x8000ff00, 0x00000000, 0x400000ff};
    files[u"archive:tex/four.png"] = encoded(2, 2, [&](int i) { return pixels[i]; });
    zebImage *image = zebSDLLoadTexture(u"archive:tex/four.png");
    ASSERT_NE(image, nullptr);
    // The whole name reaches the callback unchanged, with its prefix, and the file is opened just
    // once.
    EXPECT_EQ(openedNames, std::vector<std::u16string>{u"archive:tex/four.png"});
    EXPECT_EQ(openedModes, std::vector<std::u16string>{u"rb"});
    EXPECT_EQ(image->refcount, 1);
    EXPECT_EQ((std::pair{image->w, image->h}), (std::pair{2, 2}));
    EXPECT_EQ(image->format.bitsPerPixel, 32);
    EXPECT_EQ(image->format.amask, 0xff000000u);
    EXPECT_EQ(image->format.ashift, 24);
    EXPECT_EQ(image->alpha, 255);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(at(image, i % 2, i / 2), pixels[i]) << i;

    // What was loaded is what is drawn.
    EXPECT_EQ(drawnOver(image, 0, 1, 0), 0x8000ff00u);
    release({image});
}

TEST_F(ZebImageFile, LoadsFilesLongerThanOneRead) {
    files[u"big.png"] = encoded(256, 256, noise);
    // Guards the purpose of the test: if the picture compressed to 196608 bytes or less, the
    // checks below could pass without the long file they are meant for.
    ASSERT_GT(files[u"big.png"].size(), size_t(3 * 64 * 1024));
    zebImage *image = zebSDLLoadTexture(u"big.png");
    ASSERT_NE(image, nullptr);
    // The last pixel shows that the end of the file arrived, and the one at (17, 3), number 785,
    // that the rows are in their places.
    EXPECT_EQ(at(image, 255, 255), noise(256 * 256 - 1));
    EXPECT_EQ(at(image, 17, 3), noise(3 * 256 + 17));
    release({image});
}

TEST_F(ZebImageFile, LoadsAJpegAsOpaquePixels) {
    files[u"grey.jpg"] = encoded(
        16, 8, [](int) { return 0xff808080u; }, Encoding::jpeg);
    zebImage *image = zebSDLLoadTexture(u"grey.jpg");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ((std::pair{image->w, image->h}), (std::pair{16, 8}));
    uint32_t p = at(image, 9, 5);
    EXPECT_EQ(p >> 24, 0xffu);
    // JPEG is lossy, so the colours may be off by up to 4, while the alpha checked above must be
    // exact.
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int(p >> shift & 255), 0x80, 4);
    release({image});
}

TEST_F(ZebImageFile, PngsOfEveryColourTypeLoadTheirColoursAndTransparency) {
    // 0 in `expected` stands for a transparent pixel (its colour does not matter).
    constexpr uint32_t transparent = 0;
    // `expected` holds one pixel for each of the picture's w x h, row by row.
    struct PngCase {
        const char *what;
        PngPicture picture;
        std::vector<uint32_t> expected;
    };
    // Keys are given at the file's own depth. Low depths are stretched to the full range: 2-bit
    // level 2 becomes 0xaa and 4-bit level 5 becomes 0x55. 16-bit samples keep just their high
    // byte and are not rounded: 0x12ff gives 0x12, although 0x13 would be nearer. In the palette
    // case two alphas serve three entries, so the third is opaque.
    const PngCase cases[] = {
        {"grey 1-bit, black transparent",
         {4, 1, PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1, 0}, {0}},
         {transparent, 0xffffffff, 0xffffffff, transparent}},
        {"grey 2-bit, level 1 transparent",
         {4, 1, PNG_COLOR_TYPE_GRAY, 2, {0, 1, 2, 3}, {1}},
         {0xff000000, transparent, 0xffaaaaaa, 0xffffffff}},
        {"grey 4-bit, level 10 transparent",
         {4, 1, PNG_COLOR_TYPE_GRAY, 4, {0, 5, 10, 15}, {10}},
         {0xff000000, 0xff555555, transparent, 0xffffffff}},
        {"grey 8-bit, level 0x80 transparent",
         {4, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 0x40, 0x80, 0xff}, {0x80}},
         {0xff000000, 0xff404040, transparent, 0xffffffff}},
        // Only the whole 16-bit level is keyed: not one sharing its high byte.
        {"grey 16-bit, level 0x8001 transparent",
         {4, 1, PNG_COLOR_TYPE_GRAY, 16, {0x8001, 0x8000, 0x0180, 0xffff}, {0x8001}},
         {transparent, 0xff808080, 0xff010101, 0xffffffff}},
        // The keyed colour, one with its high bytes, one whose high bytes are its low bytes, red.
        {"colour 16-bit, one colour transparent",
         {4,
          1,
          PNG_COLOR_TYPE_RGB,
          16,
          {0x1234, 0x5678, 0x9abc, 0x12ff, 0x56ff, 0x9aff, 0x3400, 0x7800, 0xbc00, 0xffff, 0, 0},
          {0x1234, 0x5678, 0x9abc}},
         {transparent, 0xff12569a, 0xff3478bc, 0xffff0000}},
        {"colour 8-bit, one colour transparent",
         {2, 1, PNG_COLOR_TYPE_RGB, 8, {0x10, 0x20, 0x30, 0x10, 0x20, 0x31}, {0x10, 0x20, 0x30}},
         {transparent, 0xff102031}},
        {"palette 4-bit with alpha for two entries",
         {4, 1, PNG_COLOR_TYPE_PALETTE, 4, {0, 1, 2, 1}, {0x00, 0x80}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}},
         {transparent, 0x8000ff00, 0xff0000ff, 0x8000ff00}},
        {"grey with alpha 16-bit",
         {2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, {0xffff, 0x8000, 0x1234, 0xffff}},
         {0x80ffffff, 0xff121212}},
        {"grey 4-bit interlaced, level 3 transparent",
         {3, 3, PNG_COLOR_TYPE_GRAY, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {3}, {}, true},
         {0xff000000, 0xff111111, 0xff222222, transparent, 0xff444444, 0xff555555, 0xff666666, 0xff777777, 0xff888888}},
    };
    for (const PngCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The same name is served with new bytes in each round, so a load that reused an earlier
        // result for that name would fail.
        files[u"case.png"] = pngFile(c.picture);
        zebImage *image = zebSDLLoadTexture(u"case.png");
        ASSERT_NE(image, nullptr);
        // Fatal, because the loop below turns an index into a position with the image's width.
        ASSERT_EQ((std::pair{image->w, image->h}), (std::pair{c.picture.w, c.picture.h}));
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const uint32_t got = at(image, int(i) % image->w, int(i) / image->w);
            if (c.expected[i] == transparent)
                EXPECT_EQ(got >> 24, 0u) << "pixel " << i;
            else
                EXPECT_EQ(got, c.expected[i]) << "pixel " << i;
        }
        release({image});
    }
}

TEST_F(ZebImageFile, JpegsInGreyAndInkLoadAsOpaqueLight) {
    // Blocks of 8 x 8 pixels, one colour each (JPEG keeps a flat block exactly).
    struct Ink {
        // `light` is the expected ARGB colour. Each channel is about (255 - ink) * (255 - k) /
        // 255: k 128 alone gives 127, or 0x7f, and full magenta with full yellow leaves red.
        uint8_t c, m, y, k;
        uint32_t light;
    };
    const Ink inks[] = {{0, 0, 0, 0, 0xffffffff},
                        {0, 255, 255, 0, 0xffff0000},
                        {255, 255, 0, 0, 0xff0000ff},
                        {0, 0, 0, 128, 0xff7f7f7f},
                        {0, 0, 0, 255, 0xff000000}};
    // Five inks give a picture 40 wide. Both sides are multiples of 8, so no block mixes two
    // colours.
    const int w = 8 * int(std::size(inks)), h = 8;
    // Lists c, m, y, k for each pixel, with x / 8 picking the ink. Inverted, no ink is stored as
    // 255 and full ink as 0; all three files must still load as the same light.
    auto inkSamples = [&](bool inverted) {
        std::vector<uint8_t> samples;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (uint8_t v : {inks[x / 8].c, inks[x / 8].m, inks[x / 8].y, inks[x / 8].k})
                    samples.push_back(inverted ? uint8_t(255 - v) : v);
        return samples;
    };
    struct JpegCase {
        const char *what;
        std::vector<uint8_t> file;
    };
    // Adobe's programs store ink inverted and say so with their marker.
    const JpegCase cases[] = {
        {"CMYK with an Adobe marker", jpegFile(w, h, JCS_CMYK, 4, JCS_CMYK, true, inkSamples(true))},
        {"YCCK", jpegFile(w, h, JCS_CMYK, 4, JCS_YCCK, true, inkSamples(true))},
        {"CMYK without a marker", jpegFile(w, h, JCS_CMYK, 4, JCS_CMYK, false, inkSamples(false))},
    };
    for (const JpegCase &c : cases) {
        SCOPED_TRACE(c.what);
        files[u"ink.jpg"] = c.file;
        zebImage *image = zebSDLLoadTexture(u"ink.jpg");
        ASSERT_NE(image, nullptr);
        ASSERT_EQ((std::pair{image->w, image->h}), (std::pair{w, h}));
        for (size_t block = 0; block < std::size(inks); ++block) {
            // Samples the middle of the block: block 2 is read at x = 20, y = 4.
            const uint32_t got = at(image, int(block) * 8 + 4, 4);
            EXPECT_EQ(got >> 24, 0xffu) << "block " << block;
            for (int shift : {16, 8, 0})
                EXPECT_NEAR(int(got >> shift & 255), int(inks[block].light >> shift & 255), 3)
                    << "block " << block << " shift " << shift;
        }
        release({image});
    }

    // Three blocks of grey: x / 8 * 0x7f is worked out from the left, giving 0, 127 and 254, which
    // are the levels expected below.
    const std::vector<uint8_t> greys = [] {
        std::vector<uint8_t> samples;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 24; ++x) samples.push_back(uint8_t(x / 8 * 0x7f));
        return samples;
    }();
    files[u"grey.jpg"] = jpegFile(24, 8, JCS_GRAYSCALE, 1, JCS_GRAYSCALE, false, greys);
    zebImage *grey = zebSDLLoadTexture(u"grey.jpg");
    ASSERT_NE(grey, nullptr);
    for (int block = 0; block < 3; ++block) {
        const uint32_t got = at(grey, block * 8 + 4, 4);
        EXPECT_EQ(got >> 24, 0xffu);
        for (int shift : {16, 8, 0}) EXPECT_NEAR(int(got >> shift & 255), block * 0x7f, 2) << "block " << block;
    }
    release({grey});
}

TEST_F(ZebImageFile, UnreadableFilesGiveNull) {
    // Each file fails at another point: a wrong signature, no bytes at all, a PNG cut in half, a
    // JPEG that ends in its first header, and one cut after 200 bytes. The missing name and
    // "throws" fail in openFile. TearDown then checks that the files that did open were closed.
    files[u"corrupt.png"] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    files[u"empty.png"] = {};
    std::vector<uint8_t> cut = encoded(8, 8, noise);
    cut.resize(cut.size() / 2);
    files[u"cut.png"] = cut;
    files[u"corrupt.jpg"] = {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 2, 3};
    std::vector<uint8_t> jpeg = encoded(16, 16, noise, Encoding::jpeg);
    // Cut this early, a JPEG must give null. One cut halfway loads, as the test of decoding on
    // threads expects.
    jpeg.resize(200);
    files[u"header-cut.jpg"] = jpeg;
    for (const char16_t *name :
         {u"missing.png", u"corrupt.png", u"empty.png", u"cut.png", u"corrupt.jpg", u"header-cut.jpg", u"throws"})
        EXPECT_EQ(zebSDLLoadTexture(name), nullptr);
    EXPECT_EQ(zebSDLLoadTexture(nullptr), nullptr);
    // Without callbacks, even a good file in `files` must give null.
    zebSDLSetCallBacksForRWOps(nullptr, nullptr, nullptr, nullptr, nullptr);
    files[u"four.png"] = encoded(2, 2, noise);
    EXPECT_EQ(zebSDLLoadTexture(u"four.png"), nullptr);
}

// What a load gave, its pixels brought up to date.
std::string contentOf(zebImage *image) {
    // A null image is passed on to imageRows as well, so a failed load has a text that can be
    // compared with a failed decode.
    if (image) zebSDLLockTexture(image);
    const std::string rows = imageRows(image);
    if (image) zebSDLUnlockTexture(image);
    return rows;
}

// The surface saved as a BMP file in memory (empty when it cannot be), the surface freed.
std::vector<uint8_t> bmpFile(SDL_Surface *surface) {
    // The fixed 4096 bytes are ample for the tiny pictures used here. A surface whose file does
    // not fit fails to save and gives an empty vector.
    std::vector<uint8_t> bmp(4096);
    SDL_RWops *out = SDL_RWFromMem(bmp.data(), int(bmp.size()));
    const bool saved = surface && out && SDL_SaveBMP_RW(surface, out, 0) == 0;
    bmp.resize(saved ? size_t(SDL_RWtell(out)) : 0);
    if (out) SDL_RWclose(out);
    // The surface is freed on every path, so the caller must not use it afterwards. SDL accepts
    // null here.
    SDL_FreeSurface(surface);
    return bmp;
}

TEST_F(ZebImageFile, DecodedOnOtherThreadsAFileMakesTheImageOrTheFailureOfALoad) {
    std::vector<uint8_t> cutJpeg = encoded(64, 48, noise, Encoding::jpeg);
    cutJpeg.resize(cutJpeg.size() / 2);
    std::vector<uint8_t> cutPng = encoded(64, 48, noise);
    cutPng.resize(cutPng.size() / 2);
    std::vector<uint8_t> damagedPng = encoded(64, 48, noise);
    // Changes bits in the middle of the file, within the compressed pixels, where the PNG's
    // checksums reveal the damage.
    damagedPng[damagedPng.size() / 2] ^= 0x5a;
    const std::vector<uint8_t> bmp = bmpFile(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 24, SDL_PIXELFORMAT_RGB24));
    const std::vector<uint8_t> ink(16 * 8 * 4, 0x40);
    // `loads` tells whether an image is expected. A JPEG cut in half counts as loading, a PNG cut
    // in half does not.
    const struct {
        std::string name;
        std::vector<uint8_t> bytes;
        bool loads;
    } cases[] = {
        {"noise.png", encoded(64, 48, noise), true},
        {"palette.png",
         pngFile({4, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 1}, {0x80}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}}),
         true},
        {"interlaced grey.png", pngFile({3, 3, PNG_COLOR_TYPE_GRAY, 4, {0, 1, 2, 3, 4, 5, 6, 7, 15}, {}, {}, true}),
         true},
        {"colour.jpg", encoded(64, 48, noise, Encoding::jpeg), true},
        {"ink.jpg", jpegFile(16, 8, JCS_CMYK, 4, JCS_CMYK, true, ink), true},
        {"cut, what the decoder fills in.jpg", cutJpeg, true},
        {"picture.bmp", bmp, true},
        {"cut.png", cutPng, false},
        {"damaged.png", damagedPng, false},
        {"corrupt.jpg", {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 2, 3}, false},
        {"no picture", {'n', 'o', 'n', 'e'}, false},
        {"empty", {}, false},
    };
    std::vector<std::string> loaded;
    for (const auto &c : cases) {
        // Widened character by character, which is right because the names are plain ASCII.
        const std::u16string name(c.name.begin(), c.name.end());
        files[name] = c.bytes;
        zebImage *image = zebSDLLoadTexture(name.c_str());
        EXPECT_EQ(image != nullptr, c.loads) << c.name;
        // Failures are recorded too, so loaded[i] belongs to cases[i] in the comparison below.
        loaded.push_back(contentOf(image));
        if (image) release({image});
    }
    // Every file decoded at once, each on a thread of its own, then made in order.
    std::vector<zebDecodedTexture *> decoded(std::size(cases), nullptr);
    // Each thread writes only its own element of `decoded`, which has its full size beforehand, so
    // no lock is needed. The index is captured by value because the loop goes on changing it; the
    // rest can be captured by reference because all threads are joined before it goes away.
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::size(cases); ++i)
        threads.emplace_back(
            [&, i] { decoded[i] = zebSDLDecodeTexture(cases[i].bytes.data(), int64_t(cases[i].bytes.size())); });
    for (std::thread &thread : threads) thread.join();
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Even a file that cannot be decoded gives an object here. Its failure shows only in
        // zebSDLMakeTexture, which then returns null.
        ASSERT_NE(decoded[i], nullptr) << cases[i].name;
        zebImage *image = zebSDLMakeTexture(decoded[i]);
        // Compared inside EXPECT_TRUE, so a difference prints the name of the case and not the
        // text of two whole images.
        EXPECT_TRUE(contentOf(image) == loaded[i]) << cases[i].name;
        if (image) release({image});
    }
    EXPECT_EQ(zebSDLMakeTexture(nullptr), nullptr);
}

// A picture of another format is copied into its image after the image is made, so the image
// must not count as freshly zero: cleared to transparent black, every pixel is zero, the
// transparent one that still holds a colour too.
TEST_F(ZebImageFile, APictureOfAnotherFormatIsZeroOnceClearedToTransparentBlack) {
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    // Alpha 0 with a colour left in it is the pixel that tells a real clear from a skipped one: an
    // image wrongly taken for zero would keep 0x00123456.
    static_cast<uint32_t *>(surface->pixels)[0] = 0x00123456;
    static_cast<uint32_t *>(surface->pixels)[1] = 0xff654321;
    // bmpFile frees the surface, so it is not used after this.
    files[u"picture.bmp"] = bmpFile(surface);
    zebImage *image = zebSDLLoadTexture(u"picture.bmp");
    ASSERT_NE(image, nullptr);
    // Establishes the starting point: had the load dropped the colour, the check after the clear
    // would prove nothing.
    ASSERT_EQ(at(image, 0, 0), 0x00123456u) << "the transparent pixel keeps its colour as loaded";
    zebSDLSetRenderTarget(image);
    zebSDLClearColor(0);
    zebSDLClear();
    zebSDLSetRenderTarget(nullptr);
    EXPECT_EQ(read(image, 0, 0), 0u);
    EXPECT_EQ(read(image, 1, 0), 0u);
    zebRendererShutdown();
    release({image});
}

TEST_F(ZebImageFile, SavedPngReadsBackWithTheSamePixels) {
    TempDir dir;
    zebImage *image = zebImageCreate(3, 2);
    // Includes alphas of 0x80 and 0x01, whose colours must come back exactly, since PNG loses
    // nothing.
    const uint32_t pixels[] = {0xffff0000, 0x80123456, 0, 0xff00ff00, 0x01ffffff, 0xff000000};
    zebSDLLockTexture(image);
    for (int i = 0; i < 6; ++i) at(image, i % 3, i / 3) = pixels[i];
    zebSDLUnlockTexture(image);
    std::string path = dir.file("frame \xc3\xa9.png");
    // The last 6 bytes are dropped, two for the accented letter in UTF-8 and four for ".png", and
    // are added again in UTF-16. The rest is widened byte by byte, which is right only while the
    // temporary folder's path is ASCII.
    std::u16string widePath(path.begin(), path.end() - 6);
    widePath += u"\u00e9.png";
    ASSERT_EQ(zebSDLSaveTexture(image, widePath.c_str()), 1);

    SDL_Surface *loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // IMG_Load may choose another pixel layout, so the surface is converted before its values are
    // compared as ARGB.
    SDL_Surface *argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int i = 0; i < 6; ++i) {
        uint32_t got =
            reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(argb->pixels) + (i / 3) * argb->pitch)[i % 3];
        EXPECT_EQ(got, pixels[i]) << i;
    }
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);

    // Every failure returns 0: a folder that does not exist, a null image and a null name.
    EXPECT_EQ(zebSDLSaveTexture(image, u"/no/such/folder/x.png"), 0);
    EXPECT_EQ(zebSDLSaveTexture(nullptr, widePath.c_str()), 0);
    EXPECT_EQ(zebSDLSaveTexture(image, nullptr), 0);
    EXPECT_FALSE(zebImageSavePng(nullptr, path.c_str()));
    release({image});
}

TEST_F(ZebImageFile, SavingATargetWritesWhatWasDrawn) {
    TempDir dir;
    zebImage *image = filled(2, 2, 0xff0000ff);
    zebSDLSetRenderTarget(image);
    drawFill(0, 0, 0, 0, 0xff000080);
    std::string path = dir.file("target.png");
    // Saved while the image is still the render target and without a lock, so saving itself has to
    // bring in what was drawn.
    ASSERT_TRUE(zebImageSavePng(image, path.c_str()));
    SDL_Surface *loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface *argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // Red at alpha 128 over opaque blue: red becomes 128, or 0x80, and blue 255 * (255 - 128) /
    // 255 = 127, or 0x7f.
    EXPECT_EQ(static_cast<uint32_t *>(argb->pixels)[0], 0xff80007fu);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    zebRendererShutdown();
    release({image});
}

// A decoder tells what premultiplying does to the pixels it wrote, so that their first drawing
// need not look at them all: a JPEG and a PNG without alpha are opaque as written, any other PNG
// is looked at where it is decoded. What it tells is what looking at the pixels finds.
TEST_F(ZebImageFile, ADecodedPictureTellsWhatPremultiplyingDoesToItsPixels) {
    using Rows = zebPremultiply::Rows;
    const auto opaqueNoise = [](int i) { return 0xff000000u | noise(i); };
    // `opaque` is expected when every alpha is 255, `unchanged` when the other pixels are all
    // zero, and `changed` once any pixel has a colour that its alpha would alter. Pixel 77 lies
    // inside the second row and 119 is the last of the 40 x 3, so looking at only the first row or
    // stopping early gives a wrong answer.
    const struct {
        const char *what;
        std::vector<uint8_t> bytes;
        Rows rows;
    } cases[] = {
        {"opaque colours with an alpha channel", encoded(40, 3, opaqueNoise), Rows::opaque},
        {"opaque and transparent black", encoded(40, 3, [&](int i) { return i == 77 ? 0 : opaqueNoise(i); }),
         Rows::unchanged},
        {"a transparent pixel that keeps its colour",
         encoded(40, 3, [&](int i) { return i == 77 ? 0x00123456 : opaqueNoise(i); }), Rows::changed},
        {"one translucent pixel", encoded(40, 3, [&](int i) { return i == 119 ? 0x80ff8040 : opaqueNoise(i); }),
         Rows::changed},
        {"grey without a key", pngFile({4, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 0x40, 0x80, 0xff}}), Rows::opaque},
        {"colour 16-bit without a key", pngFile({2, 1, PNG_COLOR_TYPE_RGB, 16, {0x1234, 0x5678, 0x9abc, 0, 0xffff, 0}}),
         Rows::opaque},
        {"a palette without alpha",
         pngFile({3, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2}, {}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}}),
         Rows::opaque},
        {"a palette with alpha",
         pngFile({3, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2}, {0x00, 0x80}, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}}),
         Rows::changed},
        {"grey, black transparent", pngFile({4, 1, PNG_COLOR_TYPE_GRAY, 1, {0, 1, 1, 0}, {0}}), Rows::unchanged},
        {"grey, a level that keeps its colour transparent",
         pngFile({4, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 0x40, 0x80, 0xff}, {0x80}}), Rows::changed},
        {"colour JPEG", encoded(40, 3, noise, Encoding::jpeg), Rows::opaque},
        {"ink JPEG", jpegFile(16, 8, JCS_CMYK, 4, JCS_CMYK, true, std::vector<uint8_t>(16 * 8 * 4, 0x40)),
         Rows::opaque},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        zebDecodedTexture *decoded = zebSDLDecodeTexture(c.bytes.data(), int64_t(c.bytes.size()));
        ASSERT_NE(decoded, nullptr);
        // An empty result would leave nothing for rowsOf to look at below.
        ASSERT_NE(decoded->pixels.size(), 0u);
        EXPECT_EQ(decoded->rows, c.rows);
        // Looks at the pixels independently of what the decoder said. They are packed without
        // padding, so the row length passed is the width.
        EXPECT_EQ(zebPremultiply::rowsOf(reinterpret_cast<const uint32_t *>(decoded->pixels.data()), decoded->w,
                                         decoded->h, size_t(decoded->w)),
                  c.rows);
        // Comes last because the checks above read `decoded`, which is not used again once the
        // image is made from it.
        release({zebSDLMakeTexture(decoded)});
    }
}

// What the decoder told holds only until the pixels are written: drawn after a write between lock
// and unlock, a loaded picture is drawn as a picture of the same pixels made by hand is.
TEST_F(ZebImageFile, ALoadedPictureWrittenThroughALockIsDrawnAsItsNewPixels) {
    files[u"opaque.png"] = encoded(2, 1, [](int) { return 0xff204060u; });
    zebImage *loaded = zebSDLLoadTexture(u"opaque.png");
    ASSERT_NE(loaded, nullptr);
    // Has the same pixels as the loaded picture but no decoder behind it, so it serves as the
    // reference.
    zebImage *made = filled(2, 1, 0xff204060);
    uint32_t drawn[2] = {};
    for (zebImage *image : {loaded, made}) {
        zebSDLLockTexture(image);
        // Makes one pixel of an opaque picture translucent. If the picture were still taken for
        // opaque, the pixel would be copied with its alpha of 0x80 instead of being blended.
        at(image, 1, 0) = 0x80ff0000;
        zebSDLUnlockTexture(image);
        // The comparison serves as the index: 0 for the loaded picture, 1 for the one made by
        // hand.
        drawn[image == made] = drawnOver(image, 0xff0000ff, 1, 0);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_EQ(drawn[0] >> 24, 0xffu) << "blended over the opaque target, not copied";
    release({loaded, made});
}

}  // namespace
