/*
 * Checks how texts become date-times and how date-times become texts again.
 * UtilForString::getAsDateTime gives an optional that is empty for a text it can't read, in local
 * time when the text names no zone and in UTC when it does. The quick paths, for JSON texts and
 * for the fixed patterns, are compared with the general ones over many inputs, so that both must
 * change together. The last tests cover MyDate and the elapsed times, with FakeClock supplying the
 * current time.
 */
#include "shared/base/my_date.h"
#include "shared/base/util_for_date_time.h"
#include "shared/base/util_for_string.h"
#include "tests/support/fake_clock.h"

#include <QLocale>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The compact form "20240305T140709,5" takes a comma before the fraction, which the database
// pattern then leaves out. A signed six-digit year is read too. Dates and hours out of range are
// refused and not carried over: "2024-02-30" doesn't become the first of March.
TEST(UtilForDateTest, AcceptedTextsParse)
{
    const struct
    {
        const char *text;
        const char *localDbDateTime; // empty: does not parse
    } cases[] = {{"2024-03-05", "2024-03-05 00:00:00"},
                 {"20240305", "2024-03-05 00:00:00"},
                 {"2024-03-05 14:07:09", "2024-03-05 14:07:09"},
                 {"2024-03-05T14:07", "2024-03-05 14:07:00"},
                 {"20240305T140709,5", "2024-03-05 14:07:09"},
                 {"+002024-03-05", "2024-03-05 00:00:00"},
                 {"05.03.2024", ""},
                 {"2024-3-5", ""},
                 {"2024-02-30", ""},
                 {"2024-03-05 25:00:00", ""},
                 {"", ""},
                 {"yesterday", ""}};
    for (const auto &c : cases) {
        const auto parsed = UtilForString::getAsDateTime(QString::fromUtf8(c.text));
        if (*c.localDbDateTime == 0) {
            EXPECT_FALSE(parsed) << c.text;
            // There is no value to look into for a refused text, so the checks below are skipped.
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->timeSpec(), Qt::LocalTime) << c.text;
        EXPECT_EQ(UtilForString::getAsDbDateTime(*parsed), QString::fromUtf8(c.localDbDateTime));
    }
}

// The offset is subtracted to reach UTC: 14:07:09 at +03 is 11:07:09, and 01:07:09 at -02:30 is
// 03:37:09. A "Z" in either case and a blank before the offset are accepted.
TEST(UtilForDateTest, ZonesGiveTheSameInstantInUtc)
{
    const struct
    {
        const char *text;
        const char *utc;
    } cases[] = {{"2024-03-05T14:07:09.250Z", "2024-03-05T14:07:09.250"},
                 {"2024-03-05 14:07:09z", "2024-03-05T14:07:09.000"},
                 {"2024-03-05T14:07:09+03", "2024-03-05T11:07:09.000"},
                 {"2024-03-05T14:07:09 +0300", "2024-03-05T11:07:09.000"},
                 {"2024-03-05T01:07:09-02:30", "2024-03-05T03:37:09.000"}};
    for (const auto &c : cases) {
        const auto parsed = UtilForString::getAsDateTime(QString::fromUtf8(c.text));
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->timeSpec(), Qt::UTC) << c.text;
        EXPECT_EQ(parsed->toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")),
                  QString::fromUtf8(c.utc));
    }
}

// Server texts read from JSON take a shorter road for their common forms: every text, of
// those forms or near them, reads as its QString does.
TEST(UtilForDateTest, JsonTextsReadAsTheirText)
{
    // Valid starting points only: date alone, with minutes, seconds or a fraction, and with both
    // kinds of zone. The near misses are derived from them below.
    const char *forms[] = {"2024-03-05",
                           "2024-03-05 14:07:09",
                           "2024-03-05T14:07",
                           "2024-03-05T14:07:09.250",
                           "2024-03-05 14:07:09,123456",
                           "2024-12-31T23:59:59.9Z",
                           "2024-02-29 00:00:00 +03:00"};
    // Digits, the separators and zone marks of the forms, a line break and a letter that belongs
    // to none of them.
    const char replacements[] = "0259T :.,-+Zz\nx";
    std::vector<std::string> texts;
    for (const std::string form : forms) {
        // Every prefix, from the empty text to the full form, to catch texts cut off in the middle
        // of a field.
        for (size_t length = 0; length <= form.size(); ++length)
            texts.push_back(form.substr(0, length));
        // At each position a character is first replaced, then inserted. With '0' at index 4,
        // "2024-03-05" gives "2024003-05" and "20240-03-05".
        for (size_t i = 0; i < form.size(); ++i) {
            for (const char c : std::string_view(replacements)) {
                std::string changed = form;
                changed[i] = c;
                texts.push_back(changed);
                texts.push_back(form.substr(0, i) + c + form.substr(i));
            }
        }
    }
    // The loop above inserts before existing characters and so never appends one; the line break
    // at the end is added by hand.
    texts.push_back("2024-03-05 14:07:09\n");
    // Arabic-Indic digits are digits to Unicode but take two bytes each in UTF-8. Both readers
    // must agree on them, whatever the answer is.
    texts.push_back("٢٠٢٤-03-05");
    int parsed = 0;
    for (const std::string &text : texts) {
        const auto fromJson = UtilForString::getAsDateTime(JsonValue(text));
        const auto fromText = UtilForString::getAsDateTime(QString::fromStdString(text));
        ASSERT_EQ(fromJson.has_value(), fromText.has_value()) << text;
        if (!fromJson)
            continue;
        ++parsed;
        EXPECT_EQ(*fromJson, *fromText) << text;
        // Equality of QDateTime compares the instant alone, so the time spec needs its own check.
        EXPECT_EQ(fromJson->timeSpec(), fromText->timeSpec()) << text;
    }
    // If both readers refused everything, the loop would pass without comparing a single date;
    // this minimum rules that out.
    EXPECT_GT(parsed, 100);
}

