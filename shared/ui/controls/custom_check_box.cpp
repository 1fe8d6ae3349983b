#include "shared/ui/controls/custom_check_box.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>

CustomCheckBox::CustomCheckBox(QString label,
                               bool value,
                               std::function<void(bool)> onChanged,
                               QWidget *parent)
    : QWidget(parent)
    , m_value(value)
    , m_onChanged(std::move(onChanged))
    , m_box(new QCheckBox)
{
    setObjectName(QStringLiteral("customCheckBox"));
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(10);
    m_box->setChecked(value);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_box);
    const int scaled = qRound(indicator * 1.3);
    m_box->setStyleSheet(
            QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(scaled));
    // The value belongs to the caller: a tap asks, it does not toggle.
    m_box->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_box->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_box);
    auto *text = new QLabel(label);
    text->setObjectName(QStringLiteral("customCheckBoxLabel"));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
}

void CustomCheckBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CustomCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_onChanged)
        m_onChanged(!m_value);
    event->accept();
}
