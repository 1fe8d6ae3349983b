/*
 * Lists the printers reported by the native printing channel as check boxes and stores the chosen
 * address in local data. The first show starts loadPrinters(), which fetches the list, then the
 * stored choice, and then draws. A tap goes through setUzakYazici(), which saves, updates m_chosen
 * and draws again. redraw() works solely from m_printers and m_chosen, so both must be current
 * before it is called.
 */
#include "app/features/sys/select_printer.h"

#include "app/features/sys/session_widgets.h"
#include "engine/messenger.h"
#include "engine/plugins/native_plugins.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/controls/custom_check_box.h"
#include "shared/ui/page/custom_page.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVBoxLayout>

SelectPrinter::SelectPrinter(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SelectPrinter"));
    auto *body = new QWidget;
    m_list = new QVBoxLayout(body);
    m_list->setContentsMargins(0, 0, 0, 0);
    m_list->setSpacing(0);
    m_page = SessionWidgets::scrollingPage(this,
                                           {.body = body,
                                            .title = QStringLiteral("Uzak Yazıcı Seçimi"),
                                            .showAppBar = true,
                                            .showNavBar = false});
    // No printers are known yet, so this first drawing holds just the stretch.
    redraw();
}

void SelectPrinter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // exchange() returns the old value: false on the first show, true on later ones, so returning
    // to the page does not load again.
    if (std::exchange(m_started, true))
        return;
    AppErrorHandler::detach(loadPrinters(), QStringLiteral("SelectPrinter"));
}

QCoro::Task<> SelectPrinter::loadPrinters()
{
    QPointer<SelectPrinter> self(this);
    engine::Messenger *messenger = engine::Messenger::instance();
    const engine::MethodResponse capabilities = co_await messenger->call(
            engine::channels::printing, QString::fromLatin1("capabilities"));
    if (!self)
        co_return;
    const bool canList
            = capabilities.isSuccess()
              && capabilities.value.toObject().value(QLatin1String("canListPrinters")).toBool();
    UtilForApp::log(canList ? QString::fromLatin1("true") : QString::fromLatin1("false"));
    UtilForApp::log(m_printers.join(QLatin1Char(',')));
    const engine::MethodResponse listed = co_await messenger->call(
            engine::channels::printing, QString::fromLatin1("listPrinters"));
    if (!self)
        co_return;
    QStringList printers;
    if (listed.isSuccess()) {
        for (const QJsonValue &printer : listed.value.toArray()) {
            // An entry without a "url" text yields an empty string and is left out.
            const QString address = printer.toObject().value(QLatin1String("url")).toString();
            if (!address.isEmpty())
                printers.append(address);
        }
    }
    // If the call failed, the list is replaced by an empty one.
    m_printers = printers;
    // Awaited before drawing, so that the stored printer's row is ticked from the start.
    co_await getUzakYazici();
    if (self)
        self->redraw();
}

QCoro::Task<> SelectPrinter::getUzakYazici()
{
    QPointer<SelectPrinter> self(this);
    const QString stored
            = co_await KavrentoApplication::getApp().localData.getValueAsString(printerKey);
    if (self)
        self->m_chosen = stored;
}

// The address is taken by value: the coroutine keeps its own copy while suspended, whatever
// happens to the row that was tapped.
QCoro::Task<> SelectPrinter::setUzakYazici(QString address)
{
    QPointer<SelectPrinter> self(this);
    co_await KavrentoApplication::getApp().localData.setValue(printerKey, address);
    if (!self)
        co_return;
    // Changed only after the save has finished, so the tick moves once the value has been handed
    // to storage.
    m_chosen = address;
    redraw();
}

void SelectPrinter::redraw()
{
    // takeAt(0) returns null on an empty layout, which ends the loop.
    while (QLayoutItem *item = m_list->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Later: the tap that asked for this drawing may still be inside the widget.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // takeAt() hands over the layout item, and deleting it does not delete its widget.
        delete item;
    }
    QPointer<SelectPrinter> self(this);
    for (const QString &address : std::as_const(m_printers)) {
        // The new check state is ignored, which makes the boxes a single choice: tapping the
        // ticked row saves the same address and ticks it again.
        auto *row = new CustomCheckBox(address, address == m_chosen, [self, address](bool) {
            if (self)
                AppErrorHandler::detach(self->setUzakYazici(address),
                                        QStringLiteral("setUzakYazici"));
        });
        row->setContentsMargins(16, 16, 16, 16);
        m_list->addWidget(row);
    }
    // The loop above removed the former stretch too, so it is added anew each time.
    m_list->addStretch(1);
    Q_EMIT redrawn();
}
