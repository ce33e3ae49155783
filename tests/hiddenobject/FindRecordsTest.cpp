// The find records and list entries a scene keeps in the save file, and what a scene's start
// makes of them: the current visit's finds, an earlier visit's sets, and hostile records.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "osText.h"
#include "qelFindRecord.h"
#include "qelListEntryRecord.h"
#include "qelSceneRestore.h"

namespace {

// The three counters stand in a record in this order, as "3,1,2". A record belongs to the current
// visit only when they match, unless the mode is unlimited.
const qelFindRecord::Visit kVisit{3, 1, 2};

TEST(FindRecordTest, TextHoldsAreaCountersSlotAndId) {
    EXPECT_EQ(qelFindRecord::text(u"kitchen", kVisit, 4, u"obj12"), u"(kitchen:3,1,2):4['obj12']");
    // A long name is kept whole, so the record still reads back.
    const std::u16string area(90, u'a');
    const std::u16string record = qelFindRecord::text(area, kVisit, 9, u"obj1");
    EXPECT_GT(record.size(), 80u);
    const auto parsed = qelFindRecord::parse(record, area, kVisit, false);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->id, u"obj1");
}

TEST(FindRecordTest, ParseTable) {
    struct Row {
        const char *name;
        std::u16string record;
        bool unlimited;
        bool used;
        std::u16string id;
        int32_t slot;  // -1: no slot
        bool current;
    };
    // Two outcomes must be kept apart. A record of another area, without an "obj" id or with
    // broken brackets is refused as a whole. A record whose slot is outside 0 to 9 is still used,
    // with its id and visit but no slot, shown here as -1. A slot without digits reads as 0, which
    // is a valid slot.
    const Row rows[] = {
        {"example", u"(kitchen:3,1,2):4['obj12']", false, true, u"obj12", 4, true},
        {"other counters", u"(kitchen:3,1,1):4['obj12']", false, true, u"obj12", 4, false},
        {"unlimited takes every visit", u"(kitchen:9,9,9):0['obj2']", true, true, u"obj2", 0, true},
        {"other area", u"(hall:3,1,2):4['obj12']", false, false, u"", -1, false},
        {"longer area name", u"(kitchens:3,1,2):4['obj12']", false, false, u"", -1, false},
        {"no obj id", u"(kitchen:3,1,2):4['key1']", false, false, u"", -1, false},
        {"no closing", u"(kitchen:3,1,2):4['obj12", false, false, u"", -1, false},
        {"closing before the id", u"(kitchen:3,1,2)']:4['obj12", false, false, u"", -1, false},
        {"slot out of range", u"(kitchen:3,1,2):10['obj12']", false, true, u"obj12", -1, true},
        {"negative slot", u"(kitchen:3,1,2):-1['obj12']", false, true, u"obj12", -1, true},
        {"huge slot", u"(kitchen:3,1,2):99999999999999999999['obj12']", false, true, u"obj12", -1, true},
        {"no digits read 0", u"(kitchen:3,1,2):x['obj12']", false, true, u"obj12", 0, true},
        {"empty", u"", false, false, u"", -1, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto parsed = qelFindRecord::parse(row.record, u"kitchen", kVisit, row.unlimited);
        ASSERT_EQ(parsed.has_value(), row.used);
        // A refused record has no fields to compare, and the check above has already matched the
        // refusal.
        if (!parsed) continue;
        EXPECT_EQ(osToUtf8(parsed->id), osToUtf8(row.id));
        EXPECT_EQ(parsed->slot.value_or(-1), row.slot);
        EXPECT_EQ(parsed->currentVisit, row.current);
    }
}

TEST(ListEntryRecordTest, SplitAtTheLastColon) {
    EXPECT_EQ(qelListEntryRecord::text(u"obj3", 7), u"obj3:7");
    struct Row {
        std::u16string entry;
        bool used;
        std::u16string id;
        int32_t slot;
    };
    // The limit passed below is 10, so slot 7 is taken and 12 refused. Cutting at the last colon
    // lets an id hold colons itself: "a:b:2" gives "a:b" and 2. An empty id is accepted here.
    // 4294967297 is 2^32 + 1, which would turn into slot 1 if it were cut to 32 bits.
    const Row rows[] = {
        {u"obj3:7", true, u"obj3", 7},       {u"obj3:12", false, u"", 0},
        {u"a:b:2", true, u"a:b", 2},         {u"obj3", false, u"", 0},
        {u"obj3:-4", false, u"", 0},         {u":0", true, u"", 0},
        {u"obj3:4294967297", false, u"", 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(osToUtf8(row.entry));
        const auto parsed = qelListEntryRecord::parse(row.entry, 10);
        ASSERT_EQ(parsed.has_value(), row.used);
        if (!parsed) continue;
        EXPECT_EQ(osToUtf8(parsed->id), osToUtf8(row.id));
        EXPECT_EQ(parsed->slot, row.slot);
    }
}

// A scene of sets of two objects each: set s holds "obj<2s>" and "obj<2s+1>".
qelSceneRestore::Lookup twoPerSet(int32_t sets) {
    // The count is captured by value because the returned function outlives this call.
    return [sets](const std::u16string &id) -> std::optional<qelSceneRestore::Place> {
        if (id.size() < 4 || id.substr(0, 3) != u"obj") return std::nullopt;
        int32_t n = 0;
        for (char16_t c : id.substr(3)) {
            // The bound is tested before each multiplication, so n never passes 1000009 and cannot
            // overflow. A long run of sevens is given up at its seventh digit, when n is 777777.
            if (c < u'0' || c > u'9' || n > 100000) return std::nullopt;
            n = n * 10 + (c - u'0');
        }
        if (n >= sets * 2) return std::nullopt;
        // Two objects to a set: "obj12" is image 0 of set 6, and "obj11" is image 1 of set 5.
        return qelSceneRestore::Place{n / 2, n % 2};
    };
}

// Only the first counter differs from the current visit's, which is enough to make the record an
// earlier one.
std::u16string earlier(int32_t slot, const std::u16string &id) {
    return qelFindRecord::text(u"kitchen", {2, 1, 2}, slot, id);
}

TEST(SceneRestoreTest, CurrentVisitFindsGoToTheirSlots) {
    // Only the first and last records become finds. The second has slot 12, out of range; the
    // third names object 99, while 20 sets end at 39; the fourth is of another area. A find keeps
    // the index of its record in this list.
    const std::vector<std::u16string> records = {
        qelFindRecord::text(u"kitchen", kVisit, 4, u"obj12"), u"(kitchen:3,1,2):12['obj1']",
        u"(kitchen:3,1,2):2['obj99']", u"(hall:3,1,2):1['obj0']", qelFindRecord::text(u"kitchen", kVisit, 0, u"obj3")};
    const auto plan = qelSceneRestore::plan(records, u"kitchen", kVisit, false, 20, twoPerSet(20));
    ASSERT_EQ(plan.finds.size(), 2u);
    EXPECT_EQ(plan.finds[0].record, 0u);
    EXPECT_EQ(plan.finds[0].place.set, 6);
    EXPECT_EQ(plan.finds[0].place.image, 0);
    EXPECT_EQ(plan.finds[0].slot, 4);
    EXPECT_EQ(plan.finds[1].id, u"obj3");
    EXPECT_EQ(plan.finds[1].slot, 0);
    EXPECT_TRUE(plan.removedSets.empty());
    EXPECT_TRUE(plan.erasedRecords.empty());
}

// Five distinct sets found in an earlier visit: with 14 sets (9 left) the records are erased, so
// those objects can be found again; with 15 (10 left) the sets leave the scene, each once.
TEST(SceneRestoreTest, EarlierVisitsSetsLeaveOnlyWhenAFullListRemains) {
    std::vector<std::u16string> records;
    // Each set's first object, "obj0" to "obj8", found in slots 0 to 4.
    for (int32_t set : {0, 1, 2, 3, 4}) records.push_back(earlier(set, u"obj" + osToUtf16(std::to_string(set * 2))));
    // Six earlier records now name five sets, so the removed list has five entries where the
    // erased list has six.
    records.push_back(earlier(0, u"obj1"));  // the first set again
    // Object 11 lies in set 5, which no earlier record names, so this find stays in the plan on
    // both rows.
    records.push_back(qelFindRecord::text(u"kitchen", kVisit, 5, u"obj11"));
    struct Row {
        int32_t sets;
        std::vector<int32_t> removed;
        std::vector<size_t> erased;
    };
    // The erased indices run from high to low, so that taking one record out does not shift those
    // still to go.
    const Row rows[] = {{14, {}, {5, 4, 3, 2, 1, 0}}, {15, {0, 1, 2, 3, 4}, {}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.sets);
        const auto plan = qelSceneRestore::plan(records, u"kitchen", kVisit, false, row.sets, twoPerSet(row.sets));
        EXPECT_EQ(plan.removedSets, row.removed);
        EXPECT_EQ(plan.erasedRecords, row.erased);
        ASSERT_EQ(plan.finds.size(), 1u);
        EXPECT_EQ(plan.finds[0].place.set, 5);
        std::vector<std::u16string> kept = records;
        qelSceneRestore::eraseRecords(kept, plan.erasedRecords);
        EXPECT_EQ(kept.size(), records.size() - row.erased.size());
        // The current visit's record is the last one and must survive the erasing.
        EXPECT_EQ(kept.back(), records.back());
    }
}

TEST(SceneRestoreTest, UnlimitedModeHasNoEarlierVisit) {
    // Both records carry an earlier visit's counters, yet in unlimited mode they count as finds
    // and keep their slots.
    const std::vector<std::u16string> records = {earlier(3, u"obj0"), earlier(7, u"obj5")};
    const auto plan = qelSceneRestore::plan(records, u"kitchen", kVisit, true, 20, twoPerSet(20));
    ASSERT_EQ(plan.finds.size(), 2u);
    EXPECT_EQ(plan.finds[1].slot, 7);
    EXPECT_TRUE(plan.removedSets.empty());
    EXPECT_TRUE(plan.erasedRecords.empty());
}

// A save file's records may be many, repeat an id or name ids the scene lacks: the plan stays
// linear, every repeat names the same set once among the removed, and unknown ids are left.
TEST(SceneRestoreTest, HostileRecordsAreHandledSafely) {
    std::vector<std::u16string> records(200000, earlier(1, u"obj0"));
    records.push_back(earlier(1, u"obj77777777777777777777"));
    records.push_back(u"(kitchen:" + std::u16string(5000, u'9') + u")['obj']");
    auto plan = qelSceneRestore::plan(records, u"kitchen", kVisit, false, 30, twoPerSet(30));
    // The 200000 repeats take one set of 30 away, which leaves 29, enough for a full list. None of
    // the records has the current counters, so there are no finds.
    EXPECT_EQ(plan.removedSets, std::vector<int32_t>{0});
    EXPECT_TRUE(plan.finds.empty());
    // With 10 sets, removing one would leave 9, so the records are erased instead. The two odd
    // records at the end lead to no set and stay in the list.
    plan = qelSceneRestore::plan(records, u"kitchen", kVisit, false, 10, twoPerSet(10));
    EXPECT_EQ(plan.erasedRecords.size(), 200000u);
    qelSceneRestore::eraseRecords(records, plan.erasedRecords);
    EXPECT_EQ(records.size(), 2u);
    // Indices past the list's end are passed over.
    qelSceneRestore::eraseRecords(records, {99, 5});
    EXPECT_EQ(records.size(), 2u);
}

}  // namespace
