/*
 * Checks how loosely typed JSON values and texts become bools, integers, doubles and strings, and
 * how the text helpers treat their edges. Many cases start as JSON source that parse turns into a
 * value, so the value's kind (null, bool, integer, real, text, list or map) is part of the case.
 * The bool, integer and double readers take a default and hand it back when the value holds
 * nothing they accept. Two parameterized suites cover the bool and integer rules, and a later test
 * ties the direct number readers to the ones that go through QString.
 */
#include "shared/base/my_date.h"
#include "shared/base/util_for_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Boost.JSON throws on malformed text, so a mistyped case fails loudly instead of passing as a
// default. The spelling of a number picks its kind: 5 becomes an integer, 5.0 a real.
JsonValue parse(const char *json)
{
    return boost::json::parse(json);
}

struct BoolCase
{
    const char *json;
    // Where this differs from expected, the row proves that the value itself was read; where both
    // are equal, the row expects the fallback.
    bool defaultValue;
    bool expected;
};

class GetAsBoolTest : public ::testing::TestWithParam<BoolCase>
{
};

TEST_P(GetAsBoolTest, DecidesByKindThenWordThenNumber)
{
    const auto &c = GetParam();
    EXPECT_EQ(UtilForString::getAsBool(parse(c.json), c.defaultValue), c.expected) << c.json;
}

// A number is true only above zero, so -3 and "-1" are false and 0.5 is true. "tRuE" is not an
// accepted spelling and stands here with both defaults to show that it falls back. "NaN" does not
// fall back: it reads as a number, is not above zero, and gives false against a default of true.
INSTANTIATE_TEST_SUITE_P(Cases,
                         GetAsBoolTest,
                         ::testing::Values(BoolCase{"null", true, true},
                                           BoolCase{"null", false, false},
                                           BoolCase{"true", false, true},
                                           BoolCase{"false", true, false},
                                           BoolCase{"1", false, true},
                                           BoolCase{"-3", true, false},
                                           BoolCase{"0.0", true, false},
                                           BoolCase{"0.5", false, true},
                                           BoolCase{R"("True")", false, true},
                                           BoolCase{R"("TRUE")", false, true},
                                           BoolCase{R"("False")", true, false},
                                           BoolCase{R"("tRuE")", false, false},
                                           BoolCase{R"("tRuE")", true, true},
                                           BoolCase{R"(" true")", false, false},
                                           BoolCase{R"("")", true, true},
                                           BoolCase{R"("yes")", false, false},
                                           BoolCase{R"("0.5")", false, true},
                                           BoolCase{R"("0")", true, false},
                                           BoolCase{R"("-1")", true, false},
                                           BoolCase{R"("NaN")", true, false},
                                           BoolCase{"[1]", true, true},
                                           BoolCase{"{}", false, false}));

struct IntCase
{
    const char *json;
    qint64 expected; // with the default 99
};

class GetAsIntTest : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(GetAsIntTest, GoesThroughARealNumberAndTruncates)
{
    const auto &c = GetParam();
    EXPECT_EQ(UtilForString::getAsInt(parse(c.json), 99), c.expected) << c.json;
}

// The fraction is cut toward zero, so "-2.5" gives -2 where rounding down would give -3. ".5"
// gives 0, which the default of 99 keeps apart from a failed read. "1e30" is a valid number but
// does not fit in qint64, and NaN and Infinity have no integer value, so all three end as 99.
// Booleans are not taken as 0 or 1.
INSTANTIATE_TEST_SUITE_P(Cases,
                         GetAsIntTest,
                         ::testing::Values(IntCase{R"("3.9")", 3},
                                           IntCase{R"("-2.5")", -2},
                                           IntCase{R"("1e3")", 1000},
                                           IntCase{R"(" 12 ")", 12},
                                           IntCase{R"(".5")", 0},
                                           IntCase{R"("5.")", 5},
                                           IntCase{R"("")", 99},
                                           IntCase{R"("   ")", 99},
                                           IntCase{R"("12a")", 99},
                                           IntCase{R"("1,5")", 99},
                                           IntCase{R"("0x10")", 99},
                                           IntCase{R"("NaN")", 99},
                                           IntCase{R"("Infinity")", 99},
                                           IntCase{R"("1e30")", 99},
                                           IntCase{"true", 99},
                                           IntCase{"null", 99},
                                           IntCase{"7.9", 7},
                                           IntCase{"-7.9", -7},
                                           IntCase{"42", 42},
                                           IntCase{"[1]", 99}));

