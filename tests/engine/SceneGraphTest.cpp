// Nodes, groups, documents, controls and containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "XuiPrinters.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiRenderingTraversal.h"
#include "xuiTexture.h"

namespace {
// Records its hooks and its destruction into a shared log.
class LoggingNode : public xuiNode {
public:
    // The log is kept by reference and the destructor still writes to it, so a test must declare
    // the log before any node that lives on its stack.
    LoggingNode(std::vector<std::string> &log, std::string name, int32_t kind = kKindNode)
        : xuiNode(kind), m_log(log), m_name(std::move(name)) {}
    ~LoggingNode() override { m_log.push_back("delete " + m_name); }
    void parentChanged(xuiNode *parent) override { m_log.push_back(m_name + (parent ? " attached" : " detached")); }
    void flagsChanged(int32_t flags) override { m_log.push_back(m_name + " flags " + std::to_string(flags)); }

private:
    std::vector<std::string> &m_log;
    std::string m_name;
};

// Logs which hook ran and, for inserts, the index it was given, but not the child. The order of
// the entries is what a test compares.
class LoggingContainer : public xuiContainer {
public:
    explicit LoggingContainer(std::vector<std::string> &log) : m_log(log) {}
    void childInserted(xuiControl *, int index) override { m_log.push_back("inserted " + std::to_string(index)); }
    void childAdded(xuiControl *) override { m_log.push_back("added"); }
    void childRemoved(xuiControl *) override { m_log.push_back("removed"); }
    void childrenCleared() override { m_log.push_back("cleared"); }

private:
    std::vector<std::string> &m_log;
};

// Checks the kind table against rules written out by hand, over every pair of a known kind and an
// asked kind, including asked values outside the table.
TEST(Node, FamilyTable) {
    const int32_t engineKinds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 197};
    // The expected answer, built from ranges instead of the table under test. Families are not
    // transitive: kind 6 answers 5, and 5 answers 2, yet 6 does not answer 2.
    auto expected = [](int32_t own, int32_t asked) {
        switch (asked) {
            case 2:
                return (own >= 2 && own <= 5) || (own >= 7 && own <= 12);
            case 5:
                return own == 5 || own == 6;
            case 14:
                return own == 14 || own == 15;
            case 18:
                return own >= 18 && own <= 24;
            // Kind 6 is not answered even by a node of kind 6 itself, unlike the other single
            // kinds, which the default branch matches exactly.
            case 0:
            case 6:
                return false;
            default:
                return asked > 0 && asked <= 24 && own == asked;
        }
    };
    for (int32_t own : engineKinds) {
        // Starts below zero and runs past 24, so that asked kinds outside the table are shown to
        // give false instead of reading beyond it.
        for (int32_t asked = -2; asked <= 30; ++asked)
            EXPECT_EQ(xuiNode::kindMatches(own, asked), expected(own, asked)) << own << " asked " << asked;
        // No kind answers 197 through the table, not even 197 itself; a class of that kind has to
        // override isKindOf.
        EXPECT_FALSE(xuiNode::kindMatches(own, 197)) << own;
    }
    // The same table reached through real objects: a document is also a group, but a plain group
    // is not a document.
    EXPECT_FALSE(xuiTexture().isKindOf(kKindControl));
    EXPECT_TRUE(xuiDocument().isKindOf(kKindGroup));
    EXPECT_FALSE(xuiGroup().isKindOf(kKindDocument));
}

// A game-style class: its own kind stored in the node, answering it and the control family.
class ScoreLike : public xuiControl {
public:
    static constexpr int32_t kKind = 214;
    ScoreLike() : xuiControl(kKind) {}
    // Its own kind lies outside the engine's table, so both answers have to be listed here.
    // Without kKindControl in the list a cast to xuiControl would give null.
    bool isKindOf(int32_t kind) const override { return answersKinds(kind, {kKind, kKindControl}); }
};

// Repeats 101, so the uniqueness check must reject it. These checks run while compiling, so a
// clash of kinds stops the build and not a test.
constexpr int32_t kDuplicated[] = {101, 102, 101};
constexpr int32_t kGameLike[] = {101, 102, 222};
static_assert(!xuiKindsUnique(kDuplicated));
static_assert(xuiKindsUnique(kGameLike, kEngineKinds));
// Passing one list twice makes each value a duplicate across lists, which shows that the check
// compares the lists with each other and not only within themselves.
static_assert(!xuiKindsUnique(kGameLike, kGameLike));

