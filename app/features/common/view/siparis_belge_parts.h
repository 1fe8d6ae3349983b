#pragma once

#include "shared/base/app_error_handler.h"

#include <QString>

#include <functional>
#include <optional>

class CubitForLojistikFisiEdit;
class QWidget;

// The pieces the pages of the order flows share.
namespace SiparisBelgeParts {

struct TitleOptions
{
    QString numberLabel = QStringLiteral("SİPARİŞ NO : ");
    QString countLabel = QStringLiteral("Satır Sayısı : ");
    // The third line: the customer, the document's description when it has one, or none.
    enum class Detail { cari, description, none };
    Detail detail = Detail::cari;
    // Centred in the height of the frame's bar.
    bool fullHeight = false;
    QString objectName;
};

// The title of an order's page: its number, then its line count and the detail line.
QWidget *title(QWidget *context,
               const CubitForLojistikFisiEdit &holder,
               const TitleOptions &options = {});
// Fetches the server's summary (or `list`) of the document anew, from `path` or the document's
// own; a failure is logged under `logName`.
void fetchView(CubitForLojistikFisiEdit *holder,
               bool list,
               std::optional<QString> path,
               const QString &logName);
// The links of an order's line list as the server draws it: "sort" sets the document's sort
// column and type and runs `onSort`; "satir_select" (with "pref.tiklama_ile_secim" and a whole
// number) gives that line to `onSatirSelect`.
void handleListLink(CubitForLojistikFisiEdit *holder,
                    const QString &link,
                    const std::function<void()> &onSort,
                    const std::function<void(qint64 satirReference)> &onSatirSelect);
// What a line list's links do besides: the names of their runs in the error log, where the
// sorted list comes from (none: the document's own) or what reloads it instead.
struct ListLinks
{
    QString sortName;
    QString selectName;
    std::optional<QString> path;
    std::function<void()> onSort;
};

// The links of the line list of a flow whose holder H opens a line by callSatirGuncelleme().
template<typename H>
void openListLink(H *holder, QWidget *context, const QString &link, const ListLinks &links)
{
    handleListLink(
            holder,
            link,
            links.onSort
                    ? links.onSort
                    : [holder, &links] { fetchView(holder, true, links.path, links.sortName); },
            [holder, context, &links](qint64 satirReference) {
                AppErrorHandler::detach(holder->callSatirGuncelleme(context, satirReference),
                                        links.selectName);
            });
}

// The card of the document's carrier, "Taşıyıcı Firma"; a tap opens `choicePage`.
QWidget *carrierCard(QWidget *context, CubitForLojistikFisiEdit *holder, const QString &choicePage);

} // namespace SiparisBelgeParts
