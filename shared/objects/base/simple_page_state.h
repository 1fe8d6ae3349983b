#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The page model of one document flow; its state holder changes it in place.
class SimplePageState
{
public:
    QString pageName = QStringLiteral("init");
    bool busy = false;
    QStringList pageNames;
    QStringList captions;
    QList<QIcon> icons;
    int forcedMenuIndex = -1;

    // The page becomes `name`; the chosen menu entry is `forcedMenuIndex` when given, else the
    // first position of `name` in pageNames, else it stays.
    void setPageStateAs(const QString &name, std::optional<int> forcedMenuIndex = std::nullopt);
    void setPageAsNotBusy() { busy = false; }
};
