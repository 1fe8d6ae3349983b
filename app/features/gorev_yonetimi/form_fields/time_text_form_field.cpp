#include "app/features/gorev_yonetimi/form_fields/time_text_form_field.h"

#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/date_util.h"
#include "app/features/gorev_yonetimi/form_fields/time_chooser.h"
#include "shared/base/my_date.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/kit_dialog.h"
#include "shared/ui/kit_icons.h"

#include <QRegularExpression>
#include <QToolButton>

TimeTextFormField::TimeTextFormField(Params params, QWidget *parent)
    : TypedTextFormField(params.labelText, params.readOnly, parent)
    , m_kind(params.kind)
    , m_controller(params.controller ? params.controller : new DateEditingController({}, this))
{
    setObjectName(QStringLiteral("timeTextFormField"));
    if (!isReadOnly()) {
        m_clock = KitIcons::iconButton(
                QStringLiteral("schedule"), ThemeData::current().colorScheme.primary, 24, 40);
        m_clock->setObjectName(QStringLiteral("clockButton"));
        connect(m_clock, &QToolButton::clicked, this, &TimeTextFormField::openPicker);
        addTrailing(m_clock);
    }
    connect(m_controller, &DateEditingController::changed, this, &TimeTextFormField::holderChanged);
    start();
}

std::optional<QTime> TimeTextFormField::parse(const QString &text, TimeEditingType kind)
{
    static const QRegularExpression minutes(QStringLiteral(R"(^(\d{2}):(\d{2})$)"));
    static const QRegularExpression seconds(QStringLiteral(R"(^(\d{2}):(\d{2}):(\d{2})$)"));
    const bool withSeconds = kind == TimeEditingType::seconds;
    const QRegularExpressionMatch m = (withSeconds ? seconds : minutes).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QTime time(
            m.captured(1).toInt(), m.captured(2).toInt(), withSeconds ? m.captured(3).toInt() : 0);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QDateTime TimeTextFormField::onHeldDay(QTime time) const
{
    const QDate day = m_controller && m_controller->value() ? m_controller->value()->date()
                                                            : MyDate::now().date();
    return QDateTime(day, time);
}

void TimeTextFormField::parseIntoSelected(const QString &text)
{
    const std::optional<QTime> time = parse(text, m_kind);
    m_selected = time ? std::optional<QDateTime>(onHeldDay(*time)) : std::nullopt;
}

bool TimeTextFormField::selectedMatchesHolder() const
{
    const std::optional<QDateTime> held = m_controller ? m_controller->value() : std::nullopt;
    return m_kind == TimeEditingType::seconds ? DateUtil::timeEqualsSeconds(m_selected, held)
                                              : DateUtil::timeEquals(m_selected, held);
}

void TimeTextFormField::writeSelectedToHolder()
{
    if (m_controller)
        m_controller->setValue(m_selected);
}

QString TimeTextFormField::holderText() const
{
    return m_controller ? UtilForString::getAsDateFormated(m_controller->value(),
                                                           EditingTypes::pattern(m_kind))
                        : QString();
}

bool TimeTextFormField::textParses(const QString &text) const
{
    return text.isEmpty() || parse(text, m_kind).has_value();
}

QString TimeTextFormField::invalidMessage() const
{
    return QStringLiteral("Zaman geçerli bir biçimde girilmemiştir.");
}

void TimeTextFormField::openPicker()
{
    const QTime start = m_controller && m_controller->value() ? m_controller->value()->time()
                                                              : MyDate::now().time();
    KitDialog *dialog = TimeChooser::open(this, start, m_kind == TimeEditingType::seconds);
    connect(dialog, &KitDialog::answered, this, [this](const QVariant &answer) {
        if (answer.typeId() != QMetaType::QTime || !m_controller)
            return;
        m_controller->setValue(onHeldDay(answer.toTime()));
        holderChanged();
    });
}