TEST(UtilForStringTest, GetAsDoubleReadsTextFormsOnly)
{
    EXPECT_DOUBLE_EQ(UtilForString::getAsDouble(parse("7"), -1), 7.0);
    EXPECT_DOUBLE_EQ(UtilForString::getAsDouble(parse(R"("-0.5")"), -1), -0.5);
    // A leading plus, a missing integer part and an exponent are all accepted: .5 times 10 is 5. A
    // decimal comma is not, so "2,5" below gives the default.
    EXPECT_DOUBLE_EQ(UtilForString::getAsDouble(parse(R"("+.5e1")"), -1), 5.0);
    EXPECT_DOUBLE_EQ(UtilForString::getAsDouble(parse(R"("2,5")"), -1), -1);
    EXPECT_DOUBLE_EQ(UtilForString::getAsDouble(parse("true"), -1), -1);
    EXPECT_DOUBLE_EQ(UtilForString::getAsDouble(parse("null"), -1), -1);
    // Unlike getAsInt, which answers these words with its default, this reader returns the
    // infinity or NaN itself, so a caller that needs a finite number has to test for it.
    EXPECT_TRUE(std::isinf(UtilForString::getAsDouble(parse(R"("-Infinity")"), 0)));
    EXPECT_TRUE(std::isnan(UtilForString::getAsDouble(QStringLiteral("NaN"), 0)));
}

// Numbers are read from their own kind, texts of ASCII without a QString: both must give what
// the value's text form gives through the QString reader, bit for bit.
TEST(UtilForStringTest, NumbersReadAsTheirTextFormReads)
{
    // The bytes are compared because == holds 0.0 and -0.0 equal and would hide a lost sign. NaN
    // is handled first, since its bit pattern may differ between two correct reads.
    const auto same = [](double a, double b) {
        return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
    };
    // The integers sit where a double loses exactness: 9007199254740993 is 2^53 + 1 and has to
    // round the same way on both paths, and the largest int64 becomes 2^63, one more than qint64
    // can hold. The texts cover padding, signs, overflow (1e400), underflow (1e-400), unfinished
    // numbers, and non-ASCII spaces, digits and letters.
    const std::vector<JsonValue> values{JsonValue(std::int64_t(9007199254740993)),
                                        JsonValue(std::int64_t(-9223372036854775807)),
                                        JsonValue(std::numeric_limits<std::int64_t>::max()),
                                        JsonValue(std::numeric_limits<std::uint64_t>::max()),
                                        JsonValue(std::uint64_t(1) << 63),
                                        JsonValue(-0.0),
                                        JsonValue(0.1),
                                        JsonValue(2.0),
                                        JsonValue(1e21),
                                        JsonValue(1e-7),
                                        JsonValue(5e-324),
                                        JsonValue(1.7976931348623157e308),
                                        JsonValue(-9.2233720368547758e18),
                                        JsonValue(123456789.125),
                                        JsonValue(true),
                                        JsonValue(nullptr),
                                        parse("[1]"),
                                        parse(R"({"a":1})"),
                                        JsonValue("3.9"),
                                        JsonValue(" \t12\n"),
                                        JsonValue("-.5e1"),
                                        JsonValue("+Infinity"),
                                        JsonValue("-NaN"),
                                        JsonValue("1e400"),
                                        JsonValue("1e-400"),
                                        JsonValue("1."),
                                        JsonValue("."),
                                        JsonValue("1e"),
                                        JsonValue("0x10"),
                                        JsonValue(""),
                                        JsonValue("\u00a012\u00a0"),
                                        JsonValue("١٢"),
                                        JsonValue("12ş")};
    for (const JsonValue &value : values) {
        // A null has no text form of its own, so "-" takes its place: it is no number, and the
        // QString reader then gives -7, just as the direct reader does for null.
        const QString text = value.is_string() ? UtilForString::getAsString(value)
                                               : UtilForString::getAsString(value, "-");
        const std::string json = boost::json::serialize(value);
        EXPECT_TRUE(
                same(UtilForString::getAsDouble(value, -7), UtilForString::getAsDouble(text, -7)))
                << json;
        EXPECT_EQ(UtilForString::getAsInt(value, -7), UtilForString::getAsInt(text, -7)) << json;
    }
}

