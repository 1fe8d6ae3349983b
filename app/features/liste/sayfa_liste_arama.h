#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/api/my_api_result.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QDate>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <memory>

class CubitForListe;

struct ListeRow;

// The search of a record list: today's records at once, the plain search by a text and the
// detailed one with the number, customer and date filter, one card per record; a tap on a card
// opens that record's operations.
class SayfaListeArama : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    explicit SayfaListeArama(CubitForListe *holder, QWidget *parent = nullptr);

    void rebuild() override;
    SayfaSiparisAramaState &pageState() { return m_state; }
    MyBarcodeReader *reader() const { return m_reader; }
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
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    QWidget *card(const SimpleListableItem &row, int index);
    // The refusal's messages, or the client's failure text; none for a successful answer.
    QWidget *failure() const;
    void choose(const SimpleListableItem &row);
    void clearFilter();
    static QCoro::Task<> search(QPointer<SayfaListeArama> self, QString text);

    QPointer<CubitForListe> m_flow;
    SayfaSiparisAramaState m_state;
    MyApiResult m_answer;
    // Only the newest submission's answer is shown.
    int m_searchSerial = 0;
    // One field for the page's life: its text, its first-frame search and its focus outlive the
    // rebuilds of the frame.
    QPointer<MyBarcodeReader> m_reader;
    int m_scrollValue = 0;
};
