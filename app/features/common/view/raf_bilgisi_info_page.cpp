#include "app/features/common/view/raf_bilgisi_info_page.h"

#include "app/features/common/view/raf_bilgisi_parts.h"
#include "app/features/common/view/urun_editor_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/custom_page.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

RafBilgisiInfoPage::RafBilgisiInfoPage(std::shared_ptr<Urun> urun,
                                       qint64 filterAmbar,
                                       QWidget *parent)
    : QWidget(parent)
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
    column->addLayout(m_placeBox, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_page = new CustomPage({.body = scroll,
                             .title = QStringLiteral("Ürün Raf Bilgisi"),
                             .busyOverBodyOnly = true});
    layout->addWidget(m_page);
    redraw();
}

void RafBilgisiInfoPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QPointer<RafBilgisiInfoPage> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            AppErrorHandler::detach(self->loadPlaces(), QStringLiteral("shelf info"));
    });
}

QCoro::Task<> RafBilgisiInfoPage::loadPlaces()
{
    QPointer<RafBilgisiInfoPage> self(this);
    m_places.clear();
    m_busy = true;
    redraw();
    RafBilgisiParts::PlaceList list
            = co_await RafBilgisiParts::loadPlaces(m_filterAmbar, m_urun->reference, m_defaultRef);
    if (!self)
        co_return;
    m_places = std::move(list.rows);
    m_defaultRef = list.defaultRef;
    m_busy = false;
    redraw();
}

void RafBilgisiInfoPage::redraw()
{
    m_page->setShowBusyOverlay(m_busy);
    RafBilgisiParts::clearRows(m_placeBox);
    if (m_busy)
        return;
    if (m_places.isEmpty()) {
        QWidget *none = WidgetUtilForText::text(this,
                                                QStringLiteral("Raf Bilgisi Bulunamadı"),
                                                {.textTemplate = TextTemplate::boldError});
        m_placeBox->addStretch(1);
        m_placeBox->addWidget(none, 0, Qt::AlignCenter);
        m_placeBox->addStretch(2);
        return;
    }
    for (const SimpleListableItem &place : std::as_const(m_places)) {
        const qint64 ref = place.reference.value_or(0);
        m_placeBox->addWidget(RafBilgisiParts::placeButton(
                this, place.code.value_or(QString()), ref != 0 && ref == m_defaultRef));
    }
}
