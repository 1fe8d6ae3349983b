#include "app/features/gorev_yonetimi/gorev_yonetimi_main_page.h"

#include "app/features/gorev_yonetimi/drawer_model.h"
#include "app/features/gorev_yonetimi/end_drawer_widget.h"
#include "app/features/gorev_yonetimi/gorev_yonetimi_mixin.h"
#include "app/features/gorev_yonetimi/task_alert_dialogs.h"
#include "app/features/gorev_yonetimi/task_calendar_model.h"
#include "app/features/gorev_yonetimi/task_info_at_date.h"
#include "app/features/gorev_yonetimi/task_list_model.h"
#include "app/features/gorev_yonetimi/task_row_delegate.h"
#include "app/features/gorev_yonetimi/tasks_in_progress.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/widget_util_for_progress.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/responsive_builder.h"
#include "shared/ui/scanner/focus_node_for_raw_keyboard_listener.h"
#include "shared/ui/scanner/raw_keyboard_listener_for_app.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The drawer at the end side: a panel sliding in from the right over the page, closed by a tap
// beside it.
class DrawerOverlay : public QWidget
{
public:
    DrawerOverlay(std::function<void(int)> onSelect, QWidget *page)
        : QWidget(page)
        , m_panel(new EndDrawerWidget(std::move(onSelect), this))
        , m_slide(new QPropertyAnimation(m_panel, "pos", this))
    {
        setObjectName(QStringLiteral("drawerOverlay"));
        // While it is open, no scan reaches the page below it.
        RawKeyboardListenerForApp::setCoversScanner(this);
        m_panel->setAutoFillBackground(true);
        QPalette palette = m_panel->palette();
        palette.setColor(QPalette::Window, ThemeData::current().colorScheme.surface);
        m_panel->setPalette(palette);
        m_slide->setDuration(220);
        m_slide->setEasingCurve(QEasingCurve::OutCubic);
        hide();
    }

    EndDrawerWidget *panel() const { return m_panel; }

    void open()
    {
        layOut();
        show();
        raise();
        m_slide->stop();
        m_slide->setStartValue(QPoint(width(), 0));
        m_slide->setEndValue(QPoint(width() - m_panel->width(), 0));
        m_slide->start();
    }
    void layOut()
    {
        setGeometry(parentWidget()->rect());
        const int w = qMin(320, qRound(width() * 0.85));
        m_panel->setFixedSize(w, height());
        if (m_slide->state() != QAbstractAnimation::Running)
            m_panel->move(width() - w, 0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor(0, 0, 0, 90));
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        if (!m_panel->geometry().contains(event->position().toPoint()))
            hide();
    }

private:
    EndDrawerWidget *m_panel;
    QPropertyAnimation *m_slide;
};

namespace {

// A list that grows to show all its rows: the page around it scrolls.
void fitHeight(QListView *list)
{
    int height = 0;
    QAbstractItemModel *model = list->model();
    QAbstractItemDelegate *delegate = list->itemDelegate();
    QStyleOptionViewItem option;
    option.initFrom(list);
    const int rows = model->rowCount();
    if (rows > 0 && list->uniformItemSizes()) {
        height = rows * delegate->sizeHint(option, model->index(0, 0)).height();
    } else {
        for (int row = 0; row < rows; ++row)
            height += delegate->sizeHint(option, model->index(row, 0)).height();
    }
    list->setFixedHeight(height + 2 * list->frameWidth());
}

QListView *plainList(const QString &name, bool scrollable)
{
    auto *list = new QListView;
    list->setObjectName(name);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (!scrollable)
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    list->setCursor(Qt::PointingHandCursor);
    return list;
}

QFrame *verticalDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    return line;
}

} // namespace

GorevYonetimiMainPage::GorevYonetimiMainPage(QWidget *parent)
    : QWidget(parent)
    , m_mixin(new GorevYonetimiMixin(this))
{
    setObjectName(QStringLiteral("GorevYonetimiMainPage"));
    m_mixin->initState();

    m_responsive
            = new ResponsiveBuilder([this](QWidget *, QSize size) { return buildMobile(size); },
                                    [this](QWidget *, QSize size) { return buildTablet(size); },
                                    [this](QWidget *, QSize size) { return buildDesktop(size); });
    auto *surface = new QWidget;
    surface->setObjectName(QStringLiteral("taskPageSurface"));
    surface->setAutoFillBackground(true);
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, QColor(0xF5, 0xF6, 0xFA));
    surface->setPalette(palette);
    auto *surfaceLayout = new QVBoxLayout(surface);
    surfaceLayout->setContentsMargins(0, 0, 0, 0);
    surfaceLayout->addWidget(m_responsive);

    CustomPageOptions options;
    options.body = surface;
    options.showAppBar = false;
    auto *frame = new CustomPage(std::move(options));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    m_overlay = new DrawerOverlay([this](int index) { chooseSituation(index); }, this);
    connect(m_mixin, &GorevYonetimiMixin::changed, this, &GorevYonetimiMainPage::redraw);
}

