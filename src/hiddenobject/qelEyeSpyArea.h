// The controller of a hidden-object scene. It lives in the main document; each scene brings its
// object layer and playlist. While playing it decides every click in the picture: the unfound
// images of the ten shown sets are tried by slot, then list order, by their opaque pixels; a find
// starts the image's found animation, charges the score keeper, tells the application and is
// recorded, so that a scene can be left and resumed. A miss is offered to the special and hidden
// items, else penalised. It also spawns the scene's short animations (success, wrong, hint ...),
// shows hints, sends an idle notice after 30 s, and tells the application once the whole list
// has been found and the last animation has ended.
//
// The object layer is the first child of the first child of the area's first child; the
// animation templates and the scene's items are searched under the area's first child.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "qelEyeSpyAreaInterface.h"
#include "qelEyeSpyItemArea.h"
#include "qelEyeSpySetArea.h"
#include "qelFindRecord.h"
#include "qelHintTarget.h"
#include "qelKind.h"
#include "qelOwned.h"
#include "xuiContainer.h"
#include "xuiCountdown.h"

class qelClock;
class qelEyeSpyAnimation;
class qelEyeSpyImage;
class qelEyeSpyPlaylist;
class qelEyeSpySet;
class qelScore;
class xuiSFX;

class qelEyeSpyArea : public xuiContainer,
                      public qelOwned,
                      public qelHintTarget,
                      public qelEyeSpySetArea,
                      public qelEyeSpyAreaInterface,
                      public qelEyeSpyItemArea {
public:
    static constexpr int32_t kKind = kKindEyeSpyArea;
    // Sound slots: "foundsfx", "notfoundsfx", "interactivepickupsfx", "cluerevealsfx",
    // "itemfillsfx".
    enum Sound : int32_t { kFoundSfx, kNotFoundSfx, kInteractivePickupSfx, kClueRevealSfx, kItemFillSfx, kSoundCount };
    // Animation templates, by the ids "eyespyanimhint", "eyespyanimsucess", "eyespyanimminisucess",
    // "eyespyanimwrong", "eyespyanimpda".
    enum Template : int32_t {
        kHintTemplate,
        kSuccessTemplate,
        kMiniSuccessTemplate,
        kWrongTemplate,
        kPdaTemplate,
        kTemplateCount
    };
    static constexpr float kIdleTime = 30.0f;
    static constexpr float kHintFrameTime = 0.1075f;
    static constexpr float kFrameTime = 0.0675f;
    static constexpr int32_t kSlotCount = qelFindRecord::kSlotCount;

    qelEyeSpyArea();
    ~qelEyeSpyArea() override;

    bool isKindOf(int32_t kind) const override;
    void update(float dt) override;
    bool handleEvent(const xuiEvent &event) override;

    // ---- Binding and scene documents.

    void setHintButton(qelHintInterface *hint) override { m_hint = hint; }
    void setPlaylist(xuiNode *playlist) override;
    void findAnimationTemplates() override;
    void buildObjectIndex() override;
    void setName(const std::u16string &name, bool unlimited) override;
    const std::u16string &name() const override { return m_name; }
    void restoreImages() override;

    // ---- Starting or resuming a scene.

    void setProfile(qelPlayerProfile *profile) override { m_profile = profile; }
    void setDevicePanel(qelPdaInterface *panel) override { m_devicePanel = panel; }
    qelPlayerProfile *profile() const { return m_profile; }
    void resetScene() override;
    State state() const override { return m_state; }
    void setState(State state) override { m_state = state; }
    void restoreFindRecords(bool unlimited) override;
    void restoreListEntries(const std::vector<std::u16string> &entries, bool unlimited) override;
    void refillList() override;
    void resetFoundImages() override;
    void setSceneComplete(bool complete) override { m_sceneComplete = complete; }
    bool sceneComplete() const override { return m_sceneComplete; }

    // ---- The shown list.

    void clearList() override;
    std::vector<std::u16string> getListEntries() const override;
    bool allListEntriesFound() const override;
    bool anyListEntryFound() const override;
    int32_t countFoundListEntries() const override;
    int32_t countOpenListEntries() const override;
    void queueNextSet(qelEyeSpySet *set) override;
    bool checkSetFound(qelEyeSpySet *set) const override;
    // The set whose images hold the object id; null when none does.
    qelEyeSpySet *findSet(const std::u16string &objectId) const;
    // The image's position in its set by id; -1 when the set has none of that id.
    static int32_t findImageIndex(const qelEyeSpySet &set, const std::u16string &objectId);

    // ---- Find records.

    void addFindRecord(int32_t slot, const std::u16string &id, bool unlimited);
    std::vector<std::u16string> getFindRecords(bool unlimited) const override;
    void replaceFindRecords(bool unlimited, std::vector<std::u16string> records) override;
    void clearFindRecords(bool unlimited) override;

    // ---- What the sets, the playlist and the hint button call.

    // A hint on an image of a set not yet found, with its penalty.
    void showHint() override;
    // How a hint picks the image of a set: any unfound image drawn at random (plain sets and
    // interactive sets without order), the first unfound one (a sequence), or the second step
    // once the first is found (a multi-step set).
    enum class HintRule { anyUnfound, firstUnfound, multiStep };
    // The index of the image a hint points at among images with these found flags; -1 when the
    // rule finds none. draw gives the runtime generator's values.
    static int32_t hintImageIndex(HintRule rule, const std::vector<bool> &found, const std::function<int32_t()> &draw);
    // An interactive item was used on its end item: the success there, the score, the notice,
    // the device panel's sparkle, the find record, and a multi-step entry's next step shown.
    void useItem(qelInteractiveStartItem *item) override;
    // Pauses (or lets go again) the list and the scene's special and hidden items.
    void setItemsHidden(bool hidden) override;
    void setListEntriesHidden(bool hidden) override;
    // A set finished its completion animation.
    void notifySetCompleted(qelEyeSpySet *set);
    // The list has faded in: the first-time how-to-play dialog.
    void notifyListShown() override;
    void playSound(int32_t index) override;

    // ---- Live animations: copies of a template, placed and shown; each is deleted once its
    // cycle has ended.

    void spawnSuccess(const xuiRect &rect) override;
    void spawnMiniSuccess(const xuiRect &rect);
    void spawnWrong(int32_t x, int32_t y);
    void spawnPdaAnimation(int32_t x, int32_t y);
    void spawnHint(const xuiRect &rect);
    // Deletes the copies whose cycle has ended; once the scene is complete and none is left, the
    // application hears that every object was picked.
    void updateAnimations();
    size_t liveAnimationCount() const { return m_liveAnimations.size(); }

    // ---- Fields.

    xuiFont *font1() const override { return m_fonts[0]; }
    xuiFont *font2() const override { return m_fonts[1]; }
    void setFont(int32_t index, xuiFont *font) { m_fonts.at(size_t(index)) = font; }
    void setSound(int32_t index, xuiSFX *sound) { m_sounds.at(size_t(index)) = sound; }
    xuiSFX *sound(int32_t index) const { return m_sounds.at(size_t(index)); }
    void setClock(qelClock *clock) { m_clock = clock; }
    qelClock *clock() const { return m_clock; }
    void setScoreKeeper(qelScore *score) { m_score = score; }
    qelScore *scoreKeeper() const { return m_score; }
    qelEyeSpyPlaylist *playlist() const { return m_playlist; }
    qelEyeSpyAnimation *animationTemplate(int32_t index) const { return m_templates.at(size_t(index)); }
    void setPlayRect(const xuiRect &rect) { m_playRect = rect; }
    const xuiRect &playRect() const { return m_playRect; }
    bool hintUsed() const { return m_hintUsed; }
    bool idleNoticeSent() const { return m_idleNotice; }
    float idleTimer() const { return m_idleTimer.left(); }
    int32_t findCounter() const { return m_findCounter; }

private:
    // One click inside the play rectangle while playing; always consumed unless an item held or
    // flying back blocks it, or an ordered step is refused.
    bool handleClick(int32_t x, int32_t y);
    // A find of an image of a shown set: the found animation, the score, the notice, the record
    // and the flight to the list entry.
    void pickImage(qelEyeSpySet *set, qelEyeSpyImage *image, int32_t x, int32_t y);
    // Every second find restarts the hint button's recharge time.
    void countFind();
    // ---- The interactive, special and hidden items' parts of play.
    // An interactive item held or flying back: the sets after its own are not tried.
    bool itemBlocksClick(const qelEyeSpyImage *image) const;
    // An ordered step picked before the one it follows.
    bool stepRefused(qelEyeSpySet *set, qelEyeSpyImage *image);
    // A click that met no image; answers whether a special or hidden item took it.
    bool offerMissToItems(int32_t x, int32_t y);
    HintRule hintRule(const qelEyeSpySet *set) const;
    // The hint on an interactive set's item and on the end item it is used on.
    void spawnItemHints(qelEyeSpyImage *image);
    // The interactive, special and hidden items the area holds go back to their places in the
    // scene.
    void restoreItems();

    // The first unfound image of a shown set under the point, or a click blocked by an item held
    // or flying back; slot -1 for a miss.
    struct Pick {
        int32_t slot = -1;
        qelEyeSpyImage *image = nullptr;
        bool blocked = false;
    };
    Pick pickAt(int32_t x, int32_t y) const;
    qelEyeSpyAnimation *findAnimationTemplate(const std::u16string &id) const;
    // The copy of a template with its corner at (x, y); null without the template or its parent.
    qelEyeSpyAnimation *spawn(int32_t index, int32_t x, int32_t y);
    void spawnCentred(int32_t index, const xuiRect &rect);
    // The frame's idle timer and its notice.
    void updateIdleNotice(float dt);
    // Whether the device panel's bar let the scene go on to its list (state 1 only).
    bool waitForPanel();
    // The object layer: the first child of the first child of the area's first child.
    xuiContainer *objectLayer() const;
    xuiNode *itemRoot() const { return childAt(0); }
    qelFindRecord::Visit visit() const;
    bool unlimited() const;
    // A multi-step set whose first step is found shows its second, a start item not yet found.
    void showNextStep(qelEyeSpySet *set);
    // A set taken out of the scene for good: out of the index, the playlist and deleted.
    void removeSet(qelEyeSpySet *set);

    qelEyeSpyPlaylist *m_playlist = nullptr;
    qelHintInterface *m_hint = nullptr;
    qelClock *m_clock = nullptr;
    qelPdaInterface *m_devicePanel = nullptr;
    std::array<qelEyeSpyAnimation *, kTemplateCount> m_templates{};
    qelPlayerProfile *m_profile = nullptr;
    std::array<xuiSFX *, kSoundCount> m_sounds{};
    qelScore *m_score = nullptr;
    std::array<xuiFont *, 2> m_fonts{};
    bool m_hintUsed = false;
    bool m_idleNotice = false;
    bool m_sceneComplete = false;
    xuiCountdown m_idleTimer{kIdleTime};
    int32_t m_findCounter = 0;
    std::array<std::vector<std::u16string>, 2> m_findRecords;
    std::vector<qelEyeSpyAnimation *> m_liveAnimations;
    std::map<std::u16string, qelEyeSpySet *> m_objectIndex;
    std::u16string m_name;
    xuiRect m_playRect;
    State m_state = kNotStarted;
};
