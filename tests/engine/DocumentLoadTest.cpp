// Loading documents from a packed archive: attachment, ids, the two attribute phases, the
// common elements of the scene graph, skipped elements and failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "HalfRedPng.h"
#include "xuiContainer.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEventTraversal.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiInvalidateTraversal.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPickingTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLNodeCache.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"

namespace {
// A game image (kind 150, also an image) that records what its own extension sees.
class GameImage : public xuiImage {
public:
    // Kind 150 is stored in the base, but searches and casts in these tests depend on isKindOf
    // below.
    GameImage() : xuiImage(150) {}
    // Answers for 150 and for whatever an image matches, so byId finds this node under both kinds.
    // TestExtension::parseAttributes relies on the 150 answer before it casts to GameImage, so no
    // other class here may claim that kind.
    bool isKindOf(int32_t kind) const override { return kind == 150 || xuiNode::kindMatches(kKindImage, kind); }
    // Indexed by the phase number, 0 or 1. A null entry means either that the lookup found nothing
    // or that the phase never ran; phase1Reads tells the two apart for phase 1.
    xuiNode *refInPhase[2] = {nullptr, nullptr};
    bool textureSetBeforeMyPhase1 = false;
    // Counts rather than flags, so that a node read twice in phase 1 shows up as 2.
    int phase1Reads = 0;
};

// The extension of the prefix "t": "gameimage" nodes read "ref" in both phases; "boom" throws
// while its attributes are read.
class TestExtension : public xuiXMLExtension {
public:
    TestExtension() : xuiXMLExtension(u"t") {}
    xuiNode *createElement(const std::u16string &name) override {
        if (name == u"gameimage") return new GameImage;
        // A plain control is enough: the node has to exist so that parseAttributes is called for
        // it, and the throw then happens with part of the tree already built.
        if (name == u"boom") return new xuiControl;
        return nullptr;
    }
    // The phase is used directly as an index into refInPhase, so it must be 0 or 1.
    void parseAttributes(xuiNode *, xuiNode *node, const xmlAttributes &attributes, xuiXMLNodeCache &cache,
                         int32_t phase) override {
        if (node->isKindOf(150)) {
            auto *image = static_cast<GameImage *>(node);
            // Phase 0 runs while the tree is still being built, so an id that stands later in the
            // text is not in the cache yet. The same call in phase 1 finds it.
            image->refInPhase[phase] = cache.find(attributes.value(u"ref"));
            if (phase == 1) {
                image->textureSetBeforeMyPhase1 = image->texture() != nullptr;
                ++image->phase1Reads;
            }
        } else if (attributes.has(u"boom")) {
            // Thrown from the first read of the node that carries the attribute.
            // FailuresGiveNullAndKeepNothing expects it to leave the loader unchanged.
            throw std::runtime_error("boom");
        }
    }
};

// The parser and its cache end with this call, so a returned document must stand without them. The
// caller owns the result; the tests put it into a unique_ptr.
xuiDocument *loadDocument(const std::u16string &name) {
    xuiXMLParser parser;
    // Keep the common extension ahead of the test one: textureSetBeforeMyPhase1 is expected to be
    // true, which needs "tex" to be read before TestExtension gets its phase 1 call.
    parser.addExtension(new xuicmnXMLExtension);
    parser.addExtension(new TestExtension);
    return parser.load(name);
}

// The cast is unchecked, so the kind passed in has to be one that T answers for. A failed search
// stays null through the cast, and callers assert on that where they go on to use the node.
template <class T>
T *byId(xuiNode *root, int32_t kind, const std::u16string &id) {
    return static_cast<T *>(xuiNodeSearchTraversal::findById(root, kind, id));
}

// The raw string needs its X delimiter because a color such as "rgb(9,9,9)" contains a bracket
// followed by a quote, which would end a plain raw literal. The order of elements matters: "late"
// stands after the game image that refers to it, and "f1" comes before both "dup" frames.
const char *const kFixture = R"X(<?xml version="1.0" encoding="UTF-8"?>
<xui id="root">
  <texture id="sheet" uri="sheet.png" flags="traverse,events"/>
  <container id="outer" x="10" y="20">
    <t:gameimage id="game" ref="late" tex="sheet"/>
    <clock id="clock"><image id="inClock" tex="sheet" w="7"/></clock>
    <texture id="held"/>
    <other:thing><frame id="f1" color=" rgba ( 1 , 2 , 3 , 300 ) "/></other:thing>
  </container>
  <group id="g"><image id="late" tex="sheet" flags="render, events" playtype="bounce" framew="2" frameh="2"/></group>
  <frame id="dup" color="rgb(9,9,9)"/>
  <frame id="dup" color="rgba(1,1,1)"/>
  <container id="faded" alpha="0.25"><image id="fadedImage" tex="sheet"/><label id="hidden" textalpha="1"/></container>
  <group><xui id="nested"><t:gameimage id="nestedGame"/></xui></group>
</xui>
)X";

