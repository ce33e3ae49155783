// What the application asks of the hidden-object area (kind 106), whose class lives in the
// hidden-object folder, when it loads and unloads a scene.
#pragma once
#include <string>
#include <vector>

class xuiNode;

class qelEyeSpyAreaInterface {
public:
    virtual ~qelEyeSpyAreaInterface() = default;

    // The area takes the playlist (kind 109, or null) and the playlist takes the area.
    virtual void setPlaylist(xuiNode *playlist) = 0;
    virtual void findAnimationTemplates() = 0;
    // Indexes the scene's objects by id; throws on an id used twice.
    virtual void buildObjectIndex() = 0;
    virtual void setName(const std::u16string &name, bool unlimited) = 0;
    // Every eye-spy image among the area's children, from the last to the first, goes back to
    // its set.
    virtual void restoreImages() = 0;
    // The find records of a mode (false story, true unlimited) that the save file keeps, and
    // their replacement by the ones a save file gives.
    virtual std::vector<std::u16string> findRecords(bool unlimited) const = 0;
    virtual void replaceFindRecords(bool unlimited, std::vector<std::u16string> records) = 0;
};
