// A game node that reaches the application: the application sets itself as the owner of every
// node it drives when it binds a document, and the node calls it through this pointer.
#pragma once

class qelApplication;

class qelOwned {
public:
    virtual ~qelOwned() = default;

    qelApplication *owner() const { return m_owner; }
    void setOwner(qelApplication *owner) { m_owner = owner; }

private:
    qelApplication *m_owner = nullptr;
};
