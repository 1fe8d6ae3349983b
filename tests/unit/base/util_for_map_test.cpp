/*
 * Checks the UtilForMap readers that turn loosely typed JSON maps into plain values, sub-maps and
 * lists of maps. Maps are built from JSON text with object() and compared as text again, so the
 * order of the keys is checked along with the values. Much of the file is about which key decides
 * when several are given, and about what comes back for a null map, an absent key or a value of
 * the wrong kind.
 */
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_map.h"

#include <gtest/gtest.h>

namespace {

// Throws if the text is no JSON or not an object, so a typing error in a test shows up at once.
JsonMap object(const char *json)
{
    return boost::json::parse(json).as_object();
}

std::string text(const JsonMap &map)
{
    return UtilForJson::toJsonUtf8(map);
}

// Puts ";" after each map, which keeps empty maps visible: two of them give "{};{};".
std::string text(const JsonMapList &list)
{
    std::string out;
    for (const auto &m : list)
        out += text(m) + ";";
    return out;
}

TEST(UtilForMapTest, SingleKeyReadersAndAbsentMaps)
{
    // The values are of other types than the ones asked for: the texts "12", "False" and "2.5" are
    // converted, and the real 5.0 keeps its decimal as text.
    const JsonMap map = object(R"({"n":"12","b":"False","d":"2.5","s":5.0,"nul":null})");
    EXPECT_EQ(UtilForMap::getAsInt(map, "n", 0), 12);
    EXPECT_FALSE(UtilForMap::getAsBool(map, "b", true));
    EXPECT_DOUBLE_EQ(UtilForMap::getAsDouble(map, "d", 0), 2.5);
    EXPECT_EQ(UtilForMap::getAsString(map, "s"), u"5.0");
    EXPECT_EQ(UtilForMap::getAsString(map, "nul", QStringLiteral("def")), u"def");
    EXPECT_EQ(UtilForMap::getAsString(map, QStringLiteral("missing"), QStringLiteral("def")),
              u"def");
    // A key with a null value is present for hasKey, although reading it gives the default.
    EXPECT_TRUE(UtilForMap::hasKey(map, "nul"));
    EXPECT_FALSE(UtilForMap::hasKey(map, "missing"));

    // A typed null pointer stands for an absent map. The readers then behave as if the key were
    // missing.
    const JsonMap *none = nullptr;
    EXPECT_FALSE(UtilForMap::hasKey(none, "n"));
    EXPECT_EQ(UtilForMap::getAsInt(none, "n", 7), 7);
    EXPECT_EQ(UtilForMap::getAsInt(JsonValue("not a map"), "n", 7), 7);
    EXPECT_FALSE(UtilForMap::getAsDateTime(none, "n"));
}

TEST(UtilForMapTest, FirstKeyTheMapHasDecides)
{
    // The choice falls on the first key present, before its value is looked at. "code" is null, so
    // the result is the default and not "A1"; "qty" can't be read as a number, so the result is
    // the default and not the 3 of "miktar".
    const JsonMap map = object(R"({"code":null,"kod":"A1","qty":"x","miktar":3})");
    EXPECT_EQ(UtilForMap::getAsStringWithKeys(map, {"code", "kod"}, QString()), u"");
    EXPECT_EQ(UtilForMap::getAsStringWithKeys(map, {"nope", "kod"}, QString()), u"A1");
    EXPECT_EQ(UtilForMap::getAsStringWithKeys(map, {"a", "b"}, QStringLiteral("d")), u"d");
    EXPECT_EQ(UtilForMap::getAsIntWithKeys(map, {"qty", "miktar"}), 0);
    EXPECT_EQ(UtilForMap::getAsIntWithKeys(map, {"miktar", "qty"}), 3);
    EXPECT_EQ(UtilForMap::getAsIntWithKeys(map, {"a"}), 0);
    EXPECT_DOUBLE_EQ(UtilForMap::getAsDoubleWithKeys(map, {"qty", "miktar"}, -1), -1);
    EXPECT_DOUBLE_EQ(UtilForMap::getAsDoubleWithKeys(nullptr, {"qty"}, -2), -2);
}

TEST(UtilForMapTest, GetAsDynamicMapCases)
{
    const JsonMap map = object(R"({"o":{"a":1,"b":2},"l":["a","b"],"n":5,"x":9})");
    // Without a key the map itself is returned, minus the keys listed. An empty list of exclusions
    // gives all of it, but no list at all gives an empty map.
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, std::nullopt, JsonKeys{"o", "l"})),
              R"({"n":5,"x":9})");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, std::nullopt, JsonKeys{})), text(map));
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, std::nullopt)), "{}");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, "o")), R"({"a":1,"b":2})");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, "o", JsonKeys{"a"})), R"({"b":2})");
    // A list becomes a map with its positions as keys, counted from "0" here.
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, "l")), R"({"0":"a","1":"b"})");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, "n")), "{}");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(map, "missing")), "{}");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMap(nullptr, "o", JsonKeys{})), "{}");

    // Unlike the text and number readers, this one goes on to the next key when a value is neither
    // object nor list, so the 5 under "baseunit" is skipped.
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapWithMultiKeys(
                      object(R"({"baseunit":5,"unit":{"code":"AD"}})"), {"baseunit", "unit"})),
              R"({"code":"AD"})");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapWithMultiKeys(map, {"n", "l"})),
              R"({"0":"a","1":"b"})");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapWithMultiKeys(map, {"n", "x"})), "{}");
}

