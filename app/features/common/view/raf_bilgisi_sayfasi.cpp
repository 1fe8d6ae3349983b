/*
 * Holds the page's first load back until it is shown, then runs its two server requests as
 * coroutines that share m_busy. Each marks the page busy and redraws, awaits the answer, and
 * stores it and redraws again only if the page still exists.
 */
#include "app/features/common/view/raf_bilgisi_sayfasi.h"

#include "app/features/common/view/raf_bilgisi_parts.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QPointer>
#include <QTimer>

RafBilgisiSayfasi::RafBilgisiSayfasi(QWidget *parent)
    : QWidget(parent)
{}

void RafBilgisiSayfasi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    QPointer<RafBilgisiSayfasi> self(this);
    // The zero timer lets the show event finish before start() runs, and m_started keeps a later
    // show from starting the page again.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->start();
    });
}

QCoro::Task<> RafBilgisiSayfasi::loadPlacesOf(qint64 filterAmbar, qint64 urunRef)
{
    QPointer<RafBilgisiSayfasi> self(this);
    // Emptied before the redraw, so the previous product's places are not shown during the wait.
    // m_defaultRef stays, because it is passed below as the fallback.
    m_places.clear();
    m_busy = true;
    redraw();
    RafBilgisiParts::PlaceList list
            = co_await RafBilgisiParts::loadPlaces(filterAmbar, urunRef, m_defaultRef);
    if (!self)
        co_return;
    m_places = std::move(list.rows);
    m_defaultRef = list.defaultRef;
    m_busy = false;
    redraw();
}

QCoro::Task<> RafBilgisiSayfasi::searchPlacesOf(qint64 filterAmbar, QString text)
{
    QPointer<RafBilgisiSayfasi> self(this);
    m_result.setAsLoading();
    m_busy = true;
    redraw();
    ListableItemSearchResult result
            = co_await RafBilgisiParts::searchPlaces(filterAmbar, std::move(text));
    // The page may be destroyed while the coroutine is suspended, so this check precedes every use
    // of a member.
    if (!self)
        co_return;
    m_result = std::move(result);
    m_busy = false;
    redraw();
}

MyBarcodeReader *RafBilgisiSayfasi::placeSearchReader(const QString &name,
                                                      std::function<QCoro::Task<>(QString)> search)
{
    QPointer<RafBilgisiSayfasi> self(this);
    return RafBilgisiParts::placeSearchReader(
            name,
            [self, search = std::move(search)](const QString &text) {
                if (self)
                    AppErrorHandler::detach(search(text), QStringLiteral("shelf search"));
            },
            [self] {
                if (!self)
                    return;
                self->m_result.setAsDisabled();
                self->redraw();
            });
}
