/*
 * Draws checked boxes, focused line edits and progress bars in the theme's colours and leaves the
 * rest to the base style. One style object serves the application: applyTheme() installs it once
 * and afterwards only swaps the theme the drawing methods read. A theme colour that is not valid
 * switches its special drawing off, and the base style takes over.
 */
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

// A null base means Fusion; QProxyStyle takes ownership of the base it is given.
MyAppStyle::MyAppStyle(QStyle *base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")))
{}

void MyAppStyle::applyTheme(const MyAppTheme &theme)
{
    if (!g_style) {
        g_style = new MyAppStyle;
        // QApplication takes ownership of the style. Should it delete it, g_style turns null and
        // the next call makes a new one.
        QApplication::setStyle(g_style);
    }
    g_style->m_theme = theme;
}

void MyAppStyle::drawPrimitive(PrimitiveElement element,
                               const QStyleOption *option,
                               QPainter *painter,
                               const QWidget *widget) const
{
    const bool enabled = option && (option->state & State_Enabled);
    if (element == PE_IndicatorCheckBox && option && (option->state & State_On) && enabled
        && m_theme.checkboxFill.isValid()) {
        drawCheckedBox(option, painter);
        return;
    }
    if (element == PE_FrameLineEdit && option && (option->state & State_HasFocus)
        && m_theme.focusColor.isValid()) {
        // The base frame comes first, so the focus ring lies on top of it.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(m_theme.focusColor, 2));
        painter->setBrush(Qt::NoBrush);
        // A pen 2 wide reaches 1 to each side of its line, so the inset of 1 keeps the ring inside
        // the rectangle.
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 2, 2);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MyAppStyle::drawControl(ControlElement element,
                             const QStyleOption *option,
                             QPainter *painter,
                             const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
    if (!bar || !m_theme.progressColor.isValid()
        || (element != CE_ProgressBarGroove && element != CE_ProgressBarContents)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (element == CE_ProgressBarGroove) {
        painter->fillRect(option->rect, m_theme.progressTrack);
        return;
    }
    // Widened before subtracting, as an int could overflow: from -2000000000 to 2000000000 the
    // span is 4000000000.
    const qint64 span = qint64(bar->maximum) - bar->minimum;
    QRect filled = option->rect;
    if (span <= 0) {
        // Busy: a third of the track, centred.
        filled.setWidth(option->rect.width() / 3);
        filled.moveLeft(option->rect.left() + option->rect.width() / 3);
    } else {
        // The bound keeps the share between 0 and 1, even for progress below the minimum. With
        // range 0 to 200, progress 50 and width 120, the share is 0.25 and 30 pixels are filled.
        const double share = double(qBound(qint64(0), qint64(bar->progress) - bar->minimum, span))
                             / double(span);
        filled.setWidth(int(option->rect.width() * share));
    }
    painter->fillRect(filled, m_theme.progressColor);
}

void MyAppStyle::drawCheckedBox(const QStyleOption *option, QPainter *painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_theme.checkboxFill);
    painter->drawRoundedRect(box, 2, 2);
    if (m_theme.checkboxBorderWidth > 0) {
        // Insetting by half the width puts the border's outer edge on the box edge: a border of 2
        // is inset by 1.
        const qreal half = m_theme.checkboxBorderWidth / 2.0;
        painter->setPen(QPen(m_theme.checkboxBorder, m_theme.checkboxBorderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(half, half, -half, -half), 2, 2);
    }
    // The points are shares of the box, so the mark scales with it. In a box 16 by 16 it starts at
    // 3.52, 8.32, turns at 6.72, 11.52 and ends at 12.48, 4.8, drawn with a pen 2 wide. Boxes
    // under 12 wide keep a pen of 1.5.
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
