/*
 * Clicks through QTest, or records a non-fatal gtest failure at the caller's position, so the test
 * carries on after it.
 */
#include "tests/support/tap.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

bool tapWidget(QWidget *widget, const QString &what, QPoint at, std::source_location where)
{
    if (!widget) {
        ADD_FAILURE_AT(where.file_name(), int(where.line()))
                << "nothing to tap: " << qPrintable(what);
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    return true;
}