TEST(Node, ListedKindsThenTheFamilyTable) {
    ScoreLike score;
    EXPECT_TRUE(score.isKindOf(214));
    EXPECT_TRUE(score.isKindOf(kKindControl));
    EXPECT_FALSE(score.isKindOf(kKindContainer));
    EXPECT_FALSE(score.isKindOf(kKindNode));  // the family table asks for own kind 1
    EXPECT_FALSE(score.isKindOf(215));
}

// The cast goes by what isKindOf answers, not by the C++ class, so an object can be refused a cast
// to its own class, as the dialog is.
TEST(Node, CheckedCastFollowsTheKindTest) {
    xuiContainer container;
    xuiTexture texture;
    ScoreLike score;
    xuiDialog dialog;  // kind 197 without an override answers nothing: a game subclass answers it
    EXPECT_EQ(xuiCast<xuiContainer>(&container), &container);
    EXPECT_EQ(xuiCast<xuiControl>(&container), &container);
    EXPECT_EQ(xuiCast<xuiControl>(&texture), nullptr);
    EXPECT_EQ(xuiCast<xuiControl>(&score), &score);
    EXPECT_EQ(xuiCast<ScoreLike>(&score), &score);
    // The argument is widened to xuiNode first, so the compiler sees only the base class and the
    // kind has to decide at run time.
    EXPECT_EQ(xuiCast<ScoreLike>(static_cast<xuiNode *>(&container)), nullptr);
    EXPECT_EQ(xuiCast<xuiContainer>(&dialog), nullptr);
    EXPECT_EQ(xuiCast<xuiDialog>(&dialog), nullptr);
    EXPECT_EQ(xuiCast<xuiControl>(static_cast<xuiNode *>(nullptr)), nullptr);
    const xuiNode &constant = texture;
    EXPECT_EQ(xuiCast<xuiTexture>(&constant), &texture);
}

// Covers which fields a copy takes over and when the hooks run. The parent is set directly on the
// node here, without going through addChild.
TEST(Node, FlagsCopyAndHook) {
    std::vector<std::string> log;
    LoggingNode node(log, "n");
    node.setId(u"abc");
    node.setFlag(xuiNode::kNodeFlagRender, false);
    // Clearing a bit that is already clear still calls the hook, so the log holds the same entry
    // twice.
    node.setFlag(xuiNode::kNodeFlagRender, false);
    // 11 is 1 + 2 + 8: the render bit, worth 4, is gone and the other three stay.
    EXPECT_EQ(node.flags(), 11);
    xuiGroup parent;
    node.setParent(&parent);
    // The copy is a plain xuiNode, so it writes nothing to the log. It takes kind, parent and
    // flags but starts with an empty id.
    const xuiNode copy(node);
    EXPECT_EQ(copy.kind(), node.kind());
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_EQ(copy.flags(), 11);
    EXPECT_TRUE(copy.id().empty());
    node.setParent(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"n flags 11", "n flags 11", "n attached", "n detached"}));
}

// A group owns its children and deletes them in list order, while a removed child belongs to the
// caller again.
TEST(Group, ChildOperationsAndDeletionOrder) {
    std::vector<std::string> log;
    auto *group = new xuiGroup;
    auto *a = new LoggingNode(log, "a");
    auto *b = new LoggingNode(log, "b");
    auto *c = new LoggingNode(log, "c");
    group->addChild(a);
    group->addChild(c);
    group->insertChild(b, 1);
    EXPECT_EQ(group->children(), (std::vector<xuiNode *>{a, b, c}));
    // An index outside the list, below or above, leaves the order alone, and so does moving the
    // child that is already first.
    group->swapChildren(0, -1);
    group->swapChildren(3, 0);
    group->swapToFirst(a);
    EXPECT_EQ(group->children(), (std::vector<xuiNode *>{a, b, c}));
    // This exchanges c with the first child instead of shifting the rest: a, b, c becomes c, b, a,
    // where a shift would give c, a, b.
    group->swapToFirst(c);
    EXPECT_EQ(group->children(), (std::vector<xuiNode *>{c, b, a}));
    EXPECT_EQ(group->childAt(-1), nullptr);
    EXPECT_EQ(group->childAt(3), nullptr);
    EXPECT_EQ(group->indexOf(b), 1);
    group->removeChild(b);
    LoggingNode stranger(log, "s");
    // Removing a node that is not a child has no effect on the list.
    group->removeChild(&stranger);
    // Drops the entries from attaching and detaching, so that only the deletions are compared
    // below.
    log.clear();
    delete group;
    EXPECT_EQ(log, (std::vector<std::string>{"delete c", "delete a"}));
    EXPECT_EQ(b->parent(), nullptr);
    // The group gave b up when it was removed, so the test has to delete it.
    delete b;
}

