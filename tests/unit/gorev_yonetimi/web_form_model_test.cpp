/*
 * Checks the form model without its widgets, from reading the JSON of a form to writing the values
 * back. Entries are parsed into a model, their values are set directly, as a control would do, and
 * validate() and saveToMap() then read them from there. A value can be none, JSON or a date-time,
 * and much here rests on telling none from an empty text. The last test covers the registry that
 * leads from an entry's name to its control, and needs real widgets for it.
 */
#include "app/features/gorev_yonetimi/web_form/data_converter.h"
#include "app/features/gorev_yonetimi/web_form/value_binding_registry.h"
#include "app/features/gorev_yonetimi/web_form/web_form_binding.h"
#include "app/features/gorev_yonetimi/web_form/web_form_model.h"
#include "shared/base/util_for_json.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

namespace {

// parse() throws on malformed text, so a mistake in a literal ends the test there and does not
// pass as an empty form.
JsonValue json(std::string_view text)
{
    return boost::json::parse(text);
}

// The text must hold an object at its top level. The parsed value is a temporary that ends with
// the return statement, so the model cannot go on referring to it.
WebFormModel form(std::string_view text)
{
    return WebFormModel::fromJson(json(text).as_object());
}

// A single object is accepted where an array is usual, for the entries and for the enum items.
// Members of the wrong kind are dropped without failing the rest: the 7 among the entries, the 5
// among the items, an enum that is a number, options that are a text.
TEST(WebFormModelTest, EntriesEnumItemsAndOptionsByTheirJsonKind)
{
    const WebFormModel one = form(
            R"({"entries": {"type": "6", "description": "Teslim", "variable": "d", "value": 4,
                "editType": 1, "expression": "a > b",
                "enum": {"text": "Evet", "tag": 1, "value": "x"}, "options": {"ef": 2, "id": 9}}})");
    ASSERT_EQ(one.entries.size(), 1);
    const WebFormEntry &e = one.entries[0];
    EXPECT_EQ(e.type, 6);
    EXPECT_EQ(e.description, QStringLiteral("Teslim"));
    EXPECT_EQ(e.variable, QStringLiteral("d"));
    EXPECT_EQ(e.value.json(), JsonValue(4));
    EXPECT_EQ(e.editType, 1);
    ASSERT_EQ(e.enumItems.size(), 1);
    EXPECT_EQ(e.enumItems[0], (TaggedString{QStringLiteral("Evet"), 1}));
    ASSERT_TRUE(e.options);
    // readInt() takes "ef" and is not misled by the other number, 9 under "id".
    EXPECT_EQ(e.options->readInt(), 2);
    EXPECT_TRUE(e.options->contains("id")); // read and kept like any key

    const WebFormModel array = form(
            R"({"entries": [{"variable": "a", "enum": [{"text": "Bir", "tag": 1}, {"text": "İki", "tag": 2}, 5]},
                            7,
                            {"variable": "b", "enum": 3, "options": "ef=1", "value": null}]})");
    ASSERT_EQ(array.entries.size(), 2); // the number between them is no entry
    EXPECT_EQ(array.entries[0].enumItems.size(), 2);
    // Looks up by tag, not by position, and gives null for a tag that no item has.
    EXPECT_EQ(array.entries[0].findEnum(2)->text, QStringLiteral("İki"));
    EXPECT_EQ(array.entries[0].findEnum(3), nullptr);
    EXPECT_FALSE(array.entries[1].hasEnumItems());
    EXPECT_FALSE(array.entries[1].options);
    EXPECT_TRUE(array.entries[1].value.isNone());
    // Defaults of an entry without keys.
    EXPECT_EQ(array.entries[0].type, 0);
    EXPECT_EQ(array.entries[0].editType, 0);
    EXPECT_EQ(array.entries[0].description, QString());

    EXPECT_TRUE(form(R"({"entries": 3})").entries.isEmpty());
    EXPECT_TRUE(form(R"({})").entries.isEmpty());
}

