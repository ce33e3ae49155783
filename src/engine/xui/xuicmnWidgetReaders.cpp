// The common extension's readers of labels, buttons, checkboxes, sliders, cursors,
// fonts and their glyphs, sounds, music and uses.
#include <algorithm>
#include <initializer_list>

#include "xmlAttributes.h"
#include "xuiAudioStream.h"
#include "xuiButton.h"
#include "xuiCharInfo.h"
#include "xuiCheckbox.h"
#include "xuiCursor.h"
#include "xuiCursorShape.h"
#include "xuiFont.h"
#include "xuiKern.h"
#include "xuiLabel.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiSFX.h"
#include "xuiSlider.h"
#include "xuiTexture.h"
#include "xuiUse.h"
#include "xuiXMLNodeCache.h"
#include "xuicmnXMLExtension.h"

namespace {

using Ext = xuicmnXMLExtension;

// A missing "w" or "h" becomes the largest width or height among the textures' images.
void sizeToTextures(xuiControl *control, const xmlAttributes &attributes,
                    std::initializer_list<const xuiTexture *> textures) {
    if (attributes.has(u"w") && attributes.has(u"h")) return;
    int32_t w = 0, h = 0;
    for (const xuiTexture *texture : textures) {
        // Unset slots arrive as null and count for nothing.
        if (texture) {
            w = std::max(w, texture->width());
            h = std::max(h, texture->height());
        }
    }
    // Width and height are taken separately: textures of 80x20 and 60x30 give 80 by 30, and with
    // w="50" 50 by 30. With no texture at all a missing side becomes 0. The position and a given
    // side come from the rectangle the parser set in attachElement.
    const xuiRect r = control->rect();
    control->setRect(r.x, r.y, attributes.has(u"w") ? r.w : w, attributes.has(u"h") ? r.h : h, true);
}

// The first character of the value, 0 when it is empty.
char16_t readChar(const xmlAttributes &attributes, std::u16string_view name) {
    const std::u16string value = attributes.value(name);
    // A single UTF-16 unit, so "AV" gives 'A' and the rest is ignored.
    return value.empty() ? u'\0' : value[0];
}

// An alignment word: `middle` for the middle word, `end` for the end word, `start` for the
// start word and any other value.
struct AlignmentWords {
    std::u16string_view middleWord, endWord;
    int32_t start, middle, end;
};
int32_t readAlignment(const xmlAttributes &attributes, std::u16string_view name, const AlignmentWords &words) {
    const std::u16string value = attributes.value(name);
    // The match is exact, case included: "Right" falls through to `start`, as an empty value does.
    return value == words.middleWord ? words.middle : value == words.endWord ? words.end : words.start;
}

// This and the two helpers below may answer null; sizeToTextures, readKern and readCharInfo test
// for it, the other readers pass it on to the setters.
xuiTexture *texture(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Ext::readReferenceAs<xuiTexture>(attributes, name, cache);
}

xuiFont *font(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Ext::readReferenceAs<xuiFont>(attributes, name, cache);
}

xuiSFX *sound(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
    return Ext::readReferenceAs<xuiSFX>(attributes, name, cache);
}

}  // namespace

void xuicmnXMLExtension::readAudioStream(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                         const xuiXMLNodeCache &) {
    // load is called even without a "uri", unlike in readFont and readTexture, which test for the
    // attribute.
    xuiCast<xuiAudioStream>(node)->load(attributes.value(u"uri"));
}

