// The element factory of the engine's common vocabulary, registered under the empty prefix:
// creates the nodes of the common elements and reads their attributes. Its attribute pass also
// runs first for every game element, reading the attributes of the first engine kind (in the
// dispatch order) that the node answers.
//
// Each element is one row of the table in elements() (name, kind, creation, reader and its
// phase) and, when it has attributes of its own, one reader (a member function).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "xuiElementTable.h"
#include "xuiNode.h"
#include "xuiXMLExtension.h"

class xuiCursor;
class xuiFontDocuments;
class xuiMusicPlayer;
class xuiXMLNodeCache;
class xmlAttributes;

class xuicmnXMLExtension : public xuiXMLExtension {
public:
    // With font documents of its own (one document load) or shared with the load that reads
    // this one's document as a font document.
    xuicmnXMLExtension();
    explicit xuicmnXMLExtension(xuiFontDocuments &fontDocuments);
    ~xuicmnXMLExtension() override;

    xuiNode *createElement(const std::u16string &localName) override;
    void parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, xuiXMLNodeCache &cache,
                         int32_t phase) override;
    int32_t kindOfElement(const std::u16string &localName) override;

    // Value conversions shared by every element reader (the game's included).
    // Base-10 integer, saturating; 0 when absent or not a number.
    static int32_t readInt(const xmlAttributes &attributes, std::u16string_view name);
    // Floating-point number narrowed to float; 0 when absent, not a number or not finite.
    static float readFloat(const xmlAttributes &attributes, std::u16string_view name);
    // The node whose id is the value, kept only when it answers isKindOf(kind).
    static xuiNode *readReference(const xmlAttributes &attributes, std::u16string_view name,
                                  const xuiXMLNodeCache &cache, int32_t kind);
    // The same for a node of class T (answering T::kKind).
    template <class T>
    static T *readReferenceAs(const xmlAttributes &attributes, std::u16string_view name, const xuiXMLNodeCache &cache) {
        return xuiCast<T>(readReference(attributes, name, cache, T::kKind));
    }
    // Removes the events bit whatever a "flags" attribute said.
    static void clearEvents(xuiNode *node);
    // Removes the update, render and events bits.
    static void clearUpdateRenderEvents(xuiNode *node);

private:
    static const xuiElementTable<xuicmnXMLExtension> &elements();

    void readTexture(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readFrame(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readImage(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    // Readers of the widget, font, sound and music elements (xuicmnWidgetReaders.cpp).
    void readAudioStream(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readButton(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readCheckbox(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readCursor(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readCursorShape(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readKern(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readCharInfo(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readLabel(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readSlider(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readFont(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readMusicPlayer(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readMusicTrack(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readSFX(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);
    void readUse(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes, const xuiXMLNodeCache &cache);

    // The last "cursor" and "musicplayer" read in phase 1 of this load: shapes and tracks join them.
    xuiCursor *m_cursor = nullptr;
    xuiMusicPlayer *m_musicPlayer = nullptr;
    std::unique_ptr<xuiFontDocuments> m_ownFontDocuments;
    xuiFontDocuments *m_fontDocuments;  // the font documents read during this load
};