// Follows a control's coordinates up to the document: containers add their offset, groups and the
// document add none.
TEST(Control, AbsoluteRectThroughContainersGroupsAndDocuments) {
    xuiDocument document;
    auto *group = new xuiGroup;
    document.addChild(group);
    auto *outer = new xuiContainer;
    group->addChild(outer);
    // Switches off fitting for x, y, width and height; otherwise the container would size itself
    // to its children and lose the rectangle set next.
    for (int i = 0; i < 4; ++i) outer->setFitFlag(i, 0);
    outer->setRect(100, 50, 500, 500, false);
    auto *inner = new xuiContainer;
    outer->addChild(inner);
    for (int i = 0; i < 4; ++i) inner->setFitFlag(i, 0);
    inner->setRect(7, 3, 300, 300, false);
    auto *control = new xuiControl;
    inner->addChild(control);
    control->setRect(10, 10, 20, 20, false);
    // 100 + 7 + 10 = 117 across and 50 + 3 + 10 = 63 down. Without the flag the rectangle stays
    // relative to the container.
    EXPECT_EQ(control->getRect(true), xuiRect(117, 63, 20, 20));
    EXPECT_EQ(control->getRect(false), xuiRect(10, 10, 20, 20));
    EXPECT_EQ(control->findDocument(), &document);
    document.clearDirty();
    // The area is given in the same space as the control's own rectangle and is clipped to it. The
    // control ends at 30, so 15 pixels are left from 15 on, and the containers shift them by 107
    // and 53 to (122, 68).
    control->invalidate({15, 15, 100, 100});
    EXPECT_EQ(document.region().rects(), (std::vector<xuiRect>{{122, 68, 15, 15}}));
    document.clearDirty();
    // Starts at 40, beyond the control's end at 30, so nothing is left after clipping and the
    // document stays clean.
    control->invalidate({40, 40, 5, 5});
    EXPECT_FALSE(document.isDirty());
    // A move dirties the old place and the new one: 107 + 100 = 207 and 53 + 100 = 153.
    control->setPosition(100, 100);
    EXPECT_EQ(document.region().rects(), (std::vector<xuiRect>{{117, 63, 20, 20}, {207, 153, 20, 20}}));
}

// A flag change redraws a control only when it shows or hides it (the traverse or render bit);
// any other change, or setting bits already set, leaves a refreshed area, which becomes dirty
// only for a screen that does not show the document.
TEST(Control, FlagChangesRedrawWhatTheyShowOrHideAndRefreshTheRest) {
    constexpr int32_t T = xuiNode::kNodeFlagTraverse, U = xuiNode::kNodeFlagUpdate, R = xuiNode::kNodeFlagRender,
                      E = xuiNode::kNodeFlagEvents;
    // One flag change: the flags before it, the bits to set or clear, and whether that must dirty
    // the document at once.
    struct Case {
        const char *what;
        int32_t before;
        int32_t bits;
        bool on;
        bool redrawn;
    };
    const Case cases[] = {
        {"render off", T | U | R | E, R, false, true},
        {"render on", T | U | E, R, true, true},
        {"traverse off", T | U | R | E, T, false, true},
        {"update and events off (frozen)", T | U | R | E, U | E, false, false},
        {"update and events on", T | R, U | E, true, false},
        {"render set again", T | U | R | E, R, true, false},
        {"update off while hidden", T | U | E, U, false, false},
    };
    const xuiRect at(117, 63, 20, 20);
    for (const Case &c : cases) {
        // Each change is tried with a screen that shows the document and with one that does not,
        // because only the second turns a refreshed area into a dirty one.
        for (const bool screenShowsDocument : {true, false}) {
            xuiDocument document;
            auto *outer = new xuiContainer;
            document.addChild(outer);
            for (int i = 0; i < 4; ++i) outer->setFitFlag(i, 0);
            outer->setRect(107, 53, 500, 500, false);
            auto *control = new xuiControl;
            outer->addChild(control);
            control->setRect(10, 10, 20, 20, false);
            control->setFlags(c.before);
            // Building the scene leaves areas behind. Taking the refreshed ones and then clearing
            // the dirty ones makes sure that what is found below comes from the flag change alone.
            document.takeRefreshed(true);
            document.clearDirty();
            control->setFlag(c.bits, c.on);
            // Asked before the refreshed areas are taken, so only a change that shows or hides the
            // control counts here.
            EXPECT_EQ(document.isDirty(), c.redrawn) << c.what;
            document.takeRefreshed(screenShowsDocument);
            // The control's area is expected when the change redraws it or when the screen does
            // not show the document; otherwise the region stays empty.
            const std::vector<xuiRect> dirty =
                c.redrawn || !screenShowsDocument ? std::vector<xuiRect>{at} : std::vector<xuiRect>{};
            EXPECT_EQ(document.region().rects(), dirty) << c.what << (screenShowsDocument ? ", screen shows it" : "");
            document.clearDirty();
            // Asks with false on purpose: a refreshed area left over from the first call would
            // become dirty now.
            document.takeRefreshed(false);
            EXPECT_FALSE(document.isDirty()) << c.what << ": a refreshed area is taken once";
        }
    }
}