// Fills the texture slots and the fonts of the button's states, then sizes the button from its
// textures. The hover image and hover font serve two states, kHover and kPushedOutside, as the
// latter has no attributes of its own.
void xuicmnXMLExtension::readButton(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                    const xuiXMLNodeCache &cache) {
    auto *button = xuiCast<xuiButton>(node);
    xuiTexture *hover = texture(attributes, u"texhover", cache);
    button->setTexture(texture(attributes, u"texnormal", cache), xuiButton::slotOf(xuiButton::kNormal));
    button->setTexture(hover, xuiButton::slotOf(xuiButton::kHover));
    button->setTexture(hover, xuiButton::slotOf(xuiButton::kPushedOutside));
    button->setTexture(texture(attributes, u"texpushed", cache), xuiButton::slotOf(xuiButton::kPushed));
    button->setTexture(texture(attributes, u"texdisabled", cache), xuiButton::slotOf(xuiButton::kDisabled));
    button->setTexture(texture(attributes, u"texalpha", cache), xuiButton::kMaskSlot);
    button->setPressSound(sound(attributes, u"sfx", cache));
    button->setRolloverSound(sound(attributes, u"sfxrollover", cache));

    button->setCaption(attributes.value(u"caption"));
    xuiFont *hoverFont = font(attributes, u"fonthover", cache);
    button->setFont(font(attributes, u"font", cache));
    button->setStateFont(xuiButton::slotOf(xuiButton::kNormal), font(attributes, u"fontnormal", cache));
    button->setStateFont(xuiButton::slotOf(xuiButton::kHover), hoverFont);
    button->setStateFont(xuiButton::slotOf(xuiButton::kPushedOutside), hoverFont);
    button->setStateFont(xuiButton::slotOf(xuiButton::kPushed), font(attributes, u"fontpushed", cache));
    button->setStateFont(xuiButton::slotOf(xuiButton::kDisabled), font(attributes, u"fontdisabled", cache));
    // Only kHover and kPushed have offsets of their own in the XML; those of the other states are
    // not set here.
    button->setStateCaptionOffset(xuiButton::slotOf(xuiButton::kHover), readInt(attributes, u"overcaptionoffsetx"),
                                  readInt(attributes, u"overcaptionoffsety"));
    button->setStateCaptionOffset(xuiButton::slotOf(xuiButton::kPushed), readInt(attributes, u"captionoffsetx"),
                                  readInt(attributes, u"captionoffsety"));
    button->setCaptionOffset(readInt(attributes, u"globalcaptionoffsetx"),
                             readInt(attributes, u"globalcaptionoffsety"));
    // The attribute states how much to take away: "0.25" gives a caption alpha of 0.75, "1" gives
    // 0.
    button->setCaptionAlpha(1.0f - readFloat(attributes, u"alphatext"));
    if (attributes.value(u"disabled") == u"true") button->setState(xuiButton::kDisabled);

    // Reads the slots back, so it must follow the setTexture calls. All of slots 0 to 5 count, so
    // the largest image decides even if it belongs to another state than the normal one.
    sizeToTextures(button, attributes,
                   {button->textureAt(0), button->textureAt(1), button->textureAt(2), button->textureAt(3),
                    button->textureAt(4), button->textureAt(5)});
}

// One of hx, hy, hw and hh is enough to set a hit area, and all four are then read from the
// attributes.
void xuicmnXMLExtension::readCheckbox(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                      const xuiXMLNodeCache &cache) {
    auto *box = xuiCast<xuiCheckbox>(node);
    box->setTexture(texture(attributes, u"texoff", cache), xuiCheckbox::kOff);
    box->setTexture(texture(attributes, u"texon", cache), xuiCheckbox::kOn);
    box->setTexture(texture(attributes, u"texoffover", cache), xuiCheckbox::kOffOver);
    box->setTexture(texture(attributes, u"texonover", cache), xuiCheckbox::kOnOver);
    box->setClickSound(sound(attributes, u"sfx", cache));
    box->setOnSound(sound(attributes, u"sfxon", cache));
    box->setStateOffset(xuiCheckbox::kOn, readInt(attributes, u"onoffsetx"), readInt(attributes, u"onoffsety"));
    box->setStateOffset(xuiCheckbox::kOff, readInt(attributes, u"offoffsetx"), readInt(attributes, u"offoffsety"));
    sizeToTextures(box, attributes,
                   {box->textureAt(xuiCheckbox::kOff), box->textureAt(xuiCheckbox::kOffOver),
                    box->textureAt(xuiCheckbox::kOnOver), box->textureAt(xuiCheckbox::kOn)});
    // A box without a hit area of its own stays clickable over its whole size.
    if (attributes.has(u"hx") || attributes.has(u"hy") || attributes.has(u"hw") || attributes.has(u"hh"))
        box->setHitArea(xuiRect(readInt(attributes, u"hx"), readInt(attributes, u"hy"), readInt(attributes, u"hw"),
                                readInt(attributes, u"hh")));
}

