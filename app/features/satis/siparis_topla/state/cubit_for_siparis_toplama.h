#pragma once

#include "app/features/common/state/cubit_for_siparis_belgesi.h"

#include <QString>

#include <functional>
#include <optional>

// The named arguments of an order load.
struct SiparisLoadOptions
{
    std::optional<int> nextMenuIndex;
    QString nextPage;
    std::function<QCoro::Task<bool>()> onLoadSuccess;
    QString templateName = QStringLiteral("lupradin");
    qint64 toplamaRef = 0;
};

// The order-picking flow: an open sales order is found, claimed on the server, read against its
// lines with the scanner, checked and saved by the server, and released on leaving.
class CubitForSiparisToplama : public CubitForSiparisBelgesi
{
    Q_OBJECT

public:
    explicit CubitForSiparisToplama(QObject *parent = nullptr);

    QCoro::Task<> loadSiparisFromRef(QWidget *context,
                                     qint64 reference,
                                     bool fisToplanacak,
                                     SiparisLoadOptions options = {});

    // A tap on an open-order card: refused, asked or loaded and claimed by who holds it.
    QCoro::Task<> siparisSec(QWidget *context, SimpleListableItem row);
    // Restores one of the user's picking records without a new claim.
    QCoro::Task<> geriYukle(QWidget *context, SimpleListableItem record);

    // Claims the loaded order; only a granted claim lets the load go on.
    QCoro::Task<bool> claimLoadedOrder(QPointer<QWidget> context, qint64 reference);
    // Releases the loaded order when the user may; true when a release was sent and has ended.
    QCoro::Task<bool> releaseOrder();
    // The release the order pages hand to the page frame: not awaited, the route closes at once.
    void releaseOnLeave();

    // The claimer's (or assignee's) name: the full name, else the user name.
    static QString displayName(const QString &fullName, const QString &userName);

    static inline const QString kStatus = QStringLiteral("Sipariş Toplama");

protected:
    QList<SimpleMenuItem> searchMenu() override;
    void selectSearchTab(int index) override;
    std::shared_ptr<Ambar> shelfRuleWarehouse() const override { return getAmbar(); }
    void leaveInfo(CustomAlertDialog *question) override;

private:
    void setSiparisStatus();
};
