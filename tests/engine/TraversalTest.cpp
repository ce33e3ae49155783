// The update, invalidate, rendering and event traversals, picking and node search, on small
// fixture trees of recording controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingPlatform.h"
#include "XuiPrinters.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEventTraversal.h"
#include "xuiFirstDrawnTraversal.h"
#include "xuiInvalidateTraversal.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPickingTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiSplitDrawingTraversal.h"
#include "xuiTexture.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"

namespace {
using Log = std::vector<std::string>;

std::string rectText(const xuiRect &r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," + std::to_string(r.h);
}

// A control that logs what reaches it: updates, renders (with the clip on the target) and
// events (with their position); it consumes button events inside its rect when asked to.
class Probe : public xuiControl {
public:
    // The log is kept by reference, so it must outlive the probe. The rect is in the parent's
    // space, as the fixture's numbers are.
    Probe(Log &log, std::string name, xuiRect r, bool consumes = false)
        : m_log(log), m_name(std::move(name)), m_consumes(consumes) {
        setRect(r.x, r.y, r.w, r.h, false);
    }
    void update(float) override {
        // The entry is written before the hook runs, so the log shows this update even when the
        // hook unloads controls.
        m_log.push_back("update " + m_name);
        if (onUpdate) onUpdate();
    }
    void render(xuiDrawContext &context) override {
        // The clip is relative to the context's origin, so adding the origin gives target
        // coordinates: b1 stands at 10,10 inside A at 100,100 and is logged as 110,110.
        const xuiRect c = context.clipRect();
        m_log.push_back("render " + m_name + " " +
                        rectText({c.x + context.origin().x, c.y + context.origin().y, c.w, c.h}));
    }
    // Each event that arrives is logged, including those outside the rect; only the answer depends
    // on the position. The right and bottom edges do not count as inside. The position is compared
    // in the parent's space, the same space as the rect.
    bool handleEvent(const xuiEvent &event) override {
        m_log.push_back("event " + m_name + " " + std::to_string(event.x) + "," + std::to_string(event.y));
        if (onEvent) onEvent();
        const xuiRect r = rect();
        return m_consumes && event.x >= r.x && event.x < r.right() && event.y >= r.y && event.y < r.bottom();
    }
    std::function<void()> onUpdate, onEvent;

private:
    Log &m_log;
    std::string m_name;
    bool m_consumes;
};

// The container counterpart of the probe. It consumes wherever the event lies, with no test
// against its rect, and does not pass events on to its children itself, so child entries in the
// log come from the traversal.
class ProbeContainer : public xuiContainer {
public:
    ProbeContainer(Log &log, std::string name, xuiRect r, bool consumes = false)
        : m_log(log), m_name(std::move(name)), m_consumes(consumes) {
        // The fit flags are cleared before the rect is set, because the tests count on A staying
        // 300 by 300 although its children end at 80,80.
        for (int i = 0; i < 4; ++i) setFitFlag(i, 0);
        setRect(r.x, r.y, r.w, r.h, false);
    }
    void update(float dt) override {
        m_log.push_back("update " + m_name);
        xuiContainer::update(dt);
    }
    // No clip is logged here, so a container drawn for two dirty rectangles shows up as two equal
    // "render A" entries.
    void render(xuiDrawContext &) override { m_log.push_back("render " + m_name); }
    void renderOverlay(xuiDrawContext &context) override {
        // The clip is logged without adding the origin, unlike in Probe. A's parent is the
        // document at 0,0, so the numbers still read as screen coordinates.
        m_log.push_back("overlay " + m_name + " " + rectText(context.clipRect()));
    }
    bool handleEvent(const xuiEvent &event) override {
        m_log.push_back("event " + m_name + " " + std::to_string(event.x) + "," + std::to_string(event.y));
        return m_consumes;
    }

private:
    Log &m_log;
    std::string m_name;
    bool m_consumes;
};

// document
//   container A (100, 100, 300, 300)
//     b1 (10, 10, 50, 50)
//     b2 (30, 30, 50, 50)
//   c (500, 500, 20, 20)
struct Fixture {
    // Children are added in drawing order: b2 after b1, so it lies on top where they overlap (30
    // to 60 both ways), and c after A. The fixture never deletes the controls itself; it hands
    // them to their parents through addChild.
    explicit Fixture(bool consume = true, bool containerConsumes = false) {
        a = new ProbeContainer(log, "A", {100, 100, 300, 300}, containerConsumes);
        document.addChild(a);
        b1 = new Probe(log, "b1", {10, 10, 50, 50}, consume);
        b2 = new Probe(log, "b2", {30, 30, 50, 50}, consume);
        a->addChild(b1);
        a->addChild(b2);
        c = new Probe(log, "c", {500, 500, 20, 20}, consume);
        document.addChild(c);
    }
    // Sends one press of button 1 at a screen position through a fresh traversal. The casts matter
    // only for values outside 0 to 65535, which the callers do not pass.
    void click(int x, int y) {
        xuiEvent event;
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        event.x = static_cast<uint16_t>(x);
        event.y = static_cast<uint16_t>(y);
        xuiEventTraversal(event).apply(&document);
    }
    // The control of that name: A, b1, b2 or c.
    xuiControl *named(const std::string &name) const {
        if (name == "A") return a;
        if (name == "b1") return b1;
        return name == "b2" ? b2 : c;
    }
    // Declared before the document, so it is destroyed after it: the probes hold a reference to
    // this log.
    Log log;
    xuiDocument document;
    ProbeContainer *a;
    Probe *b1, *b2, *c;
};

// Events go to the last child first and to a container before its children, so the full order is
// c, A, b2, b1. The walk does not test rectangles: c hears a click at 115,115 although it starts
// at 500,500. It ends at the first control that answers true.
TEST(EventTraversal, RoutesToTheTopmostControlInItsParentSpace) {
    // Inside A the position has A's corner taken off: 140 becomes 40. Left of A the difference is
    // negative and wraps in 16 bits: 95 - 100 = -5 becomes 65536 - 5 = 65531, while y stays plain
    // at 105 - 100 = 5.
    const struct {
        const char *name;
        bool consume, containerConsumes;
        int x, y;
        Log expected;
    } cases[] = {
        {"inside b1 only",
         true,
         false,
         115,
         115,
         {"event c 115,115", "event A 115,115", "event b2 15,15", "event b1 15,15"}},
        {"overlap: the later child wins",
         true,
         false,
         140,
         140,
         {"event c 140,140", "event A 140,140", "event b2 40,40"}},
        {"nobody consumes",
         false,
         false,
         140,
         140,
         {"event c 140,140", "event A 140,140", "event b2 40,40", "event b1 40,40"}},
        {"the container consumes first", true, true, 140, 140, {"event c 140,140", "event A 140,140"}},
        {"left of the container wraps",
         false,
         false,
         95,
         105,
         {"event c 95,105", "event A 95,105", "event b2 65531,5", "event b1 65531,5"}},
        {"c consumes", true, false, 505, 505, {"event c 505,505"}},
    };
    // A new fixture for each row, since the log only grows and the consume settings are fixed at
    // construction.
    for (const auto &c : cases) {
        Fixture f(c.consume, c.containerConsumes);
        f.click(c.x, c.y);
        EXPECT_EQ(f.log, c.expected) << c.name;
    }
}

TEST(EventTraversal, FlagsAndEventTypes) {
    {
        Fixture f(false);
        // Clearing the flag on A alone also silences b1 and b2, whose own flags are still set.
        f.a->setFlag(xuiNode::kNodeFlagEvents, false);
        f.click(140, 140);
        EXPECT_EQ(f.log, (Log{"event c 140,140"}));
    }
    {
        Fixture f(false);
        // An event whose type was never set reaches nobody: the four entries expected below all
        // come from the key event.
        xuiEvent none;
        xuiEventTraversal(none).apply(&f.document);
        // A key event is not moved into the container's space. Were it treated like a click, b2
        // would see 0 - 100, wrapped to 65436, instead of 0. The probes do not consume, so the
        // event gets to all four.
        xuiEvent key;
        key.type = xuiEventKeyDown;
        key.key = 13;
        xuiEventTraversal(key).apply(&f.document);
        EXPECT_EQ(f.log, (Log{"event c 0,0", "event A 0,0", "event b2 0,0", "event b1 0,0"}));
    }
}

// Only the update and traverse flags stop updates, and each does so for A and everything below it.
// Controls are updated in child order, parents first, the opposite of the event order.
TEST(UpdateTraversal, InheritedFlags) {
    const struct {
        const char *name;
        int32_t clearOnA;
        Log expected;
    } cases[] = {
        {"all on", 0, {"update A", "update b1", "update b2", "update c"}},
        {"update off", xuiNode::kNodeFlagUpdate, {"update c"}},
        {"render off still updates", xuiNode::kNodeFlagRender, {"update A", "update b1", "update b2", "update c"}},
        {"events off still updates", xuiNode::kNodeFlagEvents, {"update A", "update b1", "update b2", "update c"}},
        {"traverse off", xuiNode::kNodeFlagTraverse, {"update c"}},
    };
    for (const auto &c : cases) {
        Fixture f;
        // Zero in a row means that no flag is cleared.
        if (c.clearOnA) f.a->setFlag(c.clearOnA, false);
        xuiUpdateTraversal(0.033f).apply(&f.document);
        EXPECT_EQ(f.log, c.expected) << c.name;
    }
}

// The controls a traversal's walk reaches, whether or not it acts on them.
template <class Traversal>
class Walked : public Traversal {
public:
    using Traversal::Traversal;
    // In the order of the walk. The log of the probes could not show a control that was visited
    // but not acted on; this list does.
    std::vector<const xuiControl *> reached;

protected:
    bool visitControl(xuiControl *control) override {
        // Recorded before the real visit, whose answer is passed on unchanged, so that watching
        // the walk does not alter it.
        reached.push_back(control);
        return Traversal::visitControl(control);
    }
};

// A subtree whose update flag is off has nothing for the update traversal, one whose render flag
// is off nothing for the invalidate traversal: neither walks into it, while the other flag does
// not stop it.
TEST(InheritingTraversal, ASubtreeSilencedForTheTraversalIsNotWalked) {
    enum class Walk { kUpdate, kInvalidate };
    struct Row {
        const char *what;
        Walk walk;
        int32_t clearOnA;
        bool reachesA;
    };
    // The two traversals are mirror images: the flag that stops one must leave the other walking.
    const Row rows[] = {
        {"update, all on", Walk::kUpdate, 0, true},
        {"update, update off", Walk::kUpdate, xuiNode::kNodeFlagUpdate, false},
        {"update, render off", Walk::kUpdate, xuiNode::kNodeFlagRender, true},
        {"invalidate, all on", Walk::kInvalidate, 0, true},
        {"invalidate, render off", Walk::kInvalidate, xuiNode::kNodeFlagRender, false},
        {"invalidate, update off", Walk::kInvalidate, xuiNode::kNodeFlagUpdate, true},
    };
    for (const Row &row : rows) {
        Fixture f;
        if (row.clearOnA) f.a->setFlag(row.clearOnA, false);
        std::vector<const xuiControl *> reached;
        // The two walks are different types, so each branch builds its own and copies the list out
        // before the walk object goes away.
        if (row.walk == Walk::kUpdate) {
            Walked<xuiUpdateTraversal> walk(0.033f);
            walk.apply(&f.document);
            reached = walk.reached;
        } else {
            Walked<xuiInvalidateTraversal> walk;
            walk.apply(&f.document);
            reached = walk.reached;
        }
        // Parents come before their children and the children before the next sibling. The
        // document is the root but is not reported as a visited control.
        const std::vector<const xuiControl *> expected =
            row.reachesA ? std::vector<const xuiControl *>{f.a, f.b1, f.b2, f.c} : std::vector<const xuiControl *>{f.c};
        EXPECT_EQ(reached, expected) << row.what;
    }
}

// The walk must cope with its child lists changing under it. A control unloaded before its turn is
// skipped and one added during the walk waits, so only A and b1 are logged.
TEST(UpdateTraversal, ToleratesChildrenRemovedAndAddedWhileWalking) {
    Fixture f;
    // b1 unloads its sibling b2 and, through deferred deletion, the document child c; and adds a
    // new control behind itself, which is first updated in the next frame.
    f.b1->onUpdate = [&f] {
        // The hook runs in the middle of the walk over A's children. Deferred deletion keeps the
        // objects in memory until xuiDeleteDeferred, called below once the traversal is over.
        xuiDeleteLater(f.b2);
        xuiDeleteLater(f.c);
        f.a->addChild(new Probe(f.log, "late", {0, 0, 1, 1}));
    };
    xuiUpdateTraversal(0.033f).apply(&f.document);
    EXPECT_EQ(f.log, (Log{"update A", "update b1"}));
    xuiDeleteDeferred();
    // A now holds b1 and "late"; the document holds only A, because c is gone.
    EXPECT_EQ(f.a->childCount(), 2);
    EXPECT_EQ(f.document.childCount(), 1);
}

// Here a handler unloads an ancestor of the control being visited. The event still goes on to b1,
// and still with A's offset taken off, giving 40,40.
TEST(EventTraversal, ToleratesTheWholeScreenBeingUnloadedByAHandler) {
    Fixture f(false);
    f.b2->onEvent = [&f] { xuiDeleteLater(f.a); };
    f.click(140, 140);
    EXPECT_EQ(f.log, (Log{"event c 140,140", "event A 140,140", "event b2 40,40", "event b1 40,40"}));
    // Checked before the deferred deletion runs: xuiDeleteLater takes A out of the document at
    // once and only the freeing waits.
    EXPECT_EQ(f.document.childCount(), 1);
    xuiDeleteDeferred();
}

// The dirty region decides which controls draw and under which clip. On screen b1 covers 110 to
// 160 and b2 130 to 180, so the 5 by 5 piece at 170,170 touches b2 but not b1, and A draws around
// it.
TEST(RenderingTraversal, DrawsExactlyTheDirtyRegionAndEmptiesIt) {
    RecordingPlatform platform;
    TestImage targetImage(1024, 768);
    xuiTexture target(targetImage.get());
    // In the last row the piece from 105 to 115 meets b1 in 110,110,5,5 and the piece from x 150
    // to 170 meets it in 150,110,10,5. Both end at y 115, above b2, which therefore does not draw.
    // Each control goes through all pieces before the next control starts.
    const struct {
        const char *name;
        std::vector<xuiRect> dirty;
        Log expected;
    } cases[] = {
        {"whole screen",
         {{0, 0, 1024, 768}},
         {"render A", "render b1 110,110,50,50", "render b2 130,130,50,50", "overlay A 100,100,300,300",
          "render c 500,500,20,20"}},
        {"one corner of b2", {{170, 170, 5, 5}}, {"render A", "render b2 170,170,5,5", "overlay A 170,170,5,5"}},
        {"outside everything", {{900, 10, 5, 5}}, {}},
        {"two pieces over b1",
         {{105, 105, 10, 10}, {150, 105, 20, 10}},
         {"render A", "render A", "render b1 110,110,5,5", "render b1 150,110,10,5", "overlay A 105,105,10,10",
          "overlay A 150,105,20,10"}},
    };
    for (const auto &c : cases) {
        Fixture f;
        // Drops whatever became dirty while the fixture was built, so that only the rectangles of
        // the row are left to draw.
        f.document.clearDirty();
        for (const xuiRect &r : c.dirty) f.document.invalidate(r);
        xuiDrawContext context(&target);
        xuiRenderingTraversal(context).apply(&f.document);
        // Containers draw once per dirty rectangle, their overlay in their parent's space.
        EXPECT_EQ(f.log, c.expected) << c.name;
        // Drawing uses the region up. If it stayed dirty, the next frame would draw the same
        // pieces again.
        EXPECT_FALSE(f.document.isDirty()) << c.name;
        for (xuiControl *control : std::vector<xuiControl *>{f.a, f.b1, f.b2, f.c})
            EXPECT_TRUE(control->dirtyRects().isEmpty()) << c.name;
    }
}

// With the flag cleared on A, its own render, its children and its overlay all disappear, though
// the whole screen is dirty.
TEST(RenderingTraversal, RenderFlagHidesASubtree) {
    RecordingPlatform platform;
    TestImage targetImage(1024, 768);
    xuiTexture target(targetImage.get());
    Fixture f;
    f.a->setFlag(xuiNode::kNodeFlagRender, false);
    f.document.invalidateAll();
    xuiDrawContext context(&target);
    xuiRenderingTraversal(context).apply(&f.document);
    EXPECT_EQ(f.log, (Log{"render c 500,500,20,20"}));
}

// Fills its rect; the platform records the clip each fill was drawn under.
class Filler : public xuiControl {
public:
    explicit Filler(xuiRect r) { setRect(r.x, r.y, r.w, r.h, false); }
    void render(xuiDrawContext &context) override { context.fillRect(rect()); }
};

TEST(RenderingTraversal, AControlWithoutClipDrawsUnderItsSurroundingsClip) {
    RecordingPlatform platform;
    TestImage targetImage(1024, 768);
    xuiTexture target(targetImage.get());
    xuiDocument document;
    auto *clipped = new Filler({10, 10, 20, 20});
    auto *unclipped = new Filler({100, 100, 20, 20});
    // The only difference between the two fillers: both are 20 by 20 and lie wholly inside the
    // dirty rectangle.
    unclipped->setClip(false);
    document.addChild(clipped);
    document.addChild(unclipped);
    document.invalidate({0, 0, 200, 200});
    xuiDrawContext context(&target);
    // This is the surrounding clip the second filler is expected to draw under: 0 to 1024, neither
    // its own 20 wide rect nor the 200 wide dirty rectangle.
    context.setClipRect({0, 0, 1024, 768});
    xuiRenderingTraversal(context).apply(&document);
    ASSERT_EQ(platform.quads.size(), 2u);
    EXPECT_EQ(platform.quads[0].clipW, 20);
    EXPECT_EQ(platform.quads[1].clipX, 0);
    EXPECT_EQ(platform.quads[1].clipW, 1024);
}

// A drawing of the whole screen split at a node: up to it and then from past it, the two draw
// between them what the whole drawing draws, in its order, each control once.
TEST(SplitDrawing, UpToANodeAndFromPastItDrawTheWholeDrawing) {
    RecordingPlatform platform;
    TestImage targetImage(1024, 768);
    xuiTexture target(targetImage.get());
    const xuiRect screen(0, 0, 1024, 768);
    // Drawing up to a container includes its children and its overlay; drawing up to a child stops
    // before the next sibling and before the overlay of its container.
    const struct {
        const char *name;
        const char *node;
        Log upTo;
    } cases[] = {
        {"the first of a container's children", "b1", {"render A", "render b1 110,110,50,50"}},
        {"the container",
         "A",
         {"render A", "render b1 110,110,50,50", "render b2 130,130,50,50", "overlay A 100,100,300,300"}},
        {"the last control",
         "c",
         {"render A", "render b1 110,110,50,50", "render b2 130,130,50,50", "overlay A 100,100,300,300",
          "render c 500,500,20,20"}},
    };
    // The log of one undivided drawing, which the two parts together must reproduce.
    Log whole;
    {
        Fixture f;
        f.document.invalidateAll();
        xuiDrawContext context(&target);
        xuiRenderingTraversal(context).apply(&f.document);
        whole = f.log;
    }
    using Part = xuiSplitDrawingTraversal::Part;
    for (const auto &c : cases) {
        Fixture f;
        xuiDrawContext context(&target);
        // Both parts draw the given screen rectangle rather than a region the test has made dirty,
        // and neither may leave the document dirty.
        xuiSplitDrawingTraversal(context, f.document, f.named(c.node), screen, Part::kUpTo).apply(&f.document);
        EXPECT_EQ(f.log, c.upTo) << c.name;
        EXPECT_FALSE(f.document.isDirty()) << c.name;
        xuiSplitDrawingTraversal(context, f.document, f.named(c.node), screen, Part::kPast).apply(&f.document);
        // The log runs on from the first part, so equality proves order and absence of repeats.
        // Split at b1, the second part must add b2, the overlay of A and c, but not "render A"
        // again; split at c, it adds nothing.
        EXPECT_EQ(f.log, whole) << c.name;
        EXPECT_FALSE(f.document.isDirty()) << c.name;
    }
}

// The first thing drawn is the first drawn control that draws of its own (containers do not), or
// the node looked for when the walk reaches it before that; nothing when neither comes.
TEST(FirstDrawnTraversal, FindsTheFirstControlThatDrawsOrTheNodeBeforeIt) {
    const struct {
        const char *name;
        const char *node;  // looked for, or none
        const char *hidden;
        const char *found;  // none: nothing
    } cases[] = {
        {"the first control, inside a container", nullptr, nullptr, "b1"},
        {"after a hidden control", nullptr, "b1", "b2"},
        {"after a hidden container", nullptr, "A", "c"},
        {"the node, before anything draws", "b1", nullptr, "b1"},
        {"the node, after a control that draws", "b2", nullptr, "b1"},
        {"the node, after a hidden control", "b2", "b1", "b2"},
        {"the node, hidden itself", "b1", "b1", "b2"},
        {"the node, inside a hidden container", "b2", "A", "c"},
    };
    for (const auto &c : cases) {
        Fixture f;
        // Hidden means that the render flag is off. A hidden node is not reached even when it is
        // the one looked for: with b1 hidden and wanted, the answer is b2. Hiding A takes b1 and
        // b2 along, leaving c.
        if (c.hidden) f.named(c.hidden)->setFlag(xuiNode::kNodeFlagRender, false);
        xuiNode *found = xuiFirstDrawnTraversal(c.node ? f.named(c.node) : nullptr).find(&f.document);
        EXPECT_EQ(found, c.found ? f.named(c.found) : nullptr) << c.name;
    }
    // A itself is still visible here, but a container does not count as drawing, so the search
    // comes back empty.
    Fixture f;
    for (const char *name : {"b1", "b2", "c"}) f.named(name)->setFlag(xuiNode::kNodeFlagRender, false);
    EXPECT_EQ(xuiFirstDrawnTraversal().find(&f.document), nullptr) << "nothing draws";
}

// Follows one dirty rectangle from a control to the screen. It is cut to the control first: 15 to
// 115 against b1's 10 to 60 leaves 15 to 60, which is 45 wide. The traversal then adds A's corner,
// giving 115,115.
TEST(InvalidateTraversal, MovesControlsOwnDirtyRectsToTheScreen) {
    Fixture f;
    f.document.clearDirty();
    xuiRectList pending;
    // In the space of the control's parent, like the rect it is cut against.
    pending.append({15, 15, 100, 100});
    f.b1->addDirtyRects(pending);
    EXPECT_EQ(f.b1->dirtyRects().rects(), (std::vector<xuiRect>{{15, 15, 45, 45}}));
    f.c->addDirtyRects(pending);  // outside c: nothing is kept
    EXPECT_TRUE(f.c->dirtyRects().isEmpty());
    xuiInvalidateTraversal().apply(&f.document);
    EXPECT_EQ(f.document.region().rects(), (std::vector<xuiRect>{{115, 115, 45, 45}}));
    // The traversal passes the rectangles on but does not empty the control's own list.
    EXPECT_FALSE(f.b1->dirtyRects().isEmpty());
}

// A use showing another control.
xuiUse *useOf(xuiControl *target) {
    // The caller takes over the new use and is expected to give it to a parent with addChild.
    auto *use = new xuiUse;
    use->setTarget(target);
    return use;
}

TEST(PickingTraversal, TopmostControlDepthLimitsAndUses) {
    Fixture f;
    xuiPickingTraversal picking;
    // A limit of -1 means any depth. The document's children are at depth 1 and b2 at depth 2, so
    // limit 1 finds c but not b2, and limit 0 finds nothing. A point that hits only a container
    // gives null.
    const struct {
        int x, y, limit;
        xuiNode *expected;
    } cases[] = {
        {140, 140, -1, f.b2}, {115, 115, -1, f.b1}, {300, 300, -1, nullptr},  // the container's own area
        {505, 505, -1, f.c},  {505, 505, 1, f.c},   {140, 140, 1, nullptr},  {505, 505, 0, nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(picking.pick(&f.document, c.x, c.y, c.limit), c.expected)
            << c.x << "," << c.y << " limit " << c.limit;
    EXPECT_EQ(picking.pick(nullptr, 0, 0, -1), nullptr);

    // A hidden control cannot be picked, so the one beneath it in the overlap is found.
    f.b2->setFlag(xuiNode::kNodeFlagRender, false);
    EXPECT_EQ(picking.pick(&f.document, 140, 140, -1), f.b1);

    auto *use = useOf(f.c);
    // The use's own 1 by 1 rect does not matter: a pick at 505,505 gives the target, not the use.
    use->setRect(0, 0, 1, 1, false);
    f.document.addChild(use);
    EXPECT_EQ(picking.pick(&f.document, 505, 505, -1), f.c);
    // A use that shows its own ancestor must not recurse for ever.
    auto *loop = useOf(f.a);
    f.a->addChild(loop);
    // Point 300,300 lies in A but on none of its controls, so the pick has to go into the loop and
    // come back with nothing.
    EXPECT_EQ(picking.pick(&f.document, 300, 300, -1), nullptr);
}

// The search takes nodes in order, parent before children, starting with the root itself, which is
// why the document answers for the group kind. Ids are compared with case, and findNth counts from
// 0 and gives null past the last match.
TEST(NodeSearch, PreOrderByKindAndId) {
    Fixture f;
    f.b2->setId(u"two");
    // Counts as a container but not as a control. The search still goes down through it, so the
    // control inside is found.
    auto *kindSix = new xuiContainer(6);
    f.a->addChild(kindSix);
    auto *inner = new xuiControl;
    inner->setId(u"two");
    kindSix->addChild(inner);
    EXPECT_EQ(xuiNodeSearchTraversal::findFirst(&f.document, kKindContainer), f.a);
    EXPECT_EQ(xuiNodeSearchTraversal::findNth(&f.document, kKindContainer, 1), kindSix);
    EXPECT_EQ(xuiNodeSearchTraversal::findNth(&f.document, kKindContainer, 2), nullptr);
    EXPECT_EQ(xuiNodeSearchTraversal::findFirst(&f.document, kKindGroup), &f.document);
    // Both b2 and the inner control carry this id; b2 comes first in the walk.
    EXPECT_EQ(xuiNodeSearchTraversal::findById(&f.document, kKindControl, u"two"), f.b2);
    EXPECT_EQ(xuiNodeSearchTraversal::findById(&f.document, kKindControl, u"TWO"), nullptr);
    EXPECT_EQ(xuiNodeSearchTraversal::findAll(&f.document, kKindControl),
              (std::vector<xuiNode *>{f.a, f.b1, f.b2, inner, f.c}));  // kind 6 is no control
    EXPECT_TRUE(xuiNodeSearchTraversal::findAll(nullptr, kKindControl).empty());
    // Flags do not hide nodes from the search.
    f.a->setFlag(xuiNode::kNodeFlagsAll, false);
    EXPECT_EQ(xuiNodeSearchTraversal::findById(&f.document, kKindControl, u"two"), f.b2);
}
}  // namespace