// A container at the smallest offset: moving to its local space adds 2^31, which must not
// go through a negated 32-bit integer (the rendering traversal does it for every child on screen).
TEST(Control, LocalSpaceUnderTheSmallestContainerOffset) {
    xuiDocument document;
    auto *outer = new xuiContainer;
    document.addChild(outer);
    for (int i = 0; i < 4; ++i) outer->setFitFlag(i, 0);
    outer->setRect(INT32_MIN, 0, 10, 10, false);
    auto *frame = new xuiFrame;
    outer->addChild(frame);
    frame->setRect(INT32_MAX, 0, 100, 100, false);
    // The largest and the smallest 32-bit value add up to -1, so the frame still covers part of
    // the screen although neither number is near it.
    EXPECT_EQ(frame->getRect(true), xuiRect(-1, 0, 100, 100));
    xuiRectList screen;
    screen.add({-10, 0, 20, 10});
    // -10 + 2^31 = 2147483638, which is INT32_MAX - 9 and still fits; the shift itself, 2^31, does
    // not fit in an int32_t.
    EXPECT_EQ(frame->listToLocal(screen).rects(), (std::vector<xuiRect>{{INT32_MAX - 9, 0, 20, 10}}));
    document.invalidateAll();
    // No image is needed, as only the coordinate arithmetic of the traversal is under test. The
    // clip rectangle is set by hand to stand for the screen.
    xuiDrawContext context(nullptr);
    context.setClipRect({0, 0, 1024, 768});
    xuiRenderingTraversal(context).apply(&document);
    EXPECT_FALSE(document.isDirty());
}

// The group has no document above it, so even a change that asks for invalidation must work with
// findDocument giving null.
TEST(Control, WithoutDocumentMovesWithoutInvalidating) {
    xuiGroup group;
    auto *control = new xuiControl;
    group.addChild(control);
    control->setRect(1, 2, 3, 4, true);
    control->setSize(30, 40);
    EXPECT_EQ(control->findDocument(), nullptr);
    EXPECT_EQ(control->getRect(true), xuiRect(1, 2, 30, 40));
}

// Each row gives the fit flags for x, y, width and height, the children and the resulting
// rectangle, starting from (200, 100, 7, 9). A fitted size runs from 0 to the farthest edge: 30 +
// 50 = 80, not 50. In the last row 2147483000 + 2000 passes 32 bits and is held at 2147483647.
TEST(Container, FitsToItsChildren) {
    const struct {
        int32_t fit[4];
        std::vector<xuiRect> children;
        xuiRect expected;
    } cases[] = {
        {{1, 1, 1, 1}, {{30, 40, 50, 60}}, {0, 0, 80, 100}},
        {{1, 1, 1, 1}, {}, {0, 0, 0, 0}},
        {{1, 1, 1, 1}, {{10, 10, 0, 0}, {5, 5, 10, 10}}, {0, 0, 15, 15}},
        {{0, 0, 1, 1}, {{30, 40, 50, 60}}, {200, 100, 80, 100}},
        {{1, 1, 0, 0}, {{30, 40, 50, 60}}, {0, 0, 7, 9}},
        {{1, 1, 1, 1}, {{2147483000, 0, 2000, 10}}, {0, 0, 2147483647, 10}},
    };
    for (const auto &c : cases) {
        xuiContainer container;
        container.setRect(200, 100, 7, 9, false);
        for (int i = 0; i < 4; ++i) container.setFitFlag(i, c.fit[i]);
        for (const xuiRect &r : c.children) {
            auto *child = new xuiControl;
            child->setRect(r.x, r.y, r.w, r.h, false);
            container.addChild(child);
        }
        // The children got their rectangles silently, so the hook is called by hand to run the
        // fit. It works without naming a child.
        container.childRectChanged(nullptr, 0, 0, 0, 0);
        EXPECT_EQ(container.getRect(false), c.expected) << c.children.size();
    }
}

