#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class CubitForSiparisToplama;
class MyBarcodeReader;

// The order search of picking: open orders ("Sipariş Seç"), the detailed search and the user's
// active picks, one tab each by the flow's menu index.
class SayfaSiparisArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaSiparisArama(CubitForSiparisToplama *holder);

    SayfaSiparisAramaState &pageState() { return m_state; }
    MyBarcodeReader *searchField() const { return m_field; }

    QCoro::Task<> search(QString text);
    // The active picks; with `deleteRef` that record (of order `siparisRef`) is removed first.
    QCoro::Task<> toplamaListemiYukle(qint64 deleteRef = 0, qint64 siparisRef = 0);
    // Removes one of the active picks (after the user confirmed).
    void removeRecord(const SimpleListableItem &record);

    // What an open-order card shows: number, customer, line counts and who picks it. The
    // order searches of several flows share it.
    static QWidget *orderCardContent(QWidget *context, const SimpleListableItem &row, int position);
    // The waiting transfer requests of a search answer with "TALEPLERE GİT", for a user with
    // the transfer rights; none otherwise.
    static QWidget *transferNotice(QWidget *context, const JsonMap &attributes);
    // One of the user's active records: green when the user picks it, with "Sil" (asked first,
    // only with the right to remove) and "Geri_Yükle" to slide out. The order time is shown
    // in the form's date-time form, or with dateAsItCame as the row's text.
    static QWidget *activeRecordRow(QWidget *context,
                                    const SimpleListableItem &record,
                                    const QString &titlePrefix,
                                    CubitForLojistikFisiEdit *holder,
                                    std::function<void()> onDelete,
                                    std::function<void()> onRestore,
                                    bool dateAsItCame = false);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *buildSearchTab(QWidget *context, int tab);
    QWidget *buildActivePicks(QWidget *context);
    QWidget *orderCard(QWidget *context, const SimpleListableItem &row, int position);

    QPointer<CubitForSiparisToplama> m_flow;
    SayfaSiparisAramaState m_state;
    // Made anew when the tab changes: each opening of a search tab lists its orders.
    QPointer<MyBarcodeReader> m_field;
    int m_fieldTab = -1;
};