void xuicmnXMLExtension::readCursor(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                    const xuiXMLNodeCache &) {
    // Remembered for the shapes: a cursorshape read from now on joins this cursor, until another
    // cursor is read. A cursor must therefore be read before its shapes.
    m_cursor = xuiCast<xuiCursor>(node);
    m_cursor->setShape(attributes.value(u"shape"));
}

void xuicmnXMLExtension::readCursorShape(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                         const xuiXMLNodeCache &cache) {
    auto *shape = xuiCast<xuiCursorShape>(node);
    shape->name = attributes.value(u"name");
    shape->texture = texture(attributes, u"tex", cache);
    shape->hotspotX = readInt(attributes, u"hotspotx");
    shape->hotspotY = readInt(attributes, u"hotspoty");
    // The cursor receives the fields just read, so this comes after the assignments. A shape met
    // while no cursor is remembered is filled in but joins none.
    if (m_cursor) m_cursor->addShape(shape->name, xuiPoint(shape->hotspotX, shape->hotspotY), shape->texture);
}

void xuicmnXMLExtension::readKern(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                  const xuiXMLNodeCache &cache) {
    auto *kern = xuiCast<xuiKern>(node);
    kern->first = readChar(attributes, u"char1");
    kern->second = readChar(attributes, u"char2");
    kern->spacing = readFloat(attributes, u"spacing");
    // The font gets the pair through this reference, so all fields must be set first. If no font
    // is found, the pair stays in its node and no font learns of it.
    if (xuiFont *target = font(attributes, u"font", cache)) target->addKern(*kern);
    // Overrides the "flags" attribute: even "update render" is undone for a pair, which is data
    // for the font.
    clearUpdateRenderEvents(node);
}

void xuicmnXMLExtension::readCharInfo(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                      const xuiXMLNodeCache &cache) {
    auto *info = xuiCast<xuiCharInfo>(node);
    info->character = readChar(attributes, u"char");
    info->x = readInt(attributes, u"x");
    info->y = readInt(attributes, u"y");
    info->offset = readInt(attributes, u"offset");
    info->width = readInt(attributes, u"width");
    info->xadj = readInt(attributes, u"xadj");
    // Last for the same reason as in readKern: the font is handed the filled entry.
    if (xuiFont *target = font(attributes, u"font", cache)) target->addCharInfo(*info);
    clearUpdateRenderEvents(node);
}

void xuicmnXMLExtension::readLabel(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache) {
    // Runs after the parser applied "flags", so a label ends up without the events flag even if
    // "events" is listed there.
    clearEvents(node);
    auto *label = xuiCast<xuiLabel>(node);
    label->setCaption(attributes.value(u"caption"));
    label->setFont(font(attributes, u"font", cache));
    // The initializer gives the middle word and the end word, then the values for start, middle
    // and end: "center" and "right" are recognised, and "left" works by being the fallback.
    label->setHAlign(readAlignment(
        attributes, u"halign",
        {u"center", u"right", xuiDrawContext::kAlignLeft, xuiDrawContext::kAlignCenter, xuiDrawContext::kAlignRight}));
    // The middle word differs from the horizontal one: valign="center" is not recognised and gives
    // kAlignTop.
    label->setVAlign(
        readAlignment(attributes, u"valign",
                      {u"middle", u"bottom", xuiLabel::kAlignTop, xuiLabel::kAlignMiddle, xuiLabel::kAlignBottom}));
    label->setTextAlpha(1.0f - readFloat(attributes, u"textalpha"));
}

