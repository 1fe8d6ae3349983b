/*
 * Checks the JSON text written for data objects and the tests that tell whether a text is JSON.
 * Document and Line build their maps in toMap(), and the inherited toJson() and toJsonString()
 * turn these into values and text, with Line objects nested in a list of Document.
 */
#include "shared/base/my_json_serializable_object.h"
#include "shared/base/util_for_json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Line : public MyJsonSerializableObject
{
public:
    JsonMap toMap() const override
    {
        JsonMap map;
        // A whole number held as a real must be written as 2.0, while the integer below stays 17.
        map["miktar"] = 2.0;
        map["reference"] = 17;
        return map;
    }
};

class Document : public MyJsonSerializableObject
{
public:
    JsonMap toMap() const override
    {
        JsonMap map;
        // Non-ASCII letters stay as they are; the quote, the backslash and the control characters
        // are escaped. The keys aren't in alphabetical order, so sorted output would fail the
        // test.
        map["zeta"] = "İğneada şöförü \"çalış\"\\\n\t\x01";
        map["alpha"] = 0.1;
        map["lines"] = JsonList{line.toJson(), line.toJson()};
        map["cari"] = nullptr;
        map["ok"] = true;
        map["big"] = 1e21;
        map["neg"] = -5.0;
        // The largest 64-bit unsigned number: it would lose digits if it went through a double.
        map["count"] = std::uint64_t(18446744073709551615ull);
        return map;
    }
    Line line;
};

TEST(UtilForJsonTest, DataObjectTextKeepsOrderRealsAndTurkishLetters)
{
    EXPECT_EQ(Document().toJsonString(),
              QStringLiteral("{\"zeta\":\"İğneada şöförü \\\"çalış\\\"\\\\\\n\\t\\u0001\","
                             "\"alpha\":0.1,"
                             "\"lines\":[{\"miktar\":2.0,\"reference\":17},"
                             "{\"miktar\":2.0,\"reference\":17}],"
                             "\"cari\":null,\"ok\":true,\"big\":1e+21,\"neg\":-5.0,"
                             "\"count\":18446744073709551615}"));
    // The text reads back to the same values.
    const auto back = UtilForJson::parse(Document().toJsonString());
    // Parsing gives an empty optional on failure, so this has to hold before the value is used.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->as_object().at("lines").as_array().at(1).as_object().at("miktar"),
              JsonValue(2.0));
}

TEST(UtilForJsonTest, ValuesJsonCannotCarryAreNull)
{
    // JSON has no notation for NaN and the infinities. They become null in place, so the list
    // keeps its length and order.
    JsonList list{NAN, INFINITY, -INFINITY, 5.0};
    EXPECT_EQ(UtilForJson::toJsonText(list), u"[null,null,null,5.0]");
}

TEST(UtilForJsonTest, JsonTests)
{
    EXPECT_TRUE(UtilForJson::isJsonString(QStringLiteral(R"({"a":1})")));
    EXPECT_TRUE(UtilForJson::isJsonString(QStringLiteral("{}")));
    // Only an object counts: a valid array is refused, as are a broken and an empty text. Blanks
    // around the object are allowed.
    EXPECT_FALSE(UtilForJson::isJsonString(QStringLiteral("[1]")));
    EXPECT_FALSE(UtilForJson::isJsonString(QStringLiteral("{bad")));
    EXPECT_FALSE(UtilForJson::isJsonString(QString()));
    EXPECT_TRUE(UtilForJson::isJsonString(QStringLiteral(" {} ")));
    EXPECT_TRUE(UtilForJson::isJsonStringOrSeemsToBeJson(QStringLiteral("\n {\"a\":1} \t")));
    EXPECT_FALSE(UtilForJson::isJsonStringOrSeemsToBeJson(QStringLiteral("  ")));
    EXPECT_FALSE(UtilForJson::parse(QStringLiteral("{\"a\":")));
}

} // namespace
