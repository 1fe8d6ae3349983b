#pragma once

#include "app/features/common/view/kart_arama_sayfasi.h"
#include "shared/api/my_api_result.h"

#include <QDate>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>

class CubitForListe;

struct ListeRow;

// The search of a record list: today's records at once, the plain search by a text and the
// detailed one with the number, customer and date filter, one card per record; a tap on a card
// opens that record's operations.
class SayfaListeArama : public KartAramaSayfasi
{
    Q_OBJECT

public:
    explicit SayfaListeArama(CubitForListe *holder, QWidget *parent = nullptr);
    // The last list answer; empty before the first.
    const MyApiResult &answer() const { return m_answer; }

    // The form a submission of `text` posts: the detailed filter on menu index 1 (today for a
    // missing range), today's dates on the plain search.
    static JsonMap formFor(const ListeRow &row,
                           int menuIndex,
                           const SayfaSiparisAramaState &state,
                           const QString &text,
                           QDate today);
    // One row of the answer's "lines".
    static void parseRow(SimpleListableItem &row, const JsonMap &map);
    // "3 SATIR", or "2 SATIR / 3 SATIR" while not every line is met.
    static QString satirText(const SimpleListableItem &row);
    // "Toplayan: " + the collector + " @ " + the time; empty without a collector.
    static QString toplayanText(const SimpleListableItem &row);

protected:
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QCoro::Task<> search(QString text) override;
    void addUnderField(QWidget *context, QVBoxLayout *column, bool detailed) override;
    // The refusal's messages, or the client's failure text; else "Sipariş Bulunamadı".
    QWidget *notFound(QWidget *context) const override;
    QWidget *card(const SimpleListableItem &row, int index) override;
    void choose(const SimpleListableItem &row) override;

private:
    QPointer<CubitForListe> m_flow;
    MyApiResult m_answer;
    // Only the newest submission's answer is shown.
    int m_searchSerial = 0;
};