void xuicmnXMLExtension::readSlider(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                    const xuiXMLNodeCache &cache) {
    auto *slider = xuiCast<xuiSlider>(node);
    // Only the exact word "discrete" chooses kDiscrete; anything else gives kSmooth.
    slider->setType(attributes.value(u"type") == u"discrete" ? xuiSlider::kDiscrete : xuiSlider::kSmooth);
    slider->setRange(readInt(attributes, u"min"), readInt(attributes, u"max"));
    slider->setBackTexture(texture(attributes, u"texback", cache));
    slider->setKnobTexture(texture(attributes, u"texnob", cache), xuiSlider::kKnobNormal);
    slider->setKnobTexture(texture(attributes, u"texnobtrack", cache), xuiSlider::kKnobDragged);
    slider->setKnobTexture(texture(attributes, u"texnobover", cache), xuiSlider::kKnobOver);
    // Follows setRange so that the slider already has its limits when the value arrives.
    slider->setValue(readInt(attributes, u"value"));
    slider->setClickSound(sound(attributes, u"clicknobsfx", cache));
    slider->setKnobOffset(readInt(attributes, u"noboffsetx"), readInt(attributes, u"noboffsety"));
    slider->setBackOffset(readInt(attributes, u"backoffsetx"), readInt(attributes, u"backoffsety"));
    // Only the back and the normal knob decide the size: a 200x10 back with a 16x24 knob gives 200
    // by 24. The dragged and over knobs are left out, so a larger one does not widen the slider.
    sizeToTextures(slider, attributes, {slider->backTexture(), slider->knobTexture(xuiSlider::kKnobNormal)});
}

void xuicmnXMLExtension::readFont(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                  const xuiXMLNodeCache &cache) {
    auto *target = xuiCast<xuiFont>(node);
    target->setTexture(texture(attributes, u"tex", cache));
    target->setBaseline(readInt(attributes, u"baseline"));
    // Tested with has because the default is 1, while "0" is a value that can be given.
    target->setSpacing(attributes.has(u"spacing") ? readFloat(attributes, u"spacing") : 1.0f);
    target->setSpaceWidth(readInt(attributes, u"spacewidth"));
    target->setHeight(readInt(attributes, u"height"));
    // Last, so anything load sets replaces the values above. m_fontDocuments is either the
    // extension's own store or the one passed to its constructor.
    if (attributes.has(u"uri")) target->load(attributes.value(u"uri"), *m_fontDocuments);
}

void xuicmnXMLExtension::readMusicPlayer(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                         const xuiXMLNodeCache &) {
    // Kept for readMusicTrack, in the same way as readCursor keeps its cursor: tracks read
    // afterwards go to the player read last.
    m_musicPlayer = xuiCast<xuiMusicPlayer>(node);
    m_musicPlayer->crossfadeInterval = readFloat(attributes, u"crossfadeinterval");
    m_musicPlayer->fadeInInterval = readFloat(attributes, u"fadeininterval");
    m_musicPlayer->fadeOutInterval = readFloat(attributes, u"fadeoutinterval");
}

void xuicmnXMLExtension::readMusicTrack(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &cache) {
    auto *track = xuiCast<xuiMusicTrack>(node);
    track->name = attributes.value(u"name");
    track->stream = readReferenceAs<xuiAudioStream>(attributes, u"audiostream", cache);
    // Added with its name and stream set; with no player remembered, the track belongs to none.
    if (m_musicPlayer) m_musicPlayer->addTrack(track);
}

void xuicmnXMLExtension::readSFX(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &) {
    clearEvents(node);
    auto *effect = xuiCast<xuiSFX>(node);
    // The loop setting is in place before load is called; any value but "true" turns it off.
    effect->setLoop(attributes.value(u"loop") == u"true");
    effect->load(attributes.value(u"uri"));
}

void xuicmnXMLExtension::readUse(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                 const xuiXMLNodeCache &cache) {
    // Null when the id is unknown or not a control's. The target may hold further uses:
    // xuiUseBudget bounds how deep they nest and how many nodes one pass visits through them.
    xuiCast<xuiUse>(node)->setTarget(readReferenceAs<xuiControl>(attributes, u"control", cache));
}
