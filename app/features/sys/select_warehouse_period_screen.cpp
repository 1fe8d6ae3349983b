/*
 * Shows the period list and the warehouse list as two tabs with a search each. Taps go to the
 * state holder; its answers come back through the changed signal to onState(), which shows
 * messages, redraws by way of buildRows() and, once the choice is saved, leaves by the route that
 * fits the previous page. Rows are not updated in place: a redraw clears both lists and builds
 * them from the state and the filters, so nothing about the choice is kept in the row widgets. The
 * state holder is held weakly, and handlers test it before use.
 */
#include "app/features/sys/select_warehouse_period_screen.h"

#include "app/features/sys/select_warehouse_period_cubit.h"
#include "app/features/sys/session_widgets.h"
#include "shared/application/kavrento_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/ui/feedback/widget_util_for_alert.h"
#include "shared/ui/feedback/widget_util_for_snack_bar.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/tap_filter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// `filter` must already be lower case, since only the fields are lowered here: "mer" finds
// "Merkez", "Mer" would find nothing. An empty filter lets every row through, and a missing field
// counts as empty text.
bool matches(const QString &filter, std::initializer_list<std::optional<QString>> fields)
{
    if (filter.isEmpty())
        return true;
    for (const auto &field : fields) {
        if (field.value_or(QString()).toLower().contains(filter))
            return true;
    }
    return false;
}