QLineEdit *GorevYonetimiMainPage::searchField() const
{
    return m_search;
}

QLabel *GorevYonetimiMainPage::dateHeader() const
{
    return m_dateHeader;
}

QLabel *GorevYonetimiMainPage::listHeader() const
{
    return m_listHeader;
}

QPushButton *GorevYonetimiMainPage::newTaskButton() const
{
    return m_newTask;
}

QWidget *GorevYonetimiMainPage::listProgress() const
{
    return m_listProgress;
}

QLabel *GorevYonetimiMainPage::emptyList() const
{
    return m_emptyList;
}

QListView *GorevYonetimiMainPage::taskList() const
{
    return m_taskList;
}

TaskListModel *GorevYonetimiMainPage::taskModel() const
{
    return m_taskModel;
}

TasksInProgress *GorevYonetimiMainPage::inProgress() const
{
    return m_inProgress;
}

QListView *GorevYonetimiMainPage::calendar() const
{
    return m_calendar;
}

TaskCalendarModel *GorevYonetimiMainPage::calendarModel() const
{
    return m_calendarModel;
}

EndDrawerWidget *GorevYonetimiMainPage::sidePanel() const
{
    return m_sidePanel;
}

QWidget *GorevYonetimiMainPage::menuButton() const
{
    return m_menuButton;
}

EndDrawerWidget *GorevYonetimiMainPage::drawer() const
{
    return isDrawerOpen() ? m_overlay->panel() : nullptr;
}

bool GorevYonetimiMainPage::isDrawerOpen() const
{
    return m_overlay->isVisible();
}

void GorevYonetimiMainPage::openDrawer()
{
    if (isDrawerOpen())
        return;
    redraw();
    m_overlay->open();
    const GorevYonetimiMainPageState &state = m_mixin->state();
    m_overlay->panel()->setData(state.shownTasks + state.inProgressTasks, state.counts);
}

void GorevYonetimiMainPage::closeDrawer()
{
    m_overlay->hide();
}

void GorevYonetimiMainPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    redraw();
    // After the first frame.
    QTimer::singleShot(0, m_mixin, [mixin = m_mixin] { mixin->afterFirstFrame(); });
}

void GorevYonetimiMainPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isDrawerOpen())
        m_overlay->layOut();
}

void GorevYonetimiMainPage::chooseSituation(int index)
{
    m_mixin->selectSituation(index);
}

void GorevYonetimiMainPage::leave()
{
    PageNavigator::instance().pop(this);
}

QWidget *GorevYonetimiMainPage::backArrow()
{
    QToolButton *back = KitIcons::iconButton(QStringLiteral("arrow_back"),
                                             ThemeData::current().colorScheme.onSurface,
                                             24,
                                             40,
                                             QStringLiteral("Geri"));
    back->setObjectName(QStringLiteral("taskPageBack"));
    connect(back, &QToolButton::clicked, this, &GorevYonetimiMainPage::leave);
    return back;
}

QWidget *GorevYonetimiMainPage::makeMenuButton()
{
    QToolButton *menu = KitIcons::iconButton(QStringLiteral("menu"),
                                             ThemeData::current().colorScheme.onSurface,
                                             26,
                                             42,
                                             QStringLiteral("Durumlar"));
    menu->setObjectName(QStringLiteral("taskMenuButton"));
    connect(menu, &QToolButton::clicked, this, &GorevYonetimiMainPage::openDrawer);
    m_menuButton = menu;
    return menu;
}

