#pragma once

#include "app/features/common/view/sayfa_urun_okutma.h"

class CubitForToplamaFisi;

// The scanning page of picking slips: the line under edit has its readings written one by
// one, a disabled line answers every action with its message, and a button reads the slip
// again.
class SayfaToplamaFisiUrunOkutma : public SayfaUrunOkutma
{
    Q_OBJECT

public:
    explicit SayfaToplamaFisiUrunOkutma(CubitForToplamaFisi *holder);

    // The editor's "Kaydet": writes the reading and, when the server took it, reads the slip
    // again, with that line as the server now holds it.
    static QCoro::Task<bool> onSaveButttonClick(QPointer<CubitForToplamaFisi> holder,
                                                QPointer<QWidget> context,
                                                std::shared_ptr<FisSatiri> okuma,
                                                qint64 satirRef,
                                                qint64 fisRef);

protected:
    QCoro::Task<> submitScan(QString text) override;
    void pickFound(QPointer<QWidget> context, const SimpleListableItem &item) override;
    QCoro::Task<> openLine(QWidget *context, qint64 satirReference, QString srcType) override;
    QCoro::Task<> clearLine(QWidget *context, qint64 satirReference) override;
    bool refusesLine(QWidget *context, const FisSatiri &line) override;
    QWidget *buildHeadingButton(QWidget *context) override;
    FisSatiriGuncellemeEkrani::SaveCallback readingSave(QWidget *context) override;
    void callonOkey() override;

private:
    QPointer<CubitForToplamaFisi> m_flow;
};
