/*
 * Stacks one IslemButton per state; the states are made once from the server's records and handed
 * in, so rebuilt buttons can share them.
 */
#include "app/features/liste/islem_buttons.h"

#include <QVBoxLayout>

IslemButtons::IslemButtons(const std::vector<std::shared_ptr<IslemButtonState>> &states,
                           QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("islemButtons"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    // Each button takes a share of its state, which must not be null: the button reads it while
    // being built.
    for (const auto &state : states)
        column->addWidget(new IslemButton(state));
}

std::vector<std::shared_ptr<IslemButtonState>> IslemButtons::statesFor(const JsonMapList &lines)
{
    std::vector<std::shared_ptr<IslemButtonState>> states;
    states.reserve(lines.size());
    for (const JsonMap &line : lines) {
        auto state = std::make_shared<IslemButtonState>();
        state->button = ButtonInfo::fromMap(line);
        states.push_back(std::move(state));
    }
    return states;
}
