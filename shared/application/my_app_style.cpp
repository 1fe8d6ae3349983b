#include "shared/application/my_app_style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace {
QPointer<MyAppStyle> g_style;
}

MyAppStyle::MyAppStyle(QStyle *base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")))
{}

void MyAppStyle::applyTheme(const MyAppTheme &theme)
{
    if (!g_style) {
        g_style = new MyAppStyle;
        QApplication::setStyle(g_style);
    }
    g_style->m_theme = theme;
}

void MyAppStyle::drawPrimitive(PrimitiveElement element,
                               const QStyleOption *option,
                               QPainter *painter,
                               const QWidget *widget) const
{
    const bool checked = option && (option->state & State_On);
    const bool enabled = option && (option->state & State_Enabled);
    if (element != PE_IndicatorCheckBox || !checked || !enabled
        || !m_theme.checkboxFill.isValid()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_theme.checkboxFill);
    painter->drawRoundedRect(box, 2, 2);
    if (m_theme.checkboxBorderWidth > 0) {
        const qreal half = m_theme.checkboxBorderWidth / 2.0;
        painter->setPen(QPen(m_theme.checkboxBorder, m_theme.checkboxBorderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(half, half, -half, -half), 2, 2);
    }
    QPainterPath mark;
    mark.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
    mark.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.72);
    mark.lineTo(box.left() + box.width() * 0.78, box.top() + box.height() * 0.30);
    painter->setPen(QPen(m_theme.checkboxCheck,
                         qMax(1.5, box.width() / 8),
                         Qt::SolidLine,
                         Qt::RoundCap,
                         Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(mark);
    painter->restore();
}