// Numbers are cut towards zero, so -3.7 gives -3. Text counts only as a whole number, so "2.5"
// gives 0 and not 2, and what does not fit into 64 bits gives 0 as well. As a boolean, true, "1"
// and "true" are accepted, but the number 1 is not.
TEST(WebFormModelTest, ConvertersAndOptions)
{
    const struct
    {
        const char *value;
        qint64 toInt;
        bool toBoolean;
    } rows[] = {
            {"3.7", 3, false},
            {"-3.7", -3, false},
            {R"("3")", 3, false},
            {R"("-12")", -12, false},
            {R"("2.5")", 0, false},
            {R"("abc")", 0, false},
            {"true", 0, true},
            {"false", 0, false},
            {R"("1")", 1, true},
            {R"("true")", 0, true},
            {R"("TRUE")", 0, false},
            {"1", 1, false},
            {"null", 0, false},
            {"1e300", 0, false},
            {R"("99999999999999999999")", 0, false},
    };
    for (const auto &row : rows) {
        const JsonValue v = json(row.value);
        EXPECT_EQ(DataConverter::toInt(v), row.toInt) << row.value;
        EXPECT_EQ(DataConverter::toBoolean(v), row.toBoolean) << row.value;
        EXPECT_EQ(DataConverter::toInt(ValueVariant(v)), row.toInt) << row.value;
    }

    // The two readers use different keys: readInt() looks at "ef" and readBoolean() at "title", so
    // each finds nothing in the other's map.
    EXPECT_EQ(EntityMapBean(JsonMap{{"title", "1"}}).readInt(), 0);
    EXPECT_TRUE(EntityMapBean(JsonMap{{"title", "1"}}).readBoolean());
    EXPECT_FALSE(EntityMapBean(JsonMap{{"ef", 3}}).readBoolean());
    EXPECT_EQ(EntityMapBean(JsonMap{{"ef", "3"}}).readInt(), 3);
    EXPECT_EQ(EntityMapBean(JsonMap{{"ef", 3.7}}).readInt(), 3);
}

TEST(WebFormModelTest, ValueTextAndJson)
{
    EXPECT_EQ(ValueVariant().toString(), QStringLiteral("null"));
    EXPECT_EQ(ValueVariant(json("2.5")).toString(), QStringLiteral("2.5"));
    EXPECT_EQ(ValueVariant(json("12")).toString(), QStringLiteral("12"));
    EXPECT_EQ(ValueVariant::ofText(QStringLiteral("Raf")).toString(), QStringLiteral("Raf"));
    const QDateTime may7(QDate(2024, 5, 7), QTime(14, 5));
    // The date kind does not shorten this text; time and milliseconds stay.
    EXPECT_EQ(ValueVariant::ofDateTime(may7, ValueVariant::DateKind::date).toString(),
              QStringLiteral("2024-05-07 14:05:00.000"));
    EXPECT_TRUE(ValueVariant::ofDateTime(QDateTime(), ValueVariant::DateKind::date).isNone());
    EXPECT_TRUE(ValueVariant::ofText(QString()).json().is_string()); // the empty text is a value
}

// Entries 0 to 2 pass for different reasons: no name, not required, and an empty text, which
// counts as a value. The reported index is the place among all entries, so "c" is 3 and not the
// number of a failure.
TEST(WebFormModelTest, ValidateReportsTheFirstRequiredEntryWithoutAValue)
{
    WebFormModel model = form(R"({"entries": [
            {"variable": "", "editType": 1},
            {"variable": "a", "editType": 0},
            {"variable": "b", "editType": 1, "value": ""},
            {"variable": "c", "editType": 1, "description": "Sayılan", "value": null},
            {"variable": "d", "editType": 1}]})");
    std::optional<WebFormValidation> failed = model.validate();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->index, 3);
    EXPECT_EQ(failed->entry.variable, QStringLiteral("c"));
    EXPECT_EQ(failed->entry.description, QStringLiteral("Sayılan"));
    EXPECT_EQ(failed->message, QStringLiteral("Alan için değer verilmesi zorunludur."));

    model.entries[3].value = ValueVariant::ofText(QString());
    failed = model.validate();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->entry.variable, QStringLiteral("d"));
    // Zero is a value too, so the last required entry is satisfied.
    model.entries[4].value = ValueVariant(json("0"));
    EXPECT_FALSE(model.validate());
}

