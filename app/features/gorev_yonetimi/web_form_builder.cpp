#include "app/features/gorev_yonetimi/web_form_builder.h"

#include "app/features/gorev_yonetimi/form_fields/date_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/date_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/number_editing_controller.h"
#include "app/features/gorev_yonetimi/form_fields/number_text_form_field.h"
#include "app/features/gorev_yonetimi/form_fields/time_text_form_field.h"
#include "app/features/gorev_yonetimi/row_with_icon_widget.h"
#include "app/features/gorev_yonetimi/text_field_for_gorev.h"
#include "app/features/gorev_yonetimi/web_form/data_converter.h"
#include "app/features/gorev_yonetimi/web_form/web_form_binding.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/context_extension.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/my_text_controller.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kEntryGap = 8;

// A text of 1 to 30 lines that grows with what is typed.
class GrowingTextEdit : public QPlainTextEdit
{
public:
    GrowingTextEdit(int minLines, int maxLines)
        : m_min(minLines)
        , m_max(maxLines)
    {
        setObjectName(QStringLiteral("formText"));
        setTabChangesFocus(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setStyleSheet(
                QStringLiteral("QPlainTextEdit { border: 1px solid #7a7a7a; border-radius: 4px; "
                               "padding: 4px 6px;"
                               " font-size: 16px; background: white; }"
                               "QPlainTextEdit:focus { border: 2px solid %1; padding: 3px 5px; }"
                               "QPlainTextEdit:disabled { color: #555555; background: #f2f2f2; }")
                        .arg(ThemeData::current().colorScheme.primary.name()));
        connect(document(), &QTextDocument::contentsChanged, this, [this] { fit(); });
        fit();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QPlainTextEdit::resizeEvent(event);
        fit(); // wrapping follows the width
    }

private:
    void fit()
    {
        // The plain-text layout measures its document in lines.
        const int lines = qBound(m_min, int(std::ceil(document()->size().height())), m_max);
        const int chrome = 2 * (frameWidth() + 5) + 2 * int(document()->documentMargin());
        const int height = lines * fontMetrics().lineSpacing() + chrome;
        if (height != this->height())
            setFixedHeight(height);
    }

    int m_min;
    int m_max;
};

// An on/off switch: a track with a round thumb at its right end when on.
class OnOffSwitch : public QAbstractButton
{
public:
    OnOffSwitch()
    {
        setObjectName(QStringLiteral("formSwitch"));
        setCheckable(true);
        setFixedSize(sizeHint());
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }

    QSize sizeHint() const override { return {48, 28}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QColor primary = ThemeData::current().colorScheme.primary;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (!isEnabled())
            painter.setOpacity(0.45);
        const QRectF track(2, 6, width() - 4, height() - 12);
        QColor trackColor = isChecked() ? primary : QColor(0xFF9E9E9E);
        trackColor.setAlphaF(0.5);
        painter.setBrush(trackColor);
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        const qreal d = height() - 4;
        const QRectF thumb(isChecked() ? width() - d - 1 : 1, 2, d, d);
        painter.setBrush(isChecked() ? primary : QColor(0xFFFAFAFA));
        if (!isChecked())
            painter.setPen(QPen(QColor(0xFFBDBDBD), 1));
        painter.drawEllipse(thumb);
        if (hasFocus()) {
            painter.setPen(QPen(primary, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(thumb.adjusted(-1, -1, 1, 1));
        }
    }
};

QLabel *captionLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("entryCaption"));
    label->setWordWrap(true);
    const TextStyle style = ThemeData::current().textTheme.labelLarge.value_or(TextStyle{});
    label->setFont(style.toFont(label->font()));
    label->setStyleSheet(
            QStringLiteral("color: %1;").arg(ThemeData::current().colorScheme.onSurface.name()));
    return label;
}

QLabel *textLabel(const QString &text, bool bold, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPixelSize(15);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// The widget stays as wide as it likes at the start of the space it is given.
QWidget *atStart(QWidget *widget)
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
    layout->addStretch(1);
    return holder;
}

std::optional<qint64> integerOf(const ValueVariant &value)
{
    const JsonValue &json = value.json();
    if (value.isDateTime())
        return std::nullopt;
    if (json.is_int64())
        return json.get_int64();
    if (json.is_uint64())
        return qint64(json.get_uint64());
    return std::nullopt;
}

std::optional<NumberEditingController::Number> wholeNumberOf(const ValueVariant &value)
{
    if (value.isDateTime())
        return std::nullopt;
    const JsonValue &json = value.json();
    if (json.is_int64())
        return json.get_int64();
    if (json.is_uint64())
        return qint64(json.get_uint64());
    if (json.is_double() && std::isfinite(json.get_double()))
        return qint64(std::trunc(json.get_double()));
    return std::nullopt;
}

std::optional<NumberEditingController::Number> realNumberOf(const ValueVariant &value)
{
    if (value.isDateTime() || !value.json().is_number())
        return std::nullopt;
    return value.json().to_number<double>();
}

std::optional<QString> textOf(const ValueVariant &value)
{
    if (value.isDateTime() || !value.json().is_string())
        return std::nullopt;
    return toQString(value.json().get_string());
}

// Which date or time field a date entry shows.
enum class DateField { date, datelong, datetime, seconds, minute };

DateField dateFieldOf(const WebFormEntry &entry)
{
    if (!entry.options)
        return DateField::datetime;
    switch (entry.options->readInt()) {
    case 0:
        return DateField::date;
    case 1:
        return DateField::datelong;
    case 3:
        return DateField::seconds;
    case 4:
        return DateField::minute;
    default:
        return DateField::datetime;
    }
}

} // namespace

