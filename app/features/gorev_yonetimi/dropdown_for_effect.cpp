/*
 * Shows a caption over a combo box filled with either the levels or the flags, as Params asks. The
 * constructor makes the entries and stores the value in each as item data; a choice by the user
 * reads that value back and passes it to the owner's action. The width is set apart from this,
 * when the widget is shown, since it depends on the window.
 */
#include "app/features/gorev_yonetimi/dropdown_for_effect.h"

#include "app/features/gorev_yonetimi/drawn_circle.h"
#include "app/features/gorev_yonetimi/task_conditions.h"
#include "shared/extensions/context_extension.h"
#include "shared/extensions/theme_data.h"

#include <QComboBox>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

DropdownForEffect::DropdownForEffect(Params params, QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(params.caption))
    , m_combo(new QComboBox)
{
    const ColorScheme &theme = ThemeData::current().colorScheme;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_caption->setObjectName(QStringLiteral("effectCaption"));
    m_caption->setStyleSheet(
            QStringLiteral("color: %1; font-size: 13px;").arg(theme.primary.name()));
    layout->addWidget(m_caption);

    m_combo->setObjectName(params.isFlag ? QStringLiteral("flagChooser")
                                         : QStringLiteral("levelChooser"));
    // Matches the dots below, which are 16 units wide and drawn with twice the pixels to stay
    // sharp on dense screens.
    m_combo->setIconSize(QSize(16, 16));
    // A styled delegate, so that the entries get the height of a finger tap.
    m_combo->setItemDelegate(new QStyledItemDelegate(m_combo));
    m_combo->setStyleSheet(QStringLiteral(
            "QComboBox { font-size: 15px; padding: 6px 8px; }"
            "QComboBox QAbstractItemView { font-size: 15px; }"
            "QComboBox QAbstractItemView::item { min-height: 36px; padding-left: 6px; }"));
    const int last = params.isFlag ? 6 : 4;
    for (int value = 0; value <= last; ++value) {
        const std::optional<QColor> dot = params.isFlag ? TaskConditions::flagCircleColor(value)
                                                        : TaskConditions::effectCircleColor(value);
        const QString text = params.isFlag ? flagText(value) : levelText(value);
        // A value without a dot colour gets an entry of text alone.
        if (dot)
            m_combo->addItem(QIcon(DrawnCircle::pixmap(*dot, 16, 2.0)), text, value);
        else
            m_combo->addItem(text, value);
    }
    // Entries start at value 0 without gaps, so the value serves as the index; a value outside the
    // range selects nothing, as 5 does in the level list.
    m_combo->setCurrentIndex(params.value >= 0 && params.value <= last ? params.value : -1);
    // The signal comes from the user's choice and not from setCurrentIndex, so setting a value in
    // code does not call the owner back. The action is moved out of params here, so
    // params.onChanged must not be used after this.
    connect(m_combo,
            &QComboBox::activated,
            this,
            [this, onChanged = std::move(params.onChanged)](int index) {
                if (index < 0 || !onChanged)
                    return;
                onChanged(m_combo->itemData(index).toInt());
            });
    layout->addWidget(m_combo, 0, Qt::AlignLeft);
}

QString DropdownForEffect::caption() const
{
    return m_caption->text();
}

void DropdownForEffect::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An entry is 55 % of the window's width, at most 600.
    const double width = ContextExtension::screenWidth(this, 0.55, 600);
    // A window 1000 wide gives 550, one 1200 wide gives 600 instead of 660. Without a usable width
    // the combo box keeps its own size.
    if (width > 0)
        m_combo->setMinimumWidth(qRound(width));
}

QString DropdownForEffect::levelText(int level)
{
    static const QStringList texts{QStringLiteral("Çok Düşük"),
                                   QStringLiteral("Düşük"),
                                   QStringLiteral("Normal"),
                                   QStringLiteral("Yüksek"),
                                   QStringLiteral("Çok Yüksek")};
    // value() gives an empty string for an index outside the list, where at() would not be
    // allowed.
    return texts.value(level);
}

QString DropdownForEffect::flagText(int flag)
{
    static const QStringList texts{QStringLiteral("Bayrak Yok"),
                                   QStringLiteral("Mavi"),
                                   QStringLiteral("Yeşil"),
                                   QStringLiteral("Pembe"),
                                   QStringLiteral("Sarı"),
                                   QStringLiteral("Turuncu"),
                                   QStringLiteral("Kırmızı")};
    return texts.value(flag);
}
