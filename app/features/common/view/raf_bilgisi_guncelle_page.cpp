/*
 * Edits the shelf places of a product through server requests. A search fills m_result and a tap
 * on a found row adds that place, while the slide actions of the existing rows delete a place or
 * make it the default. All three end in act(), which sends the request, shows the html of the
 * answer and reads the places again, so the rows follow the server's list and not a local change.
 * redraw() rebuilds both row lists from m_places and m_result. The same body serves as a page of
 * its own or embedded in another screen, which decides how a wait is shown.
 */
#include "app/features/common/view/raf_bilgisi_guncelle_page.h"

#include "app/features/common/view/urun_editor_parts.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/lists/slidable_row.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

RafBilgisiGuncellePage::RafBilgisiGuncellePage(Options options, QWidget *parent)
    : RafBilgisiSayfasi(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("rafBilgisiGuncellePage"));
    // Later code reads the product without a null check, so a missing one becomes an empty product
    // here.
    if (!m_options.urun)
        m_options.urun = std::make_shared<Urun>();
    QVBoxLayout *column = nullptr;
    QScrollArea *scroll = SessionWidgets::scrollColumn(column);
    column->setContentsMargins(0, 0, 4, 8);
    column->setSpacing(8);
    UrunEditorParts::addProductLines(column, *m_options.urun);
    m_placeBox = new QVBoxLayout;
    m_placeBox->setSpacing(6);
    column->addLayout(m_placeBox);
    m_reader = placeSearchReader(QStringLiteral("barkodRafGuncelleme"),
                                 [this](QString text) { return search(std::move(text)); });
    column->addWidget(m_reader);
    m_answerBox = new QVBoxLayout;
    column->addLayout(m_answerBox);
    m_searchBox = new QVBoxLayout;
    m_searchBox->setSpacing(6);
    column->addLayout(m_searchBox);
    column->addStretch(1);

    // The embedding screen scrolls: the column stands as it is.
    QWidget *body = m_options.noScroll ? SessionWidgets::unscrolled(scroll) : scroll;
    // The order counts: index 0 is the body and index 1 the progress indicator, as redraw() and
    // showsProgress() expect.
    m_stack = new QStackedWidget;
    m_stack->addWidget(body);
    m_stack->addWidget(WidgetUtilForProgress::simple(this, {.size = 60}));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_options.asPage) {
        m_page = new CustomPage({.body = m_stack,
                                 .title = QStringLiteral("Raf Bilgisi Güncelleme"),
                                 .busyOverBodyOnly = true});
        layout->addWidget(m_page);
    } else {
        layout->addWidget(m_stack);
    }
    // Needs the stack and the row boxes, so it stands after they are made.
    redraw();
}

bool RafBilgisiGuncellePage::showsProgress() const
{
    return m_stack->currentIndex() == 1;
}

void RafBilgisiGuncellePage::start()
{
    AppErrorHandler::detach(loadPlaces(), QStringLiteral("shelf places"));
}

QCoro::Task<> RafBilgisiGuncellePage::loadPlaces()
{
    return loadPlacesOf(m_options.filterAmbar, m_options.urun->reference);
}

QCoro::Task<> RafBilgisiGuncellePage::search(QString text)
{
    return searchPlacesOf(m_options.filterAmbar, std::move(text));
}

// The common path of update() and remove(). m_busy is set before the request and cleared after the
// reload, so one wait covers both steps.
QCoro::Task<> RafBilgisiGuncellePage::act(JsonMap body)
{
    // The page can be destroyed during either wait. After each co_await this pointer is asked
    // before a member is touched again.
    QPointer<RafBilgisiGuncellePage> self(this);
    m_busy = true;
    redraw();
    const MyApiResult answer = co_await KavrentoApplication::getDefApiResultOnce(
            QStringLiteral("Oku/Urun/") + QString::number(m_options.urun->reference), body);
    if (!self)
        co_return;
    m_answerHtml = answer.getValueAsMapKeyValue("html");
    m_hasAnswer = true;
    // Only the newest answer stands. redraw() leaves m_answerBox alone, so the answer stays in
    // view through later redraws until the next act().
    RafBilgisiParts::clearRows(m_answerBox);
    m_answer = MyHtmlRenderer::smart(m_answerHtml);
    m_answerBox->addWidget(m_answer);
    co_await loadPlaces();
    if (!self)
        co_return;
    m_busy = false;
    redraw();
}

