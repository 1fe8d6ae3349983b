#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "shared/ui/controls/text_template.h"
#include "shared/ui/save/temel_fis_save_container.h"

#include <QMargins>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;

// The document an order flow's save makes ("fis", "irsaliye" or "fatura", posted as
// "hedef_belge"), the round of the save page (a kept save container is made anew for a new one)
// and the road to the save as a chosen document.
struct SaveTarget
{
    std::function<QString()> hedefBelge;
    std::function<int()> round;
    std::function<void(const QString &)> open;

    // A holder that keeps `hedefBelge`, counts `kayitSayaci` and opens the save by `openKayit`.
    template<class Holder>
    static SaveTarget of(Holder *holder)
    {
        const QPointer<Holder> flow(holder);
        return {[flow] { return flow ? flow->hedefBelge : QString(); },
                [flow] { return flow ? flow->kayitSayaci : 0; },
                [flow](const QString &document) {
                    if (flow)
                        flow->openKayit(document);
                }};
    }
};

// A flow's check step ("kontrol") or save step ("kayit") over the save container. The check is
// asked again on every build; the save keeps its container, and with it its one post, until the
// flow starts a new save round.
class KontrolAndSavePage : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    struct Body
    {
        QMargins margins{8, 8, 8, 8};
        // The layout's own spacing when negative.
        int spacing = -1;
        // In a scroll area without a frame.
        bool scrolls = false;
        // Above the step line; none when empty.
        QString heading;
        TextTemplate headingStyle = TextTemplate::boldPrimary;
        // "Kayıt" or "Kontrol" under the heading.
        bool stepLine = true;
        // What the page's title shows; a page with another title builds its own.
        enum class Title {
            none,
            // The step over the line count, in white.
            step,
            // The voucher number after `orderLabel` over the line count after `satirLabel`.
            order,
        };
        Title title = Title::none;
        QString orderLabel = QStringLiteral("SİPARİŞ NO : ");
        QString satirLabel = QStringLiteral("Satır Sayısı : ");
        // The post goes to "FisKayit/" + it; none: the document's own type.
        QString fisTuruAdi;
        // Given: the flow chooses the document its save makes.
        std::optional<SaveTarget> target;
    };

    TemelFisSaveContainer *container() const { return m_container; }

protected:
    KontrolAndSavePage(CubitForLojistikFisiEdit *holder,
                       bool dosave,
                       Body body,
                       QWidget *parent = nullptr);

    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

    // Whether this build saves: the page's own step unless it serves both.
    virtual bool isKayit() const { return m_dosave; }
    // The flow's part of a new container's options; the page has set the document, the step
    // and the flow's saves.
    virtual void addOptions(TemelFisSaveContainer::Options &options) = 0;
    // The lines above the container: by default the body's heading and step line.
    virtual void addHeadings(QWidget *context, QVBoxLayout *column);

    QString stepName() const;
    // The flow's save target; only for a page given one.
    const SaveTarget &target() const { return *m_body.target; }
    // Sets the holder's page, while there is one.
    std::function<void()> openPage(const QString &page, int menuIndex) const;

private:
    TemelFisSaveContainer *containerForBuild();
    int saveRound() const;

    bool m_dosave;
    Body m_body;
    QPointer<TemelFisSaveContainer> m_container;
    // Whether the kept container saves, and the round it was made for.
    bool m_containerSaves = false;
    int m_round = -1;
};
