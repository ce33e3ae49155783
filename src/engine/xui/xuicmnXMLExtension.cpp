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
struct ElementFactory {
    std::u16string_view name;
    xuiNode *(*create)();
};

// The elements this vocabulary creates, in order of test. "clock" creates nothing.
const ElementFactory kElements[] = {
    {u"xui", [] { return static_cast<xuiNode *>(new xuiDocument); }},
    {u"audiostream", [] { return static_cast<xuiNode *>(new xuiAudioStream); }},
    {u"container", [] { return static_cast<xuiNode *>(new xuiContainer); }},
    {u"cursor", [] { return static_cast<xuiNode *>(new xuiCursor); }},
    {u"cursorshape", [] { return static_cast<xuiNode *>(new xuiCursorShape); }},
    {u"group", [] { return static_cast<xuiNode *>(new xuiGroup); }},
    {u"button", [] { return static_cast<xuiNode *>(new xuiButton); }},
    {u"checkbox", [] { return static_cast<xuiNode *>(new xuiCheckbox); }},
    {u"frame", [] { return static_cast<xuiNode *>(new xuiFrame); }},
    {u"image", [] { return static_cast<xuiNode *>(new xuiImage); }},
    {u"charinfo", [] { return static_cast<xuiNode *>(new xuiCharInfo); }},
    {u"kerninfo", [] { return static_cast<xuiNode *>(new xuiKern); }},
    {u"label", [] { return static_cast<xuiNode *>(new xuiLabel); }},
    {u"slider", [] { return static_cast<xuiNode *>(new xuiSlider); }},
    {u"font", [] { return static_cast<xuiNode *>(new xuiFont); }},
    {u"musicplayer", [] { return static_cast<xuiNode *>(new xuiMusicPlayer); }},
    {u"musictrack", [] { return static_cast<xuiNode *>(new xuiMusicTrack); }},
    {u"sfx", [] { return static_cast<xuiNode *>(new xuiSFX); }},
    {u"texture", [] { return static_cast<xuiNode *>(new xuiTexture); }},
    {u"use", [] { return static_cast<xuiNode *>(new xuiUse); }},
};

struct ElementKind {
    std::u16string_view name;
    int32_t kind;
};

// What kindOfElement answers, in order of test; every other name gives 0.
const ElementKind kElementKinds[] = {
    {u"xui", kKindDocument}, {u"container", kKindContainer}, {u"group", kKindGroup},   {u"clock", kKindNode},
    {u"button", kKindButton}, {u"checkbox", kKindCheckbox},  {u"frame", kKindFrame},   {u"image", kKindImage},
    {u"label", kKindLabel},   {u"slider", kKindSlider},      {u"font", kKindFont},     {u"sfx", kKindSFX},
    {u"texture", kKindTexture}, {u"use", kKindUse},
};

// A small scanf-style matcher for texts like " rgba ( %d , %d , %d , %d )": a blank in the
// pattern skips any white space, %d reads a signed decimal integer (saturating), any other
// character must match. Answers the number of integers read before the first mismatch.
int scanIntegers(std::u16string_view text, std::u16string_view pattern, int32_t *out) {
    auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    size_t t = 0;
    int count = 0;
    for (size_t p = 0; p < pattern.size(); ++p) {
        if (isSpace(pattern[p])) {
            while (t < text.size() && isSpace(text[t])) ++t;
        } else if (pattern[p] == u'%' && p + 1 < pattern.size() && pattern[p + 1] == u'd') {
            ++p;
            while (t < text.size() && isSpace(text[t])) ++t;
            size_t digits = t;
            if (digits < text.size() && (text[digits] == u'-' || text[digits] == u'+')) ++digits;
            size_t end = digits;
            while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') ++end;
            if (end == digits) return count;
            out[count++] = xmlParseInt(text.substr(t, end - t));
            t = end;
        } else {
            if (t >= text.size() || text[t] != pattern[p]) return count;
            ++t;
        }
    }
    return count;
}
}  // namespace

xuiNode *xuicmnXMLExtension::createElement(const std::u16string &localName) {
    for (const ElementFactory &element : kElements)
        if (element.name == localName) return element.create();
    return nullptr;
}

int32_t xuicmnXMLExtension::kindOfElement(const std::u16string &localName) {
    for (const ElementKind &element : kElementKinds)
        if (element.name == localName) return element.kind;
    return 0;
}