// For example, update(42, true) sends stokyeri_reference 42 with varsayilan true; a tap on search
// result 42 sends the same template with false.
QCoro::Task<> RafBilgisiGuncellePage::update(qint64 stokYeriRef, bool varsayilan)
{
    JsonMap body;
    body["template"] = "stokyeri_guncelleme";
    body["stokyeri_reference"] = stokYeriRef;
    body["varsayilan"] = varsayilan;
    co_await act(std::move(body));
}

// Has its own template and sends no varsayilan. The row is not taken out here; it goes when the
// reload in act() no longer lists it.
QCoro::Task<> RafBilgisiGuncellePage::remove(qint64 stokYeriRef)
{
    JsonMap body;
    body["template"] = "stokyeri_silme";
    body["stokyeri_reference"] = stokYeriRef;
    co_await act(std::move(body));
}

void RafBilgisiGuncellePage::redraw()
{
    if (m_page)
        m_page->setShowBusyOverlay(m_busy);
    // In page mode the frame's overlay covers the wait and the body stays at index 0. Embedded
    // there is no frame, so the stack switches to the indicator instead.
    m_stack->setCurrentIndex(!m_options.asPage && m_busy ? 1 : 0);

    // A slide action can lead here from one of these very rows. clearRows() deletes them later, so
    // the row is still there when its callback returns.
    RafBilgisiParts::clearRows(m_placeBox);
    // Holds plain pointers to the rows just given up for deletion, so it must be emptied along
    // with the box.
    m_rows.clear();
    QPointer<RafBilgisiGuncellePage> self(this);
    for (const SimpleListableItem &place : std::as_const(m_places)) {
        const qint64 ref = place.reference.value_or(0);
        // A row without a reference reads as 0. Without the first test it would pass for the
        // default whenever m_defaultRef is 0 too.
        const bool isDefault = ref != 0 && ref == m_defaultRef;
        QList<SlidableAction> actions;
        WidgetUtilForButtons::slidableAction(
                actions,
                QColor(0xFFD32F2F),
                QStringLiteral("delete_icon"),
                QStringLiteral("Sil"),
                QStringLiteral("sil"),
                [self, ref](QWidget *, const QString &) {
                    if (self)
                        AppErrorHandler::detach(self->remove(ref), QStringLiteral("shelf delete"));
                });
        // The default row has just the delete action and a pane of 0.4; another row has two
        // actions and needs 0.7.
        if (!isDefault) {
            WidgetUtilForButtons::slidableAction(actions,
                                                 QColor(0xFF2E7D32),
                                                 QStringLiteral("update"),
                                                 QStringLiteral("Varsayılan"),
                                                 QStringLiteral("varsayilan"),
                                                 [self, ref](QWidget *, const QString &) {
                                                     if (self)
                                                         AppErrorHandler::detach(
                                                                 self->update(ref, true),
                                                                 QStringLiteral("shelf default"));
                                                 });
        }
        auto *row = new SlidableRow(this,
                                    QString::number(ref),
                                    {.content = RafBilgisiParts::placeButton(
                                             this, place.code.value_or(QString()), isDefault),
                                     .actions = actions,
                                     .side = SlidablePaneSide::end,
                                     .paneFraction = isDefault ? 0.4 : 0.7});
        m_rows.push_back(row);
        m_placeBox->addWidget(row);
    }

    RafBilgisiParts::clearRows(m_searchBox);
    for (const SimpleListableItem &row : std::as_const(m_result.itemList)) {
        // Only the reference is kept for the tap, which adds the place without making it the
        // default; that takes the slide action of its own row.
        const qint64 ref = row.reference.value_or(0);
        m_searchBox->addWidget(
                RafBilgisiParts::searchRowButton(this, row.code.value_or(QString()), [self, ref] {
                    if (self)
                        AppErrorHandler::detach(self->update(ref, false),
                                                QStringLiteral("shelf add"));
                }));
    }
}
