#pragma once

#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

class CustomPage;
class QVBoxLayout;

// The remote printer choice: the system's printers, one check box each; the chosen printer's
// address is stored under "uzakYaziciName".
class SelectPrinter : public QWidget
{
    Q_OBJECT

public:
    static inline const QString printerKey = QStringLiteral("uzakYaziciName");

    explicit SelectPrinter(QWidget *parent = nullptr);

    QCoro::Task<> getUzakYazici();
    QCoro::Task<> setUzakYazici(QString address);

    const QStringList &printers() const { return m_printers; }
    const QString &chosen() const { return m_chosen; }
    CustomPage *page() const { return m_page; }

Q_SIGNALS:
    // The list was drawn again.
    void redrawn();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> loadPrinters();
    void redraw();

    QStringList m_printers;
    QString m_chosen;
    bool m_started = false;
    CustomPage *m_page = nullptr;
    QVBoxLayout *m_list = nullptr;
};
