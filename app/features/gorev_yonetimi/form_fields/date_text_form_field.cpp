/*
 * Builds the date field on DateValueTextFormField: the constructor picks the pattern and the
 * comparison that fit the kind, and parse() turns typed text into a date-time. Menu entries and
 * pickers bypass the text and hand their value to choose(), which updates the holder first and the
 * text from it. Picker answers arrive through callbacks, so these hold the field by a guarded
 * pointer.
 */
#include "app/features/gorev_yonetimi/form_fields/date_text_form_field.h"

#include "app/features/gorev_yonetimi/form_fields/custom_date_time_picker.h"
#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/date_util.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_date.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/widget_util_for_form.h"
#include "shared/ui/kit_icons.h"

#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

#include <algorithm>

// The comparison is as fine as the pattern: for the date kinds a typed 05.03.2024, which parses to
// midnight, equals a held 05.03.2024 14:30.
DateTextFormField::DateTextFormField(Params params, QWidget *parent)
    : DateValueTextFormField(params.labelText,
                             params.readOnly,
                             params.controller,
                             EditingTypes::pattern(params.kind),
                             params.kind == DateEditingType::datetime ? &DateUtil::datetimeEquals
                                                                      : &DateUtil::dateEquals,
                             parent)
    , m_kind(params.kind)
{
    setObjectName(QStringLiteral("dateTextFormField"));
    // A read-only field gets no buttons, so the three pointers stay null and openPicker() and
    // openMenu() are never connected.
    if (!isReadOnly()) {
        const QColor color = ThemeData::current().colorScheme.primary;
        m_calendar = KitIcons::iconButton(QStringLiteral("calendar"), color, 24, 40);
        m_calendar->setObjectName(QStringLiteral("calendarButton"));
        connect(m_calendar, &QToolButton::clicked, this, &DateTextFormField::openPicker);
        addTrailing(m_calendar);

        m_menu = KitIcons::iconButton(
                QStringLiteral("more_vert"), color, 24, 40, QStringLiteral("Tarih Seçimi"));
        m_menu->setObjectName(QStringLiteral("dateMenuButton"));
        // Opened by the field itself: the tool button's own menu is placed by the screen, not
        // by the window, and runs an event loop of its own.
        m_dateMenu = new QMenu(m_menu);
        m_dateMenu->setObjectName(QStringLiteral("dateMenu"));
        m_dateMenu->addAction(QStringLiteral("Bugün"), this, [this] { choose(MyDate::now()); });
        m_dateMenu->addSeparator();
        m_dateMenu->addAction(QStringLiteral("Temizle"), this, [this] { choose(std::nullopt); });
        connect(m_menu, &QToolButton::clicked, this, &DateTextFormField::openMenu);
        addTrailing(m_menu);
    }
    // Left to the end of this constructor: while the base constructor runs, virtual calls such as
    // parseText() do not reach this class and m_kind is not set.
    start();
}

std::optional<QDateTime> DateTextFormField::parse(const QString &text, DateEditingType kind)
{
    // Digit counts are fixed, so "5.3.2024" is refused and "05.03.2024" passes. The pattern checks
    // the form alone; ranges are checked on the QDate and QTime below.
    static const QRegularExpression dateOnly(QStringLiteral(R"(^(\d{2})\.(\d{2})\.(\d{4})$)"));
    static const QRegularExpression withTime(
            QStringLiteral(R"(^(\d{2})\.(\d{2})\.(\d{4}) (\d{2}):(\d{2})$)"));
    const bool timed = kind == DateEditingType::datetime;
    const QRegularExpressionMatch m = (timed ? withTime : dateOnly).match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // QDate takes year, month, day, the reverse of the text. "31.02.2024" matches the pattern but
    // gives an invalid date and so no value.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    const QTime time = timed ? QTime(m.captured(4).toInt(), m.captured(5).toInt()) : QTime(0, 0);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Built in local time. Where clocks jump from 02:00 to 03:00, a typed 02:30 can come out
    // invalid or moved to another hour; the test below refuses both.
    const QDateTime dateTime(date, time);
    // A local time that a clock change skips does not exist.
    if (!dateTime.isValid() || dateTime.time() != time)
        return std::nullopt;
    return dateTime;
}

QString DateTextFormField::invalidMessage() const
{
    return QStringLiteral("Tarih geçerli bir biçimde girilmemiştir.");
}

void DateTextFormField::openMenu()
{
    // The size hint is used because the menu has no laid-out size before it is first shown.
    const QSize size = m_dateMenu->sizeHint();
    const QWidget *window = m_menu->window();
    // All positions are global, as QMenu::popup() expects.
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QPoint buttonTop = m_menu->mapToGlobal(QPoint(0, 0));
    // Right-aligned under the button; above it when there is no room below.
    int x = buttonTop.x() + m_menu->width() - size.width();
    int y = buttonTop.y() + m_menu->height();
    // QRect::bottom() is top + height - 1, hence the + 1: a window at 100 with height 600 has
    // bottom() 699, and a menu may end at exactly 700.
    if (y + size.height() > inside.bottom() + 1)
        y = buttonTop.y() - size.height();
    // std::clamp needs a low bound no greater than the high one. With a menu 260 wide in a window
    // 200 wide at 0, the high bound would be -60; std::max lifts it to 0, so the menu starts at
    // the left edge.
    x = std::clamp(x, inside.left(), std::max(inside.left(), inside.right() + 1 - size.width()));
    // Comes after the flip above the button, which can put the menu's top outside the window.
    y = std::max(y, inside.top());
    m_dateMenu->popup(QPoint(x, y));
}

void DateTextFormField::openPicker()
{
    // The field can be destroyed while a picker is open; the pointer is then null and the answer
    // is dropped.
    QPointer<DateTextFormField> self(this);
    if (m_kind == DateEditingType::datetime) {
        CustomDateTimePicker::Chosen chosen = [self](QDateTime moment) {
            if (self)
                self->choose(moment);
        };
        AppErrorHandler::detach(
                CustomDateTimePicker::showCustomDateTimePickerWithHour(this, chosen),
                QStringLiteral("DateTextFormField"));
        return;
    }
    const std::optional<QDateTime> value = held();
    const QDate start = value ? value->date() : MyDate::now().date();
    // The chosen day is stored at midnight, as a typed date is, replacing any time of day held
    // before. No day leaves the value as it was.
    WidgetUtilForForm::openDateChooser(this, start, [self](std::optional<QDate> day) {
        if (self && day)
            self->choose(QDateTime(*day, QTime(0, 0)));
    });
}
