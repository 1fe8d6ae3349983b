#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class MyApiResult;
class QWidget;

// "Fiş Kaydet" as a flow shows it, with the gaps around it.
struct FisKaydetLook
{
    QString caption = QStringLiteral("Fiş Kaydet");
    std::optional<QColor> color;
    int gapBefore = 0;
    int gapAfter = 0;
};

// A document the check or save may be saved as.
struct SaveAsOffer
{
    // "irsaliye", "fatura" or "fis": offered when the answer sets "show_btn_" + it.
    QString hedefBelge;
    int gapBefore = 0;
    int gapAfter = 0;
};

// The buttons the check-and-save pages put under the server's answer: "Fiş Kaydet", which opens
// the save page, and one "... Olarak Kaydet" for each document the answer offers.
class KontrolAndSaveButtons
{
public:
    enum class SaveAsLook {
        // Each document its own icon and colour.
        byDocument,
        // The save icon on the ordinary big button.
        plain,
    };

    // A big save button, tagged "fisKaydet", with its gaps.
    static void appendFisKaydet(QWidget *context,
                                QList<QWidget *> &elements,
                                std::function<void()> onTap,
                                const FisKaydetLook &look = {});
    // A big button that saves as `hedefBelge` (kept as its property of that name).
    static QWidget *saveAs(QWidget *context,
                           const QString &hedefBelge,
                           std::function<void()> onTap,
                           SaveAsLook look = SaveAsLook::byDocument);
    // The offers the answer names, in the given order, each tap calling `open` with its document.
    static void appendSaveAs(QWidget *context,
                             QList<QWidget *> &elements,
                             const MyApiResult &answer,
                             const QList<SaveAsOffer> &offers,
                             const std::function<void(const QString &)> &open,
                             SaveAsLook look = SaveAsLook::byDocument);
    // An empty row of the given height.
    static QWidget *gap(int height);
};