TEST(UtilForMapTest, GetAsDynamicMapFromDynamic)
{
    // Here the positions of a list count from "1", not from "0" as in getAsDynamicMap.
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapFromDynamic(boost::json::parse(R"(["a","b"])"))),
              R"({"1":"a","2":"b"})");
    // A text holding a JSON object is parsed; broken text, numbers and null give an empty map.
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapFromDynamic(JsonValue(R"({"k":1})"))), R"({"k":1})");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapFromDynamic(JsonValue("{bad"))), "{}");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapFromDynamic(JsonValue(3))), "{}");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapFromDynamic(JsonValue())), "{}");
    EXPECT_EQ(text(UtilForMap::getAsDynamicMapFromString(QStringLiteral("{}"))), "{}");
}

TEST(UtilForMapTest, ListsOfMaps)
{
    const JsonMap map = object(R"({"l":[{"a":1},null,"{\"b\":2}",7],"t":"x","e":[]})");
    // The list keeps its length: null and 7 become empty maps, and the text is parsed into one.
    EXPECT_EQ(text(UtilForMap::getAsListOfDynamicMap(map, "l")), R"({"a":1};{};{"b":2};{};)");
    EXPECT_TRUE(UtilForMap::getAsListOfDynamicMap(map, "t").empty());
    EXPECT_TRUE(UtilForMap::getAsListOfDynamicMap(map, "").empty());
    EXPECT_TRUE(UtilForMap::getAsListOfDynamicMap(nullptr, "l").empty());

    // The empty list under "e" is present and therefore decides. In the next check "x" is absent,
    // so the four entries of "l" are returned.
    EXPECT_TRUE(UtilForMap::getAsListOfDynamicMapWithMultiKeys(map, {"e", "l"}).empty());
    EXPECT_EQ(UtilForMap::getAsListOfDynamicMapWithMultiKeys(map, {"x", "l"}).size(), 4u);
    EXPECT_TRUE(UtilForMap::getAsListOfDynamicMapWithMultiKeys(map, {"x"}).empty());

    // This conversion drops what isn't an object, even the text that holds one, so one of the four
    // entries is left.
    EXPECT_EQ(text(UtilForMap::convertToDynamicMapList(map.at("l"))), R"({"a":1};)");
    EXPECT_TRUE(UtilForMap::convertToDynamicMapList(map.at("t")).empty());
}

