/*
 * Shows a product's shelf places without any way to change them. start() sends off loadPlaces(),
 * and redraw() draws what the base class's members hold: the busy overlay alone, a notice when
 * m_places is empty, or one button per place with the default marked.
 */
#include "app/features/common/view/raf_bilgisi_info_page.h"

#include "app/features/common/view/raf_bilgisi_parts.h"
#include "app/features/common/view/urun_editor_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/custom_page.h"

#include <QScrollArea>
#include <QVBoxLayout>

RafBilgisiInfoPage::RafBilgisiInfoPage(std::shared_ptr<Urun> urun,
                                       qint64 filterAmbar,
                                       QWidget *parent)
    : RafBilgisiSayfasi(parent)
    , m_urun(urun ? std::move(urun) : std::make_shared<Urun>())
    , m_filterAmbar(filterAmbar)
{
    setObjectName(QStringLiteral("rafBilgisiInfoPage"));
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);
    column->setContentsMargins(0, 0, 4, 8);
    column->setSpacing(8);
    UrunEditorParts::addProductLines(column, *m_urun);
    m_placeBox = new QVBoxLayout;
    m_placeBox->setSpacing(6);
    // The stretch gives the box the column's spare height, which the notice in redraw() needs to
    // stand away from the top.
    column->addLayout(m_placeBox, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new CustomPage({.body = scroll,
                             .title = QStringLiteral("Ürün Raf Bilgisi"),
                             .busyOverBodyOnly = true});
    layout->addWidget(m_page);
    // m_page and m_placeBox must exist by now, as redraw() uses both unchecked.
    redraw();
}

void RafBilgisiInfoPage::start()
{
    AppErrorHandler::detach(loadPlaces(), QStringLiteral("shelf info"));
}

QCoro::Task<> RafBilgisiInfoPage::loadPlaces()
{
    return loadPlacesOf(m_filterAmbar, m_urun->reference);
}

void RafBilgisiInfoPage::redraw()
{
    m_page->setShowBusyOverlay(m_busy);
    RafBilgisiParts::clearRows(m_placeBox);
    // The box stays empty during a wait, so "not found" is not said before the answer is in.
    if (m_busy)
        return;
    if (m_places.isEmpty()) {
        QWidget *none = WidgetUtilForText::text(this,
                                                QStringLiteral("Raf Bilgisi Bulunamadı"),
                                                {.textTemplate = TextTemplate::boldError});
        // Stretches of 1 above and 2 below put the notice in the upper part: of 300 spare pixels,
        // about 100 go above it and 200 below.
        m_placeBox->addStretch(1);
        m_placeBox->addWidget(none, 0, Qt::AlignCenter);
        m_placeBox->addStretch(2);
        return;
    }
    for (const SimpleListableItem &place : std::as_const(m_places)) {
        // 0 stands for a missing reference and is never marked, even while m_defaultRef is 0 as
        // well.
        const qint64 ref = place.reference.value_or(0);
        m_placeBox->addWidget(RafBilgisiParts::placeButton(
                this, place.code.value_or(QString()), ref != 0 && ref == m_defaultRef));
    }
}