TEST(Container, RelayoutsWhenAChildMoves) {
    xuiContainer container;
    auto *child = new xuiControl;
    container.addChild(child);
    child->setRect(0, 0, 10, 10, true);
    EXPECT_EQ(container.getRect(false), xuiRect(0, 0, 10, 10));
    // The far edges become 20 + 10 = 30 and 5 + 10 = 15, while the container's own origin stays at
    // 0.
    child->setPosition(20, 5);
    EXPECT_EQ(container.getRect(false), xuiRect(0, 0, 30, 15));
}

// The fit kept from the children's extent against uniting every child afresh, over random moves,
// silent rect changes, inserts, removals, reorders and a nested container, with rects whose
// spans pass 32 bits now and then.
TEST(Container, FitFromTheExtentMatchesUnitingEveryChild) {
    // A fixed seed, so a step that fails comes up again on the next run.
    std::mt19937 random(5);
    // Sizes may be zero or negative, and huge gives 0 about once in 31 draws, which picks the
    // extreme value below.
    std::uniform_int_distribution<int> coord(-50, 400), size(-5, 80), op(0, 7), huge(0, 30);
    xuiContainer container;
    auto *nested = new xuiContainer;
    container.addChild(nested);
    nested->addChild(new xuiControl);
    for (int step = 0; step < 3000; ++step) {
        const int n = container.childCount();
        // The nested container is never removed, so n is at least 1 and the range is never empty.
        xuiControl *child = container.childAt(std::uniform_int_distribution<int>(0, n - 1)(random));
        // Together the extremes end at -2147483643 + 2147483647 = 4. A huge width from an ordinary
        // x passes 32 bits instead.
        const int x = huge(random) ? coord(random) : INT32_MIN + 5, w = huge(random) ? size(random) : INT32_MAX;
        switch (op(random)) {
            case 0:
                child->setPosition(x, coord(random));
                break;
            case 1:
                child->setSize(w, size(random));
                break;
            case 2:
                child->setRect(x, coord(random), w, size(random), false);
                break;
            case 3:
                container.insertChild(new xuiControl, std::uniform_int_distribution<int>(0, n)(random));
                break;
            case 4:
                // Spares the nested container, which later steps still use, and keeps the list
                // from running down. The removed child is the caller's to delete.
                if (child != nested && n > 2) delete container.removeChildAt(container.indexOf(child));
                break;
            case 5:
                container.bringChildToFront(child);
                break;
            case 6:
                // Changes a grandchild and notifies, so the new size has to come up through the
                // nested container's own fit.
                nested->childAt(0)->setRect(coord(random), coord(random), size(random), size(random), true);
                break;
            default:
                container.addChild(new xuiControl);
                break;
        }
        xuiRect b;
        for (xuiControl *c : container.children()) b.unite(c->getRect(false));
        // Silent changes do not notify the container, so it is told here before its rectangle is
        // compared.
        container.childRectChanged(nullptr, 0, 0, 0, 0);
        const xuiRect fitted = container.getRect(false);
        // The fit starts at 0, so children that all end left of or above the origin give size 0,
        // and an edge beyond 32 bits is capped. Stops at the first mismatch, since later steps
        // build on the same state.
        ASSERT_EQ(fitted, xuiRect(0, 0, xuiSaturate(std::max<int64_t>(b.right(), 0)),
                                  xuiSaturate(std::max<int64_t>(b.bottom(), 0))))
            << "step " << step;
    }
}

