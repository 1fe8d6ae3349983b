#pragma once

#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "app/features/common/view/siparis_belge_parts.h"

#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;

// A page of an order flow that shows the server's view of the opened order, its summary or its
// line list, under the flow's heading and beside a reload button; the list's links go to
// onHtmlLink(). A flow gives its texts as data and overrides what its page does otherwise.
class SiparisHtmlSayfasi : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    struct Options
    {
        // The page's object name.
        QString name;
        QString heading;
        // The line list rather than the summary.
        bool list = false;
        // Beside the reload button; none: "Sipariş Satır Listesi" or "Sipariş Özeti".
        QString caption;
        // The object name of the server's view.
        QString viewName;
        // Where the reload fetches the view from; none: the document's own.
        std::optional<QString> path;
        // The reload's name in the error log.
        QString reloadName;
        SiparisBelgeParts::TitleOptions title;
    };

    SiparisHtmlSayfasi(CubitForLojistikFisiEdit *holder,
                       Options options,
                       QWidget *parent = nullptr);

protected:
    // The reload button's tap: the holder fetches the view anew.
    virtual void reload();
    // A link of the line list's view.
    virtual void onHtmlLink(QWidget *context, const QString &url);
    // What stands between the heading and the reload row.
    virtual void addAboveView(QWidget *context,
                              CubitForLojistikFisiEdit *holder,
                              QVBoxLayout *column);
    // What stands under the view.
    virtual void addBelowView(QWidget *context,
                              CubitForLojistikFisiEdit *holder,
                              QVBoxLayout *column);

    // The body around the server's view (none while it is empty) and the reload button: the
    // heading, what stands above the view, the reload row, the view, what stands under it.
    virtual QWidget *layOut(QWidget *context,
                            CubitForLojistikFisiEdit *holder,
                            QWidget *view,
                            std::function<void()> onReload);

    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override;
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder) override;

    const Options &options() const { return m_options; }

private:
    QWidget *serverView(CubitForLojistikFisiEdit *holder);

    Options m_options;
};
