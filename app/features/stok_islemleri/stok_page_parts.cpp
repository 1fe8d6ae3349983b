#include "app/features/stok_islemleri/stok_page_parts.h"

#include "app/lupradin_application.h"
#include "shared/api/my_api_result.h"
#include "shared/ui/custom_page.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/my_barcode_reader.h"
#include "shared/ui/widget_util_for_images.h"

#include <QEvent>
#include <QKeyEvent>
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

} // namespace

namespace StokPageParts {

void useWedge(MyBarcodeReaderOptions &options)
{
    options.useRawKeyboard = LupradinApplication::getLupradinApp().isRawKeyboardEnabled();
    options.rawKeyboardKeyName = QString::fromLatin1(readerKeyName);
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

QString htmlOf(const MyApiResult &answer)
{
    const QString html = answer.getValueAsMapKeyValue("html");
    return html.isEmpty() ? answer.getValueAsString() : html;
}

} // namespace StokPageParts
