#pragma once

#include <QPoint>
#include <QString>

#include <source_location>

class QWidget;

// A tap on `widget` at `at` (its centre when none), as a user gives it. A widget that is not
// there fails the test at the caller's line, naming `what`, where QTest's own null check would
// end the whole test program; false then.
bool tapWidget(QWidget *widget,
               const QString &what,
               QPoint at = QPoint(),
               std::source_location where = std::source_location::current());
