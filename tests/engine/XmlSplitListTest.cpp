/*
 * Checks that xmlSplitList cuts a text at its commas, keeps empty pieces and blanks as they are,
 * and appends the pieces to the list it is given.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "osText.h"
#include "xmlSplitList.h"

namespace {

TEST(XmlSplitList, PiecesBetweenCommas) {
    using List = std::vector<std::u16string>;
    // A text with n commas gives n + 1 pieces, so "," gives two empty ones; the empty text is the
    // exception and gives none.
    const std::vector<std::pair<std::u16string, List>> cases = {
        {u"a,,b", {u"a", u"", u"b"}},
        {u"a,", {u"a", u""}},
        {u",a", {u"", u"a"}},
        {u",", {u"", u""}},
        {u"", {}},
        {u"abc", {u"abc"}},
        {u" a , b ", {u" a ", u" b "}},
    };
    for (const auto &[text, pieces] : cases) {
        List list;
        xmlSplitList(text, list);
        EXPECT_EQ(list, pieces) << osToUtf8(text);
    }
}

TEST(XmlSplitList, AppendsToTheList) {
    std::vector<std::u16string> list = {u"kept"};
    xmlSplitList(u"x,y", list);
    EXPECT_EQ(list, (std::vector<std::u16string>{u"kept", u"x", u"y"}));
}

}  // namespace