// The service's fixed patterns are written without the general formatter: as it writes them.
TEST(UtilForDateTest, FixedPatternsWriteAsTheFormatter)
{
    const QString patterns[] = {UtilForString::dbDateTimePattern(),
                                UtilForString::dbDateTimePattern() + QStringLiteral(".zzz"),
                                UtilForString::dbDatePattern()};
    // Years 1 and 999 need leading zeros, 1000 and 9999 are the ends of the four-digit range, and
    // 10000 and -44 lie outside it.
    for (const int year : {1, 999, 1000, 2024, 9999, 10000, -44}) {
        // The 5 milliseconds must be written as "005"; the other two times are the first and last
        // millisecond of a day.
        for (const QTime time : {QTime(0, 0), QTime(14, 7, 9, 5), QTime(23, 59, 59, 999)}) {
            for (const Qt::TimeSpec spec : {Qt::LocalTime, Qt::UTC}) {
                const QDateTime dateTime(QDate(year, 3, 5), time, spec);
                for (const QString &pattern : patterns)
                    EXPECT_EQ(UtilForString::getAsDateFormated(dateTime, pattern),
                              QLocale::c().toString(dateTime, pattern))
                            << year << " " << qPrintable(pattern);
            }
        }
    }
}

TEST(UtilForDateTest, FixedPatternsUseTheTwentyFourHourClock)
{
    // An afternoon hour and one just after midnight tell the clocks apart: a twelve-hour pattern
    // would write 02 and 12 where 14 and 00 are expected.
    const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
    EXPECT_EQ(UtilForString::getAsDbDate(afternoon), u"2024-03-05");
    EXPECT_EQ(UtilForString::getAsDbDateTime(afternoon), u"2024-03-05 14:07:09");
    EXPECT_EQ(UtilForString::getAsFormDate(afternoon), u"05.03.2024");
    EXPECT_EQ(UtilForString::getAsFormDateTime(afternoon), u"05.03.2024 14:07:09");
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 30, 0), Qt::LocalTime);
    EXPECT_EQ(UtilForString::getAsDbDateTime(midnight), u"2024-03-05 00:30:00");

    // ASCII digits whatever the user's language.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(UtilForString::getAsFormDateTime(afternoon), u"05.03.2024 14:07:09");
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(previous);
}

TEST(UtilForDateTest, FormattedFromValues)
{
    // Values that hold no date give an empty text and no error. The number 5 isn't taken for a
    // time stamp either.
    EXPECT_EQ(UtilForString::getAsDbDate(JsonValue()), u"");
    EXPECT_EQ(UtilForString::getAsDbDate(JsonValue(5)), u"");
    EXPECT_EQ(UtilForString::getAsDbDate(JsonValue("20240305")), u"2024-03-05");
    EXPECT_EQ(UtilForString::getAsFormDate(QStringLiteral("bad")), u"");
    const MyDate date(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58), Qt::LocalTime));
    EXPECT_EQ(UtilForString::getAsDbDateTime(date), u"2023-12-31 23:59:58");
    EXPECT_EQ(UtilForString::getAsDateFormated(date, QStringLiteral("yyyy/MM")), u"2023/12");
}

TEST(MyDateTest, CopyDropsFinerThanMillisecondsAndKeepsUtc)
{
    const QDateTime utc(QDate(2024, 3, 5), QTime(14, 7, 9, 250), Qt::UTC);
    // A copy that lost the time spec could still name the same instant and compare equal, which is
    // why the spec is checked apart from the value.
    const QDateTime copied = MyDate::copyDateTime(utc);
    EXPECT_EQ(copied, utc);
    EXPECT_EQ(copied.timeSpec(), Qt::UTC);
    const QDateTime local(QDate(2024, 3, 5), QTime(14, 7, 9, 250), Qt::LocalTime);
    EXPECT_EQ(MyDate::copyDateTime(local).timeSpec(), Qt::LocalTime);
    EXPECT_EQ(UtilForString::getAsDateTime(utc), utc);
}

TEST(MyDateTest, NowFollowsTheClockSeam)
{
    FakeClock clock;
    // Taken from the fake clock and not from the system, so the expected time is exactly what
    // MyDate() reads.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(clock.nowMs());
    EXPECT_EQ(MyDate().dateTime(), start);
    EXPECT_EQ(MyDate::nowAsString(), UtilForString::getAsFormDateTime(start));
    clock.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toMSecsSinceEpoch());
    EXPECT_EQ(MyDate::nowAsString(), u"05.03.2024 14:07:09");
    // Sets the clock back to start, or the elapsed times below would be measured from the date set
    // above.
    clock.setNow(start.toMSecsSinceEpoch());

    clock.advance(1500);
    EXPECT_EQ(UtilForDateTime::getElapsedTimeInMs(start), 1500);
    EXPECT_DOUBLE_EQ(UtilForDateTime::getElapsedTimeInSecs(start), 1.5);
    // This start lies 8500 ms ahead of the clock, which stands at start plus 1500. The result is
    // 0, not a negative number.
    EXPECT_EQ(UtilForDateTime::getElapsedTimeInMs(start.addMSecs(10'000)), 0);
    // With an explicit end the clock plays no part.
    EXPECT_EQ(UtilForDateTime::getElapsedTimeInMs(start, start.addMSecs(250)), 250);
}

} // namespace