class DocumentLoadTest : public ::testing::Test {
protected:
    // The binding is made once and shared by the tests of this fixture; it has to be in place
    // before the first document is loaded.
    static void SetUpTestSuite() { zebBind(); }
    static void TearDownTestSuite() { zebUnbind(); }
};

TEST_F(DocumentLoadTest, BuildsTheTreeAndResolvesReferencesInPhaseOne) {
    // Declared before the document, so the archive is destroyed after it.
    ArchiveFixture archive({{u"doc.xui", kFixture}, {u"sheet.png", halfRedPng()}});
    std::unique_ptr<xuiDocument> document(loadDocument(u"doc.xui"));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->id(), u"root");

    auto *sheet = byId<xuiTexture>(document.get(), kKindTexture, u"sheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->width(), 4);
    EXPECT_EQ(sheet->flags(), xuiNode::kNodeFlagTraverse);  // the texture reader clears events

    auto *outer = byId<xuiContainer>(document.get(), kKindContainer, u"outer");
    auto *game = byId<GameImage>(document.get(), 150, u"game");
    auto *inClock = byId<xuiImage>(document.get(), kKindImage, u"inClock");
    auto *f1 = byId<xuiFrame>(document.get(), kKindFrame, u"f1");
    // Checked together because every one of the four is dereferenced or compared below.
    ASSERT_TRUE(outer && game && inClock && f1);
    // Skipped elements ("clock", an unknown prefix) hand their children to the container.
    EXPECT_EQ(outer->children(), (std::vector<xuiControl *>{game, inClock, f1}));
    EXPECT_EQ(xuiNodeSearchTraversal::findById(document.get(), kKindNode, u"clock"), nullptr);
    // The texture inside the container has it as parent but is no child: not found by search.
    EXPECT_EQ(xuiNodeSearchTraversal::findById(document.get(), kKindTexture, u"held"), nullptr);
    // x and y given: only width and height fit the children.
    EXPECT_EQ(outer->getRect(false), xuiRect(10, 20, 7, 2));

    auto *late = byId<xuiImage>(document.get(), kKindImage, u"late");
    ASSERT_NE(late, nullptr);
    // "late" is in the group after "outer", so it does not exist while the attributes of "game"
    // are read for the first time. In phase 1 the whole tree is there and the same id resolves.
    EXPECT_EQ(game->refInPhase[0], nullptr);
    EXPECT_EQ(game->refInPhase[1], late);
    EXPECT_TRUE(game->textureSetBeforeMyPhase1);  // the common reader read it first
    EXPECT_EQ(game->phase1Reads, 1);
    EXPECT_EQ(game->texture(), sheet);
    // Without w and h the image takes the size of its texture, 4 by 2. "inClock" gives w as 7 and
    // keeps the texture's height of 2, and these two sizes together make the 7 by 2 of "outer"
    // above.
    EXPECT_EQ(game->rect(), xuiRect(0, 0, 4, 2));
    EXPECT_EQ(inClock->rect(), xuiRect(0, 0, 7, 2));
    EXPECT_EQ(late->flags(), xuiNode::kNodeFlagRender);  // "render, events", then events cleared
    EXPECT_EQ(late->playType(), xuiImage::kPlayBounce);
    // The sheet is 4 wide and a frame is 2 by 2, so one row holds 4 / 2 = 2 frames.
    EXPECT_EQ(late->frameCount(), 2);

    // The blanks around the name, brackets and numbers of this color are ignored, and the alpha of
    // 300 is limited to 255.
    EXPECT_EQ(f1->red(), 1);
    EXPECT_EQ(f1->blue(), 3);
    EXPECT_EQ(f1->alpha(), 255);
    // The result is in tree order: "f1" at index 0, then the two frames that share the id "dup" at
    // 1 and 2. A search by id could not tell those two apart.
    const auto dupFrames = xuiNodeSearchTraversal::findAll(document.get(), kKindFrame);
    ASSERT_EQ(dupFrames.size(), 3u);
    EXPECT_EQ(static_cast<xuiFrame *>(dupFrames[1])->red(), 9);
    EXPECT_EQ(static_cast<xuiFrame *>(dupFrames[1])->alpha(), 0);  // the rgb form gives alpha 0
    EXPECT_EQ(static_cast<xuiFrame *>(dupFrames[2])->red(), 1);    // rgba with three numbers
    EXPECT_EQ(static_cast<xuiFrame *>(dupFrames[2])->alpha(), 0);

    // A container's alpha is set when it is attached, before its children exist: they keep their own.
    EXPECT_FLOAT_EQ(byId<xuiContainer>(document.get(), kKindContainer, u"faded")->getAlpha(), 0.25f);
    EXPECT_EQ(byId<xuiImage>(document.get(), kKindImage, u"fadedImage")->alpha(), 1.0f);
    EXPECT_EQ(byId<xuiLabel>(document.get(), kKindLabel, u"hidden")->textAlpha(), 0.0f);
    // A document nested under a group is read in phase 1 once.
    EXPECT_EQ(byId<GameImage>(document.get(), 150, u"nestedGame")->phase1Reads, 1);
}

