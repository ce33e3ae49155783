// The common extension's readers of widgets, fonts, sounds and music: attributes
// reach the nodes, and broken values, missing references and odd orders load
// without a crash. Documents are read from disk; their art comes from the packed
// demo archive through the real platform library.
#include <gtest/gtest.h>

#include <memory>

#include "PackedArchiveTest.h"
#include "RecordingAudio.h"
#include "TempDir.h"
#include "WidgetFixtures.h"
#include "osText.h"
#include "xuiAudioStream.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiCursor.h"
#include "xuiCursorShape.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiFont.h"
#include "xuiLabel.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiSFX.h"
#include "xuiSlider.h"
#include "xuiTexture.h"
#include "xuiUse.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"

namespace {

// Each test writes a small document to disk, parses it with the common extension and then looks at
// the nodes by kind and id.
class CommonReadersTest : public PackedArchiveTest {
protected:
    void load(const std::string &body) {
        // The body is wrapped in the root element here, so a test passes just the elements it
        // needs.
        const std::string path = dir.write("doc.xui", "<xui>" + body + "</xui>");
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        // The fixture owns the parsed document. Nodes returned by find point into it and become
        // invalid when another load replaces it.
        document.reset(parser.load(osToUtf16(path)));
        ASSERT_TRUE(document);
    }
    template <class T>
    T *find(int32_t kind, const std::u16string &id) {
        // The cast is not checked, so the kind passed in must belong to T or to a class derived
        // from it. An id that is not found has to be caught by the test before it uses the
        // pointer.
        return static_cast<T *>(xuiNodeSearchTraversal::findById(document.get(), kind, id));
    }

    // The recorder exists before a document is loaded, so the log also holds the calls made while
    // loading. Being declared last, the document is destroyed first, while the recorder and the
    // directory still exist.
    RecordingAudio audio;
    TempDir dir;
    std::unique_ptr<xuiDocument> document;
};

// Shared definitions that the tests put in front of their own elements, so an id is defined before
// something refers to it. The sound "nosound" is expected to end up without a sample, and "loop"
// is the one sound marked as looping.
const char *kTextures = R"(
  <texture id="normal" uri="art/round_normal.png"/>
  <texture id="hover" uri="art/button_hover.png"/>
  <texture id="mask" uri="art/round_mask.png"/>
  <texture id="off" uri="art/checkbox_off.png"/>
  <texture id="on" uri="art/checkbox_on.png"/>
  <texture id="back" uri="art/slider_back.png"/>
  <texture id="knob" uri="art/slider_knob.png"/>
  <texture id="arrow" uri="art/cursor_arrow.png"/>
  <texture id="ft" uri="fonts/sans16_white.png"/>
  <font id="font" tex="ft" uri="fonts/sans16.xui"/>
  <sfx id="click" uri="sounds/click.wav"/>
  <sfx id="loop" uri="sounds/hover.wav" loop="true"/>
  <sfx id="nosound" uri="sounds/none.wav"/>
  <audiostream id="calm" uri="music/theme_calm.ogg"/>
)";

// Each element name: the kind of the node it creates (0: none) and what kindOfElement answers.
TEST(CommonVocabulary, NamesCreateTheirKinds) {
    struct Case {
        const char16_t *name;
        int32_t created;
        int32_t named;
    };
    // The two answers differ for some names: "audiostream" and "cursor" create nodes but have no
    // named kind, while "clock" has a named kind and creates nothing. Names must match exactly, so
    // a capital letter or a trailing space makes an unknown element.
    const Case cases[] = {
        {u"xui", kKindDocument, kKindDocument},
        {u"audiostream", kKindAudioStream, 0},
        {u"container", kKindContainer, kKindContainer},
        {u"cursor", kKindCursor, 0},
        {u"cursorshape", kKindCursorShape, 0},
        {u"group", kKindGroup, kKindGroup},
        {u"button", kKindButton, kKindButton},
        {u"checkbox", kKindCheckbox, kKindCheckbox},
        {u"frame", kKindFrame, kKindFrame},
        {u"image", kKindImage, kKindImage},
        {u"charinfo", kKindCharInfo, 0},
        {u"kerninfo", kKindKern, 0},
        {u"label", kKindLabel, kKindLabel},
        {u"slider", kKindSlider, kKindSlider},
        {u"font", kKindFont, kKindFont},
        {u"musicplayer", kKindMusicPlayer, 0},
        {u"musictrack", kKindMusicTrack, 0},
        {u"sfx", kKindSFX, kKindSFX},
        {u"texture", kKindTexture, kKindTexture},
        {u"use", kKindUse, kKindUse},
        {u"clock", 0, kKindNode},
        {u"Image", 0, 0},
        {u"image ", 0, 0},
        {u"", 0, 0},
    };
    xuicmnXMLExtension extension;
    for (const Case &c : cases) {
        // An unknown name yields a null pointer, which counts as kind 0. The test owns each
        // created node and frees it at the end of the round.
        const std::unique_ptr<xuiNode> node(extension.createElement(c.name));
        EXPECT_EQ(node ? node->kind() : 0, c.created) << osToUtf8(c.name);
        EXPECT_EQ(extension.kindOfElement(c.name), c.named) << osToUtf8(c.name);
    }
}

