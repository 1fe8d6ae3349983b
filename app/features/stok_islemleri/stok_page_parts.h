#pragma once

#include "shared/ui/lists/listable_item_search_result.h"
#include "shared/ui/page/custom_page.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class MyApiResult;
class MyBarcodeReader;
class QToolButton;
class QVBoxLayout;
class QWidget;
class Urun;
struct MyBarcodeReaderOptions;

// What the stock pages share: the scanner field's wedge name, the back arrow and back key that
// ask the page, the search picture and emptying a body column.
namespace StokPageParts {

inline constexpr auto readerKeyName = "anaBarkodOkuyucu";

// The options of a product search field ("Ürün Arayınız", with the camera): a submitted text
// goes to `search` while `page` lives.
MyBarcodeReaderOptions productSearchOptions(QObject *page,
                                            std::function<QCoro::Task<>(QString)> search);
// A stock page's scan field named `name`, on the wedge as the application wants.
MyBarcodeReader *field(MyBarcodeReaderOptions options, const QString &name);
// A back arrow for the title bar that runs `onBack`.
QToolButton *backArrow(std::function<void()> onBack);
// The back and Escape keys on `page` run `onBack` instead of closing it.
void routeBackKey(CustomPage *page, std::function<void()> onBack);
// The server's search picture sized to `context`, and `text` under it.
void addSearchPicture(QWidget *context, QVBoxLayout *column, const QString &text);
void clearColumn(QVBoxLayout *column);
// The stock page's frame filling `owner`: `reader` in the title bar, focused once `owner` is
// first shown, a back arrow, and the back keys, all running `onBack`. `options` bring the body
// and whatever else the page needs.
CustomPage *frame(QWidget *owner,
                  MyBarcodeReader *reader,
                  std::function<void()> onBack,
                  CustomPageOptions options);
// The frame whose back arrow and keys ask the page's own onGoBack().
template<typename Page>
CustomPage *frame(Page *owner, MyBarcodeReader *reader, CustomPageOptions options)
{
    QPointer<Page> self(owner);
    return frame(
            owner,
            reader,
            [self] {
                if (self)
                    self->onGoBack();
            },
            std::move(options));
}
// The product search of the stock pages ("smart" "false").
QCoro::Task<ListableItemSearchResult> searchProducts(QString text);
// The product of that reference as the server reads it ("Oku/Urun", cached).
QCoro::Task<std::shared_ptr<Urun>> readUrun(qint64 reference);
// The HTML of an answer: its value's "html", else its value as text.
QString htmlOf(const MyApiResult &answer);

} // namespace StokPageParts
