/*
 * Declares the two-tab choice widget: each tab keeps its own search field and rows, while the
 * chosen values stay in the state holder and are read from there on a redraw.
 */
#pragma once

#include <QPointer>
#include <QWidget>

class CustomPage;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SelectWarehousePeriodCubit;

// The period tab and the warehouse tab of the choice, with their searches; leads on once the
// choice is saved.
class SelectWarehousePeriodScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SelectWarehousePeriodScreen(SelectWarehousePeriodCubit *cubit,
                                         QWidget *parent = nullptr);

    CustomPage *page() const { return m_page; }
    QLineEdit *periodSearch() const { return m_tabs[0].search; }
    QLineEdit *wareHouseSearch() const { return m_tabs[1].search; }

    static constexpr auto noPeriodText = "Eşleşen dönem bulunamadı.";
    static constexpr auto noWareHouseText = "Eşleşen ambar bulunamadı.";

private:
    // One tab's parts; index 0 is the period tab and 1 the warehouse tab, the same numbers the
    // state's currentIndex uses.
    struct Tab
    {
        QLineEdit *search = nullptr;
        QLabel *count = nullptr;
        QVBoxLayout *rows = nullptr;
        QScrollArea *scroll = nullptr;
        QString filter;
    };

    QWidget *buildTab(int index, const QString &hint);
    void onState();
    void buildRows();
    void buildPeriodRows();
    void buildWareHouseRows();
    void addFailure(QVBoxLayout *rows);
    void leave();
    QString previousPage() const;

    QPointer<SelectWarehousePeriodCubit> m_cubit;
    CustomPage *m_page = nullptr;
    QStackedWidget *m_stack = nullptr;
    Tab m_tabs[2];
    // Tab of the last seen state; a difference clears both searches.
    int m_lastIndex = 0;
    // Set once navigation starts, so that a repeated success state does not navigate twice.
    bool m_left = false;
};
