#pragma once

#include "app/features/gorev_yonetimi/web_form/entity_map_bean.h"
#include "app/features/gorev_yonetimi/web_form/tagged_string.h"
#include "app/features/gorev_yonetimi/web_form/value_variant.h"
#include "shared/base/my_json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One entry of a server-defined form: a control type, an edit mode, a caption, the variable its
// value is sent under, the value and the options.
struct WebFormEntry
{
    // Control types.
    enum Type {
        separator = 0,
        multiLineText = 2,
        wholeNumber = 3,
        longNumber = 4,
        decimalNumber = 5,
        dateOrTime = 6,
        switchOff = 7,
        switchOn = 8,
        html = 11,
    };
    // Edit modes; any other is editable.
    enum EditType { editable = 0, required = 1, readOnly = 2, hidden = 3 };

    qint64 type = 0;
    QString description;
    QString variable;
    ValueVariant value;
    qint64 editType = 0;
    QList<TaggedString> enumItems;
    std::optional<EntityMapBean> options;

    // "expression" is the service's own business and dropped.
    static WebFormEntry fromJson(const JsonMap &json);
    // One object gives one entry, an array its objects in order, anything else none.
    static QList<WebFormEntry> loadList(const JsonValue &json);

    bool hasEnumItems() const { return !enumItems.isEmpty(); }
    // The first item with that tag, or nullptr.
    const TaggedString *findEnum(qint64 tag) const;

    // How a date-time of this entry is sent: only a date entry (type 6 with options whose "ef"
    // is 0 or 1) sends the day alone; date-and-time and time entries keep the time.
    ValueVariant::DateKind dateKind() const;
    // The value a date or time control chose (none for none), with this entry's kind.
    void setDateTime(const std::optional<QDateTime> &dateTime);
};
