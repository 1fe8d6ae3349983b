#include "app/features/common/view/arama_sayfasi_parts.h"

#include "shared/base/util_for_map.h"
#include "shared/objects/base/simple_listable_item.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace AramaSayfasiParts {

QWidget *heading(QWidget *context, const QString &text)
{
    QWidget *label = WidgetUtilForText::text(context, text, {.textTemplate = TextTemplate::title});
    label->setObjectName(QStringLiteral("pageHeading"));
    if (auto *centred = qobject_cast<QLabel *>(label))
        centred->setAlignment(Qt::AlignCenter);
    return label;
}

MyBarcodeReader *orderSearchReader(const QString &name,
                                   std::function<void(const QString &)> onSubmit,
                                   std::function<void()> onClear,
                                   const ReaderLook &look)
{
    auto *reader = new MyBarcodeReader({
            .hintText = look.hint,
            .showCameraButton = false,
            .autoFocus = false,
            .clearOnSubmit = true,
            .autoSubmitDelay = look.autoSubmitDelay,
            .refreshOnCallback = look.refreshOnCallback,
            .submitOnFirstFrame = true,
            .useRawKeyboard = false,
            .onSubmit = [onSubmit = std::move(onSubmit)](const QString &value,
                                                         MyBarcodeReader *) { onSubmit(value); },
            .onClear = [onClear = std::move(onClear)](MyBarcodeReader *) { onClear(); },
    });
    reader->setObjectName(name);
    return reader;
}

QLabel *plain(const QString &text, const QString &style)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

QString attributeText(const SimpleListableItem &row, const char *key)
{
    const JsonMap attributes = row.getAttributes();
    const JsonValue *value = attributes.if_contains(key);
    if (!value || value->is_null())
        return {};
    return UtilForMap::getAsString(attributes, key, QString());
}

void rebuildKeepingPlace(QWidget *page,
                         MyBarcodeReader *reader,
                         int &scrollValue,
                         const std::function<void()> &rebuild)
{
    const bool hadFocus = reader && reader->barcodeFocusNode()->hasFocus();
    if (auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("pageScroll")))
        scrollValue = scroll->verticalScrollBar()->value();
    // The field lives on through the rebuild, so the pointer taken before it still holds.
    QPointer<MyBarcodeReader> field(reader);
    rebuild();
    if (field && hadFocus)
        field->barcodeFocusNode()->setFocus();
}

void restoreScroll(QScrollArea *scroll, int value)
{
    QPointer<QScrollArea> guard(scroll);
    QMetaObject::invokeMethod(
            scroll,
            [guard, value] {
                if (guard)
                    guard->verticalScrollBar()->setValue(value);
            },
            Qt::QueuedConnection);
}

} // namespace AramaSayfasiParts
