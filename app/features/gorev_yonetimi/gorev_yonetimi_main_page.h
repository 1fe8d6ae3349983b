#pragma once

#include <QPointer>
#include <QWidget>

class EndDrawerWidget;
class GorevYonetimiMixin;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class ResponsiveBuilder;
class TaskCalendarModel;
class TaskListModel;
class TasksInProgress;

// The task main page: today's date, the tasks in progress, the list of the active situation
// with its search field and "Yeni Görev", the task calendar, and at the end side a drawer with
// the six situations, their counts and the people of the listed tasks. Laid out by width:
// desktop from 1100 (calendar, list, and the drawer's content as a side panel), tablet from
// 600 (calendar and list), mobile below (list, then the calendar).
class GorevYonetimiMainPage : public QWidget
{
    Q_OBJECT

public:
    explicit GorevYonetimiMainPage(QWidget *parent = nullptr);

    GorevYonetimiMixin *mixin() const { return m_mixin; }

    // The parts of the layout now shown (none where the layout has no such part).
    ResponsiveBuilder *responsive() const { return m_responsive; }
    QLineEdit *searchField() const;
    QLabel *dateHeader() const;
    QLabel *listHeader() const;
    QPushButton *newTaskButton() const;
    QWidget *listProgress() const;
    QLabel *emptyList() const;
    QListView *taskList() const;
    TaskListModel *taskModel() const;
    TasksInProgress *inProgress() const;
    QListView *calendar() const;
    TaskCalendarModel *calendarModel() const;
    // The desktop's side panel.
    EndDrawerWidget *sidePanel() const;
    // The drawer's content while it is open.
    EndDrawerWidget *drawer() const;
    QWidget *menuButton() const;

    bool isDrawerOpen() const;
    void openDrawer();
    void closeDrawer();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();
    void chooseSituation(int index);
    void leave();

    QWidget *buildMobile(QSize size);
    QWidget *buildTablet(QSize size);
    QWidget *buildDesktop(QSize size);
    QWidget *buildWide(bool desktop);
    QWidget *middleContent(bool withCalendar);
    QWidget *calendarPart(bool withBack, bool scrollable);
    QWidget *searchPart();
    QWidget *makeMenuButton();
    QWidget *backArrow();

    GorevYonetimiMixin *m_mixin;
    ResponsiveBuilder *m_responsive = nullptr;
    class DrawerOverlay *m_overlay = nullptr;
    QString m_searchText;
    bool m_started = false;

    QPointer<QLineEdit> m_search;
    QPointer<QLabel> m_dateHeader;
    QPointer<QLabel> m_listHeader;
    QPointer<QPushButton> m_newTask;
    QPointer<QWidget> m_listProgress;
    QPointer<QLabel> m_emptyList;
    QPointer<QListView> m_taskList;
    QPointer<TaskListModel> m_taskModel;
    QPointer<TasksInProgress> m_inProgress;
    QPointer<QListView> m_calendar;
    QPointer<TaskCalendarModel> m_calendarModel;
    bool m_calendarScrolls = false;
    QPointer<EndDrawerWidget> m_sidePanel;
    QPointer<QWidget> m_menuButton;
};