QWidget *GorevYonetimiMainPage::searchPart()
{
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("taskSearch"));
    field->setPlaceholderText(QStringLiteral("Görev Ara"));
    field->setMinimumHeight(38);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 1px solid #D0D4DC;"
                                        " border-radius: 10px; padding: 2px 8px; }"
                                        "QLineEdit:focus { border-color: %1; }")
                                 .arg(ThemeData::current().colorScheme.primary.name()));
    field->setText(m_searchText);
    QAction *refresh = field->addAction(
            KitIcons::icon(QStringLiteral("refresh"), ThemeData::current().colorScheme.primary),
            QLineEdit::TrailingPosition);
    refresh->setObjectName(QStringLiteral("taskRefresh"));
    refresh->setToolTip(QStringLiteral("Yenile"));
    connect(refresh, &QAction::triggered, m_mixin, &GorevYonetimiMixin::handleInitialRequests);
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_searchText = text;
        m_mixin->search(text);
    });
    connect(field, &QLineEdit::returnPressed, this, [this, field] {
        m_mixin->search(field->text());
    });
    new FocusNodeForRawKeyboardListener(field);
    m_search = field;
    return field;
}

QWidget *GorevYonetimiMainPage::calendarPart(bool withBack, bool scrollable)
{
    auto *part = new QWidget;
    part->setObjectName(QStringLiteral("taskCalendar"));
    auto *layout = new QVBoxLayout(part);
    layout->setContentsMargins(withBack ? 4 : 0, 6, 4, 0);
    layout->setSpacing(4);
    auto *header = new QHBoxLayout;
    header->setSpacing(4);
    if (withBack)
        header->addWidget(backArrow());
    auto *title = new QLabel(QStringLiteral("Görev Takvimi"));
    title->setObjectName(QStringLiteral("calendarTitle"));
    QFont font = title->font();
    font.setPointSizeF(13);
    font.setBold(true);
    title->setFont(font);
    header->addWidget(title, 1);
    layout->addLayout(header);

    QListView *list = plainList(QStringLiteral("calendarList"), scrollable);
    m_calendarModel = new TaskCalendarModel(list);
    list->setModel(m_calendarModel);
    list->setItemDelegate(new TaskInfoAtDate(list));
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (!m_calendarModel)
            return;
        if (const TaskModel *task = m_calendarModel->taskAt(index.row()))
            TaskAlertDialogs::updateTaskAlertDialog(this, *task);
    });
    layout->addWidget(list, scrollable ? 1 : 0);
    m_calendar = list;
    m_calendarScrolls = scrollable;
    return part;
}

QWidget *GorevYonetimiMainPage::middleContent(bool withCalendar)
{
    auto *scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("taskMiddle"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("taskMiddleColumn"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(10, 8, 10, 12);
    layout->setSpacing(10);

    auto *date = new QLabel;
    date->setObjectName(QStringLiteral("taskDate"));
    QFont big = date->font();
    big.setPointSizeF(20);
    big.setBold(true);
    date->setFont(big);
    layout->addWidget(date);
    m_dateHeader = date;

    auto *strip = new TasksInProgress(
            [this](const TaskModel &task) { TaskAlertDialogs::updateTaskAlertDialog(this, task); },
            [this](const TaskModel &task) { TaskAlertDialogs::updateFormAlertDialog(this, task); });
    layout->addWidget(strip);
    m_inProgress = strip;

    auto *headerRow = new QHBoxLayout;
    auto *header = new QLabel;
    header->setObjectName(QStringLiteral("taskListHeader"));
    QFont headerFont = header->font();
    headerFont.setPointSizeF(14);
    headerFont.setBold(true);
    header->setFont(headerFont);
    headerRow->addWidget(header, 1);
    m_listHeader = header;
    auto *create = new QPushButton(QStringLiteral("Yeni Görev"));
    create->setObjectName(QStringLiteral("newTaskButton"));
    create->setIcon(KitIcons::icon(QStringLiteral("add"), Qt::white, 20));
    create->setCursor(Qt::PointingHandCursor);
    create->setMinimumHeight(38);
    create->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                           " border-radius: 10px; padding: 0 14px;"
                           " font-weight: 600; }"
                           "QPushButton:pressed { background: %2; }")
                    .arg(ThemeData::current().colorScheme.primary.name(),
                         ThemeData::current().colorScheme.primary.darker(120).name()));
    connect(create, &QPushButton::clicked, this, [this] {
        TaskAlertDialogs::createTaskAlertDialog(this);
    });
    headerRow->addWidget(create);
    layout->addLayout(headerRow);
    m_newTask = create;

    QWidget *progress = WidgetUtilForProgress::simple(this, {.size = 80});
    progress->setObjectName(QStringLiteral("taskListProgress"));
    layout->addWidget(progress, 0, Qt::AlignHCenter);
    m_listProgress = progress;
    auto *empty = new QLabel(QStringLiteral("Görev Bulunamadı"));
    empty->setObjectName(QStringLiteral("taskListEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setMinimumHeight(60);
    layout->addWidget(empty);
    m_emptyList = empty;

    QListView *list = plainList(QStringLiteral("taskList"), false);
    list->setUniformItemSizes(true);
    m_taskModel = new TaskListModel(list);
    list->setModel(m_taskModel);
    list->setItemDelegate(new TaskRowDelegate(list));
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (m_taskModel && index.row() < m_taskModel->rowCount())
            TaskAlertDialogs::updateTaskAlertDialog(this, m_taskModel->taskAt(index.row()));
    });
    layout->addWidget(list);
    m_taskList = list;

    if (withCalendar)
        layout->addWidget(calendarPart(false, false));
    layout->addStretch();
    scroller->setWidget(column);
    return scroller;
}

