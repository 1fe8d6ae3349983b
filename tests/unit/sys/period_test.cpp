// The accounting period reads its keys strictly and writes them back in a fixed order.
#include "app/features/sys/period.h"
#include "shared/base/util_for_json.h"

#include <gtest/gtest.h>

namespace {

// The parsed result is dereferenced at once, so the text must hold a JSON object.
JsonMap parse(const char *text)
{
    return *UtilForJson::parseObject(QString::fromUtf8(text));
}

TEST(Period, ReadsItsSixKeysAndWritesThemInOrder)
{
    // The keys come in a different order from the one expected below, and "other" is no key of a
    // period. The exact output therefore shows that the order comes from toJson and that an extra
    // key is dropped without failing the read.
    const auto period = Period::fromMap(parse(
            R"({"thru": "2024-12-31", "reference": 7, "code": "2024", "from": "2024-01-01",
                "entity_code": "ACME", "entity_desc": "Acme A.Ş.", "other": 1})"));
    ASSERT_TRUE(period.has_value());
    EXPECT_EQ(period->reference, 7);
    EXPECT_EQ(period->entityCode, "ACME");
    EXPECT_EQ(period->toJson(),
              R"({"reference":7,"code":"2024","from":"2024-01-01","thru":"2024-12-31",)"
              R"("entity_code":"ACME","entity_desc":"Acme A.Ş."})");
    // Absent fields are written as null and read back as absent.
    const auto empty = Period::fromMap({});
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->toJson(),
              R"({"reference":null,"code":null,"from":null,"thru":null,"entity_code":null,)"
              R"("entity_desc":null})");
    // The map holds explicit nulls, so this round trip shows that null and a missing key read
    // alike.
    EXPECT_EQ(Period::fromMap(empty->toMap()), empty);
}

TEST(Period, AValueOfAnotherTypeFailsTheRead)
{
    // No value is converted: 7.5 is not cut to 7, and the number 2024 does not become a text.
    for (const char *text : {R"({"reference": "7"})",
                             R"({"reference": 7.5})",
                             R"({"code": 2024})",
                             R"({"entity_code": true})",
                             R"({"thru": ["2024"]})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Period::fromMap(parse(text)).has_value());
    }
}

} // namespace
