#include "qelXMLExtension.h"

#include <iterator>

#include "qelGlobals.h"
#include "qelPauseButton.h"
#include "xmlAttributes.h"
#include "xuiContainer.h"
#include "xuiKind.h"

namespace {

// A plain container's row, last, so that only a node answering no game kind reaches it.
constexpr qelXMLExtension::Row kPlainContainer[] = {
    {u"container", kKindContainer, &xuiCreateNode<xuiContainer>, 1, &qelXMLExtension::parsePauseOverlay, false},
};

// A game folder's rows, with readers that are members of the folder's reader class (a base of
// the factory), as rows of the factory.
template <class Folder>
void gather(std::vector<qelXMLExtension::Row> &rows, std::span<const xuiElement<Folder>> folderRows) {
    for (const xuiElement<Folder> &row : folderRows)
        rows.push_back({row.name, row.kind, row.create, row.phase, row.read, row.kindByName});
}

std::vector<qelXMLExtension::Row> allRows() {
    std::vector<qelXMLExtension::Row> rows;
    gather(rows, qelAdventureElements::rows());
    gather(rows, qelProgressElements::rows());
    gather(rows, qelHiddenObjectElements::rows());
    qelMiniGameList::anyElements([&]<class Elements>() {
        gather(rows, Elements::rows());
        return false;
    });
    rows.insert(rows.end(), std::begin(kPlainContainer), std::end(kPlainContainer));
    return rows;
}

}  // namespace

qelXMLExtension::qelXMLExtension() : xuiXMLExtension(theXMLExtensionName) {}

const std::vector<qelXMLExtension::Row> &qelXMLExtension::rows() {
    static const std::vector<Row> rows = allRows();
    return rows;
}

const xuiElementTable<qelXMLExtension> &qelXMLExtension::elements() {
    static const xuiElementTable<qelXMLExtension> table{std::span<const Row>(rows())};
    return table;
}

xuiXMLExtension *qelXMLExtension::make() {
    qelMiniGameList::install();
    return new qelXMLExtension();
}

xuiNode *qelXMLExtension::createElement(const std::u16string &localName) { return elements().create(localName); }

void qelXMLExtension::parseAttributes(xuiNode *parent, xuiNode *node, const xmlAttributes &attributes,
                                      xuiXMLNodeCache &cache, int32_t phase) {
    // Each folder's readers run on the folder's own part of the factory through the folder's own
    // table: a reader is never called through a member pointer converted to the factory's class
    // (the call would be made on the base part as if it were the whole factory).
    qelAdventureElements &adventure = *this;
    if (qelAdventureElements::elements().readAttributes(adventure, parent, node, attributes, cache, phase)) return;
    qelProgressElements &progress = *this;
    if (qelProgressElements::elements().readAttributes(progress, parent, node, attributes, cache, phase)) return;
    qelHiddenObjectElements &hiddenObject = *this;
    if (qelHiddenObjectElements::elements().readAttributes(hiddenObject, parent, node, attributes, cache, phase))
        return;
    const bool read = qelMiniGameList::anyElements([&]<class Elements>() {
        Elements &folder = *this;
        return Elements::elements().readAttributes(folder, parent, node, attributes, cache, phase);
    });
    if (read) return;
    static constexpr xuiElementTable<qelXMLExtension> kOwn{kPlainContainer};
    kOwn.readAttributes(*this, parent, node, attributes, cache, phase);
}

int32_t qelXMLExtension::kindOfElement(const std::u16string &localName) { return elements().kindOf(localName); }

void qelXMLExtension::parsePauseOverlay(xuiNode *, xuiNode *node, const xmlAttributes &attributes,
                                        const xuiXMLNodeCache &) {
    const std::u16string id = attributes.value(u"id");
    if (id != u"pauseoverlay" && id != u"eyespypauseoverlay") return;
    if (qelPauseButton *button = currentPauseButton()) button->setOverlay(node);
}
