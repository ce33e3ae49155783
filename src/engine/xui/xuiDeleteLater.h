// Deferred deletion: a node unloaded while a traversal may be walking it (from a click, a key
// or a game event) is detached at once and deleted when the frame ends.
#pragma once

class xuiNode;

// Detaches the node from its parent now and deletes it at the next xuiDeleteDeferred().
void xuiDeleteLater(xuiNode *node);
// Deletes every node handed to xuiDeleteLater, including those queued while deleting.
void xuiDeleteDeferred();
