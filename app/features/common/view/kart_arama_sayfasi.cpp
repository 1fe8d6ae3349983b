/*
 * Builds an order search page as a fixed field on top and a scrolling list of cards below. Each
 * rebuild makes a new frame from the page's search state, while the barcode field and the scroll
 * position carry over. The field's text goes to the subclass's search(), whose answer is drawn
 * through showAnswer(), and a tap on a card prepared with tapToChoose() ends in choose(). Menu
 * index 1 of the holder means the detailed tab, which adds the filter and is the one tab where
 * clearing the field resets it.
 */
#include "app/features/common/view/kart_arama_sayfasi.h"

#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/arama_sayfasi_parts.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/page/widget_util_for_page.h"
#include "shared/ui/tap_filter.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

KartAramaSayfasi::KartAramaSayfasi(CubitForLojistikFisiEdit *holder, QWidget *parent, Layout layout)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_layout(std::move(layout))
{}

void KartAramaSayfasi::rebuild()
{
    // The base rebuild is named with its class, since a plain rebuild() in the lambda would call
    // this override again without end.
    AramaSayfasiParts::rebuildKeepingPlace(
            this, m_reader, m_scrollValue, [this] { PageForStdLojistikFisEdit::rebuild(); });
}

QWidget *KartAramaSayfasi::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    const bool detayli = holder->getMenuIndex() == 1;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(m_layout.margins);
    column->setSpacing(m_layout.spacing);
    column->addWidget(AramaSayfasiParts::heading(context,
                                                 detayli ? QStringLiteral("Detaylı Sipariş Arama")
                                                         : QStringLiteral("Sipariş Arama")));

    // Made on the first build, or again if the field was destroyed. Its callbacks live as long as
    // the field, so they reach the page through a guard.
    if (!m_reader) {
        QPointer<KartAramaSayfasi> self(this);
        m_reader = AramaSayfasiParts::orderSearchReader(
                m_layout.readerName,
                [self](const QString &value) {
                    // search() is a coroutine and nobody waits for it here; detach() takes it
                    // together with the name for its errors.
                    if (self)
                        AppErrorHandler::detach(self->search(value), self->m_layout.searchWhat);
                },
                [self] {
                    if (self)
                        self->clearFilter();
                });
    }
    // The field moves from the old frame into this one; the old frame goes later.
    column->addWidget(m_reader);
    // Qt hides a widget when its parent changes, so the moved field has to be shown again.
    m_reader->show();
    addUnderField(context, column, detayli);

    // Only the results scroll: the field and the filter stay at hand.
    auto *list = new QWidget;
    auto *cards = new QVBoxLayout(list);
    cards->setContentsMargins(m_layout.listMargins);
    cards->setSpacing(10);
    const ListableItemSearchResult &result = *m_state.orderSearchResult;
    // While a search is still running an empty list says nothing yet, so the message waits until
    // the page is no longer busy.
    if (!result.hasItems() && !holder->isPageLoading())
        cards->addWidget(notFound(context));
    for (qsizetype i = 0; i < result.itemList.size(); ++i)
        cards->addWidget(card(result.itemList.at(i), int(i)));
    // Takes the height left over, so a few cards stay at the top instead of spreading out.
    cards->addStretch(1);

    QScrollArea *scroll = WidgetUtilForPage::verticalScroll(list);
    column->addWidget(scroll, 1);
    // The new scroll area would start at the top; m_scrollValue, shared with rebuild(), brings the
    // list back to its place.
    AramaSayfasiParts::restoreScroll(scroll, m_scrollValue);
    return body;
}

void KartAramaSayfasi::addUnderField(QWidget *, QVBoxLayout *column, bool detailed)
{
    if (detailed) {
        column->addWidget(m_state.filterWidget());
        m_state.filterKey->show();
    }
}

QWidget *KartAramaSayfasi::notFound(QWidget *context) const
{
    return WidgetUtilForTemelLojistikFisi::siparisBulunamadi(context, m_layout.notFoundStyle);
}

// The caller adds the card's lines to `column`, which is set here and belongs to the frame.
QFrame *KartAramaSayfasi::cardFrame(int index, QVBoxLayout *&column) const
{
    const QColor ground = WidgetUtilForTemelLojistikFisi::paletteColorFor(index);
    auto *frame = new QFrame;
    frame->setObjectName(m_layout.cardName);
    // The background is bound to the object name because QLabel is itself a QFrame: a plain QFrame
    // rule would paint every label in the card as well. HexArgb keeps the colour's alpha.
    frame->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border-radius: 10px; }"
                                        " QLabel { color: #1B1B1F; }")
                                 .arg(m_layout.cardName, ground.name(QColor::HexArgb)));
    column = new QVBoxLayout(frame);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);
    return frame;
}

// Index 0 with the code "A12" gives "1. Sipariş No : A12"; a row without a code ends after the
// colon.
QLabel *KartAramaSayfasi::cardTitle(const SimpleListableItem &row, int index, const QString &name)
{
    QLabel *title = AramaSayfasiParts::plain(QString::number(index + 1)
                                                     + QStringLiteral(". Sipariş No : ")
                                                     + row.code.value_or(QString()),
                                             QStringLiteral("font-weight: bold; font-size: 16px;"));
    title->setObjectName(name);
    return title;
}

void KartAramaSayfasi::tapToChoose(QWidget *frame, const SimpleListableItem &row)
{
    QPointer<KartAramaSayfasi> self(this);
    // The row is captured by value, so a tap still has its data after a newer search has replaced
    // the result list.
    TapFilter::attach(frame, [self, row] {
        if (self)
            self->choose(row);
    });
}

void KartAramaSayfasi::clearFilter()
{
    CubitForLojistikFisiEdit *flow = holder();
    // On the simple tab, or without a filter or a holder, clearing the field changes nothing else.
    if (!m_state.filterKey || !flow || flow->getMenuIndex() != 1)
        return;
    m_state.resetFilter();
    // The filter stays; without a redraw the list stays as it is.
    m_state.filterKey->siparisNoController()->clear();
    m_state.filterKey->cariController()->clear();
    if (m_layout.redrawOnClear)
        flow->refreshScreen();
}

// Example: two searches overlap. The first answer finds the page loading and ends that state; the
// second finds it ready, so it asks for a redraw, without which its cards would not appear.
void KartAramaSayfasi::showAnswer()
{
    CubitForLojistikFisiEdit *flow = holder();
    if (!flow)
        return;
    // A later answer than the one that ended the busy state still shows.
    if (flow->isPageLoading())
        flow->setAsReady();
    else
        flow->refreshScreen();
}