TEST(UtilForStringTest, GetAsStringKeepsTheRealTextForm)
{
    // The kind survives in the text: a real keeps its ".0" even when whole, an integer has none.
    EXPECT_EQ(UtilForString::getAsString(parse("5.0")), u"5.0");
    EXPECT_EQ(UtilForString::getAsString(parse("5")), u"5");
    EXPECT_EQ(UtilForString::getAsString(parse("null"), QStringLiteral("d")), u"d");
    EXPECT_EQ(UtilForString::getAsString(parse("false")), u"false");
    EXPECT_EQ(UtilForString::getAsString(parse(R"("Şişli")")), QStringLiteral("Şişli"));
    // Lists and maps come out as compact JSON, without spaces.
    EXPECT_EQ(UtilForString::getAsString(parse(R"({"a":[1,2.5]})")), u"{\"a\":[1,2.5]}");
}

TEST(UtilForStringTest, ToStrForTheLocalStore)
{
    // Only the booleans differ from getAsString, which writes them in lower case.
    EXPECT_EQ(UtilForString::toStr(parse("true")), u"TRUE");
    EXPECT_EQ(UtilForString::toStr(parse("false")), u"FALSE");
    EXPECT_EQ(UtilForString::toStr(parse("2.0")), u"2.0");
    EXPECT_EQ(UtilForString::toStr(parse(R"("x")")), u"x");
    EXPECT_EQ(UtilForString::toStr(parse(R"({"a":1})")), u"{\"a\":1}");
}

