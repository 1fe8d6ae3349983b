#pragma once

#include "app/features/common/state/cubit_for_siparis_belgesi.h"

#include <QString>

#include <functional>
#include <optional>

// The named arguments of a picking load.
struct SiparisKontrolLoadOptions
{
    bool forceRefresh = false;
    std::optional<QString> forcedFisTuru;
    std::optional<int> nextMenuIndex;
    QString nextPage;
    QString templateName;
};

// The order-control flow: a second person reads a saved picking of a sales order again, scans
// the goods against the order's lines, chooses the carrier and lets the server check and save
// the control. It claims and releases nothing, and its document type stays unknown: the order's
// views come from "BilgiHtml/siparis" by the order's reference.
class CubitForSiparisKontrol : public CubitForSiparisBelgesi
{
    Q_OBJECT

public:
    // Takes a pending smart result of a picking, once.
    explicit CubitForSiparisKontrol(QObject *parent = nullptr);

    // With a smart result applied, loads its picking and opens the scanning page.
    void onInit(QWidget *buildContext);

    QCoro::Task<> loadSiparisFromRef(QWidget *context,
                                     qint64 toplamaRef,
                                     qint64 siparisRef,
                                     SiparisKontrolLoadOptions options = {});
    // The order's views; they store their text in "cache_info" and "cache_list" and publish
    // nothing.
    QCoro::Task<QString> getHtmlForBilgiKontrol(qint64 siparisRef);
    QCoro::Task<QString> getHtmlForListKontrol(qint64 siparisRef);
    // The reload buttons and sort links: the loading placeholder, then the view of the order
    // last loaded.
    QCoro::Task<> reloadHtmlForBilgi();
    QCoro::Task<> reloadHtmlForList();

    using CubitForSiparisBelgesi::onBarcodeReaderSubmit;
    // A scan through the wedge or the scan field.
    QCoro::Task<> onBarcodeReaderSubmit(QString text, int depth = 0)
    {
        return CubitForSiparisBelgesi::onBarcodeReaderSubmit(nullptr, std::move(text), depth);
    }
    // Opens line `satirReference` on the scanning page; a new reading takes `miktar`, and the
    // list of readings keeps the reading under edit.
    QCoro::Task<> callSatirGuncelleme(QWidget *context,
                                      qint64 satirReference,
                                      double miktar = 1.0,
                                      std::function<void(qint64)> onSuccess = {},
                                      QString srcType = QString());

    // The order whose views were loaded last (0: none yet).
    qint64 siparisRef() const { return m_siparisRef; }

    static inline const QString kTasiyiciSecim = QStringLiteral("tasiyici_secim");
    static inline const QString kStatus = QStringLiteral("Satış Siparişi Kontrolü");
    static inline const QString kProcess = QStringLiteral("siparis_dogrulama");

protected:
    QList<SimpleMenuItem> searchMenu() override;
    void selectOtherIndex(int index) override { setMenuIndex(index); }
    // The control keeps no shelf rule on its steps.
    bool endsStep(QWidget *) override { return false; }
    void leaveInfo(CustomAlertDialog *question) override;
    QCoro::Task<> searchScan(QPointer<QWidget> field, QString text) override;

private:
    QCoro::Task<> reloadHtml(bool list);

    qint64 m_siparisRef = 0;
};
