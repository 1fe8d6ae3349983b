#include "app/features/gorev_yonetimi/web_form/web_form_model.h"

WebFormModel WebFormModel::fromJson(const JsonMap &json)
{
    WebFormModel model;
    if (const JsonValue *entries = json.if_contains("entries"))
        model.entries = WebFormEntry::loadList(*entries);
    return model;
}

std::optional<WebFormValidation> WebFormModel::validate() const
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const WebFormEntry &entry = entries[i];
        if (!entry.variable.isEmpty() && entry.editType == WebFormEntry::required
            && entry.value.isNone())
            return WebFormValidation{
                    i, entry, QStringLiteral("Alan için değer verilmesi zorunludur.")};
    }
    return std::nullopt;
}

void WebFormModel::saveToMap(JsonMap &map) const
{
    for (const WebFormEntry &entry : entries) {
        if (!entry.variable.isEmpty())
            map[entry.variable.toStdString()] = entry.value.toJson();
    }
}
