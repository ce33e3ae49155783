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
    texture.m_loads = this;
    texture.m_loadPlace = m_pending.size();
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
    job->job = m_workers->run([job] { decode(*job); }, job->file.unpackedSize());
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

void xuiTextureLoads::giveWhenAsked() { m_asked = m_pending.size(); }

void xuiTextureLoads::giveUpTo(size_t place) {
    for (; m_given <= place && m_given < m_asked; ++m_given) {
        const Pending &next = *m_pending[m_given];
        if (next.read) m_workers->finish(next.job);
        give(m_given);
    }
}

void xuiTextureLoads::give(size_t place) {
    const Pending &done = *m_pending[place];
    done.texture->adopt(zebMakeTexture(done.decoded));
    // A texture read again after this file waits for that later one.
    if (done.texture->m_loads == this && done.texture->m_loadPlace == place) done.texture->m_loads = nullptr;
}

void xuiTextureLoads::finish() {
    if (m_workers) m_workers->helpAndWait();
    for (; m_given < m_pending.size(); ++m_given) give(m_given);
    m_pending.clear();
    m_given = 0;
    m_asked = 0;
}
