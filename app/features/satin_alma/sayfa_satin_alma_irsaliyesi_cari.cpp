/*
 * Builds the header page of a purchasing document and writes the user's entries straight into the
 * holder's document. Each build makes new captions and cards but puts the kept text fields into
 * the new layout, after bringing their text in line with the document. Data thus runs both ways:
 * from field to document in the change callbacks, and from document to field at the next build.
 * The number field has a path of its own, since a smart barcode may be scanned into it. The row
 * decides which fields appear and how the number is treated.
 */
#include "app/features/satin_alma/sayfa_satin_alma_irsaliyesi_cari.h"

#include "app/features/common/view/custom_page_util.h"
#include "app/features/satin_alma/cubit_for_satin_alma_irsaliyesi.h"
#include "app/features/satin_alma/satin_alma_flow_table.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_json.h"
#include "shared/ui/controls/my_text_field.h"
#include "shared/ui/controls/widget_util_for_form.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A scanned number that is a smart barcode is longer than this.
constexpr int kNumberLimit = 10;

QWidget *caption(QWidget *context, const QString &text)
{
    return WidgetUtilForText::text(
            context, text, {.textTemplate = TextTemplate::boldPrimary, .topMargin = 2});
}

} // namespace

SayfaSatinAlmaIrsaliyesiCari::SayfaSatinAlmaIrsaliyesiCari(CubitForSatinAlmaIrsaliyesi *flow,
                                                           const SatinAlmaFlowRow &row,
                                                           QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
    , m_row(row)
{
    setObjectName(row.cariName);
}

// Null until the first build of the content has made the field.
MyTextField *SayfaSatinAlmaIrsaliyesiCari::numberField() const
{
    return m_number;
}

MyTextField *SayfaSatinAlmaIrsaliyesiCari::descriptionField() const
{
    return m_description;
}

// Null before the first build, and it stays so for a row with shortHeader, whose build skips this
// field. The same goes for ettnField.
MyTextField *SayfaSatinAlmaIrsaliyesiCari::plateField() const
{
    return m_plate;
}

MyTextField *SayfaSatinAlmaIrsaliyesiCari::ettnField() const
{
    return m_ettn;
}

QWidget *SayfaSatinAlmaIrsaliyesiCari::buildForPageTitle(QWidget *context,
                                                         CubitForLojistikFisiEdit *holder)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto line = [&](const QString &text, TextTemplate style) {
        column->addWidget(WidgetUtilForText::text(
                context, text, {.color = Qt::white, .textTemplate = style}));
    };
    line(m_row.headerTitle, TextTemplate::topTitle);
    const CariHesap &cari = *holder->getCari();
    // The account object exists even when nothing is chosen; a reference below 1 marks that state.
    // Reference 0 shows the request to choose, reference 57 shows the code and the name.
    if (cari.reference < 1) {
        line(kCariYok, TextTemplate::topTitleDesc);
    } else {
        line(cari.code, TextTemplate::topTitleDesc);
        // A supplier from a smart barcode comes without a display name.
        line(cari.displayName.isEmpty() ? cari.description : cari.displayName,
             TextTemplate::topTitleDesc);
    }
    return title;
}

QWidget *SayfaSatinAlmaIrsaliyesiCari::buildForPageContent(QWidget *context,
                                                           CubitForLojistikFisiEdit *holder)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(12, 0, 12, 8);
    column->setSpacing(2);
    scroll->setWidget(body);
    // Without a flow the page is an empty scroll area.
    if (!m_flow)
        return scroll;
    // The callbacks below can outlive the holder, so they capture this guarded pointer. They also
    // fetch fis() anew on each call, because the reference taken next is meant for this build
    // only.
    QPointer<CubitForSatinAlmaIrsaliyesi> flow(m_flow);
    TemelLojistikFisi &fis = holder->fis();
    // Returns the click handler and does not open the page itself. The page name is copied into
    // the handler, as the argument is gone by the time of a click.
    const auto open = [flow](const QString &page) {
        return [flow, page] {
            if (flow)
                flow->setPage(page, 0);
        };
    };
    const auto account = [&](const QString &label, const QString &page, const CariHesap &cari) {
        return CustomPageUtil::objectSelectionWidget(context,
                                                     label,
                                                     open(page),
                                                     cari.reference,
                                                     cari.code,
                                                     cari.description,
                                                     {.displayName = cari.displayName});
    };

    column->addWidget(caption(context, QStringLiteral("CARİ SEÇİMİ")));
    column->addWidget(
            account(QStringLiteral("Cari Seçimi"), QStringLiteral("cari_secim"), *fis.cari));
    column->addWidget(caption(context, QStringLiteral("AMBAR  SEÇİMİ")));
    const Ambar &ambar = *m_flow->getAmbar(false);
    column->addWidget(CustomPageUtil::ambarSelectionWidget(
            context, ambar, open(QStringLiteral("ambar_secim"))));
    // A short header leaves out the date here and the plate, carrier and ETTN further down. The
    // document keeps whatever values it has for them.
    if (!m_row.shortHeader) {
        column->addWidget(caption(context, QStringLiteral("İRSALİYE TARİHİ")));
        // The chooser deals in days: the time of day is cut off here, and a chosen day is stored
        // as its midnight.
        std::optional<QDate> date;
        if (fis.voucherTime)
            date = fis.voucherTime->date();
        column->addWidget(WidgetUtilForForm::simpleDateSelection(
                context, date, [flow](std::optional<QDate> chosen) {
                    if (!flow)
                        return;
                    // Closing the chooser without a choice clears the date.
                    if (chosen)
                        flow->fis().voucherTime = QDateTime(*chosen, QTime(0, 0));
                    else
                        flow->fis().voucherTime.reset();
                    // The text fields' callbacks skip this step because a field already shows what
                    // was typed. The date's widget is not kept, so a refresh follows its change.
                    flow->refreshScreen();
                }));
    }
    // The number's handler needs the page and not just the flow. It stays in the kept field beyond
    // this build, hence the guard.
    QPointer<SayfaSatinAlmaIrsaliyesiCari> self(this);
    column->addWidget(caption(context, m_row.numberCaption));
    column->addWidget(
            keptField(m_number, QStringLiteral("fisNo"), fis.voucherNo, [self](const QString &t) {
                if (self)
                    self->onNumberChanged(t);
            }));
    column->addWidget(caption(context, m_row.descriptionCaption));
    column->addWidget(keptField(m_description,
                                QStringLiteral("fisAciklamasi"),
                                fis.description,
                                [flow](const QString &t) {
                                    if (flow)
                                        flow->fis().description = t;
                                }));
    if (!m_row.shortHeader) {
        column->addWidget(caption(context, QStringLiteral("PLAKA NO")));
        column->addWidget(keptField(
                m_plate, QStringLiteral("plakaNo"), fis.plakaNo, [flow](const QString &t) {
                    if (flow)
                        flow->fis().plakaNo = t;
                }));
        column->addWidget(caption(context, QStringLiteral("TAŞIYICI FİRMA SEÇİMİ")));
        column->addWidget(account(
                QStringLiteral("Taşıyıcı Firma"), QStringLiteral("tasiyici_secim"), *fis.tasiyici));
        column->addWidget(caption(context, QStringLiteral("ETTN")));
        column->addWidget(
                keptField(m_ettn, QStringLiteral("ettn"), fis.ettn, [flow](const QString &t) {
                    if (flow)
                        flow->fis().ettn = t;
                }));
    }
    column->addStretch(1);
    return scroll;
}

