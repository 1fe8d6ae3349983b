/*
 * Feeds a list page from an asynchronous search and returns the chosen row. The first showing and
 * each text the list page reports start search(), which numbers itself in m_serial, waits for the
 * list and writes the result into the page only while its number is still the latest. A chosen row
 * reaches the callback before the widget pops itself from the navigator.
 */
#include "app/features/check_in_check_out/select_cari_for_konum_bildir.h"

#include "app/core/kavrento_lupradin.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/page/page_navigator.h"

#include <QVBoxLayout>

SelectCariForKonumBildir::SelectCariForKonumBildir(
        std::function<void(const SimpleListableItem &)> onSelect, QWidget *parent)
    : QWidget(parent)
    , m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("selectCariForKonumBildir"));
    QPointer<SelectCariForKonumBildir> self(this);
    m_page = new ObjectSelectionListPage(
            [self] {
                if (self)
                    self->close();
            },
            [self](const SimpleListableItem &row) {
                if (!self)
                    return;
                // An empty callback is allowed: the page then just closes.
                if (self->m_onSelect)
                    self->m_onSelect(row);
                self->close();
            },
            [self](ObjectSelectionListPage *, const QString &text) {
                if (self)
                    AppErrorHandler::detach(search(self, text), QStringLiteral("customer pick"));
            });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
}

void SelectCariForKonumBildir::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt shows a widget again whenever it comes back from hidden, so only the first showing
    // searches with an empty text; later ones leave the current rows alone.
    if (m_started)
        return;
    m_started = true;
    AppErrorHandler::detach(search(QPointer<SelectCariForKonumBildir>(this), QString()),
                            QStringLiteral("customer pick"));
}

void SelectCariForKonumBildir::close()
{
    PageNavigator::instance().pop(this);
}

QCoro::Task<> SelectCariForKonumBildir::search(QPointer<SelectCariForKonumBildir> self,
                                               QString text)
{
    if (!self)
        co_return;
    // With two searches numbered 2 and 3 under way, the answer to 2 finds m_serial at 3 and is
    // dropped, even if it arrives last.
    const int serial = ++self->m_serial;
    self->m_page->isBusy = true;
    self->m_page->refresh();
    KavrentoSearchOptions options;
    options.searchText = text;
    QString list = QStringLiteral("Cari");
    ListableItemSearchResult result
            = co_await KavrentoLupradin::getListAsSearchResult(std::move(list), std::move(options));
    // Only the newest search shows.
    if (!self || serial != self->m_serial)
        co_return;
    self->m_page->searchResult = std::move(result);
    self->m_page->searchResult.isLoading = false;
    self->m_page->isBusy = false;
    self->m_page->refresh();
}
