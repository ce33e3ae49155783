/*
 * Supplies the elements of the empty prefix. One static table maps each element name to a kind, a
 * creator and a reader, and createElement, kindOfElement and parseAttributes are lookups in it.
 * The readers turn attribute text into setter calls through readInt, readFloat and readReference,
 * after the parser has attached the node and set its id, flags and rectangle. Font documents come
 * either from a store the extension owns or from one passed in by the caller.
 */
#include "xuicmnXMLExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "xmlAttributes.h"
#include "xmlNumber.h"
#include "xuiAudioStream.h"
#include "xuiButton.h"
#include "xuiCharInfo.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiCursor.h"
#include "xuiCursorShape.h"
#include "xuiDocument.h"
#include "xuiFont.h"
#include "xuiFontDocuments.h"
#include "xuiFrame.h"
#include "xuiImage.h"
#include "xuiKern.h"
#include "xuiLabel.h"
#include "xuiMusicPlayer.h"
#include "xuiMusicTrack.h"
#include "xuiSFX.h"
#include "xuiSlider.h"
#include "xuiTexture.h"
#include "xuiUse.h"
#include "xuiXMLNodeCache.h"

namespace {
// A small scanf-style matcher for texts like " rgba ( %d , %d , %d , %d )": a blank in the
// pattern skips any white space, %d reads a signed decimal integer (saturating), any other
// character must match. Answers the number of integers read before the first mismatch.
int scanIntegers(std::u16string_view text, std::u16string_view pattern, int32_t *out) {
    auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    size_t t = 0;
    int count = 0;
    for (size_t p = 0; p < pattern.size(); ++p) {
        // A blank also matches no space at all, so "rgb(1,2,3)" fits " rgb ( %d , %d , %d )".
        if (isSpace(pattern[p])) {
            while (t < text.size() && isSpace(text[t])) ++t;
        } else if (pattern[p] == u'%' && p + 1 < pattern.size() && pattern[p + 1] == u'd') {
            ++p;
            while (t < text.size() && isSpace(text[t])) ++t;
            size_t digits = t;
            // A sign is passed over for the digit test but kept in the number: for "-12," the scan
            // runs to the comma and "-12" is parsed. A sign with no digit after it ends the match.
            if (digits < text.size() && (text[digits] == u'-' || text[digits] == u'+')) ++digits;
            size_t end = digits;
            while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') ++end;
            if (end == digits) return count;
            // `out` needs room for as many integers as the pattern has %d; entries past the count
            // returned keep what they held.
            out[count++] = xmlParseInt(text.substr(t, end - t));
            t = end;
        } else {
            // Numbers already read still count, so a missing ")" after the last of them does not
            // lower the answer.
            if (t >= text.size() || text[t] != pattern[p]) return count;
            ++t;
        }
    }
    // Text after the pattern is not looked at: "rgb(1,2,3) x" still answers 3.
    return count;
}
}  // namespace

