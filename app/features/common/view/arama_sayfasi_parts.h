#pragma once

#include <QString>

#include <functional>

class MyBarcodeReader;
class QLabel;
class QScrollArea;
class QWidget;
class SimpleListableItem;

// The pieces the order-card search pages (record lists, order transfer) share.
namespace AramaSayfasiParts {

// A page body's heading ("pageHeading"), centred within the full width so that a long one wraps
// only when it must.
QWidget *heading(QWidget *context, const QString &text);
// What an order search field asks for, its pause before it submits by itself, and whether a
// submit redraws it.
struct ReaderLook
{
    QString hint = QStringLiteral("Sipariş No / Cari");
    int autoSubmitDelay = 0;
    bool refreshOnCallback = false;
};
// The order search field named `name`: it searches its first frame's text at once, then each
// submitted text through `onSubmit`; a cleared field goes to `onClear`.
MyBarcodeReader *orderSearchReader(const QString &name,
                                   std::function<void(const QString &)> onSubmit,
                                   std::function<void()> onClear,
                                   const ReaderLook &look = {});
// A wrapping label that shows `text` as it is, styled by `style` when one is given.
QLabel *plain(const QString &text, const QString &style = QString());
// The text of a row attribute; a number as its digits, a missing or null value as "".
QString attributeText(const SimpleListableItem &row, const char *key);
// Runs `rebuild` keeping the field's focus, and notes in `scrollValue` where the page's
// list stood so that `restoreScroll` can put the new list there.
void rebuildKeepingPlace(QWidget *page,
                         MyBarcodeReader *reader,
                         int &scrollValue,
                         const std::function<void()> &rebuild);
// Puts `scroll` at `value` once it is laid out.
void restoreScroll(QScrollArea *scroll, int value);

} // namespace AramaSayfasiParts
