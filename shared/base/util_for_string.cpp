/*
 * Converts between JSON values, text, numbers and dates, giving a default or an empty result for
 * input it cannot read. Text is first read into an optional, and the public overloads put the
 * caller's default in place of an empty one. Date text likewise becomes an optional QDateTime,
 * which the formatting overloads hand on to a single formatter. The fast paths for ASCII numbers,
 * plain local dates and the two fixed date patterns must agree with the general paths beside them,
 * so a change to one side needs the same change on the other.
 */
#include "shared/base/util_for_string.h"

#include "shared/base/my_date.h"
#include "shared/base/util_for_json.h"
#include "shared/base/util_for_math.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUuid>

#include <gumbo.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Besides the blank, this takes the character codes 9 to 13, tab to carriage return.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// parseNumeric for a text of ASCII characters only, without going through a QString: the
// same grammar, the same trimming (for ASCII, QString trims exactly these spaces) and the
// same results.
std::optional<double> parseAsciiNumeric(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The sign is already gone, so "-NaN" is accepted too. Spelling is exact: "nan" has no digits
    // and is rejected further down.
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();

    const auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    size_t i = 0;
    const size_t n = text.size();
    size_t intDigits = 0, fracDigits = 0;
    // This scan only checks the grammar and counts digits; from_chars converts later. "5." and
    // ".5" pass, while "." fails because both counts stay zero.
    while (i < n && isDigit(text[i])) {
        ++i;
        ++intDigits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    // An exponent mark must be followed by digits, so "1e" and "1e+" are rejected instead of being
    // read as 1.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    // from_chars wants a digit before the point.
    char buffer[64];
    // Declared outside the branch because begin may point into it until the conversion is done.
    std::string owned;
    const char *begin = text.data();
    size_t size = n;
    // At least one digit was counted, so the text is not empty here. ".5" becomes "0.5" in the
    // stack buffer; only texts of 64 characters or more need the heap.
    if (text.front() == '.') {
        if (n + 1 <= sizeof buffer) {
            buffer[0] = '0';
            std::memcpy(buffer + 1, text.data(), n);
            begin = buffer;
        } else {
            owned = "0" + std::string(text);
            begin = owned.data();
        }
        ++size;
    }
    double result = 0;
    const auto res = std::from_chars(begin, begin + size, result);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity, underflow zero, as decimal readers usually do.
        const std::string_view digits(begin, size);
        const size_t e = digits.find_first_of("eE");
        const bool tiny
                = e != std::string_view::npos && digits.find('-', e) != std::string_view::npos;
        result = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc() || res.ptr != begin + size) {
        return std::nullopt;
    }
    // from_chars saw the text without its sign, so the sign is applied last. "-0" therefore gives
    // negative zero.
    return negative ? -result : result;
}

bool isAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A value read as a real number. Numbers are taken as they are: the text form they would
// otherwise go through ("5.0", the digits of a whole number) reads back to the same double,
// a whole number rounded to the nearest real as the decimal reader rounds it. Truth values,
// lists and maps have no numeric text form.
std::optional<double> numberOf(const JsonValue &value)
{
    switch (value.kind()) {
    case boost::json::kind::int64:
        return static_cast<double>(value.get_int64());
    case boost::json::kind::uint64:
        return static_cast<double>(value.get_uint64());
    case boost::json::kind::double_:
        return value.get_double();
    case boost::json::kind::string: {
        const boost::json::string &text = value.get_string();
        const std::string_view view(text.data(), text.size());
        // Text with other characters can still be a number, for instance one surrounded by
        // no-break spaces, which QString trims and the ASCII reader does not know. It takes the
        // slower path through parseNumeric.
        if (isAscii(view))
            return parseAsciiNumeric(view);
        return UtilForString::parseNumeric(toQString(text));
    }
    default:
        return std::nullopt;
    }
}

