/*
 * Lays out one chip per viewer in a wrapping flow, each with a name and a cross button. Pressing a
 * cross only calls the owner's callback with that person; no chip is taken away here, so the row
 * changes when the owner replaces it.
 */
#include "app/features/gorev_yonetimi/viewers_chips.h"

#include "shared/ui/flow_layout.h"
#include "shared/ui/kit_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const QColor kBlueGrey(0xFF607D8B);

QWidget *chipFor(const TaskPersonnel &person,
                 const std::function<void(const TaskPersonnel &)> &onRemove)
{
    auto *chip = new QWidget;
    chip->setObjectName(QStringLiteral("viewerChip"));
    chip->setAttribute(Qt::WA_StyledBackground);
    // The ground is tied to the chip's object name, so the label and the button inside do not draw
    // it again.
    chip->setStyleSheet(QStringLiteral("#viewerChip { background: %1; border-radius: 16px; }"
                                       "QLabel { color: white; font-size: 14px; }")
                                .arg(kBlueGrey.name()));
    auto *layout = new QHBoxLayout(chip);
    layout->setContentsMargins(12, 4, 4, 4);
    layout->setSpacing(4);
    auto *name = new QLabel(person.name);
    name->setObjectName(QStringLiteral("viewerName"));
    layout->addWidget(name);
    // fromRgba keeps the alpha, which QColor's plain constructor from a number would drop: 0x8A is
    // 138 of 255, a black at about 54 percent.
    QToolButton *remove = KitIcons::iconButton(QStringLiteral("close"),
                                               QColor::fromRgba(0x8A000000),
                                               18,
                                               24,
                                               QStringLiteral("İzleyiciyi çıkar"));
    remove->setObjectName(QStringLiteral("removeViewer"));
    // Person and callback are captured as copies, since the references passed in need not outlive
    // this call, while the click comes much later.
    QObject::connect(remove, &QToolButton::clicked, chip, [person, onRemove] {
        if (onRemove)
            onRemove(person);
    });
    layout->addWidget(remove);
    return chip;
}

} // namespace

ViewersChips::ViewersChips(const QList<TaskPersonnel> &viewers,
                           std::function<void(const TaskPersonnel &)> onRemove,
                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("viewersChips"));
    auto *layout = new FlowLayout(this, 6);
    layout->setContentsMargins(36, 0, 0, 0);
    // Chips follow the order of the list; a person listed twice gets two chips, and an empty list
    // gives none.
    for (const TaskPersonnel &person : viewers)
        layout->addWidget(chipFor(person, onRemove));
}
