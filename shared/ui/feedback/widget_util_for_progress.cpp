/*
 * Builds a progress indicator as a parentless column that the caller has to place: a fixed square
 * with the ring, then the optional cancel button. The colour is settled once per call and shared
 * by the ring and the button.
 */
#include "shared/ui/feedback/widget_util_for_progress.h"

#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/kit_icons.h"

#include <QToolButton>
#include <QVBoxLayout>

QWidget *WidgetUtilForProgress::simple(QWidget *, ProgressOptions options)
{
    const QColor color = options.color.value_or(ThemeData::current().colorScheme.primary);
    // Rounded and kept at 1 or more, so a zero or negative size still gives a valid square.
    const int side = qMax(1, qRound(options.size));
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("progressSimple"));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *square = new QWidget;
    square->setFixedSize(side, side);
    auto *inner = new QVBoxLayout(square);
    inner->setContentsMargins(10, 10, 10, 10);
    // The ring gets what the padding of 10 on each side leaves: size 100 gives 80, while size 15
    // would give -5 and is raised to 1.
    inner->addWidget(new CircularProgress(color, qMax(1, side - 20)), 0, Qt::AlignCenter);
    layout->addWidget(square, 0, Qt::AlignCenter);
    if (options.onCancel) {
        QToolButton *cancel = KitIcons::iconButton(
                QStringLiteral("cancel"), color, 28, 40, QStringLiteral("İptal"));
        cancel->setObjectName(QStringLiteral("progressCancel"));
        QObject::connect(cancel, &QToolButton::clicked, cancel, options.onCancel);
        layout->addWidget(cancel, 0, Qt::AlignCenter);
    }
    return box;
}