// Cuts towards zero: 5.9 gives 5 and -5.9 gives -5. Not-a-number, infinities and values outside
// the range give nothing, so callers fall back to their default. The range test must stay before
// the cast, because converting a real that does not fit is undefined behaviour.
std::optional<qint64> truncated(std::optional<double> d)
{
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    const double t = std::trunc(*d);
    // 2^63 itself is out of range; -2^63 is not.
    if (t >= 9223372036854775808.0 || t < -9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(t);
}

// Only these three spellings of each word count, without surrounding spaces. Other text is tried
// as a number, where just values above zero are true: "2" gives true, "0", "-1" and "NaN" give
// false, and "yes" gives nothing.
std::optional<bool> boolFromText(const QString &text)
{
    if (text == u"true" || text == u"TRUE" || text == u"True")
        return true;
    if (text == u"false" || text == u"FALSE" || text == u"False")
        return false;
    if (const auto d = UtilForString::parseNumeric(text))
        return *d > 0;
    return std::nullopt;
}

// The plain local forms servers write ("2024-03-05", "2024-03-05 14:07:09", "…T14:07:09.250")
// read without the general pattern: a four-digit year, the date with dashes, then optionally
// "T" or a blank, hours, minutes and seconds with colons and a fraction, and nothing after.
// These give exactly what the general pattern gives them. Nothing when the text is of another
// form (the caller then asks the pattern); a form it knows but no valid date or time gives none.
std::optional<std::optional<QDateTime>> readPlainLocalDateTime(std::string_view text)
{
    const auto digit = [&text](size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    // Does not check its characters or the length, so each range must have passed the digit tests
    // before this is called.
    const auto number = [&text](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    const auto twoDigitsAt = [&digit](size_t i) {
        return digit(i) && digit(i + 1);
    };
    // The length test comes first because positions 4 and 7 are then indexed directly.
    if (text.size() < 10 || !(digit(0) && digit(1) && digit(2) && digit(3)) || text[4] != '-'
        || !twoDigitsAt(5) || text[7] != '-' || !twoDigitsAt(8))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0, ms = 0;
    // From here on, end is the index of the first character not yet read. Hours, minutes and
    // seconds each move it by three, one separator and two digits, and reading may stop after any
    // of them: "2024-03-05 14" is 14:00.
    size_t end = 10;
    if (end < text.size()) {
        if ((text[end] != 'T' && text[end] != ' ') || !twoDigitsAt(end + 1))
            return std::nullopt;
        hour = number(end + 1, 2);
        end += 3;
        if (end < text.size()) {
            if (text[end] != ':' || !twoDigitsAt(end + 1))
                return std::nullopt;
            minute = number(end + 1, 2);
            end += 3;
        }
        if (end < text.size()) {
            if (text[end] != ':' || !twoDigitsAt(end + 1))
                return std::nullopt;
            second = number(end + 1, 2);
            end += 3;
        }
        if (end < text.size()) {
            if ((text[end] != '.' && text[end] != ',') || !digit(end + 1))
                return std::nullopt;
            size_t i = end + 1;
            int digits = 0;
            // Only the first three fraction digits count, further ones are skipped without
            // rounding: "2507" gives 250 ms.
            for (; digit(i); ++i, ++digits) {
                if (digits < 3)
                    ms = ms * 10 + (text[i] - '0');
            }
            // A short fraction is filled up on the right, since "25" means 250 ms and not 25.
            for (; digits < 3; ++digits)
                ms *= 10;
            end = i;
        }
        // Something follows the fraction, such as the "Z" in "09.250Z". Zones are left to the
        // general pattern.
        if (end != text.size())
            return std::nullopt;
    }
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(hour, minute, second, ms);
    // The outer optional is filled and the inner one empty: the form was recognised but the day or
    // time does not exist, as with "2024-02-30". The caller then gives up without trying the
    // pattern.
    if (!date.isValid() || !time.isValid())
        return std::optional<QDateTime>();
    return std::optional<QDateTime>(QDateTime(date, time, Qt::LocalTime));
}

// Writes the last digit first, going backwards from the end of the field, and pads with zeros: 7
// in two places gives "07". The value must not be negative, and digits beyond count are dropped.
// The pointer is moved past the field for the next write.
void appendDigits(char16_t *&out, int value, int count)
{
    for (int i = count - 1; i >= 0; --i, value /= 10)
        out[i] = char16_t(u'0' + value % 10);
    out += count;
}

// The two fixed patterns the service forms use, written without the general formatter, for
// the years it writes as four digits; nothing for any other pattern or year.
std::optional<QString> formatFixedPattern(const QDateTime &dateTime, const QString &pattern)
{
    // The layout written below is fixed in code, so it has to match what dbDateTimePattern
    // describes. If that pattern changes, the writing steps and the lengths 19 and 23 must change
    // with it.
    static const QString withSeconds = UtilForString::dbDateTimePattern();
    static const QString withMilliseconds = withSeconds + QStringLiteral(".zzz");
    const bool milliseconds = pattern == withMilliseconds;
    if (!milliseconds && pattern != withSeconds)
        return std::nullopt;
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    if (date.year() < 1000 || date.year() > 9999)
        return std::nullopt;
    // The characters start uninitialised, so the steps below have to fill exactly this length: 19
    // for date, blank and time, and four more for the point and milliseconds.
    QString text(milliseconds ? 23 : 19, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
    appendDigits(out, date.year(), 4);
    *out++ = u'-';
    appendDigits(out, date.month(), 2);
    *out++ = u'-';
    appendDigits(out, date.day(), 2);
    *out++ = u' ';
    appendDigits(out, time.hour(), 2);
    *out++ = u':';
    appendDigits(out, time.minute(), 2);
    *out++ = u':';
    appendDigits(out, time.second(), 2);
    if (milliseconds) {
        *out++ = u'.';
        appendDigits(out, time.msec(), 3);
    }
    return text;
}

} // namespace

// Numbers are true only above zero, so -1 is false. Null, lists, maps and text that is neither a
// truth word nor a number give the default.
bool UtilForString::getAsBool(const JsonValue &value, bool defaultValue)
{
    switch (value.kind()) {
    case boost::json::kind::bool_:
        return value.get_bool();
    case boost::json::kind::int64:
        return value.get_int64() > 0;
    case boost::json::kind::uint64:
        return value.get_uint64() > 0;
    case boost::json::kind::double_:
        return value.get_double() > 0; // not-a-number compares false
    case boost::json::kind::string:
        return boolFromText(toQString(value.get_string())).value_or(defaultValue);
    default:
        return defaultValue;
    }
}

bool UtilForString::getAsBool(const QString &text, bool defaultValue)
{
    return boolFromText(text).value_or(defaultValue);
}

// A null pointer gives the default; other text is read as UTF-8. The number overloads for plain C
// strings do the same.
bool UtilForString::getAsBool(const char *text, bool defaultValue)
{
    return text ? getAsBool(QString::fromUtf8(text), defaultValue) : defaultValue;
}

// "NaN" and "Infinity" in text are values here, not failures, so they are returned in place of the
// default.
double UtilForString::getAsDouble(const JsonValue &value, double defaultValue)
{
    return numberOf(value).value_or(defaultValue);
}

double UtilForString::getAsDouble(const QString &text, double defaultValue)
{
    return parseNumeric(text).value_or(defaultValue);
}

double UtilForString::getAsDouble(const char *text, double defaultValue)
{
    return text ? getAsDouble(QString::fromUtf8(text), defaultValue) : defaultValue;
}

// Goes through a real number, so the text "12.7" gives 12. "NaN" and "Infinity" have no whole form
// and give the default.
qint64 UtilForString::getAsInt(const JsonValue &value, qint64 defaultValue)
{
    return truncated(numberOf(value)).value_or(defaultValue);
}

qint64 UtilForString::getAsInt(const QString &text, qint64 defaultValue)
{
    return truncated(parseNumeric(text)).value_or(defaultValue);
}

qint64 UtilForString::getAsInt(const char *text, qint64 defaultValue)
{
    return text ? getAsInt(QString::fromUtf8(text), defaultValue) : defaultValue;
}

// Only null gives the default. A whole number stored as an integer gives "5", the same number
// stored as a real gives "5.0", and lists and maps become JSON text.
QString UtilForString::getAsString(const JsonValue &value, const QString &defVal)
{
    switch (value.kind()) {
    case boost::json::kind::null:
        return defVal;
    case boost::json::kind::bool_:
        return value.get_bool() ? QStringLiteral("true") : QStringLiteral("false");
    case boost::json::kind::int64:
        return QString::number(value.get_int64());
    case boost::json::kind::uint64:
        return QString::number(value.get_uint64());
    case boost::json::kind::double_:
        return realToString(value.get_double());
    case boost::json::kind::string:
        return toQString(value.get_string());
    case boost::json::kind::array:
    case boost::json::kind::object:
        return UtilForJson::toJsonText(value);
    }
    return defVal;
}

// Differs from getAsString: truth values are in capitals, null is a word, and integers and lists
// give only the name of their kind.
QString UtilForString::toStr(const JsonValue &value)
{
    switch (value.kind()) {
    case boost::json::kind::bool_:
        return value.get_bool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case boost::json::kind::double_:
        return realToString(value.get_double());
    case boost::json::kind::string:
        return toQString(value.get_string());
    case boost::json::kind::object:
        return UtilForJson::toJsonText(value);
    case boost::json::kind::null:
        return QStringLiteral("null");
    case boost::json::kind::int64:
    case boost::json::kind::uint64:
        return QStringLiteral("int");
    case boost::json::kind::array:
        return QStringLiteral("list");
    }
    return QString();
}

std::string UtilForString::realToStdString(double value)
{
    std::string out;
    appendReal(out, value);
    return out;
}

// Appends to out and never clears it, so callers can build a longer text in one buffer. The
// shortest digits that read back to the same double are taken from to_chars and then laid out
// again by the position of the decimal point.
void UtilForString::appendReal(std::string &out, double value)
{
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    // Zero is handled apart because it has no leading significant digit to place, and its sign is
    // kept.
    if (value == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }

    // The shortest round-trip form "[-]d[.ddd]e[+-]xx", split into sign, significant digits
    // and exponent.
    char sci[64];
    // A double needs at most 17 significant digits in this form, so both sci and the digits buffer
    // below are large enough.
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char *p = sci;
    if (*p == '-') {
        out.push_back('-');
        ++p;
    }
    char digits[32];
    int k = 0;
    // Collects the digits without the point and stops at the "e": "1.2345e+03" leaves "12345" with
    // k = 5.
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[k++] = *p;
    int exponent = 0;
    // from_chars does not accept a plus sign, so it is stepped over; a minus is read as part of
    // the number.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
    const int point = exponent + 1; // digits before the decimal point

    // Very large and very small values keep an exponent. 1e20 has point = 21 and is written out,
    // 1e21 becomes "1e+21"; 1e-6 has point = -5 and is written out, 1e-7 becomes "1e-7".
    if (point > 21 || point <= -6) {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits + 1, size_t(k - 1));
        }
        out.push_back('e');
        out.push_back(point - 1 >= 0 ? '+' : '-');
        char exp[8];
        const auto e = std::to_chars(exp, exp + sizeof exp, std::abs(point - 1));
        out.append(exp, e.ptr);
    } else if (point >= k) {
        // No digits remain behind the point: 1500 has digits "15" and point = 4, so two zeros are
        // added and the result is "1500.0". The ".0" marks it as a real.
        out.append(digits, size_t(k));
        out.append(size_t(point - k), '0');
        out += ".0";
    } else if (point > 0) {
        // The point falls inside the digits: "12345" with point = 4 gives "1234.5".
        out.append(digits, size_t(point));
        out.push_back('.');
        out.append(digits + point, size_t(k - point));
    } else {
        // The value is below one: 0.000123 has digits "123" and point = -3, which puts three zeros
        // after "0.".
        out += "0.";
        out.append(size_t(-point), '0');
        out.append(digits, size_t(k));
    }
}

QString UtilForString::realToString(double value)
{
    return QString::fromStdString(realToStdString(value));
}

// Accepts the whole trimmed text or nothing; "12 kg" is not read as 12. JSON strings of plain
// ASCII go through parseAsciiNumeric instead, so both must keep the same grammar, or a number
// would read differently depending on where it came from.
std::optional<double> UtilForString::parseNumeric(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    if (trimmed.isEmpty())
        return std::nullopt;
    QString body = trimmed;
    bool negative = false;
    // Only one sign is taken off. In "+-5" the second sign is no digit, so the text is rejected.
    if (body.startsWith(u'+') || body.startsWith(u'-')) {
        negative = body.startsWith(u'-');
        body.remove(0, 1);
    }
    if (body == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (body == u"Infinity")
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();

    // digits [ "." digits ] [ ("e"|"E") [sign] digits ], with at least one digit in the
    // mantissa.
    qsizetype i = 0;
    const qsizetype n = body.size();
    qsizetype intDigits = 0, fracDigits = 0;
    // isDigit also accepts digits of other scripts, which from_chars cannot read; the code limit
    // keeps to 0 to 9.
    while (i < n && body[i].isDigit() && body[i].unicode() < 128) {
        ++i;
        ++intDigits;
    }
    if (i < n && body[i] == u'.') {
        ++i;
        while (i < n && body[i].isDigit() && body[i].unicode() < 128) {
            ++i;
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    if (i < n && (body[i] == u'e' || body[i] == u'E')) {
        ++i;
        if (i < n && (body[i] == u'+' || body[i] == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < n && body[i].isDigit() && body[i].unicode() < 128) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;

    // The grammar check let only ASCII through, so this conversion gives one byte per character.
    std::string ascii = body.toStdString();
    // from_chars wants a digit before the point.
    if (ascii[0] == '.')
        ascii.insert(0, "0");
    double result = 0;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), result);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity, underflow zero, as decimal readers usually do.
        const size_t e = ascii.find_first_of("eE");
        const bool tiny = e != std::string::npos && ascii.find('-', e) != std::string::npos;
        result = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) {
        return std::nullopt;
    }
    return negative ? -result : result;
}

// "NaN" and "Infinity" count as numeric, with or without a sign.
bool UtilForString::isNumeric(const QString &text)
{
    return parseNumeric(text).has_value();
}

bool UtilForString::isInt(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^-?(([0-9]*))$"));
    return re.match(text).hasMatch();
}

// Text made of white space alone counts as empty.
bool UtilForString::isNotEmpty(const QString &text)
{
    return !text.trimmed().isEmpty();
}

bool UtilForString::isNotEmpty(const std::optional<QString> &text)
{
    return text && isNotEmpty(*text);
}

bool UtilForString::inArray(const QString &text, const QStringList &list)
{
    return list.contains(text);
}

QString UtilForString::toLowerString(const QString &text)
{
    return text.toLower();
}

// Cuts at the first separator: "a/b/c" with "/" gives "a". Without a separator in the text the
// result is empty, not the whole text.
QString UtilForString::leftHandSide(const QString &text, const QString &separator)
{
    if (text.isEmpty() || separator.isEmpty())
        return QString();
    const qsizetype pos = text.indexOf(separator);
    return pos < 0 ? QString() : text.left(pos);
}

QString UtilForString::rightHandSide(const QString &text, const QString &separator)
{
    if (text.isEmpty() || separator.isEmpty())
        return QString();
    const qsizetype pos = text.indexOf(separator);
    return pos < 0 ? QString() : text.mid(pos + 1);
}

// An empty text contains nothing here, not even an empty part.
bool UtilForString::contains(const QString &text, const QString &part)
{
    return !text.isEmpty() && text.contains(part);
}

bool UtilForString::endsWith(const QString &text, const QString &last)
{
    return !text.isEmpty() && QStringView(text).right(1) == last;
}

// Cuts at the last separator, so "1.2.3" with "." has the parent "1.2". A code without the
// separator, or with its last one at the very start, such as ".5", has no parent.
std::optional<QString> UtilForString::getParentCode(const QString &code, const QString &separator)
{
    if (code.isEmpty() || separator.isEmpty())
        return std::nullopt;
    const qsizetype pos = code.lastIndexOf(separator);
    if (pos <= 0)
        return std::nullopt;
    return code.left(pos);
}

// Longer text keeps its first 97 UTF-16 units and gets three dots, so the result has at most 100.
QString UtilForString::withMaxLength(const QString &text)
{
    if (text.size() <= 97)
        return text;
    return text.left(97) + QStringLiteral("...");
}

// A carriage return is not counted by itself, so "\r\n" is one line break.
int UtilForString::getNewLineCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ++count;
            if (i + 1 < text.size() && text[i + 1] == u'\r')
                ++i;
        }
    }
    return count;
}