WebFormBuilder::WebFormBuilder(Params params, QWidget *parent)
    : QScrollArea(parent)
    , m_task(params.task ? std::move(params.task) : std::make_shared<TaskModel>())
    , m_registry(params.registry ? std::move(params.registry)
                                 : std::make_shared<ValueBindingRegistry>())
    , m_note(new MyTextController(this))
{
    m_registry->clear();
    setObjectName(QStringLiteral("webFormBuilder"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("webFormContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    QLabel *description = textLabel(m_task->description, false, QStringLiteral("taskDescription"));
    column->addWidget(description);

    const qsizetype entryCount
            = params.showEntries && m_task->webform ? m_task->webform->entries.size() : 0;
    for (qsizetype i = 0; i < entryCount; ++i) {
        auto *box = new QWidget;
        box->setObjectName(QStringLiteral("webFormEntry"));
        QList<QWidget *> controls = controlsFor(i, box);
        if (controls.isEmpty()) {
            delete box;
            continue;
        }
        for (QWidget *control : std::as_const(controls))
            control->setParent(box);
        m_entries.push_back({i, box, std::move(controls)});
        column->addWidget(box);
    }
    if (entryCount > 0) {
        auto *divider = new QFrame;
        divider->setObjectName(QStringLiteral("formDivider"));
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: #D0D0D0;"));
        column->addWidget(divider);
    }

    m_noteField = new TextFieldForGorev(
            {.controller = m_note, .label = QStringLiteral("Not ekle"), .minLines = 3});
    m_noteField->setObjectName(QStringLiteral("noteField"));
    column->addWidget(new RowWithIconWidget(QStringLiteral("edit_note"), m_noteField, parent));
    column->addStretch(1);
    setWidget(content);

    m_wide = ContextExtension::deviceSize(this).width() > wideAbove;
    for (EntryBox &entry : m_entries)
        layOut(entry, m_wide);
}

WebFormBuilder::~WebFormBuilder()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_registry->clear();
}

QList<QWidget *> WebFormBuilder::controlsOf(qsizetype index) const
{
    for (const EntryBox &entry : m_entries) {
        if (entry.index == index)
            return entry.controls;
    }
    return {};
}

WebFormEntry *WebFormBuilder::entryAt(qsizetype index) const
{
    if (!m_task->webform || index < 0 || index >= m_task->webform->entries.size())
        return nullptr;
    return &m_task->webform->entries[index];
}

void WebFormBuilder::bind(const WebFormEntry &entry, QWidget *focusNode)
{
    m_registry->add(entry.variable, std::make_shared<WebFormBinding>(focusNode));
}

std::optional<QDateTime> WebFormBuilder::dateValueOf(const WebFormEntry &entry)
{
    if (entry.value.isDateTime())
        return entry.value.dateTime();
    const std::optional<QString> text = textOf(entry.value);
    if (!text)
        return std::nullopt;
    const QLocale c = QLocale::c();
    QDateTime read = c.toDateTime(*text, UtilForString::dbDateTimePattern());
    if (read.isValid())
        return read;
    const QDate day = c.toDate(*text, UtilForString::dbDatePattern());
    if (day.isValid())
        return day.startOfDay();
    return std::nullopt;
}

std::optional<QDateTime> WebFormBuilder::timeValueOf(const WebFormEntry &entry)
{
    if (entry.value.isDateTime())
        return entry.value.dateTime();
    const std::optional<QString> text = textOf(entry.value);
    return text ? UtilForString::getAsDateTime(*text) : std::nullopt;
}

QList<QWidget *> WebFormBuilder::controlsFor(qsizetype index, QWidget *box)
{
    const WebFormEntry &entry = *entryAt(index);
    if (entry.editType == WebFormEntry::hidden)
        return {};
    const bool readOnly = entry.editType == WebFormEntry::readOnly;
    QPointer<WebFormBuilder> self(this);
    // Writes a control's value into the entry, unless the entry is read-only.
    const auto writer = [self, index, readOnly](auto write) {
        return [self, index, readOnly, write](auto &&...args) {
            if (readOnly || !self)
                return;
            if (WebFormEntry *target = self->entryAt(index))
                write(*target, args...);
        };
    };

    switch (entry.type) {
    case WebFormEntry::separator: {
        if (entry.description.isEmpty())
            return {};
        if (!entry.value.isNone())
            return {textLabel(entry.description, true, QStringLiteral("separatorTitle")),
                    textLabel(entry.value.toString(), false, QStringLiteral("separatorValue"))};
        if (entry.options && entry.options->readBoolean()) {
            QLabel *title = textLabel(entry.description, true, QStringLiteral("separatorTitle"));
            title->setContentsMargins(0, 0, 0, 6);
            return {title};
        }
        return {textLabel(entry.description, false, QStringLiteral("separatorText"))};
    }
    case WebFormEntry::multiLineText: {
        auto *edit = new GrowingTextEdit(1, 30);
        edit->setPlainText(textOf(entry.value).value_or(QString()));
        edit->setEnabled(!readOnly);
        new FocusNodeForRawKeyboardListener(edit);
        connect(edit,
                &QPlainTextEdit::textChanged,
                edit,
                [edit, write = writer([](WebFormEntry &target, const QString &text) {
                           target.value = ValueVariant::ofText(text);
                       })] { write(edit->toPlainText()); });
        bind(entry, edit);
        return {captionLabel(entry.description), edit};
    }
    case WebFormEntry::wholeNumber:
    case WebFormEntry::longNumber:
    case WebFormEntry::decimalNumber: {
        if (entry.type != WebFormEntry::decimalNumber && entry.hasEnumItems())
            break; // the choice list below
        const bool real = entry.type == WebFormEntry::decimalNumber;
        auto *controller = new NumberEditingController(
                real ? realNumberOf(entry.value) : wholeNumberOf(entry.value), box);
        auto *field = new NumberTextFormField({.readOnly = readOnly,
                                               .controller = controller,
                                               .kind = real ? NumberEditingType::double_
                                                       : entry.type == WebFormEntry::wholeNumber
                                                               ? NumberEditingType::int_
                                                               : NumberEditingType::long_});
        field->setEnabled(!readOnly);
        connect(controller,
                &NumberEditingController::changed,
                field,
                [controller, write = writer([](WebFormEntry &target, const JsonValue &number) {
                                 target.value = ValueVariant(number);
                             })] { write(controller->toJson()); });
        bind(entry, field->focusNode());
        return {captionLabel(entry.description), field};
    }
    case WebFormEntry::dateOrTime: {
        const DateField kind = dateFieldOf(entry);
        const bool isTime = kind == DateField::seconds || kind == DateField::minute;
        auto *controller
                = new DateEditingController(isTime ? timeValueOf(entry) : dateValueOf(entry), box);
        TypedTextFormField *field = nullptr;
        if (isTime) {
            field = new TimeTextFormField({.labelText = QStringLiteral("Zaman"),
                                           .readOnly = readOnly,
                                           .controller = controller,
                                           .kind = kind == DateField::seconds
                                                           ? TimeEditingType::seconds
                                                           : TimeEditingType::minute});
        } else {
            const DateEditingType dateKind = kind == DateField::date ? DateEditingType::date
                                             : kind == DateField::datelong
                                                     ? DateEditingType::datelong
                                                     : DateEditingType::datetime;
            field = new DateTextFormField({.labelText = kind == DateField::datetime
                                                                ? QStringLiteral("Tarih/Zaman")
                                                                : QStringLiteral("Tarih"),
                                           .readOnly = readOnly,
                                           .controller = controller,
                                           .kind = dateKind});
        }
        field->setEnabled(!readOnly);
        connect(controller,
                &DateEditingController::changed,
                field,
                [controller,
                 write = writer([](WebFormEntry &target, const std::optional<QDateTime> &value) {
                     target.setDateTime(value);
                 })] { write(controller->value()); });
        bind(entry, field->focusNode());
        return {field};
    }
    case WebFormEntry::switchOff:
    case WebFormEntry::switchOn: {
        if (entry.hasEnumItems())
            break;
        auto *toggle = new OnOffSwitch;
        const JsonValue &json = entry.value.json();
        toggle->setChecked(!entry.value.isDateTime() && json.is_bool()
                                   ? json.get_bool()
                                   : entry.type == WebFormEntry::switchOn);
        toggle->setEnabled(!readOnly);
        connect(toggle,
                &QAbstractButton::toggled,
                toggle,
                writer([](WebFormEntry &target, bool on) { target.value = ValueVariant(on); }));
        bind(entry, toggle);
        return {captionLabel(entry.description), atStart(toggle)};
    }
    case WebFormEntry::html: {
        const std::optional<QString> html = textOf(entry.value);
        if (!html || html->isEmpty())
            return {};
        auto *view = new MyHtmlRenderWidget({.html = *html, .plainHtml = true});
        view->setObjectName(QStringLiteral("formHtml"));
        // The size of the form's other texts; the view draws in its own font.
        QFont font = view->font();
        font.setPixelSize(15);
        view->setFont(font);
        view->rebuild();
        return {captionLabel(entry.description), view};
    }
    default:
        return {};
    }

    // The choice list of types 3, 4, 7 and 8 with enum items.
    auto *combo = new QComboBox;
    combo->setObjectName(QStringLiteral("formChoice"));
    combo->setPlaceholderText(entry.description);
    // A styled delegate, so that the entries get the height of a finger tap.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    combo->setStyleSheet(QStringLiteral(
            "QComboBox { font-size: 15px; padding: 6px 8px; }"
            "QComboBox QAbstractItemView { font-size: 15px; }"
            "QComboBox QAbstractItemView::item { min-height: 36px; padding-left: 6px; }"));
    for (const TaggedString &item : entry.enumItems)
        combo->addItem(item.text, QVariant::fromValue(item.tag));
    std::optional<qint64> wanted = integerOf(entry.value);
    if (!wanted && entry.type == WebFormEntry::switchOff)
        wanted = 1;
    else if (!wanted && entry.type == WebFormEntry::switchOn)
        wanted = 0;
    int selected = 0;
    for (qsizetype i = 0; wanted && i < entry.enumItems.size(); ++i) {
        if (entry.enumItems[i].tag == *wanted) {
            selected = int(i);
            break;
        }
    }
    combo->setCurrentIndex(selected);
    combo->setEnabled(!readOnly);
    connect(combo,
            &QComboBox::activated,
            combo,
            [combo, write = writer([](WebFormEntry &target, qint64 tag) {
                        target.value = ValueVariant(JsonValue(tag));
                    })](int chosen) {
                if (chosen >= 0)
                    write(combo->itemData(chosen).value<qint64>());
            });
    bind(entry, combo);
    return {captionLabel(entry.description), combo};
}

