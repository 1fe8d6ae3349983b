/*
 * Makes the save buttons for the check-and-save pages and appends them, with optional gaps, to a
 * widget list that the caller lays out. One kind opens the plain save; the other depends on the
 * target document, and appendSaveAs() filters it by flags in the server's answer. Each button
 * carries a dynamic property that tells what it is, apart from its caption.
 */
#include "app/features/common/view/kontrol_and_save_buttons.h"

#include "shared/api/my_api_result.h"
#include "shared/ui/controls/widget_util_for_buttons.h"

#include <QWidget>

namespace {

struct DocumentLook
{
    QString caption;
    QString icon;
    ButtonTemplates style;
};

// A name other than "irsaliye" and "fatura" gets the "Doğrulama Fişi" look, so "fis" needs no
// branch of its own, and an unknown name lands there too.
DocumentLook lookOf(const QString &hedefBelge)
{
    if (hedefBelge == QLatin1String("irsaliye"))
        return {QStringLiteral("İrsaliye Olarak Kaydet"),
                QStringLiteral("warehouse"),
                ButtonTemplates::bigError};
    if (hedefBelge == QLatin1String("fatura"))
        return {QStringLiteral("Fatura Olarak Kaydet"),
                QStringLiteral("edit_note"),
                ButtonTemplates::big};
    return {QStringLiteral("Doğrulama Fişi Olarak Kaydet"),
            QStringLiteral("save"),
            ButtonTemplates::big};
}

} // namespace

// Appends in display order. With gapBefore 8 and gapAfter 0 the list grows by two widgets, the gap
// and the button; a gap of zero or less adds none.
void KontrolAndSaveButtons::appendFisKaydet(QWidget *context,
                                            QList<QWidget *> &elements,
                                            std::function<void()> onTap,
                                            const FisKaydetLook &look)
{
    if (look.gapBefore > 0)
        elements << gap(look.gapBefore);
    QWidget *button = WidgetUtilForButtons::button(context,
                                                   look.caption,
                                                   std::move(onTap),
                                                   {.icon = QStringLiteral("save"),
                                                    .primaryColor = look.color,
                                                    .buttonTemplate = ButtonTemplates::big});
    // Lets the button be found whatever caption or colour the flow gives it.
    button->setProperty("fisKaydet", true);
    elements << button;
    if (look.gapAfter > 0)
        elements << gap(look.gapAfter);
}

QWidget *KontrolAndSaveButtons::saveAs(QWidget *context,
                                       const QString &hedefBelge,
                                       std::function<void()> onTap,
                                       SaveAsLook look)
{
    DocumentLook document = lookOf(hedefBelge);
    // The plain look replaces icon and style but keeps the caption, which still names the
    // document.
    if (look == SaveAsLook::plain) {
        document.icon = QStringLiteral("save");
        document.style = ButtonTemplates::big;
    }
    QWidget *button = WidgetUtilForButtons::button(
            context,
            document.caption,
            std::move(onTap),
            {.icon = document.icon, .buttonTemplate = document.style});
    // Holds the name exactly as passed, even where the caption came from the fallback.
    button->setProperty("hedefBelge", hedefBelge);
    return button;
}

void KontrolAndSaveButtons::appendSaveAs(QWidget *context,
                                         QList<QWidget *> &elements,
                                         const MyApiResult &answer,
                                         const QList<SaveAsOffer> &offers,
                                         const std::function<void(const QString &)> &open,
                                         SaveAsLook look)
{
    for (const SaveAsOffer &offer : offers) {
        // For "fatura" the flag read is "show_btn_fatura". A missing flag counts as false, and a
        // refused offer leaves out its gaps as well, so no empty space remains in its place.
        if (!answer.getAttributeAsBool(QString(QStringLiteral("show_btn_") + offer.hedefBelge),
                                       false))
            continue;
        if (offer.gapBefore > 0)
            elements << gap(offer.gapBefore);
        // The tap comes long after this call, when the caller's `open` and `offers` may be gone,
        // so the lambda holds copies of the function and the document name.
        elements << saveAs(
                context,
                offer.hedefBelge,
                [open, target = offer.hedefBelge] { open(target); },
                look);
        if (offer.gapAfter > 0)
            elements << gap(offer.gapAfter);
    }
}

// The spacer has no parent until the caller puts it in a layout. Only its height is fixed; the
// width follows the layout.
QWidget *KontrolAndSaveButtons::gap(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}
