#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

// Small pieces the sales document pages share.
namespace SalesPageParts {

// The title area: a large line and, under it, up to two small ones (empty ones left out).
QWidget *titleBlock(const QString &title,
                    const QString &line1 = QString(),
                    const QString &line2 = QString());
// A heading of the page body.
QLabel *heading(const QString &text, const QString &objectName = QStringLiteral("heading"));

} // namespace SalesPageParts