void WebFormBuilder::layOut(EntryBox &entry, bool wide)
{
    delete entry.box->layout();
    QBoxLayout *layout = wide ? static_cast<QBoxLayout *>(new QHBoxLayout(entry.box))
                              : static_cast<QBoxLayout *>(new QVBoxLayout(entry.box));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(wide ? 8 : 4);
    for (qsizetype i = 0; i < entry.controls.size(); ++i) {
        QWidget *control = entry.controls[i];
        const bool last = i == entry.controls.size() - 1;
        if (wide && !last) {
            control->setFixedWidth(rowControlWidth);
            layout->addWidget(control, 0, Qt::AlignTop);
        } else {
            control->setMinimumWidth(0);
            control->setMaximumWidth(QWIDGETSIZE_MAX);
            layout->addWidget(control, wide ? 1 : 0, wide ? Qt::AlignTop : Qt::Alignment());
        }
    }
    if (!wide)
        layout->addSpacing(kEntryGap);
}

void WebFormBuilder::updateLayoutMode()
{
    const bool wide = ContextExtension::deviceSize(this).width() > wideAbove;
    if (wide == m_wide)
        return;
    m_wide = wide;
    for (EntryBox &entry : m_entries)
        layOut(entry, wide);
}

void WebFormBuilder::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        if (m_watchedWindow != this)
            m_watchedWindow->installEventFilter(this);
    }
    updateLayoutMode();
}

void WebFormBuilder::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    updateLayoutMode();
}

bool WebFormBuilder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        updateLayoutMode();
    return QScrollArea::eventFilter(watched, event);
}