// The name and the handler count only when the field is made; later builds pass new ones that are
// dropped. A handler must therefore not capture anything that belongs to a single build. If the
// field was destroyed in the meantime, the guarded pointer reads null and a new field starts from
// the document's value.
MyTextField *SayfaSatinAlmaIrsaliyesiCari::keptField(QPointer<MyTextField> &field,
                                                     const QString &name,
                                                     const QString &value,
                                                     std::function<void(const QString &)> onChanged)
{
    if (!field) {
        field = new MyTextField({.initialText = value, .onChanged = std::move(onChanged)});
        field->setObjectName(name);
    } else if (field->lineEdit()->text() != value) {
        // A smart barcode may have written the document since; a programmatic write is no edit.
        field->lineEdit()->setText(value);
    }
    return field;
}

// Runs on a change of the text and not at the end of the entry, so the tests below also see
// half-typed numbers.
void SayfaSatinAlmaIrsaliyesiCari::onNumberChanged(const QString &text)
{
    if (!m_flow)
        return;
    TemelLojistikFisi &fis = m_flow->fis();
    switch (m_row.numberField) {
    case SatinAlmaFlowRow::NumberField::scanLongJson:
        // The length is tested first: {"a":1} has 7 characters and stays a number although it is
        // JSON, and so does a text of exactly 10. From 11 characters on, JSON is taken as a smart
        // barcode.
        if (text.size() > kNumberLimit && UtilForJson::isJsonString(text)) {
            // The document and the field are both emptied. A number left in the document would be
            // put back into the field by the next build.
            fis.voucherNo.clear();
            if (m_number)
                m_number->lineEdit()->clear();
            AppErrorHandler::detach(m_flow->onBarcodeReaderSubmit(text),
                                    QStringLiteral("satinalma number scan"));
            return;
        }
        fis.voucherNo = text;
        return;
    case SatinAlmaFlowRow::NumberField::lookUpJson:
        // Stored before the lookup, so the scanned text stays as the number unless a purchasing
        // answer changes it.
        fis.voucherNo = text;
        if (UtilForJson::isJsonStringOrSeemsToBeJson(text)) {
            m_flow->refreshScreen();
            AppErrorHandler::detach(lookUpNumber(m_flow, text),
                                    QStringLiteral("satinalma number lookup"));
        }
        return;
    case SatinAlmaFlowRow::NumberField::plain:
        fis.voucherNo = text;
        return;
    }
}

// Static, with its arguments taken by value: they live in the coroutine's frame, so neither the
// page nor the caller's string has to survive the wait. The flow may be gone when the answer
// arrives and is tested again after it.
QCoro::Task<> SayfaSatinAlmaIrsaliyesiCari::lookUpNumber(QPointer<CubitForSatinAlmaIrsaliyesi> flow,
                                                         QString text)
{
    const MyFunctionResult result
            = co_await LupradinApplication::getLupradinApp().smartBarcodeReadResult(text);
    // Only a purchasing answer fills the header: a failed lookup would empty the e-document
    // number, and another kind would give the new document another document's reference.
    if (!flow || !CubitForSatinAlmaIrsaliyesi::isPurchaseSmartResult(result))
        co_return;
    // The result goes in before the refresh, so that the rebuilt header reads the new values.
    flow->applySmartResult(result);
    flow->refreshScreen();
}
