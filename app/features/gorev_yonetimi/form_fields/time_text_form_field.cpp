/*
 * Edits the time of day of a date-time and keeps its day. Typed text goes through parse() and the
 * clock button through TimeChooser; both results pass onHeldDay(), which joins the time to the
 * held day, or to today when nothing is held. The base class then compares by time alone and
 * writes the full date-time to the holder.
 */
#include "app/features/gorev_yonetimi/form_fields/time_text_form_field.h"

#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/date_util.h"
#include "app/features/gorev_yonetimi/form_fields/time_chooser.h"
#include "shared/base/my_date.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/kit_dialog.h"
#include "shared/ui/kit_icons.h"

#include <QRegularExpression>
#include <QToolButton>

// The comparison follows the kind: with minutes only, a held 09:15:40 equals a typed "09:15",
// whose seconds are 0.
TimeTextFormField::TimeTextFormField(Params params, QWidget *parent)
    : DateValueTextFormField(params.labelText,
                             params.readOnly,
                             params.controller,
                             EditingTypes::pattern(params.kind),
                             params.kind == TimeEditingType::seconds ? &DateUtil::timeEqualsSeconds
                                                                     : &DateUtil::timeEquals,
                             parent)
    , m_kind(params.kind)
{
    setObjectName(QStringLiteral("timeTextFormField"));
    if (!isReadOnly()) {
        m_clock = KitIcons::iconButton(
                QStringLiteral("schedule"), ThemeData::current().colorScheme.primary, 24, 40);
        m_clock->setObjectName(QStringLiteral("clockButton"));
        connect(m_clock, &QToolButton::clicked, this, &TimeTextFormField::openPicker);
        addTrailing(m_clock);
    }
    // Last, since the steps before it set up the kind and the trailing button, and virtual calls
    // reach this class only from its own constructor on.
    start();
}

std::optional<QTime> TimeTextFormField::parse(const QString &text, TimeEditingType kind)
{
    // Two digits are required for each part, so "9:15" is refused and "09:15" passes.
    static const QRegularExpression minutes(QStringLiteral(R"(^(\d{2}):(\d{2})$)"));
    static const QRegularExpression seconds(QStringLiteral(R"(^(\d{2}):(\d{2}):(\d{2})$)"));
    const bool withSeconds = kind == TimeEditingType::seconds;
    const QRegularExpressionMatch m = (withSeconds ? seconds : minutes).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(
            m.captured(1).toInt(), m.captured(2).toInt(), withSeconds ? m.captured(3).toInt() : 0);
    // The patterns allow any digits; "24:00" and "12:60" match but are not valid times and give
    // none.
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// With 05.03.2024 14:30 held, 09:15 becomes 05.03.2024 09:15. The holder is read on each call, so
// the result follows the day held at that moment.
QDateTime TimeTextFormField::onHeldDay(QTime time) const
{
    const std::optional<QDateTime> value = held();
    return QDateTime(value ? value->date() : MyDate::now().date(), time);
}

std::optional<QDateTime> TimeTextFormField::parseText(const QString &text) const
{
    const std::optional<QTime> time = parse(text, m_kind);
    // Parsing fails on the time alone; the day is filled in afterwards and is never part of the
    // text.
    return time ? std::optional<QDateTime>(onHeldDay(*time)) : std::nullopt;
}

QString TimeTextFormField::invalidMessage() const
{
    return QStringLiteral("Zaman geçerli bir biçimde girilmemiştir.");
}

void TimeTextFormField::openPicker()
{
    const std::optional<QDateTime> value = held();
    // The chooser opens at the held time, or at the current time when nothing is held.
    const QTime start = value ? value->time() : MyDate::now().time();
    KitDialog *dialog = TimeChooser::open(this, start, m_kind == TimeEditingType::seconds);
    // With the field as context object, Qt drops the connection when the field is destroyed, so
    // capturing this needs no guarded pointer.
    connect(dialog, &KitDialog::answered, this, [this](const QVariant &answer) {
        // Closing without a choice carries no QTime, and the held value then stays. The day is
        // looked up when the answer comes, not when the dialog opens.
        if (answer.typeId() == QMetaType::QTime)
            choose(onHeldDay(answer.toTime()));
    });
}