const xuiElementTable<xuicmnXMLExtension> &xuicmnXMLExtension::elements() {
    using Ext = xuicmnXMLExtension;
    // In dispatch order. "clock" is a name with a kind and nothing to create; its row stands
    // first so that a plain node (kind 1) ends the dispatch. Documents, containers and groups
    // last: they have no reader here (the parser reads their attributes while attaching).
    static constexpr xuiElement<Ext> kRows[] = {
        {u"clock", kKindNode, nullptr, 0, nullptr, true},
        {u"audiostream", kKindAudioStream, xuiCreateNode<xuiAudioStream>, 1, &Ext::readAudioStream, false},
        {u"button", kKindButton, xuiCreateNode<xuiButton>, 1, &Ext::readButton, true},
        {u"checkbox", kKindCheckbox, xuiCreateNode<xuiCheckbox>, 1, &Ext::readCheckbox, true},
        {u"cursor", kKindCursor, xuiCreateNode<xuiCursor>, 1, &Ext::readCursor, false},
        {u"cursorshape", kKindCursorShape, xuiCreateNode<xuiCursorShape>, 1, &Ext::readCursorShape, false},
        {u"frame", kKindFrame, xuiCreateNode<xuiFrame>, 1, &Ext::readFrame, true},
        {u"image", kKindImage, xuiCreateNode<xuiImage>, 1, &Ext::readImage, true},
        {u"kerninfo", kKindKern, xuiCreateNode<xuiKern>, 1, &Ext::readKern, false},
        {u"charinfo", kKindCharInfo, xuiCreateNode<xuiCharInfo>, 1, &Ext::readCharInfo, false},
        {u"label", kKindLabel, xuiCreateNode<xuiLabel>, 0, &Ext::readLabel, true},
        {u"slider", kKindSlider, xuiCreateNode<xuiSlider>, 1, &Ext::readSlider, true},
        {u"font", kKindFont, xuiCreateNode<xuiFont>, 0, &Ext::readFont, true},
        {u"musicplayer", kKindMusicPlayer, xuiCreateNode<xuiMusicPlayer>, 1, &Ext::readMusicPlayer, false},
        {u"musictrack", kKindMusicTrack, xuiCreateNode<xuiMusicTrack>, 1, &Ext::readMusicTrack, false},
        {u"sfx", kKindSFX, xuiCreateNode<xuiSFX>, 1, &Ext::readSFX, true},
        {u"texture", kKindTexture, xuiCreateNode<xuiTexture>, 0, &Ext::readTexture, true},
        {u"use", kKindUse, xuiCreateNode<xuiUse>, 1, &Ext::readUse, true},
        {u"xui", kKindDocument, xuiCreateNode<xuiDocument>, 0, nullptr, true},
        {u"container", kKindContainer, xuiCreateNode<xuiContainer>, 0, nullptr, true},
        {u"group", kKindGroup, xuiCreateNode<xuiGroup>, 0, nullptr, true},
    };
    static constexpr xuiElementTable<Ext> kTable{kRows};
    // Elements are found by name, so a repeated name would be ambiguous; this stops the build
    // instead.
    static_assert(kTable.namesUnique());
    return kTable;
}

// Members are initialized in the order the class declares them, so m_ownFontDocuments has to be
// declared before the pointer taken from it.
xuicmnXMLExtension::xuicmnXMLExtension()
    : xuiXMLExtension(u""),
      m_ownFontDocuments(std::make_unique<xuiFontDocuments>()),
      m_fontDocuments(m_ownFontDocuments.get()) {}

// Only the address is kept: the caller's store must stay alive as long as this extension reads
// fonts.
xuicmnXMLExtension::xuicmnXMLExtension(xuiFontDocuments &fontDocuments)
    : xuiXMLExtension(u""), m_fontDocuments(&fontDocuments) {}

// Stays here, where xuiFontDocuments is complete, as unique_ptr needs to destroy it.
xuicmnXMLExtension::~xuicmnXMLExtension() = default;

xuiNode *xuicmnXMLExtension::createElement(const std::u16string &localName) { return elements().create(localName); }

int32_t xuicmnXMLExtension::kindOfElement(const std::u16string &localName) { return elements().kindOf(localName); }

void xuicmnXMLExtension::parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                         xuiXMLNodeCache &cache, int32_t phase) {
    elements().readAttributes(*this, parent, node, attributes, cache, phase);
}

int32_t xuicmnXMLExtension::readInt(const xmlAttributes &attributes, std::u16string_view name) {
    return xmlParseInt(attributes.value(name));
}

float xuicmnXMLExtension::readFloat(const xmlAttributes &attributes, std::u16string_view name) {
    const double v = xmlParseDouble(attributes.value(name));
    // Infinity and NaN become 0. A finite value is limited first because casting a double beyond
    // float's range is undefined: 1e300 becomes about 3.4e38.
    if (!std::isfinite(v)) return 0.0f;
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -limit, limit));
}

xuiNode *xuicmnXMLExtension::readReference(const xmlAttributes &attributes, std::u16string_view name,
                                           const xuiXMLNodeCache &cache, int32_t kind) {
    // The kind is checked too: an id that belongs to a node of another kind gives null, like an
    // unknown id.
    return cache.find(attributes.value(name), kind);
}

