/*
 * Lets the user pick one shelf place of a warehouse. start() settles which warehouse is searched
 * and runs a first search with an empty text; later texts come from the reader field and take the
 * same way through search(). redraw() turns m_result into one button per row or into a notice, and
 * a tap runs choose(). Until start() has run, m_searchAmbar is null and search() returns without
 * asking anything.
 */
#include "app/features/common/view/raf_bilgisi_ekleme_sayfasi.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/raf_bilgisi_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

RafBilgisiEklemeSayfasi::RafBilgisiEklemeSayfasi(CubitForLojistikFisiEdit *holder,
                                                 OnSelect onSelect,
                                                 std::shared_ptr<Ambar> ambar,
                                                 QWidget *parent)
    : RafBilgisiSayfasi(parent)
    , m_holder(holder)
    , m_onSelect(std::move(onSelect))
    , m_ambar(std::move(ambar))
{
    setObjectName(QStringLiteral("rafBilgisiEklemeSayfasi"));
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);
    column->setContentsMargins(0, 0, 4, 8);
    column->setSpacing(8);
    m_reader = placeSearchReader(QStringLiteral("barkodRafArama"),
                                 [this](QString text) { return search(std::move(text)); });
    column->addWidget(m_reader);
    m_rowBox = new QVBoxLayout;
    m_rowBox->setSpacing(6);
    column->addLayout(m_rowBox);
    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("shelfNotice"));
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 700; color: #C62828;"));
    column->addSpacing(24);
    column->addWidget(m_notice);
    column->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new CustomPage({.body = scroll,
                             .title = QStringLiteral("Raf Bilgisi Ekleme"),
                             .busyOverBodyOnly = true});
    layout->addWidget(m_page);
    // Comes last because redraw() uses m_page, m_rowBox and m_notice. Called from a constructor,
    // it runs this class's version, not one of an heir.
    redraw();
}

void RafBilgisiEklemeSayfasi::start()
{
    m_searchAmbar = m_ambar;
    if (!m_searchAmbar && m_holder) {
        // A warehouse with reference 0 counts as none: with a target of 0 and a source of 12 the
        // search runs in 12. If both are 0 or absent, m_searchAmbar stays null.
        const TemelLojistikFisi &fis = m_holder->fis();
        if (fis.nereye && fis.nereye->ambar && fis.nereye->ambar->reference != 0)
            m_searchAmbar = fis.nereye->ambar;
        else if (fis.nereden && fis.nereden->ambar && fis.nereden->ambar->reference != 0)
            m_searchAmbar = fis.nereden->ambar;
    }
    if (!m_searchAmbar) {
        m_noWarehouse = true;
        redraw();
        return;
    }
    AppErrorHandler::detach(search(QString()), QStringLiteral("shelf search"));
}

QString RafBilgisiEklemeSayfasi::noticeText() const
{
    // isVisibleTo() looks at the label's own state within this page, so the text is also reported
    // while the page itself is not on screen.
    return m_notice->isVisibleTo(this) ? m_notice->text() : QString();
}

QCoro::Task<> RafBilgisiEklemeSayfasi::search(QString text)
{
    // Without a warehouse nothing is asked.
    if (!m_searchAmbar)
        co_return;
    co_await searchPlacesOf(m_searchAmbar->reference, std::move(text));
}

void RafBilgisiEklemeSayfasi::choose(const SimpleListableItem &row)
{
    // A row without a reference or code still yields a place, with 0 or an empty string instead.
    auto place
            = std::make_shared<StokYeri>(row.reference.value_or(0), row.code.value_or(QString()));
    if (m_onSelect)
        m_onSelect(place);
    PageNavigator::instance().pop(m_page);
}

void RafBilgisiEklemeSayfasi::redraw()
{
    m_page->setShowBusyOverlay(m_busy);
    RafBilgisiParts::clearRows(m_rowBox);
    QPointer<RafBilgisiEklemeSayfasi> self(this);
    for (const SimpleListableItem &row : std::as_const(m_result.itemList)) {
        // The callback keeps its own copy of the row, so it does not depend on what m_result holds
        // at the time of the tap.
        m_rowBox->addWidget(
                RafBilgisiParts::searchRowButton(this, row.code.value_or(QString()), [self, row] {
                    if (self)
                        self->choose(row);
                }));
    }
    // An empty list is called "not found" only once a search has settled: while one is busy or
    // loading, or when the result is disabled, no notice stands.
    QString notice;
    // Without a warehouse the page can do nothing: that stays said, also after a cleared field.
    if (m_noWarehouse)
        notice = QStringLiteral("Ambar Anlaşılamadı!");
    else if (m_result.itemList.isEmpty() && !m_result.isDisabled && !m_busy && !m_result.isLoading)
        notice = QStringLiteral("Raf Yeri Bulunamadı!");
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}
