#include "app/features/satis/toplama_fisi/view/sayfa_toplama_fisi_kontrol_and_save.h"

#include "app/features/satis/toplama_fisi/state/cubit_for_toplama_fisi.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/widget_util_for_buttons.h"
#include "shared/ui/widget_util_for_text.h"

#include <QVBoxLayout>

namespace {

QWidget *gap(int height)
{
    auto *space = new QWidget;
    space->setFixedHeight(height);
    return space;
}

QWidget *text(QWidget *context, const QString &value, TextTemplate style)
{
    return WidgetUtilForText::text(context, value, {.textTemplate = style});
}

} // namespace

SayfaToplamaFisiKontrolAndSave::SayfaToplamaFisiKontrolAndSave(CubitForToplamaFisi *holder,
                                                               bool dosave)
    : PageForStdLojistikFisEdit(holder)
    , m_flow(holder)
    , m_dosave(dosave)
{
    setObjectName(QStringLiteral("sayfaToplamaFisiKontrolAndSave"));
}

TemelFisSaveContainer *SayfaToplamaFisiKontrolAndSave::makeContainer()
{
    TemelFisSaveContainer::Options options;
    options.fis = m_flow->fis();
    options.dosave = m_dosave;
    options.saveState = m_flow->documentSaveState();
    options.fisTuruAdi = QStringLiteral("siparis_toplama");
    options.postPath = QStringLiteral("ToplamaFisi/FisKayit");
    options.extraData["hedef_belge"] = toJsonValue(m_flow->hedefBelge);
    QPointer<CubitForToplamaFisi> flow(m_flow);
    options.onKontrolButtons = [flow](QWidget *c, QList<QWidget *> &elements, const MyApiResult &) {
        elements << gap(10);
        elements << WidgetUtilForButtons::button(
                c,
                QStringLiteral("Kontrol Ettim  / Kaydet"),
                [flow] {
                    if (flow)
                        flow->openKayit(flow->hedefBelge);
                },
                {.icon = QStringLiteral("save"), .buttonTemplate = ButtonTemplates::big});
    };
    options.onKayitButtons = [flow](QWidget *c,
                                    qint64,
                                    QList<QWidget *> &elements,
                                    const MyApiResult &answer) {
        const auto saveAs = [&](const char *flag, const QString &caption, const QString &target) {
            if (!answer.getAttributeAsBool(JsonKey(flag), false))
                return;
            elements << gap(10);
            elements << WidgetUtilForButtons::button(
                    c,
                    caption,
                    [flow, target] {
                        if (flow)
                            flow->openKayit(target);
                    },
                    {.icon = QStringLiteral("save"), .buttonTemplate = ButtonTemplates::big});
        };
        saveAs("show_btn_irsaliye",
               QStringLiteral("İrsaliye Olarak Kaydet"),
               QStringLiteral("irsaliye"));
        saveAs("show_btn_fatura", QStringLiteral("Fatura Olarak Kaydet"), QStringLiteral("fatura"));
    };
    auto *container = new TemelFisSaveContainer(std::move(options));
    container->setObjectName(m_dosave ? QStringLiteral("kayitContainer")
                                      : QStringLiteral("kontrolContainer"));
    return container;
}

QWidget *SayfaToplamaFisiKontrolAndSave::buildForPageContent(QWidget *context,
                                                             CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(
            text(context, QStringLiteral("TOPLAMA FİŞİ KONTROL"), TextTemplate::boldPrimary));
    column->addWidget(text(context,
                           m_dosave ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol"),
                           TextTemplate::bold));
    if (!m_flow)
        return body;
    // A check is asked again on every build; a save only when "kayit" is set anew.
    const bool keep = m_dosave && m_container && m_kayitSayaci == m_flow->kayitSayaci;
    if (!keep) {
        m_container = makeContainer();
        m_kayitSayaci = m_flow->kayitSayaci;
    }
    column->addWidget(m_container);
    column->addStretch(1);
    return body;
}

QWidget *SayfaToplamaFisiKontrolAndSave::buildForPageTitle(QWidget *context,
                                                           CubitForLojistikFisiEdit *holder)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(text(context,
                           QStringLiteral("TOPLAMA FİŞİ : ") + holder->getFisNo(),
                           TextTemplate::topTitle));
    column->addWidget(
            text(context,
                 QStringLiteral("Satır Sayısı : ") + QString::number(holder->getSatirSayisi()),
                 TextTemplate::topTitleDesc));
    return title;
}

void SayfaToplamaFisiKontrolAndSave::callonOkey()
{
    if (m_flow)
        UtilForApp::log(m_flow->fis().toJsonString());
}
