// Finds nodes by kind (and id) in pre-order: the node itself first, then the children of a
// container or group, depth first. Flags are not looked at; uses are not followed.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "xuiNode.h"

class xuiNodeSearchTraversal {
public:
    static xuiNode *findFirst(xuiNode *root, int32_t kind);
    // The n-th node of the kind, counted from 0 in search order.
    static xuiNode *findNth(xuiNode *root, int32_t kind, int32_t index);
    static xuiNode *findById(xuiNode *root, int32_t kind, const std::u16string &id);
    static std::vector<xuiNode *> findAll(xuiNode *root, int32_t kind);

    // The same searches for a node of class T (answering T::kKind), as a T.
    template <class T>
    static T *findFirst(xuiNode *root) {
        return xuiCast<T>(findFirst(root, T::kKind));
    }
    template <class T>
    static T *findById(xuiNode *root, const std::u16string &id) {
        return xuiCast<T>(findById(root, T::kKind, id));
    }

private:
    enum Mode { kFirst = 0, kNth = 1, kById = 2, kAll = 3 };
    struct Query {
        Query(Mode m, int32_t k) : mode(m), kind(k) {}
        Mode mode;
        int32_t kind;
        int32_t index = 0;
        int32_t count = 0;
        std::u16string id;
        xuiNode *result = nullptr;
        std::vector<xuiNode *> results;
    };
    // Answers true when the search stops.
    static bool search(xuiNode *node, Query &query);
};
