/*
 * Builds a push button for one quantity step, showing either the step's caption or an element
 * given by the caller, and runs a callback on click. The height is measured twice: in the
 * constructor for an assumed 450 x 700 area, then from the widget itself whenever it is shown.
 */
#include "shared/ui/controls/increment_button.h"

#include "shared/extensions/rezise_widget_measurement.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>

IncrementButton::IncrementButton(
        int value, std::function<void()> onPressed, QWidget *child, QColor color, QWidget *parent)
    : QPushButton(parent)
    , m_value(value)
{
    setObjectName(QStringLiteral("incrementButton"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // name() writes #rrggbb without alpha, so a translucent colour is drawn opaque. darker(120)
    // divides the brightness by 1.2 for the pressed state.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                 " border-radius: 4px; padding: 0; font-size: 10px;"
                                 " font-weight: 700; min-width: 36px; }"
                                 "QPushButton:pressed { background: %2; }")
                          .arg(color.name(), color.darker(120).name()));
    if (child) {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // Without this the child would take the mouse presses that land on it and the button would
        // not be clicked there.
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(child, 0, Qt::AlignCenter);
    } else {
        setText(caption(value));
    }
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);
    setFixedHeight(
            qRound(ReziseWidgetMeasurement::getCustomHeight(QSize(450, 700), 0.025, 40, 25)));
    // The callback is copied into the connection and may be empty; a click then does nothing.
    connect(this, &QPushButton::clicked, this, [onPressed] {
        if (onPressed)
            onPressed();
    });
}

QString IncrementButton::caption(int value)
{
    return value >= 1 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

void IncrementButton::showEvent(QShowEvent *event)
{
    // The base class handles the event first; the measured height then replaces the constructor's
    // estimate.
    QPushButton::showEvent(event);
    setFixedHeight(qRound(ReziseWidgetMeasurement::getCustomHeight(this, 0.025, 40, 25)));
}
