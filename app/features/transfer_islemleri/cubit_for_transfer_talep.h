#pragma once

#include "app/features/common/saved_document_rule.h"
#include "app/features/common/state/cubit_for_siparis_belgesi.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The named arguments of a request read.
struct TalepLoadOptions
{
    QString nextPage;
    std::optional<int> nextMenuIndex;
    // Awaited after the read; false ends the load there.
    std::function<QCoro::Task<bool>()> onLoadSuccess;
};

// Fulfilment of a transfer request: another workplace's request is found, claimed on the server
// so that nobody else collects it, read against its lines with the shelf each product was taken
// from, checked and saved by the server, or released on the way back to the list.
class CubitForTransferTalep : public CubitForSiparisBelgesi
{
    Q_OBJECT

public:
    explicit CubitForTransferTalep(QObject *parent = nullptr);

    SavedDocumentRule savedRule{documentSaveState()};

    // Resumes the wedge listener; the request is read in fulfilment mode.
    void onInit();

    QCoro::Task<> loadTalepFisFromRef(QWidget *context,
                                      qint64 reference,
                                      bool fisToplanacak,
                                      TalepLoadOptions options = {});

    // A tap on a request card: refused when someone else collects it, else read and claimed.
    QCoro::Task<> talepSec(QWidget *context, SimpleListableItem row);
    // Claims the read request; only the server's granting answer lets it open.
    QCoro::Task<bool> claimTalep(QPointer<QWidget> context, qint64 reference, qint64 facilityRef);
    // Releases the request and returns to the list, whatever the server answers.
    QCoro::Task<> releaseTalep();
    // A product tapped in the found list.
    void onUrunSecildi(QWidget *context, const SimpleListableItem &item);
    // The source warehouse requires a shelf place the reading under edit lacks; says so.
    bool refusesForShelf(QWidget *context, const Ambar &ambar);

    static inline const QString kTasiyiciSecim = QStringLiteral("tasiyici_secim");
    static inline const QString kStatusToplama = QStringLiteral("Talep Toplama");
    static inline const QString kStatusKarsilama = QStringLiteral("Talep Karşılama");

protected:
    QList<SimpleMenuItem> searchMenu() override;
    // A saved request only leaves; an unplaced reading keeps the page.
    bool endsStep(QWidget *context) override;
    void leaveInfo(CustomAlertDialog *question) override;
    // A saved request takes no more readings.
    bool dropsScans() const override { return savedRule.isSaved(); }
    QCoro::Task<> searchScan(QPointer<QWidget> field, QString text) override;

private:
    // An empty request of this flow's kind, in fulfilment mode.
    void resetFis();
};
