#pragma once

#include "app/features/common/state/cubit_for_siparis_belgesi.h"
#include "shared/api/my_api_result.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

class FisSatiri;

// The picking-slip flow: a slip the server made from sales orders is found (or made from an
// order), claimed, and read line by line; each reading is written to the server when the worker
// saves it, and the finished slip is checked and saved by the server.
class CubitForToplamaFisi : public CubitForSiparisBelgesi
{
    Q_OBJECT

public:
    explicit CubitForToplamaFisi(QObject *parent = nullptr);

    // Receives the summary page's default-shelf choice.
    std::shared_ptr<FisSatiri> rafTutucuSatir;

    // Reads the slip for picking and claims it; only a granted claim opens its summary.
    QCoro::Task<> toplamaFisiniAc(QWidget *context, qint64 reference);
    // Asks the server for a slip made of the order and opens it. Always false.
    QCoro::Task<bool> siparistenToplamaFisiOlustur(QWidget *context, qint64 siparisRef);
    // Opens one of the user's own active slips; another user's is refused.
    QCoro::Task<> geriYukle(QWidget *context, SimpleListableItem row);

    // Writes one reading of a line to the server; true when the server took it.
    QCoro::Task<bool> okumaSatiriniKaydet(QWidget *context,
                                          std::shared_ptr<FisSatiri> okuma,
                                          qint64 satirRef,
                                          qint64 fisRef);
    // Wipes a line's readings on the server, then reads the slip again.
    QCoro::Task<> toplamaFisiSatirTemizle(QWidget *context, qint64 satirRef);
    // Reads the slip again. The source warehouse stays, and readings not yet written stay on
    // their lines; `yazilanSatirRef` names a line just written or cleared, which comes back
    // as the server holds it.
    QCoro::Task<> toplamaFisiniYenile(QWidget *context, qint64 yazilanSatirRef = 0);
    // The shelf holder line's place becomes the slip's default shelf, and the slip is read
    // again; nothing when no place was ever chosen.
    void varsayilanRafiUygula(QWidget *context);

    // Leaving the route from a slip page, with the right to release: the summary and the line
    // list release the slip's order, the scanning page leaves the slip.
    void releaseOnLeave(bool fromScanning);

    // The source warehouse, which decides whether readings need a shelf place.
    std::shared_ptr<Ambar> kaynakAmbar() const { return getAmbar(true); }

    static inline const QString kStatus = QStringLiteral("Toplama Fişi");

protected:
    QList<SimpleMenuItem> searchMenu() override;
    void leaveInfo(CustomAlertDialog *question) override;

private:
    QCoro::Task<bool> claim(QPointer<QWidget> context, qint64 reference);
    void showMessagesFor5s(QWidget *context, const MyApiResult &answer);
    void rememberServerReadings();

    // What the readings of each line looked like when the server last sent the slip: a line
    // that differs holds readings the server has not heard of.
    QHash<qint64, QString> m_serverReadings;
};
