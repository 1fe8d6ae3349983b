#include "app/features/gorev_yonetimi/web_form/web_form_entry.h"

#include "shared/base/util_for_map.h"

namespace {

// One object, or the objects of an array in order; elements that are not objects are skipped.
template<typename T>
QList<T> readObjects(const JsonValue &json)
{
    QList<T> out;
    if (const JsonMap *object = json.if_object()) {
        out.push_back(T::fromJson(*object));
    } else if (const JsonList *array = json.if_array()) {
        out.reserve(qsizetype(array->size()));
        for (const JsonValue &element : *array) {
            if (const JsonMap *item = element.if_object())
                out.push_back(T::fromJson(*item));
        }
    }
    return out;
}

} // namespace

WebFormEntry WebFormEntry::fromJson(const JsonMap &json)
{
    WebFormEntry entry;
    entry.type = UtilForMap::getAsInt(json, "type", 0);
    entry.description = UtilForMap::getAsString(json, "description");
    entry.variable = UtilForMap::getAsString(json, "variable");
    if (const JsonValue *value = json.if_contains("value"))
        entry.value = ValueVariant(*value);
    entry.editType = UtilForMap::getAsInt(json, "editType", 0);
    if (const JsonValue *items = json.if_contains("enum"))
        entry.enumItems = readObjects<TaggedString>(*items);
    if (const JsonValue *options = json.if_contains("options")) {
        if (const JsonMap *object = options->if_object())
            entry.options = EntityMapBean(*object);
    }
    return entry;
}

QList<WebFormEntry> WebFormEntry::loadList(const JsonValue &json)
{
    return readObjects<WebFormEntry>(json);
}

const TaggedString *WebFormEntry::findEnum(qint64 tag) const
{
    for (const TaggedString &item : enumItems) {
        if (item.tag == tag)
            return &item;
    }
    return nullptr;
}

ValueVariant::DateKind WebFormEntry::dateKind() const
{
    if (type == dateOrTime && options) {
        const qint64 ef = options->readInt();
        if (ef == 0 || ef == 1)
            return ValueVariant::DateKind::date;
    }
    return ValueVariant::DateKind::dateTime;
}

void WebFormEntry::setDateTime(const std::optional<QDateTime> &dateTime)
{
    value = dateTime ? ValueVariant::ofDateTime(*dateTime, dateKind()) : ValueVariant();
}
