#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/temel_fis_save_container.h"

#include <QPointer>
#include <QString>

#include <functional>

// The server's check of a shipment with the buttons of the documents it may become, and its
// save as the chosen one. One page serves the check and the save page of a road: the target
// chosen on the check is still there when the save is built, and starts as "irsaliye" again
// when the road's check is entered from elsewhere.
class SayfaSiparisSevkKontrolAndSave : public PageForStdLojistikFisEdit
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

    TemelFisSaveContainer *container() const { return m_container; }
    const QString &hedefBelge() const { return m_hedefBelge; }

    // The page spec of both pages of a road: they share one page.
    static QString identityFor(const Road &road);

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

private:
    bool isKayit() const;
    TemelFisSaveContainer *makeContainer(bool dosave);
    void openKayit(const QString &target);

    Road m_road;
    QString m_hedefBelge = QStringLiteral("irsaliye");
    QPointer<TemelFisSaveContainer> m_container;
    bool m_containerSaves = false;
};