TEST_F(CommonReadersTest, AttributesReachTheirNodes) {
    load(std::string(kTextures) + R"(
      <button id="b" x="5" y="6" texnormal="normal" texhover="hover" texalpha="mask" sfx="click" sfxrollover="loop"
              caption="Go" font="font" fonthover="font" captionoffsety="2" overcaptionoffsetx="1"
              globalcaptionoffsetx="-3" alphatext="0.25"/>
      <button id="fixed" w="10" texnormal="normal" texhover="hover" disabled="true"/>
      <checkbox id="c" texoff="off" texon="on" sfx="click" sfxon="loop" onoffsetx="2" offoffsety="-1"/>
      <checkbox id="hit" texoff="off" hx="4" hy="4" hw="8" hh="8"/>
      <slider id="s" type="discrete" min="0" max="4" value="2" texback="back" texnob="knob" texnobtrack="knob"
              texnobover="knob" clicknobsfx="click" backoffsety="8"/>
      <slider id="smooth" type="Discrete" max="10" value="99"/>
      <label id="l" caption="Hello" font="font" halign="center" valign="bottom"/>
      <label id="plain" caption="x" halign="middle"/>
      <label id="hidden" textalpha="1"/>
      <cursor id="cursor" shape="hand"/>
      <cursorshape id="shape" name="arrow" tex="arrow" hotspotx="1" hotspoty="2"/>
      <musicplayer id="player" fadeininterval="1.5" fadeoutinterval="0.5" crossfadeinterval="2"/>
      <musictrack id="t1" name="calm" audiostream="calm"/>
      <use id="u" control="l"/>
    )");
    auto *b = find<xuiButton>(kKindButton, u"b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect(), xuiRect(5, 6, 200, 64));  // widest and tallest of the textures, mask included
    // One hover texture serves two states: the reader also uses it for a button that is held while
    // the pointer is outside.
    EXPECT_EQ(b->textureAt(xuiButton::slotOf(xuiButton::kHover)),
              b->textureAt(xuiButton::slotOf(xuiButton::kPushedOutside)));
    EXPECT_NE(b->textureAt(xuiButton::kMaskSlot), nullptr);
    // No pushed texture was given, and the slot stays empty instead of borrowing the normal one.
    EXPECT_EQ(b->textureAt(xuiButton::slotOf(xuiButton::kPushed)), nullptr);
    EXPECT_EQ(b->pressSound(), find<xuiSFX>(kKindSFX, u"click"));
    EXPECT_EQ(b->caption(), u"Go");
    // The hover font is shared with the pushed-outside state in the same way as the hover texture.
    EXPECT_EQ(b->stateFont(xuiButton::slotOf(xuiButton::kPushedOutside)), find<xuiFont>(kKindFont, u"font"));
    // Three attribute families go to three places: "captionoffset" sets the pushed state's offset,
    // "overcaptionoffset" the hover state's, and "globalcaptionoffset" the one common to the
    // states.
    EXPECT_EQ(b->stateCaptionOffset(xuiButton::slotOf(xuiButton::kPushed)), xuiPoint(0, 2));
    EXPECT_EQ(b->stateCaptionOffset(xuiButton::slotOf(xuiButton::kHover)), xuiPoint(1, 0));
    EXPECT_EQ(b->captionOffset(), xuiPoint(-3, 0));
    // The attribute gives transparency, the node keeps opacity: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(b->captionAlpha(), 0.75f);
    EXPECT_EQ(b->state(), xuiButton::kNormal);
    auto *fixed = find<xuiButton>(kKindButton, u"fixed");
    // Width and height are settled separately: the given width of 10 stays, while the missing
    // height is taken from the textures.
    EXPECT_EQ(fixed->rect(), xuiRect(0, 0, 10, 64));
    EXPECT_EQ(fixed->state(), xuiButton::kDisabled);

    auto *c = find<xuiCheckbox>(kKindCheckbox, u"c");
    EXPECT_EQ(c->rect(), xuiRect(0, 0, 32, 32));
    EXPECT_EQ(c->hitArea(), xuiRect(0, 0, 32, 32));  // no hit attributes: the whole box
    EXPECT_EQ(c->stateOffset(xuiCheckbox::kOn), xuiPoint(2, 0));
    EXPECT_EQ(c->stateOffset(xuiCheckbox::kOff), xuiPoint(0, -1));
    EXPECT_EQ(c->onSound(), find<xuiSFX>(kKindSFX, u"loop"));
    // With hit attributes present the area is taken from them and the size of the texture no
    // longer matters.
    EXPECT_EQ(find<xuiCheckbox>(kKindCheckbox, u"hit")->hitArea(), xuiRect(4, 4, 8, 8));

    auto *s = find<xuiSlider>(kKindSlider, u"s");
    EXPECT_EQ(s->type(), xuiSlider::kDiscrete);
    EXPECT_EQ(s->value(), 2);
    // The knob has 180 px to travel on this 200 px back, and value 2 is halfway through 0..4, so
    // it stands at 90.
    EXPECT_EQ(s->knobPosition(), 90);
    EXPECT_EQ(s->rect(), xuiRect(0, 0, 200, 28));
    auto *smooth = find<xuiSlider>(kKindSlider, u"smooth");
    // Type names are compared with their case, so "Discrete" is not recognised and the slider
    // stays smooth.
    EXPECT_EQ(smooth->type(), xuiSlider::kSmooth);
    EXPECT_EQ(smooth->value(), 0);  // no textures: the value is not set
    EXPECT_EQ(smooth->rect(), xuiRect(0, 0, 0, 0));

    auto *l = find<xuiLabel>(kKindLabel, u"l");
    EXPECT_EQ(l->caption(), u"Hello");
    // The alignments are stored as numbers: here "center" is 1 and "bottom" is 2, with 0 for the
    // default.
    EXPECT_EQ(l->hAlign(), 1);
    EXPECT_EQ(l->vAlign(), 2);
    EXPECT_FLOAT_EQ(l->textAlpha(), 1.0f);
    EXPECT_FALSE(l->hasFlags(xuiNode::kNodeFlagEvents));
    auto *plain = find<xuiLabel>(kKindLabel, u"plain");
    // "middle" is a vertical alignment word. Used for the horizontal one it is unknown and leaves
    // the default.
    EXPECT_EQ(plain->hAlign(), 0);
    EXPECT_EQ(plain->vAlign(), 0);
    // The label's attribute is a transparency too: 1 - 1 = 0 makes the text invisible, and leaving
    // it out gives 1.
    EXPECT_FLOAT_EQ(find<xuiLabel>(kKindLabel, u"hidden")->textAlpha(), 0.0f);

    auto *cursor = xuiNodeSearchTraversal::findFirst<xuiCursor>(document.get());
    // The shape stands beside the cursor in the document, not inside it. The reader adds it to the
    // cursor that came before, so the order of the elements matters.
    ASSERT_EQ(cursor->shapes().size(), 1u);
    EXPECT_EQ(cursor->shapes()[0].name, u"arrow");
    EXPECT_EQ(cursor->shapes()[0].hotspotY, 2);
    EXPECT_NE(cursor->shapes()[0].texture, nullptr);

    auto *player = find<xuiMusicPlayer>(kKindMusicPlayer, u"player");
    EXPECT_FLOAT_EQ(player->fadeInInterval, 1.5f);
    EXPECT_FLOAT_EQ(player->crossfadeInterval, 2.0f);
    // Tracks join the player the same way, by following it in the document.
    ASSERT_EQ(player->tracks().size(), 1u);
    EXPECT_EQ(player->tracks()[0]->stream, find<xuiAudioStream>(kKindAudioStream, u"calm"));
    EXPECT_NE(player->tracks()[0]->stream->channel(), 0u);

    // The reference resolves to the very label node, not to a copy.
    EXPECT_EQ(find<xuiUse>(kKindUse, u"u")->target(), l);

    EXPECT_NE(find<xuiSFX>(kKindSFX, u"click")->sample(), 0u);
    EXPECT_TRUE(find<xuiSFX>(kKindSFX, u"loop")->loop());
    // A sound without a usable file still gets its node, with a sample handle of 0.
    EXPECT_EQ(find<xuiSFX>(kKindSFX, u"nosound")->sample(), 0u);
    bool loopFlags = false;
    // Looks for at least one load call whose text ends in the flags expected for a looping sound.
    // The prefix test runs first and guarantees at least ten characters, so taking the last eight
    // cannot start before the string.
    for (const std::string &call : audio.takeCalls())
        loopFlags |= call.rfind("SampleLoad", 0) == 0 && call.substr(call.size() - 8) == "80020004";
    EXPECT_TRUE(loopFlags);
}

TEST_F(CommonReadersTest, BrokenValuesAndReferencesLoadWithDefaults) {
    load(std::string(kTextures) + R"(
      <musictrack id="early" name="calm" audiostream="calm"/>
      <button id="b" texnormal="nothing" texhover="click" sfx="normal" font="" caption="@missing" alphatext="x"
              captionoffsetx="99999999999999999999" w="-5" h="abc"/>
      <checkbox id="c" texoff="on" hw="-10" hh="1e9"/>
      <slider id="s" min="10" max="10" value="10" texback="knob" texnob="knob"/>
      <slider id="inverted" min="50" max="0" value="20" texback="back" texnob="knob" texnobtrack="knob"/>
      <label id="l" font="click" caption="" valign="MIDDLE" textalpha="-3"/>
      <cursorshape id="orphan" name="hand" tex="hover"/>
      <musicplayer id="player"/>
      <musictrack id="t" name="" audiostream="click"/>
      <use id="u" control="font"/>
      <use id="self" control="self"/>
      <charinfo char="" font="font" width="abc"/>
      <kerninfo char1="A" font="missing"/>
      <image id="i" tex="normal"/>
    )");
    auto *b = find<xuiButton>(kKindButton, u"b");
    // The id "nothing" is not defined in the document, so the slot stays empty and loading goes
    // on.
    EXPECT_EQ(b->textureAt(xuiButton::slotOf(xuiButton::kNormal)), nullptr);
    EXPECT_EQ(b->textureAt(xuiButton::slotOf(xuiButton::kHover)), nullptr);  // an sfx is no texture
    // The id exists but names a texture. References are matched by kind as well as by id.
    EXPECT_EQ(b->pressSound(), nullptr);
    // The caption comes through unchanged, with its "@", when there is nothing to replace it.
    EXPECT_EQ(b->caption(), u"@missing");
    EXPECT_FLOAT_EQ(b->captionAlpha(), 1.0f);
    EXPECT_EQ(b->captionOffset().x, 0);
    // A number too large for 32 bits is held at the upper end instead of wrapping round. It lands
    // in the pushed state's offset, so the common offset checked above stays 0.
    EXPECT_EQ(b->stateCaptionOffset(xuiButton::slotOf(xuiButton::kPushed)).x, INT32_MAX);
    // A negative width is kept as written, and text that is no number gives 0.
    EXPECT_EQ(b->rect().w, -5);
    EXPECT_EQ(b->rect().h, 0);

    auto *c = find<xuiCheckbox>(kKindCheckbox, u"c");
    // Reading a number stops at the first character that does not belong to a whole number, so
    // "1e9" gives 1. The missing x and y count as 0.
    EXPECT_EQ(c->hitArea(), xuiRect(0, 0, -10, 1));
    xuiEvent press;
    press.type = xuiEventMouseButtonDown;
    press.button = 1;
    EXPECT_FALSE(c->handleEvent(press));  // a hit area without width takes no click

    auto *s = find<xuiSlider>(kKindSlider, u"s");
    EXPECT_EQ(s->value(), 10);
    // Back and knob use the same texture, so there is no travel, and the range is empty as well.
    // The position must come out as 0 without a division by either.
    EXPECT_EQ(s->knobPosition(), 0);
    auto *inverted = find<xuiSlider>(kKindSlider, u"inverted");
    // With the ends swapped the minimum wins, so 20 in the range 50..0 becomes 50.
    EXPECT_EQ(inverted->value(), 50);

    auto *l = find<xuiLabel>(kKindLabel, u"l");
    EXPECT_EQ(l->font(), nullptr);
    // Alignment words are compared with their case, so "MIDDLE" leaves the default.
    EXPECT_EQ(l->vAlign(), 0);
    // The subtraction gives 1 - (-3) = 4, which is then limited to 1.
    EXPECT_FLOAT_EQ(l->textAlpha(), 1.0f);

    auto *player = find<xuiMusicPlayer>(kKindMusicPlayer, u"player");
    ASSERT_EQ(player->tracks().size(), 1u);  // the track before the player belongs to none
    // The track is kept although its reference names a sound effect instead of a stream, so code
    // that uses tracks must expect a null stream.
    EXPECT_EQ(player->tracks()[0]->stream, nullptr);
    player->play(u"");  // a track without a stream: nothing to fade
    // A font is not something that can be shown in place of the element, so the reference is left
    // empty.
    EXPECT_EQ(find<xuiUse>(kKindUse, u"u")->target(), nullptr);
    // The element refers to itself. Asking for its rectangle must end with an empty one instead of
    // following the reference forever.
    EXPECT_EQ(find<xuiUse>(kKindUse, u"self")->getRect(true), xuiRect());

    auto *font = find<xuiFont>(kKindFont, u"font");
    // An empty "char" attribute adds a glyph for character 0, and its unreadable width becomes 0.
    ASSERT_NE(font->glyph(u'\0'), nullptr);
    EXPECT_EQ(font->glyph(u'\0')->width, 0);
}

// Document numbers at the ends of the 32-bit range: the positions a widget draws at
// saturate there instead of overflowing (the sanitizer build stops on an overflow).
TEST_F(CommonReadersTest, ExtremeNumbersDrawAtTheEdgeOfTheRange) {
    load(std::string(kTextures) + R"(
      <label id="right" x="2147483647" y="2147483647" w="100" h="100" caption="A" font="font" halign="right"
             valign="bottom"/>
      <label id="middle" y="2147483647" h="100" caption="A" font="font" valign="middle"/>
      <button id="button" x="2147483647" y="-2147483648" w="100" h="40" caption="A" font="font"
              globalcaptionoffsetx="2147483647" globalcaptionoffsety="-2147483648"/>
      <checkbox id="box" x="2147483647" y="-2147483648" texoff="off" offoffsetx="5" offoffsety="-5"/>
      <slider id="slider" x="-2147483648" texback="back" texnob="knob" backoffsetx="-1"
              noboffsetx="-2147483648"/>
      <cursor id="cursor"/>
      <cursorshape name="arrow" tex="arrow" hotspotx="-99999999999" hotspoty="-2147483648"/>
    )");
    // Each control's quads land at the far end of the range: sign of x and of y (0: not checked).
    struct Case {
        int32_t kind;
        const char16_t *id;
        // The sign picks the end of the range: 1 for the largest values, -1 for the smallest.
        int xSign, ySign;
    };
    const Case cases[] = {
        {kKindLabel, u"right", 1, 1},   {kKindLabel, u"middle", 0, 1},   {kKindButton, u"button", 1, -1},
        {kKindCheckbox, u"box", 1, -1}, {kKindSlider, u"slider", -1, 0},
    };
    // Set somewhat below INT32_MAX, which is 2147483647. Glyph widths and alignment shift the
    // quads a little, and a float near that size moves in steps of 128, so an exact comparison
    // would not hold.
    constexpr float kFar = 2.0e9f;
    for (const Case &c : cases) {
        // A new recorder for each control, so its quads come from that control alone.
        RecordingPlatform platform;
        TargetContext target;
        auto *control = find<xuiControl>(c.kind, c.id);
        ASSERT_NE(control, nullptr);
        control->render(target.context);
        // Without a quad the loop below would check nothing and the case would pass unnoticed.
        ASSERT_FALSE(platform.quads.empty()) << osToUtf8(c.id);
        for (const RecordedQuad &quad : platform.quads) {
            // Multiplying by the sign lets one comparison serve both ends: -2147483648 times -1 is
            // above the limit. For a sign of 0 both sides are 0 and the check passes.
            EXPECT_GE(quad.x() * float(c.xSign), c.xSign ? kFar : 0.0f) << osToUtf8(c.id);
            EXPECT_GE(quad.y() * float(c.ySign), c.ySign ? kFar : 0.0f) << osToUtf8(c.id);
        }
    }
    auto *cursor = xuiNodeSearchTraversal::findFirst<xuiCursor>(document.get());
    // The hotspot is subtracted from the pointer. Both coordinates are read as -2147483648, the
    // first after being limited, so 5 + 2147483648 exceeds the range and is held at its upper end.
    EXPECT_EQ(cursor->hotspotAdjusted(5, 5), xuiPoint(INT32_MAX, INT32_MAX));
}

}  // namespace