TEST(UtilForMapTest, MergeFilterRemoveKeepOrder)
{
    // The second map wins for "a", but the key keeps its place from the first.
    EXPECT_EQ(text(UtilForMap::merge(object(R"({"a":1,"b":2})"), object(R"({"a":3,"c":4})"))),
              R"({"a":3,"b":2,"c":4})");
    EXPECT_EQ(text(UtilForMap::merge(JsonValue(), boost::json::parse(R"({"z":1})"))), R"({"z":1})");
    EXPECT_EQ(text(UtilForMap::filterKeys(object(R"({"a":1,"b":2})"), {"a"})), R"({"b":2})");

    JsonMap m = object(R"({"a":1,"b":2,"c":3,"d":4})");
    // Removing the first key tells the two ways of erasing apart: the plain erase of Boost.JSON
    // moves the last element into the gap, which would give d, b, c.
    UtilForMap::removeItemsFromMap(m, {"a"});
    EXPECT_EQ(text(m), R"({"b":2,"c":3,"d":4})");

    JsonMap target = object(R"({"x":1})");
    // Merging something that isn't a map changes nothing.
    UtilForMap::mergeTo(target, JsonValue(5));
    UtilForMap::mergeTo(target, boost::json::parse(R"({"y":2,"x":3})"));
    EXPECT_EQ(text(target), R"({"x":3,"y":2})");

    JsonValue notMap = 5;
    UtilForMap::setData(notMap, "k", 1);
    EXPECT_EQ(notMap, JsonValue(5));
    // An empty key is ignored, so only "z" is added.
    UtilForMap::setData(target, "", 1);
    UtilForMap::setData(target, "z", "ş");
    EXPECT_EQ(text(target), R"({"x":3,"y":2,"z":"ş"})");

    const JsonMapList list{object(R"({"a":1})"), object(R"({"b":1})")};
    EXPECT_TRUE(
            UtilForMap::hasProperty(list, [](const JsonMap &item) { return item.contains("b"); }));
    // The predicate would accept anything, yet an empty list has no item to offer it.
    EXPECT_FALSE(UtilForMap::hasProperty(JsonMapList{}, [](const JsonMap &) { return true; }));
}

TEST(UtilForMapTest, DateAttributes)
{
    // The readers take the database form of a date and write the day-first form. The day-first
    // text under "bad" isn't accepted as input and gives an empty text.
    const JsonMap map = object(
            R"({"t":"2024-03-05 14:07:09","bad":"05.03.2024","voucherTime":"2024-03-05"})");
    EXPECT_EQ(UtilForMap::getAttrAsFormDateTime(map, "t"), u"05.03.2024 14:07:09");
    EXPECT_EQ(UtilForMap::getAttrAsFormDateTime(map, "bad"), u"");
    EXPECT_EQ(UtilForMap::getAsFormDate(map, "voucherTime"), u"05.03.2024");
    EXPECT_EQ(UtilForMap::getAsFormDate(map, "missing"), u"");
}

} // namespace

// The order of the keys asked for decides, not the order of the map; a present null counts,
// and a sub-map choice skips values that are neither object nor list.
TEST(UtilForMap, FindFirstOfEachKeepsTheKeyOrderOfEachChoice)
{
    const JsonMap map = object(
            R"({"kod": "B", "code": "A", "unit": "x", "itemUnit": {"r": 1}, "miktar": null,
                "quantity": 3, "list": [1]})");
    // Each choice is a list of keys, with an optional flag that asks for a sub-map. The same keys
    // thus give "x" without the flag and the object under "itemUnit" with it.
    const auto found = UtilForMap::findFirstOfEach(map,
                                                   {{{"code", "kod"}},
                                                    {{"unit", "itemUnit"}, true},
                                                    {{"unit", "itemUnit"}},
                                                    {{"miktar", "quantity"}},
                                                    {{"yok", "list"}, true},
                                                    {{"yok"}}});
    // The results are pointers, so those used below are checked first.
    ASSERT_TRUE(found[0] && found[1] && found[2] && found[3] && found[4]);
    EXPECT_EQ(*found[0], JsonValue("A"));
    EXPECT_EQ(*found[1], map.at("itemUnit"));
    EXPECT_EQ(*found[2], JsonValue("x"));
    // A key present with null gives a pointer to that null, while an absent key gives a null
    // pointer, as the last choice shows.
    EXPECT_TRUE(found[3]->is_null());
    EXPECT_EQ(*found[4], map.at("list"));
    EXPECT_EQ(found[5], nullptr);
    // Each found value read as the multi-key readers read it.
    JsonMap storage;
    EXPECT_EQ(text(UtilForMap::dynamicMapOf(found[4], storage)), R"({"0":1})");
    // Both orders are tried, so the result must follow the order asked for: "A" for the first and
    // "B" for the second.
    for (const JsonKeys &keys : {JsonKeys{"code", "kod"}, JsonKeys{"kod", "code"}})
        EXPECT_EQ(UtilForMap::getAsStringWithKeys(map, keys),
                  UtilForMap::getAsString(map, keys[0]));
}