TEST(UtilForStringTest, RealTextForm)
{
    // Plain digits are used from 0.000001 up to below 1e21, with ".0" added to whole values;
    // outside that range the exponent form takes over, with its sign and no zero padding. The
    // digits are the fewest that read back to the same double, which is why 0.1 + 0.2 needs
    // seventeen of them.
    const struct
    {
        double value;
        const char *text;
    } cases[] = {{5.0, "5.0"},
                 {2.0, "2.0"},
                 {0.1, "0.1"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {-12.25, "-12.25"},
                 {1e20, "100000000000000000000.0"},
                 {1e21, "1e+21"},
                 {1.5e22, "1.5e+22"},
                 {1e-6, "0.000001"},
                 {1e-7, "1e-7"},
                 {1.5e-7, "1.5e-7"},
                 {123456789.125, "123456789.125"},
                 {std::numeric_limits<double>::quiet_NaN(), "NaN"},
                 {std::numeric_limits<double>::infinity(), "Infinity"},
                 {-std::numeric_limits<double>::infinity(), "-Infinity"}};
    for (const auto &c : cases)
        EXPECT_EQ(UtilForString::realToStdString(c.value), c.text);
}

TEST(UtilForStringTest, TextHelpers)
{
    // A null text and a lone minus both pass, so a true answer does not promise that there is a
    // number to read.
    EXPECT_TRUE(UtilForString::isInt(QString()));
    EXPECT_TRUE(UtilForString::isInt(QStringLiteral("-")));
    EXPECT_TRUE(UtilForString::isInt(QStringLiteral("-12")));
    EXPECT_FALSE(UtilForString::isInt(QStringLiteral("1.0")));

    // The cut is at the last dot, so only the final part goes.
    EXPECT_EQ(UtilForString::getParentCode(QStringLiteral("a.b.c")), QStringLiteral("a.b"));
    EXPECT_EQ(UtilForString::getParentCode(QStringLiteral("satis.siparis_topla")),
              QStringLiteral("satis"));
    // A dot at the very start leaves nothing in front of it, which counts as having no parent,
    // like a text without a dot.
    EXPECT_FALSE(UtilForString::getParentCode(QStringLiteral(".x")));
    EXPECT_FALSE(UtilForString::getParentCode(QStringLiteral("abc")));
    EXPECT_FALSE(UtilForString::getParentCode(QString()));

    // 97 is the limit of 100 less the three dots. A text of 98 characters is cut to 97 and then
    // gets the dots, so it comes out longer than it went in, but still within 100.
    const QString text97(97, u'x');
    EXPECT_EQ(UtilForString::withMaxLength(text97), text97);
    const QString cut = UtilForString::withMaxLength(QString(98, u'y'));
    EXPECT_EQ(cut.size(), 100);
    EXPECT_EQ(cut, QString(97, u'y') + QStringLiteral("..."));

    // Only \n is counted, so \n\r and \r\n are one line break each and a lone \r is none.
    EXPECT_EQ(UtilForString::getNewLineCount(QStringLiteral("a\n\rb\r\nc\n")), 3);
    EXPECT_EQ(UtilForString::getNewLineCount(QStringLiteral("a\rb")), 0);

    // Both sides split at the first separator, so later ones stay in the right-hand part. Without
    // a separator the right side is empty, not the whole text.
    EXPECT_EQ(UtilForString::leftHandSide(QStringLiteral("a?b?c"), QStringLiteral("?")), u"a");
    EXPECT_EQ(UtilForString::rightHandSide(QStringLiteral("a?b?c"), QStringLiteral("?")), u"b?c");
    EXPECT_EQ(UtilForString::rightHandSide(QStringLiteral("abc"), QStringLiteral("?")), u"");
    EXPECT_FALSE(UtilForString::contains(QString(), QString()));
    EXPECT_TRUE(UtilForString::endsWith(QStringLiteral("a/"), QStringLiteral("/")));
    EXPECT_FALSE(UtilForString::endsWith(QString(), QStringLiteral("/")));
    // Spaces and tabs alone count as empty.
    EXPECT_FALSE(UtilForString::isNotEmpty(QStringLiteral("  \t")));

    EXPECT_EQ(UtilForString::toLowerString(QStringLiteral("I")), u"i");
    EXPECT_EQ(UtilForString::toLowerString(QStringLiteral("İ")), QStringLiteral("i\u0307"));

    const QString guid = UtilForString::getGuid();
    // 32 hex digits and 4 hyphens, without braces. Index 14 opens the third group (8 + 1 + 4 + 1)
    // and holds the version, 4 for a random UUID.
    EXPECT_EQ(guid.size(), 36);
    EXPECT_EQ(guid, guid.toLower());
    EXPECT_EQ(guid[14], u'4');
    EXPECT_NE(guid, UtilForString::getGuid());

    // The bytes encoded are UTF-8: ğ is C4 9F, two bytes, hence three symbols and one padding
    // sign.
    EXPECT_EQ(UtilForString::base64Encode(QStringLiteral("ğ")), u"xJ8=");
}

TEST(UtilForStringTest, HtmlEntities)
{
    EXPECT_EQ(UtilForString::encodeForHtmlEntities(QStringLiteral("<a href=\"x\">'&'</a>")),
              u"&lt;a href=&quot;x&quot;&gt;&apos;&amp;&apos;&lt;/a&gt;");
    // One escaping, three modes: what each changes beyond & < >.
    const QString mixed = QStringLiteral("a<b>&\"'") + QChar(0xA0);
    EXPECT_EQ(UtilForString::escapeHtml(mixed, HtmlEscape::entities),
              QStringLiteral("a&lt;b&gt;&amp;&quot;&apos;") + QChar(0xA0));
    // Text mode leaves both quotes alone but writes the no-break space as an entity.
    EXPECT_EQ(UtilForString::escapeHtml(mixed, HtmlEscape::text),
              QStringLiteral("a&lt;b&gt;&amp;\"'&nbsp;"));
    // The single quote stays as it is, so this result belongs between double quotes.
    EXPECT_EQ(UtilForString::escapeHtml(mixed, HtmlEscape::attribute),
              QStringLiteral("a&lt;b&gt;&amp;&quot;'&nbsp;"));
    // Decoding makes a single pass: &amp;amp; becomes &amp; and is not decoded again. 351 and hex
    // 15F are the same letter, ş. An unknown name or a bare & is kept as written.
    EXPECT_EQ(UtilForString::decodeForHtmlEntities(
                      QStringLiteral("&lt;b&gt; &amp;amp; &#351; &#x15F; &Ccedil; &nosuch; & ;")),
              QStringLiteral("<b> &amp; ş ş Ç &nosuch; & ;"));
    // Tags and line ends pass through untouched, since only entities are replaced.
    EXPECT_EQ(UtilForString::decodeForHtmlEntities(QStringLiteral("a\r\n&quot;</textarea>")),
              QStringLiteral("a\r\n\"</textarea>"));
}

TEST(UtilForStringTest, JsonShapeAndMapDecoding)
{
    // Only the outer shape is looked at: after trimming, an opening and a separate closing brace.
    // {x} passes although it is not valid JSON, so a true answer does not mean the text will
    // parse.
    EXPECT_TRUE(UtilForString::isJsonString(QStringLiteral("  {x} ")));
    EXPECT_FALSE(UtilForString::isJsonString(QStringLiteral("{")));
    EXPECT_FALSE(UtilForString::isJsonString(QStringLiteral("[1]")));

    EXPECT_EQ(UtilForString::getAsMap(QStringLiteral(R"({"a":1})")).size(), 1u);
    EXPECT_TRUE(UtilForString::getAsMap(QStringLiteral("{}")).empty());
    // Broken JSON and a list both give an empty map instead of an exception, so the caller cannot
    // tell them from "{}".
    EXPECT_TRUE(UtilForString::getAsMap(QStringLiteral("{bad")).empty());
    EXPECT_TRUE(UtilForString::getAsMap(QStringLiteral("[1]")).empty());
}

TEST(UtilForStringTest, MapToJsonStringSkipsAbsentAndEmpty)
{
    const JsonMap map = parse(R"({"a":1,"b":null,"c":"","d":"x"})").as_object();
    // The callback supplies the finished value text, quotes included, and an empty result drops
    // the entry. Here 1 becomes "1" in quotes, while b and c vanish without leaving a stray comma.
    const QString text = UtilForString::mapToJsonString(map, [](const JsonValue &v) {
        const QString s = UtilForString::getAsString(v);
        return s.isEmpty() ? QString() : QStringLiteral("\"") + s + QStringLiteral("\"");
    });
    EXPECT_EQ(text, u"{\"a\" : \"1\",\"d\" : \"x\"}");
}

TEST(UtilForStringTest, CleanNumberInTurkish)
{
    EXPECT_EQ(UtilForString::getAsCleanNumber(12.5), u"12,5");
    EXPECT_EQ(UtilForString::getAsCleanNumber(0.5), u"0,5");
    EXPECT_EQ(UtilForString::getAsCleanNumber(3.0), u"3");
    // Five decimals at most, a decimal comma and no thousands separator.
    EXPECT_EQ(UtilForString::getAsCleanNumber(1234.123456), u"1234,12346");
    // This rounds to zero at five decimals, and the minus sign must go with it.
    EXPECT_EQ(UtilForString::getAsCleanNumber(-0.000001), u"0");
    EXPECT_EQ(UtilForString::getAsCleanNumber(-2.25), u"-2,25");
}

} // namespace
