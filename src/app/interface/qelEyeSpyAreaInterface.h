// What the application asks of the hidden-object area (kind 106), whose class lives in the
// hidden-object folder: binding it, loading and unloading a scene, starting or resuming one, the
// questions the level flow asks about the shown list, and the find records the save file keeps.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qelEyeSpyAreaState.h"

class qelEyeSpySet;
class qelHintInterface;
class qelPdaInterface;
class qelPlayerProfile;
class xuiNode;

class qelEyeSpyAreaInterface {
public:
    virtual ~qelEyeSpyAreaInterface() = default;

    // ---- Binding and scene documents.

    virtual void setHintButton(qelHintInterface *hint) = 0;
    // The area takes the playlist (kind 109, or null) and the playlist takes the area; the
    // object index of the previous playlist is dropped.
    virtual void setPlaylist(xuiNode *playlist) = 0;
    virtual void findAnimationTemplates() = 0;
    // Indexes the scene's objects by id; throws ArgumentException on an id used twice.
    virtual void buildObjectIndex() = 0;
    // The area's name: the scene's, with "unlimited_" before it in an unlimited run.
    virtual void setName(const std::u16string &name, bool unlimited) = 0;
    virtual const std::u16string &name() const = 0;
    // Every eye-spy image among the area's children, from the last to the first, goes back to
    // its set.
    virtual void restoreImages() = 0;
    // True takes the list and the scene's special and hidden items out of play (they stay
    // drawn); false gives them back.
    virtual void setItemsHidden(bool hidden) = 0;
    // True hides the shown list's entries (a paused game); false shows them again.
    virtual void setListEntriesHidden(bool hidden) = 0;

    // ---- Starting or resuming a scene.

    virtual void setProfile(qelPlayerProfile *profile) = 0;
    // The device panel whose bar the scene waits for before its list fades in.
    virtual void setDevicePanel(qelPdaInterface *panel) = 0;
    // Flags, live animations, the hint sparkle and the list's strike-through lines back to the
    // start of a scene.
    virtual void resetScene() = 0;
    virtual qelEyeSpyAreaState state() const = 0;
    virtual void setState(qelEyeSpyAreaState state) = 0;
    // The current visit's finds marked and put in their slots, an earlier visit's sets taken out
    // of the scene or their records erased.
    virtual void restoreFindRecords(bool unlimited) = 0;
    // The shown list from saved list entries ("id:slot").
    virtual void restoreListEntries(const std::vector<std::u16string> &entries, bool unlimited) = 0;
    // A fresh shown list for the profile's mode.
    virtual void refillList() = 0;
    // Every found image of the object layer back to unfound; the idle notice rearmed.
    virtual void resetFoundImages() = 0;
    virtual void setSceneComplete(bool complete) = 0;
    virtual bool sceneComplete() const = 0;

    // ---- The shown list.

    virtual void clearList() = 0;
    // The open entries as "id:slot" texts.
    virtual std::vector<std::u16string> getListEntries() const = 0;
    virtual bool allListEntriesFound() const = 0;
    virtual bool anyListEntryFound() const = 0;
    // Entries entirely found and not yet retired.
    virtual int32_t countFoundListEntries() const = 0;
    // Slots whose entry has not finished every found animation.
    virtual int32_t countOpenListEntries() const = 0;
    // The next waiting set becomes the set's successor.
    virtual void queueNextSet(qelEyeSpySet *set) = 0;
    // Whether every image of the set is found now (the set keeps the answer).
    virtual bool checkSetFound(qelEyeSpySet *set) const = 0;

    // ---- Find records of a mode (false story, true unlimited), as the save file keeps them.

    virtual std::vector<std::u16string> getFindRecords(bool unlimited) const = 0;
    virtual void replaceFindRecords(bool unlimited, std::vector<std::u16string> records) = 0;
    virtual void clearFindRecords(bool unlimited) = 0;
};