void xuicmnXMLExtension::clearEvents(xuiNode *node) { node->setFlag(xuiNode::kNodeFlagEvents, false); }

void xuicmnXMLExtension::clearUpdateRenderEvents(xuiNode *node) {
    node->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
}

void xuicmnXMLExtension::readTexture(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                     const xuiXMLNodeCache &) {
    clearEvents(node);
    // Without a "uri" the texture node exists and can be referenced, but loads nothing here.
    if (attributes.has(u"uri")) xuiCast<xuiTexture>(node)->load(attributes.value(u"uri"));
}

void xuicmnXMLExtension::readFrame(xuiNode *, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &) {
    clearEvents(node);
    auto *frame = xuiCast<xuiFrame>(node);
    int32_t c[4] = {0, 0, 0, 0};
    const std::u16string color = attributes.value(u"color");
    // For "rgb(10,20,30)" the first pattern stops at its "a" having written nothing, the second
    // fills three components and c[3] stays 0, which is what setAlpha gets. "rgba(10,20)" matches
    // neither fully and leaves 10, 20, 0, 0.
    if (scanIntegers(color, u" rgba ( %d , %d , %d , %d )", c) != 4) scanIntegers(color, u" rgb ( %d , %d , %d )", c);
    // Holds components to 0..255: 300 becomes 255, -5 becomes 0.
    for (int32_t &component : c) component = std::clamp(component, 0, 255);
    frame->setColor(c[0], c[1], c[2]);
    frame->setAlpha(c[3]);
}

void xuicmnXMLExtension::readImage(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache) {
    clearEvents(node);
    auto *image = xuiCast<xuiImage>(node);
    image->setTexture(readReferenceAs<xuiTexture>(attributes, u"tex", cache));
    // One of the pair alone is ignored.
    if (attributes.has(u"framew") && attributes.has(u"frameh"))
        image->setFrameSize(readInt(attributes, u"framew"), readInt(attributes, u"frameh"));
    if (attributes.has(u"framedur")) image->setFrameTime(readFloat(attributes, u"framedur"));
    if (attributes.has(u"playcount")) {
        const std::u16string count = attributes.value(u"playcount");
        // The word "infinite" is passed on as -1, other values as the integer read.
        image->setPlayCount(count == u"infinite" ? -1 : xmlParseInt(count));
    }
    if (attributes.has(u"playtype")) {
        // An unknown word leaves the play type unchanged.
        const std::u16string type = attributes.value(u"playtype");
        if (type == u"repeat")
            image->setPlayType(xuiImage::kPlayRepeat);
        else if (type == u"bounce")
            image->setPlayType(xuiImage::kPlayBounce);
        else if (type == u"singleshot")
            image->setPlayType(xuiImage::kPlaySingleShot);
        else if (type == u"stop")
            image->setPlayType(xuiImage::kPlayStop);
    }
    // Same rule as sizeToTextures for the single texture set above: w="64" with a 128x32 texture
    // gives 64 by 32, and without a texture a missing side becomes 0.
    if (!attributes.has(u"w") || !attributes.has(u"h")) {
        const xuiTexture *texture = image->texture();
        const xuiRect r = image->rect();
        const int32_t w = attributes.has(u"w") ? r.w : (texture ? texture->width() : 0);
        const int32_t h = attributes.has(u"h") ? r.h : (texture ? texture->height() : 0);
        image->setRect(r.x, r.y, w, h, true);
    }
    if (attributes.has(u"scalex") || attributes.has(u"scaley")) {
        // Either attribute sets both scales and puts the rotation back to 0.
        image->setScale(readFloat(attributes, u"scalex"), readFloat(attributes, u"scaley"));
        image->setRotation(0.0f);
    }
    // Has to follow the scale block, which would otherwise wipe out the angle just given.
    if (attributes.has(u"angle")) image->setRotation(readFloat(attributes, u"angle"));
    if (attributes.has(u"frame")) image->setFrame(readInt(attributes, u"frame"));
    // Taken as written, not subtracted from 1 as "textalpha" is in readLabel.
    if (attributes.has(u"alpha")) image->setAlpha(readFloat(attributes, u"alpha"));
}
