#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/controls/text_template.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QMargins>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

class QFrame;
class QLabel;
class QVBoxLayout;
class SimpleListableItem;

// An order-card search page whose cards scroll under a field kept for the page's life: a simple
// and a detailed tab, a tap on a card chooses it. The record lists and the order transfer
// search are this page, told apart by their layout, the part under the field and their cards.
class KartAramaSayfasi : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    void rebuild() override;
    SayfaSiparisAramaState &pageState() { return m_state; }
    const SayfaSiparisAramaState &pageState() const { return m_state; }
    MyBarcodeReader *reader() const { return m_reader; }

protected:
    struct Layout
    {
        // The field's object name, and the name of its search in the error log.
        QString readerName;
        QString searchWhat;
        QMargins margins;
        int spacing = 0;
        QMargins listMargins;
        // The card frames' object name.
        QString cardName;
        // A cleared field's filter reset shows at once.
        bool redrawOnClear = false;
        TextTemplate notFoundStyle = TextTemplate::bold;
    };

    KartAramaSayfasi(CubitForLojistikFisiEdit *holder, QWidget *parent, Layout layout);

    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;

    // Searches `text` on the tab shown.
    virtual QCoro::Task<> search(QString text) = 0;
    // What stands between the field and the cards: the filter on the detailed tab.
    virtual void addUnderField(QWidget *context, QVBoxLayout *column, bool detailed);
    // Shown instead of the cards when none came: "Sipariş Bulunamadı".
    virtual QWidget *notFound(QWidget *context) const;
    virtual QWidget *card(const SimpleListableItem &row, int index) = 0;
    virtual void choose(const SimpleListableItem &row) = 0;

    // A card's frame in the colour of its place, 12/8 px inside; `column` takes its lines.
    QFrame *cardFrame(int index, QVBoxLayout *&column) const;
    // A card's first line: "<index+1>. Sipariş No : " and the code, named `name`.
    static QLabel *cardTitle(const SimpleListableItem &row, int index, const QString &name);
    // A tap on `frame` chooses `row`.
    void tapToChoose(QWidget *frame, const SimpleListableItem &row);
    // The field's clear on the detailed tab: the filter forgets and empties its texts.
    void clearFilter();
    // An answer's end: the busy state ends, or the page draws the answer that came later.
    void showAnswer();

    SayfaSiparisAramaState m_state;

private:
    Layout m_layout;
    // One field for the page's life: its text, its first-frame search and its focus outlive the
    // rebuilds of the frame.
    QPointer<MyBarcodeReader> m_reader;
    int m_scrollValue = 0;
};