QWidget *GorevYonetimiMainPage::buildMobile(QSize)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("taskPageMobile"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(0);
    auto *top = new QWidget;
    top->setFixedHeight(46);
    auto *row = new QHBoxLayout(top);
    row->setContentsMargins(2, 0, 4, 0);
    row->setSpacing(4);
    row->addWidget(backArrow());
    row->addWidget(searchPart(), 1);
    row->addWidget(makeMenuButton());
    layout->addWidget(top);
    layout->addWidget(middleContent(true), 1);
    m_sidePanel = nullptr;
    QTimer::singleShot(0, this, &GorevYonetimiMainPage::redraw);
    return page;
}

QWidget *GorevYonetimiMainPage::buildTablet(QSize)
{
    return buildWide(false);
}

QWidget *GorevYonetimiMainPage::buildDesktop(QSize)
{
    return buildWide(true);
}

QWidget *GorevYonetimiMainPage::buildWide(bool desktop)
{
    auto *page = new QWidget;
    page->setObjectName(desktop ? QStringLiteral("taskPageDesktop")
                                : QStringLiteral("taskPageTablet"));
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(calendarPart(true, true), desktop ? 1 : 3);
    layout->addWidget(verticalDivider());
    auto *middle = new QWidget;
    auto *column = new QVBoxLayout(middle);
    column->setContentsMargins(0, 6, 0, 0);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(10, 0, desktop ? 10 : 6, 0);
    top->addWidget(searchPart(), 1);
    // The desktop shows the drawer's content beside the list instead.
    if (!desktop)
        top->addWidget(makeMenuButton());
    else
        m_menuButton = nullptr;
    column->addLayout(top);
    column->addWidget(middleContent(false), 1);
    layout->addWidget(middle, desktop ? 3 : 5);
    m_sidePanel = nullptr;
    if (desktop) {
        auto *side = new EndDrawerWidget([this](int index) { chooseSituation(index); });
        side->setObjectName(QStringLiteral("taskSidePanel"));
        layout->addWidget(side, 1);
        m_sidePanel = side;
    }
    QTimer::singleShot(0, this, &GorevYonetimiMainPage::redraw);
    return page;
}

void GorevYonetimiMainPage::redraw()
{
    const GorevYonetimiMainPageState &state = m_mixin->state();
    if (m_dateHeader)
        m_dateHeader->setText(m_mixin->dateHeader());
    if (m_inProgress)
        m_inProgress->setTasks(state.inProgressTasks, state.isInProgressLoading);
    if (m_listHeader)
        m_listHeader->setText(m_mixin->listHeader());
    if (m_listProgress)
        m_listProgress->setVisible(state.isListLoading);
    if (m_emptyList)
        m_emptyList->setVisible(!state.isListLoading && state.shownTasks.isEmpty());
    if (m_taskList && m_taskModel) {
        m_taskModel->setTasks(state.shownTasks);
        fitHeight(m_taskList);
        m_taskList->setVisible(!state.isListLoading && !state.shownTasks.isEmpty());
    }
    if (m_calendar && m_calendarModel) {
        m_calendarModel->setTasks(state.shownTasks);
        if (!m_calendarScrolls)
            fitHeight(m_calendar);
    }
    if (m_sidePanel)
        m_sidePanel->setData(state.shownTasks, state.counts);
    if (isDrawerOpen())
        m_overlay->panel()->setData(state.shownTasks + state.inProgressTasks, state.counts);
}
