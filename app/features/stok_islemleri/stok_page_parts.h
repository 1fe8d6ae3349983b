#pragma once

#include "shared/ui/lists/listable_item_search_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class CustomPage;
class MyApiResult;
class MyBarcodeReader;
class QToolButton;
class QVBoxLayout;
class QWidget;
struct CustomPageOptions;
struct MyBarcodeReaderOptions;

// What the stock pages share: the scanner field's wedge name, the back arrow and back key that
// ask the page, the search picture and emptying a body column.
namespace StokPageParts {

inline constexpr auto readerKeyName = "anaBarkodOkuyucu";

// Sets the wedge registration of a page's field as the application wants it.
void useWedge(MyBarcodeReaderOptions &options);
// A back arrow for the title bar that runs `onBack`.
QToolButton *backArrow(std::function<void()> onBack);
// The back and Escape keys on `page` run `onBack` instead of closing it.
void routeBackKey(CustomPage *page, std::function<void()> onBack);
// The server's search picture sized to `context`, and `text` under it.
void addSearchPicture(QWidget *context, QVBoxLayout *column, const QString &text);
void clearColumn(QVBoxLayout *column);
// The stock page's frame filling `owner`: `reader` in the title bar, a back arrow, and the back
// keys, all running `onBack`. `options` bring the body and whatever else the page needs.
CustomPage *frame(QWidget *owner,
                  MyBarcodeReader *reader,
                  std::function<void()> onBack,
                  CustomPageOptions options);
// Focuses `reader` once `owner` is first shown.
void focusWhenFirstShown(QWidget *owner, MyBarcodeReader *reader);
// The product search of the stock pages ("smart" "false").
QCoro::Task<ListableItemSearchResult> searchProducts(QString text);
// The HTML of an answer: its value's "html", else its value as text.
QString htmlOf(const MyApiResult &answer);

} // namespace StokPageParts