void xuicmnXMLExtension::parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                         xuiXMLNodeCache &cache, int32_t phase) {
    struct KindReader {
        int32_t kind;
        int32_t phase;
        Reader read;  // null: nothing to read
    };
    // The attribute readers in dispatch order: the first kind the node answers decides, and its
    // reader runs in its one phase. Full order: 1, 19, 3, 4, 12, 13, 7, 8, 16, 17, 9, 10, 20, 21,
    // 22, 23, 24, 11.
    static const KindReader kReaders[] = {
        {kKindNode, 0, nullptr},
        {kKindAudioStream, 1, &xuicmnXMLExtension::readAudioStream},
        {kKindButton, 1, &xuicmnXMLExtension::readButton},
        {kKindCheckbox, 1, &xuicmnXMLExtension::readCheckbox},
        {kKindCursor, 1, &xuicmnXMLExtension::readCursor},
        {kKindCursorShape, 1, &xuicmnXMLExtension::readCursorShape},
        {kKindFrame, 1, &xuicmnXMLExtension::readFrame},
        {kKindImage, 1, &xuicmnXMLExtension::readImage},
        {kKindKern, 1, &xuicmnXMLExtension::readKern},
        {kKindCharInfo, 1, &xuicmnXMLExtension::readCharInfo},
        {kKindLabel, 0, &xuicmnXMLExtension::readLabel},
        {kKindSlider, 1, &xuicmnXMLExtension::readSlider},
        {kKindFont, 0, &xuicmnXMLExtension::readFont},
        {kKindMusicPlayer, 1, &xuicmnXMLExtension::readMusicPlayer},
        {kKindMusicTrack, 1, &xuicmnXMLExtension::readMusicTrack},
        {kKindSFX, 1, &xuicmnXMLExtension::readSFX},
        {kKindTexture, 0, &xuicmnXMLExtension::readTexture},
        {kKindUse, 1, &xuicmnXMLExtension::readUse},
    };
    for (const KindReader &reader : kReaders) {
        if (!node->isKindOf(reader.kind)) continue;
        if (reader.read && reader.phase == phase) (this->*reader.read)(parent, node, attributes, cache);
        return;
    }
}

int32_t xuicmnXMLExtension::readInt(const xmlAttributes &attributes, std::u16string_view name) {
    return xmlParseInt(attributes.value(name));
}

float xuicmnXMLExtension::readFloat(const xmlAttributes &attributes, std::u16string_view name) {
    const double v = xmlParseDouble(attributes.value(name));
    if (!std::isfinite(v)) return 0.0f;
    const double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -limit, limit));
}

xuiNode *xuicmnXMLExtension::readReference(const xmlAttributes &attributes, std::u16string_view name,
                                           const xuiXMLNodeCache &cache, int32_t kind) {
    return cache.find(attributes.value(name), kind);
}

void xuicmnXMLExtension::clearEvents(xuiNode *node) { node->setFlag(kNodeFlagEvents, false); }

void xuicmnXMLExtension::clearUpdateRenderEvents(xuiNode *node) {
    node->setFlag(kNodeFlagUpdate | kNodeFlagRender | kNodeFlagEvents, false);
}

void xuicmnXMLExtension::readTexture(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                     const xuiXMLNodeCache &) {
    clearEvents(node);
    if (attributes.has(u"uri")) xuiCast<xuiTexture>(node)->load(attributes.value(u"uri"));
}

void xuicmnXMLExtension::readFrame(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &) {
    clearEvents(node);
    auto *frame = xuiCast<xuiFrame>(node);
    int32_t c[4] = {0, 0, 0, 0};
    const std::u16string color = attributes.value(u"color");
    if (scanIntegers(color, u" rgba ( %d , %d , %d , %d )", c) != 4) scanIntegers(color, u" rgb ( %d , %d , %d )", c);
    for (int32_t &component : c) component = std::clamp(component, 0, 255);
    frame->setColor(c[0], c[1], c[2]);
    frame->setAlpha(c[3]);
}

void xuicmnXMLExtension::readImage(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                   const xuiXMLNodeCache &cache) {
    clearEvents(node);
    auto *image = xuiCast<xuiImage>(node);
    image->setTexture(readReferenceAs<xuiTexture>(attributes, u"tex", cache));
    if (attributes.has(u"framew") && attributes.has(u"frameh"))
        image->setFrameSize(readInt(attributes, u"framew"), readInt(attributes, u"frameh"));
    if (attributes.has(u"framedur")) image->setFrameTime(readFloat(attributes, u"framedur"));
    if (attributes.has(u"playcount")) {
        const std::u16string count = attributes.value(u"playcount");
        image->setPlayCount(count == u"infinite" ? -1 : xmlParseInt(count));
    }
    if (attributes.has(u"playtype")) {
        const std::u16string type = attributes.value(u"playtype");
        if (type == u"repeat") image->setPlayType(kPlayRepeat);
        else if (type == u"bounce") image->setPlayType(kPlayBounce);
        else if (type == u"singleshot") image->setPlayType(kPlaySingleShot);
        else if (type == u"stop") image->setPlayType(kPlayStop);
    }
    if (!attributes.has(u"w") || !attributes.has(u"h")) {
        const xuiTexture *texture = image->texture();
        const xuiRect r = image->rect();
        const int32_t w = attributes.has(u"w") ? r.w : (texture ? texture->width() : 0);
        const int32_t h = attributes.has(u"h") ? r.h : (texture ? texture->height() : 0);
        image->setRect(r.x, r.y, w, h, true);
    }
    if (attributes.has(u"scalex") || attributes.has(u"scaley")) {
        image->setScale(readFloat(attributes, u"scalex"), readFloat(attributes, u"scaley"));
        image->setRotation(0.0f);
    }
    if (attributes.has(u"angle")) image->setRotation(readFloat(attributes, u"angle"));
    if (attributes.has(u"frame")) image->setFrame(readInt(attributes, u"frame"));
    if (attributes.has(u"alpha")) image->setAlpha(readFloat(attributes, u"alpha"));
}
