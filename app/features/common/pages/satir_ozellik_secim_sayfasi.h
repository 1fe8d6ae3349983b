#pragma once

#include "shared/objects/erp/fis_satiri.h"
#include "shared/objects/erp/fisler/temel_lojistik_fisi.h"
#include "shared/ui/lists/listable_item_search_result.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class CustomPage;
class LupradinApplication;
class MyBarcodeReader;
class QVBoxLayout;

// The page on which one attribute of one line is chosen from the server's list: a shelf place
// ("raf"), a lot, a project or a cost centre. The choice goes straight into the line and the
// page closes; its caller only redraws.
class SatirOzellikSecimSayfasi : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QString templateName;
        // None: the picking slip's default shelf.
        std::shared_ptr<TemelLojistikFisi> fis;
        std::shared_ptr<FisSatiri> satir;
        int pageSize = 100;
        // Above 0: sent instead of the line's own reference.
        qint64 satirRef = 0;
    };

    explicit SatirOzellikSecimSayfasi(Options options, QWidget *parent = nullptr);

    // Pauses the scanner listener, pushes the page over `context`, and once it has gone, by a
    // choice or by going back, resumes the listener and calls onDone. Returns at once.
    static void callPage(QWidget *context,
                         LupradinApplication &app,
                         const QString &templateName,
                         std::shared_ptr<TemelLojistikFisi> fis,
                         std::shared_ptr<FisSatiri> satir,
                         qint64 satirRef,
                         std::function<void()> onDone);

    static QString titleFor(const QString &templateName, const TemelLojistikFisi *fis);
    static QString hintFor(const QString &templateName);
    // The warehouse a search is narrowed to.
    static qint64 filterAmbar(const TemelLojistikFisi *fis, const FisSatiri &satir);

    QCoro::Task<> search(QString text);
    // Writes the choice into the line and closes the page.
    void applyChoice(qint64 reference, QString code, const QString &description);

    bool isBusy() const { return m_busy; }
    const ListableItemSearchResult &result() const { return m_result; }
    CustomPage *page() const { return m_page; }
    MyBarcodeReader *searchField() const { return m_reader; }
    QList<QWidget *> rowButtons() const { return m_rowButtons; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    JsonMap requestParams(const QString &text) const;
    void redraw();

    Options m_options;
    bool m_busy = false;
    bool m_started = false;
    ListableItemSearchResult m_result;
    CustomPage *m_page = nullptr;
    MyBarcodeReader *m_reader = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QList<QWidget *> m_rowButtons;
    // Newer searches replace older answers; a choice drops any answer still on its way.
    int m_searchSerial = 0;
};