TEST_F(DocumentLoadTest, ALaterNodeWithTheSameIdWins) {
    // The game image's "ref" looks the id up in phase 1, when both frames exist.
    ArchiveFixture archive(
        {{u"doc.xui", R"X(<xui><frame id="a"/><t:gameimage id="g" ref="a"/><frame id="a"/></xui>)X"}});
    std::unique_ptr<xuiDocument> document(loadDocument(u"doc.xui"));
    ASSERT_NE(document, nullptr);
    const auto frames = xuiNodeSearchTraversal::findAll(document.get(), kKindFrame);
    ASSERT_EQ(frames.size(), 2u);
    // The game image stands between the two frames. Had the reference been fixed when its element
    // was first read, it would be frames[0]; by phase 1 the second "a" has replaced the first in
    // the cache.
    EXPECT_EQ(byId<GameImage>(document.get(), 150, u"g")->refInPhase[1], frames[1]);
}

TEST_F(DocumentLoadTest, FailuresGiveNullAndKeepNothing) {
    // Each text fails or succeeds for its own reason: an unclosed tag, a root that is another
    // known element, a document below such a root, a second root, and no content. In "twice.xui"
    // the root is an unknown element and is skipped, so its two documents both count as outermost
    // and the last one is returned.
    ArchiveFixture archive({
        {u"malformed.xui", "<xui><container><image></container></xui>"},
        {u"notadocument.xui", "<container><image/></container>"},
        {u"nestedonly.xui", "<container><xui/></container>"},
        {u"junk.xui", "<xui><image/></xui><xui/>"},
        {u"empty.xui", ""},
        {u"twice.xui", "<unknown><xui/><xui id='last'/></unknown>"},
        {u"boom.xui", "<xui><container><image/><t:boom boom='1'/></container></xui>"},
    });
    // "missing.xui" is deliberately not among the archive's entries.
    for (const char16_t *name :
         {u"malformed.xui", u"notadocument.xui", u"nestedonly.xui", u"junk.xui", u"empty.xui", u"missing.xui", u""})
        EXPECT_EQ(loadDocument(name), nullptr) << osToUtf8(name);
    std::unique_ptr<xuiDocument> last(loadDocument(u"twice.xui"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id(), u"last");
    // An exception from an extension reaches the caller as it is and is not turned into a null
    // result. The container and the image already exist at that moment.
    EXPECT_THROW(loadDocument(u"boom.xui"), std::runtime_error);
}

// The root element and then elements of `name` inside each other, `depth` elements in all.
std::string nestedDocument(const std::string &name, size_t depth) {
    std::string text = "<xui>";
    // The root counts as one element, so both loops start at 1 and write depth - 1 tags. Depth 3
    // with "group" gives xui, group, group; depths 0 and 1 both give the bare root.
    for (size_t i = 1; i < depth; ++i) text += "<" + name + ">";
    for (size_t i = 1; i < depth; ++i) text += "</" + name + ">";
    return text + "</xui>";
}

TEST_F(DocumentLoadTest, NestingPastTheLimitIsRefusedAndTheDeepestAcceptedTreeIsWalked) {
    // Taken from the parser, so the cases follow the limit when it changes. "clock" elements
    // create no node but count towards the nesting all the same, and the depth of 100000 checks
    // that refusal also holds far beyond the limit.
    const size_t limit = xuiXMLParser::kMaxNesting;
    const struct {
        const char *element;
        size_t depth;
        bool loads;
    } cases[] = {
        {"container", limit, true},      {"group", limit, true},      {"clock", limit, true},
        {"container", limit + 1, false}, {"group", limit + 1, false}, {"clock", limit + 1, false},
        {"group", 100000, false},
    };
    for (const auto &c : cases) {
        ArchiveFixture archive({{u"deep.xui", nestedDocument(c.element, c.depth)}});
        std::unique_ptr<xuiDocument> document(loadDocument(u"deep.xui"));
        EXPECT_EQ(document != nullptr, c.loads) << c.element << " " << c.depth;
        // Refused depths have no tree to walk.
        if (!document) continue;
        // From here each traversal has to get down to the deepest accepted node and back, which is
        // where a limit set too high would exhaust the stack.
        document->invalidateAll();
        xuiUpdateTraversal(0.1f).apply(document.get());
        xuiInvalidateTraversal().apply(document.get());
        // There is no target, so the clip is set by hand; the walk is what matters, as the tree
        // holds nothing but containers or groups.
        xuiDrawContext context(nullptr);
        context.setClipRect({0, 0, 1024, 768});
        xuiRenderingTraversal(context).apply(document.get());
        EXPECT_EQ(xuiPickingTraversal().pick(document.get(), 0, 0, -1), nullptr);
        xuiEvent click;
        click.type = xuiEventMouseButtonDown;
        xuiEventTraversal(click).apply(document.get());
        // The document itself matches kKindGroup. With "group" there are depth - 1 groups plus the
        // root, which is depth; with "container" or "clock" the root is the one match.
        EXPECT_EQ(xuiNodeSearchTraversal::findAll(document.get(), kKindGroup).size(),
                  std::string(c.element) == "group" ? c.depth : 1u);
    }
}

TEST_F(DocumentLoadTest, LoadingAndUnloadingRepeatedlyKeepsNothing) {
    ArchiveFixture archive({{u"doc.xui", kFixture}, {u"sheet.png", halfRedPng()}});
    for (int i = 0; i < 10; ++i) {
        // The document is destroyed at the end of each round, so every later load starts from what
        // the previous unload left behind.
        std::unique_ptr<xuiDocument> document(loadDocument(u"doc.xui"));
        ASSERT_NE(document, nullptr);
    }
}

// A plain TEST, as parseFlags is static and needs neither a parser nor the binding made by
// DocumentLoadTest.
TEST(DocumentFlags, WordTable) {
    const struct {
        // Words are separated by commas, blanks, tabs or line breaks, empty ones are skipped, and
        // case matters. The two long texts agree with words being cut after ten characters:
        // "renderrender" splits into "renderrend" and "er", which match nothing, while ten x leave
        // "render" as a word of its own.
        const char16_t *text;
        // The sum of traverse 1, update 2, render 4 and events 8; "render, events" is 4 + 8 = 12.
        int32_t flags;
    } cases[] = {
        {u"render, events", 12},
        {u"", 0},
        {u"  ,, ", 0},
        {u"traverse update", 3},
        {u"events,,traverse", 9},
        {u"RENDER", 0},
        {u"renderrender", 0},
        {u"xxxxxxxxxxrender", 4},
        {u"traverse\tupdate\nrender events", 15},
    };
    for (const auto &c : cases) EXPECT_EQ(xuiXMLParser::parseFlags(c.text), c.flags) << osToUtf8(c.text);
}
}  // namespace
