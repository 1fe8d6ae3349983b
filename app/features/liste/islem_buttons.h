#pragma once

#include "app/features/liste/islem_button.h"

#include <QWidget>

#include <memory>
#include <vector>

// The operation buttons of one record, in the server's order, one below the other; the page
// around them scrolls.
class IslemButtons : public QWidget
{
    Q_OBJECT

public:
    explicit IslemButtons(const std::vector<std::shared_ptr<IslemButtonState>> &states,
                          QWidget *parent = nullptr);

    // One state per button record of "lines", each read once.
    static std::vector<std::shared_ptr<IslemButtonState>> statesFor(const JsonMapList &lines);
};
