// A use showing a node that lives elsewhere, and the dialog's kind and hooks.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "WidgetFixtures.h"
#include "xuiButton.h"
#include "xuiContainer.h"
#include "xuiDialog.h"
#include "xuiDocument.h"
#include "xuiEventTraversal.h"
#include "xuiImage.h"
#include "xuiPickingTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiUse.h"
#include "xuiUseBudget.h"

namespace {

// A document holding a panel whose one button covers (10, 10)-(30, 30).
struct PanelWithButton {
    // The member initializers below have already created the panel and the button when this body
    // runs. Both are handed on through addChild, and the fixture does not delete them.
    PanelWithButton() {
        button->setRect(10, 10, 20, 20, false);
        panel->addChild(button);
        document.addChild(panel);
    }

    xuiDocument document;
    xuiContainer *panel = new xuiContainer;
    xuiButton *button = new xuiButton;
};

// Each call has to cope with a missing target: an empty rect, an unconsumed event and nothing
// drawn.
TEST(UseTest, WithoutATargetItIsEmptyAndInert) {
    RecordingPlatform platform;
    TargetContext target;
    xuiUse use;
    EXPECT_EQ(use.getRect(true), xuiRect());
    EXPECT_FALSE(use.handleEvent(mouseDown(1, 1)));
    use.update(0.1f);
    use.render(target.context);
    EXPECT_TRUE(platform.quads.empty());
}

TEST(UseTest, AnImageTargetIsDrawnWhereItStandsAndMovesWithIt) {
    RecordingPlatform platform;
    TestImage picture(16, 16);
    xuiTexture texture(picture.get());
    // The image has no parent and lives on the stack. It is declared before the use that points to
    // it, so it outlives that use.
    xuiImage image;
    image.setTexture(&texture);
    image.setRect(30, 40, 16, 16, false);
    xuiUse use;
    use.setTarget(&image);
    EXPECT_EQ(use.getRect(false), xuiRect(30, 40, 16, 16));
    TargetContext target;
    target.context.pushOrigin();
    target.context.translate(100, 0);  // the use's parent space
    use.render(target.context);
    // The use looks at the target's position each time it draws: x goes from 30 + 100 = 130 to 31
    // + 100 = 131 without the use being told.
    image.setPosition(31, 40);
    use.render(target.context);
    auto quads = platform.quadsOf(picture.get());
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].x(), 130);
    EXPECT_EQ(quads[1].x(), 131);
}

TEST(UseTest, ItsScreenRectangleIsTheTargetsRectangleWhereTheUseStands) {
    xuiDocument document;
    auto *image = new xuiImage;
    image->setRect(30, 40, 16, 16, false);
    document.addChild(image);
    auto *holder = new xuiContainer;
    // The holder gives the use an origin of 500,0 that differs from the image's own parent. The
    // target's 30,40 is added to it, giving 530,40; with getRect(false) the offset is left out.
    holder->setFitFlag(0, 0);
    holder->setRect(500, 0, 0, 0, false);
    auto *use = new xuiUse;
    use->setTarget(image);
    holder->addChild(use);
    document.addChild(holder);
    EXPECT_EQ(use->getRect(false), xuiRect(30, 40, 16, 16));
    EXPECT_EQ(use->getRect(true), xuiRect(530, 40, 16, 16));
}

TEST(UseTest, EventsReachTheUsedContainersControlsButAreReportedUnconsumed) {
    PanelWithButton scene;
    xuiUse use;
    use.setTarget(scene.panel);
    // The answer is false even though the button did take the event, as its hover state shows. A
    // caller cannot tell from the answer whether something inside a used container reacted.
    EXPECT_FALSE(use.handleEvent(mouseMotion(15, 15)));
    EXPECT_EQ(scene.button->state(), xuiButton::kHover);

    // A plain control target answers for itself.
    xuiButton single;
    single.setRect(0, 0, 10, 10, false);
    use.setTarget(&single);
    EXPECT_TRUE(use.handleEvent(mouseMotion(5, 5)));
}

// The panel can be reached here both directly and through the use lying above it; either way the
// button is the answer.
TEST(UseTest, PickingGivesTheTargetsControlNeverTheUse) {
    PanelWithButton scene;
    auto *use = new xuiUse;
    use->setTarget(scene.panel);
    scene.document.addChild(use);
    xuiPickingTraversal picking;
    EXPECT_EQ(picking.pick(&scene.document, 15, 15, -1), scene.button);
}

// Each of the calls below would go round for ever if the uses simply passed it on. Finishing is
// most of what is tested; the cycle also reports an empty rect and an unconsumed event.
TEST(UseTest, ACycleOfUsesEndsInsteadOfRecursing) {
    RecordingPlatform platform;
    TargetContext target;
    xuiUse first, second;
    first.setTarget(&second);
    second.setTarget(&first);
    EXPECT_EQ(first.getRect(true), xuiRect());
    EXPECT_FALSE(first.handleEvent(mouseDown(0, 0)));
    first.update(0.1f);
    first.render(target.context);

    // A container holding a use of itself.
    xuiDocument document;
    auto *panel = new xuiContainer;
    document.addChild(panel);
    auto *self = new xuiUse;
    panel->addChild(self);
    // The target is the use's own parent, so the cycle runs through a container's child list
    // instead of from use to use.
    self->setTarget(panel);
    self->update(0.1f);
    self->render(target.context);
    EXPECT_FALSE(self->handleEvent(mouseDown(0, 0)));
}

