#include "xuiTextureLoads.h"

#include "wynWorkerPool.h"
#include "xuiTexture.h"
#include "zeb.h"

namespace {
xuiTextureLoads *theCurrentLoads = nullptr;
}  // namespace

xuiTextureLoads::xuiTextureLoads() : m_enclosing(theCurrentLoads) { theCurrentLoads = this; }

xuiTextureLoads::~xuiTextureLoads() {
    finish();
    theCurrentLoads = m_enclosing;
}

xuiTextureLoads *xuiTextureLoads::current() { return theCurrentLoads; }

void xuiTextureLoads::queue(xuiTexture &texture, const std::u16string &path) {
    auto pending = std::make_unique<Pending>();
    pending->texture = &texture;
    try {
        pending->file = zebvfsFileBytes::read(path);
        pending->read = true;
    } catch (...) {
        // A file that does not open is a texture without an image, as a single load gives.
    }
    Pending *job = pending.get();
    m_pending.push_back(std::move(pending));
    if (!job->read) return;
    if (!m_workers) m_workers = std::make_unique<wynWorkerPool>();
    // The largest files start first: a big picture read late would otherwise decode alone after
    // the rest, and the document would wait for it.
    m_workers->run([job] { decode(*job); }, job->file.unpackedSize());
}

void xuiTextureLoads::decode(Pending &pending) {
    try {
        pending.file.unpack();
        pending.decoded = zebDecodeTexture(pending.file.data(), int64_t(pending.file.size()));
    } catch (...) {
        pending.decoded = nullptr;
    }
    pending.file = {};
}

void xuiTextureLoads::finish() {
    if (m_workers) m_workers->helpAndWait();
    std::vector<std::unique_ptr<Pending>> pending;
    pending.swap(m_pending);
    for (const std::unique_ptr<Pending> &done : pending) done->texture->adopt(zebMakeTexture(done->decoded));
}
