/*
 * Supplies the order pages with their title, a detached fetch of the server's HTML, the handling
 * of list links and the carrier card. Nothing is kept here: state is read from and written to the
 * holder's document. A sort link shows the path: the choice is stored on the document, then the
 * caller's callback runs, which may call fetchView to load the list again.
 */
#include "app/features/common/view/siparis_belge_parts.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/custom_page_util.h"
#include "app/features/common/view/flow_page_title.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_string.h"
#include "shared/objects/erp/cari_hesap.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/html/my_html_renderer.h"

#include <QPointer>
#include <QVBoxLayout>

namespace SiparisBelgeParts {

namespace {

// The path is taken by value because the coroutine can outlive the call that started it.
QCoro::Task<> fetch(QPointer<CubitForLojistikFisiEdit> holder,
                    bool list,
                    std::optional<QString> path)
{
    if (!holder)
        co_return;
    if (list)
        co_await holder->getHtmlForList(true, std::move(path));
    else
        co_await holder->getHtmlForBilgi(true, std::move(path));
}

} // namespace

QWidget *title(QWidget *context,
               const CubitForLojistikFisiEdit &holder,
               const TitleOptions &options)
{
    QWidget *title
            = FlowPageTitle::lines(context,
                                   options.numberLabel + holder.getFisNo(),
                                   options.countLabel + QString::number(holder.getSatirSayisi()));
    title->setObjectName(options.objectName);
    // Relies on FlowPageTitle::lines laying its widget out with a QVBoxLayout; another layout
    // there would make this cast invalid.
    auto *column = static_cast<QVBoxLayout *>(title->layout());
    QString detail;
    if (options.detail == TitleOptions::Detail::cari)
        detail = holder.getCariCodeDesc();
    else if (options.detail == TitleOptions::Detail::description)
        detail = holder.fis().description;
    // The customer's line stands even when it is empty.
    if (options.detail == TitleOptions::Detail::cari || !detail.isEmpty())
        column->addWidget(WidgetUtilForText::text(
                context, detail, {.textTemplate = TextTemplate::topTitleDesc}));
    // Equal stretches above and below centre the lines. This must follow the detail line, which
    // would otherwise land beneath the lower stretch.
    if (options.fullHeight) {
        column->insertStretch(0, 1);
        column->addStretch(1);
    }
    return title;
}

// Returns before the fetch is done, so callers can't expect the new view yet. A null holder makes
// the fetch end without doing anything.
void fetchView(CubitForLojistikFisiEdit *holder,
               bool list,
               std::optional<QString> path,
               const QString &logName)
{
    AppErrorHandler::detach(fetch(holder, list, std::move(path)), logName);
}

// Both callbacks run before this returns and are not stored. openListLink depends on that, as its
// lambdas capture the links by reference. Either callback may be empty, and an unknown action does
// nothing.
void handleListLink(CubitForLojistikFisiEdit *holder,
                    const QString &link,
                    const std::function<void()> &onSort,
                    const std::function<void(qint64)> &onSatirSelect)
{
    const MyHtmlLinkData data = MyHtmlRenderer::getUrlAsLinkData(link);
    if (data.action == QLatin1String("sort")) {
        // Column and type are stored before onSort runs, so a reload started there finds the new
        // order on the document.
        holder->fis().sortColumn = data.param1;
        holder->fis().sortType = data.param2;
        if (onSort)
            onSort();
        return;
    }
    if (data.action == QLatin1String("satir_select")) {
        // Without the permission, or with a param such as "12a", the tap is ignored silently. With
        // both in order, "42" reaches onSatirSelect as 42.
        if (!KavrentoApplication::getApp().permissionManager.hasPermission(
                    QStringLiteral("pref.tiklama_ile_secim"))
            || !UtilForString::isInt(data.param1))
            return;
        if (onSatirSelect)
            onSatirSelect(data.param1.toLongLong());
    }
}

QWidget *carrierCard(QWidget *context, CubitForLojistikFisiEdit *holder, const QString &choicePage)
{
    // The document must already have a carrier, as it is dereferenced untested. The tap callback
    // captures only the guard and the page name, so it doesn't hold on to this reference.
    const CariHesap &carrier = *holder->fis().tasiyici;
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    return CustomPageUtil::objectSelectionWidget(
            context,
            QStringLiteral("Taşıyıcı Firma"),
            [guard, choicePage] {
                if (guard)
                    guard->setPage(choicePage, 0);
            },
            carrier.reference,
            carrier.code,
            carrier.description);
}

} // namespace SiparisBelgeParts
