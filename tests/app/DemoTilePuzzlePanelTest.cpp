// The tile puzzles' screens of the demo's main document under the shell: the end of each
// puzzle turns the device panel's buttons off.
#include <gtest/gtest.h>

#include "PackedArchiveTest.h"
#include "qelShell.h"
#include "qelTileGame.h"
#include "qelTileRotGame.h"
#include "qelTileSwapAndRotateGame.h"
#include "qelXMLExtension.h"
#include "xuiButton.h"
#include "xuiDeleteLater.h"
#include "xuiNodeSearchTraversal.h"

namespace {

using DemoTilePuzzlePanelTest = PackedArchiveTest;

// The puzzle's end, won or skipped, takes the device panel's buttons out of play until the
// game is told and the application goes on.
template <class Game>
void expectPanelOffAtTheEnd(qelShell &app) {
    app.setupMainDocument(u"envs.kqe");
    ASSERT_NE(app.devicePanel(), nullptr);
    auto *game = xuiNodeSearchTraversal::findFirst<Game>(app.mainDocumentRoot());
    ASSERT_TRUE(game);
    const char16_t *ids[] = {u"hintbutton", u"pdamenubutton", u"pdamapbutton"};
    for (const char16_t *id : ids) {
        auto *button = xuiNodeSearchTraversal::findById<xuiButton>(app.mainDocumentRoot(), id);
        ASSERT_TRUE(button);
        button->setState(xuiButton::State::kNormal);
    }
    game->complete();
    for (const char16_t *id : ids)
        EXPECT_EQ(xuiNodeSearchTraversal::findById<xuiButton>(app.mainDocumentRoot(), id)->state(),
                  xuiButton::State::kDisabled);
    app.unloadDocuments();
    xuiDeleteDeferred();
}

TEST_F(DemoTilePuzzlePanelTest, TheEndOfEachPuzzleTurnsThePanelsButtonsOff) {
    qelShell::setGameExtensionFactory(&qelXMLExtension::make);
    qelShell app;
    expectPanelOffAtTheEnd<qelTileGame>(app);
    expectPanelOffAtTheEnd<qelTileRotGame>(app);
    expectPanelOffAtTheEnd<qelTileSwapAndRotateGame>(app);
}

}  // namespace
