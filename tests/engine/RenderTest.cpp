// A loaded document drawn through the real platform library into an image, pixels read back:
// images, frames and containers land where their rectangles say, only dirty areas are redrawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveFixture.h"
#include "HalfRedPng.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFrame.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"

namespace {
// The nested call sets the image as render target and then hands back the target that was set
// before, so the caller's target is unchanged. The pitch counts bytes and a pixel takes four,
// hence the division: with a pitch of 4096, pixel (10, 10) is element 10250.
uint32_t pixelAt(zebImage *image, int x, int y) {
    zebSetRenderTarget(zebSetRenderTarget(image));  // brings the pixels up to date
    return static_cast<const uint32_t *>(image->pixels)[y * image->pitch / 4 + x];
}

// Compares the four bytes one by one, since a tolerance of 2 on the whole number would cover only
// the lowest channel. The slack leaves room for rounding in blending.
void expectColour(uint32_t actual, uint32_t expected, const char *where) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = (actual >> shift) & 0xff, e = (expected >> shift) & 0xff;
        EXPECT_NEAR(a, e, 2) << where << std::hex << " actual 0x" << actual << " expected 0x" << expected;
    }
}

// The box shifts its children by 50, so the image starts at (60, 60) and the glass covers 70 to 79
// both ways. The flags of the inner container leave out render, so its white frame must not show
// at (50, 50).
const char *const kScene = R"X(<xui>
  <texture id="red" uri="red.png"/>
  <frame id="bg" x="0" y="0" w="100" h="100" color="rgba(0,0,255,255)"/>
  <container id="box" x="50" y="50">
    <image id="img" x="10" y="10" tex="red"/>
    <frame id="glass" x="20" y="20" w="10" h="10" color="rgba(0,255,0,128)"/>
    <container id="hidden" flags="traverse,update,events"><frame x="0" y="0" w="5" h="5" color="rgba(255,255,255,255)"/></container>
  </container>
</xui>)X";

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }
};

TEST_F(RenderTest, DrawsADocumentAndThenOnlyItsDirtyAreas) {
    ArchiveFixture archive({{u"scene.xui", kScene}, {u"red.png", halfRedPng()}});
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    std::unique_ptr<xuiDocument> document(parser.load(u"scene.xui"));
    ASSERT_NE(document, nullptr);

    xuiTexture target;
    target.create(1024, 768);
    ASSERT_NE(target.image(), nullptr);
    xuiDrawContext context(&target);
    context.clearRect({0, 0, 1024, 768}, 0);
    // The traversal draws dirty areas only, so the first pass needs the whole document marked.
    document->invalidateAll();
    xuiRenderingTraversal(context).apply(document.get());
    EXPECT_FALSE(document->isDirty());

    zebImage *image = target.image();
    expectColour(pixelAt(image, 5, 5), 0xff0000ffu, "background");
    expectColour(pixelAt(image, 60, 60), 0xffff0000u, "image, opaque half");
    expectColour(pixelAt(image, 61, 61), 0xffff0000u, "image, last opaque pixel");
    expectColour(pixelAt(image, 62, 60), 0xff0000ffu, "image, transparent half");
    // Alpha 128 gives green 128 (0x80) and leaves blue 255 - 128 = 127 (0x7f).
    expectColour(pixelAt(image, 75, 75), 0xff00807fu, "half-transparent green over blue");
    expectColour(pixelAt(image, 79, 79), 0xff00807fu, "last pixel of the glass");
    expectColour(pixelAt(image, 80, 80), 0xff0000ffu, "right of the glass");
    expectColour(pixelAt(image, 50, 50), 0xff0000ffu, "not drawn: the hidden container");
    expectColour(pixelAt(image, 150, 150), 0x00000000u, "outside everything");

    // Only the dirty area is redrawn: a marker outside it survives.
    static_cast<uint32_t *>(image->pixels)[10 * image->pitch / 4 + 10] = 0xff123456u;
    auto *glass = xuiNodeSearchTraversal::findById<xuiFrame>(document.get(), u"glass");
    ASSERT_NE(glass, nullptr);
    glass->setColor(255, 0, 0);
    glass->setAlpha(255);
    // Both setters mark the same area, and the region keeps it as one rectangle in document
    // coordinates: 50 + 20 = 70.
    EXPECT_EQ(document->region().rects(), (std::vector<xuiRect>{{70, 70, 10, 10}}));
    xuiRenderingTraversal(context).apply(document.get());
    expectColour(pixelAt(image, 72, 72), 0xffff0000u, "redrawn glass");
    // The blue background lies under this point, so a full redraw would have painted over the
    // marker.
    expectColour(pixelAt(image, 10, 10), 0xff123456u, "marker outside the dirty area");
}
}  // namespace
