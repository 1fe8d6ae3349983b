/*
 * Pins down how a search result changes state: its rows, its loading and disabled flags, and the
 * typed value and messages kept beside the rows. Going to loading or disabled drops the rows,
 * going to ready keeps them, and the typed value survives these changes. The getters for the typed
 * value read its map whatever its type says. answeredShelfSearch supplies a filled result for the
 * state test, and the other tests build their own.
 */
#include "shared/base/util_for_json.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <gtest/gtest.h>

namespace {

JsonMap row(qint64 reference, const char *code, const char *desc = "")
{
    return {{"reference", reference}, {"code", code}, {"desc", desc}};
}

// Rows, attributes, typed value and messages are all filled, so a part found empty later was
// emptied by the call under test. "stok_yeri" is the type that hasCustomValueOf accepts without an
// argument.
ListableItemSearchResult answeredShelfSearch()
{
    ListableItemSearchResult result;
    result.loadFromList({row(1, "A-01", "Raf 1"), row(2, "A-02")});
    result.attributes = {{"toplam", 2}};
    result.customValueType = QStringLiteral("stok_yeri");
    result.customValue = {{"reference", 44}, {"code", "A-01-03"}};
    result.messages
            = MyMessageList().addMessage(QStringLiteral("Raf bulundu"), QStringLiteral("info"));
    return result;
}

TEST(ListableItemSearchResultTest, NewResultIsEmptyAndReady)
{
    const ListableItemSearchResult result;
    EXPECT_FALSE(result.hasItems());
    EXPECT_FALSE(result.isLoading);
    EXPECT_FALSE(result.isDisabled);
    EXPECT_TRUE(result.customValueType.isEmpty());
    EXPECT_FALSE(result.messages);
    EXPECT_FALSE(result.hasCustomValueOf());
    EXPECT_EQ(result.getCustomValueAsRef(), 0);
}

TEST(ListableItemSearchResultTest, StatesEmptyRowsButKeepTheTypedValueAndMessages)
{
    ListableItemSearchResult result = answeredShelfSearch();
    ASSERT_TRUE(result.hasItems());
    EXPECT_TRUE(result.hasCustomValueOf());
    EXPECT_EQ(result.getCustomValueAsString(), u"A-01-03");
    EXPECT_EQ(result.getCustomValueAsRef(), 44);

    result.setAsLoading();
    EXPECT_TRUE(result.isLoading);
    EXPECT_FALSE(result.isDisabled);
    EXPECT_FALSE(result.hasItems());
    EXPECT_TRUE(result.attributes.empty());
    EXPECT_EQ(result.customValueType, u"stok_yeri");
    EXPECT_TRUE(result.hasCustomValueOf());
    ASSERT_TRUE(result.messages);
    EXPECT_EQ(result.messages->size(), 1);

    result.setAsReady();
    EXPECT_FALSE(result.isLoading);
    EXPECT_FALSE(result.isDisabled);
    EXPECT_FALSE(result.hasItems());

    // setAsLoading had dropped the rows, so one is loaded again to show that setAsReady does not
    // remove it.
    result.loadFromList({row(3, "B-01")});
    result.setAsReady();
    EXPECT_EQ(result.itemList.size(), 1) << "ready keeps the rows";

    // Raised by hand, since the flag is already down and setAsDisabled would otherwise have
    // nothing to lower.
    result.isLoading = true;
    result.setAsDisabled();
    EXPECT_TRUE(result.isDisabled);
    EXPECT_FALSE(result.isLoading);
    EXPECT_FALSE(result.hasItems());

    result.isDisabled = true;
    result.clear();
    EXPECT_TRUE(result.isDisabled) << "clear leaves the disabled flag";
    EXPECT_TRUE(result.hasCustomValueOf());
}

TEST(ListableItemSearchResultTest, TypedValueCases)
{
    struct Case
    {
        const char *type;
        JsonMap value;
        bool has;
        qint64 ref;
        const char *code;
    };
    // The "urun" value does not count as present, yet both getters still return its 5 and "U5". A
    // missing reference reads as 0 without making the value absent, the text "12" reads as 12, and
    // a missing code gives an empty string.
    const Case cases[] = {
            {"stok_yeri", {{"reference", 9}, {"code", "R9"}}, true, 9, "R9"},
            {"stok_yeri", {}, false, 0, ""},
            {"urun", {{"reference", 5}, {"code", "U5"}}, false, 5, "U5"},
            {"stok_yeri", {{"code", "R0"}}, true, 0, "R0"},
            {"stok_yeri", {{"reference", "12"}}, true, 12, ""},
    };
    for (const Case &c : cases) {
        ListableItemSearchResult result;
        result.customValueType = QString::fromLatin1(c.type);
        result.customValue = c.value;
        // Types repeat among the cases, so the value's JSON is what tells them apart in a failure.
        EXPECT_EQ(result.hasCustomValueOf(), c.has)
                << UtilForJson::toJsonText(c.value).toStdString();
        EXPECT_EQ(result.getCustomValueAsRef(), c.ref) << c.type;
        EXPECT_EQ(result.getCustomValueAsString(), QString::fromLatin1(c.code)) << c.type;
    }
}

TEST(ListableItemSearchResultTest, LoadingAppendsInOrderAndIndexBeyondEndGivesAnEmptyRow)
{
    ListableItemSearchResult result;
    result.loadFromList({row(1, "A"), row(2, "B")});
    // The callback writes only desc, yet the fourth row ends with reference 4: the usual fields
    // are filled from the map besides the callback. Row 3 comes with an empty desc, and the
    // callback's "ek:C" is what remains.
    result.loadFromCustomParser(
            {row(3, "C"), row(4, "D")}, [](SimpleListableItem &item, const JsonMap &map) {
                item.desc = QStringLiteral("ek:")
                            + QString::fromStdString(std::string(map.at("code").as_string()));
            });
    ASSERT_EQ(result.itemList.size(), 4);
    EXPECT_EQ(result.getItemWithIndex(0).code, u"A");
    EXPECT_EQ(result.getItemWithIndex(1).code, u"B");
    EXPECT_EQ(result.getItemWithIndex(2).desc, u"ek:C");
    EXPECT_EQ(result.getItemWithIndex(3).reference, 4);
    // With four rows, 4 is the first index past the end; like -1 it gives a default item.
    EXPECT_EQ(result.getItemWithIndex(4), SimpleListableItem());
    EXPECT_EQ(result.getItemWithIndex(-1), SimpleListableItem());

    const JsonMap map = result.toMap();
    ASSERT_EQ(map.size(), 1u);
    ASSERT_EQ(map.at("itemList").as_array().size(), 4u);
    EXPECT_EQ(map.at("itemList").as_array()[1].as_object().at("code"), "B");
}

} // namespace