// The update goes down through nested containers and obeys their flags: with the inner container
// switched off, the second pass leaves the count at 1.
TEST(UseTest, UpdatesAContainerTargetsWholeSubtree) {
    struct Counting : xuiControl {
        void update(float) override { ++updates; }
        int updates = 0;
    };
    xuiContainer panel;
    auto *inner = new xuiContainer;
    auto *leaf = new Counting;
    inner->addChild(leaf);
    panel.addChild(inner);
    xuiUse use;
    use.setTarget(&panel);
    use.update(0.1f);
    EXPECT_EQ(leaf->updates, 1);
    inner->setFlag(xuiNode::kNodeFlagUpdate, false);
    use.update(0.1f);
    EXPECT_EQ(leaf->updates, 1);
}

// Containers 0 to `levels`: each holds `fan` uses of the next, the last a counting control.
// A pass over container 0 reaches the control through `levels` uses inside each other, fan^levels
// times when nothing bounds it.
struct UseFan {
    struct Counting : xuiControl {
        void update(float) override { ++updates; }
        int64_t updates = 0;
    };

    // The containers are not children of one another; only the uses link them, so the vector owns
    // them. All are created first because each use points to the container after its own.
    UseFan(int levels, int fan) {
        for (int i = 0; i <= levels; ++i) containers.push_back(std::make_unique<xuiContainer>());
        for (int i = 0; i < levels; ++i) {
            for (int k = 0; k < fan; ++k) {
                auto *use = new xuiUse;
                use->setTarget(containers[i + 1].get());
                containers[i]->addChild(use);
            }
        }
        containers.back()->addChild(leaf);
    }
    int64_t updatesOfOnePass() {
        // Reset so that the result is the count of this pass alone.
        leaf->updates = 0;
        xuiUpdateTraversal(0.1f).apply(containers.front().get());
        return leaf->updates;
    }

    std::vector<std::unique_ptr<xuiContainer>> containers;
    Counting *leaf = new Counting;
};

// Two limits are at work: how deep uses may nest, and how many nodes one pass may visit. The
// nesting limit itself is still allowed, one level more reaches nothing. A fan of 4 over 3 levels
// stays within both and gives 4 * 4 * 4 = 64 updates.
TEST(UseTest, UsesThatFanOutOrNestDeeplyAreBoundedInEachPass) {
    const int nesting = xuiUseBudget::kMaxNesting;
    const struct {
        const char *name;
        int levels, fan;
        // Bounds rather than one number, since a pass that is cut short promises only at least one
        // update and no more than the node limit. The last row would have 2^24, or 16777216, paths
        // to the control.
        int64_t fewest, most;
    } cases[] = {
        {"a chain as deep as allowed", nesting, 1, 1, 1},
        {"a chain one use deeper", nesting + 1, 1, 0, 0},
        {"small fan-out, all of it", 3, 4, 64, 64},
        {"fan-out past the node count, cut short", nesting, 4, 1, xuiUseBudget::kNodesPerPass},
        {"two uses of the next of 24 levels", 24, 2, 0, 0},
    };
    for (const auto &c : cases) {
        UseFan shape(c.levels, c.fan);
        const int64_t first = shape.updatesOfOnePass();
        EXPECT_GE(first, c.fewest) << c.name;
        EXPECT_LE(first, c.most) << c.name;
        // A count carried over from the first pass would leave less for the second and give a
        // smaller number.
        EXPECT_EQ(shape.updatesOfOnePass(), first) << c.name << ": each pass starts its count again";

        // The other passes over the same shape end too.
        RecordingPlatform platform;
        TargetContext target;
        xuiRenderingTraversal(target.context).apply(shape.containers.front().get());
        xuiEventTraversal(mouseMotion(5, 5)).apply(shape.containers.front().get());
        EXPECT_EQ(xuiPickingTraversal().pick(shape.containers.front().get(), 5, 5, -1), nullptr) << c.name;
    }
}

// The dialog answers false even for the dialog kind, so code that looks for dialogs by kind does
// not find a plain one. The hooks may be called without any setup, and both nodes are null by
// default.
TEST(DialogTest, KindIsOutsideTheEngineFamiliesAndHooksAreEmpty) {
    xuiDialog dialog;
    EXPECT_EQ(dialog.kind(), 197);
    EXPECT_FALSE(dialog.isKindOf(kKindControl));
    EXPECT_FALSE(dialog.isKindOf(kKindContainer));
    EXPECT_FALSE(dialog.isKindOf(kKindDialog));  // a subclass answers its own kinds
    dialog.activate();
    dialog.deactivate();
    EXPECT_EQ(dialog.frontNode(), nullptr);
    EXPECT_EQ(dialog.backNode(), nullptr);
}

}  // namespace
