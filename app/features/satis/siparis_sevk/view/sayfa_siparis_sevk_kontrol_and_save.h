#pragma once

#include "app/features/common/view/kontrol_and_save_page.h"

#include <QString>

#include <functional>

// The server's check of a shipment with the buttons of the documents it may become, and its
// save as the chosen one. One page serves the check and the save page of a road: the target
// chosen on the check is still there when the save is built, and starts as "irsaliye" again
// when the road's check is entered from elsewhere.
class SayfaSiparisSevkKontrolAndSave : public KontrolAndSavePage
{
    Q_OBJECT

public:
    struct Road
    {
        QString kayitPage;
        int kayitMenuIndex = 0;
        // "FisKayit/" + the process.
        QString process;
        // Above the "Kontrol" or "Kayıt" line; none when empty.
        QString heading;
        // Before the line count in the title.
        QString satirLabel;
        // Given: the checked picking the post names as "toplama_reference".
        std::function<qint64()> toplamaReference;
    };

    SayfaSiparisSevkKontrolAndSave(CubitForLojistikFisiEdit *holder, Road road);

    const QString &hedefBelge() const { return m_hedefBelge; }

    // The page spec of both pages of a road: they share one page.
    static QString identityFor(const Road &road);

protected:
    bool isKayit() const override;
    void addOptions(TemelFisSaveContainer::Options &options) override;

private:
    void openKayit(const QString &target);

    Road m_road;
    QString m_hedefBelge = QStringLiteral("irsaliye");
};