QString UtilForString::getGuid()
{
    // A random (version 4) UUID as QUuid::createUuid makes it, from the securely seeded
    // generator: createUuid asks the system source for every call, which costs about a
    // microsecond, and a document reads thousands of lines.
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    QUuid uuid;
    std::memcpy(&uuid.data1, &words[0], sizeof uuid.data1);
    // The 16 random bytes are spread over the fields: data2 and data3 share the two halves of
    // words[1], and data4 takes words[2] and words[3] together. The variant and version bits must
    // be set after the copying, which would overwrite them.
    std::memcpy(&uuid.data2, &words[1], sizeof uuid.data2);
    std::memcpy(&uuid.data3, reinterpret_cast<const char *>(&words[1]) + 2, sizeof uuid.data3);
    std::memcpy(uuid.data4, &words[2], sizeof uuid.data4);
    uuid.data4[0] = (uuid.data4[0] & 0x3F) | 0x80; // the variant
    uuid.data3 = (uuid.data3 & 0x0FFF) | 0x4000;   // the version: random
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

// The bytes encoded are UTF-8, so a reader has to decode them as UTF-8 again. Base64 itself is
// ASCII, which makes the Latin-1 conversion lossless.
QString UtilForString::base64Encode(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Each input character is handled once, so the "&" of an inserted reference is not escaped again.
// The modes differ only for quotes, apostrophes and the no-break space: with entities, both quote
// characters are escaped and the no-break space stays as it is; with text, both quote characters
// stay.
QString UtilForString::escapeHtml(const QString &text, HtmlEscape mode)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += mode == HtmlEscape::text ? QStringLiteral("\"") : QStringLiteral("&quot;");
            break;
        case '\'':
            out += mode == HtmlEscape::entities ? QStringLiteral("&apos;") : QStringLiteral("'");
            break;
        case 0xA0:
            out += mode == HtmlEscape::entities ? QString(c) : QStringLiteral("&nbsp;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString UtilForString::encodeForHtmlEntities(const QString &text)
{
    return escapeHtml(text, HtmlEscape::entities);
}

namespace {

// The character(s) an HTML character reference stands for, by the HTML parser's own table;
// nothing when it is no known reference.
std::optional<QString> decodeReference(const QString &reference)
{
    // A textarea holds escapable raw text: references are decoded, nothing else is parsed.
    const QByteArray html = "<textarea>" + reference.toUtf8() + "</textarea>";
    // The parse tree belongs to this function and must be destroyed once, after the text has been
    // copied out of it.
    GumboOutput *output = gumbo_parse_with_options(
            &kGumboDefaultOptions, html.constData(), size_t(html.size()));
    std::optional<QString> result;
    // The parser builds a whole document around the fragment, so the textarea has to be searched
    // for. A std::function is used because the lambda calls itself, and once a result is set the
    // remaining calls return at once.
    std::function<void(const GumboNode *)> find = [&](const GumboNode *node) {
        if (result)
            return;
        if (node->type == GUMBO_NODE_ELEMENT) {
            const GumboVector &children = node->v.element.children;
            if (node->v.element.tag == GUMBO_TAG_TEXTAREA) {
                QString text;
                for (unsigned i = 0; i < children.length; ++i) {
                    const auto *child = static_cast<const GumboNode *>(children.data[i]);
                    if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE)
                        text += QString::fromUtf8(child->v.text.text);
                }
                result = text;
                return;
            }
            for (unsigned i = 0; i < children.length; ++i)
                find(static_cast<const GumboNode *>(children.data[i]));
        }
    };
    find(output->root);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    // The parser leaves an unknown reference as it was written, so unchanged text means that
    // nothing was decoded.
    if (result && *result != reference)
        return result;
    return std::nullopt;
}

} // namespace

// The pattern only picks candidates, which must end in a semicolon; the parser decides whether
// each is known. Text is decoded once and the output is not scanned again: "&amp;lt;" gives "&lt;"
// and not "<".
QString UtilForString::decodeForHtmlEntities(const QString &text)
{
    if (text.isEmpty())
        return QString();
    static const QRegularExpression re(
            QStringLiteral("&(#[0-9]{1,8}|#[xX][0-9a-fA-F]{1,8}|[A-Za-z][A-Za-z0-9]{0,40});"));
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        // Copies the stretch between the previous match and this one unchanged.
        out += QStringView(text).mid(last, match.capturedStart() - last);
        const QString reference = match.captured(0);
        // An unknown name such as "&foo;" is put back as it stood.
        out += decodeReference(reference).value_or(reference);
        last = match.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

// A quick test of the outer braces only, after trimming. The content is not parsed, and a list in
// square brackets is not accepted.
bool UtilForString::isJsonString(const QString &text)
{
    if (text.size() < 2)
        return false;
    const QString trimmed = text.trimmed();
    return trimmed.size() >= 2 && trimmed.startsWith(u'{') && trimmed.endsWith(u'}');
}

// Text that is no JSON object and an empty object both give an empty map, so callers cannot tell
// them apart. Two characters is the least an object can have.
JsonMap UtilForString::getAsMap(const QString &text)
{
    if (text.size() < 2)
        return JsonMap();
    auto map = UtilForJson::parseObject(text);
    if (!map || map->empty())
        return JsonMap();
    return std::move(*map);
}

// valueToText has to return finished text, with quotes where a string needs them, because it is
// inserted unchanged. Entries that are null or give empty text are left out: a = null and b = 5
// give {"b" : 5} when the function returns "5".
QString UtilForString::mapToJsonString(const JsonMap &map,
                                       const std::function<QString(const JsonValue &)> &valueToText)
{
    QString out = QStringLiteral("{");
    int counter = 0;
    for (const auto &entry : map) {
        if (entry.value().is_null())
            continue;
        const QString t = valueToText(entry.value());
        if (t.isEmpty())
            continue;
        // Counts only the entries written, so skipped ones at the start leave no stray comma.
        ++counter;
        if (counter > 1)
            out += u',';
        out += u'"' + toQString(entry.key()) + QStringLiteral("\" : ") + t;
    }
    out += u'}';
    return out;
}

// An invalid date gives an empty optional, so a filled result here starts from a valid one.
std::optional<QDateTime> UtilForString::getAsDateTime(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return std::nullopt;
    return MyDate::copyDateTime(dateTime);
}

// The dashes and colons are optional, so "20240305" is read too, and a zone is accepted only after
// a time. The groups are year, month, day, hour, minute, second, fraction, the whole zone, its
// sign, and its hours and minutes.
std::optional<QDateTime> UtilForString::getAsDateTime(const QString &text)
{
    static const QRegularExpression re(QStringLiteral(
            R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
            R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    const int day = m.captured(3).toInt();
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    int ms = 0;
    // Pads and then cuts to three digits: "5" becomes "5000" and then 500 ms.
    // readPlainLocalDateTime must give the same milliseconds.
    if (!m.captured(7).isEmpty())
        ms = QString(m.captured(7) + QStringLiteral("000")).left(3).toInt();
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    // The pattern checks only the number of digits, so month 13 or hour 25 is caught here.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (m.captured(8).isEmpty())
        return QDateTime(date, time, Qt::LocalTime);
    // With a zone: the same instant, in UTC.
    int offsetSecs = 0;
    // For "Z" there is no sign group and the offset stays zero. In "+02" the minutes are missing,
    // and their empty text converts to 0.
    if (!m.captured(9).isEmpty()) {
        const int sign = m.captured(9) == u"-" ? -1 : 1;
        offsetSecs = sign * (m.captured(10).toInt() * 3600 + m.captured(11).toInt() * 60);
    }
    QDateTime utc(date, time, Qt::UTC);
    // Local time is ahead of UTC by the offset, so the offset is subtracted: 14:07:09+02:00 gives
    // 12:07:09 UTC.
    return utc.addSecs(-offsetSecs);
}

// Only strings are read as dates; a number is not taken as a timestamp.
std::optional<QDateTime> UtilForString::getAsDateTime(const JsonValue &value)
{
    if (!value.is_string())
        return std::nullopt;
    const boost::json::string &text = value.get_string();
    // A filled outer optional is final, even when it holds no date. Only forms the plain reader
    // does not know reach the slower pattern.
    if (const auto read = readPlainLocalDateTime(std::string_view(text.data(), text.size())))
        return *read;
    return getAsDateTime(toQString(text));
}

// The other overloads end here. An invalid date gives empty text, and the fixed patterns are tried
// first to avoid the general formatter.
QString UtilForString::getAsDateFormated(const QDateTime &dateTime, const QString &pattern)
{
    if (!dateTime.isValid())
        return QString();
    if (auto fixed = formatFixedPattern(dateTime, pattern))
        return *std::move(fixed);
    // The C locale keeps month and day names independent of the user's language settings.
    return QLocale::c().toString(dateTime, pattern);
}

QString UtilForString::getAsDateFormated(const std::optional<QDateTime> &dateTime,
                                         const QString &pattern)
{
    return dateTime ? getAsDateFormated(*dateTime, pattern) : QString();
}

QString UtilForString::getAsDateFormated(const MyDate &date, const QString &pattern)
{
    return getAsDateFormated(date.dateTime(), pattern);
}

// Unreadable text gives an empty result. Text with a zone is shown in UTC, since that is how it is
// read: "2024-03-05T14:07:09+02:00" prints 12:07:09.
QString UtilForString::getAsDateFormated(const QString &text, const QString &pattern)
{
    return getAsDateFormated(getAsDateTime(text), pattern);
}

QString UtilForString::getAsDateFormated(const JsonValue &value, const QString &pattern)
{
    return getAsDateFormated(getAsDateTime(value), pattern);
}

// Gives at most five decimals, without trailing zeros and with a decimal comma: 1234.5 becomes
// "1234.50000" and then "1234,5".
QString UtilForString::getAsCleanNumber(double number)
{
    if (!std::isfinite(number))
        return realToString(number);
    QString text = UtilForMath::formatWithPrecision(number, 5);
    // Zeros may be cut only behind a decimal point. From 1e21 up the text has an exponent, and
    // cutting there would turn "1.5e+30" into "1.5e+3".
    if (text.contains(u'.') && !text.contains(u'e')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A small negative number can round to nothing: -0.000001 gives "-0.00000", which is trimmed
    // to "-0".
    if (text == u"-0")
        text = QStringLiteral("0");
    // Comes last because the trimming above looks for the point.
    text.replace(u'.', u',');
    return text;
}