// A missing number becomes "null", a text no number gives, so a missing reference never equals a
// present one when the two texts are compared.
QString refText(std::optional<qint64> value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

// A choice row: a tick box before two lines; a tap anywhere chooses it.
QWidget *choiceRow(bool ticked,
                   const QString &first,
                   const QString &second,
                   std::function<void()> onTap)
{
    auto *row = new QFrame;
    // The name limits the style below to this frame; without it the background would spread to the
    // labels and the box.
    row->setObjectName(QStringLiteral("choiceRow"));
    row->setCursor(Qt::PointingHandCursor);
    row->setStyleSheet(ticked ? QStringLiteral("#choiceRow { background: #E8EEFA; border-radius: "
                                               "8px; }")
                              : QStringLiteral("#choiceRow { background: transparent; }"));
    row->setMinimumHeight(56);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(10);
    auto *box = new QCheckBox;
    box->setObjectName(QStringLiteral("choiceBox"));
    box->setChecked(ticked);
    // The box only shows the choice: clicks pass through it to the row, and without focus no key
    // can toggle it.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 26px; height: 26px; }"));
    layout->addWidget(box);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *top = new QLabel(first);
    top->setObjectName(QStringLiteral("firstLine"));
    top->setWordWrap(true);
    top->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: #1B2B4B;"));
    auto *bottom = new QLabel(second);
    bottom->setObjectName(QStringLiteral("secondLine"));
    bottom->setWordWrap(true);
    bottom->setStyleSheet(QStringLiteral("font-size: 13px; color: #4A5A75;"));
    texts->addWidget(top);
    texts->addWidget(bottom);
    layout->addLayout(texts, 1);
    TapFilter::attach(row, std::move(onTap));
    return row;
}

QLabel *emptyText(const char *text)
{
    auto *label = new QLabel(QString::fromUtf8(text));
    label->setObjectName(QStringLiteral("emptyText"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #6B7A90; font-size: 15px; padding: 28px;"));
    return label;
}

} // namespace

SelectWarehousePeriodScreen::SelectWarehousePeriodScreen(SelectWarehousePeriodCubit *cubit,
                                                         QWidget *parent)
    : QWidget(parent)
    , m_cubit(cubit)
{
    setObjectName(QStringLiteral("SelectWarehousePeriodScreen"));
    m_stack = new QStackedWidget;
    // The order fixes the stack index, 0 for periods and 1 for warehouses, which buildRows()
    // relies on. The tabs also come first because the page takes the stack as its body.
    m_stack->addWidget(buildTab(0, QStringLiteral("Dönem ara...")));
    m_stack->addWidget(buildTab(1, QStringLiteral("Ambar ara...")));

    CustomPageOptions options;
    options.title = QStringLiteral("Dönem Seçimi");
    options.body = m_stack;
    options.showNavBar = true;
    options.pageName = PageName::selectPeriodAndWareHouse;
    options.navIndex = m_cubit->state().currentIndex;
    QPointer<SelectWarehousePeriodCubit> guard = m_cubit;
    options.onNavTap = [guard](int index) {
        if (guard)
            AppErrorHandler::detach(guard->onTapFunction(index), QStringLiteral("onTapFunction"));
    };
    options.showBusyOverlay = m_cubit->state().status == PageStatus::loading;
    m_page = new CustomPage(std::move(options));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);

    connect(m_cubit, &CubitBase::changed, this, &SelectWarehousePeriodScreen::onState);
    // Starts from the current tab, so the first state change is not mistaken for a switch. The
    // rows come last, as they need the page, the stack and both tabs.
    m_lastIndex = m_cubit->state().currentIndex;
    buildRows();
}

QWidget *SelectWarehousePeriodScreen::buildTab(int index, const QString &hint)
{
    Tab &tab = m_tabs[index];
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(12, 12, 12, 0);
    column->setSpacing(6);
    tab.search = SessionWidgets::input(hint);
    tab.search->setObjectName(index == 0 ? QStringLiteral("periodSearch")
                                         : QStringLiteral("wareHouseSearch"));
    tab.search->addAction(KitIcons::icon(QStringLiteral("search"), QColor(0xFF4A5A75)),
                          QLineEdit::LeadingPosition);
    tab.search->setClearButtonEnabled(true);
    // Stores the filter in lower case for matches() and redraws at each change, also when clear()
    // empties the field.
    connect(tab.search, &QLineEdit::textChanged, this, [this, index](const QString &text) {
        m_tabs[index].filter = text.toLower();
        buildRows();
    });
    column->addWidget(tab.search);
    tab.count = new QLabel;
    tab.count->setObjectName(QStringLiteral("resultCount"));
    tab.count->setStyleSheet(QStringLiteral("color: #4A5A75; font-size: 13px;"));
    column->addWidget(tab.count);

    QVBoxLayout *rows = nullptr;
    tab.scroll = SessionWidgets::scrollColumn(rows);
    rows->setContentsMargins(0, 0, 0, 12);
    rows->setSpacing(2);
    tab.rows = rows;
    column->addWidget(tab.scroll, 1);
    return page;
}

void SelectWarehousePeriodScreen::onState()
{
    if (!m_cubit)
        return;
    const SelectWarehousePeriodState &state = m_cubit->state();
    if (state.currentIndex != m_lastIndex) {
        m_lastIndex = state.currentIndex;
        // Clearing a field that holds text emits textChanged, which resets its filter and already
        // redraws from the new state.
        m_tabs[0].search->clear();
        m_tabs[1].search->clear();
    }
    if (state.status == PageStatus::failed)
        WidgetUtilForSnackBar::showMessage(
                this, SelectWarehousePeriodCubit::needPeriodText, MessageTypes::info);
    if (state.failure && state.status == PageStatus::initial) {
        // Each failure once: the state keeps it until the next call.
        static const QString noText;
        // The last message is taken: publishFailure() puts the local explanation behind the
        // server's messages, so a refused period call shows "Dönem listesi okunamadı." here.
        const QString first
                = state.failure->messages.isEmpty()
                          ? noText
                          : state.failure->messages.at(state.failure->messages.size() - 1).text;
        // The failure's address serves as its mark. A tab tap publishes the same pointer again and
        // stays quiet, while a failure that replaces it has another address and is shown.
        if (!first.isEmpty()
            && property("shownFailure").value<quintptr>() != quintptr(state.failure.get())) {
            setProperty("shownFailure", quintptr(state.failure.get()));
            WidgetUtilForSnackBar::showMessage(this, first, MessageTypes::error);
        }
    }
    buildRows();
    // Last, because leaving may take this screen away; by now the rows and the overlay match the
    // final state.
    if (state.status == PageStatus::successGo)
        leave();
}

void SelectWarehousePeriodScreen::buildRows()
{
    if (!m_cubit)
        return;
    const SelectWarehousePeriodState &state = m_cubit->state();
    m_page->setShowBusyOverlay(state.status == PageStatus::loading);
    m_page->setTitle(state.currentIndex == 1 ? QStringLiteral("Ambar Seçimi")
                                             : QStringLiteral("Dönem Seçimi"));
    m_page->setNavIndex(state.currentIndex);
    m_stack->setCurrentIndex(state.currentIndex == 1 ? 1 : 0);
    buildPeriodRows();
    buildWareHouseRows();
}

// Adds nothing while the state has no failure. Otherwise the retry button comes even if there is
// no message box.
void SelectWarehousePeriodScreen::addFailure(QVBoxLayout *rows)
{
    const SelectWarehousePeriodState &state = m_cubit->state();
    if (!state.failure)
        return;
    QWidget *box = WidgetUtilForAlert::functionResult(state.failure.get());
    if (box) {
        box->setObjectName(QStringLiteral("failureMessages"));
        rows->addWidget(box);
    }
    auto *again = new QPushButton(QStringLiteral("Tekrar Dene"));
    again->setObjectName(QStringLiteral("retryButton"));
    again->setMinimumHeight(44);
    again->setCursor(Qt::PointingHandCursor);
    again->setStyleSheet(QStringLiteral("QPushButton { background: #2855AE; color: white; "
                                        "border-radius: 8px; font-size: 15px; font-weight: 600; "
                                        "padding: 0 18px; }"));
    QPointer<SelectWarehousePeriodCubit> cubit = m_cubit;
    // retry() can publish a new state at once, which clears the rows while this button's click is
    // still being handled; SessionWidgets::clear() therefore deletes later.
    connect(again, &QPushButton::clicked, this, [cubit] {
        if (cubit)
            cubit->retry();
    });
    rows->addWidget(again, 0, Qt::AlignHCenter);
}

void SelectWarehousePeriodScreen::buildPeriodRows()
{
    Tab &tab = m_tabs[0];
    const SelectWarehousePeriodState &state = m_cubit->state();
    SessionWidgets::clear(tab.rows);
    // Only the open tab shows the failure, so it does not appear in both lists.
    if (state.currentIndex == 0)
        addFailure(tab.rows);
    int shown = 0;
    QPointer<SelectWarehousePeriodCubit> cubit = m_cubit;
    for (const Period &period : state.periods) {
        if (!matches(tab.filter, {period.entityCode, period.entityDesc, period.from, period.thru}))
            continue;
        ++shown;
        // Description "Merkez" and code "001" give two lines, "Merkez" above "001"; without a
        // description the code stands alone.
        const QString first = period.entityDesc ? *period.entityDesc + QLatin1Char('\n')
                                                          + period.entityCode.value_or(QString())
                                                : period.entityCode.value_or(QString());
        const QString second = period.from.value_or(QString()) + QStringLiteral("--")
                               + period.thru.value_or(QString());
        // Copied into the handler, because the list this row came from may be replaced before the
        // tap.
        const std::optional<qint64> reference = period.reference;
        tab.rows->addWidget(choiceRow(
                refText(reference) == refText(state.periodId), first, second, [cubit, reference] {
                    if (cubit)
                        cubit->selectPeriod(reference);
                }));
    }
    // Also the case before the periods arrive, or when the filter hides them all.
    if (shown == 0)
        tab.rows->addWidget(emptyText(noPeriodText));
    tab.rows->addStretch(1);
    // The count is a search result, so it is hidden while the search is empty.
    tab.count->setVisible(!tab.search->text().isEmpty());
    tab.count->setText(QString::number(shown) + QStringLiteral(" sonuç bulundu"));
}

void SelectWarehousePeriodScreen::buildWareHouseRows()
{
    Tab &tab = m_tabs[1];
    const SelectWarehousePeriodState &state = m_cubit->state();
    SessionWidgets::clear(tab.rows);
    if (state.currentIndex == 1)
        addFailure(tab.rows);
    int shown = 0;
    QPointer<SelectWarehousePeriodCubit> cubit = m_cubit;
    for (const WareHouse &house : state.wareHouses) {
        if (!matches(tab.filter, {house.code, house.desc, house.bizunitCode, house.bizunitDesc}))
            continue;
        // A line goes before each shown row but the first, so 3 matches get 2 lines; rows the
        // filter skips add none.
        if (shown > 0) {
            auto *line = new QFrame;
            line->setFrameShape(QFrame::HLine);
            line->setStyleSheet(QStringLiteral("color: #D5DBE6;"));
            tab.rows->addWidget(line);
        }
        ++shown;
        // Code "A1" and description "Depo" give "A1 - Depo"; without a description it is just
        // "A1".
        QString first = house.code.value_or(QString());
        if (house.desc)
            first += QStringLiteral(" - ") + *house.desc;
        QString second = house.bizunitCode.value_or(QString());
        if (house.bizunitDesc)
            second += QStringLiteral(" - ") + *house.bizunitDesc;
        const qint64 reference = house.reference;
        // With no warehouse chosen refText() gives "null", which no reference equals, so no row is
        // ticked.
        tab.rows->addWidget(choiceRow(QString::number(reference) == refText(state.warehouseId),
                                      first,
                                      second,
                                      [cubit, reference] {
                                          if (cubit)
                                              AppErrorHandler::detach(
                                                      cubit->selectWareHouse(reference),
                                                      QStringLiteral("TercihGuncelle"));
                                      }));
    }
    if (shown == 0)
        tab.rows->addWidget(emptyText(noWareHouseText));
    tab.rows->addStretch(1);
    tab.count->setVisible(!tab.search->text().isEmpty());
    tab.count->setText(QString::number(shown) + QStringLiteral(" sonuç bulundu"));
}

// Empty when this screen is on no route or the route's arguments are no map; leave() then takes
// its last branch.
QString SelectWarehousePeriodScreen::previousPage() const
{
    MyNavigator *navigator = MyNavigator::of(const_cast<SelectWarehousePeriodScreen *>(this));
    const MyPageRoute *route = navigator ? navigator->routeOf(this) : nullptr;
    if (!route)
        return QString();
    const QVariant arguments = route->settings().arguments;
    return arguments.typeId() == QMetaType::QVariantMap
                   ? arguments.toMap().value(QStringLiteral("previousPage")).toString()
                   : QString();
}

void SelectWarehousePeriodScreen::leave()
{
    if (m_left)
        return;
    QPointer<MyNavigator> navigator = MyNavigator::of(this);
    // Tested before m_left is set, so a success that arrives while the navigator does not hold
    // this screen does not use up the one departure.
    if (!navigator || !navigator->holds(this))
        return;
    m_left = true;
    // Read before navigating, while the route is still there.
    const QString from = previousPage();
    if (from == QLatin1String("/AuthView")) {
        // The predicate accepts no route, so the earlier pages go and Back cannot return to the
        // sign-in page.
        navigator->pushNamedAndRemoveUntil(QStringLiteral("/HomePageScreen"),
                                           [](const MyPageRoute &) { return false; });
    } else if (from == QLatin1String("/AyarlarAnaSayfa")) {
        // The settings page is opened anew so that it shows the new period and warehouse.
        navigator->pop();
        // With this page popped, the page replaced here is the old settings page. The pointer is
        // tested again because pop() runs other code.
        if (navigator)
            navigator->pushReplacementNamed(QStringLiteral("/AyarlarAnaSayfa"));
    } else {
        navigator->pushNamed(QStringLiteral("/HomePageScreen"));
    }
}