// The name "not" occurs twice: the later value wins, but the key keeps its first place. Read-only
// and hidden entries are written, the entry without a name is left out, and "bos" is written as
// null.
TEST(WebFormModelTest, SaveToMapWritesEveryNamedEntry)
{
    WebFormModel model = form(R"({"entries": [
            {"type": 2, "variable": "not", "value": "ilk"},
            {"type": 3, "variable": "adet", "editType": 2, "value": 5},
            {"type": 7, "variable": "gizli", "editType": 3, "value": true},
            {"type": 0, "variable": "", "value": "başlık"},
            {"type": 2, "variable": "bos"},
            {"type": 6, "variable": "gun", "options": {"ef": 0}},
            {"type": 6, "variable": "uzun", "options": {"ef": 1}},
            {"type": 6, "variable": "an", "options": {"ef": 2}},
            {"type": 6, "variable": "an2"},
            {"type": 6, "variable": "saat", "options": {"ef": 3}},
            {"type": 6, "variable": "dakika", "options": {"ef": "4"}},
            {"type": 6, "variable": "servis", "value": "2024-01-02 03:04:05"},
            {"type": 2, "variable": "not", "value": "son"}]})");
    const QDateTime may7(QDate(2024, 5, 7), QTime(14, 5));
    // The same moment goes into each, so the differences in the output come from the options
    // alone: "ef" 0 and 1 save the day, the others the day and time. The entry "servis" is not
    // touched and keeps its text.
    for (const char *name : {"gun", "uzun", "an", "an2", "saat", "dakika"}) {
        for (WebFormEntry &entry : model.entries) {
            if (entry.variable == QLatin1StringView(name))
                entry.setDateTime(may7);
        }
    }
    JsonMap map;
    model.saveToMap(map);
    EXPECT_EQ(UtilForJson::toJsonUtf8(map),
              R"({"not":"son","adet":5,"gizli":true,"bos":null,"gun":"2024-05-07",)"
              R"("uzun":"2024-05-07","an":"2024-05-07 14:05:00","an2":"2024-05-07 14:05:00",)"
              R"("saat":"2024-05-07 14:05:00","dakika":"2024-05-07 14:05:00",)"
              R"("servis":"2024-01-02 03:04:05"})");

    model.entries[5].setDateTime(std::nullopt);
    JsonMap cleared;
    model.saveToMap(cleared);
    // at() throws for a missing key, so this also shows that a cleared date is sent as null and
    // not left out.
    EXPECT_TRUE(cleared.at("gun").is_null());
}

TEST(WebFormModelTest, RegistryFocusesTheFirstBindingAndClearReleasesAll)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *other = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(other);
    window.show();

    ValueBindingRegistry registry;
    auto a = std::make_shared<WebFormBinding>(first);
    auto b = std::make_shared<WebFormBinding>(second);
    auto c = std::make_shared<WebFormBinding>(other);
    registry.add(QStringLiteral("adet"), a);
    registry.add(QStringLiteral("adet"), b);
    registry.add(QStringLiteral("not"), c);
    EXPECT_EQ(registry.bindingsOf(QStringLiteral("adet")).size(), 2);

    // Puts the focus elsewhere first, so that the next call has to move it.
    other->setFocus();
    EXPECT_TRUE(registry.focus(QStringLiteral("adet")));
    // The window's own record of its focus widget, which does not need the window to be active.
    EXPECT_EQ(window.focusWidget(), first);
    EXPECT_FALSE(registry.focus(QStringLiteral("yok")));
    EXPECT_EQ(window.focusWidget(), first);

    registry.clear();
    EXPECT_TRUE(registry.isEmpty());
    // The test still holds the bindings, so clear() has to detach each from its control, not just
    // forget it.
    for (const auto &binding : {a, b, c})
        EXPECT_EQ(binding->focusNode(), nullptr);
    EXPECT_FALSE(registry.focus(QStringLiteral("adet")));

    // A control that went away is not reached.
    auto gone = std::make_shared<WebFormBinding>(new QLineEdit);
    // The line edit has no parent, so it is deleted by hand. The binding stays registered, and
    // focus() must notice that its control is gone.
    delete gone->focusNode();
    registry.add(QStringLiteral("x"), gone);
    EXPECT_FALSE(registry.focus(QStringLiteral("x")));
}

} // namespace