// Each row lists frame times and the alpha expected after each. With delay 0.3 and two steps of
// 0.25, the first stays at 0 and the second, in which the delay runs out, counts in full and gives
// 0.25. Once the target is reached, further updates leave it alone.
TEST(Container, AlphaFadeTable) {
    const struct {
        float from, target, duration, delay;
        std::vector<float> dts;
        std::vector<float> alphas;
    } cases[] = {
        {0, 1, 1, 0, {0.5f, 0.5f, 0.5f}, {0.5f, 1.0f, 1.0f}},
        {0, 1, 1, 0.3f, {0.25f, 0.25f}, {0.0f, 0.25f}},
        {1, 0, 0.5f, 0, {0.1f, 0.4f}, {0.8f, 0.0f}},
        {0.5f, 0.5f, 0, 0, {1.0f}, {0.5f}},
    };
    for (const auto &c : cases) {
        xuiContainer container;
        container.setAlpha(c.from);
        container.fadeTo(c.target, c.duration, c.delay);
        std::vector<float> seen;
        for (float dt : c.dts) {
            container.update(dt);
            seen.push_back(container.getAlpha());
        }
        ASSERT_EQ(seen.size(), c.alphas.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.alphas[i], 1e-6) << i;
    }
}

TEST(Container, ChildHooksAndIndexes) {
    std::vector<std::string> log;
    LoggingContainer container(log);
    auto *a = new xuiControl, *b = new xuiControl, *c = new xuiControl;
    container.addChild(a);
    // A negative index is refused: b gets no parent and no hook runs. An index past the end
    // appends instead, and the hook is given the 99 as passed.
    container.insertChild(b, -1);
    EXPECT_EQ(b->parent(), nullptr);
    container.insertChild(b, 99);
    container.insertChild(c, 0);
    EXPECT_EQ(container.children(), (std::vector<xuiControl *>{c, a, b}));
    // Front is the end of the list. The child moves there and the others keep their order, so c,
    // a, b becomes a, b, c.
    container.bringToFront(0);
    EXPECT_EQ(container.children(), (std::vector<xuiControl *>{a, b, c}));
    container.sendToBack(2);
    EXPECT_EQ(container.children(), (std::vector<xuiControl *>{c, a, b}));
    xuiControl stranger;
    container.bringChildToFront(&stranger);
    container.sendToBack(-1);
    EXPECT_EQ(container.children(), (std::vector<xuiControl *>{c, a, b}));
    EXPECT_EQ(container.removeChildAt(0), c);
    container.removeChild(a);
    auto *d = new xuiControl;
    // Replacing logs a single "added" for the new child and no "removed" for the old one, which
    // goes back to the caller.
    container.replaceChild(b, d);
    EXPECT_EQ(container.children(), (std::vector<xuiControl *>{d}));
    // Clearing runs its own hook once instead of one per child and deletes nothing, so the test
    // frees all four controls.
    container.removeAllChildren();
    EXPECT_EQ(log, (std::vector<std::string>{"added", "inserted 99", "inserted 0", "removed", "removed", "added",
                                             "cleared"}));
    EXPECT_EQ(d->parent(), nullptr);
    delete a;
    delete b;
    delete c;
    delete d;
}

TEST(Container, AlphaReachesNestedImagesButNotFrames) {
    xuiDocument document;
    auto *outer = new xuiContainer;
    document.addChild(outer);
    auto *inner = new xuiContainer;
    outer->addChild(inner);
    auto *image = new xuiImage;
    inner->addChild(image);
    auto *frame = new xuiFrame;
    inner->addChild(frame);
    // Set after the tree is built, so the value has to travel down through the inner container to
    // the image. The frame keeps its own alpha, counted to 255.
    outer->setAlpha(0.25f);
    EXPECT_FLOAT_EQ(inner->getAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->alpha(), 0.25f);
    EXPECT_EQ(frame->alpha(), 255);
}

TEST(Container, MovingInvalidatesOldAndNewArea) {
    xuiDocument document;
    auto *container = new xuiContainer;
    document.addChild(container);
    for (int i = 0; i < 4; ++i) container->setFitFlag(i, 0);
    container->setRect(0, 0, 10, 10, false);
    document.clearDirty();
    // With the last argument true both places are dirtied. They do not touch, so the region keeps
    // two rectangles.
    container->setRect(100, 0, 10, 10, true);
    EXPECT_EQ(document.region().rects(), (std::vector<xuiRect>{{0, 0, 10, 10}, {100, 0, 10, 10}}));
}
}  // namespace
