#include "app/features/transfer_islemleri/sayfa_talep_info.h"

#include "app/features/common/view/custom_page_util.h"
#include "app/features/transfer_islemleri/cubit_for_transfer_talep.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/my_html_renderer.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QCoro::Task<> reloadInfo(QPointer<CubitForLojistikFisiEdit> holder)
{
    if (holder)
        co_await holder->getHtmlForBilgi(true, QStringLiteral("TalepAmbar/Html/Baslik"));
}

} // namespace

SayfaTalepInfo::SayfaTalepInfo(CubitForTransferTalep *holder)
    : PageForStdLojistikFisEdit(holder)
{
    setObjectName(QStringLiteral("sayfaTalepInfo"));
}

QWidget *SayfaTalepInfo::buildTitle(QWidget *context,
                                    CubitForLojistikFisiEdit *holder,
                                    bool withDescription)
{
    auto *title = new QWidget;
    title->setObjectName(QStringLiteral("talepTitle"));
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("SİPARİŞ NO : ") + holder->getFisNo(),
                                              {.textTemplate = TextTemplate::topTitle}));
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("Satır Sayısı : ")
                                                      + QString::number(holder->getSatirSayisi()),
                                              {.textTemplate = TextTemplate::topTitleDesc}));
    if (withDescription && !holder->fis().description.isEmpty())
        column->addWidget(WidgetUtilForText::text(
                context, holder->fis().description, {.textTemplate = TextTemplate::topTitleDesc}));
    return title;
}

QWidget *SayfaTalepInfo::htmlSection(QWidget *context,
                                     const QString &caption,
                                     std::function<void()> onReload,
                                     QWidget *view)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("TALEP KARŞILAMA"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    auto *row = new QHBoxLayout;
    row->addWidget(WidgetUtilForButtons::reloadButton(std::move(onReload)));
    row->addWidget(WidgetUtilForText::text(context, caption, {.textTemplate = TextTemplate::bold}),
                   1);
    column->addLayout(row);
    if (view)
        column->addWidget(view, 1);
    return body;
}

QWidget *SayfaTalepInfo::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    QPointer<CubitForLojistikFisiEdit> guard(holder);
    const QString html = holder->getCachedHtmlForInfo();
    QWidget *view = nullptr;
    if (!html.isEmpty()) {
        view = MyHtmlRenderer::smart(html);
        view->setObjectName(QStringLiteral("talepOzeti"));
    }
    QWidget *body = htmlSection(
            context,
            QStringLiteral("Sipariş Özeti"),
            [guard] {
                if (guard)
                    AppErrorHandler::detach(reloadInfo(guard),
                                            QStringLiteral("TalepAmbar/Html/Baslik"));
            },
            view);
    auto *column = static_cast<QVBoxLayout *>(body->layout());
    if (!view)
        column->addStretch(1);
    column->addSpacing(8);
    column->addWidget(WidgetUtilForText::text(context,
                                              QStringLiteral("TAŞIYICI FİRMA SEÇİMİ"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    const CariHesap &tasiyici = *holder->fis().tasiyici;
    QWidget *card = CustomPageUtil::objectSelectionWidget(
            context,
            QStringLiteral("Taşıyıcı Firma"),
            [guard] {
                if (guard)
                    guard->setPage(CubitForTransferTalep::kTasiyiciSecim, 0);
            },
            tasiyici.reference,
            tasiyici.code,
            tasiyici.description);
    card->setObjectName(QStringLiteral("tasiyiciKarti"));
    column->addWidget(card);
    return body;
}

QWidget *SayfaTalepInfo::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    return buildTitle(context, holder, true);
}
