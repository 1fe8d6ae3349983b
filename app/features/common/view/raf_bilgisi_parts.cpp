/*
 * Gives the shelf pages their shared requests and widgets. loadPlaces() and searchPlaces() both
 * ask the "RafAdresleri" list, the first for a product's places with the default moved to the
 * front, the second for places matching a text. The rest are builders for the search field and the
 * row buttons, and clearRows(), which empties a box before it is filled again. Nothing is stored
 * here; the previous default is passed in by the caller.
 */
#include "app/features/common/view/raf_bilgisi_parts.h"

#include "app/core/kavrento_lupradin.h"
#include "shared/base/util_for_string.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QVBoxLayout>
#include <QWidget>

namespace RafBilgisiParts {

namespace {

const QColor kDefaultGreen(0xFF2E7D32);
const QColor kPlaceBlue(0xFF1565C0);
const QColor kSearchGrey(0xFF757575);

} // namespace

// Moves the default row to the front and keeps the order of the others: rows 3, 7, 9 with default
// 7 become 7, 3, 9. With default 0, or one that is not among the rows, the list comes back as it
// was.
QList<SimpleListableItem> defaultFirst(const QList<SimpleListableItem> &rows, qint64 defaultRef)
{
    if (defaultRef == 0)
        return rows;
    QList<SimpleListableItem> ordered;
    std::optional<SimpleListableItem> first;
    for (const SimpleListableItem &row : rows) {
        if (row.reference.value_or(0) == defaultRef) {
            // If the default's reference occurs more than once, the first row is kept and the
            // repeats are dropped.
            if (!first)
                first = row;
            continue;
        }
        ordered.push_back(row);
    }
    if (!first)
        return rows;
    ordered.prepend(*first);
    return ordered;
}

// Takes the text by value, as a coroutine's reference parameter could dangle after a suspension.
// One page of at most 100 rows is requested.
QCoro::Task<ListableItemSearchResult> searchPlaces(qint64 filterAmbar, QString text)
{
    JsonMap params;
    params["searchtext"] = text.toStdString();
    params["pagesize"] = 100;
    params["filter_ambar"] = filterAmbar;
    KavrentoSearchOptions options;
    options.params = std::move(params);
    co_return co_await KavrentoLupradin::getListAsSearchResult(QStringLiteral("RafAdresleri"),
                                                               std::move(options));
}

// Both callbacks are called without a check, so neither may be empty. The name serves as the
// keyboard key name and as the object name.
MyBarcodeReader *placeSearchReader(const QString &name,
                                   std::function<void(const QString &)> onSubmit,
                                   std::function<void()> onClear)
{
    auto *reader = new MyBarcodeReader({
            .hintText = QStringLiteral("Raf Arama Anahtarı"),
            .showCameraButton = false,
            .autoFocus = false,
            .clearOnSubmit = true,
            .useRawKeyboard = false,
            .rawKeyboardKeyName = name,
            .onSubmit = [onSubmit = std::move(onSubmit)](const QString &text,
                                                         MyBarcodeReader *) { onSubmit(text); },
            .onClear = [onClear = std::move(onClear)](MyBarcodeReader *) { onClear(); },
    });
    reader->setObjectName(name);
    return reader;
}

// Widgets go through deleteLater() because the caller may be running inside a tap on one of them.
// Deleting a layout item does not delete its widget, so both steps are needed; spacers have no
// widget and only their item goes.
void clearRows(QVBoxLayout *box)
{
    while (QLayoutItem *item = box->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
}

QCoro::Task<PlaceList> loadPlaces(qint64 filterAmbar, qint64 urunRef, qint64 previousDefault)
{
    JsonMap body;
    body["filter_ambar"] = filterAmbar;
    body["filter_urun"] = urunRef;
    const MyApiResult answer
            = co_await KavrentoLupradin::getListAsApiResult(QStringLiteral("RafAdresleri"), body);
    PlaceList list;
    // The previous default holds only if the answer carries no value. With previous default 7 and
    // an answer naming 9, rows 3, 7, 9 come out as 9, 3, 7.
    list.defaultRef = previousDefault;
    for (const JsonMap &row : answer.httpResult->listData)
        list.rows.push_back(SimpleListableItem::fromMap(row));
    const JsonMap value = answer.getValueAsMap();
    if (!value.empty()) {
        // A value without "reference" yields 0, so the previous default is dropped and the rows
        // keep the server's order.
        const JsonValue *reference = value.if_contains("reference");
        list.defaultRef = UtilForString::getAsInt(reference ? *reference : JsonValue(), 0);
    }
    list.rows = defaultFirst(list.rows, list.defaultRef);
    co_return list;
}

// Gets an empty tap callback: the button only displays the place, and changes come from the slide
// actions around it.
QWidget *placeButton(QWidget *context, const QString &code, bool isDefault)
{
    QWidget *button
            = WidgetUtilForButtons::button(context,
                                           code,
                                           {},
                                           {.icon = isDefault ? QStringLiteral("star") : QString(),
                                            .primaryColor = isDefault ? kDefaultGreen : kPlaceBlue,
                                            .buttonTemplate = ButtonTemplates::big});
    // The kit styles the button by its object name; the role tells the rows apart.
    button->setProperty("placeRole", isDefault ? "default" : "place");
    return button;
}

QWidget *searchRowButton(QWidget *context, const QString &code, std::function<void()> onTap)
{
    QWidget *button = WidgetUtilForButtons::button(
            context,
            code,
            std::move(onTap),
            {.primaryColor = kSearchGrey, .buttonTemplate = ButtonTemplates::big});
    // Sets these rows apart from the "default" and "place" rows that placeButton() makes.
    button->setProperty("placeRole", "search");
    return button;
}

} // namespace RafBilgisiParts
