#include "app/features/stok_islemleri/stok_page_parts.h"

#include "app/core/kavrento_lupradin.h"
#include "app/lupradin_application.h"
#include "shared/api/my_api_result.h"
#include "shared/base/app_error_handler.h"
#include "shared/objects/erp/urun.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/pictures/widget_util_for_images.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "shared/ui/scanner/my_barcode_reader_util.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

class BackKeyFilter : public QObject
{
public:
    BackKeyFilter(QObject *parent, std::function<void()> onBack)
        : QObject(parent)
        , m_onBack(std::move(onBack))
    {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Back && key != Qt::Key_Escape)
            return false;
        m_onBack();
        return true;
    }

private:
    std::function<void()> m_onBack;
};

class FirstShowFocus : public QObject
{
public:
    FirstShowFocus(QWidget *owner, MyBarcodeReader *reader)
        : QObject(owner)
        , m_reader(reader)
    {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        QPointer<MyBarcodeReader> reader = m_reader;
        QTimer::singleShot(0, reader, [reader] {
            if (reader)
                MyBarcodeReaderUtil::autoFocus(reader);
        });
        deleteLater();
        return false;
    }

private:
    QPointer<MyBarcodeReader> m_reader;
};

} // namespace

namespace StokPageParts {

MyBarcodeReaderOptions productSearchOptions(QObject *page,
                                            std::function<QCoro::Task<>(QString)> search)
{
    QPointer<QObject> self(page);
    MyBarcodeReaderOptions options;
    options.hintText = QString::fromUtf8("Ürün Arayınız");
    options.showCameraButton = true;
    options.refreshOnCallback = true;
    options.onSubmit = [self, search = std::move(search)](const QString &text, MyBarcodeReader *) {
        if (self)
            AppErrorHandler::detach(search(text), QStringLiteral("product search"));
    };
    return options;
}

MyBarcodeReader *field(MyBarcodeReaderOptions options, const QString &name)
{
    options.useRawKeyboard = LupradinApplication::getLupradinApp().isRawKeyboardEnabled();
    options.rawKeyboardKeyName = QString::fromLatin1(readerKeyName);
    auto *reader = new MyBarcodeReader(std::move(options));
    reader->setObjectName(name);
    return reader;
}

QToolButton *backArrow(std::function<void()> onBack)
{
    QToolButton *arrow = KitIcons::iconButton(
            QStringLiteral("arrow_back"), Qt::white, 26, 40, QStringLiteral("Geri"));
    arrow->setObjectName(QStringLiteral("stokBackButton"));
    QObject::connect(arrow, &QToolButton::clicked, arrow, std::move(onBack));
    return arrow;
}

void routeBackKey(CustomPage *page, std::function<void()> onBack)
{
    page->installEventFilter(new BackKeyFilter(page, std::move(onBack)));
}

void addSearchPicture(QWidget *context, QVBoxLayout *column, const QString &text)
{
    QList<QWidget *> elements;
    WidgetUtilForImages::apiImageForSearch(context, elements, text);
    for (QWidget *w : std::as_const(elements))
        column->addWidget(w);
}

void clearColumn(QVBoxLayout *column)
{
    while (QLayoutItem *item = column->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            // Gone from the screen now, not when the event loop gets to it.
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
}

CustomPage *frame(QWidget *owner,
                  MyBarcodeReader *reader,
                  std::function<void()> onBack,
                  CustomPageOptions options)
{
    options.titleWidget = reader;
    options.leading = backArrow(onBack);
    options.leadingWidth = 40;
    options.titleSpacing = 0;
    auto *page = new CustomPage(std::move(options));
    routeBackKey(page, std::move(onBack));
    auto *layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    new FirstShowFocus(owner, reader);
    return page;
}

QCoro::Task<ListableItemSearchResult> searchProducts(QString text)
{
    // Named arguments: g++ 12 mishandles braced temporaries passed into a coroutine.
    std::function<void()> onFinal;
    std::function<void(const ListableItemSearchResult &)> onMultiple;
    std::function<void(const ListableItemSearchResult &)> onNone;
    std::function<void(const SimpleListableItem &)> onSingle;
    co_return co_await KavrentoLupradin::getUrunSearchResult(
            text, onFinal, onMultiple, onNone, onSingle, false);
}

QCoro::Task<std::shared_ptr<Urun>> readUrun(qint64 reference)
{
    const JsonMap params;
    const QString templateName;
    const JsonMap map = co_await KavrentoLupradin::readAsMap(
            QStringLiteral("Urun"), reference, true, params, templateName);
    co_return Urun::fromMap(map);
}

QString htmlOf(const MyApiResult &answer)
{
    const QString html = answer.getValueAsMapKeyValue("html");
    return html.isEmpty() ? answer.getValueAsString() : html;
}

} // namespace StokPageParts
