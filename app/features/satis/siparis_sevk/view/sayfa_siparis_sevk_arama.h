#pragma once

#include "app/features/common/state/sayfa_siparis_arama_state.h"
#include "app/features/common/view/sayfa_siparis_arama_temel.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

// The order search of shipping: open orders ("Sipariş Seç"), the detailed search, and the
// pickings a second person has checked ("Kontrol Edilenler"), one tab each by the menu index.
// The search of control-dispatch is this page without the third tab, over its own list.
class SayfaSiparisSevkArama : public SayfaSiparisAramaTemel
{
    Q_OBJECT

public:
    explicit SayfaSiparisSevkArama(CubitForLojistikFisiEdit *holder);

    SayfaSiparisAramaState &pageState() { return m_state; }

    QCoro::Task<> search(QString text) override;
    // The checked pickings; with `deleteRef` the server drops that picking first.
    QCoro::Task<> toplamaListemiYukle(qint64 deleteRef = 0);

    // "4 SATIR" when both counts are the same text, else "2 SATIR / 4 SATIR".
    static QString satirSayisiText(const QString &read, const QString &total);

protected:
    SayfaSiparisAramaState &searchState() override { return m_state; }
    // For the control-dispatch search: its page name and title.
    SayfaSiparisSevkArama(CubitForLojistikFisiEdit *holder,
                          const QString &objectName,
                          const QString &title);

    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;

    // What the control-dispatch search changes.
    virtual QString listName() const;
    // The body of a search on the simple (0) or the detailed (1) tab.
    virtual JsonMap searchBody(bool detailed) const;
    virtual QWidget *orderCard(QWidget *context, const SimpleListableItem &row, int position);

    // A card of the search: the numbered row, then `lines`, in a coloured button.
    static QWidget *card(QWidget *context,
                         const SimpleListableItem &row,
                         int position,
                         const QList<QWidget *> &lines,
                         std::function<void()> onTap);
    static QWidget *pickerLine(QWidget *context, const QString &name, const QString &time);

private:
    QWidget *buildCheckedPicks(QWidget *context);

    SayfaSiparisAramaState m_state;
};
