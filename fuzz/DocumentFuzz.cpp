// Arbitrary bytes loaded as a document with the common and the game's vocabularies; the tree
// that results is updated, drawn (the platform library is not bound, so drawing calls do
// nothing), given a pointer's motion and a click, picked, searched and destroyed.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <unistd.h>

#include "Exception.h"
#include "osText.h"
#include "qelXMLExtension.h"
#include "xuiDocument.h"
#include "xuiDrawContext.h"
#include "xuiEventTraversal.h"
#include "xuiInvalidateTraversal.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiPickingTraversal.h"
#include "xuiRenderingTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {
const std::string &scratchPath() {
    static const std::string path = "/tmp/quenthira-document-fuzz-" + std::to_string(getpid()) + ".xui";
    return path;
}

void exercise(xuiDocument &document) {
    document.invalidateAll();
    xuiUpdateTraversal(0.05f).apply(&document);
    xuiInvalidateTraversal().apply(&document);
    xuiDrawContext context(nullptr);
    context.setClipRect({0, 0, 1024, 768});
    xuiRenderingTraversal(context).apply(&document);
    for (const xuiEventType type : {xuiEventMouseMotion, xuiEventMouseButtonDown, xuiEventMouseButtonUp}) {
        xuiEvent event;
        event.type = type;
        event.x = 100;
        event.y = 100;
        event.button = 1;
        xuiEventTraversal(event).apply(&document);
    }
    xuiUpdateTraversal(0.05f).apply(&document);
    xuiPickingTraversal().pick(&document, 100, 100, -1);
    xuiNodeSearchTraversal::findAll(&document, kKindControl);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FILE *file = std::fopen(scratchPath().c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    try {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension);
        parser.addExtension(qelXMLExtension::make());
        std::unique_ptr<xuiDocument> document(parser.load(osToUtf16(scratchPath())));
        if (document) exercise(*document);
    } catch (const Exception &) {
        // Reported errors are fine; crashes and leaks are not.
    }
    return 0;
}
