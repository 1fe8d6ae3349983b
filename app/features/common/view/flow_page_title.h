#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QWidget;

// The title of a flow page: a large line over a small one.
class FlowPageTitle
{
public:
    static QWidget *lines(QWidget *context,
                          const QString &title,
                          const QString &line,
                          std::optional<QColor> color = {});
};
